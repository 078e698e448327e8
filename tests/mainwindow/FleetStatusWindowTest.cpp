// The fleet-status panel of the main window, driven through the aerodromes a user selects.
#include "common/ui/TextNoticeLabel.h"
#include "fleetstatus/ui/FleetStatusPanel.h"
#include "mainwindow/MainControlsWidget.h"
#include "common/Windows1252.h"
#include "mainwindow/MainWindow.h"
#include "platform/Colors.h"
#include "support/ListEntries.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTest>
#include <gtest/gtest.h>

namespace orb {
namespace {

using namespace statuscolour;

const FixedClock kDec13(makeLocalDateTime(2026, 12, 13, 10, 45, 50));

const char* kCycle2612 = "Fichier terrains 2612\r\n"
                         "liLFPGiaCDGcy2612noPARIS CHARLES DE GAULLE@1°Eal392'hoCA60Ylr13829poN49005900E002332800\r\n"
                         "liLFPOiaORYcy2612noPARIS ORLY@1°Eal291'hoCA60Ylr11975poN48433500E002222300\r\n"
                         "liLFPBcy2612noPARIS LE BOURGET@1°Eal218'hoCA60Ylr9711poN48580000E002260000\r\n";

// EGLL's remark names LFPG before LFPG's own line: it is not LFPG's record.
const char* kStatus2612 = "EGLL|REMvoir LFPG|ST772-0|PPV0\r\n"
                          "LFPG|ST772-3|ST773-R|ST318-1|PPV3|RECOB|O2|CI150|ETOY|(*)\r\n"
                          "LFPO|PPV1|OP";

const char* kFms2612 = "[772-Des]\r\nLFPG=1\r\n[AMM787]\r\nLFPG=1\r\n[320-All]\r\nLFPO=1\r\n";

class FleetStatusWindow : public ::testing::Test {
protected:
    void start(const std::filesystem::path& folder = {}) {
        if (folder.empty()) {
            tmp.write("APT2612.txt", kCycle2612);
        }
        window = std::make_unique<MainWindow>(folder.empty() ? tmp.path() : folder, kDec13, settings, dialogs);
        ASSERT_TRUE(window->Form_Load());
        controls = window->controls();
    }
    void select(const char* icao) {
        QTest::mouseClick(controls->Text2(0), Qt::LeftButton);
        controls->Text2(0)->clear();
        QTest::keyClicks(controls->Text2(0), icao);
        ASSERT_EQ(window->state().shownIcao, icao);
    }
    void click(QWidget* w) const {
        w->show();
        QTest::mouseClick(w, Qt::LeftButton);
    }
    QColor back(QWidget* w) const { return MainControlsWidget::backColor(w); }
    QWidget* tera(int i) const { return controls->element(QStringLiteral("TERA"), i); }
    QWidget* amm(int i) const { return controls->element(QStringLiteral("Label108"), i); }

