// The corridor tools reached from the main window: the nearest-aerodrome grid of "Tableau QMT",
// "Orthodromie" and "Liste Ortho", "Cercles ETOPS" and "Cercles Influence", and the double click
// on the influence box.
#include "corridor/ui/GreatCircleTool.h"
#include "kml/ui/KmlFileWriter.h"
#include "kml/ui/KmlToolsPanel.h"
#include "mainwindow/MainControlsWidget.h"
#include "mainwindow/MainWindow.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace orb {
namespace {

const FixedClock kDec13(makeLocalDateTime(2026, 12, 13, 10, 45, 50));

const char* kCycle2612 =
    "Fichier terrains 2612\r\n"
    "liLFPGiaCDGcy2612noPARIS CHARLES DE GAULLE@1.0\xB0Wal392'hoCA00Ylr13829poN49004607E002330000\r\n"
    "RW08L 4215X45ILSC3poN49011000E002310000[086\xB0]sd0revtASPHALTpcn85/F/B/W/T\r\n"
    "liLFPOiaORYcy2612noPARIS ORLY@1.0\xB0Wal291'hoCA00Ylr11975poN48433500E002222300\r\n"
    "RW06 3650X45poN48434000E002200000[062\xB0]sd0revtASPHALTpcn80/F/A/W/T\r\n"
    "liKJFKiaJFKcy2612noNEW YORK JOHN F KENNEDY@13.2\xB0Wal13'hoCR00Ylr14511poN40382328W073464404\r\n"
    "RW04L 3682X61poN40372000W073470000[044\xB0]sd0revtASPHALTpcn80/F/A/W/T\r\n"
    "liZZAAcy2612noEQUATOR WEST@0.0\xB0" "Eal10'hoCA00Ylr9000poN00000000E000000000\r\n"
    "RW09 3000X45poN00000000E000000000[090\xB0]sd0revtASPHALTpcn80/F/A/W/T\r\n"
    "liZZBBcy2612noEQUATOR EAST@0.0\xB0" "Eal10'hoCA00Ylr9000poN00000000E010000000\r\n"
    "RW09 3000X45poN00000000E010000000[090\xB0]sd0revtASPHALTpcn80/F/A/W/T\r\n";

const char* kStatus2612 = "LFPG|CDG|ST320-3|ST772-R|PPV3|CI150\r\n"
                          "LFPO|ORY|ST320-3|ST772-0|PPV2\r\n"
                          "KJFK|JFK|ST772-3|PPV0|CI200\r\n";

using test::readFile;

class CorridorToolsWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        tmp.write("APT2612.txt", kCycle2612);
        tmp.write("StatusPPV2612.txt", kStatus2612);
        for (const char* name : {"PTB.BMP", "PTG.BMP", "PTJ.BMP", "PTR.BMP"}) {
            tmp.write(name, "BM");
        }
        settings.save("data", "last", "LFPG");
    }
    void start() {
        window = std::make_unique<MainWindow>(tmp.path(), kDec13, settings, dialogs);
        ASSERT_TRUE(window->Form_Load());
        controls = window->controls();
        window->kmlWriter().setOpener([this](const std::filesystem::path& file) {
            opened << QString::fromStdString(file.filename().string());
            return true;
        });
        window->state().options.openWrittenKml = 1;
    }
    void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
    std::string file(const std::string& name) const { return readFile(tmp.path() / name); }
    bool exists(const std::string& name) const { return std::filesystem::exists(tmp.path() / name); }
    bool wellFormed(const std::string& name) const {
        return std::system(("xmllint --noout '" + (tmp.path() / name).string() + "' 2>/dev/null").c_str()) == 0;
    }
    QLineEdit* text4(int i) const { return controls->element<QLineEdit>(QStringLiteral("Text4"), i); }
    QLabel* label20() const { return controls->control<QLabel>(QStringLiteral("Label20")); }
    void tick(const char* name, bool on = true) { controls->control<QCheckBox>(QString::fromLatin1(name))->setChecked(on); }
    void answer(std::initializer_list<const char*> inputs) {
        for (const char* text : inputs) {
            dialogs.inputAnswers.push_back(text ? std::optional<QString>(QString::fromUtf8(text)) : std::nullopt);
        }
    }

    test::TempDir tmp;
    MemorySettings settings;
    test::ScriptedDialogs dialogs;
    std::unique_ptr<MainWindow> window;
    MainControlsWidget* controls = nullptr;
    QStringList opened;
};

