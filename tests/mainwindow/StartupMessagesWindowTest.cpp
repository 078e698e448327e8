// What the start-up tells about an aerodrome file it can only partly use: a record line it skips
// is named with its line number, and lists left empty by the list rules are said, with the list of
// the aerodromes left out shown.
#include "mainwindow/MainControlsWidget.h"
#include "mainwindow/MainWindow.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

#include <QListWidget>
#include <gtest/gtest.h>

namespace orb {
namespace {

const FixedClock kDec13(makeLocalDateTime(2026, 12, 13, 10, 45, 50));

struct Start {
    explicit Start(const char* cycle) {
        tmp.write("APT2612.txt", cycle);
        settings.save("Data", "Terrains8", "0"); // every aerodrome of the file, through the filter
        window = std::make_unique<MainWindow>(tmp.path(), kDec13, settings, dialogs);
        window->Form_Load();
    }
    QString messages() const { return dialogs.messages.join(QStringLiteral("\n")); }
    test::TempDir tmp;
    MemorySettings settings;
    test::ScriptedDialogs dialogs;
    std::unique_ptr<MainWindow> window;
};

TEST(StartupMessages, AGarbageRecordLineIsReportedByItsNumber) {
    const Start s("Fichier terrains 2612\r\n"
                  "liLFPOiaORYcy2612noPARIS ORLY@1\xB0" "Eal291'hoCA60Ylr11975poN48433500E002222300\r\n"
                  "li#?! n'importe quoi\r\n"
                  "liLFPGiaCDGcy2612noPARIS CHARLES DE GAULLE@1\xB0" "Eal392'hoCA60Ylr13829poN49005900E002332800\r\n");
    EXPECT_EQ(s.window->state().lists.count, 2);
    EXPECT_TRUE(s.messages().contains(QStringLiteral("1 enregistrement ignoré ou incomplet")))
        << s.messages().toStdString();
    EXPECT_TRUE(s.messages().contains(QStringLiteral("ligne 3 : ligne li sans code OACI lisible")))
        << s.messages().toStdString();
}

TEST(StartupMessages, ListsThatTheRulesLeaveEmptyAreSaid) {
    // Both aerodromes are of a type no category box keeps.
    const Start s("Fichier terrains 2612\r\n"
                  "liLFPOiaORYcy2612noPARIS ORLY@1\xB0" "Eal291'hoXA60Ylr11975poN48433500E002222300\r\n"
                  "liLFPGiaCDGcy2612noPARIS CHARLES DE GAULLE@1\xB0" "Eal392'hoXA60Ylr13829poN49005900E002332800\r\n");
    EXPECT_EQ(s.window->state().lists.count, 0);
    EXPECT_TRUE(s.messages().contains(QStringLiteral("Aucun des 2 terrains du fichier APT2612.txt")))
        << s.messages().toStdString();
    EXPECT_TRUE(s.messages().contains(QStringLiteral("(ListeExc)"))) << s.messages().toStdString();
    QListWidget* leftOut = s.window->controls()->ListeExc();
    EXPECT_TRUE(leftOut->isVisibleTo(s.window.get()));
    EXPECT_EQ(leftOut->count(), 2);
}

// A clean file says nothing of the kind.
TEST(StartupMessages, ACleanFileSaysNothing) {
    const Start s("Fichier terrains 2612\r\n"
                  "liLFPOiaORYcy2612noPARIS ORLY@1\xB0" "Eal291'hoCA60Ylr11975poN48433500E002222300\r\n");
    EXPECT_EQ(s.window->state().lists.count, 1);
    EXPECT_TRUE(s.dialogs.messages.isEmpty()) << s.messages().toStdString();
}

} // namespace
} // namespace orb
