// Starts Qt and the main window on the data folder.
#include "common/Clock.h"
#include "common/ui/ApplicationSetup.h"
#include "common/ui/MessageDialog.h"
#include "mainwindow/MainWindow.h"
#include "platform/BackgroundWork.h"
#include "platform/DataFolder.h"
#include "platform/FontsAhead.h"
#include "platform/Secrets.h"
#include "platform/SettingsStore.h"
#include "updates/ui/CompanyFtpAccess.h"

#include <QApplication>

#include <unistd.h>

namespace {

// The program's life, from Qt's start to its end; its code of exit.
int runProgram(int argc, char* argv[]) {
    const std::jthread fonts = orb::loadFontConfigurationAhead(); // while the application starts
    // The embedded browser's sandbox cannot run for root; without this it would end the program.
    if (::geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS")) {
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox");
    }
    QApplication app(argc, argv);
    orb::prepareApplication(app);

    orb::SettingsStore settings;
    orb::MessageDialog dialogs;
    orb::MainWindow window(orb::baseDataFolder(), orb::systemClock(), settings, dialogs);
    dialogs.setParent(&window);
    window.companyFtp().setSecrets(orb::desktopKeyring());
    // The splash shows while the start-up reads the data; the window shows once, whole, when it is
    // done (its network probe goes on in the background and never delays it).
    if (!window.Form_Load()) {
        // Nothing usable in the data folder: the user is told, nothing is saved. The hand-over to
        // the update tool may wait for the network's answer, which ends the event loop.
        return window.handOverPending() ? window.runEventLoop() : 1;
    }
    window.show();
    const int code = window.runEventLoop();
    settings.sync();
    return code;
}

} // namespace

int main(int argc, char* argv[]) {
    // Work still running on a thread of its own (a transfer stopped by the exit) returns before
    // the program's end.
    return orb::BackgroundWork::programEnd(runProgram(argc, argv));
}
