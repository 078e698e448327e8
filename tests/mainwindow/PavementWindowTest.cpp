// The pavement-strength window opened from "ACN/PCN" as a user would: the grid of the aerodrome
// shown, runway and aircraft choice, PCN edits, the ICAO/IATA entry and the batch export.
#include "mainwindow/MainControlsWidget.h"
#include "mainwindow/MainWindow.h"
#include "platform/Colors.h"
#include "programme/ScheduleFixture.h"
#include "programme/ui/AlternateWindow.h"
#include "suitability/PavementEvaluation.h"
#include "suitability/ui/PcnForm.h"
#include "support/LayoutCheck.h"
#include "support/ListClicks.h"
#include "support/ListEntries.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <QScreen>

#include <algorithm>
#include <fstream>

namespace orb {
namespace {

const FixedClock kDec13(makeLocalDateTime(2026, 12, 13, 10, 45, 50));
const std::filesystem::path kFixtures = std::filesystem::path(ORBELINS_FIXTURE_DIR) / "suitability";

std::string readBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class PavementWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        saved = QLocale();
        QLocale::setDefault(QLocale::c());
    }
    void TearDown() override { QLocale::setDefault(saved); }
    void start(bool withAircraft = true) {
        for (const char* name : {"APT2612.txt", "Programme2612.csv"}) {
            std::filesystem::copy_file(kFixtures / name, tmp.path() / name);
        }
        if (withAircraft) {
            std::filesystem::copy_file(kFixtures / aircraftFixture, tmp.path() / "ResPistes.csv");
        }
        if (!rw06Pcn.empty() || !rw06Size.empty() || !cycleEdits.empty()) {
            std::string cycle = readBytes(tmp.path() / "APT2612.txt");
            if (!rw06Pcn.empty()) {
                cycle.replace(cycle.find("pcn30/F/B/X/T"), 13, "pcn" + rw06Pcn);
            }
            if (!rw06Size.empty()) {
                cycle.replace(cycle.find("RW06 3650X45"), 12, "RW06 " + rw06Size);
            }
            for (const auto& [from, to] : cycleEdits) {
                cycle.replace(cycle.find(from), from.size(), to);
            }
            std::ofstream(tmp.path() / "APT2612.txt", std::ios::binary | std::ios::trunc) << cycle;
        }
        settings.save("data", "last", "LFPO");
        window = std::make_unique<MainWindow>(tmp.path(), kDec13, settings, dialogs);
        ASSERT_TRUE(window->Form_Load());
        controls = window->controls();
        window->show();
    }
    void open() {
        ASSERT_FALSE(controls->Btn(57)->isHidden());
        QTest::mouseClick(controls->Btn(57), Qt::LeftButton);
        form = window->findChild<PcnForm*>(QStringLiteral("PCNForm"));
        ASSERT_NE(form, nullptr);
        ASSERT_TRUE(form->isVisible());
    }
    template <typename T = QWidget> T* w(const QString& name) const {
        T* found = form->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    QLabel* lab(int k) const { return w<QLabel>(QStringLiteral("LAB(%1)").arg(k)); }
    QLineEdit* field(int i) const { return w<QLineEdit>(QStringLiteral("RWYINF(%1)").arg(i)); }
    static QColor back(const QWidget* widget) { return MainControlsWidget::backColor(widget); }
    static QColor fore(const QWidget* widget) { return MainControlsWidget::foreColor(widget); }
    static QStringList entries(const QListWidget* list) { return test::listTexts(list); }
    // A fresh start on a cycle whose LFPO RW06 publishes `pcn`, with the window open on RW06.
    void openOnRw06(const std::string& pcn) {
        rw06Pcn = pcn;
        for (const auto& entry : std::filesystem::directory_iterator(tmp.path())) {
            std::filesystem::remove_all(entry.path());
        }
        start();
        open();
        auto* piste = w<QListWidget>("Piste");
        const auto rw06 = piste->findItems(QStringLiteral("RW06"), Qt::MatchExactly);
        ASSERT_EQ(rw06.size(), 1);
        piste->setCurrentItem(rw06.first());
    }
    void typeInto(QLineEdit* box, const QString& text) {
        box->setFocus();
        box->clear();
        QTest::keyClicks(box, text);
    }

    QLocale saved;
    const char* aircraftFixture = "ResPistes.csv"; // copied as the data folder's pavement file
    std::string rw06Pcn; // when set, replaces the PCN text of LFPO's RW06 in the copied cycle
    std::string rw06Size; // when set, replaces the size of LFPO's RW06 ("3650X45")
    std::vector<std::pair<std::string, std::string>> cycleEdits; // texts of the copied cycle replaced
    test::TempDir tmp;
    MemorySettings settings;
    test::ScriptedDialogs dialogs;
    std::unique_ptr<MainWindow> window;
    MainControlsWidget* controls = nullptr;
    PcnForm* form = nullptr;
};

TEST_F(PavementWindow, OpensOnTheAerodromeShownWithItsFirstRunwayJudged) {
    start();
    open();
    EXPECT_EQ(form->windowTitle(), "Resistance de pistes.");
    EXPECT_EQ(w<QLineEdit>("Text3")->text(), "LFPO");
    EXPECT_EQ(entries(w<QListWidget>("List1")), QStringList({"LFPO", "LFXX"}));
    EXPECT_EQ(form->listeManex(), (std::set<std::string>{"LFPO", "LFXX"}));
    // Runways sorted by PCN text, shown reversed: RW06 (30/F/B/X/T) first.
    EXPECT_EQ(entries(w<QListWidget>("Piste")), QStringList({"RW06", "RW24"}));
    EXPECT_EQ(field(0)->text(), "ASPHALT");
    EXPECT_EQ(field(2)->text(), "30");
    EXPECT_EQ(field(3)->text(), "3650m X 45m");
    EXPECT_EQ(field(3)->property("tag").toString(), "3650|45");
    EXPECT_EQ(back(field(3)), Qt::white);
    for (int i : {2, 4, 5, 6, 7}) { // the PCN parts stand out in yellow
        EXPECT_EQ(back(field(i)), QColor(Qt::yellow)) << i;
    }
    EXPECT_EQ(field(4)->text() + field(5)->text() + field(6)->text() + field(7)->text(), "FBXT");
    EXPECT_EQ(field(8)->text(), "PARIS ORLY");
    EXPECT_EQ(w<QLabel>("Label3")->text(), "(10%)");
    EXPECT_FALSE(w<QWidget>("Command3")->isHidden());

    // The grid: one row per aircraft, A320 and 777-300ER flown there (32A, 77W).
    EXPECT_EQ(w<QLineEdit>("TexProg")->text(), "Destinations: 32A 77W ");
    EXPECT_FALSE(w<QWidget>("TexProg")->isHidden());
    EXPECT_EQ(lab(4)->text(), "A320-200");
    EXPECT_EQ(lab(5)->text(), "80");
    EXPECT_EQ(lab(6)->text(), "55");
    EXPECT_EQ(lab(7)->text(), "59.5");
    EXPECT_EQ(back(lab(7)), fromWindowsColor(kCoulCyan));
    EXPECT_TRUE(lab(4)->font().bold());
    EXPECT_EQ(fore(lab(4)), fromWindowsColor(kPavementBlue));
    // The 777's tyres (1.9 MPa) are above category X (1.75): marked, its name and the banner orange.
    EXPECT_TRUE(w<QWidget>("PR(0)")->isHidden());
    EXPECT_FALSE(w<QWidget>("PR(1)")->isHidden());
    EXPECT_EQ(fore(lab(8)), fromWindowsColor(kCoulOrange));
    EXPECT_EQ(back(w<QWidget>("TexProg")), fromWindowsColor(kCoulOrange));
    EXPECT_EQ(lab(12)->text(), "=Formule");
    EXPECT_FALSE(lab(12)->font().bold());
    EXPECT_FALSE(w<QWidget>("FraHLP")->isHidden());
    EXPECT_FALSE(w<QWidget>("Label2(1)")->isHidden());
    EXPECT_TRUE(w<QWidget>("Label2(4)")->isHidden());
    EXPECT_EQ(w<QWidget>("FraHLP")->y(), w<QWidget>("PR(2)")->y() + 33); // 500 twips below
}

TEST_F(PavementWindow, MassesAreWrittenInTheUsersNumberFormat) {
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    start();
    open();
    EXPECT_EQ(lab(7)->text(), "59,5");
    w<QListWidget>("Piste")->setCurrentRow(1);
    EXPECT_EQ(lab(7)->property("tag").toString(), "8,8");
}

TEST_F(PavementWindow, ARunwayAndARowChosenShowTheAircraftsDetails) {
    start();
    open();
    auto* piste = w<QListWidget>("Piste");
    piste->setCurrentRow(1); // RW24, 15/F/B/W/T
    EXPECT_EQ(field(2)->text(), "15");
    EXPECT_EQ(lab(7)->text(), "34.8");
    EXPECT_EQ(back(lab(7)), fromWindowsColor(kCoulOrange));
    EXPECT_EQ(lab(7)->property("tag").toString(), "8.8");
    EXPECT_EQ(back(lab(11)), fromWindowsColor(kCoulJaune));
    EXPECT_TRUE(w<QWidget>("PR(1)")->isHidden());
    EXPECT_FALSE(w<QWidget>("Label2(3)")->isHidden());

    QTest::mouseClick(lab(9), Qt::LeftButton); // row 1, MRW column
    EXPECT_FALSE(w<QWidget>("Frame1")->isHidden());
    EXPECT_FALSE(w<QWidget>("Label6")->isHidden());
    EXPECT_EQ(w<QLineEdit>("DataAvion(0)")->text(), "777-300ER");
    EXPECT_EQ(w<QLineEdit>("DataAvion(30)")->text(), "30");
    EXPECT_EQ(w<QLineEdit>("DataAvion(12)")->text(), "40");
    EXPECT_TRUE(w<QLineEdit>("DataAvion(5)")->font().bold()); // flexible B, row 1
    EXPECT_FALSE(w<QLineEdit>("DataAvion(9)")->font().bold());
    EXPECT_TRUE(w<QLabel>("Label4(0)")->font().bold());
    EXPECT_FALSE(w<QWidget>("LabTol")->isHidden()); // a yellow margin cell
    EXPECT_EQ(w<QLabel>("LabTol")->text(),
              QString::fromUtf8("Une tolérance peut être demandée pour une masse inférieure à 43.8 T."));

    QTest::mouseClick(lab(5), Qt::LeftButton); // row 0: orange margin
    EXPECT_EQ(w<QLineEdit>("DataAvion(0)")->text(), "A320-200");
    EXPECT_FALSE(w<QWidget>("LabTol")->isHidden());
    piste->setCurrentRow(0); // a new evaluation hides the details
    EXPECT_TRUE(w<QWidget>("Frame1")->isHidden());
    EXPECT_TRUE(w<QWidget>("LabTol")->isHidden());
}

TEST_F(PavementWindow, EditingThePcnChecksEachPartAndJudgesOncePerEdit) {
    start();
    open();
    // A press into a PCN part empties the description fields and that part; the grid stays.
    QTest::mouseClick(field(5), Qt::LeftButton);
    EXPECT_EQ(field(5)->text(), "");
    EXPECT_EQ(field(0)->text(), "");
    EXPECT_EQ(field(3)->text(), "");
    EXPECT_EQ(field(8)->text(), "");
    EXPECT_EQ(lab(7)->text(), "59.5");

    QTest::keyClicks(field(5), "e"); // not a subgrade
    EXPECT_EQ(field(5)->text(), "");
    QTest::keyClicks(field(5), "d");
    EXPECT_EQ(field(5)->text(), "D");
    EXPECT_EQ(lab(7)->text(), "0"); // the table's subgrade D column is 0: no straight line
    EXPECT_EQ(back(lab(7)), fromWindowsColor(kCoulRouge));
    EXPECT_EQ(fore(lab(7)), Qt::white);

    typeInto(field(4), "rb"); // two letters
    EXPECT_EQ(field(4)->text(), "");
    typeInto(field(4), "r");
    EXPECT_EQ(field(4)->text(), "R");
    EXPECT_EQ(w<QLabel>("Label3")->text(), "(5%)");
    typeInto(field(5), "b");
    EXPECT_EQ(lab(7)->text(), "57.2"); // 31.5 on rigid B: 57.25, half to even

    typeInto(field(2), "250");
    EXPECT_EQ(field(2)->text(), "");
    EXPECT_FALSE(w<QWidget>("LabPcnNote")->isHidden());
    EXPECT_EQ(lab(7)->text(), "49.4"); // a partial classification keeps the grid of "25"

    // With no number and no letter left, the grid is blanked.
    for (int i : {4, 5, 6, 7}) {
        QTest::mouseClick(field(i), Qt::LeftButton);
    }
    EXPECT_EQ(lab(7)->text(), "");
    EXPECT_EQ(back(lab(7)), Qt::white);
    EXPECT_TRUE(w<QWidget>("FraHLP")->isHidden());
}

TEST_F(PavementWindow, AnUnreadableOrIncompletePcnIsSaidWholeAndNothingIsJudged) {
    struct Case {
        const char* pcn;
        const char* number; // what the number field shows
        const char* note;
    };
    for (const Case& c :
         {Case{"8O/F/B/X/T", "", "PCN illisible : «8O/F/B/X/T»"},
          Case{"1E2/F/B/X/T", "", "PCN illisible : «1E2/F/B/X/T»"},
          Case{"PCN 80/F/B/X/T", "", "PCN illisible : «PCN 80/F/B/X/T»"},
          Case{"N/A", "", "PCN illisible : «N/A»"}, Case{"45/F/A", "45", "PCN incomplet : «45/F/A»"},
          Case{"80/RB/W/T", "80", "PCN incomplet : «80/RB/W/T»"}}) {
        SCOPED_TRACE(c.pcn);
        openOnRw06(c.pcn);
        EXPECT_EQ(field(2)->text(), c.number);
        EXPECT_EQ(w<QLabel>("LabPcnNote")->text(), QString::fromUtf8(c.note));
        EXPECT_FALSE(w<QWidget>("LabPcnNote")->isHidden());
        EXPECT_EQ(lab(7)->text(), ""); // no weight limit, no verdict
        EXPECT_EQ(back(lab(7)), Qt::white);
        form->close();
        window.reset();
    }
}

// A runway whose figures the rest of the program refuses is not judged here either: its PCN
// parts stay empty, the note says why, and the export writes no line for it and names it.
TEST_F(PavementWindow, ARunwayWithRefusedFiguresIsNeitherJudgedNorExported) {
    rw06Size = "99999999X99999";
    openOnRw06("30/F/B/X/T");
    EXPECT_EQ(w<QLabel>("LabPcnNote")->text(),
              QString::fromUtf8("Piste non jugée : longueur 99999999 m hors limites (0 à 20000 m)"));
    EXPECT_FALSE(w<QWidget>("LabPcnNote")->isHidden());
    for (int i : {2, 4, 5, 6, 7}) {
        EXPECT_EQ(field(i)->text(), "") << i;
    }
    EXPECT_EQ(lab(7)->text(), "");
    EXPECT_EQ(back(lab(7)), Qt::white);
    EXPECT_EQ(field(3)->text(), "");
    EXPECT_EQ(back(field(3)), QColor(255, 255, 0));

    QStringList opened;
    form->setFileOpener([&](const QString& path) { opened << path; });
    auto* command3 = w<QPushButton>("Command3");
    QTest::mouseClick(command3, Qt::LeftButton);
    QTest::mouseClick(command3, Qt::LeftButton);
    ASSERT_EQ(opened.size(), 1);
    const std::string written = readBytes(tmp.path() / "Export_PCN.csv");
    EXPECT_EQ(written.find("LFPO;ORY;RW06"), std::string::npos);
    EXPECT_NE(written.find("LFPO;ORY;RW24"), std::string::npos);
    auto* summary = w<QLabel>("LabBilan");
    EXPECT_TRUE(summary->text().contains(QString::fromUtf8(
        "1 piste(s) aux dimensions refusées :\nLFPO RW06 : longueur 99999999 m hors limites (0 à "
        "20000 m) : piste non jugée")))
        << summary->text().toStdString();
    // Both texts are read whole where they stand.
    EXPECT_LE(test::layout_detail::heightNeeded(summary), summary->height()) << summary->text().toStdString();
    auto* note = w<QLabel>("LabPcnNote");
    EXPECT_LE(note->minimumSizeHint().width(), note->width());
}

// A PCN number with decimals: "52." stays in the box while it is typed, and "52,5" in the file is
// read as the window reads its numbers. A320 on flexible B, margin 1.1: 57.75 gives
// 40 + 37.75 x 30 / 20 = 96.6 t; 52 typed so far gives 57.2 and 95.8 t.
TEST_F(PavementWindow, APcnNumberWithDecimalsIsTypedAndRead) {
    start();
    open();
    QTest::mouseClick(field(2), Qt::LeftButton);
    QTest::keyClicks(field(2), "52.");
    EXPECT_EQ(field(2)->text(), "52.");
    EXPECT_TRUE(w<QWidget>("LabPcnNote")->isHidden());
    EXPECT_EQ(lab(7)->text(), "95.8");
    QTest::keyClicks(field(2), "5");
    EXPECT_EQ(field(2)->text(), "52.5");
    EXPECT_EQ(lab(7)->text(), "96.6");
    form->close();
    window.reset();

    openOnRw06("52,5/F/B/X/T");
    EXPECT_EQ(field(2)->text(), "52,5");
    EXPECT_TRUE(w<QWidget>("LabPcnNote")->isHidden());
    EXPECT_EQ(lab(7)->text(), "96.6");
}

TEST_F(PavementWindow, AerodromesChosenByIcaoOrIataCode) {
    start();
    open();
    auto* text3 = w<QLineEdit>("Text3");
    typeInto(text3, "lfxx");
    EXPECT_EQ(text3->text(), "LFXX");
    EXPECT_EQ(w<QListWidget>("List1")->currentItem()->text(), "LFXX");
    EXPECT_EQ(field(8)->text(), "PISTE COURTE");
    EXPECT_EQ(entries(w<QListWidget>("Piste")), QStringList({"RW05", "RW28", "RW10"}));
    // RW05's PCN 760 is refused with a note, not silently dropped.
    EXPECT_EQ(field(2)->text(), "");
    EXPECT_FALSE(w<QWidget>("LabPcnNote")->isHidden());
    EXPECT_TRUE(w<QWidget>("TexProg")->isHidden()); // not in the programme
    EXPECT_EQ(lab(7)->text(), "");

    typeInto(text3, "ZZZZ");
    EXPECT_FALSE(w<QWidget>("LabnotinMan")->isHidden());
    EXPECT_EQ(w<QLabel>("LabnotinMan")->text(), "Pas dans le Manex !!!!");
    EXPECT_EQ(w<QListWidget>("Piste")->count(), 0);

    QTest::mouseClick(w<QPushButton>("Command2"), Qt::LeftButton);
    EXPECT_EQ(w<QPushButton>("Command2")->text(), "-> OACI");
    EXPECT_FALSE(w<QWidget>("Text4")->isHidden());
    EXPECT_FALSE(w<QWidget>("List2")->isHidden());
    EXPECT_TRUE(text3->isHidden());
    typeInto(w<QLineEdit>("Text4"), "ory");
    EXPECT_EQ(w<QLineEdit>("Text4")->text(), "ORY");
    EXPECT_EQ(field(8)->text(), "PARIS ORLY");
    EXPECT_TRUE(w<QWidget>("LabnotinMan")->isHidden());
    EXPECT_EQ(lab(7)->text(), "59.5");
    QTest::mouseClick(w<QPushButton>("Command2"), Qt::LeftButton);
    EXPECT_EQ(w<QPushButton>("Command2")->text(), "-> IATA");
    EXPECT_FALSE(text3->isHidden());
    // The code List1 still selects, typed again after another aerodrome came by its IATA code,
    // loads its aerodrome again.
    ASSERT_EQ(w<QListWidget>("List1")->currentItem()->text(), "LFXX");
    typeInto(text3, "LFXX");
    EXPECT_EQ(field(8)->text(), "PISTE COURTE");

    // A line of the cycle comparison loads the aerodrome from the other cycle and selects its
    // runway there.
    const AerodromeIndex next = AerodromeIndex::parse(
        "Fichier terrains 2613\r\n"
        "liLFPOiaORYcy2613noPARIS ORLY NOUVEAU@1.0\xB0Wal291'hoCA00Ylr11975poN48433500E002222300\r\n"
        "RW06 3650X45poN48434000E002200000[062\xB0]sd0revtASPHALTpcn31/F/B/X/T\r\n"
        "RW24 3650X45poN48434000E002200000[242\xB0]sd0revtASPHALTpcn16/F/B/W/T\r\n");
    form->showComparisonLine(QStringLiteral("LFPO   RW24 16/F/B/W/T"), next, "2613");
    EXPECT_EQ(field(8)->text(), "PARIS ORLY NOUVEAU");
    EXPECT_EQ(w<QListWidget>("Piste")->currentItem()->text(), "RW24");
    EXPECT_EQ(field(2)->text(), "16");
    // The line's runway is gone there: the aerodrome's only runway is selected and judged.
    const AerodromeIndex oneRunway = AerodromeIndex::parse(
        "Fichier terrains 2613\r\n"
        "liLFPOiaORYcy2613noPARIS ORLY NOUVEAU@1.0\xB0Wal291'hoCA00Ylr11975poN48433500E002222300\r\n"
        "RW06 3650X45poN48434000E002200000[062\xB0]sd0revtASPHALTpcn31/F/B/X/T\r\n");
    form->showComparisonLine(QStringLiteral("LFPO   RW24 16/F/B/W/T"), oneRunway, "2613");
    EXPECT_EQ(entries(w<QListWidget>("Piste")), QStringList({"RW06"}));
    EXPECT_EQ(w<QListWidget>("Piste")->currentRow(), 0);
    EXPECT_EQ(field(2)->text(), "31");

    // The main window shows another aerodrome: "ACN/PCN" again selects it.
    window->showAerodrome("LFXX");
    QTest::mouseClick(controls->Btn(57), Qt::LeftButton);
    EXPECT_EQ(text3->text(), "LFXX");
    EXPECT_EQ(field(8)->text(), "PISTE COURTE");
}

// A code of three characters typed in the IATA box, in any case, is put in capitals, selects its
// row of the IATA list and loads its aerodrome; fewer characters, or a code the list lacks, leave
// the row and the aerodrome as they were, and a fourth character is left as typed.
TEST_F(PavementWindow, AnIataCodeTypedSelectsItsRowOfTheIataList) {
    cycleEdits = {{"liLFXXcy2612", "liLFXXiaPCTcy2612"}}; // a second IATA code
    start();
    open();
    QTest::mouseClick(w<QPushButton>("Command2"), Qt::LeftButton); // "-> IATA"
    auto* text4 = w<QLineEdit>("Text4");
    auto* list2 = w<QListWidget>("List2");
    ASSERT_EQ(entries(list2), QStringList({"ORY", "PCT"}));
    const auto selected = [list2] { return list2->currentItem() ? list2->currentItem()->text() : QString(); };
    struct Step {
        const char* typed;
        const char* box;
        const char* row;  // the IATA list's selected row after it
        const char* name; // RWYINF(8): the aerodrome loaded
    };
    const Step steps[] = {
        {"pct", "PCT", "PCT", "PISTE COURTE"},
        {"or", "or", "PCT", "PISTE COURTE"}, // two characters: nothing yet
        {"ory", "ORY", "ORY", "PARIS ORLY"},
        {"zzz", "ZZZ", "ORY", "PARIS ORLY"}, // not in the list
        {"PCT", "PCT", "PCT", "PISTE COURTE"},
        {"ory", "ORY", "ORY", "PARIS ORLY"},
        // A fourth character: the text is left as typed, nothing else changes.
        {"pcta", "PCTa", "PCT", "PISTE COURTE"},
    };
    for (const Step& step : steps) {
        typeInto(text4, QString::fromLatin1(step.typed));
        EXPECT_EQ(text4->text().toStdString(), step.box) << step.typed;
        EXPECT_EQ(selected().toStdString(), step.row) << step.typed;
        EXPECT_EQ(field(8)->text().toStdString(), step.name) << step.typed;
    }
}

TEST_F(PavementWindow, TheBatchExportIsWrittenWholeAndOpened) {
    start();
    open();
    QStringList opened;
    form->setFileOpener([&](const QString& path) { opened << path; });
    auto* command3 = w<QPushButton>("Command3");
    QTest::mouseClick(command3, Qt::LeftButton);
    EXPECT_EQ(command3->text(), "Go");
    for (int r = 0; r < 3; ++r) {
        auto* box = w<QCheckBox>(QStringLiteral("ChExport(%1)").arg(r));
        EXPECT_TRUE(box->isVisible() && box->isChecked()) << r;
    }
    EXPECT_FALSE(w<QWidget>("LabTousAucun")->isHidden());
    EXPECT_FALSE(w<QWidget>("FraEXP")->isHidden());
    w<QCheckBox>("Check1")->setChecked(true); // 1500 m x 30 m

    QTest::mouseClick(command3, Qt::LeftButton);
    const auto file = tmp.path() / "Export_PCN.csv";
    ASSERT_EQ(opened, QStringList({QString::fromStdString(file.string())}));
    EXPECT_EQ(readBytes(file), readBytes(kFixtures / "Export_PCN.golden.csv"));
    EXPECT_EQ(command3->text(), "Exporter");
    EXPECT_TRUE(w<QWidget>("ChSTOP")->isHidden());
    EXPECT_TRUE(window->state().createdFiles.contains(file));
    EXPECT_TRUE(w<QLabel>("LabBilan")->text().contains(QString::fromUtf8("1 piste(s) sans PCN lisible")));

    // A stop keeps the lines written so far (the first aerodrome); the file is opened.
    QTest::mouseClick(command3, Qt::LeftButton);
    QTimer::singleShot(0, form, [this] { w<QCheckBox>("ChSTOP")->setChecked(true); });
    QTest::mouseClick(command3, Qt::LeftButton);
    EXPECT_EQ(opened.size(), 2);
    const std::string stopped = readBytes(file);
    EXPECT_NE(stopped.find("LFPO;ORY;RW24"), std::string::npos);
    EXPECT_EQ(stopped.find("LFXX"), std::string::npos);
    EXPECT_FALSE(w<QCheckBox>("ChSTOP")->isChecked());
    EXPECT_TRUE(w<QLabel>("LabBilan")->text().contains(QString::fromUtf8("arrêté")));

    // A second preparation keeps the ticks; "Tous / Aucun" inverts them box by box.
    w<QCheckBox>("ChExport(1)")->setChecked(false);
    QTest::mouseClick(command3, Qt::LeftButton);
    EXPECT_FALSE(w<QCheckBox>("ChExport(1)")->isChecked());
    QTest::mouseClick(w<QLabel>("LabTousAucun"), Qt::LeftButton);
    EXPECT_FALSE(w<QCheckBox>("ChExport(0)")->isChecked());
    EXPECT_TRUE(w<QCheckBox>("ChExport(1)")->isChecked());
    EXPECT_FALSE(w<QCheckBox>("ChExport(2)")->isChecked());
    QTest::mouseClick(command3, Qt::LeftButton);
    const std::string only777 = readBytes(file);
    EXPECT_EQ(only777.find("A320"), std::string::npos);
    EXPECT_NE(only777.find("777-300ER;LFXX;---;RW10;26.5;Non Praticable.;;"), std::string::npos);
}

// "Go" clicked by the mouse, then pressed by the keys: after each export the focus is on the
// button again, so that a Space there prepares the next export rather than ticking the runway
// filter beside it (which would leave short runways out of the next one unseen).
TEST_F(PavementWindow, AfterTheExportTheFocusIsOnGoAgainAndASpaceLeavesTheFilterAlone) {
    start();
    open();
    form->setFileOpener([](const QString&) {});
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == form; }));
    auto* command3 = w<QPushButton>("Command3");
    auto* filter = w<QCheckBox>("Check1");
    ASSERT_FALSE(filter->isChecked());
    QTest::mouseClick(command3, Qt::LeftButton); // "Exporter"
    ASSERT_EQ(command3->text(), "Go");
    ASSERT_EQ(QApplication::focusWidget(), command3);
    QTest::mouseClick(command3, Qt::LeftButton); // "Go"
    ASSERT_EQ(command3->text(), "Exporter");
    EXPECT_EQ(QApplication::focusWidget(), command3);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space); // "Exporter" again
    EXPECT_FALSE(filter->isChecked());
    ASSERT_EQ(command3->text(), "Go");
    ASSERT_EQ(QApplication::focusWidget(), command3);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space); // "Go"
    ASSERT_EQ(command3->text(), "Exporter");
    EXPECT_EQ(QApplication::focusWidget(), command3);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_FALSE(filter->isChecked());
}

