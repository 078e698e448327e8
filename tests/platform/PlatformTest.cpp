#include "platform/DataFolder.h"
#include "platform/Pause.h"
#include "platform/SystemNames.h"

#include <QTimer>
#include <gtest/gtest.h>

#include <chrono>

namespace orb {
namespace {

TEST(Pause, ZeroRunsPendingEventsOnceAndReturns) {
    bool ran = false;
    QTimer::singleShot(0, [&] { ran = true; });
    const auto start = std::chrono::steady_clock::now();
    Pause(0);
    EXPECT_TRUE(ran);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
}

TEST(Pause, WaitsOnTheSteadyClock) {
    const auto start = std::chrono::steady_clock::now();
    Pause(1);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

TEST(SystemNames, AreNotEmpty) {
    EXPECT_FALSE(NomMachine().empty());
    EXPECT_FALSE(NomUtilisateur().empty());
}

TEST(DataFolder, EnvironmentWins) {
    qputenv("ORBELINS_DATA", "/tmp/somewhere");
    EXPECT_EQ(baseDataFolder(), std::filesystem::path("/tmp/somewhere"));
    qunsetenv("ORBELINS_DATA");
    EXPECT_EQ(baseDataFolder(), kInstallDataFolder); // the test program is not named Orbelins
}

} // namespace
} // namespace orb
