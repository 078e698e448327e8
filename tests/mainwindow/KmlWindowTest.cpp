// The KML exports reached from the main window: the runway end and the aerodrome as point files,
// the online map and the decoder, the typed list, the route paste panel, the icon and colour
// choices, and the binder and alternates exports.
#include "kml/ui/KmlFileWriter.h"
#include "kml/ui/KmlListExports.h"
#include "kml/ui/KmlToolsPanel.h"
#include "mainwindow/MainControlsWidget.h"
#include "mainwindow/MainWindow.h"
#include "support/KmlWindowData.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace orb {
namespace {

// Drives the main window with synthetic mouse events over a temporary data folder, then judges
// each export by the text of the file written, the messages the scripted dialogs kept and the
// window's state. Two callbacks stand in for opening a written file and a web page, and record
// what they were given. The fixture prepares files and settings first, and start() builds the
// window from them, so whatever a test needs at load time must be in place before that call. The
// fixed clock keeps the date the same on every run.
const FixedClock kDec13(makeLocalDateTime(2026, 12, 13, 10, 45, 50));


using test::readFile;

// The window is declared after the folder, the settings and the dialogs it is built with, so it is
// destroyed before them.
class KmlWindow : public ::testing::Test {
  protected:
    // Stops short of creating the window, which leaves each test free to add files or settings
    // before start(). The saved "last" code is the aerodrome the tests then expect on display.
    void SetUp() override {
        tmp.write("APT2612.txt", test::kKmlCycle2612);
        test::writeKmlIcons(tmp);
        settings.save("data", "last", "LFPG");
    }
    // Returns void because ASSERT_TRUE needs it. A failed load leaves start() at that line, before
    // `controls` is set and the two callbacks are installed.
    void start() {
        window = std::make_unique<MainWindow>(tmp.path(), kDec13, settings, dialogs);
        ASSERT_TRUE(window->Form_Load());
        controls = window->controls();
        // The opener records the file and what it held at that moment.
        window->kmlWriter().setOpener([this](const std::filesystem::path& file) {
            opened.push_back({file.filename().string(), readFile(file)});
            return true;
        });
        window->kmlTools()->setPageOpener([this](const QUrl& url) {
            pages << url.toString();
            return true;
        });
    }
    // With no position given, the click lands in the middle of the widget.
    void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
    std::string file(const char* name) const { return readFile(tmp.path() / name); }
    bool exists(const char* name) const { return std::filesystem::exists(tmp.path() / name); }

    test::TempDir tmp;
    MemorySettings settings;
    test::ScriptedDialogs dialogs;
    std::unique_ptr<MainWindow> window;
    MainControlsWidget* controls = nullptr;
    std::vector<std::pair<std::string, std::string>> opened;
    QStringList pages;
};

TEST_F(KmlWindow, ClickingARunwayEndWritesItsPointFileThenOpensIt) {
    start();
    ASSERT_EQ(controls->Piste(0)->text().left(5), "RW08L");
    click(controls->Piste(0));
    const std::string text = file("RW08L.kml");
    EXPECT_NE(text.find("\r\nRW08L\r\n"), std::string::npos);
    // KML puts longitude before latitude: 2°31'00" E gives 2.51666666666667 and 49°01'10" N gives
    // 49.0194444444444, both to fifteen significant digits.
    EXPECT_NE(text.find("2.51666666666667,49.0194444444444"), std::string::npos);
    EXPECT_NE(text.find("PTA.BMP</href>"), std::string::npos); // the first icon, chosen at start-up
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].first, "RW08L.kml");
    EXPECT_EQ(opened[0].second, text); // opened only once complete
    EXPECT_TRUE(window->state().createdFiles.count(tmp.path() / "RW08L.kml"));
}

TEST_F(KmlWindow, TheAerodromeIconWritesItsFileAndHonoursKmlAutoOpen) {
    start();
    auto* autoOpen = controls->control<QCheckBox>("Check17");
    // The click below toggles the box, so it unticks it only if the box starts ticked.
    ASSERT_TRUE(autoOpen->isChecked());
    click(autoOpen); // "Kml auto Open" unticked
    EXPECT_EQ(window->state().options.openWrittenKml, 0);
    // Must come before the click that writes the file: the export takes the icon chosen at that
    // moment, here PTJ.BMP.
    click(controls->element("PT", 3)); // the icon choice
    EXPECT_FALSE(controls->Image5(6)->pixmap().isNull());
    EXPECT_FALSE(controls->Image5(7)->pixmap().isNull());
    click(controls->Image5(6));
    const std::string text = file("LFPG.kml");
    EXPECT_NE(text.find("PTJ.BMP</href>"), std::string::npos);
    EXPECT_NE(text.find("2.55777777777778,49.0163888888889"), std::string::npos);
    // The file exists by now, so an empty record shows that the unticked option stopped the
    // opening and not the writing.
    EXPECT_TRUE(opened.empty());
}

