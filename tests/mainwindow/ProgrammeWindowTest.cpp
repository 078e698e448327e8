// The programme window opened from "Programme Dégagement" as a user would: the schedule and the
// catalogue loaded from the file lists, a destination's alternates on the map, the reverse view,
// the flight search, the types view, the network, the delta, the cleaner and the programme file;
// then the same window on the sample data.
#include "common/TextFile.h"
#include "common/Windows1252.h"
#include "common/ui/ElidedRows.h"
#include "mainwindow/ProgrammeWindowFixture.h"
#include "support/ListClicks.h"
#include "support/LocalFtpServer.h"
#include "support/ScriptedFtpGreeter.h"
#include "welcome/Sayings.h"
#include "kml/ui/KmlFileWriter.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

namespace orb {
namespace {

using namespace test;
using ProgrammeWindow = ProgrammeWindowFixture;

TEST_F(ProgrammeWindow, OpensOnTheSavedFilesAndFollowsTheMainWindow) {
    openFixture();
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
    EXPECT_EQ(w<QLabel>(QStringLiteral("Label11"))->text(), QStringLiteral("Période du 01 déc. 26 au 27 mars 27 (116 jours.)"));
    EXPECT_TRUE(w(QStringLiteral("Frame1"))->isHidden()); // both lists used
    EXPECT_EQ(entries(list("List1")), (QStringList{"LFPG", "LFMN"}));
    EXPECT_EQ(entries(list("List6")), (QStringList{"**ALL**", "320", "77W", "FAM320", "FAM777", "KivO"}));
    EXPECT_EQ(settings.read("data", "AltF3"), "SSIM.txt");
    EXPECT_EQ(settings.read("data", "AltF1"), "alternateOrbelinsForZQ.csv");

    // LFPO (shown at the start) is no destination: "RIEN !" and the type list in red.
    EXPECT_EQ(w<QLineEdit>(QStringLiteral("Text2"))->text(), QStringLiteral("LFPO"));
    EXPECT_EQ(list("List2")->count(), 0);
    EXPECT_TRUE(list("List2")->property("alarm").toBool());

    showInMain("LFPG");
    EXPECT_EQ(w<QLineEdit>(QStringLiteral("Text2"))->text(), QStringLiteral("LFPG"));
    EXPECT_EQ(entries(list("List2")), (QStringList{"A320", "B772"})); // never A310
    EXPECT_EQ(list("List2")->currentItem()->text(), QStringLiteral("A320"));
    EXPECT_EQ(entries(list("List3(1)")),
              (QStringList{"LFPO Paris Orly (19Nm)", "LFOB Beauvais (tille) (32Nm)", "LFXX  (50Nm) - sans position"}));
    EXPECT_EQ(form->mapRangeNm(), 50);
    EXPECT_EQ(w<QLabel>(QStringLiteral("Label1"))->text(), QStringLiteral("Paris Charles De Gaulle"));
    // The map holds the yellow alternates and the green destination; the marker goes to a placed
    // alternate and not to one without position.
    const QImage& map = form->mapImage();
    bool yellow = false;
    for (int y = 0; y < map.height() && !yellow; ++y) {
        for (int x = 0; x < map.width() && !yellow; ++x) {
            yellow = map.pixelColor(x, y) == QColor(255, 255, 0);
        }
    }
    EXPECT_TRUE(yellow);
    list("List3(1)")->setCurrentRow(1);
    EXPECT_TRUE(w(QStringLiteral("Shape1"))->isVisible());
    list("List3(1)")->setCurrentRow(2);
    EXPECT_FALSE(w(QStringLiteral("Shape1"))->isVisible());

    // Typed in lower case, a destination opens; with "Dégagements" the main window feeds the reverse view.
    w<QLineEdit>(QStringLiteral("Text2"))->setText(QStringLiteral("lfmn"));
    EXPECT_EQ(entries(list("List3(1)")), (QStringList{"LFPO Paris Orly (370Nm)"}));
    QTest::mouseClick(w<QRadioButton>(QStringLiteral("Option1(1)")), Qt::LeftButton);
    showInMain("LFPO");
    EXPECT_EQ(w<QLineEdit>(QStringLiteral("Text3"))->text(), QStringLiteral("LFPO"));
    EXPECT_EQ(entries(list("List5")), (QStringList{"LFPG (CDG)", "LFMN (NCE)"}));
    EXPECT_EQ(list("List1")->currentItem()->text(), QStringLiteral("LFPG")); // the first destination opened
    EXPECT_EQ(list("List3(1)")->currentItem()->text().left(4), QStringLiteral("LFPO")); // marker on the alternate
    w<QCheckBox>(QStringLiteral("Check1"))->setChecked(true);
    EXPECT_EQ(entries(list("List5")), (QStringList{"LFPG(CDG)A320", "LFMN(NCE)A320"}));

    form->close();
    EXPECT_EQ(settings.read("data", "AltC7"), "1");
}

// The flight count of Label22 runs across searches and starts again from nothing with every
// schedule loaded: flight 13 flies daily from 01 Dec 26 to 27 Mar 27, 117 days, and counts
// 7 x 117 / 7 + 1 = 118.
TEST_F(ProgrammeWindow, TheFlightCountRunsAcrossSearchesAndStartsAgainWithEachSchedule) {
    openFixture();
    auto* count = w<QLabel>(QStringLiteral("Label22"));
    for (int load = 0; load < 2; ++load) {
        click("Command6"); // "Fichiers"
        test::clickText(list("File3"), QStringLiteral("SSIM.txt"));
        for (const char* total : {"118", "236"}) {
            auto* number = w<QLineEdit>(QStringLiteral("Text11"));
            QTest::mouseClick(number, Qt::LeftButton);
            number->selectAll();
            QTest::keyClicks(number, "13");
            QTest::keyClick(number, Qt::Key_Return);
            ASSERT_EQ(list("List10(1)")->count(), 1);
            EXPECT_EQ(count->text(), total) << "load " << load;
        }
    }
}

// "Enregistrer la carte" that cannot write its file (a folder stands at its name): one message
// that names the file once and says why; the folder stays and nothing is opened.
TEST_F(ProgrammeWindow, AMapThatCannotBeSavedNamesItsFileOnce) {
    openFixture();
    showInMain("LFPG");
    ASSERT_EQ(list("List1")->currentItem()->text(), QStringLiteral("LFPG"));
    const std::filesystem::path bmp = tmp.path() / "LFPG.bmp";
    std::filesystem::create_directories(bmp / "kept");
    dialogs.messages.clear();
    click("Image1");
    ASSERT_EQ(dialogs.messages.size(), 1);
    const QString said = dialogs.messages[0];
    const QString file = QString::fromStdString(bmp.string());
    EXPECT_EQ(said.count(file), 1) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("L'image n'a pas pu être enregistrée dans %1 (").arg(file)))
        << said.toStdString();
    EXPECT_TRUE(std::filesystem::is_directory(bmp / "kept"));
}

