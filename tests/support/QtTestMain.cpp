// Test entry for tests that need Qt: one QApplication for the run, on the offscreen platform with
// one 1600 x 1000 screen, the size the windows are laid out for, and the browser's library the
// build made.
#include "platform/BackgroundWork.h"
#include "webpanel/ui/WebPanel.h"

#include <QApplication>
#include <QLoggingCategory>
#include <gtest/gtest.h>

namespace {

QtMessageHandler standardHandler = nullptr;

// The offscreen platform and the web engine repeat the same notices in every window test; left
// out, a failing test's own messages come first in its output.
void leaveOutPlatformNotices(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("This plugin does not support")) ||
        message.startsWith(QLatin1String("WebEngineContext used before"))) {
        return;
    }
    standardHandler(type, context, message);
}

} // namespace

int main(int argc, char** argv) {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen") {
        qputenv("QT_QPA_PLATFORM",
                "offscreen:configfile=" ORBELINS_FIXTURE_DIR "/screens/offscreen-1600x1000.json");
    }
    ::testing::InitGoogleTest(&argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.info=false"));
    standardHandler = qInstallMessageHandler(leaveOutPlatformNotices);
    QApplication app(argc, argv);
    orb::WebPanel::setBrowserLibrary(QStringLiteral(ORBELINS_BROWSER_LIBRARY));
    // As the program does at its end: work left running by a test (a transfer stopped by a
    // window's close) returns before the process ends.
    return orb::BackgroundWork::programEnd(RUN_ALL_TESTS());
}