TEST_F(CorridorToolsWindow, TableauQmtWithTheDefaultGridWritesTheTableAndTheLayer) {
    start();
    answer({"15", "80", "-80", "180", "-180", "1"});
    dialogs.answers = {true, false}; // a KML file, without arcs
    QStringList captions;            // the window caption follows the nodes walked
    QObject::connect(window.get(), &QWidget::windowTitleChanged,
                     [&captions](const QString& t) { captions << t; });
    click(controls->OP(13));
    ASSERT_GT(captions.size(), 100);
    EXPECT_EQ(captions.front(), "180 80");
    EXPECT_TRUE(captions.contains("164 80") && captions.contains("173 79"))
        << captions.mid(0, 30).join(" / ").toStdString();
    EXPECT_EQ(captions.back(), "Orbelins");
    ASSERT_EQ(dialogs.inputs.size(), 6);
    EXPECT_TRUE(dialogs.inputs[0].contains("Pour Adequat choix 15\r\n"));
    EXPECT_EQ(dialogs.inputs[5], QStringLiteral("Fichiers QMT: Pas entre points (en degrés) [1]"));
    const std::string table = file("TableauQMT.csv");
    EXPECT_TRUE(table.starts_with("Lon;Lat;OACI;Distance;TrueTrk\r\n180;80; "));
    EXPECT_NE(table.find("\r\n-180;-80; "), std::string::npos);
    EXPECT_TRUE(table.ends_with("\r\n\r\n"));
    // Adequate: no PPV0, so KJFK is not taken; 161 rows of 361 nodes, an empty line after each.
    EXPECT_EQ(table.find(" KJFK;"), std::string::npos);
    EXPECT_EQ(std::count(table.begin(), table.end(), '\n'), 1 + 161 * 362);
    ASSERT_TRUE(exists("ADQ.kml"));
    EXPECT_TRUE(wellFormed("ADQ.kml"));
    const std::string kml = file("ADQ.kml");
    EXPECT_NE(kml.find("<Document><name>ADQ</name>"), std::string::npos);
    EXPECT_NE(kml.find("<href>PTR.BMP</href>"), std::string::npos); // the icon as the folder spells it
    EXPECT_EQ(kml.find("LINE"), std::string::npos);
    EXPECT_EQ(controls->Label29()->text(), "100%");
    EXPECT_TRUE(opened.isEmpty()); // neither file is opened
}

TEST_F(CorridorToolsWindow, TableauQmtAsksAgainAndStopsOnCancel) {
    start();
    answer({"19", "-1", "18", "45", "45", "45", "44", "3", "2", "0", "abc", "0.00001", "1"});
    dialogs.answers = {false};
    click(controls->OP(13));
    // 19 and -1 asked again; equal latitudes asked again; steps 0, abc and one too fine asked again.
    EXPECT_EQ(dialogs.inputs.size(), 13);
    const std::string table = file("TableauQMT.csv");
    EXPECT_NE(table.find("\r\n002;45; LFPO;"), std::string::npos); // A350: no ST350-0 anywhere
    EXPECT_FALSE(exists("350.kml"));

    dialogs.inputs.clear();
    answer({nullptr});
    click(controls->OP(13));
    EXPECT_EQ(dialogs.inputs.size(), 1);
    EXPECT_EQ(file("TableauQMT.csv"), "Lon;Lat;OACI;Distance;TrueTrk\r\n");

    answer({"17"});
    controls->Text7()->clear();
    click(controls->OP(13));
    EXPECT_EQ(dialogs.messages.back(), QStringLiteral("Orbelins: Rien dans dans liste !!!"));
}