TEST_F(ProgrammeWindow, FlightSearchTypesAndNetwork) {
    openFixture();
    auto* number = w<QLineEdit>(QStringLiteral("Text11"));
    QTest::keyClicks(number, "12");
    QTest::keyClick(number, Qt::Key_Return);
    EXPECT_EQ(list("List10(1)")->count(), 2); // 12 and 120
    EXPECT_TRUE(w<QLabel>(QStringLiteral("Label10"))->text().contains(QStringLiteral(" vols ZQ12")));
    EXPECT_FALSE(number->property("alarm").toBool());

    choose("List6", QStringLiteral("FAM320"));
    EXPECT_EQ(entries(list("List7")), (QStringList{"CDG", "NCE"}));
    EXPECT_EQ(entries(list("List8")), (QStringList{"CDG", "NCE"}));
    EXPECT_EQ(w<QLabel>(QStringLiteral("AVDESIRE"))->text(), QStringLiteral("A320"));
    choose("List8", QStringLiteral("NCE"));
    EXPECT_EQ(w<QLineEdit>(QStringLiteral("Text2"))->text(), QStringLiteral("LFMN"));
    EXPECT_TRUE(w<QLabel>(QStringLiteral("Label10"))->text().contains(QStringLiteral(" vols à destination de NCE")));
    EXPECT_EQ(list("List10(1)")->count(), 1);

    // "Jour": today's flights of that list; an impossible date keeps the list; "Prochain Vol".
    click("Command17");
    EXPECT_TRUE(w(QStringLiteral("FraCAL"))->isVisible());
    EXPECT_EQ(list("List10(3)")->count(), 1);
    EXPECT_EQ(w<QLabel>(QStringLiteral("Label10"))->text(), QStringLiteral("1 vols à destination de NCE le dimanche 13 déc. 26"));
    list("List16(0)")->setCurrentRow(30); // 31 December
    EXPECT_EQ(list("List10(3)")->count(), 1);
    list("List16(1)")->setCurrentRow(10); // November has no 31st
    EXPECT_EQ(w<QLabel>(QStringLiteral("LabWD"))->text(), QStringLiteral("---"));
    EXPECT_EQ(list("List10(3)")->count(), 1);
    click("Command28");
    EXPECT_EQ(w<QLabel>(QStringLiteral("Label10"))->text(), QStringLiteral("Prochain vol prévu le 13 déc. 26 (dans 0 jour)"));
    click("Command17");
    EXPECT_FALSE(w(QStringLiteral("FraCAL"))->isVisible());

    click("Command4"); // "Réseau"
    EXPECT_TRUE(w(QStringLiteral("Frame3"))->isVisible());
    EXPECT_EQ(entries(list("List11")), (QStringList{"CDG", "JFK", "NCE"}));
    EXPECT_EQ(entries(list("List13")), (QStringList{"KJFK", "LFMN", "LFPG"}));
    QTest::keyClicks(w<QLineEdit>(QStringLiteral("Text10")), "*"); // every provenance
    auto* iata = w<QLineEdit>(QStringLiteral("Text8"));
    QTest::keyClicks(iata, "cd");
    EXPECT_TRUE(iata->property("alarm").toBool());
    QTest::keyClicks(iata, "g");
    EXPECT_EQ(iata->text(), QStringLiteral("CDG"));
    EXPECT_FALSE(iata->property("alarm").toBool());
    EXPECT_EQ(list("List11")->currentItem()->text(), QStringLiteral("CDG"));
    EXPECT_EQ(entries(list("List12")), (QStringList{"320"}));
    EXPECT_EQ(w<QLineEdit>(QStringLiteral("Text2"))->text(), QStringLiteral("LFPG"));
    EXPECT_TRUE(w<QLabel>(QStringLiteral("Label10"))->text().contains(QStringLiteral(" vols à destination de CDG")));
    click("Command4");
    EXPECT_FALSE(w(QStringLiteral("Frame3"))->isVisible());

    // "Ortho": the type list; a type's city pairs go out as ICAO pairs.
    click("Command15");
    QString routes;
    QObject::connect(form, &AlternateWindow::greatCircleListRequested, [&routes](const QString&, const QString& pairs) { routes = pairs; });
    choose("List14", QStringLiteral("**ALL**"));
    EXPECT_EQ(entries(list("List15")), (QStringList{"CDGNCE", "CDGJFK"}));
    EXPECT_EQ(routes, QStringLiteral("LFPG LFMN\r\nLFPG KJFK\r\n"));
}

// "Jour" and "Prochain Vol" after another schedule is loaded: the last flight list belonged to
// the schedule replaced, so its flights are not listed again, neither as the legs now at the same
// places of a schedule of other flights nor past the end of a schedule of one leg.
TEST_F(ProgrammeWindow, DayListsAfterAnotherScheduleIsLoadedListNothingOfTheOldList) {
    const LegSpec otherFlights[] = {
        {.number = "31", .first = "01DEC26", .last = "27MAR27", .from = "ORY", .to = "NCE", .type = "320"},
        {.number = "33", .first = "01DEC26", .last = "27MAR27", .from = "ORY", .to = "NCE", .type = "320"},
        {.number = "35", .first = "01DEC26", .last = "27MAR27", .from = "NCE", .to = "ORY", .type = "320"}};
    tmp.write("SSIM-autres.txt", schedule("01DEC26", {otherFlights[0], otherFlights[1], otherFlights[2]}));
    tmp.write("SSIM-un.txt", schedule("01DEC26", {otherFlights[2]}));
    openFixture();
    for (const char* other : {"SSIM-autres.txt", "SSIM-un.txt"}) {
        SCOPED_TRACE(other);
        auto* number = w<QLineEdit>(QStringLiteral("Text11"));
        number->clear();
        QTest::keyClicks(number, "12");
        QTest::keyClick(number, Qt::Key_Return);
        ASSERT_EQ(list("List10(1)")->count(), 2); // flights 12 and 120 of SSIM.txt, both flying today

        click("Command6");  // "Fichiers"
        click("Command11"); // "Changer un des fichiers."
        auto items = list("File3")->findItems(QString::fromLatin1(other), Qt::MatchExactly);
        ASSERT_FALSE(items.isEmpty());
        test::clickText(list("File3"), items.first()->text());
        ASSERT_EQ(settings.read("data", "AltF3"), other);

        click("Command17"); // "Jour"
        EXPECT_EQ(list("List10(3)")->count(), 0);
        EXPECT_FALSE(list("List10(3)")->isVisible());
        click("Command28"); // "Prochain Vol"
        EXPECT_EQ(list("List10(3)")->count(), 0);
        EXPECT_FALSE(w<QLabel>(QStringLiteral("Label10"))->text().startsWith(QStringLiteral("Prochain vol")));

        // Back on the first schedule for the next case.
        click("Command6");
        click("Command11");
        items = list("File3")->findItems(QStringLiteral("SSIM.txt"), Qt::MatchExactly);
        ASSERT_FALSE(items.isEmpty());
        test::clickText(list("File3"), items.first()->text());
    }
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
}

// "Ortho" in the programme window: a type's city pairs wait in the main window's route panel,
// named after the type, route and end files asked for; "Liste Ortho" draws them on request.
TEST_F(ProgrammeWindow, OrthoTypeListHandsItsPairsToListeOrtho) {
    openFixture();
    QStringList written;
    window->kmlWriter().setOpener([&written](const std::filesystem::path& file) {
        written << QString::fromStdString(file.filename().string());
        return true;
    });
    controls->Text4(0)->setText(QStringLiteral("LFPO"));
    controls->Text4(1)->setText(QStringLiteral("LFOB"));
    click("Command15");
    choose("List14", QStringLiteral("**ALL**"));

    EXPECT_EQ(controls->Text7()->toPlainText(), QStringLiteral("LFPG LFMN\nLFPG KJFK\n"));
    EXPECT_FALSE(controls->frame(QStringLiteral("Frame2"))->isHidden());
    EXPECT_EQ(controls->control<QLineEdit>(QStringLiteral("Text8"))->text(), QStringLiteral("**ALL**"));
    EXPECT_TRUE(controls->control<QCheckBox>(QStringLiteral("Check5"))->isChecked());
    EXPECT_TRUE(controls->control<QCheckBox>(QStringLiteral("Check6"))->isChecked());
    // Nothing drawn yet: the codes typed in the route panel stay.
    EXPECT_EQ(controls->Text4(0)->text(), QStringLiteral("LFPO"));
    EXPECT_EQ(controls->Text4(1)->text(), QStringLiteral("LFOB"));
    EXPECT_FALSE(std::filesystem::exists(tmp.path() / "Ortho_LFPG-LFMN.kml"));

    QTest::mouseClick(controls->Btn(18), Qt::LeftButton); // "Liste Ortho"
    for (const char* name : {"Ortho_LFPG-LFMN.kml", "Ortho_LFPG-KJFK.kml"}) {
        EXPECT_TRUE(std::filesystem::exists(tmp.path() / name)) << name;
    }
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
}

