// The corridor panel driven through the main window on a copy of the sample data: "Couloir"
// opens it, the fleet boxes and the ETOPS criteria set the width, "Calcul" lists the aerodromes
// of LFPG -> KJFK and writes the KML file, "Dossier" writes and shows the report, STOP ends a
// run, a result line shows its aerodrome, and bad codes are refused with a message.
#include "common/TextFile.h"
#include "corridor/ui/CorridorPanel.h"
#include "kml/ui/KmlFileWriter.h"
#include "mainwindow/MainControlsWidget.h"
#include "mainwindow/MainWindow.h"
#include "support/FileTimes.h"
#include "support/LayoutCheck.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <filesystem>
#include <functional>
#include <map>

namespace orb {
namespace {

const FixedClock kDec13(makeLocalDateTime(2026, 12, 13, 10, 45, 50));

class CorridorWindow : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::copy(ORBELINS_SAMPLE_DIR, tmp.path(), std::filesystem::copy_options::recursive);
        adjustData();
        test::dateFilesFrom(tmp.path(), kDec13.now() - std::chrono::days(1)); // fetched the day before
        window = std::make_unique<MainWindow>(tmp.path(), kDec13, settings, dialogs);
        ASSERT_TRUE(window->Form_Load());
        controls = window->controls();
        window->resize(1600, 1000);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->kmlWriter().setOpener([this](const std::filesystem::path& file) {
            opened.push_back(file);
            return true;
        });
        clickMenu(20); // "Couloir"
        ASSERT_FALSE(controls->control(QStringLiteral("FraCouloir"))->isHidden());
    }
    void clickMenu(int index) {
        QLabel* entry = controls->Btn(index);
        entry->show();
        QTest::mouseClick(entry, Qt::LeftButton);
    }
    // Changes to the copied data before the window starts.
    virtual void adjustData() {}
    template <class W = QWidget> W* find(const QString& name) const { return controls->control<W>(name); }
    QCheckBox* box(const QString& name) const { return find<QCheckBox>(name); }
    void route(const char* dep, const char* dest) {
        controls->Text4(0)->setText(QString::fromLatin1(dep));
        controls->Text4(1)->setText(QString::fromLatin1(dest));
    }
    void setWidth(const char* width) {
        find<QLineEdit>(QStringLiteral("TCouloir"))->clear();
        QTest::keyClicks(find<QLineEdit>(QStringLiteral("TCouloir")), QString::fromLatin1(width));
    }
    // The pixels of the progress picture Picture5 that a step's box coloured (not its white ground).
    int progressDrawn() const {
        const QPixmap picture = find<QLabel>(QStringLiteral("Picture5"))->pixmap();
        const QImage image = picture.toImage();
        int drawn = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                drawn += image.pixelColor(x, y) != QColor(Qt::white);
            }
        }
        return drawn;
    }
    std::vector<std::string> list(const QString& name) const {
        std::vector<std::string> out;
        auto* l = find<QListWidget>(name);
        for (int i = 0; i < l->count(); ++i) {
            out.push_back(l->item(i)->text().toStdString());
        }
        return out;
    }

    test::TempDir tmp;
    MemorySettings settings;
    test::ScriptedDialogs dialogs;
    std::unique_ptr<MainWindow> window;
    MainControlsWidget* controls = nullptr;
    std::vector<std::filesystem::path> opened;
};

TEST_F(CorridorWindow, GreatCircleListsTheAerodromesWritesTheKmlAndTheReport) {
    route("lfpg", "kjfk");
    QTest::mouseClick(box(QStringLiteral("cbfms(11)")), Qt::LeftButton); // 772: ticks the ETOPS criteria
    QTest::mouseClick(box(QStringLiteral("Check18")), Qt::LeftButton);   // which are dropped again
    EXPECT_FALSE(find(QStringLiteral("FraTCOULOIR"))->isHidden());
    setWidth("420");
    QTest::mouseClick(box(QStringLiteral("Check19")), Qt::LeftButton);
    QTest::mouseClick(box(QStringLiteral("Check14")), Qt::LeftButton);
    clickMenu(21); // "Calcul"
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join("\n").toStdString();
    const auto codes = list(QStringLiteral("List24(0)"));
    ASSERT_GT(codes.size(), 4u);
    EXPECT_EQ(codes.front().rfind("Distance: ", 0), 0u);
    EXPECT_EQ(codes[1].substr(0, 5), "     ");
    const auto keys = list(QStringLiteral("List25(0)"));
    ASSERT_FALSE(keys.empty());
    EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
    EXPECT_EQ(keys.front().size(), 12u);
    EXPECT_TRUE(find<QLabel>(QStringLiteral("Label27"))->text().endsWith(QStringLiteral("Terrains listés.")));
    EXPECT_TRUE(find<QPlainTextEdit>(QStringLiteral("Text7"))->toPlainText().contains(QStringLiteral("KJFK")));
    EXPECT_TRUE(controls->Btn(30)->isHidden());
    EXPECT_FALSE(find(QStringLiteral("Check16"))->isHidden());
    EXPECT_TRUE(controls->Btn(21)->isEnabled());

    const auto kml = tmp.path() / "LFPG_KJFK_420Nm.kml";
    ASSERT_TRUE(std::filesystem::exists(kml));
    EXPECT_EQ(std::system(("xmllint --noout '" + kml.string() + "'").c_str()), 0);
    const auto report = tmp.path() / "Couloir" / "CouloirLFPG_KJFK_420Nm.html";
    ASSERT_TRUE(std::filesystem::exists(report));
    EXPECT_TRUE(std::filesystem::exists(tmp.path() / "Couloir" / "legende.jpg"));
    EXPECT_TRUE(std::filesystem::exists(tmp.path() / "Couloir" / (keys.front().substr(8) + ".jpg")));
    EXPECT_EQ(window->corridorPanel()->lastReport(), report);
    EXPECT_FALSE(find(QStringLiteral("Frame17"))->isHidden());

    // A click on a listed aerodrome shows it.
    auto* names = find<QListWidget>(QStringLiteral("List24(1)"));
    const QRect row = names->visualItemRect(names->item(1));
    QTest::mouseClick(names->viewport(), Qt::LeftButton, {}, row.center());
    EXPECT_EQ(controls->T(0)->text().toStdString(), codes[1].substr(5));
}

