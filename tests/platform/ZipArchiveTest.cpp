// Zip archives written whole, files at the root, read back with libzip; archives unpacked only
// when every entry is safe.
#include "platform/ZipArchive.h"
#include "platform/ZipLibrary.h"

#include "support/CraftedZip.h"
#include "support/LibraryCopies.h"
#include "support/TempDir.h"

#include <zip.h>

#include <gtest/gtest.h>

#include <future>
#include <map>
#include <sys/stat.h>
#include <thread>

namespace orb {
namespace {

// The archive's entries, name to content; empty when it cannot be opened.
std::map<std::string, std::string> entriesOf(const std::filesystem::path& archive) {
    std::map<std::string, std::string> entries;
    int error = 0;
    zip_t* zip = zip_open(archive.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!zip) {
        return entries;
    }
    for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i) {
        zip_stat_t stat;
        zip_stat_index(zip, static_cast<zip_uint64_t>(i), 0, &stat);
        std::string bytes(stat.size, '\0');
        if (zip_file_t* file = zip_fopen_index(zip, static_cast<zip_uint64_t>(i), 0)) {
            zip_fread(file, bytes.data(), stat.size);
            zip_fclose(file);
        }
        entries[stat.name] = bytes;
    }
    zip_close(zip);
    return entries;
}

// libzip is loaded at the first archive: a library that is absent, one short of a library it
// depends on, or one that is not libzip, is refused with its name (the archive is then neither
// written nor unpacked); the standard one serves.
TEST(ZipArchive, ALibraryThatCannotServeIsNamed) {
    test::TempDir tmp;
    const std::string shortOfBzip2 = (tmp.path() / "libzip.so.4").string();
    test::copyWithDependencyRenamed(test::libraryHolding(reinterpret_cast<const void*>(&zip_open)),
                                    shortOfBzip2, "libbz2.so.1.0", "libAbsent2.so");
    struct Case {
        std::string name;
        std::string error;
    };
    const Case cases[] = {
        {"libzip-absente.so.4",
         "bibliothèque d'archives zip libzip-absente.so.4 introuvable : libzip-absente.so.4: "},
        {shortOfBzip2,
         "bibliothèque d'archives zip " + shortOfBzip2 +
             " inutilisable : la bibliothèque libAbsent2.so dont elle dépend est absente ou d'une "
             "autre version"},
        {"libz.so.1", "fonction zip_open absente de la bibliothèque d'archives zip libz.so.1 : "},
    };
    for (const Case& c : cases) {
        const ZipLibrary& library = zipLibrary(c.name);
        EXPECT_TRUE(library.error.starts_with(c.error)) << library.error;
        EXPECT_EQ(library.functions.open, nullptr) << c.name;
    }
    EXPECT_EQ(zipLibrary().error, "");
    EXPECT_NE(zipLibrary().functions.sourceClose, nullptr);
}

TEST(ZipArchive, WritesTheFilesAtTheRoot) {
    test::TempDir dir;
    const auto target = dir.path() / "XML2613.Zip";
    std::string error;
    ASSERT_TRUE(writeZipArchive(target, {{"company_info.xml", "<a/>\r\n"}, {"vide.txt", ""}}, &error)) << error;
    const auto entries = entriesOf(target);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries.at("company_info.xml"), "<a/>\r\n");
    EXPECT_EQ(entries.at("vide.txt"), "");

    // A second archive of the same name replaces the first: no entry is added to the old one.
    ASSERT_TRUE(writeZipArchive(target, {{"company_info.xml", "<b/>"}}, &error)) << error;
    const auto again = entriesOf(target);
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again.at("company_info.xml"), "<b/>");
}

TEST(ZipArchive, RefusesNamesOutsideTheRootAndKeepsTheOldArchive) {
    test::TempDir dir;
    const auto target = dir.path() / "coinfo_2613_zq.zip";
    std::string error;
    ASSERT_TRUE(writeZipArchive(target, {{"airport_overlay.xml", "x"}}, &error));
    const std::vector<std::vector<ZipEntry>> refused = {
        {{"../evil.xml", "x"}}, {{"sub/file.xml", "x"}}, {{"a\\b.xml", "x"}}, {{"", "x"}},
        {{"same.xml", "1"}, {"same.xml", "2"}}};
    for (const auto& entries : refused) {
        error.clear();
        EXPECT_FALSE(writeZipArchive(target, entries, &error)) << entries.front().name;
        EXPECT_FALSE(error.empty());
    }
    EXPECT_EQ(entriesOf(target).size(), 1u);
    EXPECT_EQ(entriesOf(target).at("airport_overlay.xml"), "x");

    EXPECT_FALSE(writeZipArchive(dir.path() / "missing" / "a.zip", {{"a.xml", "x"}}, &error));
}


