#pragma once
// xmllint checks of a written KML file: well-formed, root kml holding one Document, coordinates
// "lon,lat" in range, every styleUrl declared in the file (a Style or a StyleMap) and every
// SimpleData declared by a SimpleField of the schema it names.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

namespace orb::test {

inline bool haveXmllint() { return std::system("xmllint --version >/dev/null 2>&1") == 0; }

inline std::string runCommand(const std::string& command) {
    std::string out;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        std::array<char, 4096> buffer{};
        while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) {
            out.append(buffer.data(), n);
        }
        ::pclose(pipe);
    }
    return out;
}

inline std::string xpath(const std::filesystem::path& file, const std::string& expression) {
    std::string out = runCommand("xmllint --xpath \"" + expression + "\" '" + file.string() + "' 2>/dev/null");
    while (!out.empty() && out.back() == '\n') {
        out.pop_back();
    }
    return out;
}

// `minimumPlacemarks` coordinate pairs at least.
inline void expectViewerReady(const std::filesystem::path& file, int minimumPlacemarks = 1) {
    SCOPED_TRACE(file.filename().string());
    EXPECT_EQ(std::system(("xmllint --noout '" + file.string() + "' 2>/dev/null").c_str()), 0);
    EXPECT_EQ(xpath(file, "count(/*[local-name()='kml']/*[local-name()='Document'])"), "1");
    std::istringstream coordinates(xpath(file, "//*[local-name()='coordinates']/text()"));
    std::string pair;
    int pairs = 0;
    while (coordinates >> pair) {
        double lon = 0;
        double lat = 0;
        char comma = 0;
        std::istringstream fields(pair);
        ASSERT_TRUE(fields >> lon >> comma >> lat) << pair;
        EXPECT_EQ(comma, ',');
        EXPECT_TRUE(lon >= -180 && lon <= 180 && lat >= -90 && lat <= 90) << pair;
        ++pairs;
    }
    EXPECT_GE(pairs, minimumPlacemarks);
    std::istringstream styles(xpath(file, "//*[local-name()='styleUrl']/text()"));
    std::string style;
    while (styles >> style) {
        EXPECT_EQ(xpath(file, "count(//*[local-name()='Style' or local-name()='StyleMap'][@id='" + style.substr(1) +
                                  "'])"),
                  "1")
            << style;
    }
    const std::string undeclared = xpath(
        file, "count(//*[local-name()='SimpleData'][not(@name = //*[local-name()='SimpleField']/@name)])");
    EXPECT_TRUE(undeclared.empty() || undeclared == "0") << undeclared;
}

} // namespace orb::test