TEST_F(CorridorToolsWindow, TableauQmtStopsWhenOp4IsPressedAndKeepsWhatWasWalked) {
    start();
    controls->Text7()->setPlainText(QStringLiteral("KJFK\nLFPO\n"));
    answer({"17", "80", "-80", "180", "-180", "1"});
    dialogs.answers = {true, true};
    // The stop is pressed as soon as the walk first lets window events run.
    QTimer::singleShot(0, controls->OP(4), [this] { controls->OP(4)->click(); });
    controls->OP(13)->click();
    const std::string table = file("TableauQMT.csv");
    EXPECT_TRUE(table.starts_with("Lon;Lat;OACI;Distance;TrueTrk\r\n180;80; "));
    EXPECT_LT(std::count(table.begin(), table.end(), '\n'), 100);
    EXPECT_TRUE(wellFormed("Liste.kml"));
    EXPECT_NE(file("Liste.kml").find("<name>LINE</name>"), std::string::npos);
}

TEST_F(CorridorToolsWindow, OrthodromieShowsTrackAndDistanceAndWritesTheRoute) {
    start();
    text4(0)->setText(QStringLiteral(" lfpg "));
    text4(1)->setText(QStringLiteral("kjfk"));
    tick("Check5");
    click(controls->Btn(14));
    EXPECT_EQ(text4(0)->text(), "LFPG");
    EXPECT_EQ(text4(1)->text(), "KJFK");
    EXPECT_TRUE(label20()->text().startsWith(QStringLiteral("Trk initial ")));
    EXPECT_FALSE(label20()->isHidden());
    ASSERT_TRUE(exists("Ortho_LFPG-KJFK.kml"));
    EXPECT_TRUE(wellFormed("Ortho_LFPG-KJFK.kml"));
    EXPECT_NE(file("Ortho_LFPG-KJFK.kml").find("LFPG-KJFK-Ortho</name>"), std::string::npos);
    EXPECT_EQ(opened, QStringList{"Ortho_LFPG-KJFK.kml"});

    text4(0)->setText(QStringLiteral("ZZAA"));
    text4(1)->setText(QStringLiteral("ZZBB"));
    tick("Check5", false);
    click(controls->Btn(14));
    EXPECT_EQ(label20()->text(), QStringLiteral("Trk initial 090.00° \nDistance   600.0 Nm \n(1 111.2 Km)"));
    EXPECT_FALSE(exists("Ortho_ZZAA-ZZBB.kml"));

    text4(1)->setText(QStringLiteral("zzaa"));
    click(controls->Btn(14));
    EXPECT_EQ(label20()->text(), QString());

    // An arrival without a record: only the departure's point file.
    window->state().options.openWrittenKml = 0;
    tick("Check5");
    tick("Check6");
    text4(1)->setText(QStringLiteral("XXXX"));
    click(controls->Btn(14));
    EXPECT_TRUE(exists("ZZAA.kml"));
    EXPECT_FALSE(exists("XXXX.kml"));
    EXPECT_FALSE(exists("Ortho_ZZAA-XXXX.kml"));
}

TEST_F(CorridorToolsWindow, ListeOrthoGivesEveryLineTheNextSwatch) {
    start();
    window->state().options.openWrittenKml = 0;
    tick("Check5");
    window->kmlTools()->Label22_Click(5);
    controls->Text7()->setPlainText(QStringLiteral("ZZAA-ZZBB\nLFPG KJFK\nABC"));
    click(controls->Btn(18));
    EXPECT_NE(file("Ortho_ZZAA-ZZBB.kml").find("<color>FF00FF00</color>"), std::string::npos); // swatch 5
    EXPECT_NE(file("Ortho_LFPG-KJFK.kml").find("<color>FFFF9900</color>"), std::string::npos); // swatch 6
    EXPECT_EQ(window->state().kml.colourIndex, 1); // 0 after ABC, which drew nothing, then 1
    EXPECT_EQ(controls->control(QStringLiteral("Label23"))->property("tag").toString(), "1");
    EXPECT_EQ(text4(0)->text(), "ABC");

    // The programme window's route lines come in through the same entry.
    window->greatCircles()->ListeOrtho({QStringLiteral("KJFKLFPG")});
    EXPECT_TRUE(exists("Ortho_KJFK-LFPG.kml"));
    EXPECT_EQ(window->state().kml.colourIndex, 2);
}

