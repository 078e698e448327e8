#pragma once
// The one way the program reads outside text files: raw bytes, then the text as every reader
// takes it, then its lines. Files come from Windows tools, mail and hand editing: CR LF, LF only
// and lone CR line ends, with or without a byte order mark, saved in Windows-1252 or in UTF-8 (a
// file edited with two tools holds lines of both), all give a reader the same lines. Every line is
// decoded by one rule (decodeLineByLine): a line that is UTF-8 reads as UTF-8 when the mark, one
// of its characters or, in a file that is UTF-8 throughout, another line shows it; any other line
// is Windows-1252. A file is read by its mark whatever mark it has: one saved as UTF-16 with its
// mark (FF FE, low byte first; FE FF, high byte first: a common editor's "Unicode") reads as its
// characters, as a UTF-8 file with the mark does, and so does one saved as UTF-16 without its
// mark, known by the NUL bytes on alternate bytes of its start. Any other NUL byte is dropped, and
// so is a UTF-16 unit that makes no character; the file is named (noteMixedLines). A file with no
// character left once they are dropped (a file of NUL bytes) is refused: it gives no text, as a
// file that cannot be opened, and refusedFileMessage (TextNotices.h) says why.
//
// The rule is written in one file per thing it decides: TextByteScan (the byte scans),
// TextLineRule (each line's encoding), TextUtf16 (UTF-16 by mark or shape), TextRefusal (the bytes
// reworked: NULs and broken units dropped, or the file refused), TextRead (the read), TextColumns
// (the fixed-column rule) and TextSplit (the line and record splitters).
//
// TextFile reads a file once: one pass finds the line ends, an ASCII file is its own text (no
// copy), and so is a file read as UTF-8 whole; Windows-1252 is decoded in that same pass, and the
// lines are views into that one text. The functions after it (decodeTextFile, splitLines…) give
// the same text and lines as copies.
#include "common/TextLines.h"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace orb {

// How the text reader took a file's bytes.
enum class TextEncoding {
    Ascii,       // every byte below 128: the bytes are the text
    Utf8,        // every line that is not ASCII read as UTF-8 (the bytes after a byte order mark,
                 // a file in UTF-16 by its mark), or a text given as UTF-8
    Windows1252, // every line that is not ASCII read as Windows-1252 and decoded to UTF-8
    Mixed,       // lines of both, each read in its own
};

// Which encodings the lines of a file were read in (decodeLineByLine's rule).
struct LineEncodings {
    bool utf8Lines = false;        // a line was read as UTF-8
    bool windows1252Lines = false; // a line holding a byte above 127 was read as Windows-1252
    // In a text of both: the first line (from 1; CR LF, LF or a lone CR ends a line) of each;
    // 0 otherwise.
    std::size_t firstUtf8Line = 0;
    std::size_t firstWindows1252Line = 0;
    // The bytes were read as UTF-16 without its mark, by the shape of their NUL bytes.
    bool utf16WithoutMark = false;
    // NUL bytes (or NUL characters of a UTF-16 file) were dropped: no text holds one.
    bool nulBytesDropped = false;
    // UTF-16 units that make no character (a lone surrogate, an odd last byte) were dropped.
    bool brokenUtf16 = false;
    // Refused: no character is left once the NUL bytes and broken units are dropped (a file of NUL
    // bytes), so the file gives no text; read through a path, it gives nullopt, as a file that
    // cannot be opened. Named for the NUL bytes that make most refusals.
    bool nulBytes = false;
    bool refused() const { return nulBytes; }
    bool mixed() const { return utf8Lines && windows1252Lines; }
    // Whether the file is named to the user: its lines mix both encodings, it was read without its
    // UTF-16 mark, something was dropped from it, or it is refused.
    bool noted() const { return mixed() || utf16WithoutMark || nulBytesDropped || brokenUtf16 || nulBytes; }
};

