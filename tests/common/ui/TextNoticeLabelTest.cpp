// The status-bar label of the text reader's notices: the label of the window that stands hears
// them, whichever window was closed before.
#include "common/ui/TextNoticeLabel.h"

#include "common/TextNotices.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <memory>

namespace orb {
namespace {

TEST(TextNoticeLabel, TheLabelMadeLastHearsEvenWhenAnEarlierOneGoesAfterIt) {
    forgetTextNotices();
    auto earlier = std::make_unique<TextNoticeLabel>(nullptr);
    TextNoticeLabel later(nullptr);
    earlier.reset(); // the earlier window closes after the later one opened
    noteUtf8WithoutMark("Surete.txt");
    QCoreApplication::processEvents();
    EXPECT_EQ(later.notices(), QStringList{QString::fromStdString(utf8WithoutMarkNotice("Surete.txt"))});
    EXPECT_EQ(later.toolTip(), QString::fromStdString(utf8WithoutMarkNotice("Surete.txt")));
    EXPECT_FALSE(later.isHidden());
}

} // namespace
} // namespace orb