TEST_F(CorridorWindow, EtopsCountsAreColouredOnCompanyLists) {
    route("LFPG", "KJFK");
    QTest::mouseClick(box(QStringLiteral("cbfms(11)")), Qt::LeftButton); // 772
    EXPECT_TRUE(box(QStringLiteral("Check18"))->isChecked());
    EXPECT_EQ(find<QLineEdit>(QStringLiteral("TCouloir"))->text(), "840");
    EXPECT_TRUE(find(QStringLiteral("FraTCOULOIR"))->isHidden());
    window->state().lists.companyMode = true; // the lists of the company documentation
    clickMenu(21);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join("\n").toStdString();
    auto* count = controls->element<QLabel>(QStringLiteral("Label33"), 3);
    EXPECT_FALSE(count->text().isEmpty());
    EXPECT_TRUE(count->styleSheet().contains(QStringLiteral("background-color")));
    const QString caption = controls->element<QLabel>(QStringLiteral("Label21"), 6)->text();
    EXPECT_TRUE(caption.startsWith(QStringLiteral("ETOPS")) || caption.startsWith(QStringLiteral("Terrains")) ||
                caption == QStringLiteral("Sortie ETOPS"))
        << caption.toStdString();
    QTest::mouseClick(box(QStringLiteral("cbfms(3)")), Qt::LeftButton); // 320 drops the criteria
    EXPECT_FALSE(box(QStringLiteral("Check18"))->isChecked());
    EXPECT_FALSE(box(QStringLiteral("cbfms(11)"))->isChecked());
    EXPECT_EQ(find<QLineEdit>(QStringLiteral("TCouloir"))->text(), "100");
    EXPECT_FALSE(find(QStringLiteral("FraTCOULOIR"))->isHidden());
}

TEST_F(CorridorWindow, StopEndsTheRunAndRestoresThePanel) {
    route("LFPG", "YSSY");
    setWidth("20");
    QTest::mouseClick(box(QStringLiteral("Check14")), Qt::LeftButton);
    QTimer::singleShot(0, [this] {
        EXPECT_FALSE(controls->Btn(30)->isHidden());
        EXPECT_FALSE(controls->Btn(21)->isEnabled());
        clickMenu(30); // "STOP"
    });
    clickMenu(21);
    EXPECT_TRUE(window->corridorPanel()->lastResult().stopped);
    EXPECT_TRUE(controls->Btn(30)->isHidden());
    EXPECT_FALSE(find(QStringLiteral("Check16"))->isHidden());
    EXPECT_TRUE(window->corridorPanel()->lastReport().empty()); // no report after STOP
}

// The switch to the next cycle (which has no status file) while the corridor walks: the walk
// reads the aerodrome and status files it started with to its end, and lists what the same run
// lists without the switch.
TEST_F(CorridorWindow, ACycleSwitchDuringTheWalkChangesNothingOfIt) {
    route("LFPG", "KJFK");
    clickMenu(21);
    const auto codes = list(QStringLiteral("List24(0)"));
    const auto keys = list(QStringLiteral("List25(0)"));
    ASSERT_GT(codes.size(), 4u);
    ASSERT_EQ(controls->Btn(7)->text(), "Voir 2613");
    bool switchedDuringTheWalk = false;
    QTimer::singleShot(0, window.get(), [this, &switchedDuringTheWalk] {
        window->Btn_Click(7); // "Voir 2613"
        switchedDuringTheWalk = window->corridorPanel()->running() && window->state().currentCycle == "2613";
    });
    clickMenu(21);
    EXPECT_TRUE(switchedDuringTheWalk);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join("\n").toStdString();
    EXPECT_EQ(list(QStringLiteral("List24(0)")), codes);
    EXPECT_EQ(list(QStringLiteral("List25(0)")), keys);
}

