#include "programme/ScheduleLeg.h"

#include "common/TextLines.h"
#include "common/VbText.h"
#include "common/Windows1252.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace orb {
namespace {

using namespace std::chrono;

std::optional<int> digits(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    int value = 0;
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c))) {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    return value;
}

// Sign column and HHMM columns of a UTC variation; "-" subtracts, anything else adds. Blanks or
// other non-digits read as 0.
int variationMinutes(std::string_view record, long signColumn) {
    const std::string hhmm = Mid(record, signColumn + 1, 4);
    const int minutes = digits(Left(hhmm, 2)).value_or(0) * 60 + digits(Mid(hhmm, 3, 2)).value_or(0);
    return Mid(record, signColumn, 1) == "-" ? -minutes : minutes;
}

constexpr std::array<std::string_view, 3> kGroupPrefixes = {"3 ZQ", "3 QX", "3 Z7"};

bool isCapital(char c) { return c >= 'A' && c <= 'Z'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isStation(std::string_view code) { return code.size() == 3 && std::all_of(code.begin(), code.end(), isCapital); }

bool isTypeCode(std::string_view code) {
    return code.size() == 3 && std::all_of(code.begin(), code.end(), [](char c) { return isCapital(c) || isDigit(c); });
}

bool hasHighByte(std::string_view record) {
    return std::any_of(record.begin(), record.end(), [](char c) { return static_cast<unsigned char>(c) > 127; });
}

// Columns `column` to `column + length - 1` (1-based) as a view; shorter or empty past the end.
std::string_view columns(std::string_view record, std::size_t column, std::size_t length) {
    return column - 1 < record.size() ? record.substr(column - 1, length) : std::string_view();
}

} // namespace

bool isGroupFlightLeg(std::string_view record) {
    for (std::string_view prefix : kGroupPrefixes) {
        if (record.starts_with(prefix)) {
            return true;
        }
    }
    return false;
}

LegRead readFlightLeg(std::string_view line) {
    LegRead out;
    const bool highByte = hasHighByte(line);
    // Texts of the record as the user reads them: one byte per character, decoded.
    const auto text = [highByte](std::string_view bytes) {
        return highByte ? decodeWindows1252(bytes) : std::string(bytes);
    };
    if (highByte && line.size() != 200) {
        out.problem = "caractère non ASCII qui décale les colonnes (" + std::to_string(line.size()) +
                      " octets au lieu de 200)";
        return out;
    }
    if (line.size() < 75) {
        out.problem = "vol trop court (type avion en colonnes 73-75 absent)";
        return out;
    }
    const std::string_view firstText = columns(line, 15, 7);
    const std::string_view lastText = columns(line, 22, 7);
    const auto first = parseSsimDate(firstText);
    const auto last = parseSsimDate(lastText);
    if (!first || !last) {
        out.problem = "dates de période illisibles: " + text(firstText) + " " + text(lastText);
        return out;
    }
    if (sys_days{*last} < sys_days{*first}) {
        out.problem = "période à l'envers: " + text(firstText) + " " + text(lastText);
        return out;
    }
    const std::string_view departure = columns(line, 37, 3);
    const std::string_view arrival = columns(line, 55, 3);
    const std::string_view type = columns(line, 73, 3);
    if (!isStation(departure) || !isStation(arrival)) {
        out.problem = "escales illisibles: «" + text(departure) + "» «" + text(arrival) + "»";
        return out;
    }
    if (!isTypeCode(type)) {
        out.problem = "type avion illisible: «" + text(type) + "»";
        return out;
    }
    FlightLeg& leg = out.leg.emplace();
    leg.record = std::string(line);
    leg.airline = std::string(columns(line, 3, 2));
    leg.flightNumber = text(columns(line, 6, 4));
    leg.firstDateText = std::string(firstText);
    leg.lastDateText = std::string(lastText);
    leg.firstDate = *first;
    leg.lastDate = *last;
    leg.daysOfOperation = text(columns(line, 29, 7));
    leg.departure = std::string(departure);
    leg.departureTime = text(columns(line, 40, 4));
    leg.departureVariationMin = variationMinutes(line, 48);
    leg.arrival = std::string(arrival);
    leg.arrivalTime = text(columns(line, 58, 4));
    leg.arrivalVariationMin = variationMinutes(line, 66);
    leg.aircraftType = std::string(type);
    leg.owner = text(columns(line, 129, 2));
    leg.groupLeg = isGroupFlightLeg(line);
    return out;
}

