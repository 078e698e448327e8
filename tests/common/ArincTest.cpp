#include "common/Arinc.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

TEST(Arinc, ConvertsTheReferencePosition) {
    const char* roissy = "N48433500E002225600";
    EXPECT_FLOAT_EQ(ConvertLatARINC(roissy), 48.72639f);
    EXPECT_FLOAT_EQ(ConvertLonARINC(roissy), 2.382222f);
    EXPECT_EQ(ConvertCooARINC2Dec(roissy), "48.7263888888889|-2.38222222222222");
    EXPECT_EQ(FormateCooARINC(roissy), "N48 43.6 E002 22.9");
}

TEST(Arinc, SignsAndLimits) {
    struct Case {
        const char* text;
        float lat;
        float lon;
        const char* dec;
    };
    const Case cases[] = {
        {"S33565500W070473000", -33.948612f, -70.791664f, "-33.9486111111111|70.7916666666667"},
        {"N91000000E000000000", 90.0f, 0.0f, "91|0"},
        {"S91000000E180000000", -90.0f, 180.0f, "-91|-180"},
        {"N00000000W180000000", 0.0f, -180.0f, "0|180"},
        {"N00000000E200000000", 0.0f, 200.0f, "0|-200"},
        {"", 0.0f, 0.0f, "|"},
        {"NXX000000E002225600", 0.0f, 2.382222f, "|-2.38222222222222"},
        {"N4843XX00E0022256YY", 48.716667f, 2.366667f, "48.7166666666667|-2.36666666666667"},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(ConvertLatARINC(c.text), c.lat) << c.text;
        EXPECT_FLOAT_EQ(ConvertLonARINC(c.text), c.lon) << c.text;
        EXPECT_EQ(ConvertCooARINC2Dec(c.text), c.dec) << c.text;
    }
}

// The two fields every reader of a position takes: the first 9 characters and the last 10, a
// shorter text being its own field.
TEST(Arinc, LatitudeAndLongitudeFields) {
    struct Case {
        const char* text;
        const char* latitude;
        const char* longitude;
    };
    const Case cases[] = {
        {"N48433500E002225600", "N48433500", "E002225600"},
        {"N48433500 PARIS E002225600", "N48433500", "E002225600"},
        {"N48433500E0", "N48433500", "48433500E0"},
        {"E002225600", "E00222560", "E002225600"},
        {"E00222560", "E00222560", "E00222560"},
        {"N4843", "N4843", "N4843"},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(latitudeField(c.text), c.latitude) << c.text;
        EXPECT_EQ(longitudeField(c.text), c.longitude) << c.text;
    }
}

TEST(Arinc, DisplayTextRoundsTenthsAndCarries) {
    struct Case {
        const char* text;
        const char* display;
    };
    const Case cases[] = {
        {"N48121500E002121500", "N48 12.2 E002 12.2"}, // 15 s: 2.5 tenths to even
        {"N48124500E002124500", "N48 12.8 E002 12.8"}, // 45 s: 7.5 to even
        {"N48125700E002120300", "N48 13.0 E002 12.0"}, // 57 s carries into the minutes
        {"N48120900E002122700", "N48 12.2 E002 12.4"},
        {"N48595900E002595900", "N49 00.0 E003 00.0"}, // 59'59" carries into the degrees
        {"S09595800W179595800", "S10 00.0 W180 00.0"},
        {"N4812XX00E002120000", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormateCooARINC(c.text), c.display) << c.text;
    }
}

} // namespace
} // namespace orb
