#include "platform/DataFolder.h"
#include "platform/SystemNames.h"
#include "support/LinkedFolders.h"
#include "support/TempDir.h"

#include <QByteArray>
#include <QtGlobal>
#include <gtest/gtest.h>

namespace orb {
namespace {

TEST(SystemNames, AreNotEmpty) {
    EXPECT_FALSE(NomMachine().empty());
    EXPECT_FALSE(NomUtilisateur().empty());
}

// The folder of the environment, in one form however it was typed: absolute, no separator at its
// end (a shell's completion writes one), no "." step or doubled separator. A folder that is not
// there yet keeps its name.
TEST(DataFolder, EnvironmentWins) {
    const struct {
        const char* typed;
        std::filesystem::path folder;
    } cases[] = {
        {"/tmp/somewhere", "/tmp/somewhere"},
        {"/tmp/somewhere/", "/tmp/somewhere"},
        {"/tmp//somewhere/./", "/tmp/somewhere"},
        {"sample/", std::filesystem::current_path() / "sample"},
    };
    for (const auto& c : cases) {
        qputenv("ORBELINS_DATA", c.typed);
        EXPECT_EQ(baseDataFolder().string(), c.folder.string()) << c.typed;
    }
    qunsetenv("ORBELINS_DATA");
    EXPECT_EQ(baseDataFolder(), kInstallDataFolder); // the test program is not named Orbelins
}

// The folder of the environment is the one the shell lists under that name: "lnk/../data" with
// "lnk" a link is the "data" beside the link's target, not the "data" beside the link, which holds
// another data set here. Each name gives an absolute folder without a separator at its end.
TEST(DataFolder, EnvironmentNamesTheFolderTheSystemReaches) {
    const test::TempDir place;
    const std::filesystem::path data = place.path() / "data";
    place.write("data/APT2612.txt", "the data set of the folder");
    const test::LinkedFolders links(data);
    links.writeInNamesake("APT2612.txt", "another data set");
    const test::CurrentFolder here(links.root());
    for (const auto& name : links.names()) {
        SCOPED_TRACE(name.form);
        qputenv("ORBELINS_DATA", name.path.c_str());
        const std::filesystem::path folder = baseDataFolder();
        EXPECT_TRUE(folder.is_absolute()) << folder;
        EXPECT_TRUE(folder.has_filename()) << folder;
        std::error_code ec;
        EXPECT_TRUE(std::filesystem::equivalent(folder, data, ec)) << folder;
        EXPECT_EQ(test::readFile(folder / "APT2612.txt"), "the data set of the folder") << folder;
    }
    qunsetenv("ORBELINS_DATA");
}

} // namespace
} // namespace orb
