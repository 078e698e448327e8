// The main window's status bar on copies of the sample whose files mix UTF-8 and Windows-1252
// lines, with and without the cycle's fleet status file: the readers' notices keep to one place
// and a few words, each file named once (the status file's own included), and the bar's message
// and the version and cycle line show whole beside them at 1600 x 1000.
#include "common/Windows1252.h"
#include "mainwindow/SampleMainWindow.h"

#include <QScreen>
#include <QStatusBar>
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace orb {
namespace {

const FixedClock kDec13(makeLocalDateTime(2026, 12, 13, 10, 45, 50));

bool hasHighByte(std::string_view line) {
    return std::any_of(line.begin(), line.end(), [](char c) { return static_cast<unsigned char>(c) > 0x7F; });
}

// A sample file as another tool saved it in part: its first line holding an accent written again
// in UTF-8, the others left in Windows-1252; a file without accents (the security list, the FMS
// content file) gets two comment lines, "Sûreté" in UTF-8 and "modifié" in Windows-1252. Gives the
// notice the file must get, its line numbers counted here.
std::string mixLines(const test::TempDir& folder, const std::string& name) {
    std::string bytes = test::readFile(folder.path() / name);
    if (!hasHighByte(bytes)) {
        const std::string comment = name.ends_with(".ini") ? ";" : "#";
        bytes += comment + " S\xC3\xBBret\xC3\xA9 du 12/12\r\n" + comment + " modifi\xE9 le 13/12\r\n";
    }
    std::size_t at = 0;
    std::size_t number = 1;
    std::size_t utf8Line = 0;
    std::size_t windows1252Line = 0;
    std::string mixed;
    while (at < bytes.size()) {
        std::size_t end = bytes.find("\r\n", at);
        end = end == std::string::npos ? bytes.size() : end + 2;
        const std::string line = bytes.substr(at, end - at);
        if (hasHighByte(line) && utf8Line == 0) {
            utf8Line = number;
            mixed += line.find("\xC3") == std::string::npos ? decodeWindows1252(line) : line;
        } else {
            if (hasHighByte(line) && windows1252Line == 0) {
                windows1252Line = number;
            }
            mixed += line;
        }
        at = end;
        ++number;
    }
    EXPECT_TRUE(utf8Line > 0 && windows1252Line > 0) << name;
    folder.write(name, mixed);
    return name + " : lignes en UTF-8 (dès la ligne " + std::to_string(utf8Line) +
           ") et en Windows-1252 (dès la ligne " + std::to_string(windows1252Line) +
           ") mêlées : chaque ligne est lue dans son codage.";
}

// The room Qt paints the bar's message in: from the bar's left to the first of its permanent
// widgets shown.
int messageRoom(const QStatusBar* bar, const std::vector<const QWidget*>& permanent) {
    int right = bar->width() - 12;
    for (const QWidget* widget : permanent) {
        if (widget->isVisible()) {
            right = std::min(right, widget->x() - 2);
        }
    }
    return right - 6;
}

struct Row {
    int mixedFiles;
    bool statusFile;
};

void PrintTo(const Row& row, std::ostream* out) {
    *out << row.mixedFiles << " mixed, " << (row.statusFile ? "with" : "without") << " the status file";
}

class StatusBarNotices : public ::testing::TestWithParam<Row> {};

// The files mixed, in this order; the status file only when the row keeps it.
std::vector<std::string> filesToMix(const Row& row) {
    std::vector<std::string> files = {"APT2612.txt", "Navaids2612.txt", "IGO34.csv", "Surete.txt"};
    files.push_back(row.statusFile ? "StatusPPV2612.txt" : "ZQ2612.ini");
    files.resize(static_cast<std::size_t>(row.mixedFiles));
    return files;
}

TEST_P(StatusBarNotices, EachFileIsNamedOnceAndTheBarsMessagesShowBesideThem) {
    const Row row = GetParam();
    std::vector<std::string> expected;
    test::SampleMainWindow sample(kDec13, "LFPG", [&](test::SampleMainWindow& s) {
        for (const std::string& file : filesToMix(row)) {
            expected.push_back(mixLines(s.tmp, file));
        }
        if (!row.statusFile) {
            std::filesystem::remove(s.tmp.path() / "StatusPPV2612.txt");
        }
    });
    ASSERT_TRUE(sample.loaded);
    QTest::mouseClick(sample.controls->Text2(0), Qt::LeftButton);
    sample.showInMain("EIDW");
    QCoreApplication::processEvents(); // the notices of the files read on other threads
    ASSERT_EQ(sample.window->screen()->geometry(), QRect(0, 0, 1600, 1000));
    EXPECT_TRUE(sample.window->screen()->geometry().contains(sample.window->frameGeometry()));

    QStatusBar* bar = sample.window->statusBar();
    const auto* notices = bar->findChild<QLabel*>(QStringLiteral("TextNotices"));
    const auto* cycleLine = bar->findChild<QLabel*>(QStringLiteral("CycleLine"));
    ASSERT_TRUE(notices && cycleLine);
    const QString message = bar->currentMessage();
    const QString tip = notices->isVisible() ? notices->toolTip() : QString();

    // Each mixed file once, in the notices, the status file's too; nothing else said there.
    QStringList said = tip.isEmpty() ? QStringList() : tip.split(QLatin1Char('\n'));
    said.sort();
    QStringList wanted;
    for (const std::string& notice : expected) {
        wanted << QString::fromStdString(notice);
    }
    wanted.sort();
    EXPECT_EQ(said.join('\n').toStdString(), wanted.join('\n').toStdString());
    for (const std::string& file : filesToMix(row)) {
        EXPECT_EQ((tip + "\n" + message).count(QString::fromStdString(file + " :")), 1) << file;
    }
    EXPECT_EQ(notices->isVisible(), row.mixedFiles > 0);
    if (row.mixedFiles == 1) {
        EXPECT_EQ(notices->text(),
                  QString::fromUtf8("APT2612.txt : lignes en UTF-8 et en Windows-1252 mêlées"));
    } else if (row.mixedFiles > 1) {
        EXPECT_EQ(notices->text(),
                  QString::number(row.mixedFiles) +
                      QString::fromUtf8(" fichiers : lignes en UTF-8 et en Windows-1252 mêlées"));
    }

    // The status file's note, and the version and cycle line.
    if (row.statusFile) {
        EXPECT_FALSE(message.contains(QStringLiteral("StatusPPV"))) << message.toStdString();
    } else {
        EXPECT_EQ(message, QStringLiteral("Fichier StatusPPV2612.txt absent : aucun statut de flotte"));
    }
    EXPECT_EQ(cycleLine->text(),
              QStringLiteral("Orbelins V.%1 - Cycle: 2612").arg(QStringLiteral(ORBELINS_VERSION)));
    EXPECT_TRUE(cycleLine->isVisible());

    // All of it shows whole, side by side, inside the window.
    EXPECT_TRUE(bar->isVisible());
    EXPECT_TRUE(
        sample.window->rect().contains(QRect(bar->mapTo(sample.window.get(), QPoint(0, 0)), bar->size())));
    const QFontMetrics metrics = bar->fontMetrics();
    EXPECT_LE(metrics.horizontalAdvance(message), messageRoom(bar, {notices, cycleLine}))
        << message.toStdString();
    for (const QLabel* label : {notices, cycleLine}) {
        if (label->isVisible()) {
            SCOPED_TRACE(label->objectName().toStdString());
            EXPECT_TRUE(bar->rect().contains(label->geometry()));
            EXPECT_GE(label->contentsRect().width(), label->fontMetrics().horizontalAdvance(label->text()));
        }
    }
    if (notices->isVisible()) {
        EXPECT_FALSE(notices->geometry().intersects(cycleLine->geometry()));
        // A click gives every notice in a box.
        sample.dialogs.messages.clear();
        QTest::mouseClick(const_cast<QLabel*>(notices), Qt::LeftButton);
        EXPECT_EQ(sample.dialogs.messages, QStringList{QStringLiteral("Orbelins: ") + tip});
    }
}

INSTANTIATE_TEST_SUITE_P(MixedFilesAndStatusFile, StatusBarNotices,
                         ::testing::Values(Row{0, true}, Row{0, false}, Row{1, true}, Row{1, false},
                                           Row{2, true}, Row{2, false}, Row{5, true}, Row{5, false}),
                         [](const ::testing::TestParamInfo<Row>& info) {
                             return std::to_string(info.param.mixedFiles) + "Mixed" +
                                    (info.param.statusFile ? "WithStatusFile" : "WithoutStatusFile");
                         });

// The bar's message says what holds of the cycle in use: the status file missing for 2612 is no
// longer said once "Voir 2613" shows a cycle that has one, and the cycle line follows.
TEST(StatusBarMessage, TheMissingStatusFileIsSaidWhileItsCycleIsInUse) {
    test::SampleMainWindow sample(kDec13, "LFPG", [](test::SampleMainWindow& s) {
        std::filesystem::remove(s.tmp.path() / "StatusPPV2612.txt");
    });
    ASSERT_TRUE(sample.loaded);
    QStatusBar* bar = sample.window->statusBar();
    const auto* cycleLine = bar->findChild<QLabel*>(QStringLiteral("CycleLine"));
    ASSERT_NE(cycleLine, nullptr);
    EXPECT_EQ(bar->currentMessage(),
              QStringLiteral("Fichier StatusPPV2612.txt absent : aucun statut de flotte"));
    ASSERT_EQ(sample.controls->Btn(7)->text(), QStringLiteral("Voir 2613"));
    sample.clickMenu(7);
    ASSERT_EQ(sample.window->state().currentCycle, "2613");
    EXPECT_EQ(bar->currentMessage(), QString());
    EXPECT_EQ(cycleLine->text(),
              QStringLiteral("Orbelins V.%1 - Cycle: 2613").arg(QStringLiteral(ORBELINS_VERSION)));
}

} // namespace
} // namespace orb
