#include "common/UnusableFile.h"
#include "common/TextNotices.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace orb {
namespace {

using namespace std::string_literals; // the bytes hold NULs

// Each thing that stands in the way of a file is told apart and said in its own words: a file of
// broken UTF-16 units is never called a file of NUL bytes, and a folder in the file's place is
// unreadable, not absent.
TEST(UnusableFile, EachReasonIsToldApart) {
    const struct {
        const char* what;
        std::string bytes; // empty name: no file written
        bool folder;
        FileUse use;
        const char* said;
    } cases[] = {
        {"absent", {}, false, FileUse::Absent, "fichier absent"},
        {"a folder in its place", {}, true, FileUse::Unreadable, "fichier illisible"},
        {"NUL bytes only", "\0\0\0\0"s, false, FileUse::NulBytes, "octets nuls, fichier illisible"},
        {"UTF-16 units forming nothing", "\xFF\xFE\x00\xDC\x00\xDC"s, false, FileUse::BrokenUtf16,
         "unités UTF-16 invalides, fichier illisible"},
        {"blanks and line ends", " \r\n\t\r\n", false, FileUse::Empty, "fichier vide"},
        {"a header alone", "OACI;PISTES RAAS\r\n", false, FileUse::NoRecord, "aucun enregistrement lisible"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const test::TempDir tmp;
        const std::filesystem::path path = tmp.path() / "EGPWS.csv";
        if (c.folder) {
            std::filesystem::create_directory(path);
        } else if (c.use != FileUse::Absent) {
            tmp.write("EGPWS.csv", c.bytes);
        }
        forgetTextNotices();
        EXPECT_EQ(unusableFile(path), c.use);
        EXPECT_EQ(unusableFileReason(path), c.said);
        EXPECT_EQ(refusedByReader(c.use), c.use == FileUse::NulBytes || c.use == FileUse::BrokenUtf16);
    }
    forgetTextNotices();
}

} // namespace
} // namespace orb