TEST_F(KmlWindow, AFileThatCannotBeWrittenIsReportedAndNotOpened) {
    // A directory already holding the output's name makes the write fail whatever the user's
    // rights, which a read-only file would not ensure.
    std::filesystem::create_directory(tmp.path() / "LFPG.kml");
    start();
    click(controls->Image5(6));
    EXPECT_TRUE(opened.empty());
    ASSERT_FALSE(dialogs.messages.isEmpty());
    EXPECT_TRUE(dialogs.messages.back().contains("LFPG.kml n'a pas pu être écrit")) << dialogs.messages.back().toStdString();
}

TEST_F(KmlWindow, TheMapIconOpensTheConfiguredMapOrSaysItIsMissing) {
    start();
    click(controls->Image5(7));
    EXPECT_TRUE(pages.isEmpty());
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].contains("PageCarte"));
    // Saved while the window is already running: the next click finds it, so the setting is read
    // at each click and not kept from the load.
    settings.save("data", "PageCarte", "https://maps.example.org/");
    click(controls->Image5(7));
    ASSERT_EQ(pages.size(), 1);
    // The map address takes latitude first, the reverse of the order in the KML files.
    EXPECT_EQ(pages[0], "https://maps.example.org/maps?ll=49.0163888888889,2.55777777777778&spn=0.05&t=h&hl=fr");
    // A javascript: value opens no page, so the count stays at the one from the previous click.
    settings.save("data", "PageCarte", "javascript:alert(1)");
    click(controls->Image5(7));
    EXPECT_EQ(pages.size(), 1);
}

TEST_F(KmlWindow, TheDecoderIsStartedWithResetAsTypedOrTheCode) {
    const auto record = tmp.path() / "argument.txt";
    // The script writes its argument under a temporary name and then renames it, so the record
    // appears only once complete. printf '%s' adds no newline, which lets the text be compared
    // exactly.
    const auto script = tmp.write("decoder.sh", "#!/bin/sh\nprintf '%s' \"$1\" > \"" + record.string() + ".tmp\"\nmv \"" +
                                                     record.string() + ".tmp\" \"" + record.string() + "\"\n");
    // The script needs its execute permission to be started as a program.
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    settings.save("data", "DravikDecoder", script.string());
    start();
    // isHidden() reads the widget's own flag, so the check does not depend on the main window
    // being on screen.
    ASSERT_FALSE(controls->Image5(8)->isHidden());
    // The decoder is a separate process, hence the wait of up to five seconds for its record.
    // Removing the record after reading it keeps the next call from taking the previous run's
    // argument for its own.
    const auto argument = [&] {
        EXPECT_TRUE(QTest::qWaitFor([&] { return std::filesystem::exists(record); }, 5000));
        const std::string text = readFile(record);
        std::filesystem::remove(record);
        return text;
    };
    controls->Text2(0)->setText("RESET");
    click(controls->Image5(8));
    EXPECT_EQ(argument(), "RESET");
    // Containing the word is not enough: "reset now" is not passed on, and the decoder gets the
    // displayed aerodrome's code.
    controls->Text2(0)->setText("reset now");
    click(controls->Image5(8));
    EXPECT_EQ(argument(), "LFPG");
}

TEST_F(KmlWindow, TypedListWritesTheFoundCodesAfterNamingTheOthers) {
    start();
    // Mixes the awkward inputs: lower case, a trailing space, an empty line and an unknown code.
    // Only XYZ counts as an error; LFPO is left out of the file without being reported.
    controls->Text7()->setPlainText("lfpg\nLFPO \n\nXYZ\nLFQA");
    controls->control<QLineEdit>("Text8")->setText("MaListe");
    click(controls->Btn(19));
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0], "Orbelins: 1 Erreurs XYZ");
    const std::string text = file("MaListe.kml");
    EXPECT_NE(text.find("<Document><name>MaListe\r\n</name>\r\n<Placemark><name>LFPG</name>"), std::string::npos);
    EXPECT_NE(text.find("<Placemark><name>LFQA</name>"), std::string::npos);
    EXPECT_EQ(text.find("LFPO"), std::string::npos);
    EXPECT_EQ(window->state().shownIcao, "LFPG"); // the display did not move
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].second, text);
    EXPECT_EQ(MainControlsWidget::backColor(controls->control("Text8")), QColor(255, 255, 255));
}

