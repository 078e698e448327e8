#pragma once
// Reading tagged fields out of an aerodrome record as the display sees it: the record's lines,
// each followed by CR LF. Positions are 1-based; a tag is found at its first occurrence, letter
// case significant. Every helper says what it gives when a tag or an end mark is missing, so no
// caller reads from position 0 by accident.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orb {

// 1-based position of the first occurrence of `tag` in `text`; 0 when absent.
std::size_t tagPosition(std::string_view text, std::string_view tag);

// The text that follows the first `tag`, up to the end of the line that holds the tag (CR or
// LF excluded); empty when the tag is absent.
std::string restOfTagLine(std::string_view text, std::string_view tag);

// The text after the first `tag` up to the next `endMark` on the same line (end mark excluded).
// None when the tag is absent, or when the end mark does not follow it on that line.
std::optional<std::string> fieldUpTo(std::string_view text, std::string_view tag, std::string_view endMark);

// Entries of a "|"-separated list in which every entry is followed by "|": the parts of the
// split but the last (the text after the last "|" is not an entry). No "|" gives no entry.
std::vector<std::string> barEntries(std::string_view list);

// The lines of a record text, without their CR LF; a last line without line end is kept.
std::vector<std::string_view> recordTextLines(std::string_view text);

} // namespace orb
