#include "mainwindow/MainWindow.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace orb {
namespace {

TEST(MainWindow, OpensWithItsCaptionAndTheCurrentCycle) {
    const FixedClock clock(makeLocalDateTime(2026, 12, 13, 10, 0, 0));
    MainWindow window(ORBELINS_SAMPLE_DIR, clock);
    window.show();
    EXPECT_EQ(window.objectName(), "Main");
    EXPECT_EQ(window.windowTitle(), "Orbelins");
    EXPECT_EQ(window.state().CYC_ACTUEL, "2612");
    EXPECT_EQ(window.state().CYC_FUT, "2613");
    EXPECT_EQ(window.state().CYC_PREC, "2611");
    auto* info = window.findChild<QLabel*>("InfoCYC");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->toolTip(), QString::fromUtf8("Du 26 nov. 2026 au 24 déc. 2026"));
}

} // namespace
} // namespace orb