TEST_F(CorridorWindow, RefusalsAreSaidAndTheFlightPlanIsAskedFor) {
    struct Case {
        const char* dep;
        const char* dest;
        const char* width;
        const char* message;
    };
    const Case cases[] = {{"LFPG", "LFPG", "100", "même terrain"},
                          {"LFPG", "ZZZZ", "100", "absent"},
                          {"LFPG", "KJ", "100", "code OACI"},
                          {"LFPG", "KJFK", "abc", "largeur"}};
    for (const Case& c : cases) {
        dialogs.messages.clear();
        route(c.dep, c.dest);
        setWidth(c.width);
        clickMenu(21);
        ASSERT_EQ(dialogs.messages.size(), 1);
        EXPECT_TRUE(dialogs.messages[0].contains(QString::fromUtf8(c.message))) << dialogs.messages[0].toStdString();
        EXPECT_TRUE(controls->Btn(30)->isHidden());
        EXPECT_TRUE(controls->Btn(21)->isEnabled());
    }
    // End-circle radii that are not a number of nautical miles from 0 to 10800 are refused by
    // name before the walk; the corridor and its circles are not computed.
    const struct {
        const char* box;
        const char* radius;
        const char* message;
    } radii[] = {
        {"CerclDes", "abc",
         "Le rayon du cercle à destination « abc » n'est pas un nombre de milles nautiques de 0 (pas de "
         "cercle) à 10800"},
        {"CerclDes", "-50", "Le rayon du cercle à destination « -50 »"},
        {"CerclDes", "1e9", "Le rayon du cercle à destination « 1e9 »"},
        {"CerclDes", "20000", "Le rayon du cercle à destination « 20000 »"},
        {"CerclDep", "", "Le rayon du cercle au départ «  »"},
        {"CerclDep", "-0.5", "Le rayon du cercle au départ « -0.5 »"},
    };
    route("LFPG", "KJFK");
    setWidth("100");
    for (const auto& c : radii) {
        dialogs.messages.clear();
        QLineEdit* radius = find<QLineEdit>(QString::fromLatin1(c.box));
        const QString kept = radius->text();
        radius->setText(QString::fromLatin1(c.radius));
        clickMenu(21);
        ASSERT_EQ(dialogs.messages.size(), 1) << c.radius;
        EXPECT_TRUE(dialogs.messages[0].contains(QString::fromUtf8(c.message)))
            << dialogs.messages[0].toStdString();
        EXPECT_TRUE(list(QStringLiteral("List24(0)")).empty()) << c.radius;
        radius->setText(kept);
    }
    dialogs.messages.clear();
    find<QRadioButton>(QStringLiteral("Option5(3)"))->click();
    EXPECT_TRUE(find(QStringLiteral("Frame26"))->isHidden());
    clickMenu(21);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].contains(QStringLiteral("Veuillez d'abord entrer un OFP Lido !")));
    find<QRadioButton>(QStringLiteral("Option5(0)"))->click();
    EXPECT_FALSE(find(QStringLiteral("Frame26"))->isHidden());
}

// A radius of 0 drops its end circle: the corridor is computed, the circle neither searched nor
// drawn; a trailing "Nm" is read as the unit.
TEST_F(CorridorWindow, ZeroDropsAnEndCircle) {
    route("LFPG", "KJFK");
    setWidth("100");
    QTest::mouseClick(box(QStringLiteral("Check19")), Qt::LeftButton);
    box(QStringLiteral("Check(8)"))->setChecked(true);
    find<QLineEdit>(QStringLiteral("CerclDes"))->setText(QStringLiteral("0"));
    find<QLineEdit>(QStringLiteral("CerclDep"))->setText(QStringLiteral("50 Nm"));
    clickMenu(21);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join("\n").toStdString();
    EXPECT_GT(list(QStringLiteral("List24(0)")).size(), 1u);
    std::vector<double> endRadiiNm;
    for (const SearchCircle& search : window->corridorPanel()->lastResult().searches) {
        if (search.endCircle) {
            endRadiiNm.push_back(search.radiusM / 1852);
        }
    }
    EXPECT_EQ(endRadiiNm, std::vector<double>{50});
    EXPECT_TRUE(std::filesystem::exists(tmp.path() / "LFPG_KJFK_100Nm.kml"));
}

// The width typed with its unit or a sign is read as the end circles read theirs; the map file
// is named after the number.
TEST_F(CorridorWindow, AWidthTypedWithItsUnitOrASignIsRead) {
    route("LFPG", "KJFK");
    QTest::mouseClick(box(QStringLiteral("Check19")), Qt::LeftButton);
    for (const char* width : {"420 Nm", "+420"}) {
        SCOPED_TRACE(width);
        std::filesystem::remove(tmp.path() / "LFPG_KJFK_420Nm.kml");
        dialogs.messages.clear();
        setWidth(width);
        clickMenu(21);
        EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join("\n").toStdString();
        EXPECT_GT(list(QStringLiteral("List24(0)")).size(), 1u);
        EXPECT_TRUE(std::filesystem::exists(tmp.path() / "LFPG_KJFK_420Nm.kml"));
    }
}

// The sample with one more aerodrome, ZZQB, whose position field holds its latitude alone.
class RefusedCorridorWindow : public CorridorWindow {
  protected:
    void adjustData() override {
        std::ofstream apt(tmp.path() / "APT2612.txt", std::ios::binary | std::ios::app);
        apt << "liZZQBcy2612noBRAVO@1.0\xB0Wal1200'hoCA00Ylr9000poN48000000\r\n"
               "RW10 2800X45poN48100000E002000000[100\xB0]sd0revtASPHALTpcn30/F/A/W/T\r\n";
    }
    // Every file of the data folder with its size and time: what an export wrote or replaced.
    std::map<std::filesystem::path, std::pair<std::uintmax_t, std::filesystem::file_time_type>> files() const {
        std::map<std::filesystem::path, std::pair<std::uintmax_t, std::filesystem::file_time_type>> out;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(tmp.path())) {
            if (entry.is_regular_file()) {
                out[entry.path()] = {entry.file_size(), entry.last_write_time()};
            }
        }
        return out;
    }
};

