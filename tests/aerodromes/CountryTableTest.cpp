#include "aerodromes/CountryTable.h"

#include <gtest/gtest.h>

#include <set>

namespace orb {
namespace {

TEST(CountryTable, RowsAreWhereTheirLetterBlocksStart) {
    const auto& rows = TabPays();
    std::set<std::string_view> prefixes;
    std::set<std::string_view> countries;
    for (const std::string_view row : rows) {
        const CountryRow cut = cutCountryRow(row);
        EXPECT_EQ(cut.prefix.size(), 2u) << row;
        EXPECT_FALSE(cut.country.empty()) << row;
        EXPECT_EQ(cut.country.find('|'), std::string_view::npos) << row;
        prefixes.insert(cut.prefix);
        countries.insert(cut.country);
    }
    EXPECT_EQ(prefixes.size(), kCountryRowCount);
    EXPECT_EQ(countries.size(), kCountryRowCount);

    // 1-based row numbers of the first row of each letter block: a dropped or doubled row shifts them.
    struct Block {
        std::size_t firstRow;
        std::string_view row;
    };
    const Block blocks[] = {
        {1, "AG|Solomon Islands"},
        {4, "BG|Greenland"},
        {7, "DA|Algeria"},
        {16, "EB|Belgium"},
        {31, "FA|South Africa"},
        {38, "Fl|Mauritius"},
        {39, "FL|Zambia"},
        {51, "GA|Mali"},
        {63, "HA|Ethiopia"},
        {75, "LA|Albania"},
        {99, "MB|Turks and Caicos Islands"},
        {114, "NC|Cook Islands"},
        {123, "OA|Afghanistan"},
        {137, "PA|United States 02"},
        {150, "RC|Taiwan"},
        {155, "SA|Argentina"},
        {176, "TA|Eastern Caribbean 01"},
        {192, "UA|Kazakhstan"},
        {210, "VA|India 01"},
        {226, "WA|Indonesia 01"},
        {233, "ZB|China 01"},
        {245, "ZY|China 11"},
        {246, "KA|United States A"},
        {272, "CY|Canada"},
    };
    for (const auto& b : blocks) {
        EXPECT_EQ(rows[b.firstRow - 1], b.row) << b.firstRow;
    }

    const auto copy = RemplitPays();
    ASSERT_EQ(copy.size(), kCountryRowCount);
    EXPECT_EQ(copy.front(), "AG|Solomon Islands");
    EXPECT_EQ(copy.back(), "CY|Canada");
    EXPECT_EQ(RemplitPays(), copy);
}

TEST(PaysOACI, RulesApplyInOrder) {
    struct Case {
        std::string_view code;
        std::string_view country;
    };
    const Case cases[] = {
        // plain table rows
        {"LFPG", "France"},
        {"EGLL", "United Kingdom"},
        {"EKCH", "Denmark"},
        {"SBGR", "Brazil 01"},
        {"UTTT", "Tadj-Turk-Uzbek-kistan"},
        {"WBGG", "Malaysia 01"},
        {"FLLS", "Zambia"},
        {"ZKPY", "Korea north"},
        // code exceptions win over the rows of their prefix
        {"EKVG", "Faroe Island"},
        {"UTAA", "Turkmenistan"},
        {"UTDD", "Tajikistan"},
        {"NFTF", "Tonga"},
        {"NGFU", "Tuvalu"},
        {"UMKK", "Russian Fed"},
        {"UMKL", "Belarus"},
        {"WBSB", "Brunei"},
        // exceptions on prefixes without a row; the longer "FMCZ" comes last and wins
        {"FMCH", "Comoros"},
        {"FMCZ", "Madagascar"},
        {"FMEE", "Reunion - Mayotte"},
        {"FMMI", "Madagascar"},
        {"FMNN", "Madagascar"},
        {"FMSD", "Madagascar"},
        {"FHSH", "St Helena"},
        {"FMXX", ""},
        {"FHAW", ""},
        // region letters hide the rows of K, P and C; an exception still wins over them
        {"KJFK", "USA"},
        {"PHNL", "Alaska"},
        {"PLPA", "USA"},
        {"PLCH", "Alaska"},
        {"CYUL", "Canada"},
        {"CFXX", "Canada"},
        {"YSSY", "Australia"},
        {"K", "USA"},
        // South America for S codes without a row
        {"SFAL", "South America"},
        {"S", "South America"},
        {"NSFA", "Samoa"},
        {"NSTU", "USA"},
        {"NSXX", ""},
        // "Fl" is lower case: no upper-case code reaches Mauritius
        {"FIMP", ""},
        {"FlMP", "Mauritius"},
        // digits anywhere, before any other rule
        {"LF12", "XXX"},
        {"1234", "XXX"},
        {"EKVG1", "XXX"},
        {"KJF9", "XXX"},
        // nothing matches
        {"", ""},
        {"lfpg", ""},
        {"L", ""},
        {"QQQQ", ""},
        // only the leading characters count
        {"LFPG - PARIS", "France"},
        {"EKVGXX", "Faroe Island"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PaysOACI(c.code), c.country) << '"' << c.code << '"';
    }
}

} // namespace
} // namespace orb
