// Zip archives written whole, files at the root, read back with libzip.
#include "platform/ZipArchive.h"

#include "support/TempDir.h"

#include <zip.h>

#include <gtest/gtest.h>

#include <map>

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

} // namespace
} // namespace orb