// A run refused by any of its checks, on any track, first clears what every run clears: after
// LFPG -> EGPH the lists, the keys and Text7 are empty, Label27 reads "0 Terrain listé.", the
// progress picture Picture5 holds no box, the codes stand as checked, and "Liste Arpt" and
// "Cercles Influence" find no code of the run before.
TEST_F(RefusedCorridorWindow, ARefusedRunLeavesNothingOfTheRunBefore) {
    dialogs.messages.clear(); // what the start-up said of ZZQB
    const std::vector<std::string> plan = {"LFPG|N4900.8E00233.5", "EGPH|N5557.0W00322.3"};
    const struct {
        const char* what;
        int track; // Option5
        const char* dep;
        const char* dest;
        std::vector<std::string> plan;
        const char* width;
        const char* destinationRadius;
        const char* message;
        const char* caption; // Label21(6)
    } cases[] = {
        {"same code", 2, "LFPG", " lfpg ", {}, "100", "150", "même terrain", "Terrains :"},
        {"absent code", 2, "lfpg", "ZZZZ", {}, "100", "150", "Le terrain ZZZZ est absent", "Terrains :"},
        {"no destination", 2, "LFPG", "", {}, "100", "150", "Veuillez entrer les codes OACI", "Terrains :"},
        {"not a code", 2, "LFPG", "EG", {}, "100", "150", "n'est pas un code OACI", "Terrains :"},
        {"refused position", 0, "LFPG", "ZZQB", {}, "100", "150", "ZZQB n'a pas de position lisible",
         "Terrains :"},
        {"refused width", 1, "LFPG", "EGPH", {}, "abc", "150", "La largeur du couloir « abc »", "Terrains :"},
        {"refused radius", 2, "LFPG", "EGPH", {}, "100", "-50", "Le rayon du cercle à destination",
         "Terrains :"},
        {"plan, same code", 3, "LFPG", "LFPG", plan, "100", "150", "même terrain", "Terrains :"},
        {"plan, refused position", 3, "LFPG", "ZZQB", plan, "100", "150", "ZZQB n'a pas de position",
         "Terrains :"},
        {"plan, unreadable point", 3, "LFPG", "EGPH", {"LFPG|N4900.8E00233.5", "BAD|N49XX.8E00233.5"}, "100",
         "150", "La position « N49XX.8E00233.5 »", "Terrains :"},
        {"plan without a point", 3, "LFPG", "EGPH", {"DEGAGEMENT| "}, "100", "150", "Veuillez d'abord entrer",
         "Terrains :"},
        {"tube, absent code", 4, "LFPG", "ZZZZ", plan, "100", "150", "Le terrain ZZZZ est absent",
         " Cercles d'influence inscrits"},
        {"tube, refused position", 4, "ZZQB", "EGPH", plan, "100", "150", "ZZQB n'a pas de position",
         " Cercles d'influence inscrits"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        find<QRadioButton>(QStringLiteral("Option5(2)"))->click();
        find<QLineEdit>(QStringLiteral("CerclDes"))->setText(QStringLiteral("150"));
        route("LFPG", "EGPH");
        setWidth("100");
        clickMenu(21);
        ASSERT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join("\n").toStdString();
        ASSERT_EQ(list(QStringLiteral("List24(0)")).front(), "Distance: 469 Nm");
        ASSERT_FALSE(list(QStringLiteral("List25(0)")).empty());
        ASSERT_TRUE(find<QPlainTextEdit>(QStringLiteral("Text7"))->toPlainText().contains(QStringLiteral("EGPH")));
        ASSERT_GT(progressDrawn(), 0) << "the run's progress boxes";

        find<QRadioButton>(QStringLiteral("Option5(%1)").arg(c.track))->click();
        window->state().kml.routeList = c.plan;
        route(c.dep, c.dest);
        setWidth(c.width);
        find<QLineEdit>(QStringLiteral("CerclDes"))->setText(QString::fromLatin1(c.destinationRadius));
        clickMenu(21);
        ASSERT_EQ(dialogs.messages.size(), 1);
        EXPECT_TRUE(dialogs.messages[0].contains(QString::fromUtf8(c.message))) << dialogs.messages[0].toStdString();
        dialogs.messages.clear();
        EXPECT_TRUE(list(QStringLiteral("List24(0)")).empty());
        EXPECT_TRUE(list(QStringLiteral("List24(1)")).empty());
        EXPECT_TRUE(list(QStringLiteral("List25(0)")).empty());
        EXPECT_TRUE(find<QPlainTextEdit>(QStringLiteral("Text7"))->toPlainText().isEmpty());
        EXPECT_EQ(find<QLabel>(QStringLiteral("Label27"))->text(), QStringLiteral("0 Terrain listé."));
        EXPECT_EQ(controls->element<QLabel>(QStringLiteral("Label21"), 6)->text(), QString::fromUtf8(c.caption));
        EXPECT_EQ(controls->Text4(0)->text(), QString::fromLatin1(c.dep).trimmed().toUpper());
        EXPECT_EQ(controls->Text4(1)->text(), QString::fromLatin1(c.dest).trimmed().toUpper());
        EXPECT_TRUE(controls->Btn(30)->isHidden());
        EXPECT_EQ(progressDrawn(), 0) << "Picture5 is cleared at every run";

        // The exports of the typed list find it empty: nothing is written, the circles say so.
        const auto before = files();
        clickMenu(19); // "Liste Arpt"
        clickMenu(45); // "Cercles Influence"
        EXPECT_EQ(files(), before);
        ASSERT_EQ(dialogs.messages.size(), 1) << dialogs.messages.join("\n").toStdString();
        EXPECT_TRUE(dialogs.messages[0].startsWith(QStringLiteral("Orbelins: Il faut mettre au moins un terrain")));
        dialogs.messages.clear();
    }
}

// Started in company mode, as every start after the first.
class CompanyCorridorWindow : public CorridorWindow {
  protected:
    void adjustData() override { settings.save("Data", "Terrains8", "1"); }
    QLabel* label(const char* name, int index) const {
        return controls->element<QLabel>(QString::fromLatin1(name), index);
    }
};

// The ETOPS criteria take 840 Nm whatever the hidden width box holds. "772" ticked on the world's
// lists and kept through the switch back to the company's (whose rebuild puts the stored 420 Nm
// into the box): the run lists what the run started on the company's lists lists, the 25
// aerodromes of LFPG -> KJFK that include KBOS and, 219 to 306 Nm off the great circle (beyond
// 420 Nm's half-width, within 840 Nm's), CYQB, CYUL, CYOW, EGAA and EGPF.
TEST_F(CompanyCorridorWindow, EtopsCriteriaKeepTheirWidthThroughAListSwitch) {
    ASSERT_FALSE(controls->Image7()->isHidden());
    route("LFPG", "KJFK");
    QTest::mouseClick(box(QStringLiteral("cbfms(11)")), Qt::LeftButton); // 772
    ASSERT_EQ(find<QLineEdit>(QStringLiteral("TCouloir"))->text(), "840");
    clickMenu(21);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join("\n").toStdString();
    const std::vector<std::string> rows = list(QStringLiteral("List24(0)"));
    EXPECT_EQ(find<QLabel>(QStringLiteral("Label27"))->text(), QStringLiteral("25 Terrains listés."));
    for (const char* code : {"KBOS", "CYQB", "CYUL", "CYOW", "EGAA", "EGPF", "KJFK"}) {
        EXPECT_NE(std::find(rows.begin(), rows.end(), std::string("     ") + code), rows.end()) << code;
    }

    // 772 unticked (the criteria stay), the world's lists, 772 again, the company's lists again.
    QTest::mouseClick(box(QStringLiteral("cbfms(11)")), Qt::LeftButton);
    clickMenu(56);
    ASSERT_TRUE(controls->Image7()->isHidden());
    QTest::mouseClick(box(QStringLiteral("cbfms(11)")), Qt::LeftButton);
    ASSERT_EQ(find<QLineEdit>(QStringLiteral("TCouloir"))->text(), "840");
    clickMenu(56);
    ASSERT_FALSE(controls->Image7()->isHidden());
    ASSERT_TRUE(box(QStringLiteral("Check18"))->isChecked());
    ASSERT_TRUE(box(QStringLiteral("cbfms(11)"))->isChecked());
    ASSERT_TRUE(find(QStringLiteral("FraTCOULOIR"))->isHidden());
    ASSERT_EQ(find<QLineEdit>(QStringLiteral("TCouloir"))->text(), "420"); // the stored width
    clickMenu(21);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join("\n").toStdString();
    EXPECT_EQ(list(QStringLiteral("List24(0)")), rows);
    EXPECT_EQ(find<QLabel>(QStringLiteral("Label27"))->text(), QStringLiteral("25 Terrains listés."));
}

// A run without the ETOPS analysis ("Tout") leaves nothing of the last run's ETOPS names, counts
// and colours.
TEST_F(CompanyCorridorWindow, ARunWithoutEtopsAnalysisClearsTheLastCounts) {
    route("LFPG", "KJFK");
    QTest::mouseClick(box(QStringLiteral("cbfms(11)")), Qt::LeftButton); // 772
    clickMenu(21);
    ASSERT_FALSE(label("Label33b", 0)->text().isEmpty());
    ASSERT_FALSE(label("Label33", 0)->styleSheet().isEmpty());

    route("LFPG", "LFPO");
    QTest::mouseClick(box(QStringLiteral("cbfms(0)")), Qt::LeftButton); // Tout
    clickMenu(21);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join("\n").toStdString();
    EXPECT_GT(list(QStringLiteral("List24(0)")).size(), 1u);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(label("Label33b", k)->text(), QString()) << k;
        EXPECT_EQ(label("Label33", k)->text(), QString()) << k;
        EXPECT_EQ(label("Label33", k)->styleSheet(), QString()) << k;
    }
}

