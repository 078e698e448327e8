#pragma once
// Whatever the program asks the desktop to open through QDesktopServices (a file shown in its
// program, a page in the browser), recorded instead of opened, for as long as the object lives: it
// is the handler of the schemes given ("file" by default), called by its slot setSource.
#include <QDesktopServices>
#include <QStringList>
#include <QTextBrowser>
#include <QUrl>

namespace orb::test {

class DesktopOpens : public QTextBrowser {
  public:
    explicit DesktopOpens(QStringList schemes = {QStringLiteral("file")}) : schemes_(std::move(schemes)) {
        for (const QString& scheme : schemes_) {
            QDesktopServices::setUrlHandler(scheme, this, "setSource");
        }
    }
    ~DesktopOpens() override {
        for (const QString& scheme : schemes_) {
            QDesktopServices::unsetUrlHandler(scheme);
        }
    }
    DesktopOpens(const DesktopOpens&) = delete;
    DesktopOpens& operator=(const DesktopOpens&) = delete;

    QStringList opened;

  protected:
    void doSetSource(const QUrl& url, QTextDocument::ResourceType) override { opened << url.toString(); }

  private:
    QStringList schemes_;
};

} // namespace orb::test