using test::CraftedEntry;
using test::craftArchive;

// Every file under `folder` with its content, by relative path.
std::map<std::string, std::string> folderFiles(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_directory()) {
            files[std::filesystem::relative(entry.path(), folder).generic_string()] = test::readFile(entry.path());
        }
    }
    return files;
}

TEST(ZipArchive, UnpacksWhatItPackedOverOlderFiles) {
    test::TempDir dir;
    const auto archive = dir.path() / "SSIM.ZIP";
    ASSERT_TRUE(writeZipArchive(archive, {{"SSIM.txt", std::string(70000, 'S')}, {"APT2613.txt", "li LFPO\r\n"}}, nullptr));
    test::TempDir data;
    data.write("SSIM.txt", "old schedule");
    data.write("Keep.txt", "kept");
    std::string error;
    ASSERT_TRUE(extractZipArchive(archive, data.path(), &error)) << error;
    const std::map<std::string, std::string> expected = {
        {"APT2613.txt", "li LFPO\r\n"}, {"Keep.txt", "kept"}, {"SSIM.txt", std::string(70000, 'S')}};
    EXPECT_EQ(folderFiles(data.path()), expected);

    // Sub-folders of the archive are made inside the destination.
    craftArchive(archive, {{"Decodeur/", "", 040755}, {"Decodeur/regles.ini", "a=1"}});
    ASSERT_TRUE(extractZipArchive(archive, data.path(), &error)) << error;
    EXPECT_EQ(test::readFile(data.path() / "Decodeur" / "regles.ini"), "a=1");
}

TEST(ZipArchive, RefusesAHostileArchiveWithoutWritingAnything) {
    struct Case {
        const char* what;
        std::vector<CraftedEntry> entries;
        UnzipLimits limits;
        const char* why;
    };
    const std::string zeros(1 << 20, '\0');
    const Case cases[] = {
        {"climbs out", {{"ok.txt", "fine"}, {"../x", "evil"}}, {}, "hors du dossier"},
        {"absolute", {{"ok.txt", "fine"}, {"/tmp/x", "evil"}}, {}, "hors du dossier"},
        {"backslashes", {{"ok.txt", "fine"}, {"a\\..\\..\\x", "evil"}}, {}, "hors du dossier"},
        {"inner climb", {{"a/../../x", "evil"}}, {}, "hors du dossier"},
        {"drive", {{"C:x", "evil"}}, {}, "hors du dossier"},
        {"link", {{"ok.txt", "fine"}, {"lien", "/etc/passwd", 0120777}}, {}, "lien"},
        {"device", {{"fifo", "", 010644}}, {}, "spécial"},
        {"total cap", {{"ok.txt", "fine"}, {"big.bin", std::string(5000, 'x')}}, {.maxTotalBytes = 4096}, "trop grande"},
        {"ratio", {{"ok.txt", "fine"}, {"bomb.bin", zeros}}, {.maxRatio = 100}, "compression"},
    };
    for (const Case& c : cases) {
        test::TempDir dir;
        const auto archive = dir.path() / "MAJ.zip";
        craftArchive(archive, c.entries);
        test::TempDir outer; // the destination is outer/data: nothing may land in outer
        const auto data = outer.write("data/ok.txt", "old").parent_path();
        std::string error;
        EXPECT_FALSE(extractZipArchive(archive, data, &error, c.limits)) << c.what;
        EXPECT_NE(error.find(c.why), std::string::npos) << c.what << ": " << error;
        const std::map<std::string, std::string> untouched = {{"data/ok.txt", "old"}};
        EXPECT_EQ(folderFiles(outer.path()), untouched) << c.what;
    }
}

