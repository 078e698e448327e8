#pragma once
// Archives built by libzip itself with any names, contents and unix modes, as a hostile site
// could make them.
#include <zip.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace orb::test {

struct CraftedEntry {
    std::string name;
    std::string bytes;
    zip_uint32_t unixMode = 0100644; // S_IFREG | 0644; S_IFLNK (0120777) for a link, 040755 a folder
};

inline void craftArchive(const std::filesystem::path& target, const std::vector<CraftedEntry>& entries) {
    int error = 0;
    zip_t* zip = zip_open(target.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(zip, nullptr);
    for (const CraftedEntry& entry : entries) {
        zip_source_t* source = zip_source_buffer(zip, entry.bytes.data(), entry.bytes.size(), 0);
        const zip_int64_t index = zip_file_add(zip, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8);
        ASSERT_GE(index, 0) << entry.name;
        zip_file_set_external_attributes(zip, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX, entry.unixMode << 16);
    }
    ASSERT_EQ(zip_close(zip), 0);
}

} // namespace orb::test