// "Stop" is clicked where it shows: the widget under the mouse at its centre is the box itself,
// during "Go" and when the pavement file has problems to say.
TEST_F(PavementWindow, StopIsTheControlUnderTheMouseDuringTheExport) {
    start();
    std::ofstream(tmp.path() / "ResPistes.csv", std::ios::app) << ";;;12;1;2;3;4;5;6;7;8\r\n";
    open();
    ASSERT_FALSE(w<QWidget>("LabBilan")->isHidden()); // the file's problems are said
    QStringList opened;
    form->setFileOpener([&](const QString& path) { opened << path; });
    auto* command3 = w<QPushButton>("Command3");
    auto* stop = w<QCheckBox>("ChSTOP");
    const auto underTheMouse = [this](QWidget* target) {
        const QPoint centre = target->mapTo(form, target->rect().center());
        return form->childAt(centre);
    };
    QTest::mouseClick(command3, Qt::LeftButton); // "Exporter": the boxes and "Stop"
    ASSERT_TRUE(stop->isVisible());
    EXPECT_EQ(underTheMouse(stop), stop);
    bool clicked = false;
    QTimer::singleShot(0, form, [&] {
        QWidget* under = underTheMouse(stop);
        EXPECT_EQ(under, stop) << (under ? under->objectName().toStdString() : std::string("nothing"));
        if (under) {
            QTest::mouseClick(under, Qt::LeftButton, {},
                              under->mapFrom(form, stop->mapTo(form, stop->rect().center())));
        }
        clicked = true;
    });
    QTest::mouseClick(command3, Qt::LeftButton); // "Go"
    ASSERT_TRUE(clicked);
    ASSERT_EQ(opened.size(), 1);
    // Stopped after the first aerodrome: the later one is not in the file.
    const std::string written = readBytes(tmp.path() / "Export_PCN.csv");
    EXPECT_NE(written.find("LFPO;ORY;RW24"), std::string::npos);
    EXPECT_EQ(written.find("LFXX"), std::string::npos);
    EXPECT_TRUE(w<QLabel>("LabBilan")->text().contains(QString::fromUtf8("arrêté")));
}