// A second "Liste Ortho" while the first lets events run, on another list, is refused: it draws
// nothing of its list, and the first draws its routes with its own swatches to the end.
TEST_F(CorridorToolsWindow, ASecondListeOrthoDuringTheFirstDrawsNothing) {
    start();
    window->state().options.openWrittenKml = 0;
    tick("Check5");
    window->kmlTools()->Label22_Click(5);
    dialogs.messages.clear();
    controls->Text7()->setPlainText(QStringLiteral("LFPG-KJFK\nLFPO-KJFK"));
    bool secondClicked = false;
    QStringList endsAfterTheSecond;
    QTimer::singleShot(0, window.get(), [this, &secondClicked, &endsAfterTheSecond] {
        controls->Text7()->setPlainText(QStringLiteral("ZZAA-ZZBB"));
        click(controls->Btn(18));
        secondClicked = true;
        endsAfterTheSecond << text4(0)->text() << text4(1)->text();
    });
    click(controls->Btn(18));
    ASSERT_TRUE(secondClicked);
    // The route the first one was drawing is still in the boxes: the second took none of its own.
    EXPECT_EQ(endsAfterTheSecond, (QStringList{QStringLiteral("LFPG"), QStringLiteral("KJFK")}));
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Orbelins: Le tracé des orthodromies est déjà en cours.")});
    EXPECT_FALSE(exists("Ortho_ZZAA-ZZBB.kml"));
    EXPECT_NE(file("Ortho_LFPG-KJFK.kml").find("<color>FF00FF00</color>"), std::string::npos); // swatch 5
    EXPECT_NE(file("Ortho_LFPO-KJFK.kml").find("<color>FFFF9900</color>"), std::string::npos); // swatch 6
    EXPECT_EQ(text4(0)->text(), "LFPO");
    EXPECT_EQ(text4(1)->text(), "KJFK");
}

// "Liste Ortho" over routes some of whose ends have a position that does not read (a tail after
// the longitude, a latitude alone): every other route is drawn, and the refused ones are said once,
// at the end, each with the aerodrome that refused it.
TEST_F(CorridorToolsWindow, ListeOrthoSaysTheRefusedRoutesOnceAtTheEnd) {
    tmp.write("APT2612.txt", std::string(kCycle2612) +
                                 "liZZCCcy2612noTAILED@0.0\xB0" "Eal10'hoCA00Ylr9000poN00000000E000000000X\r\n"
                                 "liZZDDcy2612noLATITUDE ONLY@0.0\xB0" "Eal10'hoCA00Ylr9000poN00000000\r\n");
    start();
    window->state().options.openWrittenKml = 0;
    tick("Check5");
    dialogs.messages.clear(); // what the start-up said of the two records
    controls->Text7()->setPlainText(QStringLiteral("ZZAA-ZZCC\nLFPG-KJFK\nZZDD-ZZBB\nZZCC-ZZDD\nZZAA-ZZBB"));
    click(controls->Btn(18));
    EXPECT_TRUE(exists("Ortho_LFPG-KJFK.kml"));
    EXPECT_TRUE(exists("Ortho_ZZAA-ZZBB.kml"));
    EXPECT_FALSE(exists("Ortho_ZZAA-ZZCC.kml"));
    ASSERT_EQ(dialogs.messages.size(), 1) << dialogs.messages.join('\n').toStdString();
    EXPECT_EQ(dialogs.messages[0], QStringLiteral("Orbelins: Routes non tracées, un de leurs terrains n'ayant pas de "
                                                  "position lisible dans le fichier des terrains :\n"
                                                  "ZZAA-ZZCC (ZZCC)\nZZDD-ZZBB (ZZDD)\nZZCC-ZZDD (ZZCC)"));
    // A single route is still said as it was.
    text4(0)->setText(QStringLiteral("ZZDD"));
    text4(1)->setText(QStringLiteral("LFPG"));
    click(controls->Btn(14)); // "Orthodromie"
    ASSERT_EQ(dialogs.messages.size(), 2);
    EXPECT_EQ(dialogs.messages[1], QStringLiteral("Orbelins: Le terrain ZZDD n'a pas de position lisible dans le "
                                                  "fichier des terrains."));
}

