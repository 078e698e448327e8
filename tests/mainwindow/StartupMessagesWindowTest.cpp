// What the start-up tells about an aerodrome file it can only partly use: a record line it skips
// is named with its line number, however many there are, in a box that fits the screen, and lists
// left empty by the list rules are said, with the list of the aerodromes left out shown.
#include "common/ui/FrenchTranslation.h"
#include "common/ui/MessageDialog.h"
#include "common/ui/TextNoticeLabel.h"
#include "mainwindow/MainControlsWidget.h"
#include "mainwindow/MainWindow.h"
#include "support/ListEntries.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

#include <QAbstractButton>
#include <QApplication>
#include <QListWidget>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

namespace orb {
namespace {

const FixedClock kDec13(makeLocalDateTime(2026, 12, 13, 10, 45, 50));

struct Start {
    explicit Start(const char* cycle) {
        tmp.write("APT2612.txt", cycle);
        settings.save("Data", "Terrains8", "0"); // every aerodrome of the file, through the filter
        window = std::make_unique<MainWindow>(tmp.path(), kDec13, settings, dialogs);
        window->Form_Load();
    }
    QString messages() const { return dialogs.messages.join(QStringLiteral("\n")); }
    test::TempDir tmp;
    MemorySettings settings;
    test::ScriptedDialogs dialogs;
    std::unique_ptr<MainWindow> window;
};

TEST(StartupMessages, AGarbageRecordLineIsReportedByItsNumber) {
    const Start s("Fichier terrains 2612\r\n"
                  "liLFPOiaORYcy2612noPARIS ORLY@1\xB0" "Eal291'hoCA60Ylr11975poN48433500E002222300\r\n"
                  "li#?! n'importe quoi\r\n"
                  "liLFPGiaCDGcy2612noPARIS CHARLES DE GAULLE@1\xB0" "Eal392'hoCA60Ylr13829poN49005900E002332800\r\n");
    EXPECT_EQ(s.window->state().lists.count, 2);
    // Left out, it is said so; no record is kept without a place.
    EXPECT_TRUE(s.messages().contains(QStringLiteral(
        "1 ligne li sans code OACI lisible : cet enregistrement est ignoré et compte comme absent.")))
        << s.messages().toStdString();
    EXPECT_FALSE(s.messages().contains(QStringLiteral("sans position lisible"))) << s.messages().toStdString();
    EXPECT_TRUE(s.messages().contains(QStringLiteral("ligne 3 : ligne li sans code OACI lisible")))
        << s.messages().toStdString();
}

// A record kept without a place is counted as shown only when a list shows it: a record with
// neither type ("ho") nor position, which every list leaves out, is said apart, and the count of
// those "montrés" is the count of such records in the ICAO list.
TEST(StartupMessages, ARecordNoListShowsIsNotCountedAsShown) {
    const Start s("Fichier terrains 2612\r\n"
                  "liLFPOiaORYcy2612noPARIS ORLY@1\xB0"
                  "Eal291'hoCA60Ylr11975poN48433500E002222300\r\n"
                  "liEIDWiaDUBcy2612noDUBLIN@5\xB0"
                  "Wal242'hoCZ00Ylr10203poN53251668W006161225 DUBLIN\r\n"
                  "liLFQBcy2612noBRAVO\r\n");
    const QStringList listed = test::listTexts(s.window->controls()->List1());
    EXPECT_EQ(listed, (QStringList{"EIDW", "LFPO"}));
    const QStringList told = s.dialogs.messages.filter(QStringLiteral("sans position lisible"));
    ASSERT_EQ(told.size(), 1) << s.messages().toStdString();
    EXPECT_TRUE(
        told[0].contains(QStringLiteral("\n1 terrain sans position lisible est gardé : montré, cherché et "
                                        "comparé, il n'est placé nulle part.\n")))
        << told[0].toStdString();
    EXPECT_TRUE(
        told[0].contains(QStringLiteral("\n1 terrain sans type (ho) ni position lisible est gardé : cherché "
                                        "et comparé, il n'est dans aucune liste ni placé nulle part.\n")))
        << told[0].toStdString();
    EXPECT_TRUE(told[0].contains(QStringLiteral("position absente pour LFQB"))) << told[0].toStdString();
}

TEST(StartupMessages, ListsThatTheRulesLeaveEmptyAreSaid) {
    // Both aerodromes are of a type no category box keeps.
    const Start s("Fichier terrains 2612\r\n"
                  "liLFPOiaORYcy2612noPARIS ORLY@1\xB0" "Eal291'hoXA60Ylr11975poN48433500E002222300\r\n"
                  "liLFPGiaCDGcy2612noPARIS CHARLES DE GAULLE@1\xB0" "Eal392'hoXA60Ylr13829poN49005900E002332800\r\n");
    EXPECT_EQ(s.window->state().lists.count, 0);
    EXPECT_TRUE(s.messages().contains(QStringLiteral("Aucun des 2 terrains du fichier APT2612.txt")))
        << s.messages().toStdString();
    EXPECT_TRUE(s.messages().contains(QStringLiteral("(ListeExc)"))) << s.messages().toStdString();
    QListWidget* leftOut = s.window->controls()->ListeExc();
    EXPECT_TRUE(leftOut->isVisibleTo(s.window.get()));
    EXPECT_EQ(leftOut->count(), 2);
}

// The sample's aerodrome file with the positions of its first `refused` records followed by a
// tail: the start-up's box, a real one, stands inside the 1600 x 1000 screen with its buttons,
// its details opened too; it names the first 20 records and how many more, and every refused
// record, with its line, is in its text or its details.
class StartupBoxOfRefusedRecords : public ::testing::TestWithParam<int> {};

TEST_P(StartupBoxOfRefusedRecords, FitsTheScreenAndReachesEveryRecord) {
    const int refused = GetParam();
    test::TempDir tmp;
    std::filesystem::copy(ORBELINS_SAMPLE_DIR, tmp.path(), std::filesystem::copy_options::recursive);
    std::string bytes = test::readFile(tmp.path() / "APT2612.txt");
    QStringList named; // "ligne <n> : position illisible pour <code>", as the box must name them
    std::size_t at = 0;
    for (int line = 1; at < bytes.size() && named.size() < refused; ++line) {
        const std::size_t end = bytes.find("\r\n", at);
        if (bytes.compare(at, 2, "li") == 0) {
            named << QStringLiteral("ligne %1 : position illisible pour %2")
                         .arg(line)
                         .arg(QString::fromStdString(bytes.substr(at + 2, 4)));
            bytes.insert(end, " X");
        }
        at = bytes.find("\r\n", at) + 2;
    }
    ASSERT_EQ(named.size(), refused);
    tmp.write("APT2612.txt", bytes);

    ASSERT_TRUE(installQtFrenchTranslation(*QCoreApplication::instance()));
    MemorySettings settings;
    MessageDialog dialogs;
    struct Box {
        QString text, details;
        QRect frame, opened, ok;
        QRect screen;
    };
    std::vector<Box> boxes;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&boxes] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) {
            return;
        }
        Box seen{box->text(), box->detailedText(), box->frameGeometry(), {}, {}, box->screen()->availableGeometry()};
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        seen.ok = QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size());
        for (QAbstractButton* button : box->buttons()) {
            if (box->standardButton(button) == QMessageBox::NoButton) {
                button->click(); // the details shown
                seen.opened = box->frameGeometry();
            }
        }
        boxes.push_back(seen);
        ok->click();
    });
    answer.start(10);
    MainWindow window(tmp.path(), kDec13, settings, dialogs);
    window.Form_Load();
    answer.stop();

    const auto found = std::find_if(boxes.begin(), boxes.end(), [](const Box& box) {
        return box.text.contains(QStringLiteral("sans position lisible"));
    });
    ASSERT_NE(found, boxes.end());
    const Box& box = *found;
    EXPECT_EQ(box.screen, QRect(0, 0, 1600, 1000));
    EXPECT_TRUE(box.screen.contains(box.frame)) << box.frame.top() << " " << box.frame.height();
    EXPECT_TRUE(box.frame.contains(box.ok));
    EXPECT_EQ(box.details.isEmpty(), refused <= 20);
    if (refused > 20) {
        EXPECT_TRUE(box.screen.contains(box.opened)) << box.opened.top() << " " << box.opened.height();
    }
    // The head: the file, then what is done with the records it names, which are kept.
    const QStringList shown = box.text.split(QLatin1Char('\n'));
    ASSERT_GE(shown.size(), 2);
    EXPECT_TRUE(shown[0].startsWith(QStringLiteral("Le fichier ")) && shown[0].endsWith(QStringLiteral("APT2612.txt :")))
        << shown[0].toStdString();
    EXPECT_EQ(shown[1], refused == 1 ? QStringLiteral("1 terrain sans position lisible est gardé : montré, cherché et "
                                                      "comparé, il n'est placé nulle part.")
                                     : QStringLiteral("%1 terrains sans position lisible sont gardés : montrés, "
                                                      "cherchés et comparés, ils ne sont placés nulle part.")
                                           .arg(refused));
    EXPECT_FALSE(box.text.contains(QStringLiteral("ignoré"))) << "no record is left out";
    EXPECT_EQ(shown.size(), 2 + std::min(refused, 20) + (refused > 20 ? 1 : 0));
    if (refused > 20) {
        EXPECT_EQ(shown.last(), refused == 21 ? QString::fromUtf8("… et 1 autre.")
                                              : QString::fromUtf8("… et %1 autres.").arg(refused - 20));
    }
    const QStringList reachable = (refused > 20 ? box.details : box.text).split(QLatin1Char('\n'));
    ASSERT_EQ(reachable.size(), refused > 20 ? refused : refused + 2); // the head first in the text
    for (int i = 0; i < refused; ++i) {
        EXPECT_TRUE(reachable[refused > 20 ? i : i + 2].startsWith(named[i])) << named[i].toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Counts, StartupBoxOfRefusedRecords, ::testing::Values(1, 20, 21, 400, 6872));

