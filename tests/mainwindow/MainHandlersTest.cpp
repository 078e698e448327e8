// The main window's small handlers driven as a user would: the result frame and the weight
// list that open an aerodrome, the lists that are only read, the procedure tabs' strip, the
// labels and panels that hide or forward, a selection closing the sub-menu, the chart viewer's
// command line, the web panel without a configured address and the list tool's count.
#include "aerodromes/ui/ListToolWindow.h"
#include "aerodromes/ui/SearchPanel.h"
#include "mainwindow/MainControlsWidget.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/MenuHover.h"
#include "platform/Colors.h"
#include "preferences/ui/PreferencesPanel.h"
#include "support/PageScript.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"
#include "webpanel/ui/WebPanel.h"
#include "welcome/ui/SmallHandlers.h"

#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

#include <fstream>

namespace orb {
namespace {

const FixedClock kDec13(makeLocalDateTime(2026, 12, 13, 10, 45, 50));
constexpr int kWaitMs = 30000;

const char* kCycle2612 = "Fichier terrains 2612\r\n"
                         "liLFPGiaCDGcy2612noPARIS CHARLES DE GAULLE@1°Eal392'hoCA60Ylr13829poN49005900E002332800\r\n"
                         "liLFPOiaORYcy2612noPARIS ORLY@1°Eal291'hoCA60Ylr11975poN48433500E002222300\r\n"
                         "liLFPBcy2612noPARIS LE BOURGET@1°Eal218'hoCA60Ylr9711poN48580000E002260000\r\n"
                         "liLFOAcy2612noAVORD@1°Eal580'hoMA60Ylr11000poN47030000E002380000\r\n";

class Handlers : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS")) {
            qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox");
        }
    }
    void start(const std::filesystem::path& folder) {
        window = std::make_unique<MainWindow>(folder, kDec13, settings, dialogs);
        ASSERT_TRUE(window->Form_Load());
        controls = window->controls();
    }
    void start() {
        tmp.write("APT2612.txt", kCycle2612);
        start(tmp.path());
    }
    // Shown on screen, so that lists lay out their entries and clicks land on them.
    void show() {
        window->resize(1600, 1000);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    void clickEntry(QListWidget* list, int row) {
        list->show();
        list->raise();
        QCoreApplication::processEvents();
        QListWidgetItem* item = list->item(row);
        ASSERT_NE(item, nullptr);
        list->scrollToItem(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
        QCoreApplication::processEvents(); // what the click asked for once it is over
    }
    QWidget* named(const char* name) const { return controls->control(QString::fromLatin1(name)); }

    // The text of the page the web panel shows, once it holds `needle`.
    bool waitForPageText(const QString& needle, QString* text) {
        return test::waitForScript(
            window->webPanel()->browser(), QStringLiteral("document.title + '\\n' + document.body.innerText"),
            [&](const QString& answer) { return answer.contains(needle); }, text, kWaitMs);
    }

    test::TempDir tmp;
    MemorySettings settings;
    test::ScriptedDialogs dialogs;
    std::unique_ptr<MainWindow> window;
    MainControlsWidget* controls = nullptr;
};

TEST_F(Handlers, ResultFrameOpensTheTypedAerodromeWhenItsCodeIsAlreadyTyped) {
    tmp.write("StatusPPV2612.txt", "LFPG|CDG|ST773-1\r\nLFPO|ORY|ST773-0\r\n");
    settings.save("Data", "Terrains8", "1"); // the company documentation only: LFOA is left out
    start();
    ASSERT_FALSE(controls->Image7()->isHidden());
    QTest::mouseClick(controls->Text2(0), Qt::LeftButton); // empties the restored code
    QTest::keyClicks(controls->Text2(0), "lfoa");
    ASSERT_FALSE(named("Frame11")->isHidden());
    ASSERT_EQ(controls->Text2(0)->text(), "LFOA");

    QTest::mouseClick(controls->Label25(1), Qt::LeftButton);
    EXPECT_EQ(window->state().lists.count, 4); // widened to every aerodrome of the file
    EXPECT_EQ(window->state().shownIcao, "LFOA");
    EXPECT_EQ(controls->T(0)->text(), "LFOA");
    EXPECT_EQ(controls->List1()->currentItem()->text(), "LFOA");
}

TEST_F(Handlers, WeightListOpensTheClickedAerodromeEachTime) {
    start();
    show();
    QListWidget* weights = controls->List17();
    weights->addItems({"LFPB", "LFOA"});
    clickEntry(weights, 0);
    EXPECT_EQ(controls->Text2(0)->text(), "LFPB");
    EXPECT_EQ(window->state().shownIcao, "LFPB");

    // Another aerodrome chosen meanwhile: the same entry opens its aerodrome again.
    controls->List1()->setCurrentRow(controls->List1()->row(controls->List1()->findItems("LFPG", Qt::MatchExactly)[0]));
    ASSERT_EQ(window->state().shownIcao, "LFPG");
    clickEntry(weights, 0);
    EXPECT_EQ(window->state().shownIcao, "LFPB");
    EXPECT_TRUE(weights->hasFocus());
}

TEST_F(Handlers, LabelsAndPanelsThatHideOrForward) {
    settings.save("Data", "Terrains1", "0"); // LFOA (military) is left out of the lists
    start();

    // A caption of the restrictions frame shows the aerodromes left out and leaves the panel.
    window->preferencesPanel()->Command12_Click(0);
    ASSERT_FALSE(named("FraInfo")->isHidden());
    QListWidget* leftOut = controls->ListeExc();
    ASSERT_TRUE(leftOut->isHidden());
    QTest::mouseClick(controls->element(QStringLiteral("Label6"), 0), Qt::LeftButton);
    EXPECT_FALSE(leftOut->isHidden());
    EXPECT_TRUE(named("FraInfo")->isHidden());
    EXPECT_EQ(leftOut->item(0)->text(), "M - LFOA");
    QTest::mouseDClick(leftOut->viewport(), Qt::LeftButton);
    EXPECT_TRUE(leftOut->isHidden());

    // The route result label hides under the pointer; a click on the minima panel closes it.
    QWidget* result = named("Label20");
    result->show();
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(result, &move);
    EXPECT_TRUE(result->isHidden());
    QWidget* minima = controls->Fraregrou(4);
    minima->show();
    QTest::mouseClick(controls->Label2(35), Qt::LeftButton); // a caption inside: the panel stays
    EXPECT_FALSE(minima->isHidden());
    QTest::mouseClick(minima, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_TRUE(minima->isHidden());

    // The help link of the route paste panel: the options section of the help page.
    auto* small = window->findChild<SmallHandlers*>();
    ASSERT_NE(small, nullptr);
    QList<QUrl> opened;
    small->setPageOpener([&opened](const QUrl& url) {
        opened << url;
        return true;
    });
    QLabel* help = controls->Label21(18);
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->text(), "Aide ?");
    QTest::mouseClick(help, Qt::LeftButton);
    EXPECT_TRUE(opened.isEmpty());
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].contains(QString::fromUtf8("L'adresse de la page d'aide n'est pas configurée.")));
    settings.save("data", "AideUrl", "https://aide.example/orbelins?v=2");
    QTest::mouseClick(help, Qt::LeftButton);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].toString().toStdString(), "https://aide.example/orbelins?v=2#opti");
}

