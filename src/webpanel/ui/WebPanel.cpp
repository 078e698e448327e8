#include "webpanel/ui/WebPanel.h"

#include "common/ui/ControlTree.h"
#include "platform/SettingsStore.h"
#include "platform/UrlPolicy.h"
#include "webpanel/FirList.h"

#include <QApplication>
#include <QDesktopServices>
#include <QPrintDialog>
#include <QPrinter>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>

namespace orb {

namespace {

const QString kTitle = QStringLiteral("Orbelins");
constexpr const char* kDecoderSettingKey = "DravikDecoder"; // section "data": the decoder's path

} // namespace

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

// The browser's page: script dialogs go through the program's dialogs until the first page has
// loaded, then the browser is silent (no script dialogs, no console output).
class WebPanelPage final : public QWebEnginePage {
public:
    WebPanelPage(QWebEngineProfile* profile, Dialogs& dialogs, QObject* parent)
        : QWebEnginePage(profile, parent), dialogs_(dialogs) {}

    bool silent = false;

protected:
    void javaScriptAlert(const QUrl&, const QString& message) override {
        if (!silent) {
            dialogs_.information(kTitle, message);
        }
    }
    bool javaScriptConfirm(const QUrl&, const QString& message) override {
        return !silent && dialogs_.question(kTitle, message);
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
    Dialogs& dialogs_;
};

WebPanel::WebPanel(ControlTree& controls, const SessionState& state, Settings& settings, Dialogs& dialogs,
                   QObject* parent)
    : QObject(parent), controls_(controls), state_(state), settings_(settings), dialogs_(dialogs),
      openOnDesktop_([](const QUrl& url) { return QDesktopServices::openUrl(url); }),
      choosePrinter_([this](QPrinter& printer) {
          QPrintDialog dialog(&printer, controls_.window());
          return dialog.exec() == QDialog::Accepted;
      }) {
    for (int i : controls_.indexes(QStringLiteral("Command28"))) {
        connect(controls_.Command28(i), &QPushButton::clicked, this, [this, i] { Command28_Click(i); });
    }
    if (auto* close = controls_.Command26()) {
        connect(close, &QPushButton::clicked, this, &WebPanel::Command26_Click);
    }
    if (auto* firs = controls_.List28()) {
        connect(firs, &QListWidget::itemClicked, this, [this] { List28_Click(); });
    }
}

WebPanel::~WebPanel() {
    restoreCursor();
}

QWebEngineView* WebPanel::view() {
    if (view_) {
        return view_;
    }
    // Made at the first page: the browser starts its helper processes with its first profile,
    // which a user who never opens the panel does not pay for at start-up.
    QWidget* place = controls_.WB();
    Q_ASSERT(place);
    auto* layout = new QVBoxLayout(place);
    layout->setContentsMargins(0, 0, 0, 0);
    view_ = new QWebEngineView(place);
    view_->setObjectName(QStringLiteral("WBView"));
    // A profile must outlive its pages: made after the view, it is deleted after it, since a
    // widget deletes its children in the order they were added.
    profile_ = new QWebEngineProfile(place); // no storage name: nothing kept on disk
    profile_->setUrlRequestInterceptor(new LocalPagesStayLocal(profile_));
    page_ = new WebPanelPage(profile_, dialogs_, view_);
    view_->setPage(page_);
    layout->addWidget(view_);

    connect(view_, &QWebEngineView::loadStarted, this, &WebPanel::navigationStarted);
    connect(view_, &QWebEngineView::loadFinished, this, &WebPanel::navigationFinished);
    connect(page_, &QWebEnginePage::windowCloseRequested, this, &WebPanel::pageAskedToClose);
    connect(view_, &QWebEngineView::printFinished, this, [this](bool success) {
        // The view may still hold the printer while it reports: let it go once the report is done.
        QMetaObject::invokeMethod(this, [this] { printer_.reset(); }, Qt::QueuedConnection);
        if (!success) {
            tell(QStringLiteral("L'impression de la page a échoué."));
        }
        emit printFinished(success);
    });
    return view_;
}

bool WebPanel::showPage(const QUrl& url) {
    if (!mayHandToDesktop(url, state_.dataFolder)) {
        tell(QStringLiteral("Cette adresse ne peut pas être affichée : seules les pages web (http, https) et "
                            "les fichiers du dossier de données sont ouverts."));
        return false;
    }
    openPanel();
    view()->setUrl(url);
    controls_.WB()->setVisible(true);
    return true;
}

void WebPanel::openPanel() {
    if (!waitCursor_) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        waitCursor_ = true;
    }
    if (QWidget* frame = controls_.frame(QStringLiteral("Frame17"))) {
        frame->setVisible(true);
        frame->raise();
    }
}

bool WebPanel::showInfoPage(const QString& code) {
    return showAddress(infoPageUrl(settings_, code.toStdString()));
}

bool WebPanel::showAddress(const PageAddress& address) {
    if (address.error.isEmpty()) {
        return showPage(address.url);
    }
    if (address.settingKey.isEmpty()) {
        tell(address.error);
    } else {
        showSettingPage(address);
    }
    return false;
}

void WebPanel::showSettingPage(const PageAddress& address) {
    const QString html =
        QStringLiteral("<!DOCTYPE html><html lang=\"fr\"><head><meta charset=\"utf-8\">"
                       "<title>Adresse à configurer</title></head><body style=\"font-family: sans-serif\">"
                       "<h3>%1</h3><p>%2</p><p>Puis fermez ce panneau et recommencez.</p></body></html>")
            .arg(address.error.toHtmlEscaped(),
                 settingHint(address.settingKey.toStdString(), "https://...").toHtmlEscaped());
    openPanel();
    view()->setHtml(html);
    controls_.WB()->setVisible(true);
}

void WebPanel::Command28_Click(int index) {
    switch (index) {
    case 0: printPage(); break;
    case 1: showAddress(helpPageUrl(settings_, state_.options.companyInfoBoxes[0] == 1)); break;
    case 2: openInDesktopBrowser(); break;
    case 3: requestNotam(); break;
    case 4: listFirs(); break;
    default: break;
    }
}

void WebPanel::Command26_Click() {
    if (QWidget* frame = controls_.frame(QStringLiteral("Frame17"))) {
        frame->setVisible(false);
    }
    emit closed();
}

void WebPanel::List28_Click() {
    QListWidget* firs = controls_.List28();
    QLineEdit* typed = controls_.Text4(4);
    if (!firs || !typed || !firs->currentItem()) {
        return;
    }
    typed->setText(firs->currentItem()->text().left(4));
    const QString code = takeTypedCode();
    if (!code.isEmpty()) {
        emit firChosen(code);
    }
}

void WebPanel::navigationStarted() { controls_.WB()->setVisible(false); }

void WebPanel::navigationFinished() {
    // The flag of loadFinished is not trusted: some engines report false for pages that loaded.
    controls_.WB()->setVisible(true);
    restoreCursor();
    page_->silent = true;
}

void WebPanel::pageAskedToClose() {
    if (QWidget* frame = controls_.frame(QStringLiteral("Frame17"))) {
        frame->setVisible(false);
    }
}

void WebPanel::printPage() {
    if (printer_ || !view_) {
        return; // the previous print is still running, or no page was ever shown
    }
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (!choosePrinter_(*printer)) {
        return;
    }
    printer_ = std::move(printer);
    view()->print(printer_.get());
}

void WebPanel::openInDesktopBrowser() {
    const QUrl current = view_ ? view_->url() : QUrl();
    if (!mayHandToDesktop(current, state_.dataFolder)) {
        tell(QStringLiteral("Cette page ne peut pas être ouverte dans le navigateur : seules les pages web "
                            "(http, https) et les fichiers du dossier de données le sont."));
        return;
    }
    if (!openOnDesktop_(current)) {
        tell(QStringLiteral("Le navigateur du poste n'a pas pu ouvrir la page."));
    }
}

void WebPanel::requestNotam() {
    QLineEdit* typed = controls_.Text4(4);
    if (!typed || typed->text().size() != 4) {
        return;
    }
    const QString code = takeTypedCode();
    if (!code.isEmpty()) {
        emit notamRequested(code);
    }
}

QString WebPanel::takeTypedCode() {
    const std::optional<std::string> code = aerodromeCode(controls_.Text4(4)->text().toStdString());
    if (!code) {
        tell(QStringLiteral("Le code doit compter quatre lettres ou chiffres."));
        return {};
    }
    const QString upper = QString::fromStdString(*code);
    if (QLineEdit* shown = controls_.T(0)) {
        shown->setText(upper);
    }
    return upper;
}

void WebPanel::listFirs() {
    const auto entries = readFirList(decoderFolder(settings_.read("data", kDecoderSettingKey)));
    QListWidget* firs = controls_.List28();
    if (!entries) {
        tell(QStringLiteral("Fichier absent ou Dravik Decoder Absent"));
        return;
    }
    if (!firs) {
        return;
    }
    firs->clear();
    for (const std::string& entry : *entries) {
        firs->addItem(QString::fromStdString(entry));
    }
    firs->setVisible(true);
}

void WebPanel::tell(const QString& text) { dialogs_.information(kTitle, text); }

void WebPanel::restoreCursor() {
    if (waitCursor_) {
        QApplication::restoreOverrideCursor();
        waitCursor_ = false;
    }
}

} // namespace orb