TEST_F(ProgrammeWindow, DeltaAgainstThePreviousSchedule) {
    openFixture();
    click("Command21"); // "Delta"
    EXPECT_TRUE(w(QStringLiteral("Frame8"))->isVisible());
    EXPECT_EQ(entries(list("List17")), (QStringList{"CDG NCE en 320", "NCE CDG en 320"}));
    EXPECT_EQ(w<QLabel>(QStringLiteral("Label18"))->text(),
              QStringLiteral("2 Vols présents au 01DEC26 qui n'étaient pas au programme du 02NOV26"));
    click("Label19"); // the A320 family grouped: the 319 that became a 320 is no news
    EXPECT_EQ(entries(list("List17")), (QStringList{"NCE CDG en 320"}));
    EXPECT_EQ(w<QPushButton>(QStringLiteral("Label19"))->text(), QStringLiteral("Dégrouper la famille 320"));
    choose("List17", QStringLiteral("NCE CDG en 320"));
    EXPECT_EQ(entries(list("List18")), (QStringList{"ZQ   13 NCE->CDG Du 01DEC26 au 27MAR27 (Jours:1234567 ) en 320"}));
    EXPECT_EQ(w<QLineEdit>(QStringLiteral("Text2"))->text(), QStringLiteral("LFPG"));
    click("Label23");
    const auto exported = readFileBytes(tmp.path() / "Nouveautés.txt");
    ASSERT_TRUE(exported);
    // The folder holds neither a status file nor a studies file: the check says so first, and
    // gives neither verdict.
    EXPECT_EQ(*exported, encodeWindows1252("NCE CDG en 320\r\n--- Vols causant des soucis --- :\r\n"
                                           "Fichier StatusPPV2612.txt (fichier absent) : les statuts ne sont pas vérifiés.\r\n"
                                           "Fichier IGO34.csv (fichier absent) : les études IGO34 ne sont pas vérifiées.\r\n"
                                           "Aucune anomalie.\r\n\r\n"));
}

TEST_F(ProgrammeWindow, CleanerReplacesTheScheduleAndTheProgrammeFileIsWritten) {
    std::string raw = "0000\r\n" + schedule("01DEC26", {kCdgNce, {.number = "9", .type = "744"}, kCdgJfk}) + "5 ZQ\r\n";
    tmp.write("SSIM-export.txt", raw);
    openFixture();
    click("Command6"); // "Fichiers"
    EXPECT_TRUE(w(QStringLiteral("Frame1"))->isVisible());
    w<QCheckBox>(QStringLiteral("Check3"))->setChecked(true);
    w<QCheckBox>(QStringLiteral("Check4"))->setChecked(true);
    dialogs.answer = false;
    auto items = list("File3")->findItems(QStringLiteral("SSIM-export.txt"), Qt::MatchExactly);
    ASSERT_FALSE(items.isEmpty());
    test::clickText(list("File3"), items.first()->text());
    ASSERT_EQ(dialogs.questions.size(), 1); // cleaning another file asks first
    EXPECT_EQ(readFileBytes(tmp.path() / "SSIM.txt"), schedule("01DEC26", {kCdgNce, kNceCdg, kCdgJfk}));
    dialogs.answer = true;
    test::clickText(list("File3"), items.first()->text());
    EXPECT_EQ(readFileBytes(tmp.path() / "SSIM.txt"), schedule("01DEC26", {kCdgNce, kCdgJfk})); // 744 and 0, 5 records out
    EXPECT_FALSE(w<QCheckBox>(QStringLiteral("Check3"))->isChecked());

    // Without a carrier record whose dates read (a stray line starting with "2" is none), nothing
    // is written: the schedule stays and the message gives the counts.
    tmp.write("SSIMnoCarrier.txt", "2 stray line\n" + ssimLeg(kCdgNce) + "\n");
    click("Command6");
    w<QCheckBox>(QStringLiteral("Check3"))->setChecked(true);
    items = list("File3")->findItems(QStringLiteral("SSIMnoCarrier.txt"), Qt::MatchExactly);
    ASSERT_FALSE(items.isEmpty());
    test::clickText(list("File3"), items.first()->text());
    EXPECT_FALSE(std::filesystem::exists(tmp.path() / "SSIM-New-SSIMnoCarrier.txt"));
    EXPECT_EQ(readFileBytes(tmp.path() / "SSIM.txt"), schedule("01DEC26", {kCdgNce, kCdgJfk}));
    ASSERT_FALSE(dialogs.messages.isEmpty());
    EXPECT_TRUE(dialogs.messages.last().contains(
        QStringLiteral("1 vol gardé sur 1, aucun enregistrement transporteur aux dates lisibles")))
        << dialogs.messages.last().toStdString();

    // The programme file from the loaded schedule and catalogue.
    click("Command10");
    const auto programme = readTextLines(tmp.path() / "Programme2612.csv");
    ASSERT_TRUE(programme);
    EXPECT_EQ(programme->at(0).substr(0, 34), "Destination;01/12/2026x27/03/2027;");
    bool lfpg = false;
    for (const std::string& line : *programme) {
        lfpg = lfpg || line.starts_with("LFPG;CDG;LFPO;LFOB;LFXX;KJFK;");
    }
    EXPECT_TRUE(lfpg) << programme->at(1);
}

TEST_F(ProgrammeWindow, CleanerThatKeepsNoFlightLeavesTheFilesAsTheyWere) {
    // Every flight ended long before 13 December 2026: "Suppression des vols passés" keeps none.
    const LegSpec ended{
        .number = "7", .first = "01MAY26", .last = "30JUN26", .from = "CDG", .to = "NCE", .type = "320"};
    std::vector<LegSpec> legs(2668, ended);
    const std::string past = schedule("01MAY26", legs);
    openFixture();
    tmp.write("SSIM.txt", past);
    const auto folder = [this] {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(tmp.path())) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    };
    const auto filesBefore = folder();
    click("Command6"); // "Fichiers"
    w<QCheckBox>(QStringLiteral("Check3"))->setChecked(true);
    w<QCheckBox>(QStringLiteral("Check6"))->setChecked(true);
    const auto items = list("File3")->findItems(QStringLiteral("SSIM.txt"), Qt::MatchExactly);
    ASSERT_FALSE(items.isEmpty());
    test::clickText(list("File3"), items.first()->text());

    EXPECT_EQ(readFileBytes(tmp.path() / "SSIM.txt"), past);
    EXPECT_EQ(folder(), filesBefore);
    ASSERT_FALSE(dialogs.messages.isEmpty());
    EXPECT_TRUE(dialogs.messages.last().contains(QStringLiteral("0 vol gardé sur 2\u00A0668")))
        << dialogs.messages.last().toStdString();
    EXPECT_TRUE(dialogs.messages.last().contains(QStringLiteral("les fichiers restent tels qu'ils étaient")));

    // The boxes are cleared after the refusal too: the next click on SSIM.txt loads it as it is.
    for (const char* box : {"Check3", "Check4", "Check6"}) {
        EXPECT_FALSE(w<QCheckBox>(QString::fromLatin1(box))->isChecked()) << box;
    }
    const auto written = std::filesystem::last_write_time(tmp.path() / "SSIM.txt");
    click("Command6");
    test::clickText(list("File3"), QStringLiteral("SSIM.txt"));
    EXPECT_EQ(readFileBytes(tmp.path() / "SSIM.txt"), past);
    EXPECT_EQ(std::filesystem::last_write_time(tmp.path() / "SSIM.txt"), written);
    EXPECT_EQ(folder(), filesBefore);
}

