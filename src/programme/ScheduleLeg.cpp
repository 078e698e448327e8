#include "programme/ScheduleLeg.h"

#include "common/TextFile.h"
#include "common/TextLines.h"

#include <algorithm>

namespace orb {
namespace {

using namespace std::chrono;

constexpr auto isCapital = [](char c) { return c >= 'A' && c <= 'Z'; };
constexpr auto isDigit = [](char c) { return c >= '0' && c <= '9'; };

bool isStation(std::string_view code) { return code.size() == 3 && std::all_of(code.begin(), code.end(), isCapital); }

bool isTypeCode(std::string_view code) {
    return code.size() == 3 && std::all_of(code.begin(), code.end(), [](char c) { return isCapital(c) || isDigit(c); });
}

bool hasHighByte(std::string_view record) {
    return !isAscii(record);
}

// The month of three capitals ("JAN" to "DEC"), 1 to 12; 0 for any other text.
unsigned monthNumber(char a, char b, char c) {
    switch (a) {
    case 'J':
        return b == 'A' && c == 'N' ? 1 : b == 'U' && c == 'N' ? 6 : b == 'U' && c == 'L' ? 7 : 0;
    case 'F':
        return b == 'E' && c == 'B' ? 2 : 0;
    case 'M':
        return b == 'A' && c == 'R' ? 3 : b == 'A' && c == 'Y' ? 5 : 0;
    case 'A':
        return b == 'P' && c == 'R' ? 4 : b == 'U' && c == 'G' ? 8 : 0;
    case 'S':
        return b == 'E' && c == 'P' ? 9 : 0;
    case 'O':
        return b == 'C' && c == 'T' ? 10 : 0;
    case 'N':
        return b == 'O' && c == 'V' ? 11 : 0;
    case 'D':
        return b == 'E' && c == 'C' ? 12 : 0;
    default:
        return 0;
    }
}

} // namespace

unsigned ssimDateNumber(std::string_view text) {
    if (text.size() != 7 || !isDigit(text[0]) || !isDigit(text[1]) || !isDigit(text[5]) ||
        !isDigit(text[6])) {
        return 0;
    }
    const auto day = static_cast<unsigned>((text[0] - '0') * 10 + (text[1] - '0'));
    const unsigned month = monthNumber(text[2], text[3], text[4]);
    const auto year = static_cast<unsigned>(2000 + (text[5] - '0') * 10 + (text[6] - '0'));
    static constexpr unsigned kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
    if (month == 0 || day == 0 || day > kDays[month - 1] + (month == 2 && leap ? 1 : 0)) {
        return 0;
    }
    return year << 9 | month << 5 | day;
}

namespace {

// Columns `column` to `column + length - 1` (1-based) as a view; shorter or empty past the end.
std::string_view columns(std::string_view record, std::size_t column, std::size_t length) {
    return column - 1 < record.size() ? record.substr(column - 1, length) : std::string_view();
}

// The UTC offset of a record that reads (a sign and HHMM at `signColumn`), in minutes.
int variationMinutes(std::string_view record, std::size_t signColumn) {
    const std::string_view v = columns(record, signColumn, 5);
    const int minutes = ((v[1] - '0') * 10 + (v[2] - '0')) * 60 + (v[3] - '0') * 10 + (v[4] - '0');
    return v[0] == '-' ? -minutes : minutes;
}

// A value of a refused record as the message shows it: decoded (columnText), a control character
// written as its code ("\\x00") so that a NUL byte shows instead of cutting the message.
std::string shown(std::string_view bytes) {
    std::string text;
    for (char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            static constexpr char kHex[] = "0123456789ABCDEF";
            text += "\\x";
            text += kHex[byte >> 4];
            text += kHex[byte & 0xF];
        } else {
            text += c;
        }
    }
    return columnText(text);
}

// Columns 29-35: position k holds the digit k or a blank.
bool isDaysOfOperation(std::string_view days) {
    if (days.size() != 7) {
        return false;
    }
    for (std::size_t k = 0; k < 7; ++k) {
        if (days[k] != ' ' && days[k] != static_cast<char>('1' + k)) {
            return false;
        }
    }
    return true;
}

// HHMM from 0000 to 2359, and 2400 (the end of a day).
bool isTimeOfDay(std::string_view hhmm) {
    if (hhmm.size() != 4 || !isDigit(hhmm[0]) || !isDigit(hhmm[1]) || !isDigit(hhmm[2]) ||
        !isDigit(hhmm[3])) {
        return false;
    }
    const int hours = (hhmm[0] - '0') * 10 + (hhmm[1] - '0');
    const int minutes = (hhmm[2] - '0') * 10 + (hhmm[3] - '0');
    return minutes < 60 && (hours < 24 || (hours == 24 && minutes == 0));
}

// A sign and HHMM, no further than 14 hours from UTC (-1400 to +1400).
bool isUtcOffset(std::string_view offset) {
    return offset.size() == 5 && (offset[0] == '+' || offset[0] == '-') && isTimeOfDay(offset.substr(1)) &&
           offset.substr(1) <= "1400";
}

// Columns 6-9: digits, right-aligned after blanks.
bool isFlightNumber(std::string_view number) {
    const std::size_t first = number.find_first_not_of(' ');
    return number.size() == 4 && first != std::string_view::npos &&
           std::all_of(number.begin() + static_cast<std::ptrdiff_t>(first), number.end(), isDigit);
}

// The period of a flight leg, as legProblem read it.
struct LegPeriod {
    year_month_day first{};
    year_month_day last{};
};

// Why a flight-leg record cannot be read; nullopt when it can (nothing is built then), with its
// period in `period` when given. Every column checked lies before column 76, so a record of 75
// characters or more is read by position without a further bound.
std::optional<std::string> legProblem(std::string_view line, LegPeriod* period = nullptr) {
    if (line.size() != kSsimRecordLength && hasHighByte(line)) {
        return "caractère non ASCII qui décale les colonnes (" + std::to_string(line.size()) +
               " octets au lieu de 200)";
    }
    if (line.size() < 75) {
        return "vol trop court (type avion en colonnes 73-75 absent)";
    }
    const auto column = [line](std::size_t first, std::size_t length) {
        return line.substr(first - 1, length);
    };
    const std::string_view firstText = column(15, 7);
    const std::string_view lastText = column(22, 7);
    const unsigned first = ssimDateNumber(firstText);
    const unsigned last = ssimDateNumber(lastText);
    if (first == 0 || last == 0) {
        return "dates de période illisibles: " + shown(firstText) + " " + shown(lastText);
    }
    if (last < first) {
        return "période à l'envers: " + shown(firstText) + " " + shown(lastText);
    }
    if (period) {
        *period = {ssimDateOfNumber(first), ssimDateOfNumber(last)};
    }
    const std::string_view departure = column(37, 3);
    const std::string_view arrival = column(55, 3);
    if (!isStation(departure) || !isStation(arrival)) {
        return "escales illisibles: «" + shown(departure) + "» «" + shown(arrival) + "»";
    }
    if (const std::string_view type = column(73, 3); !isTypeCode(type)) {
        return "type avion illisible: «" + shown(type) + "»";
    }
    if (const std::string_view number = column(6, 4); !isFlightNumber(number)) {
        return "numéro de vol illisible: «" + shown(number) + "»";
    }
    if (const std::string_view days = column(29, 7); !isDaysOfOperation(days)) {
        return "jours d'opération illisibles: «" + shown(days) + "»";
    }
    if (const std::string_view time = column(40, 4); !isTimeOfDay(time)) {
        return "heure de départ illisible: «" + shown(time) + "»";
    }
    if (const std::string_view time = column(58, 4); !isTimeOfDay(time)) {
        return "heure d'arrivée illisible: «" + shown(time) + "»";
    }
    if (const std::string_view offset = column(48, 5); !isUtcOffset(offset)) {
        return "décalage UTC du départ illisible: «" + shown(offset) + "»";
    }
    if (const std::string_view offset = column(66, 5); !isUtcOffset(offset)) {
        return "décalage UTC de l'arrivée illisible: «" + shown(offset) + "»";
    }
    return std::nullopt;
}

// The fields of a record that legProblem passed, with the period it read, written into `leg`.
void fillLeg(FlightLeg& leg, std::string_view line, const LegPeriod& period) {
    // The columns checked are plain characters; strings made whole (an assignment to a string
    // takes a slower, general path).
    const auto text = [line](std::size_t column, std::size_t length) {
        return std::string(columns(line, column, length));
    };
    leg.record = std::string(line);
    leg.airline = text(3, 2);
    leg.flightNumber = text(6, 4);
    leg.firstDateText = text(15, 7);
    leg.lastDateText = text(22, 7);
    leg.firstDate = period.first;
    leg.lastDate = period.last;
    leg.daysOfOperation = text(29, 7);
    leg.departure = text(37, 3);
    leg.departureTime = text(40, 4);
    leg.departureVariationMin = variationMinutes(line, 48);
    leg.arrival = text(55, 3);
    leg.arrivalTime = text(58, 4);
    leg.arrivalVariationMin = variationMinutes(line, 66);
    leg.aircraftType = text(73, 3);
    // The one text read from a column that no rule checks: as the user reads it, decoded.
    const std::string_view owner = columns(line, 129, 2);
    leg.owner = hasHighByte(owner) ? columnText(owner) : std::string(owner);
    leg.groupLeg = isGroupFlightLeg(line);
}

} // namespace