TEST(ZipArchive, AllOrNothingAgainstConflictsCaseAndVolume) {
    const std::string smallZeros(60 << 10, '\0'); // under the per-entry ratio check, each
    std::vector<CraftedEntry> manySmall;
    for (int i = 0; i < 200; ++i) {
        manySmall.push_back({"z" + std::to_string(i) + ".bin", smallZeros});
    }
    struct Case {
        const char* what;
        std::vector<CraftedEntry> entries;
        const char* why;
    };
    const Case cases[] = {
        // "x" as a file, then "x/y.txt": nothing moved in, no folder made.
        {"file then folder", {{"ok.txt", "new"}, {"x", "file"}, {"x/y.txt", "inside"}}, "fichier et dossier"},
        {"folder then file", {{"ok.txt", "new"}, {"x/y.txt", "inside"}, {"X", "file"}}, "fichier et dossier"},
        {"file then folder entry", {{"ok.txt", "new"}, {"x", "file"}, {"X/", "", 040755}}, "fichier et dossier"},
        // Every lookup ignores case: two such names would be one file.
        {"case duplicates", {{"ok.txt", "new"}, {"APT2613.txt", "a"}, {"apt2613.TXT", "b"}}, "en double"},
        {"reserved name", {{"ok.txt", "new"}, {"sub/FtpSansChiffrement", ""}}, "nom réservé"},
        {"existing folder in the way", {{"ok.txt", "new"}, {"Cartes", "file"}}, "dossier ou un lien"},
        {"existing file in the way", {{"ok.txt", "new"}, {"old.txt/a.txt", "x"}}, "porte le nom du dossier"},
        {"many small entries", manySmall, "ensemble de l'archive"},
        {"no file", {{"vide/", "", 040755}}, "aucun fichier"},
        // Names the disk cannot hold are said as such, not as something in the way.
        {"a file name of 300 characters", {{"ok.txt", "new"}, {std::string(300, 'n') + ".txt", "x"}}, "nom trop long"},
        {"a folder name of 300 characters", {{"ok.txt", "new"}, {std::string(300, 'd') + "/a.txt", "x"}}, "nom trop long"},
        {"a path past the system's limit",
         {{"ok.txt", "new"}, {[] {
              std::string deep;
              for (int i = 0; i < 20; ++i) {
                  deep += std::string(250, 'p') + "/";
              }
              return deep + "a.txt";
          }(),
           "x"}},
         "nom trop long"},
    };
    for (const Case& c : cases) {
        test::TempDir dir;
        const auto archive = dir.path() / "Maj2613.zip";
        craftArchive(archive, c.entries);
        test::TempDir data;
        data.write("ok.txt", "old");
        data.write("old.txt", "kept");
        std::filesystem::create_directory(data.path() / "Cartes");
        const auto before = folderFiles(data.path());
        UnzipLimits limits;
        limits.refusedName = [](std::string_view path) {
            return std::string(path.ends_with("FtpSansChiffrement") ? "nom réservé au programme" : "");
        };
        std::string error;
        EXPECT_FALSE(extractZipArchive(archive, data.path(), &error, limits)) << c.what;
        EXPECT_NE(error.find(c.why), std::string::npos) << c.what << ": " << error;
        EXPECT_NE(error.find("Maj2613.zip"), std::string::npos) << error;
        EXPECT_EQ(folderFiles(data.path()), before) << c.what;
        std::size_t entries = 0;
        for (const auto& e : std::filesystem::directory_iterator(data.path())) {
            entries += e.path().filename() != "Cartes" ? 1 : 0;
        }
        EXPECT_EQ(entries, 2u) << c.what << ": no folder made, no staging left";
    }
}

// A folder named again, by its own entry before or after its files, in any case, is one folder.
TEST(ZipArchive, AFolderNamedMoreThanOnceIsOneFolder) {
    test::TempDir dir;
    const auto archive = dir.path() / "Maj2613.zip";
    craftArchive(archive, {{"Cartes2/", "", 040755},
                           {"Cartes2/a.txt", "a"},
                           {"cartes2/", "", 040755},
                           {"Sous/b.txt", "b"},
                           {"SOUS/", "", 040755}});
    test::TempDir data;
    std::string error;
    ASSERT_TRUE(extractZipArchive(archive, data.path(), &error)) << error;
    EXPECT_EQ(folderFiles(data.path()),
              (std::map<std::string, std::string>{{"Cartes2/a.txt", "a"}, {"Sous/b.txt", "b"}}));
}

