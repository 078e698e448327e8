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

// The folder of the environment, in one form however it was typed: no separator at its end (a
// shell's completion writes one), no "." step or doubled separator, and absolute.
TEST(DataFolder, EnvironmentWins) {
    const struct {
        const char* typed;
        std::filesystem::path folder;
    } cases[] = {
        {"/tmp/somewhere", "/tmp/somewhere"},
        {"/tmp/somewhere/", "/tmp/somewhere"},
        {"/tmp//somewhere/./", "/tmp/somewhere"},
        {"/tmp/other/../somewhere//", "/tmp/somewhere"},
        {"sample/", std::filesystem::current_path() / "sample"},
    };
    for (const auto& c : cases) {
        qputenv("ORBELINS_DATA", c.typed);
        EXPECT_EQ(baseDataFolder().string(), c.folder.string()) << c.typed;
    }
    qunsetenv("ORBELINS_DATA");
    EXPECT_EQ(baseDataFolder(), kInstallDataFolder); // the test program is not named Orbelins
}

} // namespace
} // namespace orb
