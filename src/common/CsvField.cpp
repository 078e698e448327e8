/*
 * Turns text into one field of a semicolon-separated file, quoting it where needed and, for
 * spreadsheetCsvField, putting an apostrophe before what a spreadsheet would take for a formula.
 */
#include "common/CsvField.h"

#include <cctype>

namespace orb {
namespace {

// An optional sign, digits with at most one full stop, at least one digit.
bool isPlainNumber(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        ++i;
    }
    bool digit = false, point = false;
    for (; i < text.size(); ++i) {
        // isdigit is undefined for negative values, which a plain char may hold.
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (std::isdigit(c)) {
            digit = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    // "-12.5" passes; "-" and "." have no digit and fail.
    return digit;
}

bool onlyDashes(std::string_view text) { return text.find_first_not_of('-') == std::string_view::npos; }

bool startsLikeAFormula(std::string_view text) {
    if (text.empty()) {
        return false;
    }
    switch (text[0]) {
    case '=':
    case '+':
    case '-':
    case '@':
    case '\t':
    // "-5" and "---" stay as they are, while "-A1" gets the apostrophe.
    case '\r': return !isPlainNumber(text) && !onlyDashes(text);
    default: return false;
    }
}

} // namespace

std::string spreadsheetCsvField(std::string_view text) {
    if (startsLikeAFormula(text)) {
        // The apostrophe goes in before quoting, so it lands inside the quotes.
        return quotedCsvField("'" + std::string(text));
    }
    return quotedCsvField(text);
}

std::string quotedCsvField(std::string_view text) {
    if (text.find_first_of(";\"\r\n") == std::string::npos) {
        return std::string(text);
    }
    std::string quoted = "\"";
    for (char c : text) {
        quoted += c;
        // A quote inside the field is doubled: a"b becomes "a""b".
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + "\"";
}

} // namespace orb