TEST_F(Handlers, ASelectionClosesThePinnedSubMenuAndTheThumbnail) {
    start();
    window->hoverPanel()->Btn_MouseMove(38);
    window->Btn_Click(38); // pinned
    ASSERT_EQ(controls->Btn(38)->text(), "+>+<+");
    ASSERT_FALSE(controls->Fraregrou(8)->isHidden());
    named("Frame18")->show();

    QTest::mouseClick(controls->Text2(0), Qt::LeftButton); // empties the restored code
    QTest::keyClicks(controls->Text2(0), "LFPB");
    ASSERT_EQ(window->state().shownIcao, "LFPB");
    EXPECT_TRUE(controls->Fraregrou(8)->isHidden());
    EXPECT_EQ(controls->Btn(38)->text(), ">>>>>");
    EXPECT_TRUE(controls->Btn(62)->isHidden());
    EXPECT_TRUE(named("Frame18")->isHidden());

    // Open but not pinned, or with the LDA panel open inside it, the sub-menu stays.
    window->hoverPanel()->Btn_MouseMove(38);
    QTest::keyClicks(controls->Text2(1), "CDG");
    ASSERT_EQ(window->state().shownIcao, "LFPG");
    EXPECT_FALSE(controls->Fraregrou(8)->isHidden());
    window->Btn_Click(38);
    controls->Fraregrou(2)->show();
    window->showAerodrome("LFPO");
    EXPECT_FALSE(controls->Fraregrou(8)->isHidden());
    EXPECT_EQ(controls->Btn(38)->text(), "+>+<+");
}