TEST_F(PavementWindow, ClosingTheWindowDuringAnExportStopsItFirst) {
    start();
    open();
    QStringList opened;
    form->setFileOpener([&](const QString& path) { opened << path; });
    QPointer<PcnForm> pcn(form);
    auto* command3 = w<QPushButton>("Command3");
    QTest::mouseClick(command3, Qt::LeftButton);
    QTimer::singleShot(0, form, [this] { form->close(); });
    QTest::mouseClick(command3, Qt::LeftButton);
    EXPECT_TRUE(opened.isEmpty()); // the lines so far (the first aerodrome) are written, not opened
    EXPECT_NE(readBytes(tmp.path() / "Export_PCN.csv").find("LFPO;ORY;RW24"), std::string::npos);
    EXPECT_EQ(readBytes(tmp.path() / "Export_PCN.csv").find("LFXX"), std::string::npos);
    QCoreApplication::processEvents(); // the window closes once the export has returned
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(pcn.isNull()); // and the window closed after it
}

TEST_F(PavementWindow, WithoutTheAerodromeFileTheExportSaysSoAndWritesNothing) {
    start();
    open();
    QStringList opened;
    form->setFileOpener([&](const QString& path) { opened << path; });
    std::filesystem::remove(tmp.path() / "APT2612.txt");
    QTest::mouseClick(w<QPushButton>("Command3"), Qt::LeftButton);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].contains("introuvable"));
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_FALSE(std::filesystem::exists(tmp.path() / "Export_PCN.csv"));
}