TEST(ZipArchive, BrokenArchivesLeaveEverythingAsItWas) {
    test::TempDir dir;
    ASSERT_TRUE(writeZipArchive(dir.path() / "good.zip", {{"SSIM.txt", std::string(3000, 'S')}}, nullptr));
    const std::string good = test::readFile(dir.path() / "good.zip");
    std::string garbage(4000, '\0');
    for (std::size_t i = 0; i < garbage.size(); ++i) {
        garbage[i] = static_cast<char>((i * 7919) % 251);
    }
    const std::pair<const char*, std::string> cases[] = {
        {"cut short", good.substr(0, good.size() / 2)},
        {"garbage", garbage},
        {"empty file", ""},
        {"empty archive", std::string("PK\x05\x06", 4) + std::string(18, '\0')},
    };
    for (const auto& [what, bytes] : cases) {
        const auto archive = dir.write("Surete.zip", bytes);
        test::TempDir data;
        data.write("SSIM.txt", "old");
        std::string error;
        EXPECT_FALSE(extractZipArchive(archive, data.path(), &error)) << what;
        EXPECT_NE(error.find("Surete.zip"), std::string::npos) << what << ": " << error;
        EXPECT_EQ(folderFiles(data.path()), (std::map<std::string, std::string>{{"SSIM.txt", "old"}})) << what;
    }
}

TEST(ZipArchive, ANameInAnotherCaseReplacesTheFileInPlace) {
    test::TempDir dir;
    const auto archive = dir.path() / "APT.zip";
    craftArchive(archive, {{"APT2613.TXT", "new"}, {"CARTES/lfpo.txt", "chart"}});
    test::TempDir data;
    data.write("apt2613.txt", "old");
    data.write("Cartes/keep.txt", "k");
    std::string error;
    ASSERT_TRUE(extractZipArchive(archive, data.path(), &error)) << error;
    const std::map<std::string, std::string> expected = {
        {"Cartes/keep.txt", "k"}, {"Cartes/lfpo.txt", "chart"}, {"apt2613.txt", "new"}};
    EXPECT_EQ(folderFiles(data.path()), expected);
}

// Sets the declared unpacked size of the archive's first entry, in its local and central headers.
void declareSize(std::string& bytes, std::uint32_t size) {
    const auto patch = [&](const std::string& signature, std::size_t offset) {
        const std::size_t at = bytes.find(signature);
        ASSERT_NE(at, std::string::npos);
        for (int i = 0; i < 4; ++i) {
            bytes[at + offset + static_cast<std::size_t>(i)] = static_cast<char>((size >> (8 * i)) & 0xFF);
        }
    };
    patch(std::string("PK\x03\x04", 4), 22);
    patch(std::string("PK\x01\x02", 4), 24);
}

TEST(ZipArchive, RefusesDeclaredSizesItCannotTrust) {
    test::TempDir dir;
    ASSERT_TRUE(writeZipArchive(dir.path() / "good.zip", {{"SSIM.txt", std::string(3000, 'S')}}, nullptr));
    const std::string good = test::readFile(dir.path() / "good.zip");
    struct Case {
        std::uint32_t declared;
        const char* why;
    };
    // About 4 GB announced: refused before anything is read. A size smaller than the data: the
    // entry is cut short while reading, and nothing replaces the old file.
    for (const Case& c : {Case{0xFFFFFFF0u, "trop grande"}, Case{100u, "abîmée"}}) {
        std::string bytes = good;
        declareSize(bytes, c.declared);
        const auto archive = dir.write("crafted.zip", bytes);
        test::TempDir data;
        data.write("SSIM.txt", "old");
        std::string error;
        EXPECT_FALSE(extractZipArchive(archive, data.path(), &error)) << c.declared;
        EXPECT_NE(error.find(c.why), std::string::npos) << error;
        const std::map<std::string, std::string> untouched = {{"SSIM.txt", "old"}};
        EXPECT_EQ(folderFiles(data.path()), untouched);
    }
    // Not an archive at all, or no destination folder.
    const auto page = dir.write("page.zip", "<!DOCTYPE html><html></html>");
    std::string error;
    EXPECT_FALSE(extractZipArchive(page, dir.path(), &error));
    EXPECT_NE(error.find("pas une archive"), std::string::npos) << error;
    EXPECT_FALSE(extractZipArchive(dir.path() / "good.zip", dir.path() / "absent", &error));
}