// "Cercles ETOPS" over a list holding a code the file lacks and two aerodromes whose position does
// not read: their circles are not drawn, and the closing message counts the three and tells the
// refused positions apart from the code not found.
TEST_F(CorridorToolsWindow, TheCirclesTellARefusedPositionApart) {
    tmp.write("APT2612.txt", std::string(kCycle2612) +
                                 "liZZCCcy2612noTAILED@0.0\xB0" "Eal10'hoCA00Ylr9000poN00000000E000000000X\r\n"
                                 "liZZDDcy2612noLATITUDE ONLY@0.0\xB0" "Eal10'hoCA00Ylr9000poN00000000\r\n");
    start();
    dialogs.messages.clear(); // what the start-up said of the two records
    controls->Text7()->setPlainText(QStringLiteral("ZZCC\nXXXX\nLFPG\nZZDD"));
    dialogs.inputAnswer = QStringLiteral("420");
    click(controls->Btn(41));
    EXPECT_EQ(dialogs.messages.back(), QStringLiteral("Orbelins: 3 Erreurs XXXX\ndont position illisible : ZZCC ZZDD"));
    const std::string name = "Cercles_ETOPS_R=420Nm .kml";
    ASSERT_TRUE(exists(name));
    EXPECT_EQ(file(name).find("ZZCC"), std::string::npos);
    EXPECT_NE(file(name).find("<description>R=420Nm  LFPG</description>"), std::string::npos);
}

TEST_F(CorridorToolsWindow, CerclesEtopsAroundTheListedAerodromes) {
    start();
    click(controls->Btn(41));
    EXPECT_EQ(dialogs.messages.back(),
              QStringLiteral("Orbelins: Il faut mettre au moins un terrain dans la zone de texte juste à gauche !"));
    EXPECT_TRUE(dialogs.inputs.isEmpty());

    controls->Text7()->setPlainText(QStringLiteral("lfpg\nXXXX\nLFPO"));
    dialogs.inputAnswer = QStringLiteral("1260");
    click(controls->Btn(41));
    EXPECT_TRUE(dialogs.inputs.back().startsWith(QStringLiteral("ETOPS: Rayon du cercle \r\n 60'  = 420 Nm")));
    EXPECT_EQ(dialogs.messages.back(), QStringLiteral("Orbelins: 1 Erreurs XXXX"));
    const std::string name = "Cercles_ETOPS_R=1260Nm .kml";
    ASSERT_TRUE(exists(name));
    EXPECT_TRUE(wellFormed(name));
    EXPECT_NE(file(name).find("<description>R=1260Nm  LFPO</description>"), std::string::npos);
    EXPECT_EQ(opened, QStringList{QString::fromStdString(name)});
    EXPECT_EQ(controls->T(0)->text(), "LFPO"); // the last aerodrome found is shown

    // Filled, under a name typed with characters a file name cannot take.
    controls->Check(13)->setChecked(true);
    controls->control<QLineEdit>(QStringLiteral("Text8"))->setText(QStringLiteral("../Mes cercles"));
    dialogs.inputAnswer = QStringLiteral("207,5");
    click(controls->Btn(41));
    ASSERT_TRUE(exists("Mescercles_R=207.5Nm .kml"));
    EXPECT_NE(file("Mescercles_R=207.5Nm .kml").find("7fff9900"), std::string::npos);

    // Cancel draws nothing.
    dialogs.inputAnswer.reset();
    opened.clear();
    click(controls->Btn(41));
    EXPECT_TRUE(opened.isEmpty());

    // An answer that is no positive number up to 10800 Nm is refused by name; nothing is drawn.
    for (const char* answer : {"1e9", "20000", "-420", "0", "abc"}) {
        dialogs.messages.clear();
        dialogs.inputAnswer = QString::fromLatin1(answer);
        click(controls->Btn(41));
        ASSERT_EQ(dialogs.messages.size(), 1) << answer;
        EXPECT_EQ(dialogs.messages[0],
                  QStringLiteral("Orbelins: Le rayon « %1 » n'est pas un nombre positif de milles "
                                 "nautiques (10800 au plus) : aucun cercle n'est tracé.")
                      .arg(QString::fromLatin1(answer)));
        EXPECT_TRUE(opened.isEmpty()) << answer;
    }
    EXPECT_FALSE(exists("Mescercles_R=1Nm .kml"));
}

