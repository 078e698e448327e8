// The walks draw and write each aerodrome on worker threads: what they leave is what a walk on the
// window's thread alone leaves, byte for byte, on a slice of the sample; a stop leaves whole files.
#include "mainwindow/MainControlsWidget.h"
#include "mainwindow/MainWindow.h"
#include "corridor/ui/CorridorPanel.h"
#include "reports/ui/BriefingWalks.h"
#include "reports/ui/DestinationFolderExport.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <map>
#include <set>

namespace orb {
namespace {

const FixedClock kDec13(makeLocalDateTime(2026, 12, 13, 10, 45, 50));
const std::filesystem::path kSample(ORBELINS_SAMPLE_DIR);

// The head of the sample's aerodrome file and its first `records` aerodromes.
std::string aerodromeSlice(const std::string& text, std::size_t records) {
    std::size_t seen = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        if (text.compare(at, 2, "li") == 0 && ++seen > records) {
            return text.substr(0, at);
        }
        const std::size_t end = text.find('\n', at);
        at = end == std::string::npos ? text.size() : end + 1;
    }
    return text;
}

// Every file of `folder` by name, with its bytes.
std::map<std::string, std::string> filesOf(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        files[entry.path().filename().string()] = test::readFile(entry.path());
    }
    return files;
}

QStringList itemsOf(const QListWidget* list) {
    QStringList items;
    for (int i = 0; list && i < list->count(); ++i) {
        items << list->item(i)->text();
    }
    return items;
}

// The codes of the pages (site) or pictures (album) a walk left in its folder, and those that its
// index page lists.
struct Walked {
    std::set<std::string> onDisk;
    std::set<std::string> listed;
};

Walked walkedIn(const std::filesystem::path& folder, bool album) {
    Walked walked;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        const std::string code = entry.path().stem().string();
        if (code.size() == 4 && code == QString::fromStdString(code).toUpper().toStdString() &&
            entry.path().extension() == (album ? ".jpg" : ".html")) {
            walked.onDisk.insert(code);
        }
    }
    const std::string index = test::readFile(folder / (album ? "Images.html" : "Synt.html"));
    const std::string before = album ? "<td><img src=\"" : "target=\"Main\">";
    for (std::size_t at = index.find(before); at != std::string::npos; at = index.find(before, at + 1)) {
        const std::string code = index.substr(at + before.size(), 4);
        if (code != "lege") { // the album's legend
            walked.listed.insert(code);
        }
    }
    return walked;
}

class ParallelWalks : public ::testing::Test {
  protected:
    void SetUp() override {
        tmp.write("APT2612.txt", aerodromeSlice(test::readFile(kSample / "APT2612.txt"), 80));
        for (const char* name : {"Navaids2612.txt", "MINIMA2612-C-.txt", "StatusPPV2612.txt", "Orbelin.gif"}) {
            tmp.write(name, test::readFile(kSample / name));
        }
        window = std::make_unique<MainWindow>(tmp.path(), kDec13, settings, dialogs);
        ASSERT_TRUE(window->Form_Load());
        controls = window->controls();
        window->briefingWalks()->setOpener([](const QString&) {});
        window->show();
        ASSERT_GE(window->state().lists.icaoCodes.size(), 20u);
    }
    // The files a walk leaves in `folder` with `threads` workers; the folder is emptied after.
    std::map<std::string, std::string> walk(int command, const char* folder, unsigned threads,
                                            QStringList* log = nullptr) {
        window->briefingWalks()->setThreads(threads);
        window->Btn_Click(command);
        auto files = filesOf(tmp.path() / folder);
        if (log) {
            *log = itemsOf(controls->List22());
        }
        std::filesystem::remove_all(tmp.path() / folder);
        return files;
    }