// The company's lists (Image7 shown) of three aerodromes, each with its influence radius.
class RouteTubeWindow : public CorridorWindow {
  protected:
    void adjustData() override {
        tmp.write("StatusPPV2612.txt", "LFPG|CDG|ST320-3|PPV3|CI50\r\n"
                                       "EGLL|LHR|ST320-3|PPV3|CI50\r\n"
                                       "LFPO|ORY|ST320-3|PPV2|CI10\r\n");
        settings.save("Data", "Terrains8", "1");
    }
};

// No fleet box ticked: "Tout" is ticked, every aerodrome of the list is a candidate. The route
// points stand within 1 NM of LFPG and EGLL, inside their 50 NM circles; the middle of the
// 188 NM leg is 90 NM from LFPO, outside its 10 NM circle.
TEST_F(RouteTubeWindow, RouteTubeWithToutHandsItsCodesToTheCircles) {
    ASSERT_FALSE(controls->Image7()->isHidden());
    window->state().kml.routeList = {"LFPG|N4900.8E00233.5", "EGLL|N5128.6W00027.7"};
    find<QRadioButton>(QStringLiteral("Option5(4)"))->click();
    route("LFPG", "EGLL");
    QTest::mouseClick(box(QStringLiteral("Check19")), Qt::LeftButton);
    clickMenu(21);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
    EXPECT_TRUE(box(QStringLiteral("cbfms(0)"))->isChecked());
    EXPECT_EQ(find<QPlainTextEdit>(QStringLiteral("Text7"))->toPlainText(), QStringLiteral("LFPG\nEGLL"));
    EXPECT_EQ(find<QLabel>(QStringLiteral("Label27"))->text(), QStringLiteral("2 Terrains listés."));
    EXPECT_TRUE(std::filesystem::exists(tmp.path() / "CerclesInfluence_LFPG_EGLL.kml"));
    EXPECT_EQ(controls->element<QLabel>(QStringLiteral("Label21"), 6)->text(), " Cercles d'influence inscrits");
}

