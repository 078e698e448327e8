// The status-bar label of the readers' notices: the label of the window that stands hears them,
// whichever window was closed before; it says them in a few words, every one in its tool tip and,
// on a click, in a box that names 20 and holds them all in its details.
#include "common/ui/TextNoticeLabel.h"

#include "common/TextNotices.h"
#include "support/ScriptedDialogs.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace orb {
namespace {

LineEncodings mixedFrom(std::size_t utf8, std::size_t windows1252) {
    LineEncodings mixed;
    mixed.utf8Lines = mixed.windows1252Lines = true;
    mixed.firstUtf8Line = utf8;
    mixed.firstWindows1252Line = windows1252;
    return mixed;
}

QString mixedNotice(const char* file) {
    return QString::fromUtf8(file) +
           QString::fromUtf8(" : lignes en UTF-8 (dès la ligne 3) et en Windows-1252 (dès la "
                             "ligne 1) mêlées : chaque ligne est lue dans son codage.");
}

TEST(TextNoticeLabel, TheLabelMadeLastHearsEvenWhenAnEarlierOneGoesAfterIt) {
    forgetTextNotices();
    test::ScriptedDialogs dialogs;
    auto earlier = std::make_unique<TextNoticeLabel>(nullptr, dialogs);
    TextNoticeLabel later(nullptr, dialogs);
    earlier.reset(); // the earlier window closes after the later one opened
    noteMixedLines("Surete.txt", mixedFrom(3, 1));
    QCoreApplication::processEvents();
    EXPECT_EQ(later.notices(), QStringList{mixedNotice("Surete.txt")});
    EXPECT_EQ(later.text(), QString::fromUtf8("Surete.txt : lignes en UTF-8 et en Windows-1252 mêlées"));
    EXPECT_EQ(later.toolTip(), mixedNotice("Surete.txt"));
    EXPECT_FALSE(later.isHidden());
    forgetTextNotices();
}

// A file mended while the program runs: its notice leaves the label once a read finds it clean,
// the namesake's in another folder stays, and the label hides when none is left.
TEST(TextNoticeLabel, AMendedFileLeavesTheLabel) {
    forgetTextNotices();
    test::ScriptedDialogs dialogs;
    TextNoticeLabel label(nullptr, dialogs);
    LineEncodings dropped;
    dropped.nulBytesDropped = true;
    noteMixedLines("/donnees/Surete.txt", dropped);
    noteMixedLines("/autre/Surete.txt", dropped);
    QCoreApplication::processEvents();
    const QString notice = QString::fromUtf8("Surete.txt : octets nuls ignorés.");
    EXPECT_EQ(label.notices(), (QStringList{notice, notice}));
    EXPECT_EQ(label.text(), QString::fromUtf8("2 fichiers : octets nuls ignorés"));
    noteMixedLines("/donnees/Surete.txt", LineEncodings{}); // read cleanly
    QCoreApplication::processEvents();
    EXPECT_EQ(label.notices(), QStringList{notice});
    EXPECT_EQ(label.text(), QString::fromUtf8("Surete.txt : octets nuls ignorés"));
    EXPECT_EQ(label.toolTip(), notice);
    EXPECT_FALSE(label.isHidden());
    noteMixedLines("/autre/Surete.txt", LineEncodings{});
    QCoreApplication::processEvents();
    EXPECT_TRUE(label.notices().isEmpty());
    EXPECT_TRUE(label.isHidden());
    forgetTextNotices();
}

// However many files are noted, the label says it in a few words; its tool tip, as tall as a box
// may be, names the first 20; a click shows them in a box, every one of them in its details.
TEST(TextNoticeLabel, ManyFilesAreCountedAndEveryOneIsWithinReach) {
    forgetTextNotices();
    test::ScriptedDialogs dialogs;
    for (const int files : {2, 20, 25}) {
        SCOPED_TRACE(files);
        forgetTextNotices(); // the same files noted again
        TextNoticeLabel fresh(nullptr, dialogs);
        fresh.resize(400, 20);
        QStringList every;
        for (int i = 0; i < files; ++i) {
            const std::string name = "Fichier" + std::to_string(i) + ".txt";
            noteMixedLines(name, mixedFrom(3, 1));
            every << mixedNotice(name.c_str());
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(fresh.text(),
                  QString::number(files) + QString::fromUtf8(" fichiers : lignes en UTF-8 et en "
                                                             "Windows-1252 mêlées"));
        const QStringList tip = fresh.toolTip().split(QLatin1Char('\n'));
        EXPECT_EQ(tip.mid(0, 20), every.mid(0, 20));
        EXPECT_EQ(tip.size(), files > 20 ? 21 : files);
        dialogs.messages.clear();
        dialogs.details.clear();
        fresh.show();
        QTest::mouseClick(&fresh, Qt::LeftButton);
        ASSERT_EQ(dialogs.messages.size(), 1);
        EXPECT_EQ(dialogs.messages[0], QStringLiteral("Orbelins: ") + fresh.toolTip());
        if (files > 20) {
            EXPECT_EQ(dialogs.details[0], every.join(QLatin1Char('\n')));
            EXPECT_EQ(tip.last(), QString::fromUtf8("… et %1 autres.").arg(files - 20));
        } else {
            EXPECT_TRUE(dialogs.details.empty());
        }
    }
    forgetTextNotices();
}

} // namespace
} // namespace orb
