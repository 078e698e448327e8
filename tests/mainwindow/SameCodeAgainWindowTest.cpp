// A click that asks for an aerodrome by writing its code into a text box shows it also when the
// box holds that code already, because the window showed something else since without writing
// the box: on a copy of the sample, each such click's box given the code (by the click itself, or
// by the window's opening), then something else shown, then the click made. The same when the click
// is on the row its list highlights already, or the code typed again where it was typed. Each click builds
// what it shows once, the box holding the code or not. And a station of the programme window's network ends
// the same chosen by its IATA code or by its ICAO code.
#include "mainwindow/SampleMainWindow.h"
#include "programme/ui/AlternateWindow.h"
#include "suitability/ui/PcnForm.h"
#include "support/ListClicks.h"

#include <QAbstractItemModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace orb {
namespace {

const FixedClock kDec13(makeLocalDateTime(2026, 12, 13, 10, 45, 50));

class SameCodeAgain;

struct AskedAgain {
    const char* name;
    // Opens the window the click is in; its box then holds the code, and the window shows it.
    std::function<void(SameCodeAgain&)> open;
    std::function<void(SameCodeAgain&)> ask;          // the click that writes the code into its box
    std::function<void(SameCodeAgain&)> other;        // something else shown, the box left as it is
    std::function<std::string(SameCodeAgain&)> shown; // what the window shows, as the row reads it
    const char* asked;                                // what it shows for the click
    // The list the window fills each time it shows an aerodrome.
    std::function<QListWidget*(SameCodeAgain&)> built;
    // How often the click fills it while the window shows what it asks for already: once, but
    // for the pavement command, which keeps the runway and the figures of the aerodrome shown.
    int fillsWhenShown = 1;
};
void PrintTo(const AskedAgain& row, std::ostream* out) {
    *out << row.name;
}

// Counts the fillings of a list (each empties it first) while it lives.
struct Fillings : QObject {
    explicit Fillings(QListWidget* list) {
        connect(list->model(), &QAbstractItemModel::modelReset, this, [this] { ++count; });
    }
    int count = 0;
};

class SameCodeAgain : public ::testing::TestWithParam<AskedAgain>, public test::SampleMainWindow {
  public: // the rows' steps take the fixture
    SameCodeAgain() : SampleMainWindow(kDec13, nullptr) {}

