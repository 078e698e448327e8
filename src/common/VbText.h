#pragma once
// Text and number behaviours the program's rules are written in terms of, written once:
// 1-based string positions, bounds-checked field access, banker's rounding, number patterns.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace orb {

// Characters `start` (1-based) to start+length-1; positions outside the text give what overlaps,
// possibly nothing. A start below 1 counts from 1. `length` < 0 means "to the end".
std::string Mid(std::string_view text, long start, long length = -1);
std::string Left(std::string_view text, long length);
std::string Right(std::string_view text, long length);

// 1-based position of `needle` at or after `start` (1-based), 0 when absent or out of range.
std::size_t InStr(std::string_view text, std::string_view needle, std::size_t start = 1);

// Whether `part` occurs in `text` (InStr(text, part) > 0): plain, case-sensitive; an empty part
// is always found.
inline bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// Splits on every occurrence of `separator`; an empty text gives no parts.
std::vector<std::string> Split(std::string_view text, std::string_view separator);

// The part at `index` of a split, or an empty text when there is no such part.
std::string fieldAt(const std::vector<std::string>& parts, std::size_t index);

// Rounds to the nearest whole number, a half going to the even neighbour (2.5 -> 2, 3.5 -> 4).
double roundHalfEven(double value);

// Formats a number with a digit pattern: "0", "00", "000", "0.0", "0.00", "##0"... The count of
// "0" before the point is the minimum of integer digits, the count after it the decimals; "#" adds
// nothing. Rounds half away from zero, writes a full stop, never a thousands separator. Blanks in
// the integer part are literal and written even left of the first digit ("### ### ###.0": 123.4
// gives "  123.4", 1111.2 gives " 1 111.2").
std::string formatNumber(double value, std::string_view pattern);

// The shortest text of a double with up to 15 significant digits, full stop, no trailing zeros.
std::string formatDoubleShort(double value);

// Reads the number at the start of a text: blanks skipped, an optional sign, digits, one full
// stop and more digits; stops at the first character that does not fit. No number gives 0.
double Val(std::string_view text);

// Reads a plain decimal number ("-12.5", "+3", "1e-3") whatever the process locale; 0 when the
// text does not start with one.
double parseDecimal(std::string_view text);

// Orders entries as a sorted list box does: without regard to ASCII case, equal entries kept
// (stable, so entries that differ only by case keep the order they were added in).
void sortListBox(std::vector<std::string>& entries);
bool listBoxLess(std::string_view a, std::string_view b);

// Trims blanks and tabs at both ends.
std::string_view trim(std::string_view text);

// ASCII upper and lower case: only A-Z and a-z change, whatever the locale; other bytes (UTF-8 or
// Windows-1252 letters) stay as they are.
std::string toUpperAscii(std::string_view text);
std::string toLowerAscii(std::string_view text);

} // namespace orb