bool isGroupFlightLeg(std::string_view record) {
    // "3 ZQ", "3 QX" or "3 Z7"
    return record.size() >= 4 && record[0] == '3' && record[1] == ' ' &&
           ((record[2] == 'Z' && (record[3] == 'Q' || record[3] == '7')) ||
            (record[2] == 'Q' && record[3] == 'X'));
}

bool isReadableFlightLeg(std::string_view record) {
    return !legProblem(record);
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
    out.legs.reserve(bytes.size() / (kSsimRecordLength + 1) + 1); // most records are legs
    out.lineCount = forEachColumnLine(bytes, [&out](std::size_t number, std::string_view line) {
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
                note("date de l'enregistrement transporteur illisible: " + columnText(carrier.creationText) +
                     " " + columnText(carrier.validToText));
            }
        } else if (line[0] == '3') {
            LegPeriod period;
            if (auto refusal = legProblem(line, &period)) {
                if (groupLeg) {
                    note(std::move(*refusal));
                }
                out.refusedLegs.push_back({number, std::string(line)});
            } else {
                if (groupLeg && !wrongLength.empty()) {
                    note(wrongLength);
                }
                FlightLeg& leg = out.legs.emplace_back(); // built in place: a leg is large
                fillLeg(leg, line, period);
                leg.lineNumber = number;
            }
        }
        if (!problem.empty()) {
            out.problems.push_back({number, std::move(problem)});
        }
    });
    return out;
}

} // namespace orb