// The box of refused records is said once per version of the file: the lists rebuilt ("Retour"
// after a category box of the preferences clicked) with the file unchanged say nothing, and the
// status bar's notices keep it; the file changed, the next rebuild says it again, of the new
// version, whose notice replaces the earlier one.
TEST(StartupMessages, TheBoxOfRefusedRecordsIsSaidOncePerVersionOfTheFile) {
    const std::string cycle = "Fichier terrains 2612\r\n"
                              "liLFPOiaORYcy2612noPARIS ORLY@1\xB0" "Eal291'hoCA60Ylr11975poN48433500E002222300\r\n"
                              "liEIDWiaDUBcy2612noDUBLIN@5\xB0" "Wal242'hoCZ00Ylr10203poN53251668W006161225 DUBLIN\r\n";
    Start s(cycle.c_str());
    s.window->show();
    const auto boxes = [&s] { return s.dialogs.messages.filter(QStringLiteral("sans position lisible")); };
    const auto notices = [&s] {
        return s.window->findChild<TextNoticeLabel*>(QStringLiteral("TextNotices"))->notices();
    };
    const auto rebuild = [&s] {
        MainControlsWidget* c = s.window->controls();
        c->Command12(0)->click(); // the preferences
        for (int twice = 0; twice < 2; ++twice) {
            c->Check8(0)->click(); // changed and back: the lists are rebuilt
        }
        c->Command12(2)->click(); // "Retour"
    };
    ASSERT_EQ(boxes().size(), 1) << s.messages().toStdString();
    EXPECT_TRUE(boxes()[0].contains(QStringLiteral("position illisible pour EIDW")));
    QCoreApplication::processEvents(); // the notice reaches the status bar
    const QString kept = QStringLiteral("APT2612.txt : 1 terrain sans position lisible est gardé : montré, cherché et "
                                        "comparé, il n'est placé nulle part.");
    EXPECT_EQ(notices(), QStringList{kept});

    for (int again = 0; again < 2; ++again) {
        const int built = s.window->state().lists.count;
        s.window->state().lists.count = 0;
        rebuild();
        ASSERT_EQ(s.window->state().lists.count, built) << "the lists were not rebuilt";
    }
    EXPECT_EQ(boxes().size(), 1) << s.messages().toStdString();
    QCoreApplication::processEvents();
    EXPECT_EQ(notices(), QStringList{kept});

    // A new version: one more record refused (its size changes, and its time).
    s.tmp.write("APT2612.txt", cycle + "liLFQAcy2612noALPHA@1\xB0" "Eal1200'hoCA00Ylr9000poN48000000E0\r\n");
    rebuild();
    ASSERT_EQ(boxes().size(), 2) << s.messages().toStdString();
    EXPECT_TRUE(boxes()[1].contains(QStringLiteral("2 terrains sans position lisible")));
    EXPECT_TRUE(boxes()[1].contains(QStringLiteral("position illisible pour LFQA")));
    rebuild();
    EXPECT_EQ(boxes().size(), 2) << s.messages().toStdString();
    QCoreApplication::processEvents();
    EXPECT_EQ(notices(), QStringList{QStringLiteral("APT2612.txt : 2 terrains sans position lisible sont gardés : "
                                                    "montrés, cherchés et comparés, ils ne sont placés nulle part.")});
}

// A clean file says nothing of the kind.
TEST(StartupMessages, ACleanFileSaysNothing) {
    const Start s("Fichier terrains 2612\r\n"
                  "liLFPOiaORYcy2612noPARIS ORLY@1\xB0" "Eal291'hoCA60Ylr11975poN48433500E002222300\r\n");
    EXPECT_EQ(s.window->state().lists.count, 1);
    EXPECT_TRUE(s.dialogs.messages.isEmpty()) << s.messages().toStdString();
}

} // namespace
} // namespace orb
