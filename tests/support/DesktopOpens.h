#pragma once
// Whatever the program asks the desktop to open through QDesktopServices (a file shown in its
// program), recorded instead of opened, for as long as the object lives: it is the handler of the
// "file" scheme, called by its slot setSource.
#include <QDesktopServices>
#include <QStringList>
#include <QTextBrowser>
#include <QUrl>

namespace orb::test {

class DesktopOpens : public QTextBrowser {
  public:
    DesktopOpens() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "setSource"); }
    ~DesktopOpens() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    DesktopOpens(const DesktopOpens&) = delete;
    DesktopOpens& operator=(const DesktopOpens&) = delete;

    QStringList opened;

  protected:
    void doSetSource(const QUrl& url, QTextDocument::ResourceType) override { opened << url.toString(); }
};

} // namespace orb::test