TEST_F(ProgrammeWindow, RefreshFetchesChecksCleansAndShowsTheDelta) {
    const LegSpec cdgLys{.number = "44", .first = "10DEC26", .last = "27MAR27", .from = "CDG", .to = "LYS", .type = "321"};
    test::TempDir served;
    const std::string fetched = schedule("10DEC26", {kCdgNce, kNceCdg, kCdgJfk, cdgLys});
    test::LocalFtpServer server(served.path(), "CIE\\pilote00001", "s3cr3tPa55w");
    SKIP_WITHOUT_FTP_SERVER(server);
    useCompanyServer(server.port());
    settings.save("data", "FtpSansChiffrement", "1"); // the local server has no TLS
    openFixture(true);
    EXPECT_TRUE(w(QStringLiteral("Command18"))->isVisible());
    EXPECT_FALSE(w(QStringLiteral("Command21"))->isVisible());
    ASSERT_EQ(dialogs.questions.size(), 1); // created 12 days ago: the update is offered (and declined)
    dialogs.answers = {true};               // the first fetch warns of the clear login: accepted
    const auto before = readFileBytes(tmp.path() / "SSIM.txt");
    const auto oldBefore = readFileBytes(tmp.path() / "SSIMOLD.txt");

    // Not on the server, a proxy's error page, something else than a schedule.
    const std::string refusedLegs = schedule("10DEC26", {}) + ssimLeg(kCdgNce).substr(0, 60) + "\r\n";
    for (const char* served_text : {"", "<html><body>Erreur du proxy</body></html>", "garbage", refusedLegs.c_str()}) {
        if (*served_text) {
            served.write("Quelt-Ssim/PC-EXPORT-Brevanta-PRD", served_text);
        }
        dialogs.messages.clear();
        dialogs.warnings.clear();
        refresh();
        ASSERT_EQ(dialogs.messages.size(), 1) << served_text;
        EXPECT_EQ(dialogs.warnings, dialogs.messages) << "told as a failure";
        EXPECT_TRUE(dialogs.messages[0].contains(QStringLiteral("Le programme n'a pas changé."))) << served_text;
        EXPECT_FALSE(dialogs.messages[0].contains(QStringLiteral("Pas de vol"))) << served_text;
        EXPECT_FALSE(dialogs.messages[0].contains(QStringLiteral("s3cr3tPa55w"))) << served_text;
        if (served_text == refusedLegs) { // why: the line and its value
            EXPECT_TRUE(dialogs.messages[0].contains(QStringLiteral("ligne 3 : vol trop court")))
                << dialogs.messages[0].toStdString();
        }
        EXPECT_EQ(readFileBytes(tmp.path() / "SSIM.txt"), before) << served_text;
        EXPECT_EQ(readFileBytes(tmp.path() / "SSIMOLD.txt"), oldBefore) << served_text;
        EXPECT_TRUE(w(QStringLiteral("Frame7"))->isHidden()) << "the waiting panel stays after a failure";
    }

    served.write("Quelt-Ssim/PC-EXPORT-Brevanta-PRD", "0000\r\n" + fetched + "5 ZQ\r\n");
    refresh();
    // The programme file was written from the new schedule, with its progress in the waiting
    // panel, which then went: KJFK, LFMN and LFPG (LYS is not in the cycle's aerodromes), the last
    // share 2 of 3.
    EXPECT_TRUE(w(QStringLiteral("Frame7"))->isHidden());
    EXPECT_EQ(w<QLabel>(QStringLiteral("Label16"))->text(), QStringLiteral("66%"));
    EXPECT_EQ(readFileBytes(tmp.path() / "SSIMOLD.txt"), before);
    EXPECT_EQ(readFileBytes(tmp.path() / "SSIM.txt"), fetched); // cleaned: no filler, no trailer
    EXPECT_TRUE(w<QLabel>(QStringLiteral("Label11"))->text().startsWith(QStringLiteral("Période du 10 déc. 26")));
    EXPECT_TRUE(std::filesystem::exists(tmp.path() / "Programme2612.csv"));
    EXPECT_TRUE(w(QStringLiteral("Frame8"))->isVisible());
    EXPECT_EQ(entries(list("List17")), (QStringList{"CDG LYS en 321"}));
    EXPECT_EQ(dialogs.passwordPrompts.size(), 1) << "asked once for the session";

    // Fetched on the window's day: the second refresh only shows the delta, it fetches nothing.
    test::setFileTime(tmp.path() / "SSIM.txt", kDec13.now());
    served.write("Quelt-Ssim/PC-EXPORT-Brevanta-PRD", "garbage");
    dialogs.messages.clear();
    refresh();
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
    EXPECT_EQ(readFileBytes(tmp.path() / "SSIM.txt"), fetched);
    EXPECT_EQ(readFileBytes(tmp.path() / "SSIMOLD.txt"), before);
    EXPECT_EQ(entries(list("List17")), (QStringList{"CDG LYS en 321"}));
}

// A server that greets and then says nothing more: while the fetch waits, the window answers,
// the button reads "STOP" and the waiting panel says what is done and the bytes received; a
// click on "STOP" ends the fetch at once, says so, and leaves both schedules as they were.
// Closing the window during a fetch does not wait on it either.
TEST_F(ProgrammeWindow, ARefreshFromAStalledServerKeepsTheWindowFreeAndStops) {
    test::ScriptedFtpGreeter stalled("220 Serveur de la compagnie");
    ASSERT_GT(stalled.port(), 0);
    useCompanyServer(stalled.port());
    openFixture(true);
    const auto before = readFileBytes(tmp.path() / "SSIM.txt");
    const auto oldBefore = readFileBytes(tmp.path() / "SSIMOLD.txt");
    dialogs.messages.clear();

    QSignalSpy ended(form, &AlternateWindow::refreshEnded);
    click("Command18");
    ASSERT_TRUE(form->refreshRunning());
    EXPECT_EQ(w<QPushButton>(QStringLiteral("Command18"))->text(), QStringLiteral("STOP"));
    click("Command4"); // "Réseau": the window takes the click while the fetch waits
    EXPECT_TRUE(w(QStringLiteral("Frame3"))->isVisible());
    EXPECT_EQ(w<QLabel>(QStringLiteral("Label17"))->text(),
              QStringLiteral("Chargement du fichier Programme des Vols"));
    QTRY_COMPARE_WITH_TIMEOUT(w<QLabel>(QStringLiteral("Label16"))->text(), QStringLiteral("0 ko reçus"),
                              60000);
    QTest::qWait(1000);
    EXPECT_TRUE(ended.isEmpty()) << "the server never answers: only the stop ends the fetch";

    click("Command18"); // "STOP": the message below says the stop ended it, not a time limit
    QTRY_VERIFY_WITH_TIMEOUT(!ended.isEmpty(), 60000);
    EXPECT_FALSE(form->refreshRunning());
    EXPECT_EQ(w<QPushButton>(QStringLiteral("Command18"))->text(), QStringLiteral("Actualiser le programme"));
    EXPECT_EQ(w<QLabel>(QStringLiteral("Label17"))->text(), QString::fromStdString(DictonDuJour(13, 12)));
    EXPECT_FALSE(w(QStringLiteral("Frame3"))->isVisible());
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].contains(QStringLiteral("transfert arrêté"))) << dialogs.messages[0].toStdString();
    EXPECT_TRUE(dialogs.messages[0].contains(QStringLiteral("Le programme n'a pas changé.")));
    EXPECT_FALSE(dialogs.messages[0].contains(QStringLiteral("s3cr3tPa55w")));
    EXPECT_EQ(readFileBytes(tmp.path() / "SSIM.txt"), before);
    EXPECT_EQ(readFileBytes(tmp.path() / "SSIMOLD.txt"), oldBefore);
    EXPECT_FALSE(std::filesystem::exists(tmp.path() / "SSIM-export.txt"));

    // Closed during the next fetch: the program's window goes at once.
    click("Command18");
    ASSERT_TRUE(form->refreshRunning());
    QTest::qWait(300);
    using namespace std::chrono;
    const auto clicked = steady_clock::now();
    form->close();
    window->close();
    window.reset();
    // Waiting on the stalled fetch would take its limits (a minute at least): far under that.
    EXPECT_LT(steady_clock::now() - clicked, seconds(30));
    EXPECT_EQ(readFileBytes(tmp.path() / "SSIM.txt"), before);
}

