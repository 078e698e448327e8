// A write killed mid-way: the previous file stays whole, and the temporary file that the killed
// process could not remove is cleared by the next run's first write or by the start-up sweep,
// once it is old enough not to be another program's write under way.
#include "common/AtomicFile.h"

#include "common/TextFile.h"
#include "support/LinkedFolders.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace orb {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPrevious = "LFPG|49.01|002.55\r\n";

std::vector<std::string> temporariesIn(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) {
        if (isAtomicWriteTemporaryName(e.path().filename().string())) {
            names.push_back(e.path().filename().string());
        }
    }
    return names;
}

// Dates every entry of `dir` (and of its sub-folders) back by `age`, as a run long ago left them.
void ageEverything(const fs::path& dir, std::chrono::minutes age) {
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
        fs::last_write_time(e.path(), fs::last_write_time(e.path()) - age);
    }
}

// Size of the first temporary of `target` in its folder, -1 when there is none.
long long temporarySize(const fs::path& target) {
    const std::string prefix = "." + target.filename().string() + ".tmp";
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(target.parent_path(), ec)) {
        if (e.path().filename().string().rfind(prefix, 0) == 0) {
            const auto size = fs::file_size(e.path(), ec);
            return ec ? 0 : static_cast<long long>(size);
        }
    }
    return -1;
}

