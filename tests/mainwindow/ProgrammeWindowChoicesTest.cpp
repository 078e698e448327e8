// The programme window at the edges of its choices: the labels and the picture it draws as buttons
// act once on a double click; the map is saved only under the destination it shows; the network
// view chooses the first type of its station when the destination view lists alternates, and only
// then; and the opening chooses the one file or type there is.
#include "mainwindow/ProgrammeWindowFixture.h"
#include "support/DesktopOpens.h"
#include "support/ListClicks.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>

namespace orb {
namespace {

using namespace test;
using ProgrammeWindowChoices = ProgrammeWindowFixture;

// A double click of the left button as the system sends it: a press and a release, then the
// second press as a double click and its release.
void doubleClick(QWidget* control) {
    const QPoint at = control->rect().center();
    QTest::mousePress(control, Qt::LeftButton, {}, at);
    QTest::mouseRelease(control, Qt::LeftButton, {}, at);
    QTest::mouseDClick(control, Qt::LeftButton, {}, at);
    QTest::mouseRelease(control, Qt::LeftButton, {}, at);
}

// The delta's commands and "Enregistrer la carte" are labels of the form drawn as buttons: a
// double click is one click. On a copy of the sample, the delta lists 94 new pairs, 58 once the
// A320 family is grouped: a double click on "Regrouper la famille 320" groups once (twice would
// ungroup, back to 94); one on "Exp" writes Nouveautés.txt and opens it once; one on "Enregistrer
// la carte" saves LFPG's map and opens it once.
TEST_F(ProgrammeWindowChoices, ADoubleClickOnALabelDrawnAsAButtonActsOnce) {
    std::filesystem::copy(ORBELINS_SAMPLE_DIR, tmp.path(), std::filesystem::copy_options::recursive);
    open(tmp.path());
    DesktopOpens desktop;
    click("Command21"); // "Delta"
    ASSERT_EQ(list("List17")->count(), 94);
    auto* group = w<QPushButton>(QStringLiteral("Label19"));
    doubleClick(group);
    EXPECT_EQ(list("List17")->count(), 58);
    EXPECT_EQ(group->text(), QStringLiteral("Dégrouper la famille 320"));

    ASSERT_TRUE(w(QStringLiteral("Label23"))->isVisible());
    doubleClick(w(QStringLiteral("Label23"))); // "Exp"
    EXPECT_EQ(desktop.opened.filter(QStringLiteral("Nouveaut")).size(), 1)
        << desktop.opened.join(' ').toStdString();
    EXPECT_TRUE(std::filesystem::exists(tmp.path() / "Nouveautés.txt"));

    showInMain("LFPG");
    ASSERT_EQ(list("List1")->currentItem()->text(), QStringLiteral("LFPG"));
    doubleClick(w(QStringLiteral("Image1"))); // "Enregistrer la carte"
    EXPECT_EQ(desktop.opened.filter(QStringLiteral("LFPG.bmp")).size(), 1)
        << desktop.opened.join(' ').toStdString();
    EXPECT_TRUE(std::filesystem::exists(tmp.path() / "LFPG.bmp"));
    EXPECT_EQ(desktop.opened.size(), 2);
}

// "Enregistrer la carte" saves the map under the code of the destination it shows. With B772
// wanted, LFPG is shown in B772 (its map drawn); then LFMN, which has no B772: the map stays
// LFPG's, and the save is
// refused in words, no LFMN.bmp written. Once LFMN's A320 is chosen, its map is saved.
TEST_F(ProgrammeWindowChoices, TheMapIsSavedOnlyUnderTheDestinationItShows) {
    openFixture();
    DesktopOpens desktop;
    auto* wanted = w<QLineEdit>(QStringLiteral("Text1"));
    QTest::keyClicks(wanted, "B772");
    showInMain("LFPG");
    ASSERT_EQ(list("List2")->currentItem()->text(), QStringLiteral("B772"));
    ASSERT_EQ(entries(list("List3(1)")).size(), 1);
    auto* code = w<QLineEdit>(QStringLiteral("Text2"));
    code->clear();
    QTest::keyClicks(code, "LFMN");
    ASSERT_EQ(list("List1")->currentItem()->text(), QStringLiteral("LFMN"));
    ASSERT_EQ(list("List2")->currentItem(), nullptr); // no B772 there: the view is the one before
    dialogs.messages.clear();
    click("Image1");
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0],
              QStringLiteral("Programme et dégagements: La carte affichée n'est pas celle de LFMN : "
                             "choisir d'abord un de ses types, puis l'enregistrer."));
    EXPECT_FALSE(std::filesystem::exists(tmp.path() / "LFMN.bmp"));
    EXPECT_TRUE(desktop.opened.isEmpty());