// The waiting panel of the programme window on 13 December 2026 by the window's clock, its server
// greeting and then saying nothing more. Hidden at first; a refresh shows it with what it does and
// the bytes received, without the draw button, which the first programme file brings and which
// stays from then on. During the next fetch, five clicks on the button show five different
// one-liners in dark red (128), each added to TexQZ and kept in Label17 while Label16 counts the
// bytes; the sixth says goodbye on two lines, disables the button and shows the proverb of
// 13 December in dark blue (8388608); a double click on Label16 gives "Encore un autre ?" back,
// the button enabled and the proverb still shown, and the next click draws a sixth one-liner. A
// programme file written meanwhile leaves the panel up; the stop takes it away, and the next
// refresh shows it again with the one-liners drawn, what it does staying in Label17 through a
// double click on Label16.
TEST_F(ProgrammeWindow, TheWaitingPanelOfARefreshDrawsOneLinersUntilItsGoodbye) {
    test::ScriptedFtpGreeter stalled("220 Serveur de la compagnie");
    ASSERT_GT(stalled.port(), 0);
    useCompanyServer(stalled.port());
    openFixture(true);
    QWidget* panel = w(QStringLiteral("Frame7"));
    auto* box = w<QPlainTextEdit>(QStringLiteral("TexQZ"));
    auto* saying = w<QLabel>(QStringLiteral("Label17"));
    auto* draw = w<QPushButton>(QStringLiteral("Command24"));
    auto* progress = w<QLabel>(QStringLiteral("Label16"));
    const QString loading = QStringLiteral("Chargement du fichier Programme des Vols");
    const QString proverb = QString::fromStdString(DictonDuJour(13, 12));
    const QColor darkRed(0x80, 0, 0);
    const QColor darkBlue(0, 0, 0x80);
    const auto oneLiners = [box] { return box->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts); };
    const auto colour = [saying] { return saying->palette().color(QPalette::WindowText); };
    EXPECT_TRUE(panel->isHidden());
    EXPECT_EQ(progress->text(), QStringLiteral("----"));
    QSignalSpy ended(form, &AlternateWindow::refreshEnded);
    const auto stop = [&] {
        click("Command18"); // "STOP"
        QTRY_VERIFY_WITH_TIMEOUT(!ended.isEmpty(), 60000);
        ended.clear();
    };

    // A refresh alone: what it does and the bytes received, no draw button.
    click("Command18");
    ASSERT_TRUE(form->refreshRunning());
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(saying->text(), loading);
    EXPECT_EQ(progress->text(), QStringLiteral("0 ko reçus"));
    EXPECT_TRUE(draw->isHidden());
    stop();
    EXPECT_TRUE(panel->isHidden());

    // The first programme file brings the draw button; the panel goes with the file written.
    click("Command6"); // "Fichiers"
    click("Command10");
    ASSERT_TRUE(std::filesystem::exists(tmp.path() / "Programme2612.csv"));
    EXPECT_TRUE(panel->isHidden());

    click("Command18");
    ASSERT_TRUE(form->refreshRunning());
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(saying->text(), loading);
    ASSERT_TRUE(draw->isVisible());
    ASSERT_TRUE(draw->isEnabled());
    EXPECT_EQ(draw->text(), QString::fromUtf8(kOneLinerButtonCaption));

    for (int n = 1; n <= 5; ++n) {
        QTest::mouseClick(draw, Qt::LeftButton);
        ASSERT_EQ(oneLiners().size(), n);
        EXPECT_EQ(saying->text(), oneLiners().last());
        EXPECT_EQ(colour(), darkRed);
        EXPECT_EQ(draw->text(), QStringLiteral("Un autre ?"));
    }
    const QStringList five = oneLiners();
    EXPECT_EQ(QSet<QString>(five.begin(), five.end()).size(), 5) << five.join('\n').toStdString();
    // The count of bytes comes again (the next tick writes it anew) and leaves the one-liner shown.
    progress->clear();
    QTRY_COMPARE_WITH_TIMEOUT(progress->text(), QStringLiteral("0 ko reçus"), 60000);
    EXPECT_EQ(saying->text(), five.last());

    QTest::mouseClick(draw, Qt::LeftButton);
    EXPECT_EQ(draw->text(), QStringLiteral("C'est sympa, hein !!!\nA demain !"));
    EXPECT_FALSE(draw->isEnabled());
    EXPECT_EQ(saying->text(), proverb);
    EXPECT_EQ(colour(), darkBlue);
    EXPECT_EQ(oneLiners(), five);

    QTest::mouseDClick(progress, Qt::LeftButton);
    EXPECT_EQ(draw->text(), QStringLiteral("Encore un autre ?"));
    EXPECT_TRUE(draw->isEnabled());
    EXPECT_EQ(saying->text(), proverb);
    EXPECT_EQ(colour(), darkBlue);
    QTest::mouseClick(draw, Qt::LeftButton);
    ASSERT_EQ(oneLiners().size(), 6);
    EXPECT_EQ(oneLiners().mid(0, 5), five);
    EXPECT_FALSE(five.contains(oneLiners().last()));
    EXPECT_EQ(saying->text(), oneLiners().last());
    EXPECT_EQ(draw->text(), QStringLiteral("Un autre ?"));

    // A programme file while the fetch goes on: the panel stays, on the proverb of the day.
    click("Command10");
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(form->refreshRunning());
    EXPECT_EQ(saying->text(), proverb);

    stop();
    EXPECT_TRUE(panel->isHidden());
    EXPECT_EQ(saying->text(), proverb);

    click("Command18");
    ASSERT_TRUE(form->refreshRunning());
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(draw->isVisible());
    EXPECT_EQ(saying->text(), loading);
    EXPECT_EQ(oneLiners().size(), 6);
    QTest::mouseDClick(progress, Qt::LeftButton); // more one-liners; what is done stays said
    EXPECT_EQ(saying->text(), loading);
    EXPECT_EQ(draw->text(), QStringLiteral("Encore un autre ?"));
    stop();
    EXPECT_TRUE(panel->isHidden());
}

// "Créer un fichier Programme" on a schedule that arrives at four stations (KJFK, LFMN, LFPG,
// LFPO): while the file is computed the waiting panel shows the proverb of 13 December in dark
// blue and the draw button, and Label16 is painted at each station with the share done, 0 %,
// 25 %, 50 % and 75 % (100 is never shown); then the panel goes and Label16 keeps 75 %.
TEST_F(ProgrammeWindow, TheProgrammeFileShowsItsProgressInTheWaitingPanel) {
    const LegSpec toOrly{
        .number = "14", .first = "01DEC26", .last = "27MAR27", .from = "CDG", .to = "ORY", .type = "320"};
    tmp.write("APT2612.txt", kAerodromes);
    tmp.write("alternateOrbelinsForZQ.csv", kCatalogue);
    tmp.write("SSIM.txt", schedule("01DEC26", {kCdgNce, kNceCdg, kCdgJfk, toOrly}));
    tmp.write("SSIMOLD.txt", schedule("02NOV26", {kCdgNce319, kCdgJfk}));
    open(tmp.path());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form)); // on the screen, where it is painted
    QWidget* panel = w(QStringLiteral("Frame7"));
    auto* saying = w<QLabel>(QStringLiteral("Label17"));
    auto* progress = w<QLabel>(QStringLiteral("Label16"));
    const QString proverb = QString::fromStdString(DictonDuJour(13, 12));
    ASSERT_TRUE(panel->isHidden());
    ASSERT_NE(saying->text(), proverb);

    // What Label16 shows each time it is painted, and whether the panel and the proverb were in
    // sight then.
    struct Paints : QObject {
        QLabel* label = nullptr;
        QWidget* panel = nullptr;
        QLabel* saying = nullptr;
        QWidget* draw = nullptr;
        QStringList shown;
        QStringList sayings;
        bool panelShown = true;
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (watched == label && event->type() == QEvent::Paint) {
                shown << label->text();
                sayings << saying->text();
                panelShown = panelShown && panel->isVisible() && draw->isVisible();
            }
            return false;
        }
    } paints;
    paints.label = progress;
    paints.panel = panel;
    paints.saying = saying;
    paints.draw = w(QStringLiteral("Command24"));
    progress->installEventFilter(&paints);
    click("Command10");
    progress->removeEventFilter(&paints);

    EXPECT_TRUE(std::filesystem::exists(tmp.path() / "Programme2612.csv"));
    ASSERT_GE(paints.shown.size(), 4) << paints.shown.join(' ').toStdString();
    EXPECT_EQ(paints.shown.mid(paints.shown.size() - 4),
              (QStringList{QStringLiteral("0%"), QStringLiteral("25%"), QStringLiteral("50%"),
                           QStringLiteral("75%")}))
        << paints.shown.join(' ').toStdString();
    EXPECT_TRUE(paints.panelShown);
    EXPECT_EQ(paints.sayings.last(), proverb);
    EXPECT_TRUE(panel->isHidden());
    EXPECT_EQ(progress->text(), QStringLiteral("75%"));
    EXPECT_EQ(saying->text(), proverb);
    EXPECT_EQ(saying->palette().color(QPalette::WindowText), QColor(0, 0, 0x80));
}

