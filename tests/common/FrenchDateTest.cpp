#include "common/FrenchDate.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

using namespace std::chrono;

// "dd mmm yy": day and year on two digits each, a leading zero kept in both.
TEST(FrenchDate, ShortDatesKeepTwoDigitsOfDayAndYear) {
    const struct {
        year_month_day date;
        const char* text;
    } cases[] = {
        {year{2009} / January / 5, "05 janv. 09"},
        {year{2026} / December / 15, "15 déc. 26"},
        {year{2000} / August / 1, "01 août 00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(frenchShortDate(c.date), c.text) << c.text;
    }
    EXPECT_EQ(frenchDayMonth(year{2024} / May / 5), "05 mai");
}

} // namespace
} // namespace orb