std::optional<year_month_day> parseSsimDate(std::string_view text) {
    static constexpr std::array<std::string_view, 12> kMonths = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                                "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    if (text.size() != 7) {
        return std::nullopt;
    }
    const auto day = digits(text.substr(0, 2));
    const auto year = digits(text.substr(5, 2));
    unsigned month = 0;
    for (unsigned m = 0; m < kMonths.size(); ++m) {
        if (text.substr(2, 3) == kMonths[m]) {
            month = m + 1;
        }
    }
    if (!day || !year || month == 0) {
        return std::nullopt;
    }
    const year_month_day date{std::chrono::year{2000 + *year}, std::chrono::month{month},
                              std::chrono::day{static_cast<unsigned>(*day)}};
    return date.ok() ? std::optional(date) : std::nullopt;
}

int periodDays(year_month_day first, year_month_day last) {
    return static_cast<int>((sys_days{last} - sys_days{first}).count()) + 1;
}

int FlightLeg::operatingDays() const {
    int n = 0;
    for (char c : daysOfOperation) {
        n += c != ' ' ? 1 : 0;
    }
    return n;
}

double FlightLeg::approximateFlights() const {
    return static_cast<double>(operatingDays()) * periodDays(firstDate, lastDate) / 7.0 + 1.0;
}

ScheduleFile readScheduleFile(std::string_view bytes) {
    ScheduleFile out;
    out.lineCount = forEachLine(bytes, [&out](std::size_t number, std::string_view line) {
        if (line.empty()) {
            return;
        }
        std::string problem;
        const auto note = [&problem](std::string reason) {
            problem += problem.empty() ? std::move(reason) : "; " + reason;
        };
        const bool groupLeg = isGroupFlightLeg(line);
        const std::string wrongLength =
            line.size() == kSsimRecordLength
                ? std::string()
                : "enregistrement de " + std::to_string(line.size()) + " caractères au lieu de 200";
        if (!wrongLength.empty() && !groupLeg) {
            note(wrongLength);
        }
        if (line[0] == '1') {
            out.headers.push_back({number, std::string(line)});
        } else if (line[0] == '2') {
            CarrierRecord& carrier = out.carriers.emplace_back();
            carrier.lineNumber = number;
            carrier.text = std::string(line);
            carrier.validToText = std::string(columns(line, 22, 7));
            carrier.creationText = std::string(columns(line, 29, 7));
            carrier.validTo = parseSsimDate(carrier.validToText);
            carrier.creation = parseSsimDate(carrier.creationText);
            if (!carrier.validTo || !carrier.creation) {
                note("date de l'enregistrement transporteur illisible: " + decodeWindows1252(carrier.creationText) + " " +
                     decodeWindows1252(carrier.validToText));
            }
        } else if (line[0] == '3') {
            LegRead read = readFlightLeg(line);
            if (read.leg) {
                if (groupLeg && !wrongLength.empty()) {
                    note(wrongLength);
                }
                read.leg->lineNumber = number;
                out.legs.push_back(std::move(*read.leg));
            } else {
                if (groupLeg) {
                    note(std::move(read.problem));
                }
                out.refusedLegs.push_back({number, std::string(line)});
            }
        }
        if (!problem.empty()) {
            out.problems.push_back({number, std::move(problem)});
        }
    });
    return out;
}

} // namespace orb