// "Actualiser le programme" ends with the proverb of the day (13 December by the window's clock)
// in the sayings frame and the network view hidden, whether the fetch failed (no server is set
// here) or the schedule, fetched today, only shows its delta.
TEST_F(ProgrammeWindow, RefreshEndsOnTheProverbOfTheDayWithTheNetworkViewHidden) {
    openFixture(true);
    const QString proverb = QString::fromStdString(DictonDuJour(13, 12));
    ASSERT_FALSE(proverb.isEmpty());
    auto* saying = w<QLabel>(QStringLiteral("Label17"));
    ASSERT_NE(saying->text(), proverb);
    click("Command4"); // "Réseau"
    ASSERT_TRUE(w(QStringLiteral("Frame3"))->isVisible());
    dialogs.messages.clear();
    refresh();
    EXPECT_EQ(dialogs.messages.size(), 1); // the fetch failed and says so
    EXPECT_EQ(saying->text(), proverb);
    EXPECT_EQ(saying->palette().color(QPalette::WindowText), QColor(0, 0, 0x80)); // dark blue, 8388608
    EXPECT_TRUE(w(QStringLiteral("Frame7"))->isHidden());
    EXPECT_FALSE(w(QStringLiteral("Frame3"))->isVisible());

    // Fetched an hour earlier on the window's day: the delta alone, and the network view goes all
    // the same.
    test::setFileTime(tmp.path() / "SSIM.txt", kDec13.now() - std::chrono::hours(1));
    click("Command4");
    ASSERT_TRUE(w(QStringLiteral("Frame3"))->isVisible());
    refresh();
    EXPECT_TRUE(w(QStringLiteral("Frame8"))->isVisible());
    EXPECT_FALSE(w(QStringLiteral("Frame3"))->isVisible());
}

// A refresh that cannot start, with no server set or with a server whose password the user does not
// give, ends before the click returns: it says why and that the schedule did not change, the
// button keeps its caption, no fetch and no progress are left running, and the next click does the
// same.
TEST_F(ProgrammeWindow, ARefreshThatCannotStartEndsAtOnceAndSaysWhy) {
    openFixture(true);
    const auto before = readFileBytes(tmp.path() / "SSIM.txt");
    const QString proverb = QString::fromStdString(DictonDuJour(13, 12));
    auto* button = w<QPushButton>(QStringLiteral("Command18"));
    ASSERT_TRUE(button->isVisible());
    ASSERT_EQ(button->text(), QStringLiteral("Actualiser le programme"));
    struct Case {
        const char* host;
        const char* user;
        const char* why;
    };
    for (const Case& c : {Case{"", "", "serveur"}, Case{"127.0.0.1", "CIE\\pilote00001", "mot de passe"}}) {
        settings.save("data", "FtpHote", c.host);
        settings.save("data", "FtpUtilisateur", c.user);
        dialogs.passwordAnswer.reset(); // asked for it, the user cancels
        for (int round = 1; round <= 2; ++round) {
            SCOPED_TRACE(std::string(c.why) + ", click " + std::to_string(round));
            dialogs.messages.clear();
            QSignalSpy ended(form, &AlternateWindow::refreshEnded);
            click("Command18");
            EXPECT_EQ(ended.size(), 1) << "ended before the click returned";
            ASSERT_EQ(dialogs.messages.size(), 1);
            EXPECT_TRUE(dialogs.messages[0].contains(QString::fromLatin1(c.why), Qt::CaseInsensitive))
                << dialogs.messages[0].toStdString();
            EXPECT_TRUE(dialogs.messages[0].contains(QStringLiteral("Le programme n'a pas changé.")));
            EXPECT_EQ(button->text(), QStringLiteral("Actualiser le programme"))
                << button->text().toStdString();
            EXPECT_FALSE(form->refreshRunning());
            EXPECT_FALSE(form->refreshProgressShown());
            EXPECT_EQ(w<QLabel>(QStringLiteral("Label17"))->text(), proverb);
            EXPECT_EQ(readFileBytes(tmp.path() / "SSIM.txt"), before);
        }
    }
}

TEST_F(ProgrammeWindow, IntranetButtonOpensTheDataFolderAndThePage) {
    openFixture();
    std::vector<std::string> opened;
    form->setDesktopOpener([&](const std::string& address) {
        opened.push_back(address);
        return true;
    });
    EXPECT_EQ(w<QPushButton>(QStringLiteral("Command12"))->text(), QStringLiteral("Téléchargement Pruvel"));
    const std::string folder = QUrl::fromLocalFile(QString::fromStdString(tmp.path().string()) + "/").toString().toStdString();

    dialogs.messages.clear();
    click("Command12");
    EXPECT_EQ(opened, std::vector<std::string>{folder});
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].contains(QStringLiteral("IntranetProgramme")));

    // The address goes through the check of every address handed to the desktop: a web page in
    // any letter case is opened, anything else is named and not opened.
    const std::pair<const char*, const char*> addresses[] = {
        {"https://intranet.cie.example/programme", "https://intranet.cie.example/programme"},
        {"HTTP://intranet.cie.example/programme?x=1", "http://intranet.cie.example/programme?x=1"},
        {"javascript:alert(1)", nullptr},
        {"file:///etc/passwd", nullptr},
        {"/usr/bin/xterm", nullptr},
        {"smb://serveur/programme", nullptr},
    };
    for (const auto& [setting, shown] : addresses) {
        SCOPED_TRACE(setting);
        opened.clear();
        dialogs.messages.clear();
        settings.save("data", "IntranetProgramme", setting);
        click("Command12");
        if (shown) {
            EXPECT_EQ(opened, (std::vector<std::string>{folder, shown}));
            EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
        } else {
            EXPECT_EQ(opened, std::vector<std::string>{folder});
            ASSERT_EQ(dialogs.messages.size(), 1);
            EXPECT_TRUE(dialogs.messages[0].contains(QString::fromUtf8(setting)))
                << dialogs.messages[0].toStdString();
        }
    }
}

TEST_F(ProgrammeWindow, FaultyScheduleRecordsAreNamedOnce) {
    tmp.write("SSIM.txt", schedule("01DEC26", {kCdgNce}) + ssimLeg(kCdgJfk).substr(0, 60) + "\r\n");
    tmp.write("APT2612.txt", kAerodromes);
    open(tmp.path());
    const QStringList faults = dialogs.messages.filter(QStringLiteral("mal formé"));
    ASSERT_EQ(faults.size(), 1);
    EXPECT_TRUE(faults[0].contains(QStringLiteral("ligne 4")));
    EXPECT_FALSE(faults[0].contains(QStringLiteral("ligne 3")));
    EXPECT_EQ(form->schedule().index.legs().size(), 1u);
}

TEST_F(ProgrammeWindow, AScheduleWithoutAFlightIsSaidAndTheOneShownStays) {
    tmp.write("SSIMvide.txt", "");
    tmp.write("SSIMweb.txt", "<html><head><title>550 Fichier introuvable</title></head><body></body></html>\r\n");
    openFixture();
    const QString period = w<QLabel>(QStringLiteral("Label11"))->text();
    const QStringList types = entries(list("List6"));
    ASSERT_EQ(form->schedule().index.legs().size(), 3u);
    struct Case {
        const char* file;
        const char* message;
    };
    for (const Case& c : {Case{"SSIMvide.txt", "Le programme SSIMvide.txt est vide : le programme affiché est conservé."},
                          Case{"SSIMweb.txt", "Le programme SSIMweb.txt ne contient aucun vol lisible de la compagnie : "
                                              "le programme affiché est conservé."}}) {
        SCOPED_TRACE(c.file);
        dialogs.messages.clear();
        const auto items = list("File3")->findItems(QString::fromLatin1(c.file), Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1);
        test::clickText(list("File3"), items.first()->text());
        ASSERT_EQ(dialogs.messages.size(), 1);
        EXPECT_TRUE(dialogs.messages[0].contains(QString::fromUtf8(c.message))) << dialogs.messages[0].toStdString();
        EXPECT_EQ(form->schedule().index.legs().size(), 3u);
        EXPECT_EQ(w<QLabel>(QStringLiteral("Label11"))->text(), period);
        EXPECT_EQ(entries(list("List6")), types);
        EXPECT_EQ(settings.read("data", "AltF3"), "SSIM.txt");
    }
}

