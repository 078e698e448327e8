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

// Whether a record's position text reads, and where: the first 9 characters a latitude field,
// the last 10 a longitude field (blanks and tabs at the end left out), each a capital hemisphere
// letter and digits within the earth.
// Degrees by hand: 48 + 43/60 + 35/3600 = 48.7263888..., 2 + 22/60 + 56/3600 = 2.3822222...
TEST(Arinc, OneRuleSaysWhetherAPositionReadsAndWhere) {
    constexpr double kLat = 48.0 + 43.0 / 60 + 35.0 / 3600;
    constexpr double kLon = 2.0 + 22.0 / 60 + 56.0 / 3600;
    struct Case {
        const char* text;
        bool readable;
        double latDeg;
        double lonDeg;
    };
    const Case cases[] = {
        {"N48433500E002225600", true, kLat, kLon},
        {"N48433500 (ORLY) E002225600", true, kLat, kLon}, // text between the fields
        {"N48433500XE002225600", true, kLat, kLon},
        {"N48433500E002225600 (ORLY)", false, 0, 0}, // a tail: the last 10 are no longitude
        {"N48433500E002225600 ", true, kLat, kLon},  // a blank or a tab after it is no tail
        {"N48433500E002225600\t", true, kLat, kLon},
        {"N48433500E002225600 \t  ", true, kLat, kLon},
        {"N48433500 (ORLY) E002225600 ", true, kLat, kLon},
        {"N48433500E002225600 (ORLY) ", false, 0, 0},
        {"N48433500E00222560 ", false, 0, 0}, // 18 characters and a blank
        {" \t ", false, 0, 0},
        {"N48433500E0", false, 0, 0}, // 11: the fields would overlap
        {"N48433500", false, 0, 0},
        {"", false, 0, 0},
        {"S33565500W070473000", true, -(33 + 56.0 / 60 + 55.0 / 3600), -(70 + 47.0 / 60 + 30.0 / 3600)},
        {"N90000000W180000000", true, 90, -180},
        {"S00000000E180000000", true, 0, 180},
        {"N90000001E002225600", false, 0, 0}, // past the pole by a hundredth of a second
        {"N48433500E180000100", false, 0, 0}, // past the date line
        {"N91000000E002225600", false, 0, 0},
        {"N48603500E002225600", false, 0, 0}, // 60 minutes
        {"N48436000E002225600", false, 0, 0}, // 60 seconds
        {"N48433500E002605600", false, 0, 0},
        {"s48433500E002225600", false, 0, 0}, // hemisphere letters are capitals
        {"N48433500e002225600", false, 0, 0},
        {"E48433500N002225600", false, 0, 0},
        {"N4843XX00E002225600", false, 0, 0},
        {"N48433500E0022256 0", false, 0, 0},
    };
    for (const auto& c : cases) {
        const auto position = readArincPosition(c.text);
        ASSERT_EQ(position.has_value(), c.readable) << c.text;
        EXPECT_EQ(isArincPosition(c.text), c.readable && std::string_view(c.text).size() == 19) << c.text;
        if (!position) {
            continue;
        }
        EXPECT_NEAR(position->latDeg, c.latDeg, 1e-12) << c.text;
        EXPECT_NEAR(position->lonDeg, c.lonDeg, 1e-12) << c.text;
        std::string text = c.text; // the fields are read before the blanks and tabs at its end
        while (text.ends_with(' ') || text.ends_with('\t')) {
            text.pop_back();
        }
        EXPECT_EQ(position->latitude, text.substr(0, 9)) << c.text;
        EXPECT_EQ(position->longitude, text.substr(text.size() - 10)) << c.text;
        EXPECT_EQ(position->text(), position->latitude + position->longitude);
        // The converters read the fields the rule reads: the same Single values.
        EXPECT_EQ(position->latSingle, ConvertLatARINC(text)) << c.text;
        EXPECT_EQ(position->lonSingle, ConvertLonARINC(text)) << c.text;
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
