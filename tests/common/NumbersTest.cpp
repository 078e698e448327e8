#include "common/Numbers.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

TEST(ValLocale, ReadsEitherSeparatorAndTheKnownExponents) {
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {
        {"1,5", 1.5},
        {"1.5", 1.5},
        {"1 500,25", 1500.25},
        {"1\xC2\xA0"
         "500,25",
         1500.25},
        {"1.234,5", 1.234},
        {"-12,5 m", -12.5},
        {"2,5E-03", 0.0025},
        {"1E-10", 1e-10},
        {"1.5e-01", 1.5},
        {"1.5E+05", 1.5},
        {"2E5", 25},
        {"", 0},
        {"abc", 0},
        {"+7", 7},
        {"--3", 0},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(ValLocale(std::string_view(c.text)), c.value) << c.text;
    }
}

TEST(ValLocale, AbsentStaysAbsent) {
    EXPECT_FALSE(ValLocale(std::optional<std::string>()).has_value());
    EXPECT_DOUBLE_EQ(*ValLocale(std::optional<std::string>("3,25")), 3.25);
}

TEST(Polonaise, CapitalisesWordsAndKeepsFleetWordsOnRequest) {
    struct Case {
        const char* text;
        bool keep;
        const char* result;
    };
    const Case cases[] = {
        {"ETOPS 120 B777 RCF", true, "ETOPS 120 B777 RCF"},
        {"ETOPS 120 B777 RCF", false, "Etops 120 B777 Rcf"},
        {"PARIS CHARLES DE GAULLE", false, "Paris Charles De Gaulle"},
        {"ST-ÉTIENNE BOUTHÉON", false, "St-étienne Bouthéon"},
        {"ÉVREUX  FAUVILLE", false, "Évreux  Fauville"},
        {"aBC", false, "abc"},
        {"", true, ""},
        {"  LYON  ", false, "Lyon"},
    };
    for (const auto& c : cases) {
        std::string text = c.text;
        EXPECT_EQ(Polonaise(text, c.keep), c.result) << c.text;
    }
}

// The letters of Windows-1252 change case both ways; signs and digits stay, and so do other
// scripts going down.
TEST(LatinCase, UpperAndLowerOfTheFilesLetters) {
    const struct {
        const char* lower;
        const char* upper;
    } cases[] = {
        {"relief : approche à vue", "RELIEF : APPROCHE À VUE"},
        {"éloigné, prévoir bus", "ÉLOIGNÉ, PRÉVOIR BUS"},
        {"œuvre š ž ÿ ç ñ ø þ", "ŒUVRE Š Ž Ÿ Ç Ñ Ø Þ"},
        {"× ÷ 12 ° £ € –", "× ÷ 12 ° £ € –"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(toUpperCase(c.lower), c.upper) << c.lower;
        EXPECT_EQ(toLowerLatin(c.upper), c.lower) << c.upper;
    }
    // ß and µ have no capital of their own in the code page.
    EXPECT_EQ(toUpperCase("ß µ"), "ß µ");
    EXPECT_EQ(toLowerLatin("Ω Ж"), "Ω Ж");
}

// Capitals of the letters outside the code page too, in every script a name is written in, each
// the one whose lower case a word's casing gives back; letters without a capital of their own
// (the final sigma and the dotless i, which a word's casing would not give back) and bytes that
// are no character stay.
TEST(TextCase, CapitalsOfEveryScript) {
    const struct {
        const char* text;
        const char* upper;
    } cases[] = {
        {"voir łódź", "VOIR ŁÓDŹ"},
        {"gdańsk, şanlıurfa, đà nẵng", "GDAŃSK, ŞANLıURFA, ĐÀ NẴNG"},
        {"ǎ ǒ ǜ", "Ǎ Ǒ Ǜ"},
        {"αθήνα ηράκλειο όλυμπος ώ", "ΑΘΉΝΑ ΗΡΆΚΛΕΙΟ ΌΛΥΜΠΟς Ώ"},
        {"москва ёлка ѓ", "МОСКВА ЁЛКА Ѓ"},
        {"երևան", "ԵՐևԱՆ"},
        {"ə ÿ œ", "Ə Ÿ Œ"},
        {"ß µ ς ı ÷ 北京 ∞", "ß µ ς ı ÷ 北京 ∞"},
        {"a\xE9" "b", "A\xE9" "B"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(toUpperCase(c.text), c.upper) << c.text;
    }
}

// A word's first letter stays as it is and the rest goes to lower case, in every script a name may
// be written in, letters outside the Windows-1252 code page included.
TEST(Polonaise, LowersTheRestOfEachWordInEveryScript) {
    const struct {
        const char* text;
        const char* result;
    } cases[] = {
        {"ŁÓDŹ", "Łódź"},
        {"ŁódŹ", "Łódź"},
        {"ŁÓDŹ LUBLINEK", "Łódź Lublinek"},
        {"ĐÀ NẴNG", "Đà Nẵng"},
        {"SİVAS", "Sivas"},
        {"CONSTANȚA", "Constanța"},
        {"ΑΘΗΝΑ ΆΡΑΧΩΒΑ", "Αθηνα Άραχωβα"},
        {"МОСКВА ШЕРЕМЕТЬЕВО", "Москва Шереметьево"},
        {"ЁЖ ЇЖАК", "Ёж Їжак"},
        {"ԵՐԵՎԱՆ", "Երեվան"},
        {"ŒUVRE ÆRØ", "Œuvre Ærø"},
        {"ÉCOLE-ÇA", "École-ça"},
        {"Ł\xC3 ÓÓ", "Ł\xC3 Óó"}, // a byte that starts no whole character stays
        {"東京 NARITA", "東京 Narita"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PolonaiseSimple(c.text), c.result) << c.text;
    }
}

TEST(Polonaise, WidensSlashesInTheArgument) {
    std::string text = "LFPG/CDG";
    EXPECT_EQ(Polonaise(text, true), "Lfpg / Cdg");
    EXPECT_EQ(text, "LFPG / CDG");
    EXPECT_EQ(PolonaiseSimple("NICE/COTE D'AZUR"), "Nice / Cote D'azur");
}

} // namespace
} // namespace orb