// A schedule whose every leg is refused, loaded or cleaned: the message says why, by the first
// lines the reader refused with their values, as a load that keeps legs does.
TEST_F(ProgrammeWindow, AScheduleWhoseEveryLegIsRefusedSaysWhy) {
    const LegSpec reversed{.number = "14", .first = "27MAR27", .last = "01DEC26", .from = "CDG", .to = "NCE", .type = "388"};
    tmp.write("SSIMfaux.txt", schedule("01DEC26", {reversed}) + ssimLeg(kCdgJfk).substr(0, 60) + "\r\n");
    openFixture();
    const auto pick = [this] {
        const auto items = list("File3")->findItems(QStringLiteral("SSIMfaux.txt"), Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1);
        test::clickText(list("File3"), items.first()->text());
    };
    const char* reasons[] = {"ligne 3 : période à l'envers: 27MAR27 01DEC26",
                             "ligne 4 : vol trop court (type avion en colonnes 73-75 absent)"};
    dialogs.messages.clear();
    pick();
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].contains(QStringLiteral("SSIMfaux.txt ne contient aucun vol lisible")))
        << dialogs.messages[0].toStdString();
    for (const char* reason : reasons) {
        EXPECT_TRUE(dialogs.messages[0].contains(QString::fromUtf8(reason))) << dialogs.messages[0].toStdString();
    }
    EXPECT_EQ(form->schedule().index.legs().size(), 3u) << "the schedule shown stays";

    // The cleaner refuses it the same way, and says why.
    const auto before = readFileBytes(tmp.path() / "SSIM.txt");
    click("Command6"); // "Fichiers"
    w<QCheckBox>(QStringLiteral("Check3"))->setChecked(true);
    dialogs.answer = true; // it would replace SSIM.txt
    dialogs.messages.clear();
    pick();
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].contains(QStringLiteral("n'est pas enregistré"))) << dialogs.messages[0].toStdString();
    for (const char* reason : reasons) {
        EXPECT_TRUE(dialogs.messages[0].contains(QString::fromUtf8(reason))) << dialogs.messages[0].toStdString();
    }
    EXPECT_EQ(readFileBytes(tmp.path() / "SSIM.txt"), before);
}

TEST_F(ProgrammeWindow, MalformedLegsAreNamedAndGiveNoType) {
    LegSpec reversed{
        .number = "14", .first = "27MAR27", .last = "01DEC26", .from = "CDG", .to = "NCE", .type = "388"};
    std::string accented =
        ssimLeg({.number = "15", .first = "01DEC26", .last = "27MAR27", .to = "NCE", .type = "359"});
    // "İ" saved as UTF-8 (C4 B0) in the period, in a file where nothing else shows UTF-8: read as two
    // characters of Windows-1252, it moves every column after it.
    accented.replace(19, 1, "\xC4\xB0");
    tmp.write("SSIM.txt", schedule("01DEC26", {kCdgNce}) + ssimLeg(reversed) + "\r\n" + accented + "\r\n");
    tmp.write("APT2612.txt", kAerodromes);
    open(tmp.path());
    const QStringList faults = dialogs.messages.filter(QStringLiteral("mal formé"));
    ASSERT_EQ(faults.size(), 1);
    EXPECT_TRUE(faults[0].contains(QString::fromUtf8("ligne 4 : période à l'envers: 27MAR27 01DEC26")));
    EXPECT_TRUE(faults[0].contains(QString::fromUtf8("ligne 5 : caractère non ASCII qui décale les colonnes")));
    EXPECT_EQ(form->schedule().index.legs().size(), 1u);
    EXPECT_EQ(entries(list("List6")), (QStringList{"**ALL**", "320", "FAM320", "FAM777", "KivO"}));
}

TEST_F(ProgrammeWindow, CatalogueLinesWithoutADistanceAreNamedOnceAndKeptWithAnUnknownDistance) {
    tmp.write("alterFaux.csv", std::string(kCatalogue) + "LFPG;ZQ;A320;LFMN;x;-12.5\r\n"
                                                         "LFPG;ZQ;A320;KJFK;x;1e9\r\n"
                                                         "LFPG;ZQ;A320;LFPB;x;abc\r\n"
                                                         "KJFK;ZQ;B772;LFMN\r\n");
    openFixture();
    dialogs.messages.clear();
    const auto items = list("File1")->findItems(QStringLiteral("alterFaux.csv"), Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1);
    test::clickText(list("File1"), items.first()->text());
    const QStringList faults = dialogs.messages.filter(QStringLiteral("catalogue"));
    ASSERT_EQ(faults.size(), 1);
    EXPECT_TRUE(
        faults[0].contains(QString::fromUtf8("4 ligne(s) du catalogue alterFaux.csv gardée(s) avec une "
                                             "distance inconnue")))
        << faults[0].toStdString();
    for (const char* line : {"ligne 8 : distance «-12.5» illisible", "ligne 9 : distance «1e9» illisible",
                             "ligne 10 : distance «abc» illisible", "ligne 11 : distance absente"}) {
        EXPECT_EQ(faults[0].count(QString::fromUtf8(line)), 1) << line;
    }
    // The destination and the alternates stay listed.
    EXPECT_EQ(entries(list("List1")), (QStringList{"LFPG", "LFMN", "KJFK"}));
    EXPECT_TRUE(list("List4")->findItems(QStringLiteral("LFPB"), Qt::MatchExactly).size() == 1);
    showInMain("LFPG");
    const QStringList rows = entries(list("List3(1)"));
    ASSERT_EQ(rows.size(), 6);
    EXPECT_EQ(rows.mid(0, 3), (QStringList{"LFPO Paris Orly (19Nm)", "LFOB Beauvais (tille) (32Nm)",
                                           "LFXX  (50Nm) - sans position"}));
    // No part of the range; drawn where their positions put them, LFPB (not in the aerodrome
    // file) excepted.
    EXPECT_EQ(rows.mid(3), (QStringList{"LFMN Nice Cote D'azur (?Nm)", "KJFK New York Kennedy (?Nm)",
                                        "LFPB  (?Nm) - sans position"}));
    // A row too wide for the list gives way in its name; the code and the distance stay whole,
    // known or not.
    const auto* rowDelegate = dynamic_cast<const ElidedRowDelegate*>(list("List3(1)")->itemDelegate());
    ASSERT_NE(rowDelegate, nullptr);
    const QFontMetrics metrics(list("List3(1)")->font());
    for (const QString& row : {QStringLiteral("LFOE Evreux-fauville (ba 105) Air Base (123Nm)"),
                               QStringLiteral("LFOE Evreux-fauville (ba 105) Air Base (?Nm)")}) {
        const QString tail = row.mid(row.lastIndexOf(QLatin1Char('(')));
        const int narrow = metrics.horizontalAdvance(QStringLiteral("LFOE Evreux") + tail) + 8;
        const QString shown = rowDelegate->shownText(row, metrics, narrow);
        EXPECT_NE(shown, row);
        EXPECT_TRUE(shown.startsWith(QStringLiteral("LFOE "))) << shown.toStdString();
        EXPECT_TRUE(shown.endsWith(QLatin1Char(' ') + tail)) << shown.toStdString();
    }
    EXPECT_EQ(form->mapRangeNm(), 50);
    list("List3(1)")->setCurrentRow(5);
    EXPECT_FALSE(w(QStringLiteral("Shape1"))->isVisible());
    // The reverse view names the destinations of an alternate whose distance is unknown.
    QTest::mouseClick(w<QRadioButton>(QStringLiteral("Option1(1)")), Qt::LeftButton);
    showInMain("LFMN");
    EXPECT_EQ(entries(list("List5")), (QStringList{"LFPG (CDG)", "KJFK (JFK)"}));
}