TEST_F(PavementWindow, TheCommandShowsOnlyWhenThePavementFileGivesAnAircraft) {
    struct Case {
        const char* what;
        const char* file;
        const char* content;
        bool shown;
    };
    const Case cases[] = {
        {"no pavement file", nullptr, nullptr, false},
        {"only the other file name", "ResPistesZQ.csv", "A320;78\r\n;;;42\r\n", false},
        {"a header only", "ResPistes.csv", "Avion;MRW\r\n", false},
        {"one aircraft, name in another case", "respistes.CSV", "A320;78\r\n;;;42\r\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir dir;
        std::filesystem::copy_file(kFixtures / "APT2612.txt", dir.path() / "APT2612.txt");
        if (c.file) {
            dir.write(c.file, c.content);
        }
        MainWindow main(dir.path(), kDec13, settings, dialogs);
        ASSERT_TRUE(main.Form_Load());
        EXPECT_EQ(!main.controls()->Btn(57)->isHidden(), c.shown);
    }
}

TEST_F(PavementWindow, LinesOfThePavementFileOutsideABlockAreSaid) {
    start();
    std::ofstream(tmp.path() / "ResPistes.csv", std::ios::app) << ";;;12;1;2;3;4;5;6;7;8\r\n\r\n;;;13\r\n";
    open();
    EXPECT_EQ(form->aircraft().size(), 3u);
    EXPECT_EQ(w<QLabel>("LabBilan")->text(),
              QString::fromUtf8("ResPistes.csv : ligne(s) ignorée(s) 8, 10 (hors d'un bloc avion)."));
    EXPECT_FALSE(w<QWidget>("LabBilan")->isHidden());
}

TEST_F(PavementWindow, AnAircraftWithoutItsSecondRowIsSaidAndShowsNoMass) {
    start();
    std::ofstream(tmp.path() / "ResPistes.csv", std::ios::app) << "\r\n737-800;79;1.47;79;41;43;46;50;46;48;50;52;41\r\n";
    open();
    ASSERT_EQ(form->aircraft().size(), 4u);
    EXPECT_EQ(w<QLabel>("LabBilan")->text(),
              QString::fromUtf8("ResPistes.csv, ligne 9 : pas de deuxième ligne (masse de référence et ACN) ; "
                                "«737-800» n'est pas évalué."));
    EXPECT_FALSE(w<QWidget>("LabBilan")->isHidden());
    // Its row: the name, no MRW, no mass, no verdict; the rows above are judged as before.
    EXPECT_EQ(lab(16)->text(), "737-800");
    for (int k : {17, 18, 19}) {
        EXPECT_EQ(lab(k)->text(), "") << k;
        EXPECT_EQ(back(lab(k)), Qt::white) << k;
    }
    EXPECT_TRUE(w<QWidget>("PR(3)")->isHidden());
    EXPECT_EQ(lab(7)->text(), "59.5");
    QTest::mouseClick(lab(16), Qt::LeftButton);
    EXPECT_NE(w<QPlainTextEdit>("Text1")->toPlainText().indexOf(QString::fromUtf8("non évalué")), -1);
}

// The A380's second-row masses cut to two of eight and an ACN left empty: the blocks are listed
// with the others and their rows carry no mass; nothing is read as 0.
TEST_F(PavementWindow, BlocksWithAShortMassListOrAnEmptyFieldAreSaidAndShowNoMass) {
    start();
    std::ofstream(tmp.path() / "ResPistes.csv", std::ios::app)
        << "A380-800;577;1.47;577;63;69;84;115;56;66;82;101;277\r\n"
           ";;;427|429;41;46;56;77;38;45;56;69\r\n"
           ";A;;277;23;25;30;41;20;24;29;36\r\n"
           "737-800;79;1.47;79;41;;46;50;46;48;50;52;41\r\n"
           ";;;40;20;21;23;26;23;25;26;28\r\n";
    open();
    ASSERT_EQ(form->aircraft().size(), 5u);
    EXPECT_EQ(
        w<QLabel>("LabBilan")->text(),
        QString::fromUtf8("ResPistes.csv, ligne 9 : 2 masses au lieu de 8 ; «A380-800» n'est pas évalué.\n"
                          "ResPistes.csv, ligne 11 : ACN souple B vide ; «737-800» n'est pas évalué."));
    for (int k : {17, 18, 19, 21, 22, 23}) {
        EXPECT_EQ(lab(k)->text(), "") << k;
        EXPECT_EQ(back(lab(k)), Qt::white) << k;
    }
    EXPECT_EQ(lab(7)->text(), "59.5"); // the whole blocks are judged as before
}

// Six aircraft the file does not give whole, one line each: every line is laid out whole in the
// summary's place, which scrolls up and down when they are more than it holds.
TEST_F(PavementWindow, EveryProblemOfThePavementFileIsLaidOutWhole) {
    start();
    {
        std::ofstream file(tmp.path() / "ResPistes.csv", std::ios::app);
        for (int i = 1; i <= 6; ++i) {
            file << "\r\nB7" << i << "7-800;79;1.47;79;41;43;46;50;46;48;50;52;41\r\n";
        }
    }
    open();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    QCoreApplication::processEvents();
    auto* summary = w<QLabel>("LabBilan");
    ASSERT_EQ(summary->text().count(QLatin1Char('\n')), 5);
    ASSERT_TRUE(summary->isVisible());
    EXPECT_GE(summary->height(), summary->heightForWidth(summary->width()));
    EXPECT_TRUE(summary->text().endsWith(QString::fromUtf8("«B767-800» n'est pas évalué.")));
}

// After an export the summary keeps what the pavement file lacks under its counts, and names every
// runway whose figures were refused (five here: LFPO's two and LFXX's three), each on its line;
// its place scrolls up and down to every line.
TEST_F(PavementWindow, TheExportSummaryKeepsTheFilesProblemsAndNamesEveryRefusedRunway) {
    for (const char* runway :
         {"RW06 3650X45", "RW24 3650X45", "RW10 1500X30", "RW28 1499X30", "RW05 2000X45"}) {
        cycleEdits.emplace_back(runway, std::string(runway, 5) + "99999999X45");
    }
    start();
    std::ofstream(tmp.path() / "ResPistes.csv", std::ios::app)
        << "\r\n737-800;79;1.47;79;41;43;46;50;46;48;50;52;41\r\n";
    open();
    form->setFileOpener([](const QString&) {});
    const QString problem =
        QString::fromUtf8("ResPistes.csv, ligne 9 : pas de deuxième ligne (masse de référence et "
                          "ACN) ; «737-800» n'est pas évalué.");
    auto* summary = w<QLabel>("LabBilan");
    ASSERT_EQ(summary->text(), problem);
    auto* command3 = w<QPushButton>("Command3");
    QTest::mouseClick(command3, Qt::LeftButton);
    QTest::mouseClick(command3, Qt::LeftButton);
    QStringList expected = {QString::fromUtf8("0 ligne(s) écrite(s) pour 2 aérodrome(s)."), problem,
                            QString::fromUtf8("5 piste(s) aux dimensions refusées :")};
    // In the designator lists' order: by PCN text, then line, reversed.
    for (const char* runway : {"LFPO RW06", "LFPO RW24", "LFXX RW05", "LFXX RW28", "LFXX RW10"}) {
        expected << QString::fromUtf8("%1 : longueur 99999999 m hors limites (0 à 20000 m) : piste non jugée")
                        .arg(QLatin1String(runway));
    }
    EXPECT_EQ(summary->text().split(QLatin1Char('\n')), expected);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    QCoreApplication::processEvents();
    EXPECT_TRUE(summary->isVisible());
    EXPECT_GE(summary->height(), summary->heightForWidth(summary->width()));
}

// A fleet of 44 aircraft: the window keeps to the screen, "Exporter" and "Go" are the controls under
// the mouse where they stand, and every aircraft is exported.
TEST_F(PavementWindow, ALongFleetKeepsTheExportOnTheScreenAndExportsEveryAircraft) {
    aircraftFixture = "ResPistes-44.csv";
    start();
    open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    ASSERT_EQ(form->aircraft().size(), 44u);
    EXPECT_TRUE(form->screen()->availableGeometry().contains(form->frameGeometry()))
        << form->frameGeometry().height() << " px high";
    QStringList opened;
    form->setFileOpener([&](const QString& path) { opened << path; });
    auto* command3 = w<QPushButton>("Command3");
    const auto clickWhereItStands = [this](QWidget* target) {
        const QPoint centre = target->mapTo(form, target->rect().center());
        ASSERT_TRUE(form->rect().contains(centre))
            << target->objectName().toStdString() << " is below the window";
        QWidget* under = form->childAt(centre);
        ASSERT_EQ(under, target) << (under ? under->objectName().toStdString() : std::string("nothing"));
        QTest::mouseClick(under, Qt::LeftButton);
    };
    clickWhereItStands(command3); // "Exporter"
    ASSERT_EQ(command3->text(), "Go");
    EXPECT_TRUE(w<QCheckBox>("ChExport(43)")->isChecked());
    clickWhereItStands(command3); // "Go"
    ASSERT_EQ(opened.size(), 1);
    // Each judged runway of the fixture (LFPO's two, LFXX's two) has a line per aircraft: 4 x 44.
    const std::string written = readBytes(tmp.path() / "Export_PCN.csv");
    EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 1 + 4 * 44);
    EXPECT_NE(written.find("A330-200 v4;LFXX;---;RW10;"), std::string::npos);
}