// The tube's circle file gives its points icon PT(4) (PTM.BMP), and the icon the user chose (PT(0),
// PTA.BMP) stays the one of the next exports. The circle list's name Text8 ends as the menu's
// circles leave it: empty for a list, "CI" or "CI-" and the code for one code, the tube's own name
// when no circle is drawn or written.
TEST_F(RouteTubeWindow, TheTubesCirclesCarryIconFourAndNameTheListAsTheirCodesDo) {
    const std::vector<std::string> bothEnds = {"LFPG|N4900.8E00233.5", "EGLL|N5128.6W00027.7"};
    const std::vector<std::string> egllOnly = {"EGLL|N5128.6W00027.7"}; // the departure is no route point
    const std::vector<std::string> midAtlantic = {"OCEAN|N4500.0W03000.0"};
    const struct {
        const char* what;
        std::vector<std::string> plan;
        bool filled;
        bool writeKml;
        const char* text7;
        const char* text8;
    } cases[] = {
        {"two codes", bothEnds, false, true, "LFPG\nEGLL", ""},
        {"one code", egllOnly, false, true, "EGLL", "CIEGLL"},
        {"one code, filled", egllOnly, true, true, "EGLL", "CI-EGLL"},
        {"no code", midAtlantic, false, true, "", "CerclesInfluence_LFPG_EGLL"},
        {"no map file", bothEnds, false, false, "LFPG\nEGLL", "CerclesInfluence_LFPG_EGLL"},
    };
    find<QRadioButton>(QStringLiteral("Option5(4)"))->click();
    ASSERT_TRUE(window->state().kml.icon.ends_with("PTA.BMP")) << window->state().kml.icon;
    const auto file = tmp.path() / "CerclesInfluence_LFPG_EGLL.kml";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(file);
        find<QLineEdit>(QStringLiteral("Text8"))->setText(QStringLiteral("MonNom"));
        window->state().kml.routeList = c.plan;
        route("LFPG", "EGLL");
        box(QStringLiteral("Check19"))->setChecked(c.writeKml);
        controls->Check(13)->setChecked(c.filled);
        clickMenu(21);
        EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
        EXPECT_EQ(find<QPlainTextEdit>(QStringLiteral("Text7"))->toPlainText(), QString::fromLatin1(c.text7));
        EXPECT_EQ(find<QLineEdit>(QStringLiteral("Text8"))->text(), QString::fromLatin1(c.text8));
        EXPECT_TRUE(window->state().kml.icon.ends_with("PTA.BMP")) << window->state().kml.icon;
        const bool written = c.writeKml && *c.text7 != '\0';
        ASSERT_EQ(std::filesystem::exists(file), written);
        if (written) {
            const std::string kml = readFileBytes(file).value_or("");
            EXPECT_NE(kml.find("PTM.BMP</href>"), std::string::npos) << kml;
            EXPECT_EQ(kml.find("PTA.BMP"), std::string::npos) << kml;
        }
    }
}

// The route tube over three aerodromes of the company's lists, with "Dossier": LFPG and EGLL at the
// route points, and LFPE (Meaux, whose runways are too short) 12 NM from LFPG.
class CorridorPicturesWindow : public CorridorWindow {
  protected:
    void adjustData() override {
        tmp.write("StatusPPV2612.txt", "LFPG|CDG|ST320-3|PPV3|CI50\r\n"
                                       "EGLL|LHR|ST320-3|PPV3|CI50\r\n"
                                       "LFPE|---|ST320-0|PPV0|CI50\r\n");
        settings.save("Data", "Terrains8", "1");
        std::filesystem::remove(tmp.path() / "Info.txt"); // the points are made again from these lists
    }
    void runTubeWithPictures() {
        window->state().kml.routeList = {"LFPG|N4900.8E00233.5", "EGLL|N5128.6W00027.7"};
        find<QRadioButton>(QStringLiteral("Option5(4)"))->click();
        route("LFPG", "EGLL");
        box(QStringLiteral("Check14"))->setChecked(true);
        clickMenu(21);
    }
    std::filesystem::path picture(const char* code) const {
        return tmp.path() / "Couloir" / (std::string(code) + ".jpg");
    }
    // The aerodromes' pictures in Couloir (the legend left out), each checked to be a whole picture.
    std::size_t wholePictures() const {
        std::size_t count = 0;
        for (const auto& entry : std::filesystem::directory_iterator(tmp.path() / "Couloir")) {
            const std::string name = entry.path().filename().string();
            EXPECT_TRUE(name.ends_with(".jpg") || name.ends_with(".html")) << name;
            if (name.ends_with(".jpg") && name != "legende.jpg") {
                ++count;
                EXPECT_FALSE(QImage(QString::fromStdString(entry.path().string())).isNull()) << name;
            }
        }
        return count;
    }
    // Runs the tube with its pictures drawn one at a time, and calls `act` once the pictures have
    // begun: at once, or, with `paused`, once the walk waits in the pause asked of Command16 (the
    // third turn of the window's events after the click: the walk of one thread lets events run
    // only between two pictures, and then in its pause).
    void runPicturesAndAct(bool paused, const std::function<void()>& act) {
        window->corridorPanel()->setThreads(1);
        int turnsSincePause = -1;
        bool acted = false;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (acted || !find(QStringLiteral("Frame9"))->isVisible()) {
                return;
            }
            if (paused && turnsSincePause < 0) {
                QTest::mouseClick(find<QPushButton>(QStringLiteral("Command16")), Qt::LeftButton);
                turnsSincePause = 0;
                return;
            }
            if (paused && ++turnsSincePause < 3) {
                return;
            }
            acted = true;
            act();
        });
        watch.start(0);
        runTubeWithPictures();
        watch.stop();
        ASSERT_TRUE(acted);
    }
};

