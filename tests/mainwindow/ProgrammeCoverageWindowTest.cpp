// The programme window's coverage labels, the new-flights check of the delta ("Tester"), "Forcer
// cycle futur" and the FMS part of the "Info Sup" page, driven through the main window.
#include "common/TextFile.h"
#include "mainwindow/ProgrammeWindowFixture.h"
#include "platform/Colors.h"
#include "support/ListClicks.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>

namespace orb {
namespace {

using namespace test;

// FMS content: LFPG and LFPO fully coded for the A320, LFOB runways only; LFPG and KJFK in the
// B772 destinations; LFPG in the A320's AMM set only.
const char* kFms = "[320-All]\r\nLFPG=1\r\nLFPO=1\r\nLFMN=1\r\n[320-Rwy]\r\nLFOB=1\r\n"
                   "[772-Des]\r\nLFPG=1\r\nKJFK=1\r\n[AMMLIDO]\r\nLFPG=1\r\n";
const char* kStatus = "LFPG|CDG|ST320-3|ST772-3|PPV3|OP\r\n"
                      "LFPO|ORY|ST320-1|PPV1|OP\r\n"
                      "LFMN|NCE|ST320-R|PPV3|OP\r\n";
const char* kStatusMended = "LFPG|CDG|ST320-3|ST772-3|PPV3|OP\r\n"
                            "LFPO|ORY|ST320-1|PPV1|OP\r\n"
                            "LFMN|NCE|ST320-3|PPV3|OP|REMEtude en cours\r\n";
const char* kStudies = "Code;Type;Etat;Remarques\r\nCDG;320;Favorable;\r\nNCE;320;Favorable;\r\n";

constexpr int kFull = 49152;
constexpr int kRunways = 33023;
constexpr int kRed = 255;
constexpr int kInfra3 = 12632064;
constexpr int kAdequate = 16724223;

class ProgrammeCoverage : public ProgrammeWindowFixture {
  protected:
    void openCovered(bool studies = true) {
        tmp.write("ZQ2612.ini", kFms);
        tmp.write("StatusPPV2612.txt", kStatus);
        if (studies) {
            tmp.write("IGO34.csv", kStudies);
        }
        openFixture();
    }
    QLabel* label(const QString& name) const { return w<QLabel>(name); }
    QLabel* row(int i) const { return label(QStringLiteral("LabFMS(%1)").arg(i)); }
    static int colourOf(const QLabel* l) { return l->palette().color(QPalette::Window).rgb() & 0xFFFFFF; }
    static int windows(int bgr) { return fromWindowsColor(bgr).rgb() & 0xFFFFFF; }
    // The shown alternate rows as "code colour" texts.
    QStringList rows() const {
        QStringList out;
        for (int i = 0; i < 12; ++i) {
            if (!row(i)->isHidden()) {
                out << QStringLiteral("%1 %2").arg(row(i)->text()).arg(colourOf(row(i)));
            }
        }
        return out;
    }
    static QString shown(const char* code, int bgr) { return QStringLiteral("%1 %2").arg(QLatin1String(code)).arg(windows(bgr)); }
    // "Info Sup" of the 320 family on a copy of the sample: the page it writes.
    std::string infoSup320OnTheSample() {
        std::filesystem::copy(ORBELINS_SAMPLE_DIR, tmp.path(), std::filesystem::copy_options::recursive);
        open(tmp.path());
        click("Command2");
        auto* audits = form->findChild<QGroupBox*>(QStringLiteral("Frame2"));
        EXPECT_NE(audits, nullptr);
        if (audits) {
            QTest::mouseClick(audits->findChild<QPushButton*>(QStringLiteral("Command26(2)")), Qt::LeftButton);
        }
        return readFile(tmp.path() / "Comm320.html");
    }
};

TEST_F(ProgrammeCoverage, LabelsFollowTheDestinationTheTypeAndTheColourSource) {
    openCovered();
    EXPECT_TRUE(w<QRadioButton>(QStringLiteral("Option2(0)"))->isChecked()); // "Statut Infra" at opening

    // Fleet status colours for the A320.
    showInMain("LFPG");
    EXPECT_EQ(label(QStringLiteral("Label7"))->text(), QStringLiteral("LFPG"));
    EXPECT_EQ(colourOf(label(QStringLiteral("Label7"))), windows(kInfra3));
    EXPECT_EQ(rows(), (QStringList{shown("LFPO", kAdequate), shown("LFOB", kRed), shown("LFXX", kRed)}));
    EXPECT_EQ(label(QStringLiteral("LAB(2)"))->text(), QStringLiteral("3"));
    EXPECT_TRUE(label(QStringLiteral("LAB(3)"))->isHidden());

    // "Changer" on the audit panel: FMS coverage, the panel says so and offers "AMM".
    click("Command2");
    auto* audits = form->findChild<QGroupBox*>(QStringLiteral("Frame2"));
    ASSERT_NE(audits, nullptr);
    QTest::mouseClick(audits->findChild<QPushButton*>(QStringLiteral("Command27")), Qt::LeftButton);
    EXPECT_TRUE(w<QRadioButton>(QStringLiteral("Option2(1)"))->isChecked());
    EXPECT_EQ(audits->findChild<QLabel*>(QStringLiteral("Label25"))->text(), QStringLiteral("DataBase FMS"));
    EXPECT_FALSE(audits->findChild<QCheckBox*>(QStringLiteral("Check11"))->isHidden());
    EXPECT_EQ(label(QStringLiteral("labAvion"))->text(), QStringLiteral("A320"));
    EXPECT_EQ(colourOf(label(QStringLiteral("Label7"))), windows(kFull));
    EXPECT_EQ(label(QStringLiteral("LabAMM"))->text(), QStringLiteral("OK"));
    EXPECT_EQ(rows(), (QStringList{shown("LFPO", kFull), shown("LFOB", kRunways), shown("LFXX", kRed)}));

    // Another type of the same destination.
    choose("List2", QStringLiteral("B772"));
    EXPECT_EQ(label(QStringLiteral("labAvion"))->text(), QStringLiteral("B772"));
    EXPECT_EQ(rows(), (QStringList{shown("KJFK", kFull)}));
    EXPECT_EQ(label(QStringLiteral("LabAMM"))->text(), QString()); // not in the 777 AMM sets

    // Another destination: its own rows only, none of the last one's.
    w<QLineEdit>(QStringLiteral("Text2"))->setText(QStringLiteral("LFMN"));
    EXPECT_EQ(label(QStringLiteral("Label7"))->text(), QStringLiteral("LFMN"));
    EXPECT_EQ(rows(), (QStringList{shown("LFPO", kFull)}));

    // A code the catalogue lacks: red "-" everywhere, also after a switch of the colour source.
    w<QLineEdit>(QStringLiteral("Text2"))->setText(QStringLiteral("LFOB"));
    for (const char* option : {"Option2(1)", "Option2(0)"}) {
        QTest::mouseClick(w<QRadioButton>(QString::fromLatin1(option)), Qt::LeftButton);
        EXPECT_EQ(label(QStringLiteral("Label7"))->text(), QStringLiteral("-")) << option;
        EXPECT_EQ(colourOf(label(QStringLiteral("Label7"))), windows(kRed)) << option;
        EXPECT_EQ(rows(), (QStringList{shown("-", kRed)})) << option;
    }
    EXPECT_EQ(audits->findChild<QLabel*>(QStringLiteral("Label25"))->text(), QStringLiteral("Statut Infra"));
    EXPECT_TRUE(audits->findChild<QCheckBox*>(QStringLiteral("Check11"))->isHidden());
}

// A wanted type the destination lacks: the type list turns red and the labels show that type;
// the user's pick of another type clears the alarm and repaints for it.
TEST_F(ProgrammeCoverage, PickingATypeAfterAMissingWantedType) {
    openCovered();
    choose("List6", QStringLiteral("77W")); // wanted: B773
    showInMain("LFPG");
    QListWidget* types = list("List2");
    EXPECT_EQ(types->currentItem(), nullptr);
    EXPECT_TRUE(types->property("alarm").toBool());
    EXPECT_EQ(label(QStringLiteral("labAvion"))->text(), QStringLiteral("B773"));
    EXPECT_EQ(colourOf(label(QStringLiteral("Label7"))), windows(kRed)); // LFPG has no 773 status
    const QListWidgetItem* a320 = types->findItems(QStringLiteral("A320"), Qt::MatchExactly).value(0);
    ASSERT_NE(a320, nullptr);
    QTest::mouseClick(types->viewport(), Qt::LeftButton, {}, types->visualItemRect(a320).center());
    EXPECT_FALSE(types->property("alarm").toBool());
    EXPECT_EQ(label(QStringLiteral("labAvion"))->text(), QStringLiteral("A320"));
    EXPECT_EQ(colourOf(label(QStringLiteral("Label7"))), windows(kInfra3));
    EXPECT_EQ(rows(), (QStringList{shown("LFPO", kAdequate), shown("LFOB", kRed), shown("LFXX", kRed)}));
}

TEST_F(ProgrammeCoverage, DeltaEndsWithTheNewFlightsCheckAndTesterRunsItAgain) {
    openCovered();
    EXPECT_TRUE(w(QStringLiteral("Label23"))->isHidden()); // no export before a check
    click("Command21");
    // NCE is RCF for the 320: both new flights touch it.
    EXPECT_EQ(entries(list("List19")), (QStringList{"CDG NCE en 320", "NCE CDG en 320"}));
    EXPECT_TRUE(w(QStringLiteral("Label23"))->isVisible());

    // The status file mended and a study gone: "Tester" reads both files again.
    tmp.write("StatusPPV2612.txt", kStatusMended);
    tmp.write("IGO34.csv", "Code;Type;Etat;Remarques\r\nCDG;320;Favorable;\r\nNCE;320;P\xe9rim\xe9;\r\n"); // Windows-1252
    click("Label21");
    EXPECT_EQ(entries(list("List19")), (QStringList{"CDG NCE en 320 IGO34", "NCE CDG en 320 IGO34"}));
    tmp.write("IGO34.csv", kStudies);
    click("Label21");
    EXPECT_EQ(entries(list("List19")), (QStringList{"Aucune anomalie."}));

    // A verdict row equal to a new pair opens its flights; the pair's arrival is the view's
    // destination with the flight's type, even when that code was already typed.
    click("Command21");
    w<QLineEdit>(QStringLiteral("Text2"))->setText(QStringLiteral("LFMN"));
    tmp.write("StatusPPV2612.txt", kStatus);
    click("Label21");
    test::clickRow(list("List19"), 0);
    EXPECT_EQ(list("List17")->currentItem()->text(), QStringLiteral("CDG NCE en 320"));
    EXPECT_EQ(list("List18")->count(), 1);
    EXPECT_EQ(label(QStringLiteral("Label7"))->text(), QStringLiteral("LFMN"));
    EXPECT_EQ(rows(), (QStringList{shown("LFPO", kAdequate)}));
}

// New 77W and 74Y flights CDG-JFK, both ends at ST773-3 with favourable studies: the 77W reads
// the 773's status and passes; the 74Y has no status key and is listed with a note.
TEST_F(ProgrammeCoverage, NewFlightsReadTheStatusOfTheScheduleCode) {
    const LegSpec cdgJfk74y{.number = "122", .first = "01DEC26", .last = "27MAR27", .from = "CDG", .to = "JFK", .type = "74Y"};
    tmp.write("APT2612.txt", kAerodromes);
    tmp.write("alternateOrbelinsForZQ.csv", kCatalogue);
    tmp.write("StatusPPV2612.txt", "LFPG|CDG|ST320-3|ST773-3|PPV3\r\nKJFK|JFK|ST773-3|PPV3\r\n");
    tmp.write("IGO34.csv", "Code;Type;Etat;Remarques\r\nCDG;77W;Favorable;\r\nJFK;77W;Favorable;\r\n"
                           "CDG;74Y;Favorable;\r\nJFK;74Y;Favorable;\r\n");
    tmp.write("SSIM.txt", schedule("01DEC26", {kCdgJfk, cdgJfk74y}));
    tmp.write("SSIMOLD.txt", schedule("02NOV26", {kCdgNce})); // a previous schedule without CDG-JFK
    open(tmp.path());
    click("Command21");
    const QStringList added = entries(list("List17"));
    EXPECT_TRUE(added.contains(QStringLiteral("CDG JFK en 77W"))) << added.join('|').toStdString();
    EXPECT_TRUE(added.contains(QStringLiteral("CDG JFK en 74Y"))) << added.join('|').toStdString();
    EXPECT_EQ(entries(list("List19")), (QStringList{"CDG JFK en 74Y (type inconnu)"}));
}

// A file loaded in "Contenu FMS" is the coverage shown at once, here and in the main window's
// fleet labels, with the file named; its close brings the cycle's file back the same way.
TEST_F(ProgrammeCoverage, LabelsFollowTheFmsContentFileInUse) {
    // Another cycle's file: LFOB fully coded for the A320, LFPO its runways only, LFPG nowhere.
    tmp.write("ZQ2611.ini", "[320-All]\r\nLFOB=1\r\n[320-Rwy]\r\nLFPO=1\r\n");
    openCovered();
    showInMain("LFPG");
    QTest::mouseClick(w<QRadioButton>(QStringLiteral("Option2(1)")), Qt::LeftButton); // "DataBase FMS"
    const QStringList cycleFile{shown("LFPO", kFull), shown("LFOB", kRunways), shown("LFXX", kRed)};
    ASSERT_EQ(rows(), cycleFile);
    ASSERT_EQ(controls->LabFMS(3)->text(), "FMS: Tout"); // the A320 fleet of the aerodrome shown

    QTest::mouseClick(controls->Btn(51), Qt::LeftButton); // "Contenu FMS"
    auto* fms = window->findChild<QWidget*>(QStringLiteral("ForFMS"));
    ASSERT_NE(fms, nullptr);
    auto* files = fms->findChild<QListWidget*>(QStringLiteral("File1"));
    const auto zq2611 = files->findItems(QStringLiteral("ZQ2611.ini"), Qt::MatchExactly);
    ASSERT_EQ(zq2611.size(), 1);
    test::clickText(files, zq2611.front()->text());
    EXPECT_EQ(label(QStringLiteral("Label6"))->text(), QStringLiteral("Fichier bases FMS du cycle : 2611"));
    EXPECT_EQ(colourOf(label(QStringLiteral("Label7"))), windows(kRed));
    EXPECT_EQ(rows(), (QStringList{shown("LFPO", kRunways), shown("LFOB", kFull), shown("LFXX", kRed)}));
    EXPECT_EQ(controls->LabFMS(3)->text(), "FMS: Rien");

    QTest::mouseClick(fms->findChild<QPushButton*>(QStringLiteral("Command6")), Qt::LeftButton); // "Fermer"
    EXPECT_EQ(label(QStringLiteral("Label6"))->text(), QStringLiteral("Fichier bases FMS du cycle : 2612"));
    EXPECT_EQ(colourOf(label(QStringLiteral("Label7"))), windows(kFull));
    EXPECT_EQ(rows(), cycleFile);
    EXPECT_EQ(controls->LabFMS(3)->text(), "FMS: Tout");
}

TEST_F(ProgrammeCoverage, ForcingTheNextCycleReopensOnTheFileChoice) {
    openCovered();
    w<QCheckBox>(QStringLiteral("Check5"))->setChecked(true);
    dialogs.answer = true; // copy the current aerodrome file for the next cycle
    click("Command13");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QList<AlternateWindow*> windows = window->findChildren<AlternateWindow*>(QStringLiteral("Alternate"));
    ASSERT_EQ(windows.size(), 1);
    form = windows.front();
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(w(QStringLiteral("Frame1"))->isVisible());
    EXPECT_TRUE(list("File1")->isVisible());
    EXPECT_TRUE(list("File3")->isVisible());
    EXPECT_EQ(label(QStringLiteral("Label5"))->text(), QStringLiteral("Données du cycle  2613"));
    EXPECT_FALSE(w<QCheckBox>(QStringLiteral("Check5"))->isChecked());
    EXPECT_TRUE(std::filesystem::exists(tmp.path() / "APT2613.txt"));
}

// "Info Sup" on a copy of the sample: the family's page ends with the FMS part built from the
// programme file's destinations and alternates of the family.
TEST_F(ProgrammeCoverage, InfoSupPageHoldsTheFamilysFmsGaps) {
    const std::string page = infoSup320OnTheSample();
    EXPECT_NE(page.find("Liste des terrains STS 1 qui n'ont pas de procédure en FMS:"), std::string::npos);
    EXPECT_NE(page.find("</html>"), std::string::npos);
}

// The "Info Sup" page names each aerodrome as the list tool's "OACI --> Nom Complet" does: in
// capitalised words, cut before its last " - ".
TEST_F(ProgrammeCoverage, InfoSupPageNamesAerodromesInNameCasing) {
    const std::string page = infoSup320OnTheSample();
    EXPECT_NE(page.find("LIRQ Florence Peretola "), std::string::npos) << page;
    EXPECT_EQ(page.find("FLORENCE PERETOLA"), std::string::npos);
}

// "Surnotation Manexiale" reads the programme file's families with the panel's rank count
// (Text12): an alternate past that rank is no alternate of the family, and a short row is read
// by the same positions as a full one.
TEST_F(ProgrammeCoverage, SurnotationCountsAlternatesUpToTheRankOfText12) {
    tmp.write("Programme2612.csv", "Destination;01/12/2026x27/03/2027;D1;D2;D3;D4;D5;D6;D7;D8;D9;D10;;;Nb vols;Types avion;;;;;;;;;;;;;;\r\n"
                                   "LFPG;CDG;LFPO;LFOB;;;;;;;;;;;7;320;;;;;;;;\r\n"
                                   "LFMN;NCE;LFML;;;;;;;;;;;;7;320\r\n"
                                   "LFBO;TLS;LFBZ\r\n"); // no type: left out, and said so
    tmp.write("StatusPPV2612.txt", "LFPG|CDG|ST320-3|PPV3|OP\r\nLFPO|ORY|ST320-2|PPV2|OP\r\n"
                                   "LFOB|BVA|ST320-2|PPV2|OP\r\nLFML|MRS|ST320-2|PPV2|OP\r\nLFMN|NCE|ST320-3|PPV3|OP\r\n");
    openFixture();
    click("Command2");
    auto* audits = form->findChild<QGroupBox*>(QStringLiteral("Frame2"));
    ASSERT_NE(audits, nullptr);
    audits->findChild<QCheckBox*>(QStringLiteral("Check9(1)"))->setChecked(true); // "Aux Dégagements"
    audits->findChild<QCheckBox*>(QStringLiteral("Check9(2)"))->setChecked(true); // 320
    const auto report = [audits] { return audits->findChild<QPlainTextEdit*>(QStringLiteral("Couille"))->toPlainText(); };
    for (const auto& [ranks, lfobUsed] : {std::pair{"10", true}, std::pair{"1", false}}) {
        auto* text12 = audits->findChild<QLineEdit*>(QStringLiteral("Text12"));
        text12->setText(QString::fromLatin1(ranks));
        QTest::mouseClick(audits->findChild<QPushButton*>(QStringLiteral("Command25")), Qt::LeftButton);
        EXPECT_FALSE(report().contains(QStringLiteral("LFPO"))) << ranks;
        EXPECT_EQ(report().contains(QStringLiteral("LFOB")), !lfobUsed) << ranks;
        // LFMN's row has 16 fields: LFMN is a destination of the family, LFML its alternate.
        EXPECT_FALSE(report().contains(QStringLiteral("LFML"))) << ranks;
        EXPECT_FALSE(report().contains(QStringLiteral("LFMN"))) << ranks;
        EXPECT_TRUE(report().endsWith(QStringLiteral("1 ligne(s) du fichier programme ignorée(s) (ligne 4).")))
            << ranks;
    }
}

// On the sample: the coverage rows are the alternates listed, in their order.
TEST_F(ProgrammeCoverage, SampleDestinationShowsItsAlternatesCoverage) {
    open(ORBELINS_SAMPLE_DIR);
    showInMain("LFPG");
    QListWidget* alternates = list("List3(1)");
    ASSERT_GE(alternates->count(), 3);
    QTest::mouseClick(w<QRadioButton>(QStringLiteral("Option2(1)")), Qt::LeftButton);
    EXPECT_EQ(label(QStringLiteral("Label7"))->text(), QStringLiteral("LFPG"));
    EXPECT_FALSE(label(QStringLiteral("labAvion"))->text().isEmpty());
    for (int i = 0; i < 12; ++i) {
        if (i < alternates->count()) {
            EXPECT_EQ(row(i)->text(), alternates->item(i)->text().left(4)) << i;
            EXPECT_FALSE(row(i)->isHidden()) << i;
        } else {
            EXPECT_TRUE(row(i)->isHidden()) << i;
        }
    }
    EXPECT_NE(colourOf(label(QStringLiteral("Label7"))), windows(kRed)); // the sample codes LFPG for its types
}

// A station chosen in the network view: its first arriving type, translated to an ICAO type, is
// the type of the view; the type list is in alarm when the destination does not offer it, and
// the coverage labels are for that type ("DataBase FMS" colours), red "-" without one.
TEST_F(ProgrammeCoverage, NetworkStationShowsTheCoverageOfItsFirstArrivingType) {
    tmp.write("APT2612.txt", kAerodromes);
    tmp.write("alternateOrbelinsForZQ.csv", "Destination;Oper;Type;Alternate;Name;Distance\r\n"
                                            "LFPG;ZQ;A320;LFPO;x;18.63\r\n"
                                            "LFPG;ZQ;A320;LFOB;x;31.55\r\n"
                                            "LFPG;ZQ;B772;KJFK;x;3150.4\r\n"
                                            "LFMN;ZQ;A320;LFPO;x;370.2\r\n"
                                            "KJFK;ZQ;B772;LFPG;x;3150.4\r\n");
    tmp.write("ZQ2612.ini", "[320-All]\r\nLFPG=1\r\nLFPO=1\r\nLFMN=1\r\n[320-Rwy]\r\nLFOB=1\r\n"
                            "[772-Des]\r\nLFPG=1\r\nKJFK=1\r\n");
    tmp.write("StatusPPV2612.txt", kStatus);
    const auto leg = [](const char* number, const char* from, const char* to, const char* type) {
        return LegSpec{
            .number = number, .first = "01DEC26", .last = "27MAR27", .from = from, .to = to, .type = type};
    };
    tmp.write("SSIM.txt", schedule("01DEC26", {leg("1", "CDG", "NCE", "320"), leg("2", "CDG", "JFK", "77W"),
                                               leg("3", "JFK", "CDG", "744"), leg("4", "JFK", "CDG", "77W"),
                                               leg("5", "NCE", "BVA", "320")}));
    tmp.write("SSIMOLD.txt", schedule("02NOV26", {}));
    const struct {
        const char* firstType;
        const char* station;
        bool alarm;             // List2 red
        const char* aircraft;   // labAvion
        const char* caption;    // Label7
        int colour;             // Label7's
        QStringList alternates; // the shown LabFMS rows
    } cases[] = {
        // 320: A320, which LFMN offers.
        {"translated and offered", "NCE", false, "A320", "LFMN", kFull, {shown("LFPO", kFull)}},
        // 77W: B773, which KJFK does not offer (its B772 is in the 772 categories).
        {"translated and not offered", "JFK", true, "B773", "KJFK", kRed, {}},
        // 744 has no ICAO type: none is in view, every label red "-".
        {"untranslated", "CDG", false, "", "-", kRed, {shown("-", kRed), shown("-", kRed)}},
        // LFOB is no destination of the catalogue: no destination and no alternate in view.
        {"of a station the catalogue lacks", "BVA", true, "A320", "", kRunways, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.firstType);
        open(tmp.path());
        QTest::mouseClick(w<QRadioButton>(QStringLiteral("Option2(1)")), Qt::LeftButton); // "DataBase FMS"
        click("Command4");                                                                // "Réseau"
        test::clickText(list("List11"), QString::fromLatin1(c.station));
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(list("List12")->currentRow(), 0);
        EXPECT_EQ(list("List2")->property("alarm").toBool(), c.alarm);
        EXPECT_EQ(label(QStringLiteral("labAvion"))->text(), QString::fromLatin1(c.aircraft));
        EXPECT_EQ(label(QStringLiteral("Label7"))->text(), QString::fromLatin1(c.caption));
        EXPECT_EQ(colourOf(label(QStringLiteral("Label7"))), windows(c.colour));
        EXPECT_EQ(rows(), c.alternates);
    }
}

// On the sample, with the A350-900 wanted, FIMP has two alternates and FTTJ, four rows further in
// the destination list, seven: the coverage labels grow under the list, and each destination
// chosen stays in the list's view.
TEST_F(ProgrammeCoverage, TheDestinationChosenStaysInViewWhenTheCoverageGrows) {
    open(ORBELINS_SAMPLE_DIR);
    QListWidget* destinations = list("List1");
    auto* wanted = w<QLineEdit>(QStringLiteral("Text1"));
    QTest::mouseClick(wanted, Qt::LeftButton);
    QTest::keyClicks(wanted, QStringLiteral("A359"));
    auto* code = w<QLineEdit>(QStringLiteral("Text2"));
    for (const char* destination : {"FIMP", "FTTJ"}) {
        SCOPED_TRACE(destination);
        QTest::mouseClick(code, Qt::LeftButton);
        code->selectAll();
        QTest::keyClicks(code, QString::fromLatin1(destination));
        QCoreApplication::processEvents(); // the window laid out again
        QCoreApplication::processEvents();
        ASSERT_NE(destinations->currentItem(), nullptr);
        ASSERT_EQ(destinations->currentItem()->text(), QString::fromLatin1(destination));
        ASSERT_GT(destinations->verticalScrollBar()->maximum(), 0); // the list is longer than its view
        EXPECT_TRUE(destinations->viewport()->rect().contains(
            destinations->visualItemRect(destinations->currentItem())));
    }
    EXPECT_FALSE(row(6)->isHidden()); // FTTJ's seventh alternate
}

// On the sample, ATL's first arriving type, 744, has no ICAO type: after another destination's
// view, ATL's leaves the type list white and no type in view; 772 then is B772, and 773, without
// an ICAO type of its own, leaves it so.
TEST_F(ProgrammeCoverage, NetworkOnTheSample) {
    open(ORBELINS_SAMPLE_DIR);
    showInMain("LFPG");
    ASSERT_FALSE(label(QStringLiteral("labAvion"))->text().isEmpty());
    click("Command4"); // "Réseau"
    test::clickText(list("List11"), QStringLiteral("ATL"));
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(entries(list("List12")), (QStringList{"744", "772", "773"}));
    EXPECT_FALSE(list("List2")->property("alarm").toBool());
    EXPECT_EQ(label(QStringLiteral("labAvion"))->text(), QString());
    EXPECT_EQ(label(QStringLiteral("Label7"))->text(), QStringLiteral("-"));
    for (const char* type : {"772", "773"}) {
        SCOPED_TRACE(type);
        test::clickText(list("List12"), QString::fromLatin1(type));
        ASSERT_NE(list("List2")->currentItem(), nullptr);
        EXPECT_EQ(list("List2")->currentItem()->text(), QStringLiteral("B772"));
        EXPECT_FALSE(list("List2")->property("alarm").toBool());
        EXPECT_EQ(label(QStringLiteral("labAvion"))->text(), QStringLiteral("B772"));
        EXPECT_EQ(label(QStringLiteral("Label7"))->text(), QStringLiteral("KATL"));
    }
}

} // namespace
} // namespace orb