    test::clickText(list("List2"), QStringLiteral("A320"));
    click("Image1");
    EXPECT_TRUE(std::filesystem::exists(tmp.path() / "LFMN.bmp"));
    EXPECT_EQ(desktop.opened.size(), 1);
    EXPECT_EQ(dialogs.messages.size(), 1);
}

// The network view on a station chosen by its ICAO code whose IATA code the station list lacks
// (LFSB, which the aerodrome file names BSL, served as MLH): no station's handler runs, and the
// destination view opens on LFSB with the type wanted before (B773, for the 77W chosen among
// LFPG's types).
// When that view lists alternates (exactly one: LFPO) the first type of List12 (320) is chosen and
// its view runs: LFSB in A320 with its two alternates. When it lists none (no B773 at LFSB), the
// type list keeps its choice and the view stays empty.
TEST_F(ProgrammeWindowChoices, TheNetworkViewChoosesItsFirstTypeOnlyWhenTheDestinationListsAlternates) {
    struct Case {
        const char* name;
        const char* b773Alternates; // LFSB's B773 lines of the catalogue
        QString type;               // chosen in List12 at the end
        QString inView;             // chosen in List2
        int alternates;             // rows of List3(1)
    };
    for (const Case& c : {Case{"one alternate", "LFSB;ZQ;B773;LFPO;x;240\r\n", QStringLiteral("320"),
                               QStringLiteral("A320"), 2},
                          Case{"no alternate", "", QStringLiteral("77W"), QString(), 0}}) {
        SCOPED_TRACE(c.name);
        window.reset(); // each case on a window of its own
        tmp.write("APT2612.txt",
                  std::string(kAerodromes) +
                      "liLFSBiaBSLcy2612noBALE MULHOUSE@1°Eal885'hoCA60Ylr12795poN47354600E007315600\r\n");
        tmp.write("alternateOrbelinsForZQ.csv", std::string(kCatalogue) +
                                                    "LFSB;ZQ;A320;LFPO;x;240\r\n"
                                                    "LFSB;ZQ;A320;LFPG;x;210\r\n" +
                                                    c.b773Alternates);
        const LegSpec jfkCdg{.number = "121",
                             .first = "01DEC26",
                             .last = "27MAR27",
                             .from = "JFK",
                             .to = "CDG",
                             .type = "77W"};
        const LegSpec cdgMlh{
            .number = "30", .first = "01DEC26", .last = "27MAR27", .from = "CDG", .to = "MLH", .type = "320"};
        tmp.write("SSIM.txt", schedule("01DEC26", {kCdgNce, kNceCdg, kCdgJfk, jfkCdg, cdgMlh}));
        open(tmp.path());
        click("Command4"); // "Réseau"
        ASSERT_TRUE(entries(list("List11")).contains(QStringLiteral("MLH")));
        ASSERT_TRUE(entries(list("List13")).contains(QStringLiteral("LFSB")));
        test::clickText(list("List13"), QStringLiteral("LFPG"));
        ASSERT_EQ(entries(list("List12")), (QStringList{"320", "77W"}));
        test::clickText(list("List12"), QStringLiteral("77W"));
        ASSERT_EQ(w<QLineEdit>(QStringLiteral("Text1"))->text(), QStringLiteral("B773"));

        test::clickText(list("List13"), QStringLiteral("LFSB"));
        EXPECT_EQ(w<QLineEdit>(QStringLiteral("Text2"))->text(), QStringLiteral("LFSB"));
        EXPECT_EQ(list("List1")->currentItem()->text(), QStringLiteral("LFSB"));
        ASSERT_NE(list("List12")->currentItem(), nullptr);
        EXPECT_EQ(list("List12")->currentItem()->text(), c.type);
        EXPECT_EQ(list("List2")->currentItem() ? list("List2")->currentItem()->text() : QString(), c.inView);
        EXPECT_EQ(list("List3(1)")->count(), c.alternates)
            << entries(list("List3(1)")).join('|').toStdString();
    }
}

