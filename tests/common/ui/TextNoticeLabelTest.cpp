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
    LineEncodings mixed;
    mixed.utf8Lines = mixed.windows1252Lines = true;
    mixed.firstUtf8Line = 3;
    mixed.firstWindows1252Line = 1;
    noteMixedLines("Surete.txt", mixed);
    QCoreApplication::processEvents();
    const QString notice =
        QString::fromUtf8("Surete.txt : lignes en UTF-8 (dès la ligne 3) et en Windows-1252 (dès la "
                          "ligne 1) mêlées : chaque ligne est lue dans son codage.");
    EXPECT_EQ(later.notices(), QStringList{notice});
    EXPECT_EQ(later.toolTip(), notice);
    EXPECT_FALSE(later.isHidden());
}

} // namespace
} // namespace orb
