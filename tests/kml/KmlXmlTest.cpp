// Every kind of KML file the builder writes, checked by xmllint: well-formed, root kml holding one
// Document, coordinates "lon,lat" in range and every styleUrl declared in the file.
#include "kml/KmlBuilder.h"
#include "kml/RouteKml.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <sstream>

namespace orb::kml {
namespace {

std::string run(const std::string& command) {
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

std::string xpath(const std::filesystem::path& file, const std::string& expression) {
    std::string out = run("xmllint --xpath \"" + expression + "\" '" + file.string() + "' 2>/dev/null");
    while (!out.empty() && out.back() == '\n') {
        out.pop_back();
    }
    return out;
}

void expectViewerReady(const std::filesystem::path& file) {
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
    EXPECT_GT(pairs, 0);
    std::istringstream styles(xpath(file, "//*[local-name()='styleUrl']/text()"));
    std::string style;
    while (styles >> style) {
        EXPECT_EQ(xpath(file, "count(//*[local-name()='Style'][@id='" + style.substr(1) + "'])"), "1") << style;
    }
}

TEST(KmlXml, EveryFileKindIsReadyForAViewer) {
    if (std::system("xmllint --version >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "xmllint is not installed";
    }
    test::TempDir tmp;
    expectViewerReady(tmp.write("point.kml", fileBytes(*singlePointDocument("R&D <1>", "S33565600", "W151104400",
                                                                             "/data/PT&.BMP"))));
    PlacemarkList list;
    list.addIconPoint("A]]>B", "N48434350", "E002212375", "/data/PTB.BMP");
    list.addIconPoint("C\x01" "D", "N00000000", "E000000000", "/data/PTB.BMP");
    expectViewerReady(tmp.write("list.kml", fileBytes(list.document("Liste & co"))));
    PlacemarkList binder;
    binder.addDescribedPoint("LFPG", "N49005900E002332800", "", "4215 m\r\nPiste", {"ILS <08L>"}, kBinderStyle);
    binder.addDescribedPoint("LFPG", "N49005900", "E002332800", "4215 m\r\nPiste", {"ILS <08L>"}, kBinderStyle);
    expectViewerReady(tmp.write("binder.kml", fileBytes(binder.document("B", binderStyle("/data/PTV.BMP")))));
    const auto route = routeKml(routeListOf(planTokens(samplePlan())), {});
    ASSERT_TRUE(route.kml);
    expectViewerReady(tmp.write("route.kml", fileBytes(route.kml->text)));
}

} // namespace
} // namespace orb::kml