    QListWidget* list(const char* windowName, const char* name) const {
        return in<QListWidget>(windowName, name);
    }
    // Clicks the entry `text` of the list, scrolled into view.
    void choose(const char* windowName, const char* listName, const char* text) const {
        test::clickText(list(windowName, listName), QString::fromLatin1(text));
    }
    std::string current(const char* windowName, const char* listName) const {
        const QListWidgetItem* item = list(windowName, listName)->currentItem();
        return item ? item->text().toStdString() : std::string();
    }
    // The main window shows KJFK, chosen in its aerodrome list.
    void mainShowsAnother() const {
        test::clickText(controls->List1(), QStringLiteral("KJFK"));
        ASSERT_EQ(window->state().shownIcao, "KJFK");
    }
    std::string mainShown() const { return window->state().shownIcao; }
    // The main window's runway list, filled by each display of an aerodrome.
    QListWidget* mainRunways() const { return controls->List8(); }
    // The programme window's type list, filled by each opening of its destination view.
    QListWidget* programmeTypes() const { return list("Alternate", "List2"); }
    // The runway chosen in the pavement window and its published pavement.
    std::string pavementShown() const {
        return current("PCNForm", "Piste") + " " +
               in<QLineEdit>("PCNForm", "RWYINF(1)")->text().toStdString();
    }
    // Types `text` where a click into `box` puts the focus, and Enter.
    void typeInto(QLineEdit* box, const char* text) const {
        QTest::mouseClick(box, Qt::LeftButton);
        QWidget* focus = box->window()->focusWidget();
        ASSERT_EQ(focus, box);
        box->selectAll();
        QTest::keyClicks(focus, QString::fromLatin1(text));
        QTest::keyClick(focus, Qt::Key_Return);
    }
};

// The programme window opened while the main window shows Paris-CDG: its destination box holds
// the code and its destination view (List1) shows it. Then all the schedule's types: the stations
// of the flights leaving and arriving.
void openProgramme(SameCodeAgain& t) {
    t.showInMain("LFPG");
    t.clickMenu(39);
    ASSERT_NE(t.in<AlternateWindow>(nullptr, "Alternate"), nullptr);
    ASSERT_EQ(t.in<QLineEdit>("Alternate", "Text2")->text().toStdString(), "LFPG");
    t.choose("Alternate", "List6", "**ALL**");
}
// The same with the network view open.
void openNetwork(SameCodeAgain& t) {
    openProgramme(t);
    QTest::mouseClick(t.in<QPushButton>("Alternate", "Command4"), Qt::LeftButton); // "Réseau"
}
// The programme window's destination view on Abidjan, chosen in its list of destinations.
void programmeShowsAnother(SameCodeAgain& t) {
    t.choose("Alternate", "List1", "DIAP");
}
std::string programmeShown(SameCodeAgain& t) {
    return t.current("Alternate", "List1");
}
// The code of the comparison window's aerodrome, which it hands to the main window's search.
void clickComparisonCode(SameCodeAgain& t) {
    QWidget* code = t.in<QWidget>("Form2", "Label3");
    ASSERT_NE(code, nullptr);
    QTest::mouseClick(code, Qt::LeftButton);
}
// The name of the aerodrome last chosen in a category of the FMS content window.
void clickFmsName(SameCodeAgain& t) {
    auto* name = t.in<QLabel>("ForFMS", "Label4");
    ASSERT_NE(name, nullptr);
    ASSERT_TRUE(name->isVisible());
    ASSERT_EQ(name->text(), "Paris Charles De Gaulle");
    EXPECT_EQ(name->cursor().shape(), Qt::PointingHandCursor); // it looks clickable
    QTest::mouseClick(name, Qt::LeftButton);
    EXPECT_EQ(t.controls->Text2(0)->text(), "LFPG"); // the main window's search box
}
QListWidget* mainRunways(SameCodeAgain& t) {
    return t.mainRunways();
}
QListWidget* programmeTypes(SameCodeAgain& t) {
    return t.programmeTypes();
}

const AskedAgain kRows[] = {
    // "ACN/PCN" on EGEO: the current cycle's runways, the first one chosen, after the comparison
    // opened the next cycle's runway 01 of the same aerodrome.
    {"PavementCommand",
     [](SameCodeAgain& t) {
         t.showInMain("EGEO");
         t.clickMenu(57);
     },
     [](SameCodeAgain& t) { t.clickMenu(57); },
     [](SameCodeAgain& t) {
         QPushButton* compare = t.in<QPushButton>("PCNForm", "Command4");
         if (t.in<QWidget>("PCNForm", "FraCompare")->isHidden()) {
             QTest::mouseClick(compare, Qt::LeftButton); // "Comparer"
         }
         t.choose("PCNForm", "List5", "EGEO");
         t.choose("PCNForm", "List7", "EGEO : RW01 : 28/F/A/Y/T");
     },
     [](SameCodeAgain& t) { return t.pavementShown(); }, "RW19 33/F/A/Y/T",
     [](SameCodeAgain& t) { return t.list("PCNForm", "Piste"); }, 0},
    // An aerodrome of the country browser.
    {"CountryBrowser",
     [](SameCodeAgain& t) {
         t.clickMenu(1);
         t.choose("Pays", "List1(1)", " Paris Charles De Gaulle - LFPG");
     },
     [](SameCodeAgain& t) { t.choose("Pays", "List1(1)", " Paris Charles De Gaulle - LFPG"); },
     [](SameCodeAgain& t) { t.mainShowsAnother(); }, [](SameCodeAgain& t) { return t.mainShown(); }, "LFPG",
     mainRunways},
    // A code looked up in the FMS content window.
    {"FmsContentLookup",
     [](SameCodeAgain& t) {
         t.clickMenu(51);
         t.typeInto(t.in<QLineEdit>("ForFMS", "Text1"), "LFPG");
     },
     [](SameCodeAgain& t) { t.typeInto(t.in<QLineEdit>("ForFMS", "Text1"), "LFPG"); },
     [](SameCodeAgain& t) { t.mainShowsAnother(); }, [](SameCodeAgain& t) { return t.mainShown(); }, "LFPG",
     mainRunways},
    // The FMS content window's name of the aerodrome chosen in a category.
    {"FmsContentName",
     [](SameCodeAgain& t) {
         t.clickMenu(51);
         t.choose("ForFMS", "File1", "ZQ2612.ini");
         t.choose("ForFMS", "Lis(0)", "LFPG"); // 787-Desti
         clickFmsName(t);
     },
     clickFmsName, [](SameCodeAgain& t) { t.mainShowsAnother(); },
     [](SameCodeAgain& t) { return t.mainShown(); }, "LFPG", mainRunways},
    // The code of the comparison window's changed aerodrome.
    {"ComparisonCode",
     [](SameCodeAgain& t) {
         t.clickMenu(8);
         t.choose("Form2", "List2(1)", "2613");
         QTest::keyClicks(t.in<QLineEdit>("Form2", "Text3"), QStringLiteral("LFPG"));
         clickComparisonCode(t);
     },
     clickComparisonCode, [](SameCodeAgain& t) { t.mainShowsAnother(); },
     [](SameCodeAgain& t) { return t.mainShown(); }, "LFPG", mainRunways},
    // Programme window: a station the flights leave from, one they arrive at, a station of the
    // network by IATA code and by ICAO code, after another destination was chosen in its list.
    {"ProgrammeDeparture", openProgramme, [](SameCodeAgain& t) { t.choose("Alternate", "List7", "CDG"); },
     programmeShowsAnother, programmeShown, "LFPG", programmeTypes},
    {"ProgrammeArrival", openProgramme, [](SameCodeAgain& t) { t.choose("Alternate", "List8", "CDG"); },
     programmeShowsAnother, programmeShown, "LFPG", programmeTypes},
    {"ProgrammeNetworkByIata", openNetwork, [](SameCodeAgain& t) { t.choose("Alternate", "List11", "CDG"); },
     programmeShowsAnother, programmeShown, "LFPG", programmeTypes},
    {"ProgrammeNetworkByIcao", openNetwork, [](SameCodeAgain& t) { t.choose("Alternate", "List13", "LFPG"); },
     programmeShowsAnother, programmeShown, "LFPG", programmeTypes},
    // The same once the station's list highlights it already: a click on the highlighted row, or
    // its code typed again in the network's boxes.
    {"ProgrammeDepartureHighlighted",
     [](SameCodeAgain& t) {
         openProgramme(t);
         t.choose("Alternate", "List7", "CDG");
     },
     [](SameCodeAgain& t) { t.choose("Alternate", "List7", "CDG"); }, programmeShowsAnother, programmeShown,
     "LFPG", programmeTypes},
    {"ProgrammeArrivalHighlighted",
     [](SameCodeAgain& t) {
         openProgramme(t);
         t.choose("Alternate", "List8", "CDG");
     },
     [](SameCodeAgain& t) { t.choose("Alternate", "List8", "CDG"); }, programmeShowsAnother, programmeShown,
     "LFPG", programmeTypes},
    {"ProgrammeNetworkByIataHighlighted",
     [](SameCodeAgain& t) {
         openNetwork(t);
         t.choose("Alternate", "List11", "CDG");
     },
     [](SameCodeAgain& t) { t.choose("Alternate", "List11", "CDG"); }, programmeShowsAnother, programmeShown,
     "LFPG", programmeTypes},
    {"ProgrammeNetworkByIcaoHighlighted",
     [](SameCodeAgain& t) {
         openNetwork(t);
         t.choose("Alternate", "List13", "LFPG");
     },
     [](SameCodeAgain& t) { t.choose("Alternate", "List13", "LFPG"); }, programmeShowsAnother, programmeShown,
     "LFPG", programmeTypes},
    {"ProgrammeNetworkIataTypedAgain",
     [](SameCodeAgain& t) {
         openNetwork(t);
         t.typeInto(t.in<QLineEdit>("Alternate", "Text8"), "cdg");
     },
     [](SameCodeAgain& t) { t.typeInto(t.in<QLineEdit>("Alternate", "Text8"), "CDG"); },
     programmeShowsAnother, programmeShown, "LFPG", programmeTypes},
    {"ProgrammeNetworkIcaoTypedAgain",
     [](SameCodeAgain& t) {
         openNetwork(t);
         t.typeInto(t.in<QLineEdit>("Alternate", "Text9"), "LFPG");
     },
     [](SameCodeAgain& t) { t.typeInto(t.in<QLineEdit>("Alternate", "Text9"), "lfpg"); },
     programmeShowsAnother, programmeShown, "LFPG", programmeTypes},
};

TEST_P(SameCodeAgain, TheClickShowsWhatItAsksForAgain) {
    const AskedAgain& row = GetParam();
    ASSERT_TRUE(loaded);
    row.open(*this);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(row.shown(*this), row.asked);
    row.other(*this);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(row.shown(*this), row.asked);
    ASSERT_NE(row.built(*this), nullptr);
    const Fillings fills(row.built(*this));
    row.ask(*this);
    EXPECT_EQ(row.shown(*this), row.asked);
    EXPECT_EQ(fills.count, 1) << "what the click shows is built once";
}

// The same again while the box holds the code the click writes and the window shows it: the click
// builds it once all the same (the pavement command keeps it as it is).
TEST_P(SameCodeAgain, TheClickBuildsWhatItShowsOnce) {
    const AskedAgain& row = GetParam();
    ASSERT_TRUE(loaded);
    row.open(*this);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(row.shown(*this), row.asked);
    const Fillings fills(row.built(*this));
    row.ask(*this);
    EXPECT_EQ(row.shown(*this), row.asked);
    EXPECT_EQ(fills.count, row.fillsWhenShown);
}

INSTANTIATE_TEST_SUITE_P(Clicks, SameCodeAgain, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<AskedAgain>& info) {
                             return std::string(info.param.name);
                         });

