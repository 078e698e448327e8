#pragma once
// Conversion between Windows-1252 bytes (the code page of the data files) and the UTF-8 text used
// everywhere inside the program.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace orb {

// Every one of the 256 bytes decodes to one code point; the five bytes that Windows-1252 leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) decode to the C1 control of the same value, so that
// decoding then encoding gives the original bytes back.
std::string decodeWindows1252(std::string_view bytes);

// The UTF-8 form of one byte above 127 as decodeWindows1252 writes it (two or three bytes),
// written at `out`; returns the end of what was written.
char* putWindows1252AsUtf8(unsigned char byte, char* out);

// Whether the code point is a character of Windows-1252, one that a writer in that code page can
// store: ASCII, U+00A0 to U+00FF, and the 27 characters of bytes 0x80 to 0x9F (the euro sign, the
// curly quotes, "œ", "Š"…). The C1 controls U+0080 to U+009F are not: the five bytes the code
// page leaves undefined decode to theirs only so that their bytes survive a round trip.
bool isWindows1252Character(char32_t codePoint);

// Whether the byte is one of the five the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90,
// 0x9D): no text written in Windows-1252 holds one.
bool isUndefinedWindows1252Byte(unsigned char byte);

// What an output in the code page is: plain text, or markup (a page, an XML file) whose syntax
// characters ("<", ">", "&", the quotes) no other character may become.
enum class Windows1252Text { Plain, Markup };

// The text in Windows-1252, the one encoder of every output written in the code page. A letter
// followed by combining marks is composed first, as NFC composes it (the "e" and U+0301 that
// another system saves for "é" are written "é"). A character the code page lacks is written as its
// nearest one where it has one: the narrow no-break space
// (U+202F), the thin space (U+2009) and the figure space (U+2007) as the no-break space (A0); the
// other spaces U+2000 to U+200A, the medium mathematical space (U+205F) and the line and paragraph
// separators (U+2028, U+2029) as a space; the zero-width space, non-joiner and joiner (U+200B to
// U+200D) and the word joiner (U+2060) as nothing; the non-breaking hyphen (U+2011) and the minus
// sign (U+2212) as "-"; "→" as "->", "≥" and "≤" as ">=" and "<=". Else as its compatibility
// form when that is letters, digits and spaces of the code page ("Ａ３１８" as "A318", "ﬁ" as "fi":
// common/Windows1252Forms.h). A letter the page lacks is written as its base letter when it has
// one there ("İ" as "I", "Ń" as "N", "ǘ" as "ü", "Ł" as "L": common/Windows1252Letters.h); any
// other character becomes "?" ("∞", "Ω", "北", the fullwidth "＜"). In Markup, a character whose
// substitute would hold "<", ">", "&" or a quote ("≤", "→") is written as its numeric reference
// ("&#8804;"). Malformed UTF-8 bytes are taken as Windows-1252 bytes, so text that was never
// UTF-8 survives the round trip.
std::string encodeWindows1252(std::string_view utf8, Windows1252Text kind = Windows1252Text::Plain);

// A line of a text that encodeWindows1252 does not write as it is: it holds a character the code
// page lacks, written as its nearest, its base letter, nothing or "?".
struct Windows1252Change {
    std::size_t lineNumber = 0; // from 1
    std::string line;           // as it is (UTF-8, without its line end)
    std::string written;        // as the file will read (UTF-8)
};

// The lines of `utf8` (ended by LF, CR LF or the text's end) that encodeWindows1252 changes, in
// their order; empty when the text is written as it is. Bytes that are no UTF-8 are written as
// they are and change nothing.
std::vector<Windows1252Change> linesChangedByWindows1252(std::string_view utf8);

} // namespace orb
