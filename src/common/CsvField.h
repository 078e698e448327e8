#pragma once
// Fields of the semicolon-separated tables the program writes for spreadsheets: a field holding
// ";", a double quote, CR or LF is quoted (RFC 4180, quotes doubled inside); a text a spreadsheet
// would take for a formula ("=", "+", "-" or "@" first) gets a leading "'". A whole number or
// decimal ("-2.359444", "+3") is left as it is.
#include <string>
#include <string_view>

namespace orb {

std::string spreadsheetCsvField(std::string_view text);

// Only the quoting: for codes and values that are never formulas ("---", "772-R").
std::string quotedCsvField(std::string_view text);

} // namespace orb
