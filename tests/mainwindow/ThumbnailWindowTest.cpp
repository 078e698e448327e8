// The runway thumbnail, its panel and the picture savers, driven through the main window.
#include "charts/ui/RunwayThumbnailPanel.h"
#include "charts/ui/RunwayChartView.h"
#include "mainwindow/MainControlsWidget.h"
#include "mainwindow/MainWindow.h"
#include "platform/Colors.h"
#include "support/OrlyRecord.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImageReader>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace orb {
namespace {

const FixedClock& kJan15 = test::kJan15Morning;

// The RW24 line carries on the record that test::kOrlyRecord2601 begins, while LFXN has no RW line
// at all and so serves as the aerodrome without a runway. In the literals, a \x escape takes in as
// many hex digits as follow it, so \xB0 stays one byte only because "]" and "W" are not hex
// digits.
const std::string kCycle = std::string("Fichier terrains 2601\r\n") + test::kOrlyRecord2601 +
    "RW24 3650X45poN48443000E002253000[242\xB0]sd0revtASPHALTpcn80/F/A/W/T\r\n"
    "liLFXN  cy2601noSANS PISTE@1.0\xB0Wal91'hoCA00Ylr0poN48000000E002000000\r\n";

// The window is declared after the folder, settings and dialogs handed to it, so it is destroyed
// before them. The opener set in SetUp captures the fixture and appends to its list of opened
// paths.
class ThumbnailWindow : public ::testing::Test {
  protected:
    // The cycle file and the last aerodrome must be in place before Form_Load, which loads the one
    // and displays the other. The closing assertion stops a test early if the start did not end on
    // LFPO, since the file names and codes expected below rest on it.
    void SetUp() override {
        tmp.write("APT2601.txt", kCycle);
        settings.save("data", "last", "LFPO");
        window = std::make_unique<MainWindow>(tmp.path(), kJan15, settings, dialogs);
        ASSERT_TRUE(window->Form_Load());
        controls = window->controls();
        // Saved pictures are noted in a list instead of being opened on the test machine, so tests
        // can check both which path was opened and how many times.
        window->thumbnailPanel()->setFileOpener([this](const QString& path) { opened << path; });
        window->show();
        ASSERT_EQ(window->state().shownIcao, "LFPO");
    }
    QWidget* named(const char* name) const { return controls->control(QString::fromLatin1(name)); }
    QWidget* frame18() const { return named("Frame18"); }
    // A real mouse event goes through the widget's own handling, so the wiring from the icon to
    // the panel is tested too.
    void clickThumbnailButton() const { QTest::mouseClick(named("Image9"), Qt::LeftButton); }