    // The corridor panel set for the report "Dossier" of a corridor from Port Moresby to Honiara
    // for every fleet, 420 NM wide: some thirty aerodromes of the slice.
    void setUpCorridor() {
        QLabel* corridorMenu = controls->Btn(20);
        corridorMenu->show();
        QTest::mouseClick(corridorMenu, Qt::LeftButton);
        ASSERT_FALSE(controls->control(QStringLiteral("FraCouloir"))->isHidden());
        controls->Text4(0)->setText(QStringLiteral("AYPY"));
        controls->Text4(1)->setText(QStringLiteral("AGGH"));
        auto* everyFleet = controls->control<QCheckBox>(QStringLiteral("cbfms(0)")); // "Tout"
        if (!everyFleet->isChecked()) {
            QTest::mouseClick(everyFleet, Qt::LeftButton);
        }
        auto* width = controls->control<QLineEdit>(QStringLiteral("TCouloir"));
        width->clear();
        QTest::keyClicks(width, QStringLiteral("420"));
        QTest::mouseClick(controls->control<QCheckBox>(QStringLiteral("Check14")), Qt::LeftButton); // "Dossier"
    }
    // A walk stopped: at most the aerodromes it began before it saw the stop are on disk, and
    // fewer than the whole list only when the stop came before the last one was begun (how many
    // were begun depends on the machine's speed, not on what the stop does).
    void expectStoppedAsSeen(const Walked& walked) const {
        const std::size_t all = window->state().lists.icaoCodes.size();
        const std::size_t started = window->briefingWalks()->started();
        EXPECT_LE(walked.onDisk.size(), started);
        if (walked.onDisk.size() < all) {
            EXPECT_LT(started, all);
        }
    }
    // "Calcul" on the corridor panel.
    void runCorridor() {
        QLabel* calcul = controls->Btn(21);
        calcul->show();
        QTest::mouseClick(calcul, Qt::LeftButton);
    }

    test::TempDir tmp;
    MemorySettings settings;
    test::ScriptedDialogs dialogs;
    std::unique_ptr<MainWindow> window;
    MainControlsWidget* controls = nullptr;
};

TEST_F(ParallelWalks, SiteAndAlbumMatchAWalkOnOneThread) {
    const auto siteAlone = walk(15, "EXP2612", 1);
    const auto siteShared = walk(15, "EXP2612", 4);
    EXPECT_GT(siteAlone.size(), 40u);
    EXPECT_TRUE(siteAlone == siteShared);
    for (const auto& [name, bytes] : siteAlone) {
        EXPECT_EQ(siteShared.count(name) ? siteShared.at(name) : std::string(), bytes) << name;
    }

    QStringList logAlone, logShared;
    const auto albumAlone = walk(16, "Direct", 1, &logAlone);
    const auto albumShared = walk(16, "Direct", 4, &logShared);
    EXPECT_GT(albumAlone.size(), 20u);
    EXPECT_TRUE(albumAlone == albumShared);
    EXPECT_EQ(logAlone, logShared); // the album's log in list order
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join("\n").toStdString();
}

TEST_F(ParallelWalks, DestinationFolderMatchesAFolderDrawnOnOneThread) {
    QString list;
    for (const std::string& code : window->state().lists.icaoCodes) {
        list += QString::fromStdString(code) + QLatin1Char('|');
    }
    std::map<std::string, std::string> drawn[2];
    for (unsigned threads : {1u, 4u}) {
        window->destinationFolder()->setThreads(threads);
        ASSERT_FALSE(window->destinationFolder()->DossierVignettes(list, QStringLiteral("Tranche")).empty());
        drawn[threads == 1 ? 0 : 1] = filesOf(tmp.path() / "Couloir");
        std::filesystem::remove_all(tmp.path() / "Couloir");
    }
    EXPECT_EQ(drawn[0].size(), window->state().lists.icaoCodes.size() + 1); // the thumbnails and the page
    EXPECT_TRUE(drawn[0] == drawn[1]);
}

