// The chart-binder report: the binder file read, names made safe, the page with its contents.
#include "reports/BinderReport.h"

#include "support/Xmllint.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

// The input mixes the cases the reader has to clean: stray spaces, a lower-case code, an empty
// field, a blank line and a binder without codes.
TEST(BinderReport, ReadsBindersAndTheirCodes) {
    // Between the semicolons, " lfpo " is trimmed and upper-cased to LFPO, and the empty field
    // after it adds no code. The blank line makes no binder, so three remain.
    const std::vector<Binder> binders =
        readBinderFile("France;LFPG; lfpo ;;LFML\r\n\r\nClasseur vide\r\nAmerique;KJFK\r\n");
    // ASSERT ends the test here on a wrong count, so the indexing below can't run past the vector.
    ASSERT_EQ(binders.size(), 3u);
    EXPECT_EQ(binders[0].name, "France");
    EXPECT_EQ(binders[0].codes, (std::vector<std::string>{"LFPG", "LFPO", "LFML"}));
    EXPECT_EQ(binders[1].name, "Classeur vide"); // a line without ";": a binder with no aerodrome
    EXPECT_TRUE(binders[1].codes.empty());
    EXPECT_EQ(binders[2].codes, std::vector<std::string>{"KJFK"});
}

TEST(BinderReport, CycleComesFromTheListingName) {
    EXPECT_EQ(binderFileCycle("listing2612.csv"), "2612");
    EXPECT_EQ(binderFileCycle("LISTING2101.CSV"), "2101");
    EXPECT_EQ(binderFileCycle("listing.v2.csv"), std::nullopt); // no cycle, whatever dots the path has
}

TEST(BinderReport, NamesAreMadeSafe) {
    struct Case {
        const char* name;
        const char* stem;
    };
    // Unsafe characters are replaced byte by byte: the six in "../../" give six underscores, and
    // the two UTF-8 bytes of "é" give two. A blank name falls back to "Orbelins".
    const Case cases[] = {{"Europe Nord", "Europe Nord"}, {"../../etc/passwd", "______etc_passwd"},
                          {"A<b>\"c'", "A_b__c_"},      {"  ", "Orbelins"},
                          {"Afrique - Maghreb", "Afrique - Maghreb"}, {"Amérique", "Am__rique"}};
    for (const Case& c : cases) {
        EXPECT_EQ(binderFileStem(c.name), c.stem) << c.name;
    }
    // The flag cuts the name at " - ". The leading space goes either way, and a name without the
    // dash stays whole.
    EXPECT_EQ(binderAerodromeName(" Paris - Orly", true), "Paris");
    EXPECT_EQ(binderAerodromeName(" Paris Orly", true), "Paris Orly");
    EXPECT_EQ(binderAerodromeName(" Paris - Orly", false), "Paris - Orly");
}

TEST(BinderReport, PageHasContentsTablesAndPictures) {
    const std::vector<BinderTable> tables = {{"France", {{"LFPG", "CDG", " Paris Charles De Gaulle"}}},
                                             {"<Vide>", {}}};
    BinderOptions options;
    std::string html = binderPageHtml("2612", tables, options);
    EXPECT_NE(html.find("<b>Cycle : 2612</b>"), std::string::npos);
    EXPECT_NE(html.find("<a href=\"#France\">France </a>"), std::string::npos);
    EXPECT_NE(html.find("<a name=\"France\"></a>"), std::string::npos); // the contents lead somewhere
    EXPECT_NE(html.find("<font color=\"#990000\"><b>LFPG</b></font>(CDG) <font size=\"-1\">Paris Charles De Gaulle"),
              std::string::npos);
    EXPECT_NE(html.find("&lt;Vide&gt;"), std::string::npos);
    // The pictures option is still at its default here, so the page must not refer to an image
    // file.
    EXPECT_EQ(html.find(".jpg"), std::string::npos);
    EXPECT_EQ(test::xmllintComplaints(html, true), "");

    options.pictures = true;
    options.shrink = true;
    options.widthPercent = "50";
    html = binderPageHtml("2612", tables, options);
    EXPECT_NE(html.find("<img src=\"France.jpg\" alt=\"France\" width=\"50%\">"), std::string::npos);
    // This width would close the attribute and add a script handler. The page must fall back to
    // 100% and not copy it.
    options.widthPercent = "\" onload=\"x";
    EXPECT_NE(binderPageHtml("2612", tables, options).find("width=\"100%\""), std::string::npos);
}

} // namespace
} // namespace orb