    test::TempDir tmp;
    MemorySettings settings;
    test::ScriptedDialogs dialogs;
    std::unique_ptr<MainWindow> window;
    MainControlsWidget* controls = nullptr;
    QStringList opened;
};

TEST_F(ThumbnailWindow, TheButtonLeavesApproachModeSetsZoomAndShowsTheThumbnail) {
    auto* approaches = controls->control<QCheckBox>(QStringLiteral("Check4"));
    approaches->click();
    ASSERT_EQ(window->state().options.approachTypesInRunwayLabels, 1);
    // The bar counts in thousandths: 1500 gives a zoom of 1.5, and the 800 set by the button gives
    // 0.8.
    controls->HScroll1()->setValue(1500);
    EXPECT_FLOAT_EQ(window->state().chartZoom, 1.5f);
    // isHidden() reads the frame's own flag, so the answer does not depend on whether its parents
    // are on screen.
    ASSERT_TRUE(frame18()->isHidden());

    clickThumbnailButton();
    EXPECT_FALSE(approaches->isChecked());
    EXPECT_EQ(window->state().options.approachTypesInRunwayLabels, 0);
    EXPECT_EQ(controls->HScroll1()->value(), 800);
    EXPECT_FLOAT_EQ(window->state().chartZoom, 0.8f);
    EXPECT_FALSE(frame18()->isHidden());
    const QImage& picture = window->thumbnailPanel()->picture();
    ASSERT_EQ(picture.size(), QSize(382, 426));
    const auto* vignette = controls->control<QLabel>(QStringLiteral("CarteVignette"));
    EXPECT_EQ(vignette->pixmap().toImage().size(), QSize(382, 426));
    // The title in dark blue at the top left.
    bool title = false;
    // One dark blue pixel in the 60 by 16 corner is enough and ends both loops. White fails on red
    // and green, black fails on blue, so neither background nor black lines can pass for the
    // title.
    for (int x = 0; x < 60 && !title; ++x) {
        for (int y = 0; y < 16 && !title; ++y) {
            const QColor c(picture.pixel(x, y));
            title = c.blue() > 150 && c.red() < 60 && c.green() < 60;
        }
    }
    EXPECT_TRUE(title);

    QTest::mouseClick(controls->Command36(0), Qt::LeftButton);
    EXPECT_TRUE(frame18()->isHidden());
}

TEST_F(ThumbnailWindow, SaveWritesTheBitmapAndOpensItCopyWritesNoFile) {
    clickThumbnailButton();
    // Copy is pressed before save: once the save has written LFPO.bmp, nothing could show that
    // copying leaves no file.
    QTest::mouseClick(controls->Command36(2), Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(382, 426));
    EXPECT_FALSE(std::filesystem::exists(tmp.path() / "LFPO.bmp"));
    EXPECT_FALSE(frame18()->isHidden());

    QTest::mouseClick(controls->Command36(1), Qt::LeftButton);
    const std::filesystem::path bmp = tmp.path() / "LFPO.bmp";
    ASSERT_TRUE(std::filesystem::exists(bmp));
    QImageReader reader(QString::fromStdString(bmp.string()));
    EXPECT_EQ(reader.format(), "bmp");
    EXPECT_EQ(reader.size(), QSize(382, 426));
    EXPECT_EQ(opened, QStringList{QString::fromStdString(bmp.string())});
    EXPECT_TRUE(window->state().createdFiles.count(bmp));
    EXPECT_FALSE(frame18()->isHidden());
    // A second press writes it again.
    QTest::mouseClick(controls->Command36(1), Qt::LeftButton);
    EXPECT_EQ(opened.size(), 2);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(ThumbnailWindow, AFailedSaveTellsWhyAndOpensNothing) {
    // A folder of that name makes the write fail without relying on file permissions, which some
    // accounts bypass.
    std::filesystem::create_directory(tmp.path() / "LFPO.bmp"); // a folder in the file's place
    clickThumbnailButton();
    QTest::mouseClick(controls->Command36(1), Qt::LeftButton);
    EXPECT_TRUE(opened.isEmpty());
    ASSERT_EQ(dialogs.messages.size(), 1);
    // One sentence naming the file, then why.
    const QString said = dialogs.messages.front();
    const QString file = QString::fromStdString((tmp.path() / "LFPO.bmp").string());
    EXPECT_TRUE(
        said.startsWith(QStringLiteral("Orbelins: L'image n'a pas pu être enregistrée dans %1 (").arg(file)))
        << said.toStdString();
    EXPECT_TRUE(said.endsWith(QStringLiteral(").")));
    // The counts guard against a reason in the brackets that repeats the sentence or the path
    // around it.
    EXPECT_EQ(said.count(QStringLiteral("image")), 1) << said.toStdString();
    EXPECT_EQ(said.count(QStringLiteral("n'a pas pu")), 1) << said.toStdString();
    EXPECT_EQ(said.count(file), 1) << said.toStdString();
}

TEST_F(ThumbnailWindow, ZoomBarRedrawsTheChartAndSearchBoxesBringItBack) {
    // Held by value, so the old picture survives the redraw and can be compared with the new one.
    const QImage before = window->chartView()->picture();
    controls->HScroll1()->setValue(200);
    EXPECT_FLOAT_EQ(window->state().chartZoom, 0.2f);
    EXPECT_NE(window->chartView()->picture(), before); // redisplayed at the new zoom
    controls->Text2(0)->setText(QStringLiteral("LF"));
    EXPECT_EQ(controls->HScroll1()->value(), 800);
    EXPECT_FLOAT_EQ(window->state().chartZoom, 0.8f);
}

TEST_F(ThumbnailWindow, CompanyInformationDrawsTheBandFromTheStatusView) {
    controls->Check9(0)->setChecked(true);
    StatusPanelView status = noStatusPanelView();
    status.fleets[7].backColour = statuscolour::kYellow; // A318
    status.fms[6].backColour = statuscolour::kTeal;
    status.infrastructure = "Infra:2";
    status.ppvColour = statuscolour::kYellow;
    QStringList asked;
    // The provider must be set before the press that asks it. It notes each request, so the check
    // below also proves that one press asks exactly once, with both codes.
    window->setStatusViewProvider([&](const std::string& icao, const std::string& iata) {
        asked << QString::fromStdString(icao + " " + iata);
        return status;
    });
    clickThumbnailButton();
    EXPECT_EQ(asked, QStringList{"LFPO ORY"});
    const QImage& picture = window->thumbnailPanel()->picture();
    // The A318 box at the bottom left: yellow.
    EXPECT_EQ(QColor(picture.pixel(3, 426 - 6)), QColor(255, 255, 0));

    // "Données FMS": the B787 row turns the teal label green, on the panel too.
    controls->Check(12)->setChecked(true);
    clickThumbnailButton();
    // Label 6 goes with fms[6], which the provider still returns as teal; the green comes from the
    // ticked box.
    EXPECT_EQ(MainControlsWidget::backColor(controls->LabFMS(6)), fromWindowsColor(statuscolour::kGreen));
}

TEST_F(ThumbnailWindow, AnAerodromeWithoutRunwayIsLogged) {
    ASSERT_TRUE(window->showAerodrome("LFXN"));
    clickThumbnailButton();
    QStringList log;
    // The log is copied to strings because contains() on a string list matches whole entries: the
    // two messages differ in wording and each must be there by itself.
    for (int i = 0; i < controls->List22()->count(); ++i) {
        log << controls->List22()->item(i)->text();
    }
    EXPECT_TRUE(log.contains("LFXN pas de piste"));
    EXPECT_TRUE(log.contains(QString::fromUtf8("LFXN Pas de piste adéquate")));
    // Choosing another aerodrome closes the panel.
    controls->List1()->setCurrentRow(0);
    EXPECT_TRUE(frame18()->isHidden());
}

TEST_F(ThumbnailWindow, JpegSaversWriteEachPictureOrSayWhy) {
    // The panel needs its picture before EnrJPG_Vignette is called, and this press draws it.
    clickThumbnailButton();
    struct Case {
        const char* file;
        PictureSaveResult (MainWindow::*save)(const std::string&);
        QSize size;
    };
    // The chart's size is read from the view, while the other three pictures have fixed sizes.
    const Case cases[] = {
        {"Carte.jpg", &MainWindow::EnrJPG_Carte, window->chartView()->picture().size()},
        {"Vignette.jpg", &MainWindow::EnrJPG_Vignette, QSize(382, 426)},
        {"MSA.jpg", &MainWindow::EnrJPG_MSA, QSize(194, 138)},
        {"legende.jpg", &MainWindow::EnrJPG_Legende, QSize(380, 424)},
    };
    for (const Case& c : cases) {
        const std::string path = (tmp.path() / c.file).string();
        // A unique_ptr has no ->* operator, so the member pointer is applied to the raw pointer.
        const PictureSaveResult result = (window.get()->*c.save)(path);
        EXPECT_TRUE(result.ok) << c.file << " " << result.reason;
        QImageReader reader(QString::fromStdString(path));
        EXPECT_EQ(reader.format(), "jpeg") << c.file;
        EXPECT_EQ(reader.size(), c.size) << c.file;
    }
    // The folder "absent" is never created, so the file cannot be opened for writing and the saver
    // has to return a reason.
    const PictureSaveResult failed = window->EnrJPG_Vignette((tmp.path() / "absent" / "x.jpg").string());
    EXPECT_FALSE(failed.ok);
    EXPECT_FALSE(failed.reason.empty());
    EXPECT_TRUE(dialogs.messages.isEmpty()); // the caller reports, once per batch
}

} // namespace
} // namespace orb
