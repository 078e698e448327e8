#pragma once
// Reading tagged fields out of an aerodrome record as the display sees it: the record's lines,
// each followed by CR LF. The fields of the aerodrome itself sit on the record's first line (its
// "li" line) and are found in that line only; every other field has a line of its own, found by
// the tag that begins it ("co", "ap", "st", "si", "msa"). The runway lines carry free text (the
// surface, "Composite"), so a search of the whole record would take letters of that text for a
// tag. Positions are 1-based; letter case is significant. Every helper says what it gives when a
// tag or an end mark is missing, so no caller reads from position 0 by accident.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orb {

// The record's first line, without its line end; empty for an empty record.
std::string_view firstRecordLine(std::string_view record);

// The text after `tag` on the first line of `record` that begins with `tag`, up to the end of
// that line (CR and LF excluded); none when no line begins with `tag`.
std::optional<std::string_view> taggedLine(std::string_view record, std::string_view tag);

// Every line of `record` that begins with `tag`, the tag left out, in record order.
std::vector<std::string_view> taggedLines(std::string_view record, std::string_view tag);

// Within one line of text (the first line of a record):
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