TEST_F(KmlWindow, TypedListNamesAreCheckedAndDefaultToOrbelins) {
    start();
    controls->Text7()->setPlainText("LFPO");
    // This name would put the file in the parent of the data folder. It is refused with a message
    // that quotes it, and nothing is written there.
    controls->control<QLineEdit>("Text8")->setText("../x");
    click(controls->Btn(19));
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].contains("../x"));
    EXPECT_FALSE(exists("../x.kml"));
    // An empty name is not an error: the default serves as both the file name and the document
    // name.
    controls->control<QLineEdit>("Text8")->clear();
    click(controls->Btn(19));
    EXPECT_NE(file("Orbelins.kml").find("<Document><name>Orbelins\r\n"), std::string::npos);
}

TEST_F(KmlWindow, TheSamplePlanGivesTheRouteFileAndTheRouteList) {
    start();
    window->Btn_Click(31); // the route paste panel
    ASSERT_FALSE(controls->Fraregrou(0)->isHidden());
    QTest::mouseDClick(controls->control("Label41"), Qt::LeftButton);
    EXPECT_TRUE(controls->Text17()->toPlainText().startsWith("LFPG N4900.6E00232.9 PG264 N4859.1E00220.8 PG265"));
    EXPECT_FALSE(exists("LFPG-VABB.kml")); // filling the text writes nothing
    click(controls->element("Label22", 4)); // blue line
    click(controls->Btn(32));
    EXPECT_EQ(controls->element<QListWidget>("List27", 0)->count(), 255);
    EXPECT_EQ(controls->element<QListWidget>("List27", 1)->count(), 128);
    EXPECT_EQ(window->state().kml.routeList.size(), 128u);
    EXPECT_EQ(controls->Text4(0)->text(), "LFPG");
    EXPECT_EQ(controls->Text4(1)->text(), "VABB");
    const std::string text = file("LFPG-VABB.kml");
    // KML colours run alpha, blue, green, red, so FFFF0000 is opaque blue.
    EXPECT_NE(text.find("<LineStyle><color>FFFF0000</color>"), std::string::npos);
    EXPECT_NE(text.find("VABB-VAAH</name>"), std::string::npos);
    EXPECT_NE(text.find((tmp.path() / "PTJ.BMP").string() + "</href>"), std::string::npos);
    EXPECT_EQ(window->state().kml.lineColour, "FFFF0000"); // the user's colour is kept
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].first, "LFPG-VABB.kml");

    // "Couloir" with a route already read does not read the text again.
    std::filesystem::remove(tmp.path() / "LFPG-VABB.kml");
    // If this text were read, the 128 points of the sample would be replaced. The count below
    // shows they stay, and the file removed above is not written again.
    controls->Text17()->setPlainText("ABCD N4900.6E00232.9");
    click(controls->Btn(34));
    EXPECT_FALSE(exists("LFPG-VABB.kml"));
    EXPECT_FALSE(exists("ABCD-ABCD.kml"));
    EXPECT_EQ(window->state().kml.routeList.size(), 128u);
}

// The bar beside the colour swatches shows the line colour in use: red when the window opens, as
// the lines are drawn, then the colour of every swatch clicked, the first one again after others;
// a route drawn in the first swatch's colour leaves the bar red.
TEST_F(KmlWindow, TheColourBarShowsTheLineColourFromTheStartAndFollowsEverySwatch) {
    start();
    // isVisible() is true only when the parents are shown too, so the checks below need the window
    // itself shown.
    window->show();
    click(controls->Btn(3)); // "Modules": the route tools
    QWidget* bar = controls->control("Label23");
    ASSERT_TRUE(bar->isVisible());
    const QColor red(255, 0, 0);
    const auto shown = [](const QWidget* w) { return MainControlsWidget::backColor(w).name().toStdString(); };
    EXPECT_EQ(MainControlsWidget::backColor(bar), red) << shown(bar);
    EXPECT_EQ(bar->property("tag").toString(), "0");
    EXPECT_EQ(window->state().kml.lineColour, "FF0000FF");

    struct Swatch {
        int index;
        QColor screen;   // the swatch's colour, and the bar's once it is clicked
        // Kept apart from the screen colour because one does not always follow from the other:
        // swatch 4 shows (0,0,192) but draws FFFF0000, which is blue 255, and swatch 6 shows
        // (128,128,255) but draws blue 255, green 153, red 0.
        const char* kml; // the lines' colour
    };
    // Starts with white because the bar is already red: clicking swatch 0 first would pass even if
    // the bar ignored clicks. Swatch 0 then comes second and again last, each time after another
    // colour.
    for (const Swatch& s :
         {Swatch{3, QColor(255, 255, 255), "FFFFFFFF"}, Swatch{0, red, "FF0000FF"},
          Swatch{1, QColor(255, 255, 0), "FF00FFFF"}, Swatch{2, QColor(255, 0, 255), "FFFF00FF"},
          Swatch{4, QColor(0, 0, 192), "FFFF0000"}, Swatch{5, QColor(0, 255, 0), "FF00FF00"},
          Swatch{6, QColor(128, 128, 255), "FFFF9900"}, Swatch{0, red, "FF0000FF"}}) {
        SCOPED_TRACE(s.index);
        QWidget* swatch = controls->element("Label22", s.index);
        ASSERT_TRUE(swatch->isVisible());
        EXPECT_EQ(MainControlsWidget::backColor(swatch), s.screen) << shown(swatch);
        click(swatch);
        EXPECT_EQ(MainControlsWidget::backColor(bar), s.screen) << shown(bar);
        EXPECT_EQ(bar->property("tag").toString(), QString::number(s.index));
        EXPECT_EQ(window->state().kml.lineColour, s.kml);
    }

    click(controls->Btn(31)); // "OFP Lido": the route paste panel, filled with the sample plan
    ASSERT_TRUE(controls->Fraregrou(0)->isVisible());
    QTest::mouseDClick(controls->control("Label41"), Qt::LeftButton);
    click(controls->Btn(32));
    EXPECT_NE(file("LFPG-VABB.kml").find("<LineStyle><color>FF0000FF</color>"), std::string::npos);
    EXPECT_EQ(MainControlsWidget::backColor(bar), red) << shown(bar);
    EXPECT_EQ(bar->property("tag").toString(), "0");
}

