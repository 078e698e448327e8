// The start-up of the main window and the initialisation of a cycle, driven through the real
// window: what the user sees after a start, a second start, a reload, and with bad data.
#include "mainwindow/MainControlsWidget.h"
#include "mainwindow/MainWindow.h"
#include "platform/Colors.h"
#include "platform/Companion.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <fstream>

namespace orb {
namespace {

const FixedClock kDec13(makeLocalDateTime(2026, 12, 13, 10, 45, 50));

const char* kSmallCycle = "Fichier terrains 2612\r\n"
                          "liLFPGiaCDGcy2612noPARIS CHARLES DE GAULLE@1°Eal392'hoCA60Ylr13829poN49005900E002332800\r\n"
                          "RW09 2700X45poN49005900E002332800[090°]sd0revtASPHALTpcn\r\n"
                          "liLFPOiaORYcy2612noPARIS ORLY@1°Eal291'hoCA60Ylr11975poN48433500E002222300\r\n"
                          "liLFOAcy2612noAVORD@1°Eal580'hoMA60Ylr11000poN47030000E002380000\r\n";

int rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }

class Startup : public ::testing::Test {
protected:
    std::unique_ptr<MainWindow> start(const std::filesystem::path& folder) {
        auto window = std::make_unique<MainWindow>(folder, kDec13, settings, dialogs);
        started = window->Form_Load();
        return window;
    }
    test::TempDir tmp;
    MemorySettings settings;
    test::ScriptedDialogs dialogs;
    bool started = false;
};

TEST_F(Startup, SecondStartOnTheSampleShowsTheWorldAgain) {
    // The exit keeps the company documentation mode: the second start lists the aerodromes of
    // the sample's status file, every one of them an aerodrome of the sample's aerodrome file.
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        auto window = start(ORBELINS_SAMPLE_DIR);
        ASSERT_TRUE(started);
        EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
        EXPECT_EQ(window->state().lists.companyMode, run == 2);
        EXPECT_GT(window->state().lists.count, 500);
        EXPECT_EQ(window->controls()->List1()->count(), window->state().lists.count);
        EXPECT_EQ(window->state().shownIcao, "LFPO");
        EXPECT_EQ(window->controls()->T(0)->text(), "LFPO");
        for (const std::string& code : window->state().lists.icaoCodes) {
            ASSERT_NE(window->aerodromes().find(code), nullptr) << code;
        }
        window->close();
    }
    EXPECT_EQ(settings.read("data", "last"), "LFPO");
}

TEST_F(Startup, AnAerodromeFileWithoutAerodromeIsNamedWithWhatWasSkipped) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* says;
    };
    const Case cases[] = {
        {"empty file", "", "vide"},
        {"not an aerodrome file", "PK zip\r\nbinary\r\nbytes", "3 lignes lues"},
        // Its NUL bytes dropped, a binary file reads as the lines around them.
        {"a binary file", std::string("PK\x03\x04\x00\x01 zip\r\nbinary\r\nbytes", 25), "3 lignes lues"},
        {"a file of NUL bytes", std::string(16, '\0'), "illisible : il ne contient que des octets nuls"},
        {"records without a readable code", "Fichier terrains 2612\r\nliXY\r\nRW09\r\nli\r\n", "2 enregistrements ignorés"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir folder;
        const auto file = folder.write("APT2612.txt", c.bytes);
        dialogs.messages.clear();
        auto window = start(folder.path());
        EXPECT_TRUE(started); // the window stays open: another cycle or a reload may follow
        EXPECT_EQ(window->state().lists.count, 0);
        ASSERT_EQ(dialogs.messages.size(), 1);
        EXPECT_TRUE(dialogs.messages[0].contains(QString::fromStdString(file.string())));
        EXPECT_TRUE(dialogs.messages[0].contains(QString::fromUtf8("aucun terrain")));
        EXPECT_TRUE(dialogs.messages[0].contains(QString::fromUtf8(c.says))) << dialogs.messages[0].toStdString();
    }
}

TEST_F(Startup, InitialisationSetsUpTheWindow) {
    tmp.write("APT2612.txt", kSmallCycle);
    settings.save("data", "last", "LFPG");
    auto window = start(tmp.path());
    ASSERT_TRUE(started);
    MainControlsWidget* c = window->controls();
    EXPECT_TRUE(c->Check(14)->isChecked());      // the 2016 runway-length algorithm, ticked
    EXPECT_EQ(c->Text2(0)->text(), "LFPG");      // the restored code, written in the search box
    EXPECT_EQ(window->state().shownIcao, "LFPG");
    EXPECT_FALSE(c->Btn(20)->isHidden());        // "Couloir" offered
    EXPECT_TRUE(c->Btn(34)->isHidden());
    EXPECT_EQ(MainControlsWidget::backColor(c->Text2(3)), fromWindowsColor(rgb(245, 245, 240)));

    // The surface legend: each name over its two swatches, the lighter one 50 brighter.
    struct Surface {
        const char* name;
        int r, g, b;
    };
    const Surface surfaces[11] = {{"Asphalt", 100, 120, 175},   {"Béton", 150, 150, 150},
                                  {" Gravillons + Asphalt", 10, 100, 175}, {"Bitume", 100, 110, 175},
                                  {"Tarmac / Macadam", 127, 144, 175}, {"Inconnu", 175, 0, 0},
                                  {"Turf / Gazon", 0, 117, 0},  {"Sable", 175, 175, 0},
                                  {"Terre Battue", 153, 52, 0}, {"Gravillons", 0, 100, 175},
                                  {"Herbe", 0, 175, 0}};
    for (int k = 0; k < 11; ++k) {
        SCOPED_TRACE(k);
        const Surface& s = surfaces[k];
        auto* name = c->element<QLabel>(QStringLiteral("Line1"), k);
        auto* swatch = c->element<QLabel>(QStringLiteral("Line1"), k + 11);
        auto* light = c->element<QLabel>(QStringLiteral("Line1"), k + 22);
        ASSERT_TRUE(name && swatch && light);
        EXPECT_EQ(name->text(), QString::fromUtf8(s.name));
        EXPECT_EQ(MainControlsWidget::backColor(swatch), fromWindowsColor(rgb(s.r, s.g, s.b)));
        EXPECT_EQ(MainControlsWidget::backColor(light), fromWindowsColor(rgb(s.r + 50, s.g + 50, s.b + 50)));
    }
}

