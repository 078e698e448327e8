#include "platform/DataFolder.h"
#include "platform/SystemNames.h"

#include <QByteArray>
#include <QtGlobal>
#include <gtest/gtest.h>

namespace orb {
namespace {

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
