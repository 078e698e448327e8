#pragma once
// Reading numbers typed or written on machines with either decimal separator, and the display
// casing of aerodrome names.
#include <optional>
#include <string>
#include <string_view>

namespace orb {

// Reads a number whether it carries a comma or a full stop as decimal separator. Blanks and
// no-break spaces are dropped (thousands separators); any letter but a capital "E" ends the text.
// Of the exponent forms only "E-01" to "E-10" divide the value; "E+05" and "e-01" leave the
// mantissa as read, and "2E5" reads 25. No number at the start gives 0.
double ValLocale(std::string_view text);
// The same for a value that may be absent: absent in, absent out.
std::optional<double> ValLocale(const std::optional<std::string>& text);

// Turns a name in capitals into capitalised words: "PARIS CHARLES DE GAULLE" gives
// "Paris Charles De Gaulle". Each "/" is first widened to " / ", and that widened text is written
// back into `text`. The first letter of a word is never changed. With `keepFleetWords`, the words
// of fleet statuses and aircraft types (ETOPS, ERA, LC, words containing B7, A3 or RCF...) keep
// their case.
std::string Polonaise(std::string& text, bool keepFleetWords);

// The same with no kept words; takes its argument by value.
std::string PolonaiseSimple(std::string text);

// One word in name casing: its first character as it is, the rest in lower case, letters of every
// script the names carry included (Łódź from ŁÓDŹ, Greek, Cyrillic...). Bytes that are no UTF-8
// character stay as they are.
std::string capitalisedWord(std::string_view word);

// UTF-8 lower case of the letters of Windows-1252 (ASCII, Latin-1, Œ, Š, Ž, Ÿ), as the files'
// French texts carry them; any other character stays as it is.
std::string toLowerLatin(std::string_view text);

// The text in capitals: every small letter of the scripts capitalisedWord lowers (Latin with its
// extensions, Greek, Cyrillic, Armenian) as its capital, those outside Windows-1252 included
// ("łódź" gives "ŁÓDŹ"); a letter without a capital of its own ("ß", "µ") and any other character
// stay as they are, and so do bytes that are no UTF-8 character.
std::string toUpperCase(std::string_view text);

} // namespace orb
