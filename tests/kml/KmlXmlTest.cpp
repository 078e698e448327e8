// Every kind of KML file the builder writes, checked by xmllint: well-formed, root kml holding one
// Document, coordinates "lon,lat" in range and every styleUrl declared in the file.
#include "kml/KmlBuilder.h"
#include "kml/RouteKml.h"
#include "support/KmlChecks.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace orb::kml {
namespace {

using test::expectViewerReady;

TEST(KmlXml, EveryFileKindIsReadyForAViewer) {
    if (!test::haveXmllint()) {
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
