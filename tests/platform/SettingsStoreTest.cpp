/*
 * Saves settings through one store, then reads them back through a second one opened on the same
 * ini file, with names in other letter cases and with fallbacks.
 */
#include "platform/SettingsStore.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

TEST(SettingsStore, NamesAreCaseInsensitiveAndValuesSurviveARestart) {
    const test::TempDir tmp;
    const QString file = QString::fromStdString((tmp.path() / "Orbelins.ini").string());
    {
        // This store is destroyed at the end of the block, before the next one opens: that stands
        // in for the restart.
        SettingsStore store(file);
        store.save("data", "last", "LFPG");
        store.save("Data", "Terrains8", "1");
        store.save("data", "AltF3", "SSIM été.txt");
        store.sync();
    }
    SettingsStore store(file);
    EXPECT_EQ(store.read("Data", "last"), "LFPG");
    EXPECT_EQ(store.read("data", "LAST"), "LFPG");
    EXPECT_EQ(store.readInt("data", "terrains8", 0), 1);
    EXPECT_EQ(store.read("data", "ALtF3"), "SSIM été.txt");
    EXPECT_EQ(store.read("data", "missing", "LFPO"), "LFPO");
    // Without a fallback, a missing name gives an empty result rather than a default text.
    EXPECT_FALSE(store.value("data", "missing"));
    EXPECT_EQ(store.readInt("data", "AltF3", 7), 7); // not a number
}

} // namespace
} // namespace orb
