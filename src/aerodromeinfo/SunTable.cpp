/*
 * Builds the yearly sun table as one HTML string: title row, head row, then a row per date.
 * sunDayTimes computes each day's times and sunTimesHtmlCells turns them into cells under the same
 * rule as the head's notes. The year only labels the head and decides which dates exist, since the
 * times ignore it.
 */
#include "aerodromeinfo/SunTable.h"

#include "common/HtmlText.h"

#include <chrono>
#include <cmath>

namespace orb {
namespace {

// Left open so that a use can add an attribute, as the title's colspan does, before the closing
// ">".
constexpr const char* kPale = "<TD style='text-align: center; background-color: rgb(250, 250, 240);'";

std::string twoDigits(unsigned value) { return (value < 10 ? "0" : "") + std::to_string(value); }

} // namespace

std::string yearlySunTable(const SunTableHeader& header, int year, double latDeg, double lonEastDeg, NightRule rule) {
    std::string morning = "(6 Degr&eacute;s sous horizon)";
    std::string evening = morning;
    if (rule == NightRule::fixedOffset) {
        // Repeats the 30° limit of sunDayTimes, so change both together or the note will
        // contradict the times.
        const std::string minutes = std::abs(latDeg) <= 30 ? "15" : "30";
        morning = "(" + minutes + " minutes avant lever)";
        evening = "(" + minutes + " minutes après coucher)";
    }
    std::string page;
    page.reserve(180000); // a year of rows, written once
    page += "<meta charset=\"windows-1252\">";
    page += "<Table border = 1 width = 60%>";
    page += std::string("  <TR>") + kPale + " colspan='5'>Horaires UTC du Soleil pour " + escapeHtml(header.icao) +
            " (" + escapeHtml(header.iata) + ")" + " " + escapeHtml(header.name) + "</td></TR>";
    page += std::string("  <TR>") + kPale + ">" + std::to_string(year) + "</td>";
    page += "  <TD style='text-align: center; background-color: rgb(180, 180, 180);'>Fin nuit a&eacute;ronautique <BR>" +
            morning + "</TD>";
    page += "  <TD style='text-align: center; background-color: rgb(255, 204, 0);'>Lever du soleil</TD>";
    page += "  <TD style='text-align: center; background-color: rgb(255, 204, 0);'>Coucher du soleil</TD>";
    page += "  <TD style='text-align: center; background-color: rgb(180, 180, 190);'>D&eacute;but nuit "
            "a&eacute;ronautique <BR>" +
            evening + "</TD></TR>";
    for (unsigned month = 1; month <= 12; ++month) {
        for (unsigned day = 1; day <= 31; ++day) {
            const std::chrono::year_month_day date{std::chrono::year{year}, std::chrono::month{month},
                                                   std::chrono::day{day}};
            // Drops dates the month lacks: 31 April always, 29 February in 2023 but not in 2024.
            if (!date.ok()) {
                continue;
            }
            // West counts as positive there, so 15° east goes in as -15 and mean noon falls near
            // 11 h UTC, not 13 h.
            const SunDayTimes times = sunDayTimes(static_cast<int>(day), static_cast<int>(month), -lonEastDeg, latDeg);
            page += std::string("<TR>") + kPale + ">" + twoDigits(day) + " " + frenchMonthName(static_cast<int>(month)) +
                    "</td>" + sunTimesHtmlCells(times, rule) + "</TR>";
        }
    }
    page += "</Table>\r\n";
    return page;
}

} // namespace orb
