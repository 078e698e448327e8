#include "common/AtomicFile.h"

#include "common/TextFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <thread>
#include <vector>

namespace orb {
namespace {

using test::fileCount;

TEST(AtomicFile, ReplacesTheWholeFileAndLeavesNoTemporary) {
    const test::TempDir tmp;
    const auto target = tmp.write("Info.txt", "old");
    ASSERT_TRUE(writeFileAtomically(target, "new content"));
    EXPECT_EQ(*readFileBytes(target), "new content");
    EXPECT_EQ(fileCount(tmp.path()), 1u);
}

// The error says what failed and why, and never names the file: every caller's message names it,
// so the file is named once.
TEST(AtomicFile, FailureKeepsThePreviousFile) {
    const test::TempDir tmp;
    std::string error;
    EXPECT_FALSE(writeFileAtomically(tmp.path() / "missing" / "x.txt", "data", &error));
    EXPECT_NE(error.find("création du fichier temporaire impossible : "), std::string::npos) << error;
    EXPECT_EQ(error.find("x.txt"), std::string::npos) << error;

    // A folder in the way of the rename: the write fails and the folder is untouched.
    std::filesystem::create_directories(tmp.path() / "busy");
    tmp.write("busy/keep.txt", "kept");
    EXPECT_FALSE(writeFileAtomically(tmp.path() / "busy", "data", &error));
    EXPECT_NE(error.find("remplacement du fichier impossible : "), std::string::npos) << error;
    EXPECT_EQ(error.find("busy"), std::string::npos) << error;
    EXPECT_EQ(*readFileBytes(tmp.path() / "busy" / "keep.txt"), "kept");
    EXPECT_EQ(fileCount(tmp.path()), 1u);
}

// Walks write from several threads at once with the flush left to the end: every file is whole and
// gets the permissions of an ordinary new file under the process's mask, whatever the others do.
TEST(AtomicFile, ConcurrentDeferredWritesAreWholeWithOrdinaryPermissions) {
    const test::TempDir tmp;
    const mode_t mask = ::umask(027);
    std::vector<std::thread> writers;
    for (int t = 0; t < 8; ++t) {
        writers.emplace_back([&tmp, t] {
            for (int i = 0; i < 50; ++i) {
                const std::string name = "f" + std::to_string(t) + "-" + std::to_string(i) + ".jpg";
                writeFileAtomically(tmp.path() / name, std::string(1000, static_cast<char>('a' + t)), nullptr,
                                    FileFlush::Deferred);
            }
        });
    }
    for (std::thread& writer : writers) {
        writer.join();
    }
    const mode_t during = ::umask(mask);
    EXPECT_EQ(during, 027) << "the process's mask was changed by the writes";
    EXPECT_TRUE(flushFolder(tmp.path()));
    EXPECT_EQ(fileCount(tmp.path()), 400u);
    for (int t = 0; t < 8; ++t) {
        const auto file = tmp.path() / ("f" + std::to_string(t) + "-49.jpg");
        EXPECT_EQ(*readFileBytes(file), std::string(1000, static_cast<char>('a' + t)));
        struct stat info {};
        ASSERT_EQ(::stat(file.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0640u); // 0666 under the mask 027
    }

    std::string error;
    EXPECT_FALSE(flushFolder(tmp.path() / "missing", &error));
    EXPECT_NE(error.find("missing"), std::string::npos);
}

// The data folder may be shared: a link planted at an output's name, or at the fixed temporary
// name ".<name>.tmp" a write could have used, must lead the write nowhere. The link is replaced by
// the whole file; what it pointed at, outside the folder, is left as it was, and nothing is
// created where a dangling link points.
TEST(AtomicFile, ALinkPlantedAtTheNameIsReplacedNeverFollowed) {
    namespace fs = std::filesystem;
    struct Case {
        const char* name;
        bool atTarget;  // the link at the output's name, else at ".<name>.tmp"
        bool dangling;  // the link points at a file that does not exist
        bool toAFolder; // the link points at a folder
    };
    const Case cases[] = {
        {"a link at the name", true, false, false},
        {"a dangling link at the name", true, true, false},
        {"a link to a folder at the name", true, false, true},
        {"a link at the fixed temporary name", false, false, false},
        {"a dangling link at the fixed temporary name", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const test::TempDir root;
        const fs::path data = root.path() / "data";
        fs::create_directories(data);
        const fs::path precious = root.write("outside/precious.txt", "precious");
        const fs::path pointed = c.dangling    ? root.path() / "outside" / "created.txt"
                                 : c.toAFolder ? root.path() / "outside"
                                               : precious;
        const fs::path target = data / "LFPO.bmp";
        fs::create_symlink(pointed, c.atTarget ? target : data / ".LFPO.bmp.tmp");

        ASSERT_TRUE(writeFileAtomically(target, "BM new map"));

        EXPECT_EQ(fs::symlink_status(target).type(), fs::file_type::regular);
        EXPECT_EQ(*readFileBytes(target), "BM new map");
        // Outside the data folder: the one file it held before, unchanged.
        std::vector<std::string> outside;
        for (const auto& entry : fs::directory_iterator(root.path() / "outside")) {
            outside.push_back(entry.path().filename().string());
        }
        EXPECT_EQ(outside, std::vector<std::string>{"precious.txt"});
        EXPECT_EQ(*readFileBytes(root.path() / "outside" / "precious.txt"), "precious");
    }
}

// An output folder is made where it is missing and taken as it is when it is a folder; a link
// planted at its name (to a folder elsewhere, or dangling) or a file there is refused with a
// message, and nothing is created through it. A kept output is a plain file under its own name.
TEST(AtomicFile, OutputFoldersAndKeptOutputsAreNeverLinks) {
    namespace fs = std::filesystem;
    const test::TempDir root;
    const fs::path data = root.path() / "data";
    root.write("data/EXP/LFPG.html", "page");
    root.write("data/Direct", "a file");
    root.write("outside/LFPG.jpg", "precious");
    fs::create_directory_symlink(root.path() / "outside", data / "Couloir");
    fs::create_directory_symlink(root.path() / "nowhere", data / "Vide");

    struct Case {
        const char* folder;
        bool ready;
        const char* says; // a piece of the message
        const char* named; // the folder made, or named by the message
    };
    // A name ended by "/" or "/." is the folder it ends in, link or not.
    const Case cases[] = {
        {"Synthese2612", true, "", "Synthese2612"},
        {"EXP", true, "", "EXP"},
        {"EXP/", true, "", "EXP"},
        {"EXP/.", true, "", "EXP"},
        {"Nouveau/./", true, "", "Nouveau"},
        {"Couloir", false, "est un lien", "Couloir"},
        {"Couloir/", false, "est un lien", "Couloir"},
        {"Couloir/.", false, "est un lien", "Couloir"},
        {"Couloir/./", false, "est un lien", "Couloir"},
        {"Vide", false, "est un lien", "Vide"},
        {"Vide/", false, "est un lien", "Vide"},
        {"Vide/.", false, "est un lien", "Vide"},
        {"Direct", false, "un fichier porte ce nom", "Direct"},
        {"Direct/.", false, "un fichier porte ce nom", "Direct"},
        // ".." after a link leads beside its target, outside: a name that climbs is refused, even
        // one that would come back to a folder of the data.
        {"Couloir/../Couloir", false, "sans « .. »", "Couloir/../Couloir"},
        {"EXP/../EXP", false, "sans « .. »", "EXP/../EXP"},
        {"..", false, "sans « .. »", ".."},
        {"EXP/..", false, "sans « .. »", "EXP/.."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        std::string error;
        EXPECT_EQ(makeOutputFolder(data, c.folder, &error), c.ready);
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
        if (c.ready) {
            EXPECT_TRUE(error.empty()) << error;
            EXPECT_EQ(fs::symlink_status(data / c.named).type(), fs::file_type::directory);
        } else {
            EXPECT_NE(error.find("Le dossier " + (data / c.named).string() + " "), std::string::npos) << error;
        }
    }
    EXPECT_FALSE(fs::exists(root.path() / "nowhere"));
    EXPECT_FALSE(fs::exists(root.path() / "Couloir"));
    EXPECT_EQ(fileCount(root.path() / "outside"), 1u);
    std::string absolute;
    EXPECT_FALSE(makeOutputFolder(data, root.path() / "outside", &absolute));
    EXPECT_NE(absolute.find("sans « .. »"), std::string::npos) << absolute;

    fs::create_symlink(root.path() / "outside" / "LFPG.jpg", data / "EXP" / "KJFK.jpg");
    EXPECT_TRUE(keptOutputTime(data / "EXP" / "LFPG.html").has_value());
    EXPECT_FALSE(keptOutputTime(data / "EXP" / "KJFK.jpg").has_value()); // a link to a file elsewhere
    EXPECT_FALSE(keptOutputTime(data / "EXP" / "none.jpg").has_value());
    EXPECT_FALSE(keptOutputTime(data / "EXP").has_value());
}

} // namespace
} // namespace orb