// A stop between two entries or during one (the user's stop, the exit) leaves the folder as it
// was and no staging folder; a stop once the files are being moved into place lets them all in.
TEST(ZipArchive, AStopBeforeTheMoveChangesNothing) {
    test::TempDir dir;
    const auto archive = dir.path() / "APT.zip";
    std::vector<ZipEntry> entries;
    for (int i = 0; i < 5; ++i) {
        entries.push_back(
            {"f" + std::to_string(i) + ".txt", std::string(200000, static_cast<char>('a' + i))});
    }
    ASSERT_TRUE(writeZipArchive(archive, entries, nullptr));
    // Stopped at the n-th time the unpacking asks; it asks at least once per entry read.
    for (int n : {1, 2, 4, 7}) {
        SCOPED_TRACE(n);
        test::TempDir data;
        data.write("f0.txt", "old");
        int asked = 0;
        std::string error;
        EXPECT_FALSE(extractZipArchive(archive, data.path(), &error, {}, {}, [&] { return ++asked >= n; }));
        EXPECT_NE(error.find("arrêt demandé"), std::string::npos) << error;
        EXPECT_EQ(folderFiles(data.path()), (std::map<std::string, std::string>{{"f0.txt", "old"}}));
        EXPECT_EQ(test::fileCount(data.path()), 1u) << "no staging folder left";
    }
    // Stopped before it begins (the exit may be past its wait for the unpackings): nothing is
    // made in the folder, not even a staging folder for a moment.
    {
        test::TempDir data;
        bool somethingMade = false;
        std::string error;
        EXPECT_FALSE(extractZipArchive(archive, data.path(), &error, {}, {}, [&] {
            somethingMade = somethingMade || test::fileCount(data.path()) != 0;
            return true;
        }));
        EXPECT_NE(error.find("arrêt demandé"), std::string::npos) << error;
        EXPECT_FALSE(somethingMade);
        EXPECT_EQ(test::fileCount(data.path()), 0u);
    }
    // Never stopped: everything in.
    test::TempDir data;
    std::string error;
    ASSERT_TRUE(extractZipArchive(archive, data.path(), &error, {}, {}, [] { return false; })) << error;
    EXPECT_EQ(folderFiles(data.path()).size(), 5u);
}

// The exit stops an unpacking under way and waits for it to end: after the wait the folder holds
// the old files and no staging folder.
TEST(ZipArchive, TheExitWaitsForTheUnpackingToClearItsStagingFolder) {
    test::TempDir dir;
    const auto archive = dir.path() / "APT.zip";
    ASSERT_TRUE(writeZipArchive(
        archive, {{"a.txt", std::string(300000, 'a')}, {"b.txt", std::string(300000, 'b')}}, nullptr));
    test::TempDir data;
    data.write("a.txt", "old");
    std::atomic<bool> stop = false;
    std::promise<void> reading;
    std::promise<void> exiting;
    int asked = 0;
    std::string error;
    bool unpacked = true;
    std::thread unpacking([&] {
        unpacked = extractZipArchive(archive, data.path(), &error, {}, {}, [&] {
            // Asked first before anything is written, then before each entry.
            if (++asked == 2) {
                reading.set_value(); // the staging folder exists, the first entry comes next
                exiting.get_future().wait();
            }
            return stop.load();
        });
    });
    reading.get_future().wait();
    bool staged = false;
    for (const auto& entry : std::filesystem::directory_iterator(data.path())) {
        staged = staged || entry.path().filename().string().starts_with(".unzip.tmp");
    }
    EXPECT_TRUE(staged);
    stop = true;
    exiting.set_value();
    EXPECT_TRUE(waitForUnpackingToEnd(std::chrono::minutes(5)));
    EXPECT_EQ(folderFiles(data.path()), (std::map<std::string, std::string>{{"a.txt", "old"}}));
    EXPECT_EQ(test::fileCount(data.path()), 1u) << "no staging folder left";
    unpacking.join();
    EXPECT_FALSE(unpacked);
    EXPECT_TRUE(waitForUnpackingToEnd(std::chrono::milliseconds(0))) << "nothing under way";
}

} // namespace
} // namespace orb
