// The browser library (liborbelins_browser.so): the web engine's view, page and profile behind
// the Browser interface of the web panel, which loads this library at its first page.
#include "webpanel/ui/Browser.h"

#include <QPointer>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>
#include <QWidget>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

namespace orb {
namespace {

// Pages of the data folder are the program's own reports: they fetch nothing from the network
// (a picture or style named by an outside address stays away). Web pages load as usual.
class LocalPagesStayLocal final : public QWebEngineUrlRequestInterceptor {
  public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
    void interceptRequest(QWebEngineUrlRequestInfo& info) override {
        const QString scheme = info.requestUrl().scheme();
        const bool local = info.requestUrl().isLocalFile() || scheme == QLatin1String("data") ||
                           scheme == QLatin1String("qrc") || scheme == QLatin1String("about");
        if (info.firstPartyUrl().isLocalFile() && !local &&
            info.resourceType() != QWebEngineUrlRequestInfo::ResourceTypeMainFrame) {
            info.block(true);
        }
    }
};

// The browser's page: script dialogs go to the panel until it makes the browser silent (from the
// first page loaded on), then the pages' scripts get no dialog and write no console output.
class Page final : public QWebEnginePage {
  public:
    Page(QWebEngineProfile* profile, QObject* context, const Browser::Events& events, QObject* parent)
        : QWebEnginePage(profile, parent), context_(context), events_(events) {}

    bool silent = false;

  protected:
    void javaScriptAlert(const QUrl&, const QString& message) override {
        if (!silent && context_ && events_.alert) {
            events_.alert(message);
        }
    }
    bool javaScriptConfirm(const QUrl&, const QString& message) override {
        return !silent && context_ && events_.confirm && events_.confirm(message);
    }
    bool javaScriptPrompt(const QUrl&, const QString&, const QString&, QString*) override { return false; }
    // A file of the data folder runs no script: the reports are plain documents, and a file put
    // there by someone else must not act in the program's browser. Web pages keep theirs.
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) override {
        if (isMainFrame) {
            settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, !url.isLocalFile());
        }
        return true;
    }
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int line,
                                  const QString& source) override {
        if (!silent) {
            QWebEnginePage::javaScriptConsoleMessage(level, message, line, source);
        }
    }

  private:
    QPointer<QObject> context_;
    Browser::Events events_;
};

// Owned by its place, as the view and the profile are: made first, it goes first; the profile,
// made after the view, outlives the pages it serves.
class WebBrowser final : public QObject, public Browser {
  public:
    WebBrowser(QWidget* place, QObject* context, const Browser::Events& events) : QObject(place) {
        auto* layout = new QVBoxLayout(place);
        layout->setContentsMargins(0, 0, 0, 0);
        view_ = new QWebEngineView(place);
        view_->setObjectName(QStringLiteral("WBView"));
        auto* profile = new QWebEngineProfile(place); // no storage name: nothing kept on disk
        profile->setUrlRequestInterceptor(new LocalPagesStayLocal(profile));
        page_ = new Page(profile, context, events, view_);
        view_->setPage(page_);
        layout->addWidget(view_);
        if (events.loadStarted) {
            connect(view_, &QWebEngineView::loadStarted, context, events.loadStarted);
        }
        if (events.loadFinished) {
            connect(view_, &QWebEngineView::loadFinished, context, [finished = events.loadFinished] { finished(); });
        }
        if (events.closeRequested) {
            connect(page_, &QWebEnginePage::windowCloseRequested, context, events.closeRequested);
        }
        if (events.printFinished) {
            connect(view_, &QWebEngineView::printFinished, context, events.printFinished);
        }
    }

    QWidget* widget() override { return view_; }
    void setUrl(const QUrl& url) override { view_->setUrl(url); }
    void setHtml(const QString& html) override { view_->setHtml(html); }
    QUrl url() const override { return view_->url(); }
    void print(QPrinter* printer) override { view_->print(printer); }
    void setSilent(bool silent) override { page_->silent = silent; }
    void runScript(const QString& script, std::function<void(const QString&)> answer) override {
        page_->runJavaScript(script, QWebEngineScript::ApplicationWorld,
                             [answer = std::move(answer)](const QVariant& result) { answer(result.toString()); });
    }

  private:
    QWebEngineView* view_ = nullptr;
    Page* page_ = nullptr;
};

} // namespace
} // namespace orb

extern "C" Q_DECL_EXPORT orb::Browser* orbelinsMakeBrowser(QWidget* place, QObject* context,
                                                           const orb::Browser::Events& events) {
    // The context shared by the engine's windows is made now, with the first browser, instead of
    // with the application; the call says so once on the console, which the panel leaves out.
    static const bool engineReady = [] {
        QtWebEngineQuick::initialize();
        return true;
    }();
    (void)engineReady;
    return new orb::WebBrowser(place, context, events);
}