// An outside text file as its readers take it: the text in UTF-8 without a byte order mark, each
// line decoded by decodeLineByLine's rule, line ends as written, and the lines as views into that
// text (CR LF, LF or a lone CR end a line; the last line counts without a line end; a final line
// end adds no empty line). Copies share the same text, so a view stays valid as long as one copy
// of the TextFile lives.
class TextFile {
  public:
    TextFile();
    // Takes the bytes of a file. Bytes the reader refuses give an empty text without lines, with
    // encodings().refused().
    explicit TextFile(std::string bytes);
    // Takes the bytes of a file without owning them: they are copied only when they are the
    // text as they are (a Windows-1252 text is decoded from them straight away).
    static TextFile ofBytes(std::string_view bytes);
    // Takes a text already in UTF-8 (decoded before, or made by the program): only its lines
    // are found; nothing is dropped or decoded.
    static TextFile ofText(std::string text);
    // The file's text; nullopt when it cannot be opened or read, or when the reader refuses it
    // (LineEncodings::refused: refusedFileMessage says why). Names the file when its lines mix
    // UTF-8 and Windows-1252, when something was dropped from it, when it was read as UTF-16
    // without its mark or refused, and takes the notice back once it reads cleanly again
    // (noteMixedLines).
    static std::optional<TextFile> read(const std::filesystem::path& path);

    std::string_view text() const;
    std::span<const std::string_view> lines() const;
    std::size_t lineCount() const { return lines().size(); }
    // Line `i` from 0; empty past the last line.
    std::string_view line(std::size_t i) const;
    TextEncoding encoding() const;
    // The encodings its lines were read in, and where each begins in a file of both.
    const LineEncodings& encodings() const;

  private:
    struct Content;
    std::shared_ptr<const Content> content_;
};

// The whole file as bytes; nullopt when it cannot be opened or read.
std::optional<std::string> readFileBytes(const std::filesystem::path& path);

// readFileBytes for a reader of outside text that takes the bytes itself and decodes them
// through this header's functions: names the file as TextFile::read does (noteMixedLines), and
// gives nullopt for a file the reader refuses (refusedFileMessage says why), as for a file that
// cannot be opened.
std::optional<std::string> readTextBytes(const std::filesystem::path& path);

// Whether every byte is below 128 (eight bytes at a time).
bool isAscii(std::string_view bytes);

// Whether the bytes are well-formed UTF-8 (no stray continuation byte, overlong form, surrogate,
// code past U+10FFFF or character cut short); ASCII is.
bool isWellFormedUtf8(std::string_view bytes);

// The bytes without the UTF-8 byte order mark in front, if any: for the readers that take a file
// by byte positions (the schedule's fixed columns) or match its bytes as they are.
std::string_view withoutUtf8Bom(std::string_view bytes);

// The characters of a file whose lines may each have been saved in UTF-8 or in Windows-1252 (a
// file edited with two tools), as UTF-8, line ends untouched; a UTF-8 byte order mark in front is
// dropped. A line (a CR or an LF ends it) that is no well-formed UTF-8 is Windows-1252. A line that
// is, with characters of two bytes or more, is UTF-8 when the mark is in front, when one of its
// characters shows it is UTF-8 (one of Windows-1252's, such as "é", C3 A9, which Windows-1252
// reads "Ã©"; one led by E2, U+2000 to U+2FFF, such as the narrow no-break space or an arrow; or
// a byte Windows-1252 leaves undefined, such as the 81 of "Ł", C5 81), or when another line shows
// it and every line of the file is UTF-8 or ASCII; it is Windows-1252 otherwise: an accented
// letter and the symbols after it can form UTF-8 of another character ("FERMÉ£" is the bytes of
// "FERMɣ", "fermé£«" those of "ferm" and U+98EB). Plain ASCII bytes come back as they are. So a
// file written in Windows-1252 reads as Windows-1252, and one saved as UTF-8, with or without the
// mark, as UTF-8. Bytes after a UTF-16 mark, or UTF-16 without it by their shape, are its
// characters, every line UTF-8 (a unit that makes no character, a lone surrogate or an odd last
// byte, is dropped: brokenUtf16); any other NUL byte is dropped (nulBytesDropped); bytes with no
// character left then are refused: no text (nulBytes).
struct LineByLineText : LineEncodings {
    std::string text;
};
LineByLineText decodeLineByLine(std::string_view bytes);