// The log opens its panel right above the corridor's, so that the corridor's results and the log are
// both in view; closed, the list tools' panel opens again at its own place, the band's top.
TEST_F(CorridorPicturesWindow, TheLogOpensBesideTheCorridorsResultsThenItsPanelGoesBackToItsPlace) {
    clickMenu(3); // the route tools, docked between the list tools and the corridor
    QWidget* routeTools = find(QStringLiteral("Frame2"));
    ASSERT_TRUE(routeTools->isVisible());
    runTubeWithPictures();
    for (int pass = 0; pass < 6; ++pass) {
        QCoreApplication::processEvents();
    }
    QWidget* tools = controls->Fraregrou(12);
    QWidget* corridor = controls->frame(QStringLiteral("FraCouloir"));
    ASSERT_TRUE(tools->isVisible());
    ASSERT_TRUE(corridor->isVisible());
    EXPECT_GT(corridor->y(), tools->geometry().bottom());
    EXPECT_LE(corridor->y() - tools->geometry().bottom(), 8) << "a panel between them";
    for (const char* name : {"List22", "List24(1)"}) {
        const QWidget* w = find(QString::fromLatin1(name));
        EXPECT_EQ(test::layout_detail::visibleRect(w, window.get()).size(), w->size()) << name << " is out of view";
    }
    QWidget* toolsEntry = find(QStringLiteral("Label26")); // "Outils listes..."
    QTest::mouseClick(toolsEntry, Qt::LeftButton);
    ASSERT_TRUE(tools->isHidden());
    QTest::mouseClick(toolsEntry, Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_TRUE(tools->isVisible());
    EXPECT_EQ(tools->y(), 0);
    EXPECT_LT(tools->geometry().bottom(), routeTools->y());
}

// The pictures' progress is in the window caption, counted over the listed aerodromes as they
// come (00%, 33%, 67%), then "Orbelins"; the log holds the date and the drawings' own lines.
TEST_F(CorridorPicturesWindow, PicturesCountTheirProgressAndKeepTheirLog) {
    QStringList captions;
    QObject::connect(window.get(), &QWidget::windowTitleChanged,
                     [&captions](const QString& t) { captions << t; });
    runTubeWithPictures();
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
    ASSERT_EQ(list(QStringLiteral("List25(0)")).size(), 3u);
    for (const char* code : {"LFPG", "LFPE", "EGLL"}) {
        EXPECT_TRUE(std::filesystem::exists(picture(code))) << code;
    }
    EXPECT_EQ(captions, (QStringList{"00%", "33%", "67%", "Orbelins"}));
    const std::vector<std::string> log = list(QStringLiteral("List22"));
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0], "13 déc.");
    EXPECT_EQ(log[1], "LFPE Pas de piste adéquate");
    // Seen where the user looks: the list tools' panel opens with it.
    EXPECT_TRUE(find(QStringLiteral("List22"))->isVisible());
    EXPECT_TRUE(window->controls()->Fraregrou(12)->isVisible());

    // A picture that cannot be written is told, the others are written.
    std::filesystem::remove_all(tmp.path() / "Couloir");
    std::filesystem::create_directories(picture("LFPE")); // a folder where the picture goes
    test::setFileTime(picture("LFPE"), kDec13.now() - std::chrono::days(365)); // older than the data
    runTubeWithPictures();
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].contains(QStringLiteral("Images du couloir non écrites")));
    EXPECT_TRUE(dialogs.messages[0].contains(QStringLiteral("LFPE.jpg")));
    EXPECT_FALSE(dialogs.messages[0].contains(QStringLiteral("legende.jpg")));
    EXPECT_TRUE(std::filesystem::exists(picture("LFPG")));

    // The legend too: told when it cannot be written, the aerodromes' pictures written.
    std::filesystem::remove_all(tmp.path() / "Couloir");
    std::filesystem::create_directories(tmp.path() / "Couloir" / "legende.jpg");
    runTubeWithPictures();
    ASSERT_EQ(dialogs.messages.size(), 2);
    EXPECT_TRUE(dialogs.messages[1].contains(QStringLiteral("Images du couloir non écrites")));
    EXPECT_TRUE(dialogs.messages[1].contains(QStringLiteral("legende.jpg")));
    EXPECT_FALSE(dialogs.messages[1].contains(QStringLiteral("LFPE.jpg")));
    for (const char* code : {"LFPG", "LFPE", "EGLL"}) {
        EXPECT_TRUE(std::filesystem::exists(picture(code))) << code;
    }
}

