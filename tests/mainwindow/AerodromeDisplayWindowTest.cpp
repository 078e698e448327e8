// The aerodrome panel of the main window as the user meets it: a record with free text on its
// runway lines, a code the aerodrome file does not hold, the runway chart and what it hands back,
// the MSA centres and their numeric frame, the sun and moon, the approach-types option.
#include "charts/ui/RunwayChartView.h"
#include "common/ui/QtText.h"
#include "mainwindow/MainControlsWidget.h"
#include "mainwindow/MainWindow.h"
#include "platform/Colors.h"
#include "support/ListClicks.h"
#include "support/ListEntries.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace orb {
namespace {

const FixedClock kDec13(makeLocalDateTime(2026, 12, 13, 10, 45, 50));

// One MSA line: the centre at columns 14 to 18, the sectors (11 characters each) from column 43,
// "M" at column 120.
std::string msaLine(const std::string& centre, const std::string& sectors) {
    std::string text = "SPACP LFPGLFS" + centre;
    text.resize(42, ' ');
    text += sectors;
    text.resize(119, ' ');
    return "msa" + text + "M";
}

// Windows-1252, as the decoder writes it: "\xB0" is the degree sign. The runway surface
// "Composite" holds the letters "si" and "po"; "concrete" holds "co".
std::string cycle2612() {
    return "Fichier terrains 2612\r\n"
           "liLFPG12iaCDGcy2612noPARIS CHARLES DE "
           "GAULLE@1.0\xB0Wal392'hoCA00Ylr13829naCGNpoN49005900E002332800\r\n"
           "RW08L 4215X45ILSC3poN49011000E002310000[086\xB0]sd0revtCompositepcn85/F/B/W/T\r\n"
           "RW26R 4215X45poN49012000E002360000[266\xB0]sd1000revtconcretepcn85/F/B/W/T\r\n"
           "[ils RW08L|IZFG|086|3.00|111.50\r\n"
           "coTWR 118.70H|GND 121.80|\r\n"
           "apI08L|R26R|\r\n"
           "siABC1A|DEF2B|\r\n" +
           msaLine("CGN  ", "0001800252518036003025") + "\r\n" + msaLine("PGS  ", "00036004530") + "\r\n" +
           "liLFPO12iaORYcy2612noPARIS ORLY@1.0\xB0Wal291'hoCA00Ylr11975poN48433500E002222300\r\n"
           "RW06 3650X45poN48434000E002200000[062\xB0]sd0revtASPHALTpcn80/F/A/W/T\r\n"
           "RW24 3650X45poN48440000E002240000[242\xB0]sd0revtASPHALTpcn80/F/A/W/T\r\n"
           "coTWR 118.70|\r\n"
           // Beauvais: one MSA entry whose sectors are all undefined.
           "liLFOBiaBVAcy2612noBEAUVAIS TILLE@1.0\xB0Wal359'hoCA00Ylr7972poN49270000E002060000\r\n"
           "RW12 2430X45poN49272000E002050000[122\xB0]sd0revtASPHALTpcn60/F/A/W/T\r\n" +
           msaLine("BVS  ", "0003609992509018099925") + "\r\n";
}

const char* kCycle2613 =
    "Fichier terrains 2613\r\n"
    "liLFPO12iaORYcy2613noPARIS ORLY@1.0\xB0Wal291'hoCA00Ylr11975poN48433500E002222300\r\n"
    "RW06 3650X45poN48434000E002200000[062\xB0]sd0revtASPHALTpcn80/F/A/W/T\r\n";

// The company list holds LFZZ, which the aerodrome file does not.
const char* kStatus = "LFPG|CDG|ST320-1\r\nLFPO|ORY|ST320-1\r\nLFZZ|---|ST320-1\r\nLFOB|BVA|ST320-1\r\n";

class DisplayWindow : public ::testing::Test {
  public:
    void start() {
        tmp.write("APT2612.txt", cycle2612());
        tmp.write("APT2613.txt", kCycle2613);
        tmp.write("Navaids2612.txt", "CGN|N49011500|E002333000|115.35|VD|CGN|1.0W\r\n");
        tmp.write("StatusPPV2612.txt", kStatus);
        settings.save("Data", "Terrains8", "1");
        settings.save("data", "last", "LFPG");
        window = std::make_unique<MainWindow>(tmp.path(), kDec13, settings, dialogs);
        ASSERT_TRUE(window->Form_Load());
        controls = window->controls();
        ASSERT_EQ(window->state().shownIcao, "LFPG");
    }
    void choose(const char* code) {
        const auto items = controls->List1()->findItems(QString::fromLatin1(code), Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << code;
        controls->List1()->setCurrentItem(items.front());
    }
    QWidget* control(const char* name) const { return controls->control(QString::fromLatin1(name)); }
    QListWidget* list(const char* name) const {
        return controls->control<QListWidget>(QString::fromLatin1(name));
    }
    static std::vector<std::string> entries(const QListWidget* list) { return test::listEntries(list); }

    test::TempDir tmp;
    MemorySettings settings;
    test::ScriptedDialogs dialogs;
    std::unique_ptr<MainWindow> window;
    MainControlsWidget* controls = nullptr;
};

TEST_F(DisplayWindow, SidPageOfARecordWithCompositeOnARunwayLine) {
    start();
    choose("LFPO");
    choose("LFPG");
    EXPECT_EQ(entries(controls->List9(2)), (std::vector<std::string>{"ABC1A", "DEF2B"}));
    EXPECT_EQ(entries(controls->List9(0)), (std::vector<std::string>{"ILS 08L", "RNAV RNP 26R"}));
    EXPECT_EQ(entries(controls->List7()), (std::vector<std::string>{"TWR 118.70 (H24)", "GND 121.80"}));
    EXPECT_EQ(entries(list("List4")), (std::vector<std::string>{"CGN  ", "PGS  "}));
    EXPECT_EQ(controls->T(1)->text(), "CDG");
    EXPECT_EQ(controls->T(6)->text(), "CGN");
    EXPECT_EQ(controls->Label2(6)->text(), "12 Lignes");
}

// A code the aerodrome file does not hold, chosen in the company list or reached by switching
// cycle, shows no aerodrome at all.
TEST_F(DisplayWindow, ACodeTheFileDoesNotHoldShowsNoAerodrome) {
    struct Case {
        const char* name;
        std::function<void(DisplayWindow&)> reach;
        bool headerFrameShown; // the cycle switch shows Frame6 again after the display
    };
    const Case cases[] = {
        {"company list", [](DisplayWindow& t) { t.choose("LFZZ"); }, false},
        {"cycle switch", [](DisplayWindow& t) { t.window->Btn_Click(7); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start();
        ASSERT_FALSE(control("Carte")->isHidden());
        ASSERT_GT(controls->List12()->count(), 0);
        c.reach(*this);

        EXPECT_TRUE(window->state().recordText.empty());
        EXPECT_EQ(controls->T(0)->text(), "");
        EXPECT_EQ(controls->T(2)->text().trimmed(), "");
        EXPECT_EQ(controls->element<QPlainTextEdit>(QStringLiteral("T"), 13)->toPlainText(), "");
        EXPECT_EQ(window->state().shownIcao, "");
        EXPECT_EQ(window->state().shownRecordCycle, ""); // T(3)
        EXPECT_EQ(controls->InfoCYC()->text(), "");      // no record, no cycle to judge
        EXPECT_EQ(controls->Label2(39)->text(), "");
        EXPECT_TRUE(control("Carte")->isHidden());
        EXPECT_EQ(control("Frame6")->isHidden(), !c.headerFrameShown);
        EXPECT_EQ(controls->Piste(0)->text(), "");
        for (const char* name : {"List7", "List8", "List10", "List11", "List12", "List4"}) {
            EXPECT_EQ(list(name)->count(), 0) << name;
        }
        EXPECT_EQ(controls->List9(2)->count(), 0);
        EXPECT_EQ(window->display().header.icao, "");
        EXPECT_TRUE(window->display().runways.empty());
        EXPECT_TRUE(window->display().procedures.pages[2].entries.empty());
        EXPECT_TRUE(window->display().chart.navaidLines.empty());
        window.reset();
    }
}

TEST_F(DisplayWindow, SwitchingBackToTheCycleThatHoldsTheCodeShowsItAgain) {
    start();
    window->Btn_Click(7);
    ASSERT_EQ(controls->T(0)->text(), "");
    window->Btn_Click(7);
    EXPECT_EQ(controls->T(0)->text(), "LFPG");
    EXPECT_EQ(window->state().shownRecordCycle, "2612");
    EXPECT_FALSE(control("Carte")->isHidden());
    EXPECT_FALSE(control("Frame6")->isHidden());
}

TEST_F(DisplayWindow, TheChartStaysHiddenWhileNoAerodromeIsShown) {
    start();
    choose("LFZZ");
    ASSERT_TRUE(control("Carte")->isHidden());
    QCheckBox* navaids = controls->control<QCheckBox>(QStringLiteral("Check2"));
    navaids->click(); // the display runs again
    EXPECT_EQ(window->state().options.showNavaids, navaids->isChecked() ? 1 : 0); // the box is the option
    EXPECT_TRUE(control("Carte")->isHidden());
    EXPECT_EQ(controls->List12()->count(), 0);
}

TEST_F(DisplayWindow, TheChartHandsBackIntoTheDisplayObject) {
    start();
    const AerodromeDisplay& shown = window->display();
    ASSERT_TRUE(shown.chart.drawn);
    EXPECT_EQ(shown.chart.navaidLines, entries(controls->List12()));
    EXPECT_FALSE(shown.chart.navaidLines.empty());
    EXPECT_FALSE(control("Frame3")->isHidden()) << "the navaid list shows its " << shown.chart.navaidLines.size();
    ASSERT_EQ(shown.runwayLabels.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(q(shown.runwayLabels[static_cast<std::size_t>(i)].toolTip), controls->Piste(i)->toolTip());
        EXPECT_TRUE(controls->Piste(i)->toolTip().contains("PCN: 85/F/B/W/T"));
    }
    EXPECT_EQ(controls->Piste(0)->toolTip(), QStringLiteral("Composite   PCN: 85/F/B/W/T"));
    EXPECT_EQ(controls->Piste(1)->toolTip(),
              QString::fromUtf8("Concrete - Seuil décalé: 305 m   PCN: 85/F/B/W/T"));

    // A scan reads the same values without drawing anything.
    const std::optional<AerodromeDisplay> scanned = window->displayOf("LFPG");
    ASSERT_TRUE(scanned);
    EXPECT_EQ(scanned->runwayLabels[1].toolTip, shown.runwayLabels[1].toolTip);
}

TEST_F(DisplayWindow, AListExportResetsTheRunwayLabelsAndKeepsTheRest) {
    start();
    MainControlsWidget::setBackColor(controls->control(QStringLiteral("Text8")), 255); // export running
    window->showAerodrome("LFPO");
    EXPECT_EQ(controls->T(0)->text(), "LFPO");
    EXPECT_EQ(controls->List8()->count(), 2); // LFPO's runway lines
    EXPECT_TRUE(controls->List8()->item(0)->text().startsWith("RW06 "));
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(controls->Piste(i)->text(), "") << i;
        EXPECT_EQ(controls->Piste(i)->property("tag").toString(), "") << i;
        EXPECT_EQ(controls->Piste(i)->toolTip(), "") << i;
    }
    for (int k = 0; k < 5; ++k) {
        EXPECT_TRUE(controls->Ex(k)->isHidden()) << k;
    }
    EXPECT_EQ(controls->List7()->count(), 2); // still LFPG's frequencies
    EXPECT_EQ(controls->List12()->count(), 0);
    EXPECT_TRUE(window->display().exportMode);

    MainControlsWidget::setBackColor(controls->control(QStringLiteral("Text8")), 0xFFFFFF);
    window->showAerodrome("LFPO");
    EXPECT_TRUE(controls->Piste(0)->text().startsWith("RW06 3650m X 45m"));
    EXPECT_EQ(controls->List7()->count(), 1);
}

TEST_F(DisplayWindow, MsaCentresSwitchAndTheNumericFrameOpensAndCloses) {
    start();
    QListWidget* centres = list("List4");
    QWidget* values = control("FraMSA");
    ASSERT_EQ(centres->currentRow(), 0); // the main navaid CGN is the first centre
    EXPECT_EQ(controls->TMSA(0)->text(), "CGN");
    EXPECT_EQ(controls->TMSA(2)->text(), QString::fromUtf8("180° - 360° - 3000' 25Nm"));
    EXPECT_TRUE(values->isHidden());

    // A left press on the diagram opens the frame, a click on it closes it.
    QTest::mouseClick(control("PicMSA"), Qt::LeftButton);
    EXPECT_FALSE(values->isHidden());
    QTest::mouseClick(values, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_TRUE(values->isHidden());
    QTest::mouseClick(control("PicMSA"), Qt::RightButton);
    EXPECT_TRUE(values->isHidden());

    // Choosing the second centre decodes the second record, and closes the frame.
    QTest::mouseClick(control("PicMSA"), Qt::LeftButton);
    ASSERT_FALSE(values->isHidden());
    QTest::keyClick(centres, Qt::Key_Down);
    EXPECT_EQ(controls->TMSA(0)->text(), "PGS");
    EXPECT_EQ(controls->TMSA(1)->text(), QString::fromUtf8("000° - 360° - 4500' 30Nm"));
    EXPECT_TRUE(controls->TMSA(2)->isHidden());
    EXPECT_EQ(window->display().msa.radiusTexts, std::vector<std::string>{"30Nm"}); // List5
    EXPECT_TRUE(values->isHidden());
    EXPECT_EQ(window->display().selectedMsa, std::optional<std::size_t>(1));
    EXPECT_EQ(window->display().msa.centre, "PGS");
}

TEST_F(DisplayWindow, AnyChangeOfAnMsaValueClosesTheNumericFrame) {
    start();
    QWidget* values = control("FraMSA");
    values->show();
    controls->TMSA(1)->setText(QStringLiteral("000° - 090° - 2500' 25Nm")); // not typed
    EXPECT_TRUE(values->isHidden());
}

// The numeric frame as the user reads it: the aerodrome right under "Aéroport", the centre right
// under "Centré sur", the sector lines to the right of both, and nothing in the frame over anything
// else, for a centre with two sectors and one with a single sector.
TEST_F(DisplayWindow, TheNumericFrameShowsEachIdentifierUnderItsCaption) {
    start();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QWidget* values = control("FraMSA");
    const auto captionOf = [values](const char* text) -> QLabel* {
        for (QLabel* label : values->findChildren<QLabel*>()) {
            if (label->text() == QString::fromUtf8(text)) {
                return label;
            }
        }
        return nullptr;
    };
    QLabel* aerodromeCaption = captionOf("Aéroport");
    QLabel* centreCaption = captionOf("Centré sur");
    ASSERT_NE(aerodromeCaption, nullptr);
    ASSERT_NE(centreCaption, nullptr);
    const struct Centre {
        const char* centre;
        int sectors;
    } centres[] = {{"CGN", 2}, {"PGS", 1}};
    for (const Centre& c : centres) {
        SCOPED_TRACE(c.centre);
        if (c.sectors == 1) {
            // The user's way to the next centre: a click on the centre shown, then Down where the
            // focus is.
            QListWidget* centresList = list("List4");
            QTest::mouseClick(centresList->viewport(), Qt::LeftButton, {},
                              centresList->visualItemRect(centresList->currentItem()).center());
            ASSERT_EQ(QApplication::focusWidget(), centresList);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        }
        QTest::mouseClick(control("PicMSA"), Qt::LeftButton);
        ASSERT_TRUE(values->isVisible());
        QCoreApplication::processEvents();
        // Every control the frame shows, in the frame's coordinates.
        std::vector<QWidget*> shown;
        for (QWidget* child : values->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (child->isVisible()) {
                shown.push_back(child);
            }
        }
        for (QWidget* child : shown) {
            EXPECT_TRUE(values->rect().contains(child->geometry())) << child->objectName().toStdString();
        }
        for (std::size_t i = 0; i < shown.size(); ++i) {
            for (std::size_t j = i + 1; j < shown.size(); ++j) {
                EXPECT_FALSE(shown[i]->geometry().intersects(shown[j]->geometry()))
                    << shown[i]->objectName().toStdString() << " \""
                    << shown[i]->property("text").toString().toStdString() << "\" covers "
                    << shown[j]->objectName().toStdString() << " \""
                    << shown[j]->property("text").toString().toStdString() << "\"";
            }
        }
        // Each identifier box lies under its caption: the control nearest above it, among those
        // that share its columns, is that caption.
        const struct Box {
            QLineEdit* box;
            QLabel* caption;
            const char* text;
        } boxes[] = {{controls->TMSA(8), aerodromeCaption, "LFPG"},
                     {controls->TMSA(0), centreCaption, c.centre}};
        for (const Box& b : boxes) {
            SCOPED_TRACE(b.caption->text().toStdString());
            ASSERT_TRUE(b.box->isVisible());
            EXPECT_EQ(b.box->text(), QString::fromLatin1(b.text));
            const QRect box = b.box->geometry();
            QWidget* above = nullptr;
            for (QWidget* child : shown) {
                const QRect r = child->geometry();
                const bool sharesColumns = r.left() <= box.right() && box.left() <= r.right();
                if (child != b.box && sharesColumns && r.bottom() < box.top() &&
                    (above == nullptr || r.bottom() > above->geometry().bottom())) {
                    above = child;
                }
            }
            EXPECT_EQ(above, b.caption)
                << (above ? above->property("text").toString().toStdString() : "nothing");
        }
        // The sector lines stand to the right of both captions and both boxes.
        const int identifiersRight =
            std::max({aerodromeCaption->geometry().right(), centreCaption->geometry().right(),
                      controls->TMSA(8)->geometry().right(), controls->TMSA(0)->geometry().right()});
        for (int k = 1; k <= 7; ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(controls->TMSA(k)->isVisible(), k <= c.sectors);
            if (k <= c.sectors) {
                EXPECT_GT(controls->TMSA(k)->geometry().left(), identifiersRight);
            }
        }
    }
}

TEST_F(DisplayWindow, SunOrMoonSwatchAndTwoLineCaptions) {
    start();
    auto* sun = controls->element<QLabel>(QStringLiteral("Image8"), 0);
    auto* moon = controls->element<QLabel>(QStringLiteral("Image8"), 1);
    ASSERT_NE(sun, nullptr);
    ASSERT_NE(moon, nullptr);
    EXPECT_FALSE(sun->pixmap().isNull());
    EXPECT_FALSE(moon->pixmap().isNull());
    const LocalTimeBox& time = window->display().localTime;
    ASSERT_TRUE(time.computed);
    EXPECT_NE(time.sunIcon, time.moonIcon);
    EXPECT_EQ(!sun->isHidden(), time.sunIcon);
    EXPECT_EQ(!moon->isHidden(), time.moonIcon);

    auto* swatch = controls->element<QLabel>(QStringLiteral("Shape5"), 2);
    ASSERT_NE(swatch, nullptr);
    EXPECT_FALSE(swatch->isHidden());
    EXPECT_EQ(MainControlsWidget::backColor(swatch), fromWindowsColor(65280)); // 4215 m > 2000 m
    auto* longest = controls->element<QPlainTextEdit>(QStringLiteral("T"), 13);
    EXPECT_EQ(MainControlsWidget::backColor(longest), fromWindowsColor(65280));
    EXPECT_EQ(longest->toPlainText(), QString::fromUtf8("\nPiste la plus longue: \n4215 mètres."));

    EXPECT_EQ(controls->LabPROC(0)->text(), "Appr:\n(2)");
    EXPECT_EQ(controls->LabPROC(2)->text(), "SIDs: \n(2)");
}

TEST_F(DisplayWindow, ApproachTypesOptionShowsTheTypesPerRunwayBesideTheChart) {
    start();
    auto* approaches = controls->control<QCheckBox>(QStringLiteral("Check4"));
    EXPECT_EQ(approaches->text(), "Approches /  Minima par QFU.");
    const QString plain = controls->Piste(0)->text();
    approaches->click();
    EXPECT_EQ(window->state().options.approachTypesInRunwayLabels, 1);
    EXPECT_EQ(controls->Piste(0)->text(), " RW08L: ILS ");
    EXPECT_EQ(controls->Piste(0)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    EXPECT_EQ(window->display().runwayLabels[0].caption, plain.toStdString()); // readers see the plain text
    EXPECT_GT(controls->List12()->count(), 0); // the chart is drawn in this mode too

    // A list click shows the new aerodrome's types and chart in one display run.
    const QImage before = window->chartView()->picture();
    choose("LFPO");
    EXPECT_NE(window->chartView()->picture(), before);
    EXPECT_TRUE(controls->Piste(0)->text().startsWith(" RW"));
    EXPECT_TRUE(controls->Piste(0)->text().contains(':'));
    EXPECT_FALSE(control("Carte")->isHidden());

    approaches->click();
    EXPECT_EQ(window->state().options.approachTypesInRunwayLabels, 0);
    EXPECT_EQ(controls->Piste(0)->text().toStdString(), window->display().runwayLabels[0].caption);
}

} // namespace
} // namespace orb

namespace orb {
namespace {

// Pixels of the top-left corner (the north caption) with colour `c` (antialiased ink counts).
int cornerInk(const QImage& picture, QColor c) {
    int n = 0;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 40; ++x) {
            const QColor p = picture.pixelColor(x, y);
            n += std::abs(p.red() - c.red()) < 60 && std::abs(p.green() - c.green()) < 60 &&
                 std::abs(p.blue() - c.blue()) < 60;
        }
    }
    return n;
}

// Showing an aerodrome draws its MSA diagram on PicMSA; choosing another centre or untick the
// magnetic north draws it again; a right press on the diagram or its centre caption copies it.
TEST_F(DisplayWindow, MsaDiagramIsDrawnRedrawnAndCopied) {
    start();
    auto* picture = controls->control<QLabel>(QStringLiteral("PicMSA"));
    auto* caption = controls->control<QLabel>(QStringLiteral("Label12"));
    ASSERT_NE(caption, nullptr);
    const QImage first = picture->pixmap().toImage();
    ASSERT_EQ(first.size(), QSize(194, 138));
    EXPECT_EQ(caption->text(), "CGN");
    EXPECT_GT(cornerInk(first, QColor(0, 0, 255)), 5);  // "N Mag" in blue
    // The outer black ring passes at the top of the centre (1085, 1035 - 985.7 twips).
    EXPECT_LT(first.pixelColor(72, 3).lightness(), 160);

    // Another centre: PGS, one whole circle of 30 NM, another picture.
    test::clickRow(list("List4"), 1);
    const QImage second = picture->pixmap().toImage();
    EXPECT_NE(second, first);
    EXPECT_EQ(caption->text(), "PGS");

    // Untick "Nord Magnétique": "N Vrai" in magenta.
    auto* north = controls->control<QCheckBox>(QStringLiteral("Check7"));
    QTest::mouseClick(north, Qt::LeftButton, {}, QPoint(5, north->height() / 2));
    ASSERT_FALSE(north->isChecked());
    const QImage trueNorth = picture->pixmap().toImage();
    EXPECT_GT(cornerInk(trueNorth, QColor(255, 0, 255)), 5);
    EXPECT_EQ(cornerInk(trueNorth, QColor(0, 0, 255)), 0);

    // A right press copies the picture as drawn (without the labels over it), from the picture (at
    // a point no caption covers: a press there is the picture's own) or from the centre caption;
    // the numeric frame stays closed.
    QGuiApplication::clipboard()->clear();
    ASSERT_EQ(picture->childAt(4, 4), nullptr);
    QTest::mouseClick(picture, Qt::RightButton, {}, QPoint(4, 4));
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
              trueNorth.convertToFormat(QImage::Format_RGB32));
    QGuiApplication::clipboard()->clear();
    ASSERT_TRUE(QGuiApplication::clipboard()->image().isNull());
    QTest::mouseClick(caption, Qt::RightButton);
    EXPECT_FALSE(QGuiApplication::clipboard()->image().isNull());
    EXPECT_TRUE(control("FraMSA")->isHidden());
    QTest::mouseClick(caption, Qt::LeftButton);
    EXPECT_FALSE(control("FraMSA")->isHidden());
}

// An aerodrome whose one MSA entry has no defined sector ("999" everywhere): the panel shows its
// entry, an empty diagram, and the centre of that entry over it, not the one shown before.
TEST_F(DisplayWindow, AnMsaEntryWithoutDefinedSectorNamesItsOwnCentre) {
    start();
    auto* caption = controls->control<QLabel>(QStringLiteral("Label12"));
    ASSERT_EQ(caption->text(), "CGN");
    choose("LFOB");
    ASSERT_EQ(controls->T(0)->text(), "LFOB");
    EXPECT_EQ(entries(list("List4")), (std::vector<std::string>{"BVS  "}));
    EXPECT_FALSE(control("FraAMSA")->isHidden());
    EXPECT_EQ(controls->TMSA(0)->text(), "BVS");
    EXPECT_EQ(controls->TMSA(1)->text(), "");
    EXPECT_EQ(caption->text(), "BVS");
}

// The runway labels' view is one fact: whichever control changes it, the box Check4, the option,
// the menu label Btn(60) (which names the other view) and the labels themselves say the same.
TEST_F(DisplayWindow, EveryWayOfChangingTheRunwayViewKeepsBoxCaptionAndLabelsTogether) {
    struct Case {
        const char* name;
        bool approachesBefore;
        std::function<void(DisplayWindow&)> act;
        bool approachesAfter;
    };
    const Case cases[] = {
        {"Check4 ticked", false, [](DisplayWindow& t) { t.controls->control<QCheckBox>(QStringLiteral("Check4"))->click(); }, true},
        {"Check4 unticked", true, [](DisplayWindow& t) { t.controls->control<QCheckBox>(QStringLiteral("Check4"))->click(); }, false},
        {"Btn(60) on", false, [](DisplayWindow& t) { QTest::mouseClick(t.controls->Btn(60), Qt::LeftButton); }, true},
        {"Btn(60) off", true, [](DisplayWindow& t) { QTest::mouseClick(t.controls->Btn(60), Qt::LeftButton); }, false},
        {"an approach of List9(0)", false, [](DisplayWindow& t) { test::clickRow(t.controls->List9(0), 0); }, true},
        {"Modules", true, [](DisplayWindow& t) { QTest::mouseClick(t.controls->Btn(3), Qt::LeftButton); }, false},
        {"the thumbnail button", true, [](DisplayWindow& t) { QTest::mouseClick(t.control("Image9"), Qt::LeftButton); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start();
        window->show(); // clicked as the user clicks, in a shown window
        auto* box = controls->control<QCheckBox>(QStringLiteral("Check4"));
        if (c.approachesBefore) {
            box->click();
            ASSERT_TRUE(box->isChecked());
        }
        c.act(*this);
        QCoreApplication::processEvents(); // what a click on an approach asks for once it is over
        EXPECT_EQ(box->isChecked(), c.approachesAfter);
        EXPECT_EQ(window->state().options.approachTypesInRunwayLabels, c.approachesAfter ? 1 : 0);
        EXPECT_EQ(controls->Btn(60)->text(),
                  c.approachesAfter ? "Dimensions Pistes." : "Approches /  Minima par QFU.");
        EXPECT_EQ(controls->Piste(0)->text(), c.approachesAfter ? " RW08L: ILS " : "RW08L 4215m X 45m [086°]");
        // The next aerodrome is shown in the view the box says.
        choose("LFPO");
        EXPECT_EQ(controls->Piste(0)->text().contains(':'), c.approachesAfter);
    }
}

} // namespace
} // namespace orb
