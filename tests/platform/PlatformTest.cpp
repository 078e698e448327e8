#include "platform/DataFolder.h"
#include "platform/SystemNames.h"
#include "support/LinkedFolders.h"
#include "support/TempDir.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QProcess>
#include <QtGlobal>
#include <gtest/gtest.h>

#include <iostream>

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

// With no folder in the environment, the program named "Orbelins" takes its own folder, and under
// any other name ("orbelins" too) the install folder: this test program, linked under each name
// into a folder of its own, says the folder it takes.
TEST(DataFolder, ProgramNamedOrbelinsTakesItsOwnFolder) {
    if (qEnvironmentVariableIsSet("ORB_NAMED_PROGRAM")) {
        std::cout << "folder[" << baseDataFolder().string() << "]" << std::endl;
        return;
    }
    const test::TempDir place;
    const std::filesystem::path self = QCoreApplication::applicationFilePath().toStdString();
    const struct {
        const char* name;
        bool ownFolder;
    } cases[] = {{"Orbelins", true}, {"orbelins", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path folder = place.path() / (std::string("as-") + c.name);
        std::filesystem::create_directories(folder);
        const std::filesystem::path program = folder / c.name;
        std::error_code linked;
        std::filesystem::create_hard_link(self, program, linked);
        if (linked) {
            std::filesystem::copy_file(self, program);
        }
        QProcess run;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("ORBELINS_DATA"));
        environment.insert(QStringLiteral("ORB_NAMED_PROGRAM"), QStringLiteral("1"));
        run.setProcessEnvironment(environment);
        run.setProcessChannelMode(QProcess::MergedChannels);
        run.start(QString::fromStdString(program.string()),
                  {QStringLiteral("--gtest_filter=DataFolder.ProgramNamedOrbelinsTakesItsOwnFolder")});
        ASSERT_TRUE(run.waitForFinished(120000)); // a bound, not a budget
        const std::string output = run.readAll().toStdString();
        const auto start = output.find("folder[");
        ASSERT_NE(start, std::string::npos) << output;
        const std::filesystem::path taken = output.substr(start + 7, output.find(']', start) - start - 7);
        if (c.ownFolder) {
            std::error_code ec;
            EXPECT_TRUE(std::filesystem::equivalent(taken, folder, ec)) << taken;
        } else {
            EXPECT_EQ(taken, kInstallDataFolder);
        }
    }
}

} // namespace
} // namespace orb