// The pictures draw the navaids when "Navaids" is ticked, as the window does.
// A link planted at the folder Couloir: the run says so once, in one message naming the folder,
// and writes nothing through it (neither the pictures nor the report).
TEST_F(CorridorPicturesWindow, ACouloirFolderThatIsALinkIsSaidOnce) {
    const test::TempDir outside;
    std::filesystem::remove_all(tmp.path() / "Couloir");
    std::filesystem::create_directory_symlink(outside.path(), tmp.path() / "Couloir");
    runTubeWithPictures();
    ASSERT_EQ(dialogs.messages.size(), 1) << dialogs.messages.join('\n').toStdString();
    const QString folder = QString::fromStdString((tmp.path() / "Couloir").string());
    EXPECT_EQ(dialogs.messages[0].count(folder + QStringLiteral(" est un lien")), 1) << dialogs.messages[0].toStdString();
    EXPECT_TRUE(std::filesystem::is_empty(outside.path()));
    EXPECT_TRUE(std::filesystem::is_symlink(tmp.path() / "Couloir"));
    ASSERT_EQ(list(QStringLiteral("List25(0)")).size(), 3u); // the run itself went to its end
}

TEST_F(CorridorPicturesWindow, PicturesFollowTheNavaidsOption) {
    std::map<bool, std::string> bytes;
    for (bool navaids : {true, false}) {
        std::filesystem::remove_all(tmp.path() / "Couloir");
        auto* option = box(QStringLiteral("Check2"));
        if (option->isChecked() != navaids) {
            QTest::mouseClick(option, Qt::LeftButton);
        }
        ASSERT_EQ(window->state().options.showNavaids, navaids ? 1 : 0);
        runTubeWithPictures();
        ASSERT_TRUE(std::filesystem::exists(picture("LFPG")));
        bytes[navaids] = test::readFile(picture("LFPG"));
    }
    EXPECT_TRUE(bytes[true] != bytes[false]); // compared without printing the pictures
}

// A second "Calcul" while the pictures are drawn is refused: the run goes on to its report, and
// the lists, the report and the pictures are those of the one run.
TEST_F(CorridorPicturesWindow, ASecondCalculDuringThePicturesIsRefused) {
    bool tried = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (!tried && find(QStringLiteral("Frame9"))->isVisible()) {
            tried = true;
            route("LFPG", "LFPO");
            QTest::mouseClick(controls->Btn(21), Qt::LeftButton); // "Calcul" is greyed: nothing happens
            window->Btn_Click(21);                                // and the command itself says why
        }
    });
    watch.start(0);
    runTubeWithPictures();
    watch.stop();
    ASSERT_TRUE(tried);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].contains(QStringLiteral("déjà en cours")))
        << dialogs.messages[0].toStdString();
    EXPECT_EQ(window->corridorPanel()->lastResult().destination, "EGLL");
    EXPECT_NE(window->corridorPanel()->lastReport().filename().string().find("LFPG_EGLL"), std::string::npos);
    EXPECT_TRUE(
        find<QPlainTextEdit>(QStringLiteral("Text7"))->toPlainText().contains(QStringLiteral("EGLL")));
    EXPECT_TRUE(controls->Btn(30)->isHidden());
    EXPECT_TRUE(controls->Btn(21)->isEnabled());
}

// The corridor's STOP (Btn(30)), shown until the run's files are written, ends its pictures too,
// while they are drawn or out of their pause: the picture under way is finished, no other is
// begun, and every picture left is whole.
TEST_F(CorridorPicturesWindow, CorridorStopEndsThePictures) {
    for (const bool paused : {false, true}) {
        SCOPED_TRACE(paused ? "paused" : "drawing");
        std::filesystem::remove_all(tmp.path() / "Couloir");
        runPicturesAndAct(paused, [this] {
            ASSERT_FALSE(controls->Btn(30)->isHidden());
            clickMenu(30);
        });
        EXPECT_LT(wholePictures(), 3u); // of LFPG, LFPE and EGLL
        EXPECT_FALSE(window->corridorPanel()->running());
        EXPECT_TRUE(controls->Btn(30)->isHidden());
        EXPECT_TRUE(controls->Btn(21)->isEnabled());
        EXPECT_TRUE(find(QStringLiteral("Frame9"))->isHidden());
    }
}

// "Quitter" while the pictures wait in their pause: the run ends with the window, writes what a
// stop writes (the tube's influence circles), and after it nothing is shown (the report), opened
// or said.
TEST_F(CorridorPicturesWindow, QuitWhileThePicturesArePausedEndsTheRun) {
    box(QStringLiteral("Check19"))->setChecked(true); // the tube's aerodromes to the influence circles
    runPicturesAndAct(true, [this] { QTest::mouseClick(controls->Command12(1), Qt::LeftButton); });
    QCoreApplication::processEvents(); // the exit runs once the run has returned
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(window->corridorPanel()->running());
    EXPECT_LT(wholePictures(), 3u);
    EXPECT_TRUE(find(QStringLiteral("Frame17"))->isHidden()); // the web panel showed no report
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(std::filesystem::exists(tmp.path() / "CerclesInfluence_LFPG_EGLL.kml"));
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
}

} // namespace
} // namespace orb