// The corridor's thumbnails match those drawn on one thread.
TEST_F(ParallelWalks, CorridorThumbnailsMatchThoseDrawnOnOneThread) {
    setUpCorridor();
    std::map<std::string, std::string> drawn[2];
    for (unsigned threads : {1u, 4u}) {
        window->corridorPanel()->setThreads(threads);
        runCorridor();
        drawn[threads == 1 ? 0 : 1] = filesOf(tmp.path() / "Couloir");
        std::filesystem::remove_all(tmp.path() / "Couloir");
    }
    std::size_t pictures = 0;
    for (const auto& [name, bytes] : drawn[0]) {
        pictures += name.ends_with(".jpg") && name != "legende.jpg" ? 1 : 0;
        EXPECT_EQ(drawn[1].count(name) ? drawn[1].at(name) : std::string(), bytes) << name;
    }
    EXPECT_GT(pictures, 10u);
    EXPECT_EQ(drawn[0].size(), drawn[1].size());
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join("\n").toStdString();
    EXPECT_TRUE(controls->frame(QStringLiteral("Frame9"))->isHidden());
}

// The pictures and the legend a corridor run left in its folder, each checked whole.
std::size_t wholePicturesIn(const std::filesystem::path& folder) {
    std::size_t pictures = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(name.ends_with(".jpg") || name.ends_with(".html")) << name;
        if (name.ends_with(".jpg")) {
            ++pictures;
            EXPECT_FALSE(QImage(QString::fromStdString(entry.path().string())).isNull()) << name;
        }
    }
    return pictures;
}

// STOP (Command15) from the first thumbnail's progress, one worker drawing: the walk ends after
// that picture, whole, begins no other, and the report is still written.
TEST_F(ParallelWalks, AStopOfTheCorridorThumbnailsLeavesOnlyWholeFiles) {
    setUpCorridor();
    window->corridorPanel()->setThreads(1);
    const auto folder = tmp.path() / "Couloir";
    runCorridor(); // undisturbed: every picture and the legend
    const std::size_t listed = window->corridorPanel()->lastResult().keys.size();
    const std::size_t whole = wholePicturesIn(folder);
    ASSERT_GT(whole, 10u);
    std::filesystem::remove_all(folder);

    bool stopped = false;
    const QMetaObject::Connection progress =
        QObject::connect(window.get(), &QWidget::windowTitleChanged, [this, &stopped](const QString& caption) {
            if (!stopped && caption == QLatin1String("00%")) { // the first aerodrome done
                stopped = true;
                QTest::mouseClick(controls->control<QPushButton>(QStringLiteral("Command15")), Qt::LeftButton);
            }
        });
    runCorridor();
    QObject::disconnect(progress);
    ASSERT_TRUE(stopped);
    EXPECT_EQ(window->corridorPanel()->picturesStarted(), 1u);
    EXPECT_LT(1u, listed);
    EXPECT_LE(wholePicturesIn(folder), 2u); // the legend and the first aerodrome's picture
    EXPECT_TRUE(std::filesystem::exists(folder / "CouloirAYPY_AGGH_420Nm.html"));
    EXPECT_TRUE(controls->frame(QStringLiteral("Frame9"))->isHidden());
}

