#pragma once
// Fields of the semicolon-separated tables the program writes for spreadsheets: a field holding
// ";", a double quote, CR or LF is quoted (RFC 4180, quotes doubled inside); a text a spreadsheet
// would take for a formula ("=", "+", "-", "@", a tab or a CR first) gets a leading "'". A whole
// number or decimal ("-2.359444", "+3") and a text of dashes only (the tables' own "-" and "---")
// are left as they are. Every cell of text that comes from a file or the user goes through it.
#include <string>
#include <string_view>

namespace orb {

std::string spreadsheetCsvField(std::string_view text);

// Only the quoting: for values the program itself builds and that are never formulas ("772-R").
std::string quotedCsvField(std::string_view text);

} // namespace orb