TEST_F(PavementWindow, CloseUnloadsTheWindowAndTheNextOpeningBuildsItAgain) {
    start();
    open();
    QPointer<PcnForm> first(form);
    QTest::mouseClick(w<QPushButton>("Command1"), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    open();
    EXPECT_EQ(lab(7)->text(), "59.5");
}

// The programme file is read at each choice of an aerodrome, the one shown included, and by each
// export. Orly (ORY) is flown by A320s and 777-300ERs in the file at first ("Destinations: 32A
// 77W "); "Créer un fichier Programme" then writes it, while the window stays open, from a
// schedule flying only A320s (320) to Orly, or only 777-300ERs (77W). Orly chosen after another
// aerodrome, chosen again as it is shown, and chosen again after a runway: each time the banner
// and the rows in bold (the A320's, the 777-300ER's) follow the file, and so does the export's
// "Destination".
TEST_F(PavementWindow, TheProgrammeFileIsReadAgainAtEachChoiceOfAnAerodrome) {
    const auto schedule = [](const char* type) {
        const test::LegSpec toOrly{
            .number = "14", .first = "01DEC26", .last = "27MAR27", .from = "CDG", .to = "ORY", .type = type};
        return "1AIRLINE STANDARD SCHEDULE DATA SET" + std::string(165, ' ') + "\r\n" +
               test::ssimCarrier("27MAR27", "10DEC26") + "\r\n" + test::ssimLeg(toOrly) + "\r\n";
    };
    tmp.write("SSIM.txt", schedule("320"));
    tmp.write("SSIM2.txt", schedule("77W"));
    start();
    open();
    auto* banner = w<QLineEdit>("TexProg");
    auto* icaoList = w<QListWidget>("List1");
    const auto bold = [this] { return std::make_pair(lab(4)->font().bold(), lab(8)->font().bold()); };
    ASSERT_EQ(banner->text(), "Destinations: 32A 77W ");
    ASSERT_EQ(bold(), std::make_pair(true, true));

    // The programme window's file written from the schedule chosen in its file list.
    QTest::mouseClick(controls->Btn(39), Qt::LeftButton);
    auto* programme = window->findChild<AlternateWindow*>(QStringLiteral("Alternate"));
    ASSERT_NE(programme, nullptr);
    const auto writeFrom = [programme](const char* scheduleFile) {
        QTest::mouseClick(programme->findChild<QPushButton*>(QStringLiteral("Command6")), Qt::LeftButton);
        test::clickText(programme->findChild<QListWidget*>(QStringLiteral("File3")),
                        QString::fromLatin1(scheduleFile));
        QTest::mouseClick(programme->findChild<QPushButton*>(QStringLiteral("Command10")), Qt::LeftButton);
    };

    writeFrom("SSIM.txt");
    test::clickText(icaoList, "LFXX"); // not in the programme
    EXPECT_TRUE(banner->isHidden());
    test::clickText(icaoList, "LFPO");
    EXPECT_EQ(banner->text(), "Destinations: 320 ");
    EXPECT_FALSE(banner->isHidden());
    EXPECT_EQ(bold(), std::make_pair(true, false));

    writeFrom("SSIM2.txt");
    test::clickText(icaoList, "LFPO"); // the row shown, its first runway shown
    EXPECT_EQ(banner->text(), "Destinations: 77W ");
    EXPECT_EQ(bold(), std::make_pair(false, true));

    writeFrom("SSIM.txt");
    test::clickText(w<QListWidget>("Piste"), "RW24"); // a runway chosen leaves the banner
    EXPECT_EQ(banner->text(), "Destinations: 77W ");
    test::clickText(icaoList, "LFPO"); // its first runway again
    EXPECT_EQ(banner->text(), "Destinations: 320 ");
    EXPECT_EQ(w<QListWidget>("Piste")->currentItem()->text(), "RW06");
    EXPECT_EQ(bold(), std::make_pair(true, false));

    // The export copies the banner of each aerodrome from the file as it is now.
    form->setFileOpener([](const QString&) {});
    auto* command3 = w<QPushButton>("Command3");
    QTest::mouseClick(command3, Qt::LeftButton); // "Exporter"
    QTest::mouseClick(command3, Qt::LeftButton); // "Go"
    const QStringList lines =
        QString::fromLatin1(readBytes(tmp.path() / "Export_PCN.csv")).split(QStringLiteral("\r\n"));
    const QStringList orly = lines.filter(QStringLiteral(";LFPO;ORY;"));
    EXPECT_EQ(orly.size(), 6) << lines.join('\n').toStdString(); // three aircraft on two runways
    for (const QString& line : orly) {
        EXPECT_EQ(line.section(QLatin1Char(';'), 6, 6), "Destinations: 320 ") << line.toStdString();
    }
}

} // namespace
} // namespace orb