// The encodings decodeLineByLine reads the lines of `bytes` in, without decoding them.
LineEncodings lineEncodingsOf(std::string_view bytes);

// The text of `bytes` as decodeLineByLine reads it, line ends untouched.
std::string decodeTextBytes(std::string_view bytes);

// decodeTextBytes, then every line end (CR LF, LF or lone CR) written CR LF; empty for bytes the
// reader refuses.
std::string decodeTextFile(std::string_view bytes);

// decodeLineByLine's rule for a reader that cuts the lines of a file's bytes at fixed columns (the
// schedule): the file's lines, which of them are UTF-8, and each line as one byte per character.
// The lines are found in one pass that also learns whether the file is ASCII and whether it holds
// a NUL byte, so an ASCII file costs that pass alone. A file in UTF-16 (by its mark or its shape)
// is read as its characters in UTF-8, and a file holding NUL bytes without them (kept by the
// rule); a file the reader refuses has no lines. The bytes must outlive the rule.
class LineRule {
  public:
    explicit LineRule(std::string_view fileBytes);
    LineRule(const LineRule&) = delete;
    LineRule& operator=(const LineRule&) = delete;
    // The lines as forEachLine cuts them (a UTF-8 mark in front left out), as views into the
    // bytes, or into the bytes as the rule reworked them; none for a file it refuses.
    std::span<const std::string_view> lines() const { return lines_; }
    // Whether `line`, one line of the file's bytes (no line end), is read as UTF-8.
    bool utf8(std::string_view line) const;
    // `line` as one byte per character, so that its columns are its characters: as it is when
    // the rule reads it as Windows-1252 (or it is ASCII); each of its characters as one byte into
    // `buffer` when the rule reads it as UTF-8: its Windows-1252 byte, or "?" for one the code page
    // lacks ("→", a zero-width space). An ASCII file's lines are given without a call.
    std::string_view columns(std::string_view line, std::string& buffer) const {
        return ascii_ ? line : nonAsciiColumns(line, buffer);
    }

  private:
    std::string_view nonAsciiColumns(std::string_view line, std::string& buffer) const;
    // Cuts the lines of `fileBytes`; returns whether they hold a NUL.
    bool take(std::string_view fileBytes);
    // Takes the bytes as reworkedBytes gives them.
    void takeReworked(std::string_view fileBytes);

    std::string owned_; // the bytes reworked: a UTF-16 file's characters in UTF-8, or without NULs
    std::vector<std::string_view> lines_;
    std::string_view bytes_;
    bool mark_ = false;
    bool ascii_ = true;
    bool refused_ = false;
    // The whole file walked as UTF-8, once a line asks: 0 not yet, 1 well-formed with a
    // character that shows it, 2 well-formed without, 3 not well-formed.
    mutable int whole_ = 0;
};

// Calls `visit(lineNumber, line)` for each line of a file's bytes as forEachLine does (a byte
// order mark in front left out; a UTF-16 file's lines in UTF-8; NUL bytes dropped; none in a
// file the reader refuses), each line as LineRule::columns gives it: one byte per character, for a reader that cuts
// it at fixed columns. Returns the number of lines visited.
template <typename Visit> std::size_t forEachColumnLine(std::string_view bytes, Visit visit) {
    const LineRule rule(bytes);
    std::string buffer;
    std::size_t number = 0;
    for (const std::string_view line : rule.lines()) {
        ++number;
        if constexpr (std::is_same_v<decltype(visit(number, line)), bool>) {
            if (!visit(number, rule.columns(line, buffer))) {
                break;
            }
        } else {
            visit(number, rule.columns(line, buffer));
        }
    }
    return number;
}

// A piece cut from a line that LineRule::columns gave, as text (its bytes are Windows-1252).
std::string columnText(std::string_view piece);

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

// The decoded text of a file (decodeTextFile); nullopt when the file cannot be read or is refused
// (TextFile::read, which names the file).
std::optional<std::string> readTextFile(const std::filesystem::path& path);

// The file's lines (TextFile::read); nullopt when the file cannot be read or is refused.
std::optional<std::vector<std::string>> readTextLines(const std::filesystem::path& path);

} // namespace orb
