#pragma once
// The one way the program reads outside text files: raw bytes, then the text as every reader
// takes it (Windows-1252 decoded to UTF-8, a UTF-8 byte order mark dropped), then its lines. Files
// come from Windows tools, mail and hand editing: CR LF, LF only and lone CR line ends, with or
// without a byte order mark, all give a reader the same lines.
//
// TextFile reads a file once: one pass finds the line ends, an ASCII file is its own text (no
// copy), Windows-1252 is decoded in that same pass, and the lines are views into that one text.
// The functions after it (decodeTextFile, splitLines…) give the same text and lines as copies.
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orb {

// How the text reader took a file's bytes.
enum class TextEncoding {
    Ascii, // every byte below 128: the bytes are the text
    Utf8,  // a UTF-8 byte order mark, then valid UTF-8 (the bytes after the mark), or a text given as UTF-8
    Windows1252, // bytes above 127 read as Windows-1252 and decoded to UTF-8
};

// An outside text file as its readers take it: the text in UTF-8 without a byte order mark, line
// ends as written, and the lines as views into that text (CR LF, LF or a lone CR end a line; the
// last line counts without a line end; a final line end adds no empty line). Copies share the
// same text, so a view stays valid as long as one copy of the TextFile lives.
class TextFile {
  public:
    TextFile();
    // Takes the bytes of a file.
    explicit TextFile(std::string bytes);
    // Takes the bytes of a file without owning them: they are copied only when they are the
    // text as they are (a Windows-1252 text is decoded from them straight away).
    static TextFile ofBytes(std::string_view bytes);
    // Takes a text already in UTF-8 (decoded before, or made by the program): only its lines
    // are found; nothing is dropped or decoded.
    static TextFile ofText(std::string text);
    // The file's text; nullopt when it cannot be read. Says once per file when the file is
    // UTF-8 without a byte order mark (noteUtf8WithoutMark).
    static std::optional<TextFile> read(const std::filesystem::path& path);

    std::string_view text() const;
    std::span<const std::string_view> lines() const;
    std::size_t lineCount() const { return lines().size(); }
    // Line `i` from 0; empty past the last line.
    std::string_view line(std::size_t i) const;
    TextEncoding encoding() const;
    // The bytes are valid UTF-8 with bytes above 127 but have no byte order mark: they are read
    // as Windows-1252 as every file without the mark, and the accents are likely misread.
    bool utf8WithoutMark() const;

  private:
    struct Content;
    std::shared_ptr<const Content> content_;
};

// The whole file as bytes; nullopt when it cannot be opened or read.
std::optional<std::string> readFileBytes(const std::filesystem::path& path);

// readFileBytes for a reader of outside text that takes the bytes itself: says once per file
// when the bytes are UTF-8 without a byte order mark (noteUtf8WithoutMark).
std::optional<std::string> readTextBytes(const std::filesystem::path& path);

// Whether every byte is below 128 (eight bytes at a time).
bool isAscii(std::string_view bytes);

// Whether `bytes` have no UTF-8 byte order mark in front but hold bytes above 127 that form
// valid UTF-8 (a file saved as UTF-8 by a tool that writes no mark).
bool isUtf8WithoutMark(std::string_view bytes);

// The bytes without the UTF-8 byte order mark in front, if any: for the readers that take a file
// by byte positions (the schedule's fixed columns) or match its bytes as they are.
std::string_view withoutUtf8Bom(std::string_view bytes);

// The characters of an outside file's bytes as UTF-8, line ends untouched. A UTF-8 byte order
// mark in front is dropped and the rest read as UTF-8 when it is valid UTF-8 (as Windows-1252
// otherwise); without the mark the bytes are Windows-1252.
std::string decodeTextBytes(std::string_view bytes);

// The characters of a file whose lines may each have been saved in UTF-8 or in Windows-1252 (a
// file edited with two tools), as UTF-8, line ends untouched; a UTF-8 byte order mark in front is
// dropped. A line (a CR or an LF ends it) that is no well-formed UTF-8 is Windows-1252. A line that
// is, with characters of two bytes or more, is UTF-8 when the mark is in front, when one of its
// characters shows it is UTF-8 (one of Windows-1252's, such as "é", C3 A9, which Windows-1252
// reads "Ã©"; one led by E2, U+2000 to U+2FFF, such as the narrow no-break space or an arrow; or
// a byte Windows-1252 leaves undefined, such as the 81 of "Ł", C5 81), or when another line shows
// it and every line of the file is UTF-8 or ASCII; it is Windows-1252 otherwise: an accented
// letter and the symbols after it can form UTF-8 of another character ("FERMÉ£" is the bytes of
// "FERMɣ", "fermé£«" those of "ferm" and U+98EB). Plain ASCII bytes come back as they are.
struct LineByLineText {
    std::string text;
    bool utf8Lines = false;        // a line was read as UTF-8
    bool windows1252Lines = false; // a line holding a byte above 127 was read as Windows-1252
    // In a text of both: the first line (from 1; CR LF, LF or a lone CR ends a line) of each;
    // 0 otherwise.
    std::size_t firstUtf8Line = 0;
    std::size_t firstWindows1252Line = 0;
    bool mixed() const { return utf8Lines && windows1252Lines; }
};
LineByLineText decodeLineByLine(std::string_view bytes);

// decodeTextBytes, then every line end (CR LF, LF or lone CR) written CR LF.
std::string decodeTextFile(std::string_view bytes);

// Splits on CR LF, LF or lone CR; the last line is kept even without a line end, and a final
// line end does not add an empty line.
std::vector<std::string> splitLines(std::string_view text);

// The line end that a text mostly uses, for the files whose records may hold a line break of
// another form (a remark): CR LF, LF or CR, whichever occurs most (a CR LF counts once, not as
// a CR and an LF); CR LF on a tie with either, LF on a tie with CR; CR LF in a text without any.
std::string_view mostUsedLineEnd(std::string_view text);

// Splits at the text's own line end, one for the whole text (mostUsedLineEnd). When it is LF or
// CR, a CR LF ends a record too; other CR and LF characters stay inside their record. Like
// splitLines, a final line end adds no empty record.
std::vector<std::string_view> splitRecordViews(std::string_view text);
// splitRecordViews as copies.
std::vector<std::string> splitRecords(std::string_view text);

// The decoded text of a file (decodeTextFile); nullopt when the file cannot be read.
std::optional<std::string> readTextFile(const std::filesystem::path& path);

// The file's lines (decodeTextFile, then splitLines); nullopt when the file cannot be read.
std::optional<std::vector<std::string>> readTextLines(const std::filesystem::path& path);

} // namespace orb
