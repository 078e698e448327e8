#pragma once
// The embedded browser as the web panel drives it. It lives in a library of its own,
// liborbelins_browser.so (webpanel/ui/browser/), which the panel loads when it shows its first
// page: the web engine sets itself up as soon as it is loaded (an OpenGL context shared by every
// window, made with the application), so linked to the program it would make every start-up pay
// for what a user who never opens the panel does not need. Loaded late, the library makes that
// context itself before its first view (see WebBrowser.cpp).
#include <QString>
#include <QUrl>

#include <functional>

class QObject;
class QPrinter;
class QWidget;

namespace orb {

class Browser {
  public:
    // What the browser tells the panel; each call is made only while the panel's context object
    // (given to makeBrowser) lives.
    struct Events {
        std::function<void()> loadStarted;
        std::function<void()> loadFinished;            // whatever the load's outcome
        std::function<void()> closeRequested;          // a page's script asked to close the window
        std::function<void(bool success)> printFinished;
        std::function<void(const QString&)> alert;     // a page's alert, unless silent
        std::function<bool(const QString&)> confirm;   // a page's question, unless silent
    };

    virtual ~Browser() = default;

    // The view, object name "WBView", the only child widget of the place it was made in.
    virtual QWidget* widget() = 0;
    virtual void setUrl(const QUrl& url) = 0;
    virtual void setHtml(const QString& html) = 0;
    virtual QUrl url() const = 0;
    // Prints the page on `printer`, which lives until printFinished.
    virtual void print(QPrinter* printer) = 0;
    // Silent: the pages' scripts get no dialog and write nothing to the console.
    virtual void setSilent(bool silent) = 0;
    // Runs `script` in the page, apart from the page's own scripts; `answer` gets its result as
    // text (for the panel's checks and tests: the program itself runs no script).
    virtual void runScript(const QString& script, std::function<void(const QString&)> answer) = 0;
};

// The library's entry point (extern "C", kMakeBrowserSymbol): makes the browser in `place`,
// which owns it; `context` is the panel, whose end ends the events.
using MakeBrowser = Browser* (*)(QWidget* place, QObject* context, const Browser::Events& events);
inline constexpr const char* kMakeBrowserSymbol = "orbelinsMakeBrowser";
// The library's file name; it lies beside the program.
inline constexpr const char* kBrowserLibraryName = "liborbelins_browser.so";

} // namespace orb