// Both circle commands end on the last aerodrome found, shown in full: its frequencies, header
// and runways, not its header alone over the aerodrome shown before.
TEST_F(CorridorToolsWindow, CircleCommandsEndShowingTheLastAerodromeWhole) {
    tmp.write("APT2612.txt",
              "Fichier terrains 2612\r\n"
              "liLFPOiaORYcy2612noPARIS ORLY@1.0°Wal291'hoCA00Ylr11975poN48433500E002222300\r\n"
              "RW06 3650X45poN48434000E002200000[062°]sd0revtASPHALTpcn80/F/A/W/T\r\n"
              "coTWR 118.70|ATIS 131.35|\r\n"
              "liLFPGiaCDGcy2612noPARIS CHARLES DE GAULLE@1.0°Wal392'hoCA00Ylr13829poN49004607E002330000\r\n"
              "RW08L 4215X45ILSC3poN49011000E002310000[086°]sd0revtASPHALTpcn85/F/B/W/T\r\n"
              "coTWR 119.25|\r\n"
              "liVAPOiaPNQcy2612noPUNE@0.5°Wal1942'hoCE30Nlr8300poN18345000E073551000\r\n"
              "RW10 2540X45poN18345000E073540000[100°]sd0revtASPHALTpcn60/F/C/X/T\r\n"
              "coTWR 120.30H|\r\n");
    tmp.write("StatusPPV2612.txt", "LFPG|CDG|ST320-3|PPV3|CI150\r\nVAPO|PNQ|ST320-3|PPV3|CI100\r\n");
    settings.save("data", "last", "LFPO");
    start();
    window->state().options.openWrittenKml = 0;
    const auto shown = [this] {
        QStringList frequencies;
        for (int i = 0; i < controls->List7()->count(); ++i) {
            frequencies << controls->List7()->item(i)->text();
        }
        return QStringList{controls->T(0)->text(), controls->T(5)->text(), controls->Piste(0)->text(),
                           frequencies.join(QLatin1Char('|'))};
    };
    window->showAerodrome("VAPO");
    const QStringList vapo = shown();
    ASSERT_TRUE(vapo[3].contains(QStringLiteral("120.30"))) << vapo.join(" / ").toStdString();
    for (int command : {41, 45}) {
        window->showAerodrome("LFPO");
        controls->Text7()->setPlainText(QStringLiteral("LFPG\nVAPO"));
        dialogs.inputAnswer = QStringLiteral("1260");
        click(controls->Btn(command));
        EXPECT_EQ(shown(), vapo) << command;
    }
}

TEST_F(CorridorToolsWindow, InfluenceCirclesFromTheMenuAndFromTheInfluenceBox) {
    start();
    window->showAerodrome("LFPG");
    QTest::mouseDClick(controls->T(14), Qt::LeftButton);
    EXPECT_EQ(controls->Text7()->toPlainText(), "LFPG");
    ASSERT_TRUE(exists("CILFPG.kml"));
    EXPECT_TRUE(wellFormed("CILFPG.kml"));
    EXPECT_NE(file("CILFPG.kml").find("<description>R=150Nm  LFPG</description>"), std::string::npos);
    EXPECT_EQ(controls->control<QLineEdit>(QStringLiteral("Text8"))->text(), "CILFPG");

    controls->Check(13)->setChecked(true);
    controls->Text7()->setPlainText(QStringLiteral("LFPG\nLFPO\nKJFK\n"));
    click(controls->Btn(45));
    ASSERT_TRUE(exists("Cercles_INFLUENCE.kml"));
    const std::string list = file("Cercles_INFLUENCE.kml");
    EXPECT_NE(list.find("R=150Nm  LFPG"), std::string::npos);
    EXPECT_NE(list.find("R=200Nm  KJFK"), std::string::npos);
    EXPECT_EQ(list.find("Cercle LFPO"), std::string::npos); // no radius: passed over silently
    EXPECT_NE(list.find("7f00aa00"), std::string::npos);
    EXPECT_EQ(controls->control<QLineEdit>(QStringLiteral("Text8"))->text(), "");
}

} // namespace
} // namespace orb