// The flights of a number and of a day, 71 fixed-pitch columns each, read whole without the
// sideways scroll bar: the arrival, its local time and the type at the end of the line; also when
// the list holds more lines than it shows, its vertical scroll bar beside them.
TEST_F(ProgrammeWindow, FlightAndDayListsShowTheirWholeLines) {
    openFixture();
    auto* number = w<QLineEdit>(QStringLiteral("Text11"));
    QTest::keyClicks(number, "12");
    QTest::keyClick(number, Qt::Key_Return);
    click("Command17"); // "Jour"
    for (const char* name : {"List10(1)", "List10(3)"}) {
        QListWidget* flights = list(name);
        ASSERT_GT(flights->count(), 0) << name;
        QTest::qWait(0);
        QCoreApplication::processEvents();
        const QString line = flights->item(0)->text();
        ASSERT_EQ(line.size(), 71) << line.toStdString(); // the eleven pieces of a flight's line
        EXPECT_TRUE(flights->fontInfo().fixedPitch()) << name;
        EXPECT_FALSE(flights->horizontalScrollBar()->isVisible()) << name;
        EXPECT_GE(flights->viewport()->width(), flights->fontMetrics().horizontalAdvance(line)) << name;

        // A busy list in the window at its narrowest: the line again until the list scrolls up
        // and down. Flight 120's type "77W" ends in a glyph that reaches past its advance.
        form->resize(form->minimumSizeHint().width(), form->height());
        while (flights->count() * flights->sizeHintForRow(0) <= 2 * flights->viewport()->height()) {
            flights->addItem(line);
        }
        QCoreApplication::processEvents();
        ASSERT_TRUE(flights->verticalScrollBar()->isVisible()) << name;
        EXPECT_FALSE(flights->horizontalScrollBar()->isVisible()) << name;
        EXPECT_EQ(flights->horizontalScrollBar()->maximum(), 0) << name;
    }
}

// "Fichiers", "Delta" and "Réseau" open together: the window keeps to the screen, its left
// column scrolls, and the file lists keep room for their rows.
TEST_F(ProgrammeWindow, TheWindowKeepsToTheScreenWithEveryFrameOpen) {
    openFixture();
    click("Command21"); // "Delta"
    click("Command6");  // "Fichiers"
    click("Command4");  // "Réseau"
    for (int pass = 0; pass < 8; ++pass) {
        QCoreApplication::processEvents();
    }
    for (const char* frame : {"Frame1", "Frame3", "Frame8"}) {
        EXPECT_FALSE(w(QString::fromLatin1(frame))->isHidden()) << frame;
    }
    const QRect screen = form->screen()->availableGeometry();
    EXPECT_LE(form->frameGeometry().height(), screen.height());
    EXPECT_LE(form->frameGeometry().width(), screen.width());
    EXPECT_TRUE(screen.contains(form->frameGeometry())) << form->frameGeometry().y();
    QListWidget* files = list("File3");
    EXPECT_GE(files->height(), 3 * files->fontMetrics().lineSpacing());
}

// "Pas de programme" hides the schedule list, "Pas de catalogue de dégagement" the catalogue list;
// either one alone leaves the file frame, the two together close it. Each time from "Fichiers",
// which shows both lists again.
TEST_F(ProgrammeWindow, EachNoFileButtonHidesItsListAndBothCloseTheFrame) {
    openFixture();
    struct Case {
        std::vector<int> clicked; // Command9 indexes, in order
        bool schedules, catalogues, frame;
    };
    const Case cases[] = {
        {{0}, false, true, true},
        {{1}, true, false, true},
        {{0, 1}, false, false, false},
        {{1, 0}, false, false, false},
    };
    for (const Case& c : cases) {
        click("Command6"); // "Fichiers"
        ASSERT_TRUE(w(QStringLiteral("Frame1"))->isVisible());
        for (int index : c.clicked) {
            auto* button = w<QPushButton>(QStringLiteral("Command9(%1)").arg(index));
            EXPECT_EQ(button->text(), index == 0 ? QStringLiteral("Pas de programme")
                                                 : QStringLiteral("Pas de catalogue de dégagement"));
            QTest::mouseClick(button, Qt::LeftButton);
        }
        const std::string trace = std::to_string(c.clicked.front()) + " of " + std::to_string(c.clicked.size());
        EXPECT_EQ(w(QStringLiteral("Frame1"))->isVisible(), c.frame) << trace;
        if (c.frame) {
            EXPECT_EQ(list("File3")->isVisible(), c.schedules) << trace;
            EXPECT_EQ(list("File1")->isVisible(), c.catalogues) << trace;
        }
    }
}

// An alternate whose catalogue line gives no distance is drawn where the positions put it: LFPO
// lies 18.87 NM from LFPG on a true course of 202.8° (great circle on the program's sphere). The
// range is LFOB's 32 NM, so the 400-pixel map draws it 0.9 x 200 x 18.87 / 32 = 106.1 pixels from
// the centre, at (158.9, 297.8), and the marker goes there.
TEST_F(ProgrammeWindow, AnAlternateOfUnknownDistanceIsDrawnAtItsComputedPlace) {
    tmp.write("alterInconnu.csv", "Destination;Oper;Type;Alternate;Name;Distance\r\n"
                                  "LFPG;ZQ;A320;LFOB;x;31.55\r\n"
                                  "LFPG;ZQ;A320;LFPO;x;abc\r\n");
    openFixture();
    const auto items = list("File1")->findItems(QStringLiteral("alterInconnu.csv"), Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1);
    test::clickText(list("File1"), items.first()->text());
    showInMain("LFPG");
    ASSERT_EQ(entries(list("List3(1)")),
              (QStringList{"LFOB Beauvais (tille) (32Nm)", "LFPO Paris Orly (?Nm)"}));
    ASSERT_EQ(form->mapRangeNm(), 32);
    const QImage& map = form->mapImage();
    ASSERT_EQ(map.size(), QSize(400, 400));
    EXPECT_EQ(map.pixelColor(159, 298), QColor(255, 255, 0));
    list("List3(1)")->setCurrentRow(1);
    QWidget* marker = w(QStringLiteral("Shape1"));
    ASSERT_TRUE(marker->isVisible());
    const QPointF centre = QRectF(marker->geometry()).center();
    EXPECT_NEAR(centre.x(), 158.9, 1.5);
    EXPECT_NEAR(centre.y(), 297.8, 1.5);
}

TEST_F(ProgrammeWindow, OnTheSampleData) {
    open(ORBELINS_SAMPLE_DIR);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
    EXPECT_TRUE(w<QLabel>(QStringLiteral("Label11"))->text().startsWith(QStringLiteral("Période du 01 déc. 26 au 27 mars 27")));
    showInMain("LFPG");
    EXPECT_GE(list("List3(1)")->count(), 3);
    EXPECT_GT(list("List3(1)")->item(0)->text().size(), 10);
    click("Command21");
    EXPECT_GT(list("List17")->count(), 0);
    EXPECT_TRUE(w<QLabel>(QStringLiteral("Label18"))->text().contains(QStringLiteral("02NOV26")));
    click("Command4");
    EXPECT_GT(list("List11")->count(), 50);
}

} // namespace
} // namespace orb

namespace orb {
namespace {

// The window's hand-overs on a copy of the sample: the destination folder of the alternates in
// view, and the fleet audits hosted in the window.
TEST_F(ProgrammeWindow, DestinationFolderAndAuditsOnACopyOfTheSample) {
    std::filesystem::copy(ORBELINS_SAMPLE_DIR, tmp.path(), std::filesystem::copy_options::recursive);
    open(tmp.path());
    showInMain("LFPG");
    ASSERT_GE(list("List3(1)")->count(), 3);
    click("Command23");
    QCoreApplication::processEvents(); // the folder is drawn from the event loop
    const std::string page = test::readFile(tmp.path() / "Couloir" / "Dossier.html");
    EXPECT_NE(page.find("Degagements de LFPG"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(tmp.path() / "Couloir" / "LFPB.jpg"));

    std::vector<std::filesystem::path> opened;
    window->kmlWriter().setOpener([&opened](const std::filesystem::path& file) {
        opened.push_back(file);
        return true;
    });
    click("Command8"); // "Google Earth"
    EXPECT_TRUE(std::filesystem::exists(tmp.path() / "LFPG.kml"));
    EXPECT_TRUE(std::filesystem::exists(tmp.path() / "Deg-LFPG.kml"));
    EXPECT_EQ(opened.size(), 2u); // "Kml auto Open" is ticked

    click("Command2");
    const auto* audits = form->findChild<QGroupBox*>(QStringLiteral("Frame2"));
    ASSERT_NE(audits, nullptr);
    EXPECT_TRUE(audits->isVisible());
}

} // namespace
} // namespace orb