TEST_F(Handlers, ReadOnlyListsDropTheirSelectionAndAnApproachAsksForApproachTypes) {
    start(ORBELINS_SAMPLE_DIR);
    show();
    ASSERT_EQ(window->state().shownIcao, "LFPO");
    for (const char* name : {"List7", "List10", "List9(1)", "List9(2)", "List9(0)"}) {
        auto* list = qobject_cast<QListWidget*>(named(name));
        ASSERT_NE(list, nullptr) << name;
        ASSERT_GT(list->count(), 0) << name;
        clickEntry(list, 0);
        EXPECT_TRUE(list->selectedItems().isEmpty()) << name;
        // The keys go on from the line clicked; an approach shows the aerodrome again, which fills
        // its page anew.
        EXPECT_EQ(list->currentRow(), std::string(name) == "List9(0)" ? -1 : 0) << name;
        // Only a click on an approach switches the runway labels to approach types.
        EXPECT_EQ(controls->control<QCheckBox>(QStringLiteral("Check4"))->isChecked(), std::string(name) == "List9(0)")
            << name;
    }
    EXPECT_EQ(window->state().options.approachTypesInRunwayLabels, 1);

    // The chart's navaid list is only read too.
    QListWidget* chartNavaids = controls->List12();
    chartNavaids->addItems({"OL 111.20", "PO 113.70"});
    clickEntry(chartNavaids, 1);
    EXPECT_TRUE(chartNavaids->selectedItems().isEmpty());
}

TEST_F(Handlers, TabStripLiesUnderTheChosenTabInItsColour) {
    start(ORBELINS_SAMPLE_DIR);
    show();
    QWidget* strip = named("Picture2");
    ASSERT_NE(strip, nullptr);
    for (int tab : {0, 2, 1}) {
        QTest::mouseClick(controls->LabPROC(tab), Qt::LeftButton);
        QCoreApplication::processEvents();
        const QRect t = controls->LabPROC(tab)->geometry();
        EXPECT_FALSE(strip->isHidden()) << tab;
        EXPECT_EQ(strip->parentWidget(), controls->LabPROC(tab)->parentWidget()) << tab;
        EXPECT_EQ(strip->x(), t.x() + 1) << tab;          // 10 twips in
        EXPECT_EQ(strip->width(), t.width() - 2) << tab; // 30 twips narrower
        EXPECT_GE(strip->y(), t.center().y()) << tab;    // under the tab's caption
        EXPECT_LE(strip->y(), t.bottom() + 4) << tab;
        EXPECT_EQ(MainControlsWidget::backColor(strip), MainControlsWidget::backColor(controls->LabPROC(tab))) << tab;
        // Each tab takes its own colour as it is pressed: light green, light yellow, white.
        static constexpr int kTabColours[3] = {0xC0FFC0, 0xC0FFFF, 0xFFFFFF};
        EXPECT_EQ(MainControlsWidget::backColor(controls->LabPROC(tab)), fromWindowsColor(kTabColours[tab])) << tab;
    }
    // The strip follows its tab when the window changes size.
    QLabel* tab = controls->LabPROC(1);
    const QRect before = tab->geometry();
    window->resize(1250, 1000);
    ASSERT_TRUE(QTest::qWaitFor([&] { return tab->geometry() != before; }, kWaitMs));
    EXPECT_EQ(strip->x(), tab->x() + 1);
    EXPECT_EQ(strip->width(), tab->width() - 2);
}

// A stand-in viewer that appends one line per run to "runs" beside it: its argument count, its
// arguments and its working folder.
std::filesystem::path fakeViewer(const test::TempDir& tmp) {
    const auto script = tmp.write("viewer/Kelmora", "#!/bin/sh\n"
                                                    "printf '%s|%s|%s\\n' \"$#\" \"$*\" \"$(pwd -P)\" >> \"$(dirname \"$0\")/runs\"\n");
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    return script;
}

// The lines of the viewer's log, once it holds `count` of them (empty if it never does).
std::vector<std::string> viewerRuns(const std::filesystem::path& viewer, std::size_t count) {
    std::vector<std::string> lines;
    (void)QTest::qWaitFor(
        [&] {
            lines.clear();
            std::ifstream in(viewer.parent_path() / "runs");
            for (std::string line; std::getline(in, line);) {
                lines.push_back(line);
            }
            return lines.size() >= count;
        },
        kWaitMs);
    return lines;
}

