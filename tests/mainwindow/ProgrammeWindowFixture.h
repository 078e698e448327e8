/*
 * Builds the main window on a folder of data files, with a fixed clock, in-memory settings and
 * scripted dialogs in place of the real ones, then clicks through to the programme window. A test
 * either takes the standard files through openFixture or writes its own into tmp and calls open.
 * The helpers look widgets up by object name under form, so they work only once open has
 * succeeded.
 */
#pragma once
// The programme window's fixture: a small cycle (five aerodromes), an alternates catalogue, a
// schedule and its previous copy, and the window opened from "Programme Dégagement" on them.
#include "mainwindow/MainControlsWidget.h"
#include "mainwindow/MainWindow.h"
#include "programme/ScheduleFixture.h"
#include "programme/ui/AlternateWindow.h"
#include "support/FileTimes.h"
#include "support/ListEntries.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <chrono>

namespace orb::test {

// Lies inside the legs' period (01DEC26 to 27MAR27) and twelve days after the creation date of
// SSIM.txt; the day lists and the offer to update depend on it.
inline const FixedClock kDec13(makeLocalDateTime(2026, 12, 13, 10, 45, 50));

inline const char* kAerodromes = "Fichier terrains 2612\r\n"
                          "liLFPGiaCDGcy2612noPARIS CHARLES DE GAULLE@1°Eal392'hoCA60Ylr13829poN49005900E002332800\r\n"
                          "liLFPOiaORYcy2612noPARIS ORLY@1°Eal291'hoCA60Ylr11975poN48433500E002222300\r\n"
                          "liLFOBiaBVAcy2612noBEAUVAIS (TILLE)@1°Eal359'hoCA60Ylr7972poN49273100E002062700\r\n"
                          "liLFMNiaNCEcy2612noNICE COTE D'AZUR@1°Eal12'hoCA60Ylr9711poN43395100E007123900\r\n"
                          "liKJFKiaJFKcy2612noNEW YORK KENNEDY@13°Wal13'hoCA60Ylr14511poN40382300W073464700\r\n";

// LFXX has no line in kAerodromes, so it is listed without position. At 50 NM it is also the
// farthest A320 alternate of LFPG and sets the map's range.
inline const char* kCatalogue = "Destination;Oper;Type;Alternate;Name;Distance\r\n"
                         "LFPG;ZQ;A320;LFPO;x;18.63\r\n"
                         "LFPG;ZQ;A320;LFOB;x;31.55\r\n"
                         "LFPG;ZQ;A320;LFXX;x;50\r\n"
                         "LFPG;ZQ;B772;KJFK;x;3150.4\r\n"
                         "LFPG;ZQ;A310;LFMN;x;370\r\n"
                         "LFMN;ZQ;A320;LFPO;x;370.2\r\n";

// 35 characters and 165 spaces make a 200-column record.
inline std::string header() { return "1AIRLINE STANDARD SCHEDULE DATA SET" + std::string(165, ' '); }

inline std::string schedule(std::string_view created, const std::vector<LegSpec>& legs) {
    std::string text = header() + "\r\n" + ssimCarrier("27MAR27", created) + "\r\n";
    for (const LegSpec& leg : legs) {
        text += ssimLeg(leg) + "\r\n";
    }
    return text;
}

inline const LegSpec kCdgNce{.number = "12", .first = "01DEC26", .last = "27MAR27", .from = "CDG", .to = "NCE", .type = "320"};
inline const LegSpec kNceCdg{.number = "13", .first = "01DEC26", .last = "27MAR27", .from = "NCE", .to = "CDG", .type = "320"};
// Number 120 also begins with 12, so a search for flight 12 finds both.
inline const LegSpec kCdgJfk{.number = "120", .first = "01DEC26", .last = "27MAR27", .from = "CDG", .to = "JFK", .type = "77W"};
// Flight 12 as the older schedule has it: the 319 turned 320 is news in the delta until the A320
// family is grouped.
inline const LegSpec kCdgNce319{.number = "12", .first = "01NOV26", .last = "27MAR27", .from = "CDG", .to = "NCE", .type = "319"};

class ProgrammeWindowFixture : public ::testing::Test {
  protected:
    // The window on `folder`; a folder of the test's own holds data fetched two days before the
    // window's day.
    void open(const std::filesystem::path& folder, bool companyNetwork = false) {
        // Only the test's own folder is redated, never the sample. Files dated on the window's day
        // would make a refresh show the delta without fetching.
        if (folder == tmp.path()) {
            test::dateFilesFrom(folder, kDec13.now() - std::chrono::hours(48));
        }
        settings.save("data", "last", "LFPO");
        window = std::make_unique<MainWindow>(folder, kDec13, settings, dialogs);
        // A failed ASSERT leaves this helper only: the test goes on, with form still unset.
        ASSERT_TRUE(window->Form_Load());
        // Set before the click that opens the programme window, which shows its refresh button in
        // this mode.
        window->state().companyNetwork = companyNetwork ? -1 : 0;
        controls = window->controls();
        window->show();
        QTest::mouseClick(controls->Btn(39), Qt::LeftButton);
        form = window->findChild<AlternateWindow*>(QStringLiteral("Alternate"));
        ASSERT_NE(form, nullptr);
        ASSERT_TRUE(form->isVisible());
    }
    // The company's server named in the settings, on this machine at `port`, and the pilot's login
    // (the password given when asked).
    void useCompanyServer(int port) {
        settings.save("data", "FtpHote", "127.0.0.1");
        settings.save("data", "FtpPort", std::to_string(port));
        settings.save("data", "FtpUtilisateur", "CIE\\pilote00001");
        dialogs.passwordAnswer = QStringLiteral("s3cr3tPa55w");
    }
    // Overwrites files of the same names, so a test with its own SSIM.txt writes it afterwards or
    // calls open directly.
    void openFixture(bool companyNetwork = false) {
        tmp.write("APT2612.txt", kAerodromes);
        tmp.write("alternateOrbelinsForZQ.csv", kCatalogue);
        tmp.write("SSIM.txt", schedule("01DEC26", {kCdgNce, kNceCdg, kCdgJfk}));
        tmp.write("SSIMOLD.txt", schedule("02NOV26", {kCdgNce319, kCdgJfk}));
        open(tmp.path(), companyNetwork);
    }
    template <typename T = QWidget> T* w(const QString& name) const {
        T* found = form->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    // "Actualiser le programme" clicked and its end waited for: the fetch runs in the background.
    void refresh() const {
        // Listens before the click, because a refresh that cannot start ends before the click
        // returns and its signal would be missed.
        QSignalSpy ended(form, &AlternateWindow::refreshEnded);
        click("Command18");
        if (ended.isEmpty()) {
            ASSERT_TRUE(ended.wait(30000));
        }
    }
    QListWidget* list(const char* name) const { return w<QListWidget>(QString::fromLatin1(name)); }
    void click(const char* name) const { QTest::mouseClick(w<QPushButton>(QString::fromLatin1(name)), Qt::LeftButton); }
    void choose(const char* listName, const QString& entry) const {
        QListWidget* l = list(listName);
        const auto found = l->findItems(entry, Qt::MatchExactly);
        ASSERT_FALSE(found.isEmpty()) << listName << " " << entry.toStdString();
        // Selects without a mouse click; choosing the entry already current signals no change.
        l->setCurrentItem(found.first());
    }
    static QStringList entries(const QListWidget* l) { return test::listTexts(l); }
    void showInMain(const char* code) const {
        // Without this the typed code would be added to the one already there.
        controls->Text2(0)->clear();
        QTest::keyClicks(controls->Text2(0), code);
    }
    test::TempDir tmp;
    MemorySettings settings;
    test::ScriptedDialogs dialogs;
    // Declared after the folder, settings and dialogs it is built on, so it is destroyed before
    // them.
    std::unique_ptr<MainWindow> window;
    MainControlsWidget* controls = nullptr;
    // Owned by the window: stale after window.reset() until the next open.
    AlternateWindow* form = nullptr;
};

} // namespace orb::test