// A catalogue shaped like the sample's whose Montréal-Trudeau offers only the A350-900, while the
// first type of the sample's schedule arriving at YUL is the 343 (A340); the 744 arrives there too.
// The B747 lines are never listed.
constexpr const char* kMontrealCatalogue = "Destination;Operateur;Type;Degagement;Nom;Distance\r\n"
                                           "CYUL;ZQ;A359;CYMX;MONTREAL (MIRABEL);17.71\r\n"
                                           "CYUL;ZQ;A359;CYOW;OTTAWA MACDONALD-CARTIER;81.73\r\n"
                                           "CYUL;ZQ;B747;CYMX;MONTREAL (MIRABEL);17.71\r\n"
                                           "LFPG;ZQ;A340;LFPO;PARIS-ORLY;18.63\r\n";

struct StationChoice {
    const char* name;
    const char* list; // the network list clicked
    const char* code; // its entry
};
void PrintTo(const StationChoice& row, std::ostream* out) {
    *out << row.name;
}

// The programme window opened on that catalogue and the sample's schedule, with all the
// schedule's types ("**ALL**") and the network open.
class StationByEitherCode : public ::testing::TestWithParam<StationChoice>, public test::SampleMainWindow {
  protected:
    StationByEitherCode()
        : SampleMainWindow(kDec13, nullptr, [](SampleMainWindow& t) {
              t.tmp.write("alterMontreal.csv", kMontrealCatalogue);
              t.settings.save("data", "AltF1", "alterMontreal.csv");
          }) {}
    QListWidget* list(const char* name) const { return in<QListWidget>("Alternate", name); }
};

