#pragma once
// The web panel Frame17: the embedded browser WB that shows reports and web pages, its toolbar
// Command28 (print, help, desktop browser, NOTAM page of a code, FIR list) and its close button.
// The browser comes from a library loaded at the first page (Browser.h).
#include "common/Settings.h"
#include "platform/Dialogs.h"
#include "session/SessionState.h"

#include <QObject>
#include <QUrl>

#include <functional>
#include <memory>

class QPrinter;

namespace orb {

class Browser;
class ControlTree;
struct PageAddress;

class WebPanel : public QObject {
    Q_OBJECT
public:
    // Connects the toolbar, the close button and the FIR list. The browser, with a profile of its
    // own that keeps nothing on disk, is put in the place "WB" of Frame17 at its first use; its
    // library is loaded then.
    WebPanel(ControlTree& controls, const SessionState& state, Settings& settings, Dialogs& dialogs,
             QObject* parent = nullptr);
    ~WebPanel() override;

    // Shows `url` in the panel: hourglass, Frame17 shown in front, navigation, WB shown; the
    // browser's events restore the pointer. Only web pages (http, https) and files of the data
    // folder are shown; any other address is refused with a message and false, as is every page
    // when the browser's library cannot be loaded.
    bool showPage(const QUrl& url);
    // The weather and NOTAM page of `code` (setting "data"/"PageInfoAero"); see showAddress.
    bool showInfoPage(const QString& code);
    // Shows the page of `address`. When its setting is missing or holds no web address, the
    // panel still opens, on a local page that says which setting to fill (false); any other
    // fault (a code that is not one) is told in a message and the panel is left as it was.
    bool showAddress(const PageAddress& address);

    // The toolbar: 0 print, 1 help page, 2 the page in the desktop's browser, 3 NOTAM page of the
    // code in Text4(4), 4 the FIR list.
    void Command28_Click(int index);
    // The close button "Fermer".
    void Command26_Click();
    // A click in the FIR list: the code of the chosen entry.
    void List28_Click();

    // The browser inside the place "WB", made when first asked for; nullptr (after a message
    // naming the reason, and `page` when one was to be shown) when its library cannot be loaded.
    Browser* browser(const QUrl& page = {});
    // The browser's library is loaded from the program's own folder only. The tests and
    // benchmarks, which run from the build tree, name the one the build made instead.
    static void setBrowserLibrary(const QString& path);
    // Whether the browser was made (a page was shown or the browser asked for).
    bool hasView() const { return browser_ != nullptr; }

    // What hands an address to the desktop (default: handToDesktop, the one door to it), and what lets
    // the user choose the printer (default: the print dialog; false when cancelled).
    void setDesktopOpener(std::function<bool(const QUrl&)> opener) { openOnDesktop_ = std::move(opener); }
    void setPrinterChooser(std::function<bool(QPrinter&)> chooser) { choosePrinter_ = std::move(chooser); }

signals:
    // "Notam" with a valid code typed: T(0) holds it; show its weather and NOTAM page.
    void notamRequested(const QString& code);
    // A region of the FIR list was clicked: T(0) holds its code; show its page.
    void firChosen(const QString& code);
    // The close button hid the panel: the menu hover is to be reset.
    void closed();
    // A print of the page ended.
    void printFinished(bool success);

private:
    // Hourglass, Frame17 shown in front: the start of every page shown.
    void openPanel();
    // The local page that names the setting to fill.
    void showSettingPage(const PageAddress& address);
    void navigationStarted();
    void navigationFinished();
    void pageAskedToClose();
    void printPage();
    void openInDesktopBrowser();
    void requestNotam();
    void listFirs();
    // The code typed in Text4(4) in upper case into T(0); empty (after a message for a 4-character
    // text that is not a code) when it is not four letters or digits.
    QString takeTypedCode();
    // A message; a failure of what the user asked for (the browser, a print, the desktop's
    // browser) with the warning icon.
    void tell(const QString& text);
    void warn(const QString& text);
    void restoreCursor();

    ControlTree& controls_;
    const SessionState& state_;
    Settings& settings_;
    Dialogs& dialogs_;
    Browser* browser_ = nullptr; // owned by the place "WB"
    std::unique_ptr<QPrinter> printer_; // alive while a print runs
    bool waitCursor_ = false;
    std::function<bool(const QUrl&)> openOnDesktop_;
    std::function<bool(QPrinter&)> choosePrinter_;
};

} // namespace orb