    test::TempDir tmp;
    MemorySettings settings;
    test::ScriptedDialogs dialogs;
    std::unique_ptr<MainWindow> window;
    MainControlsWidget* controls = nullptr;
};

// Three aerodromes in a row: each shows its own panel, nothing of the one before stays.
TEST_F(FleetStatusWindow, EachAerodromeShowsItsOwnPanel) {
    tmp.write("StatusPPV2612.txt", kStatus2612);
    tmp.write("ZQ2612.ini", kFms2612);
    start();

    select("LFPG");
    EXPECT_EQ(back(controls->labAvion(0)), fromWindowsColor(kTeal));
    EXPECT_EQ(controls->labAvion(0)->toolTip(), "Destination");
    EXPECT_EQ(back(controls->labAvion(7)), fromWindowsColor(kAdequate));
    EXPECT_EQ(back(controls->labAvion(3)), fromWindowsColor(kRed));
    EXPECT_FALSE(tera(2)->isHidden());
    EXPECT_EQ(qobject_cast<QLineEdit*>(tera(2))->text(), "RCF");
    EXPECT_EQ(controls->Label30(3)->text(), "Infra:3");
    EXPECT_EQ(controls->Label30(3)->toolTip(), "Destination");
    EXPECT_FALSE(controls->Label30(6)->isHidden()); // O2
    EXPECT_FALSE(controls->Label30(4)->isHidden()); // Reco:B
    EXPECT_FALSE(controls->Label30(2)->isHidden()); // Etops
    EXPECT_FALSE(controls->Image5(9)->isHidden());  // star
    {
        // The star is a picture the user sees: its grab differs from the background it stands on.
        const QImage star = controls->Image5(9)->grab().toImage();
        const QRgb background = star.pixel(0, 0);
        int drawn = 0;
        for (int y = 0; y < star.height(); ++y) {
            for (int x = 0; x < star.width(); ++x) {
                drawn += star.pixel(x, y) != background ? 1 : 0;
            }
        }
        EXPECT_GT(drawn, star.width() * star.height() / 8);
    }
    EXPECT_EQ(controls->T(14)->text(), "150");
    EXPECT_FALSE(controls->T(14)->isHidden());
    EXPECT_FALSE(controls->Label2(32)->isHidden());
    EXPECT_EQ(controls->LabFMS(0)->text(), "Desti");
    EXPECT_EQ(back(controls->LabFMS(0)), fromWindowsColor(kGreen));
    EXPECT_FALSE(amm(1)->isHidden());
    EXPECT_FALSE(controls->FraZQ(0)->isHidden());
    EXPECT_FALSE(controls->FraZQ(1)->isHidden());
    // The thumbnail and the exports read the same panel through the window.
    EXPECT_EQ(window->statusView().fleets[2].backColour, kTeal);
    EXPECT_EQ(window->statusViewOf("LFPG", "CDG").infrastructure, "Infra:3");

    select("LFPO"); // a record without status tags
    for (int i = 0; i < 15; ++i) {
        EXPECT_EQ(back(controls->labAvion(i)), fromWindowsColor(kWhite)) << i;
        EXPECT_TRUE(tera(i)->isHidden()) << i;
    }
    EXPECT_TRUE(controls->Label2(25)->isHidden());
    EXPECT_EQ(controls->Label30(3)->text(), "Infra:1");
    EXPECT_TRUE(controls->Label30(6)->isHidden());
    EXPECT_TRUE(controls->Label30(4)->isHidden());
    EXPECT_TRUE(controls->Label30(2)->isHidden());
    EXPECT_TRUE(controls->Image5(9)->isHidden());
    EXPECT_EQ(back(controls->Label30(0)), fromWindowsColor(kGreen)); // documentation on board
    EXPECT_TRUE(controls->T(14)->isHidden());
    EXPECT_EQ(controls->T(14)->text(), "");
    EXPECT_EQ(controls->LabFMS(0)->text(), "Rien");
    EXPECT_EQ(controls->LabFMS(3)->text(), "FMS: Tout");
    EXPECT_TRUE(amm(1)->isHidden());

    select("LFPB"); // no record
    EXPECT_FALSE(controls->Label2(25)->isHidden());
    for (int i = 0; i < 15; ++i) {
        EXPECT_EQ(back(controls->labAvion(i)), fromWindowsColor(kRed)) << i;
    }
    EXPECT_EQ(controls->Label30(3)->text(), "Inconnu");
    EXPECT_EQ(MainControlsWidget::foreColor(controls->Label30(3)), fromWindowsColor(kWhite));
    EXPECT_EQ(back(controls->Label30(0)), fromWindowsColor(kRed));
    EXPECT_EQ(controls->LabFMS(3)->text(), "FMS: Rien");
}

// The 777 labels: the split 772/773 labels when only a split category holds the aerodrome, the
// whole-777 label alone when its own category holds it, also when a split one does too; with no
// 777 category, the whole-777 label hides and the split ones stay as the aerodrome before left
// them (LFPB after LFPO: no 777 label at all; after LFPG: the split labels). Each label shown
// carries its category's tooltip.
TEST_F(FleetStatusWindow, TheWholeOrTheSplit777LabelsShowByTheCategoriesHoldingTheAerodrome) {
    tmp.write("StatusPPV2612.txt", kStatus2612);
    tmp.write("ZQ2612.ini", "[772-Des]\r\nLFPG=1\r\nLFPO=1\r\n[777-Des]\r\nLFPO=1\r\n[320-All]\r\nLFPB=1\r\n");
    start();
    window->resize(1600, 1000);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    struct Case {
        const char* icao;
        bool whole;
        bool split;
    };
    for (const Case& c : {Case{"LFPG", false, true}, Case{"LFPO", true, false}, Case{"LFPB", false, false},
                          Case{"LFPO", true, false}, Case{"LFPG", false, true}, Case{"LFPB", false, true}}) {
        select(c.icao);
        QCoreApplication::processEvents();
        QLabel* split772 = controls->LabFMS(0);
        QLabel* whole777 = controls->LabFMS(1);
        QLabel* split773 = controls->LabFMS(2);
        EXPECT_EQ(whole777->isVisible(), c.whole) << c.icao;
        EXPECT_EQ(split772->isVisible(), c.split) << c.icao;
        EXPECT_EQ(split773->isVisible(), c.split) << c.icao;
        if (std::string_view(c.icao) == "LFPB") {
            continue; // held by no 777 category: the visibility alone is this case's
        }
        if (c.whole) {
            EXPECT_EQ(back(whole777), fromWindowsColor(kGreen)) << c.icao;
            EXPECT_EQ(whole777->text(), "Rien") << c.icao; // the 777 categories set no caption
            EXPECT_TRUE(whole777->toolTip().contains(QStringLiteral("Toutes procédures"))) << c.icao;
        } else {
            EXPECT_EQ(split772->text(), "Desti") << c.icao;
            EXPECT_TRUE(split772->toolTip().contains(QStringLiteral("Toutes procédures (Destination)")))
                << c.icao;
            EXPECT_EQ(split773->text(), "Rien") << c.icao;
            EXPECT_TRUE(split773->toolTip().contains(QStringLiteral("Rien en FMS"))) << c.icao;
        }
    }
}

// The reconnaissance badge reads the class of the aerodrome shown: "Reco:C" and "Reco:B" in turn,
// out of view for an aerodrome without the tag.
TEST_F(FleetStatusWindow, TheReconnaissanceBadgeReadsTheClassOfTheAerodromeShown) {
    tmp.write("StatusPPV2612.txt", "LFPG|ST772-3|PPV3|RECOC\r\nLFPO|ST772-1|PPV2|RECOB\r\nLFPB|ST772-1|PPV2\r\n");
    start();
    QLabel* reco = controls->Label30(4);
    const struct {
        const char* icao;
        const char* text; // nullptr: out of view
    } shown[] = {{"LFPG", "Reco:C"}, {"LFPO", "Reco:B"}, {"LFPB", nullptr}, {"LFPG", "Reco:C"}};
    for (const auto& s : shown) {
        select(s.icao);
        EXPECT_EQ(reco->isHidden(), s.text == nullptr) << s.icao;
        if (s.text) {
            EXPECT_EQ(reco->text(), s.text) << s.icao;
        }
    }
}

// Without the status file every aerodrome is one without record, and the status bar says why.
TEST_F(FleetStatusWindow, AMissingStatusFileIsSaid) {
    start();
    select("LFPG");
    EXPECT_EQ(controls->Label30(3)->text(), "Inconnu");
    EXPECT_TRUE(window->statusBar()->currentMessage().contains("StatusPPV2612.txt absent"));
    EXPECT_EQ(controls->LabFMS(0)->text(), "Rien");
}

TEST_F(FleetStatusWindow, AStatusFileOfMixedLineEndsGivesEachAerodromeItsRecord) {
    // Mostly LF with one CR LF line: cut at CR LF alone, the whole file was one record and every
    // aerodrome read "Inconnu".
    tmp.write("StatusPPV2612.txt", "LFPG|ST772-3|PPV3\nLFPO|PPV1|OP\r\nLFPB|PPV2\n");
    start();
    select("LFPO");
    EXPECT_EQ(controls->Label30(3)->text(), "Infra:1");
    select("LFPB");
    EXPECT_EQ(controls->Label30(3)->text(), "Infra:2");
}

// The sample's status file saved otherwise: as UTF-8, half UTF-8 and half Windows-1252 (its first
// 449 lines in UTF-8), and with a bare line feed before DABB's record in its CR LF lines. Every form
// shows the remarks of the original; the status bar says nothing of a UTF-8 file, names a file of
// both encodings once, among the readers' notices, and says in its message that DABB's record,
// which starts after the stray line feed, is read apart (nothing is ignored). The aerodromes are
// typed in the search field.
TEST_F(FleetStatusWindow, TheSampleStatusFileSavedOtherwiseShowsItsRemarksAndIsNamedWhenItMustBe) {
    std::filesystem::copy(ORBELINS_SAMPLE_DIR, tmp.path(), std::filesystem::copy_options::recursive);
    const std::string original = test::readFile(tmp.path() / "StatusPPV2612.txt");
    const std::string utf8 = decodeWindows1252(original);
    const auto line450 = [](const std::string& text) {
        std::size_t at = 0;
        for (int line = 0; line < 449; ++line) {
            at = text.find("\r\n", at) + 2;
        }
        return at;
    };
    std::string strayLineFeed = original;
    const std::size_t dabb = strayLineFeed.find("\r\nDABB|");
    ASSERT_NE(dabb, std::string::npos);
    strayLineFeed.erase(dabb, 1);
    const struct {
        const char* name;
        std::string bytes;
        QString said;   // in the status bar's message; empty: nothing of the status file
        QString notice; // among the readers' notices; empty: none
    } cases[] = {
        {"UTF-8", utf8, {}, {}},
        {"half UTF-8, half Windows-1252", utf8.substr(0, line450(utf8)) + original.substr(line450(original)), {},
         QString::fromUtf8("StatusPPV2612.txt : lignes en UTF-8 (dès la ligne 1) et en Windows-1252 (dès la ligne 451) "
                           "mêlées : chaque ligne est lue dans son codage.")},
        {"a stray line feed", strayLineFeed,
         QString::fromUtf8("StatusPPV2612.txt : 1 enregistrement(s) lu(s) à part après un saut de ligne isolé : ligne 22 "
                           "(DABB)"),
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tmp.write("StatusPPV2612.txt", c.bytes);
        start(tmp.path());
        select("AYNZ");
        EXPECT_EQ(window->statusView().remark, "D\u00E9gagement de AYPY hors statut flotte.");
        EXPECT_EQ(controls->Label30(3)->text(), "Infra:2");
        const QString message = window->statusBar()->currentMessage();
        if (c.said.isEmpty()) {
            EXPECT_FALSE(message.contains(QStringLiteral("StatusPPV2612.txt"))) << message.toStdString();
        } else {
            EXPECT_EQ(message, c.said);
        }
        // Nothing says the file is read otherwise than it is; a file of both encodings is named once.
        QCoreApplication::processEvents(); // the notice of the file read ahead
        const auto* notices = window->findChild<TextNoticeLabel*>(QStringLiteral("TextNotices"));
        ASSERT_NE(notices, nullptr);
        EXPECT_EQ(notices->isHidden(), c.notice.isEmpty()) << notices->text().toStdString();
        EXPECT_EQ(notices->notices(), c.notice.isEmpty() ? QStringList() : QStringList{c.notice});
        select("DABB");
        EXPECT_EQ(window->statusView().offRemark, "Stationnement \u00E9loign\u00E9, pr\u00E9voir bus");
        EXPECT_EQ(back(controls->labAvion(3)), fromWindowsColor(kYellow)); // ST320-E
        EXPECT_EQ(qobject_cast<QLineEdit*>(tera(3))->text(), "ERA");
        EXPECT_EQ(back(controls->labAvion(7)), fromWindowsColor(kRed)); // no A318 status
        select("DAAT"); // the record the stray line feed ended keeps its own statuses only
        EXPECT_EQ(back(controls->labAvion(7)), fromWindowsColor(kAdequate)); // ST318-1
        EXPECT_EQ(window->statusView().offRemark, "");
        select("LIBP"); // in the Windows-1252 half
        EXPECT_EQ(window->statusView().remark, "Carburant disponible sur pr\u00E9avis de 24 h.");
        window.reset();
    }
}

// The sample's studies file saved as UTF-8, with or without the byte order mark, shows ESSA's
// studies ("IGO34") as the sample's Windows-1252 file does: the state words as written, and the
// fleets whose study is out of date ("Périmé"), missing or unfavourable in red, the others green.
TEST_F(FleetStatusWindow, TheStudiesFileSavedAsUtf8ShowsTheStudiesAsWritten) {
    std::filesystem::copy(ORBELINS_SAMPLE_DIR, tmp.path(), std::filesystem::copy_options::recursive);
    const std::string windows1252 = test::readFile(tmp.path() / "IGO34.csv");
    const std::string utf8 = decodeWindows1252(windows1252);
    ASSERT_NE(utf8, windows1252);
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"Windows-1252", windows1252}, {"UTF-8", utf8}, {"UTF-8 with the mark", "\xEF\xBB\xBF" + utf8}};
    // ARN's lines: 321 and 772 Favorable, 332 "Aucune étude", 359 and 77W "PÉRIMÉ", 773 Favorable
    // (no fleet label), 789 "Défavorable", 220 Favorable.
    const std::vector<std::string> lines = {
        "321 Favorable",        "332 Aucune \u00E9tude", "359 P\u00E9rim\u00E9", "772 Favorable",
        "77W P\u00E9rim\u00E9", "773 Favorable",         "789 D\u00E9favorable", "220 Favorable"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tmp.write("IGO34.csv", c.bytes);
        start(tmp.path());
        select("ESSA");
        ASSERT_FALSE(controls->Btn(55)->isHidden());
        click(controls->Btn(55));
        EXPECT_EQ(test::listEntries(controls->List10()), lines);
        for (const int red : {2, 5, 13, 14}) { // 77W, 330, 787, 350
            EXPECT_EQ(back(controls->labAvion(red)), fromWindowsColor(kRed)) << red;
            EXPECT_EQ(controls->labAvion(red)->toolTip(), QString::fromUtf8("Pas d'IGO34")) << red;
        }
        for (const int green : {0, 8, 10}) { // 772, 220, 321
            EXPECT_EQ(back(controls->labAvion(green)), fromWindowsColor(49152)) << green;
            EXPECT_EQ(controls->labAvion(green)->toolTip(), "OK") << green;
        }
        const auto* remark = controls->element<QPlainTextEdit>(QStringLiteral("Text2"), 4);
        ASSERT_NE(remark, nullptr);
        EXPECT_EQ(remark->toPlainText(), QString::fromUtf8("Etude en cours de révision"));
        window.reset();
    }
}

// On the sample: LFPG's colours, badges, radius, FMS and AMM labels; the studies view and the
// performance view open and close from their labels.
TEST_F(FleetStatusWindow, StudiesAndPerformanceViewsOnTheSample) {
    start(ORBELINS_SAMPLE_DIR);
    ASSERT_TRUE(window->showAerodrome("LFPG"));
    EXPECT_EQ(back(controls->labAvion(0)), fromWindowsColor(kTeal));
    EXPECT_EQ(qobject_cast<QLineEdit*>(tera(0))->text(), "RCF");
    EXPECT_EQ(controls->Label30(3)->text(), "Infra:3");
    EXPECT_EQ(controls->T(14)->text(), "200");
    EXPECT_EQ(controls->LabFMS(0)->text(), "RCF");
    EXPECT_EQ(controls->LabFMS(6)->text(), "Tout");
    EXPECT_FALSE(amm(1)->isHidden()); // LFPG is in the sample's AMM787 set
    EXPECT_FALSE(controls->Btn(55)->isHidden());
    EXPECT_FALSE(controls->Label2(40)->isHidden());

    click(controls->Btn(55));
    ASSERT_TRUE(window->fleetStatusPanel()->studiesViewShown());
    EXPECT_TRUE(controls->List10()->font().bold());
    EXPECT_EQ(back(controls->List10()), fromWindowsColor(12648447)); // light yellow
    EXPECT_GT(controls->List10()->count(), 0);
    EXPECT_EQ(controls->Label2(25)->text(), "IGO34:");
    EXPECT_EQ(back(controls->labAvion(5)), fromWindowsColor(kGreen)); // a favourable 332 study
    EXPECT_EQ(controls->labAvion(5)->toolTip(), "OK");
    EXPECT_TRUE(qobject_cast<QLineEdit*>(tera(0))->isHidden());
    click(controls->Btn(55));
    EXPECT_FALSE(window->fleetStatusPanel()->studiesViewShown());
    EXPECT_FALSE(controls->List10()->font().bold());
    EXPECT_EQ(back(controls->List10()), QColor(Qt::white));
    EXPECT_EQ(controls->Label2(25)->text(), "Statut:");
    EXPECT_EQ(back(controls->labAvion(0)), fromWindowsColor(kTeal));

    QTest::mouseClick(controls->Label2(40), Qt::LeftButton);
    EXPECT_EQ(controls->Label2(13)->text(), "ZIRPEL:");
    EXPECT_EQ(controls->Label2(25)->text(), "Perfos");
    EXPECT_EQ(controls->LabFMS(3)->text(), "Perfo: OK");
    EXPECT_EQ(back(controls->labAvion(3)), fromWindowsColor(kGreen));
    QTest::mouseClick(controls->Label2(40), Qt::LeftButton);
    EXPECT_EQ(controls->Label2(13)->text(), "FMS:");
    EXPECT_EQ(controls->LabFMS(3)->text(), "FMS: Tout");
}

// Aerodromes whose studies the sample lists by their IATA code only: the thumbnail's refresh of
// the status panel keeps "IGO34" as the display left it.
TEST_F(FleetStatusWindow, TheThumbnailKeepsTheStudiesOfAnAerodromeListedByItsIataCode) {
    start(ORBELINS_SAMPLE_DIR);
    controls->Check9(0)->setChecked(true); // the thumbnail refreshes the panel
    for (const char* icao : {"LFPO", "KJFK", "FAOR"}) {
        SCOPED_TRACE(icao);
        ASSERT_TRUE(window->showAerodrome(icao));
        EXPECT_FALSE(controls->Btn(55)->isHidden());
        QTest::mouseClick(controls->control(QStringLiteral("Image9")), Qt::LeftButton);
        EXPECT_FALSE(controls->Btn(55)->isHidden());
    }
}

// The badges stand at the chart's right edge, whatever the chart's size when the aerodrome was
// shown: LFPG's oxygen, reconnaissance and infrastructure badges, shown at the start-up before the
// window and its chart took their size, stand where they stand when LFPG is shown again.
TEST_F(FleetStatusWindow, TheBadgesFollowTheChartsRightEdgeWhenTheChartTakesItsSize) {
    tmp.write("StatusPPV2612.txt", kStatus2612);
    settings.save("data", "last", "LFPG");
    start();
    ASSERT_EQ(window->state().shownIcao, "LFPG");
    QWidget* chart = controls->Carte();
    const int hiddenWidth = chart->width();
    window->resize(1600, 1000);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QCoreApplication::processEvents();
    ASSERT_NE(chart->width(), hiddenWidth); // the chart did take another size
    const auto gaps = [&] {
        std::vector<int> out;
        for (int i : {6, 4, 3}) {
            QWidget* badge = controls->Label30(i);
            EXPECT_TRUE(badge->isVisible()) << i;
            out.push_back(chart->mapToGlobal(QPoint(chart->width(), 0)).x() -
                          badge->mapToGlobal(QPoint(badge->width(), 0)).x());
        }
        return out;
    };
    const std::vector<int> atStart = gaps();
    select("LFPO");
    select("LFPG");
    EXPECT_EQ(gaps(), atStart);
}

// The security icon of the aerodrome shown, and its click; the study row of the option "IGO34".
TEST_F(FleetStatusWindow, SecurityIconAndStudyRow) {
    tmp.write("StatusPPV2612.txt", kStatus2612);
    tmp.write("Surete.txt", "LFPG\r\nLFPO-OR\r\n");
    tmp.write("IGO34.csv", "Code;Type;Etat;Etudes de mars\r\nCDG;320;Favorable;RAS\r\nCDG;77W;D\xe9" "favorable;\r\n");
    start();
    EXPECT_EQ(controls->Btn(55)->toolTip(), "Etudes de mars");
    select("LFPG");
    EXPECT_FALSE(controls->Image5(4)->isHidden());
    EXPECT_FALSE(controls->Image5(4)->pixmap().isNull()); // a badge the user can see
    EXPECT_TRUE(controls->Image5(5)->isHidden());
    EXPECT_FALSE(controls->Btn(55)->isHidden()); // by its IATA code
    QTest::mouseClick(controls->Image5(4), Qt::LeftButton);
    EXPECT_TRUE(controls->Image5(4)->isHidden());
    EXPECT_TRUE(controls->RES(1)->toPlainText().endsWith("SECURITY Level RED"));

    EXPECT_TRUE(controls->LabIGO(3)->isHidden());
    EXPECT_TRUE(controls->Label2(42)->isHidden()); // the row's title "IGO34:" goes with the row
    click(controls->control(QStringLiteral("Check(15)")));
    EXPECT_FALSE(controls->LabIGO(3)->isHidden());
    EXPECT_FALSE(controls->Label2(42)->isHidden());
    EXPECT_EQ(controls->Label2(42)->text(), "IGO34:");
    EXPECT_TRUE(controls->Label2(41)->isHidden()); // "EGPWS" without EGPWS.csv, whatever the row
    EXPECT_EQ(back(controls->LabIGO(3)), fromWindowsColor(kGreen));
    EXPECT_EQ(controls->LabIGO(2)->toolTip(), QString::fromUtf8("77w: défavorable"));
    // "B777", "744", "340" and "74Y" only hold values: neither they nor their study labels are in
    // view, nor the 744's FMS cell.
    for (int i : {1, 4, 6, 11}) {
        EXPECT_TRUE(controls->labAvion(i)->isHidden()) << i;
        EXPECT_TRUE(controls->LabIGO(i)->isHidden()) << i;
    }
    EXPECT_TRUE(controls->LabFMS(4)->isHidden());

    select("LFPO");
    EXPECT_TRUE(controls->Image5(4)->isHidden());
    EXPECT_FALSE(controls->Image5(5)->isHidden());
    EXPECT_TRUE(controls->Btn(55)->isHidden());
    EXPECT_EQ(back(controls->LabIGO(3)), fromWindowsColor(kRed));
    EXPECT_EQ(controls->LabIGO(2)->toolTip(), "");
}

} // namespace
} // namespace orb
