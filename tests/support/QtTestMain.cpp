// Test entry for tests that need Qt: one QApplication for the run, on the offscreen platform with
// one 1600 x 1000 screen, the size the windows are laid out for, and the browser's library the
// build made.
#include "platform/BackgroundWork.h"
#include "webpanel/ui/WebPanel.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen") {
        qputenv("QT_QPA_PLATFORM",
                "offscreen:configfile=" ORBELINS_FIXTURE_DIR "/screens/offscreen-1600x1000.json");
    }
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    orb::WebPanel::setBrowserLibrary(QStringLiteral(ORBELINS_BROWSER_LIBRARY));
    // As the program does at its end: work left running by a test (a transfer stopped by a
    // window's close) returns before the process ends.
    return orb::BackgroundWork::programEnd(RUN_ALL_TESTS());
}