// STOP while the workers draw, at once or while the walk is paused: the walk ends soon and its
// index lists every page or picture on disk, those finished after the stop was seen included.
TEST_F(ParallelWalks, AStopListsEveryPageWritten) {
    for (const int command : {15, 16}) {
        for (const bool paused : {false, true}) {
            SCOPED_TRACE(testing::Message() << "Btn(" << command << ")" << (paused ? " paused" : ""));
            window->briefingWalks()->setThreads(4);
            QTimer::singleShot(0, window.get(), [this, paused] {
                if (!paused) {
                    QTest::mouseClick(controls->control<QPushButton>(QStringLiteral("Command15")),
                                      Qt::LeftButton);
                    return;
                }
                QTest::mouseClick(controls->control<QPushButton>(QStringLiteral("Command16")),
                                  Qt::LeftButton);
                // STOP once the walk waits in its pause (a pause lasts until it is ended).
                QTimer::singleShot(100, window.get(), [this] {
                    QTest::mouseClick(controls->control<QPushButton>(QStringLiteral("Command15")),
                                      Qt::LeftButton);
                });
            });
            window->Btn_Click(command);
            const auto folder = tmp.path() / (command == 15 ? "EXP2612" : "Direct");
            const Walked walked = walkedIn(folder, command == 16);
            EXPECT_FALSE(walked.onDisk.empty());
            expectStoppedAsSeen(walked);
            EXPECT_EQ(walked.listed, walked.onDisk);
            EXPECT_TRUE(controls->frame(QStringLiteral("Frame9"))->isHidden());
            std::filesystem::remove_all(folder);
        }
    }
}

// "Quitter" during the site or the album: the walk stops as with STOP, and nothing is opened or
// said once the window has closed.
TEST_F(ParallelWalks, QuitStopsAWalkAndNothingIsOpenedAfter) {
    for (const int command : {15, 16}) {
        SCOPED_TRACE(command);
        window = std::make_unique<MainWindow>(tmp.path(), kDec13, settings, dialogs);
        ASSERT_TRUE(window->Form_Load());
        controls = window->controls();
        QStringList opened;
        window->briefingWalks()->setOpener([&opened](const QString& path) { opened << path; });
        window->briefingWalks()->setThreads(4);
        window->show();
        dialogs = {};
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [this, &watch] {
            if (!controls->frame(QStringLiteral("Frame9"))->isHidden()) {
                watch.stop();
                QTest::mouseClick(controls->Command12(1), Qt::LeftButton); // "Quitter"
            }
        });
        watch.start(0);
        window->Btn_Click(command);
        EXPECT_FALSE(watch.isActive()); // "Quitter" was clicked during the walk
        QCoreApplication::processEvents(); // the exit runs once the walk has returned
        EXPECT_FALSE(window->isVisible());
        const Walked walked = walkedIn(tmp.path() / (command == 15 ? "EXP2612" : "Direct"), command == 16);
        expectStoppedAsSeen(walked);
        EXPECT_TRUE(opened.isEmpty()) << opened.join("\n").toStdString();
        EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join("\n").toStdString();
        std::filesystem::remove_all(tmp.path() / (command == 15 ? "EXP2612" : "Direct"));
    }
}

// A stop while workers draw: the walk ends, the index lists only pages that were written, and
// every picture left is a whole one (no temporary file either).
TEST_F(ParallelWalks, AStopLeavesOnlyWholeFiles) {
    window->briefingWalks()->setThreads(4);
    QTimer::singleShot(0, window.get(), [this] {
        QTest::mouseClick(controls->control<QPushButton>(QStringLiteral("Command15")), Qt::LeftButton);
    });
    window->Btn_Click(15);
    const auto folder = tmp.path() / "EXP2612";
    const std::string index = test::readFile(folder / "Synt.html");
    std::size_t listed = 0;
    for (std::size_t at = index.find("target=\"Main\">"); at != std::string::npos;
         at = index.find("target=\"Main\">", at + 1)) {
        ++listed;
        const std::string code = index.substr(at + 14, 4);
        EXPECT_TRUE(std::filesystem::exists(folder / (code + ".html"))) << code;
    }
    EXPECT_LE(listed, window->briefingWalks()->started());
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(name.ends_with(".html") || name.ends_with(".jpg") || name.ends_with(".gif")) << name;
        if (name.ends_with(".jpg")) {
            EXPECT_FALSE(QImage(QString::fromStdString(entry.path().string())).isNull()) << name;
        }
    }
    EXPECT_TRUE(controls->frame(QStringLiteral("Frame9"))->isHidden());
}

} // namespace
} // namespace orb