TEST_F(Handlers, ChartViewerGetsTheCodeAndTheSectionAsOneArgument) {
    start();
    const auto viewer = fakeViewer(tmp);
    const std::string folder = std::filesystem::canonical(tmp.path()).string();
    settings.save("data", "Visionneuse", viewer.string());
    window->showAerodrome("LFPG");
    const std::pair<int, const char*> cases[] = {{85, "LFPGALL"}, {86, "LFPGEOS"}, {90, "LFPGSPT"}, {93, "LFPGAPP"}};
    std::size_t runs = 0;
    for (const auto& [index, argument] : cases) {
        window->Btn_Click(index);
        const auto lines = viewerRuns(viewer, ++runs);
        ASSERT_EQ(lines.size(), runs) << index;
        EXPECT_EQ(lines.back(), "1|" + std::string(argument) + "|" + folder) << index;
    }
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(Handlers, ChartViewerStartsNothingOnAStrangeCodeAndSaysWhenItIsMissing) {
    start();
    const auto viewer = fakeViewer(tmp);
    settings.save("data", "Visionneuse", viewer.string());
    window->showAerodrome("LFPG");
    for (const char* code : {"", "LF G", "-rf", "LFPG;", "lfpg"}) {
        controls->T(0)->setText(QString::fromLatin1(code));
        window->Btn_Click(85);
    }
    EXPECT_EQ(dialogs.messages.size(), 5);
    controls->T(0)->setText("LFPG");
    window->Btn_Click(85); // the one start
    const auto lines = viewerRuns(viewer, 1);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0].starts_with("1|LFPGALL|")) << lines[0];

    dialogs.messages.clear();
    settings.save("data", "Visionneuse", (tmp.path() / "nowhere" / "Kelmora").string());
    window->Btn_Click(85);
    settings.save("data", "Visionneuse", "");
    window->Btn_Click(85);
    ASSERT_EQ(dialogs.messages.size(), 2);
    EXPECT_TRUE(dialogs.messages[0].contains(QString::fromUtf8("visionneuse de cartes est introuvable")))
        << dialogs.messages[0].toStdString();
    EXPECT_TRUE(dialogs.messages[1].contains(QString::fromUtf8("n'est pas installée"))) << dialogs.messages[1].toStdString();
    for (const QString& message : dialogs.messages) {
        EXPECT_TRUE(message.contains(QString::fromUtf8("réglage « Visionneuse »"))) << message.toStdString();
    }
}

TEST_F(Handlers, WebPanelOpensOnALocalPageWhenNoAddressIsSet) {
    start();
    window->showAerodrome("LFPG");
    QWidget* frame17 = named("Frame17");
    struct Case {
        std::function<void()> open;
        const char* setting;
    };
    const Case cases[] = {
        {[&] { window->Btn_Click(6); }, "PageInfoAero"},
        {[&] { window->Label2_Click(15); }, "PageInfoCie"},
        {[&] { QTest::mouseClick(controls->Command28(1), Qt::LeftButton); }, "AideUrl"},
    };
    for (const auto& c : cases) {
        c.open();
        EXPECT_FALSE(frame17->isHidden()) << c.setting;
        EXPECT_FALSE(controls->Command28(4)->isHidden()) << c.setting; // the toolbar is there
        QString text;
        EXPECT_TRUE(waitForPageText(QString::fromLatin1(c.setting), &text)) << c.setting << ": " << text.toStdString();
        EXPECT_TRUE(text.contains(QString::fromUtf8("n'est pas configurée"))) << text.toStdString();
        QTest::mouseClick(controls->Command26(), Qt::LeftButton);
        EXPECT_TRUE(frame17->isHidden());
    }
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(Handlers, HelpAddressKeepsItsOwnQuery) {
    start();
    settings.save("data", "AideUrl", "http://127.0.0.1:9/aide.php?a=1;b=2&c=%2B");
    controls->Check9(0)->setChecked(true);
    window->webPanel()->Command28_Click(1);
    EXPECT_EQ(window->webPanel()->browser()->url().toString(QUrl::FullyEncoded).toStdString(),
              "http://127.0.0.1:9/aide.php?a=1;b=2&c=%2B&zq=1");
}

TEST_F(Handlers, ListToolCountsTheCodesOfTheList) {
    start();
    window->Btn_Click(35);
    ListToolWindow* tool = window->findChild<ListToolWindow*>();
    ASSERT_NE(tool, nullptr);
    auto* list = tool->findChild<QPlainTextEdit*>("Text1");
    auto* count = tool->findChild<QLabel*>("Label2");
    const std::pair<const char*, const char*> cases[] = {
        {"LFPG\nLFPO", "2"}, {"LFPG\nLFPO\n", "2"}, {"LFPG\n\nLFPO\n\n", "2"}, {"", "0"}};
    for (const auto& [text, shown] : cases) {
        list->setPlainText(QString::fromLatin1(text));
        QTest::mouseClick(tool->findChild<QLabel*>("Image1"), Qt::LeftButton);
        EXPECT_EQ(count->text(), shown) << text;
    }
}

} // namespace
} // namespace orb