TEST_P(StationByEitherCode, EndsWithTheTypeOfItsFirstArrivingFlightsOnceBuilt) {
    const StationChoice& row = GetParam();
    ASSERT_TRUE(loaded);
    clickMenu(39);
    ASSERT_NE(in<AlternateWindow>(nullptr, "Alternate"), nullptr);
    ASSERT_EQ(list("List1")->count(), 2);
    test::clickText(list("List6"), QStringLiteral("**ALL**"));
    QTest::mouseClick(in<QPushButton>("Alternate", "Command4"), Qt::LeftButton); // "Réseau"
    QListWidget* types = list("List2");
    const Fillings fills(types);

    test::clickText(list(row.list), QString::fromLatin1(row.code));

    EXPECT_EQ(list("List1")->currentItem() ? list("List1")->currentItem()->text() : QString(), "CYUL");
    EXPECT_EQ(list("List12")->currentItem() ? list("List12")->currentItem()->text() : QString(), "343");
    EXPECT_EQ(test::listTexts(types), QStringList{"A359"});
    EXPECT_EQ(fills.count, 1) << "the destination view is built once";
    // The first arriving type is the wanted one, and the catalogue does not offer it.
    EXPECT_EQ(in<QLineEdit>("Alternate", "Text1")->text().toStdString(), "A340");
    EXPECT_EQ(in<QLabel>("Alternate", "AVDESIRE")->text().toStdString(), "A340");
    EXPECT_TRUE(types->property("alarm").toBool());
}

INSTANTIATE_TEST_SUITE_P(Network, StationByEitherCode,
                         ::testing::Values(StationChoice{"ByIata", "List11", "YUL"},
                                           StationChoice{"ByIcao", "List13", "CYUL"}),
                         [](const ::testing::TestParamInfo<StationChoice>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace orb