// The opening on a folder with one catalogue of another name and no saved choice loads it; with
// one schedule that is not SSIM.txt and no saved choice, the schedule list stays open on it. With
// none, nothing is loaded and the lists close (the frame with them).
TEST_F(ProgrammeWindowChoices, TheOpeningTakesTheOneCatalogueAndOffersTheOneSchedule) {
    struct Case {
        const char* name;
        const char* catalogue; // the one catalogue, or none
        const char* schedule;  // the one schedule, or none
        QStringList destinations;
        bool schedulesOffered;
    };
    for (const Case& c :
         {Case{"one catalogue, no schedule", "alternateAutre.csv", nullptr, {"LFPG", "LFMN"}, false},
          Case{"no catalogue, one schedule", nullptr, "SSIM-hiver.txt", {}, true},
          Case{"neither", nullptr, nullptr, {}, false}}) {
        SCOPED_TRACE(c.name);
        window.reset(); // each case on a window and a folder of its own
        for (const auto& entry : std::filesystem::directory_iterator(tmp.path())) {
            std::filesystem::remove_all(entry.path());
        }
        tmp.write("APT2612.txt", kAerodromes);
        if (c.catalogue) {
            tmp.write(c.catalogue, kCatalogue);
        }
        if (c.schedule) {
            tmp.write(c.schedule, schedule("01DEC26", {kCdgNce, kNceCdg}));
        }
        open(tmp.path());
        EXPECT_EQ(entries(list("List1")), c.destinations);
        EXPECT_EQ(list("File1")->isVisible(), false);
        EXPECT_EQ(list("File3")->isVisible(), c.schedulesOffered);
        EXPECT_EQ(w(QStringLiteral("Frame1"))->isVisible(), c.schedulesOffered);
        if (c.schedulesOffered) {
            EXPECT_EQ(entries(list("File3")), QStringList{QString::fromLatin1(c.schedule)});
            EXPECT_EQ(list("List6")->count(), 0); // offered, not loaded
        }
    }
}

// The reverse view opens on its first destination: a row without a type (Check1 unticked) shows
// the destination in the type wanted (B772) when it has it, else in its first type when it has
// one, A320 for LFMN, whose only type it is, with LFPO among its alternates. A destination with no
// type the view offers (A310 only) is shown with none and no alternate.
TEST_F(ProgrammeWindowChoices, TheReverseViewShowsItsDestinationInItsOneType) {
    struct Case {
        const char* name;
        const char* catalogue;
        QString destination;
        QString type;
        int alternates;
    };
    for (const Case& c :
         {Case{"one type", "Destination;Oper;Type;Alternate;Name;Distance\r\nLFMN;ZQ;A320;LFPO;x;370.2\r\n",
               QStringLiteral("LFMN"), QStringLiteral("A320"), 1},
          Case{"no type", "Destination;Oper;Type;Alternate;Name;Distance\r\nLFMN;ZQ;A310;LFPO;x;370.2\r\n",
               QStringLiteral("LFMN"), QString(), 0}}) {
        SCOPED_TRACE(c.name);
        window.reset(); // each case on a window of its own
        tmp.write("APT2612.txt", kAerodromes);
        tmp.write("alternateOrbelinsForZQ.csv", c.catalogue);
        tmp.write("SSIM.txt", schedule("01DEC26", {kCdgNce, kNceCdg, kCdgJfk}));
        open(tmp.path());
        auto* wanted = w<QLineEdit>(QStringLiteral("Text1"));
        wanted->clear();
        QTest::keyClicks(wanted, "B772");
        QTest::mouseClick(w(QStringLiteral("Option1(1)")), Qt::LeftButton); // "Dégagements"
        showInMain("LFPO");
        ASSERT_GE(list("List5")->count(), 1);
        EXPECT_EQ(list("List1")->currentItem() ? list("List1")->currentItem()->text() : QString(),
                  c.destination);
        EXPECT_EQ(list("List2")->currentItem() ? list("List2")->currentItem()->text() : QString(), c.type);
        EXPECT_EQ(list("List3(1)")->count(), c.alternates)
            << entries(list("List3(1)")).join('|').toStdString();
    }
}

} // namespace
} // namespace orb
