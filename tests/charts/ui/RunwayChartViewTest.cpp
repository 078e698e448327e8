/*
 * Checks the Qt view that draws an aerodrome chart into a label it is given, keeps the picture and
 * copies it to the clipboard on a right click. The label is declared before the view, so it is
 * destroyed after it.
 */
#include "charts/ui/RunwayChartView.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace orb {
namespace {

AerodromeDisplay smallAerodrome() {
    AerodromeDisplay display;
    display.header.icao = "LFXX";
    display.position.arinc = "N45000000E005000000";
    return display;
}

TEST(RunwayChartView, DrawsIntoCarteAndCopiesOnTheRightButtonOnly) {
    QLabel carte;
    carte.setObjectName(QStringLiteral("Carte"));
    RunwayChartView view(&carte);
    EXPECT_EQ(carte.toolTip(), QStringLiteral("Clic droit : Copier"));

    view.draw(smallAerodrome(), {});
    ASSERT_FALSE(view.picture().isNull());
    EXPECT_EQ(view.picture().size(), QSize(364, 335));
    EXPECT_EQ(carte.pixmap().size(), QSize(364, 335));

    QClipboard* clipboard = QApplication::clipboard();
    // Emptied first, so that an image found after the left click could only come from that click.
    clipboard->clear();
    QTest::mouseClick(&carte, Qt::LeftButton);
    EXPECT_TRUE(clipboard->image().isNull());
    QTest::mouseClick(&carte, Qt::RightButton);
    // QImage equality also compares the pixel format, which the clipboard may change, hence the
    // conversion.
    EXPECT_EQ(clipboard->image().convertToFormat(QImage::Format_RGB32), view.picture());
}

TEST(RunwayChartView, ReturnsWhatTheWindowMirrors) {
    QLabel carte;
    RunwayChartView view(&carte);
    AerodromeDisplay display = smallAerodrome();
    // The type VD becomes "VOR DME" in the returned line.
    display.navaids = {decodeNavaid("NEAR|N45000180|E005000000|112.00|VD|NEAR|1.0E")};
    ChartOptions options;
    options.showNavaids = 1;
    const ChartResult result = view.draw(display, options);
    EXPECT_EQ(result.navaidLines, std::vector<std::string>{"VOR DME NEAR (112.00)"});
}

} // namespace
} // namespace orb