// The file takes its name from the first and last points, LFPG and LFPO. The refused plan empties
// the route list instead of leaving the two earlier points in it, and the message quotes the
// faulty position.
TEST_F(KmlWindow, CouloirReadsThePlanWhenThereIsNoRouteAndABadPositionIsRefused) {
    start();
    controls->Text17()->setPlainText("LFPG N4900.6E00232.9 LFPO N4843.6E00222.4");
    click(controls->Btn(34));
    EXPECT_TRUE(exists("LFPG-LFPO.kml"));
    EXPECT_EQ(window->state().kml.routeList.size(), 2u);
    controls->Text17()->setPlainText("LFPG N49X0.6E00232.9");
    click(controls->Btn(32));
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].contains("N49X0.6E00232.9"));
    EXPECT_TRUE(window->state().kml.routeList.empty());
    EXPECT_FALSE(exists("LFPG-LFPG.kml"));
}

TEST_F(KmlWindow, BinderExportDescribesDeclaresItsStyleLeavesOutAndNeverOpens) {
    start();
    const auto inputs = window->kmlLists()->binderMapInputs(window->jobSnapshot());
    // The returned codes are those found, which is not the same as those written: LFPO is returned
    // but has no placemark in the file, while NONE is reported and not returned.
    const std::vector<std::string> found =
        window->kmlLists()->ExpClasseurKML("BINDER1", "LFPG\r\nLFPO\r\nLFQA\r\nNONE", inputs, false);
    EXPECT_EQ(found, (std::vector<std::string>{"LFPG", "LFPO", "LFQA"}));
    EXPECT_EQ(dialogs.messages, QStringList{"Orbelins: 1 Erreurs NONE"});
    const std::string text = file("BINDER1.kml");
    EXPECT_NE(text.find("<Style id='placemark-green'>"), std::string::npos);
    EXPECT_NE(text.find("<styleUrl>#placemark-green</styleUrl>"), std::string::npos);
    EXPECT_EQ(text.find("<name>LFPO</name>"), std::string::npos); // ARETIRER holds LFPO
    EXPECT_NE(text.find("<name>LFQA</name>"), std::string::npos);
    // The automatic opening option was not unticked here, so this export leaves the file unopened
    // regardless of it.
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(window->state().kml.style, "placemark-green");
}

TEST_F(KmlWindow, DestinationAndAlternatesGetTheirOwnIconsAndKeepTheUsersChoice) {
    start();
    click(controls->element("PT", 1));
    // A copy taken before the export, which uses two other icons, so that the last check can tell
    // whether the user's choice survived.
    const std::string chosen = window->state().kml.icon;
    // Writes two files: LFPG.kml for the destination and Deg-LFPG.kml for its alternates, each
    // with an icon of its own.
    window->kmlLists()->exportDestinationAndAlternates("LFPG", {"LFPO", "LFQA"});
    EXPECT_NE(file("LFPG.kml").find("PTV.BMP</href>"), std::string::npos);   // PT(6)
    const std::string alternates = file("Deg-LFPG.kml");
    EXPECT_NE(alternates.find("PTM.BMP</href>"), std::string::npos);         // PT(4)
    EXPECT_NE(alternates.find("<name>LFQA</name>"), std::string::npos);
    EXPECT_EQ(window->state().kml.icon, chosen);
}

} // namespace
} // namespace orb