TEST_F(Startup, AReloadClearsWhatTheLastRunLeft) {
    tmp.write("APT2612.txt", kSmallCycle);
    auto window = start(tmp.path());
    ASSERT_TRUE(started);
    MainControlsWidget* c = window->controls();
    MainControlsWidget::setBackColor(c->List1(), 0xFF00FF); // a role-notes result
    MainControlsWidget::setBackColor(c->List2(), 65535);    // a list-tool result
    c->List17()->addItems({"LFPG", "LFPO"});
    c->List17()->show();
    window->state().chartZoom = 2.5f;

    ASSERT_TRUE(window->rebuildLists());
    EXPECT_EQ(MainControlsWidget::backColor(c->List1()), fromWindowsColor(0xFFFFFF));
    EXPECT_EQ(MainControlsWidget::backColor(c->List2()), fromWindowsColor(0xFFFFFF));
    EXPECT_EQ(c->List17()->count(), 0);
    EXPECT_TRUE(c->List17()->isHidden());
    EXPECT_FLOAT_EQ(window->state().chartZoom, 0.8f);
}

TEST_F(Startup, DecoderCommandsComeAfterTheInitialisationAndNotWithoutData) {
    // A recent decoder is installed: once the cycle is loaded its update command and the icon
    // that opens an aerodrome in it are offered; when no aerodrome file can be used the program
    // ends before those steps. The company commands come before the initialisation in both.
    const auto decoder = tmp.write("decoder/DravikDecoder", "#!/bin/sh\nexit 0\n");
    std::filesystem::permissions(decoder, std::filesystem::perms::owner_all);
    settings.save("data", "DravikDecoder", decoder.string());
    for (const bool withData : {true, false}) {
        SCOPED_TRACE(withData);
        test::TempDir folder;
        if (withData) {
            folder.write("APT2612.txt", kSmallCycle);
        }
        auto window = start(folder.path());
        EXPECT_EQ(started, withData);
        MainControlsWidget* c = window->controls();
        EXPECT_FALSE(c->Btn(27)->isHidden());
        EXPECT_EQ(c->Btn(47)->isHidden(), !withData);
        EXPECT_EQ(c->Image5(8)->isHidden(), !withData);
        EXPECT_EQ(c->Image5(7)->isHidden(), withData);
        EXPECT_EQ(c->Check(14)->isChecked(), withData);
    }
}

TEST_F(Startup, CycleIndicatorHoldsTheCycleValidityBeforeAnyAerodromeIsShown) {
    tmp.write("APT2612.txt", kSmallCycle);
    tmp.write("StatusPPV2612.txt", ""); // company documentation mode on an empty list
    settings.save("Data", "Terrains8", "1");
    auto window = start(tmp.path());
    ASSERT_TRUE(started);
    EXPECT_TRUE(window->state().shownIcao.empty());
    EXPECT_EQ(window->controls()->InfoCYC()->toolTip(), QString::fromUtf8("Du 26 nov. 2026 au 24 déc. 2026"));
}

TEST_F(Startup, UpdateHandOverStampsTheInjectedTime) {
    const auto tool = tmp.write("tools/MajDravik", "#!/bin/sh\nexit 0\n");
    std::filesystem::permissions(tool, std::filesystem::perms::owner_all);
    ASSERT_TRUE(companionInstalled(tool));
    settings.save("data", "MajDravik", tool.string());
    const auto data = tmp.path() / "data";
    std::filesystem::create_directories(data);
    std::ofstream(data / "APT2612.txt", std::ios::binary) << kSmallCycle;
    auto window = start(data);
    ASSERT_TRUE(started);
    window->state().companyNetwork = -1; // the company network answered
    std::filesystem::remove(data / "APT2612.txt");
    EXPECT_FALSE(window->Initialisation(true)); // no aerodrome file left: hand over, then end
    std::ifstream stamp(data / "MAJAPT.TXT", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(stamp)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "13/12/2026 10:45:50\r\n");
}

// The selection ends with the focus in the list that chose, after the display.
TEST_F(Startup, TheDisplayHidesTheEmptyNavaidFrameAndTheSelectionGivesTheFocusToItsList) {
    auto window = start(ORBELINS_SAMPLE_DIR);
    ASSERT_TRUE(started);
    MainControlsWidget* c = window->controls();
    c->List1()->setCurrentItem(c->List1()->findItems("LFPG", Qt::MatchExactly).front());
    EXPECT_GT(c->List12()->count(), 0);
    EXPECT_FALSE(c->frame(QStringLiteral("Frame3"))->isHidden());
    EXPECT_EQ(window->focusWidget(), c->List1());

    // A small folder without a navaid file: nothing in the chart's navaid list, its frame hidden.
    tmp.write("APT2612.txt", kSmallCycle);
    auto small = start(tmp.path());
    ASSERT_TRUE(started);
    EXPECT_EQ(small->controls()->List12()->count(), 0);
    EXPECT_TRUE(small->controls()->frame(QStringLiteral("Frame3"))->isHidden());
}

} // namespace
} // namespace orb