// Starts a child that writes 1 GiB over `target` and kills it with SIGKILL once its temporary file
// has passed 4 MiB. The child's pages are never touched (zero pages, no memory used), and its file
// size limit of 256 MiB also stops it by signal should it ever outrun the parent, so the write
// never ends normally. Returns the wait status of the child.
int killWriterMidWrite(const fs::path& target, long long* seenSize) {
    constexpr std::size_t kBytes = std::size_t(1) << 30;
    const pid_t pid = ::fork();
    if (pid == 0) {
        const rlimit fileLimit{256 << 20, 256 << 20};
        const rlimit noCore{0, 0};
        ::setrlimit(RLIMIT_FSIZE, &fileLimit);
        ::setrlimit(RLIMIT_CORE, &noCore);
        void* zeros = ::mmap(nullptr, kBytes, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        if (zeros == MAP_FAILED) {
            ::_exit(2);
        }
        writeFileAtomically(target, std::string_view(static_cast<const char*>(zeros), kBytes));
        ::_exit(3);
    }
    *seenSize = -1;
    int status = 0;
    pid_t ended = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (ended == 0 && std::chrono::steady_clock::now() < deadline) {
        *seenSize = temporarySize(target);
        if (*seenSize >= (4 << 20)) {
            break;
        }
        ended = ::waitpid(pid, &status, WNOHANG);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    if (ended == 0) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
    }
    return status;
}

TEST(AtomicFileRecovery, AKilledWriteKeepsThePreviousFileAndTheNextRunClearsItsTemporary) {
    const test::TempDir tmp;
    // Written by hand: this process has not written into the folder yet, like a program just started.
    const fs::path target = tmp.write("Info.txt", kPrevious);

    long long seenSize = 0;
    const int status = killWriterMidWrite(target, &seenSize);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself, status " << status;
    EXPECT_GE(seenSize, 4 << 20) << "the writer was not seen writing";

    EXPECT_EQ(*readFileBytes(target), kPrevious);
    ASSERT_EQ(temporariesIn(tmp.path()).size(), 1u) << "a killed writer leaves its temporary file";

    // The next run's first write into the folder clears it, whatever file it writes.
    ageEverything(tmp.path(), std::chrono::minutes(6));
    ASSERT_TRUE(writeFileAtomically(tmp.path() / "Other.txt", "x"));
    EXPECT_TRUE(temporariesIn(tmp.path()).empty());
    EXPECT_EQ(*readFileBytes(target), kPrevious);
    ASSERT_TRUE(writeFileAtomically(target, "KJFK|40.64|-073.78\r\n"));
    EXPECT_EQ(*readFileBytes(target), "KJFK|40.64|-073.78\r\n");
    EXPECT_TRUE(temporariesIn(tmp.path()).empty());
}

TEST(AtomicFileRecovery, TheStartUpSweepClearsWhatAKilledWriteLeft) {
    const test::TempDir tmp;
    const fs::path target = tmp.write("APT2612.txt", kPrevious);
    long long seenSize = 0;
    ASSERT_TRUE(WIFSIGNALED(killWriterMidWrite(target, &seenSize)));
    ASSERT_EQ(temporariesIn(tmp.path()).size(), 1u);

    // Fresh, it may be the write of another program started on the same folder: kept.
    EXPECT_EQ(removeStaleTemporaries(tmp.path()), 0u);
    ASSERT_EQ(temporariesIn(tmp.path()).size(), 1u);
    ageEverything(tmp.path(), std::chrono::minutes(6));
    EXPECT_EQ(removeStaleTemporaries(tmp.path()), 1u);
    EXPECT_TRUE(temporariesIn(tmp.path()).empty());
    EXPECT_EQ(*readFileBytes(target), kPrevious);
    EXPECT_EQ(removeStaleTemporaries(tmp.path() / "missing"), 0u);
}

TEST(AtomicFileRecovery, OnlyTemporaryNamesAreSwept) {
    struct Case {
        const char* name;
        bool swept;
    };
    const Case cases[] = {
        {".Info.txt.tmpAb3dE9", true},
        {".x.tmp000000", true},
        {"..hidden.tmpZZZZZZ", true},       // the temporary of ".hidden"
        {".Info.txt.tmp", false},           // no unique part
        {".Info.txt.tmpAb3dE", false},      // five characters
        {".Info.txt.tmpAb3dE99", false},    // seven
        {".Info.txt.tmpAb-dE9", false},     // not a letter or digit
        {"Info.txt.tmpAb3dE9", false},      // no leading dot
        {"..tmpAb3dE9", false},             // no target name
        {".Info.txt.TMPAb3dE9", false},     //
        {"Info.txt", false},                //
    };
    const test::TempDir tmp;
    for (const auto& c : cases) {
        EXPECT_EQ(isAtomicWriteTemporaryName(c.name), c.swept) << c.name;
        tmp.write(c.name, "data");
    }
    // A folder or a link with a temporary's name is not a file this program left: kept.
    fs::create_directories(tmp.path() / ".dir.tmpAAAAAA");
    fs::create_symlink(tmp.path() / "Info.txt", tmp.path() / ".link.tmpBBBBBB");

    EXPECT_EQ(removeStaleTemporaries(tmp.path(), std::chrono::seconds(0)), 3u);
    for (const auto& c : cases) {
        EXPECT_EQ(fs::exists(tmp.path() / c.name), !c.swept) << c.name;
    }
    EXPECT_TRUE(fs::is_directory(tmp.path() / ".dir.tmpAAAAAA"));
    EXPECT_TRUE(fs::is_symlink(tmp.path() / ".link.tmpBBBBBB"));
}

// An unpacking killed mid-way leaves its staging folder: removed with what it holds once nothing
// in it changed for a while; one still being filled stays, and so does another folder.
TEST(AtomicFileRecovery, StaleStagingFoldersOfUnpackingAreSwept) {
    const test::TempDir tmp;
    tmp.write(".unzip.tmpAb3dE9/f0", std::string(1000, 'x'));
    tmp.write(".unzip.tmpAb3dE9/old1", "kept aside");
    tmp.write(".unzip.tmpQwErTy/f0", "being read");
    tmp.write(".dir.tmpAAAAAA/f0", "not a staging folder");
    tmp.write("Donnees/f0", "data");
    ageEverything(tmp.path(), std::chrono::minutes(10));
    // The second unpacking is still writing its next entry.
    tmp.write(".unzip.tmpQwErTy/f1", "now");
    fs::last_write_time(tmp.path() / ".unzip.tmpQwErTy", fs::last_write_time(tmp.path() / "Donnees"));

    EXPECT_EQ(removeStaleTemporaries(tmp.path()), 1u);
    EXPECT_FALSE(fs::exists(tmp.path() / ".unzip.tmpAb3dE9"));
    EXPECT_TRUE(fs::exists(tmp.path() / ".unzip.tmpQwErTy" / "f0"));
    EXPECT_TRUE(fs::exists(tmp.path() / ".dir.tmpAAAAAA" / "f0"));
    EXPECT_TRUE(fs::exists(tmp.path() / "Donnees" / "f0"));
}

// The start-up sweeps the data folder once; the writes of the run into it then sweep nothing,
// so that a download's temporary under way is never taken for a stale one, however old.
TEST(AtomicFileRecovery, OneSweepPerFolderAndRun) {
    const test::TempDir tmp;
    tmp.write(".left.txt.tmpAAAAAA", "left by a killed run");
    ageEverything(tmp.path(), std::chrono::minutes(10));
    sweepStaleTemporariesOnce(tmp.path().string() + "/");
    EXPECT_FALSE(fs::exists(tmp.path() / ".left.txt.tmpAAAAAA"));
    tmp.write(".SSIM.zip.tmpQwErTy", "a download under way");
    ageEverything(tmp.path(), std::chrono::minutes(10));
    ASSERT_TRUE(writeFileAtomically(tmp.path() / "Info.txt", "1"));
    sweepStaleTemporariesOnce(tmp.path());
    EXPECT_TRUE(fs::exists(tmp.path() / ".SSIM.zip.tmpQwErTy"));
}

// The sweep is once per folder on the system, however the folder is named: the start-up sweeps it
// under one name, and a write through another name of it (a link, ".." after a link, relative,
// a separator at its end) sweeps nothing, so the download under way stays. A name whose text
// reads like a swept folder but leads elsewhere ("<root>/lnk/../<name>" beside the swept
// "<root>/<name>") sweeps its own folder at its first write.
TEST(AtomicFileRecovery, OneSweepPerFolderHoweverItIsNamed) {
    const auto staleIn = [](const fs::path& folder, const char* name) {
        std::ofstream(folder / name) << "left";
        fs::last_write_time(folder / name, fs::last_write_time(folder / name) - std::chrono::minutes(10));
    };
    for (std::size_t row = 0, rows = 1; row < rows; ++row) {
        const test::TempDir tmp; // a folder of its own each time: the once holds for the whole run
        const test::LinkedFolders links(tmp.path());
        const test::CurrentFolder here(links.root());
        rows = links.names().size();
        const auto name = links.names()[row];
        SCOPED_TRACE(name.form);
        staleIn(tmp.path(), ".left.txt.tmpAAAAAA");
        sweepStaleTemporariesOnce(tmp.path());
        EXPECT_FALSE(fs::exists(tmp.path() / ".left.txt.tmpAAAAAA"));
        staleIn(tmp.path(), ".SSIM.zip.tmpQwErTy"); // a download under way
        ASSERT_TRUE(writeFileAtomically(name.path / "Info.txt", "1"));
        EXPECT_EQ(*readFileBytes(tmp.path() / "Info.txt"), "1");
        EXPECT_TRUE(fs::exists(tmp.path() / ".SSIM.zip.tmpQwErTy"));
    }
    // The namesake swept first, then the folder through "<root>/lnk/../<name>".
    const test::TempDir tmp;
    const test::LinkedFolders links(tmp.path());
    staleIn(links.namesake(), ".left.txt.tmpAAAAAA");
    staleIn(tmp.path(), ".left.txt.tmpBBBBBB");
    sweepStaleTemporariesOnce(links.namesake());
    EXPECT_FALSE(fs::exists(links.namesake() / ".left.txt.tmpAAAAAA"));
    ASSERT_TRUE(writeFileAtomically(links.names()[0].path / "Info.txt", "1"));
    EXPECT_EQ(*readFileBytes(tmp.path() / "Info.txt"), "1");
    EXPECT_FALSE(fs::exists(tmp.path() / ".left.txt.tmpBBBBBB"));
}

TEST(AtomicFileRecovery, LaterWritesLeaveOtherFilesAlone) {
    // Once the folder was swept at this process's first write, a file with a temporary's name that
    // appears afterwards may be a write under way: later writes do not touch it.
    const test::TempDir tmp;
    ASSERT_TRUE(writeFileAtomically(tmp.path() / "a.txt", "1"));
    tmp.write(".b.txt.tmpQwErTy", "in progress");
    ASSERT_TRUE(writeFileAtomically(tmp.path() / "a.txt", "2"));
    ASSERT_TRUE(writeFileAtomically(tmp.path() / "b.txt", "3"));
    EXPECT_TRUE(fs::exists(tmp.path() / ".b.txt.tmpQwErTy"));
    EXPECT_EQ(*readFileBytes(tmp.path() / "b.txt"), "3");
}

} // namespace
} // namespace orb
