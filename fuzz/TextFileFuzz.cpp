// The common text reader: any bytes give the lines the copying functions give (decodeTextBytes,
// then splitLines), as views inside the one text, decoded by the line rule (decodeLineByLine),
// which it reports as the rule does; the plain bytes are their own text; a copy's views outlive
// the first; the record split at the most used line end puts the text back
// together with that line end; the reading line by line takes each line as UTF-8 or as
// Windows-1252: as UTF-8 exactly when it is well-formed UTF-8 and the mark is in front, or a
// character of the line shows it is UTF-8, or one of another line does and no line is anything
// but UTF-8. Bytes after a UTF-16 mark read as their characters, in either byte order, a unit that
// makes no character dropped and named; any other NUL byte is dropped and named (or the bytes are
// UTF-16 without the mark, named so); bytes with no character left are refused: no text.
#include "FuzzSupport.h"

#include "common/TextFile.h"
#include "common/TextLines.h"
#include "common/Windows1252.h"

#include <optional>
#include <string>
#include <vector>

namespace {

// What the line-by-line reading needs to know of a line's bytes, found without the decoder's own
// walk: whether they are well-formed UTF-8, and whether one of their characters shows that they
// are: a character of two bytes or more that the code page has, one of U+2000 to U+2FFF, or a
// byte that the code page leaves undefined (81, 8D, 8F, 90, 9D).
struct LineFacts {
    bool wellFormed = true;
    bool shown = false;
};

LineFacts factsOf(std::string_view line) {
    LineFacts facts;
    for (std::size_t i = 0; i < line.size();) {
        const auto lead = static_cast<unsigned char>(line[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
        if (length == 0 || lead > 0xF7 || i + length > line.size()) {
            facts.wellFormed = false;
            return facts;
        }
        char32_t cp = lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(line[i + k]);
            if ((next & 0xC0) != 0x80) {
                facts.wellFormed = false;
                return facts;
            }
            cp = (cp << 6) | (next & 0x3F);
            for (const unsigned char undefined : {0x81, 0x8D, 0x8F, 0x90, 0x9D}) {
                facts.shown = facts.shown || next == undefined;
            }
        }
        const char32_t least = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
        if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            facts.wellFormed = false;
            return facts;
        }
        facts.shown = facts.shown || orb::isWindows1252Character(cp) || (cp >= 0x2000 && cp <= 0x2FFF);
        i += length;
    }
    return facts;
}

// The characters of UTF-16 bytes after their mark in UTF-8, without the NUL characters; a unit that
// makes no character and an odd last byte are dropped and set `broken`.
std::string utf16Text(std::string_view bytes, bool lowFirst, bool& broken) {
    std::vector<char32_t> units;
    for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
        const auto a = static_cast<unsigned char>(bytes[i]);
        const auto b = static_cast<unsigned char>(bytes[i + 1]);
        units.push_back(lowFirst ? a | b << 8 : a << 8 | b);
    }
    std::u32string characters;
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char32_t u = units[i];
        if (u == 0) {
            continue;
        }
        const bool high = u >= 0xD800 && u < 0xDC00;
        const bool low = u >= 0xDC00 && u < 0xE000;
        if (high && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] < 0xE000) {
            characters += 0x10000 + ((u - 0xD800) << 10) + (units[i + 1] - 0xDC00);
            ++i;
        } else {
            if (high || low) {
                broken = true;
            } else {
                characters += u;
            }
        }
    }
    broken = broken || bytes.size() % 2 == 1;
    std::string text;
    for (const char32_t c : characters) {
        if (c < 0x80) {
            text += static_cast<char>(c);
        } else if (c < 0x800) {
            text += {static_cast<char>(0xC0 | c >> 6), static_cast<char>(0x80 | (c & 0x3F))};
        } else if (c < 0x10000) {
            text += {static_cast<char>(0xE0 | c >> 12), static_cast<char>(0x80 | (c >> 6 & 0x3F)),
                     static_cast<char>(0x80 | (c & 0x3F))};
        } else {
            text += {static_cast<char>(0xF0 | c >> 18), static_cast<char>(0x80 | (c >> 12 & 0x3F)),
                     static_cast<char>(0x80 | (c >> 6 & 0x3F)), static_cast<char>(0x80 | (c & 0x3F))};
        }
    }
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orb;
    const std::string_view bytes = fuzz::asText(data, size);
    TextFile copy;
    {
        const TextFile file{std::string(bytes)};
        const std::vector<std::string> expected = splitLines(decodeTextBytes(bytes));
        ORB_FUZZ_CHECK(file.lineCount() == expected.size());
        const std::string_view text = file.text();
        for (std::size_t i = 0; i < file.lineCount(); ++i) {
            const std::string_view line = file.line(i);
            ORB_FUZZ_CHECK(line == expected[i]);
            ORB_FUZZ_CHECK(line.data() >= text.data() &&
                           line.data() + line.size() <= text.data() + text.size());
            ORB_FUZZ_CHECK(line.find_first_of("\r\n") == std::string_view::npos);
        }
        ORB_FUZZ_CHECK(text == decodeTextBytes(bytes));
        const bool utf16 = bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF");
        ORB_FUZZ_CHECK(file.encoding() != TextEncoding::Ascii || utf16 || bytes.find('\0') != std::string_view::npos ||
                       (isAscii(withoutUtf8Bom(bytes)) && text == withoutUtf8Bom(bytes)));
        // The reader's lines are decoded by the line rule, and it says what it found as the rule does.
        const LineByLineText ruled = decodeLineByLine(bytes);
        ORB_FUZZ_CHECK(text == ruled.text);
        ORB_FUZZ_CHECK(TextFile::ofBytes(bytes).text() == ruled.text);
        const LineEncodings& found = file.encodings();
        ORB_FUZZ_CHECK(found.utf8Lines == ruled.utf8Lines &&
                       found.windows1252Lines == ruled.windows1252Lines &&
                       found.firstUtf8Line == ruled.firstUtf8Line &&
                       found.firstWindows1252Line == ruled.firstWindows1252Line && found.nulBytes == ruled.nulBytes);
        const LineEncodings looked = lineEncodingsOf(bytes);
        ORB_FUZZ_CHECK(looked.utf8Lines == ruled.utf8Lines &&
                       looked.windows1252Lines == ruled.windows1252Lines &&
                       looked.firstUtf8Line == ruled.firstUtf8Line &&
                       looked.firstWindows1252Line == ruled.firstWindows1252Line && looked.nulBytes == ruled.nulBytes);
        ORB_FUZZ_CHECK((file.encoding() == TextEncoding::Mixed) == ruled.mixed());
        std::size_t walked = forEachLineOfText(
            text, [&](std::size_t n, std::string_view line) { ORB_FUZZ_CHECK(line == expected[n - 1]); });
        ORB_FUZZ_CHECK(walked == expected.size());
        copy = file;
    }
    const std::vector<std::string> again = splitLines(decodeTextBytes(bytes));
    ORB_FUZZ_CHECK(copy.lineCount() == again.size());
    for (std::size_t i = 0; i < again.size(); ++i) {
        ORB_FUZZ_CHECK(copy.line(i) == again[i]);
    }

    // Records joined again with the line end they were cut at give the text back, but for a
    // final line end and the CR of a CR LF that ended an LF or CR record.
    const std::string_view end = mostUsedLineEnd(bytes);
    const std::vector<std::string_view> records = splitRecordViews(bytes);
    std::size_t length = 0;
    for (std::string_view record : records) {
        ORB_FUZZ_CHECK(record.data() >= bytes.data() &&
                       record.data() + record.size() <= bytes.data() + bytes.size());
        length += record.size();
    }
    ORB_FUZZ_CHECK(length <= bytes.size());
    if (end == "\r\n") {
        std::string joined;
        for (std::size_t i = 0; i < records.size(); ++i) {
            joined.append(records[i]);
            if (i + 1 < records.size() || bytes.ends_with("\r\n")) {
                joined.append("\r\n");
            }
        }
        ORB_FUZZ_CHECK(joined == bytes);
    }

    // A file in UTF-16 by its mark reads as its characters, every line that is not ASCII as UTF-8,
    // its NUL characters and broken units dropped; any other file holding a NUL byte is named, and
    // reads without its NULs unless it is UTF-16 without the mark; a file with no character left is
    // refused: no text, no line, and named.
    const bool lowFirst = bytes.starts_with("\xFF\xFE");
    const bool marked = lowFirst || bytes.starts_with("\xFE\xFF");
    if (marked || bytes.find('\0') != std::string_view::npos) {
        const LineByLineText read = decodeLineByLine(bytes);
        ORB_FUZZ_CHECK(read.text.find('\0') == std::string::npos);
        ORB_FUZZ_CHECK(read.noted() || (marked && !read.windows1252Lines));
        if (read.refused()) {
            ORB_FUZZ_CHECK(read.text.empty() && read.noted() && (read.nulBytesDropped || read.brokenUtf16) &&
                           TextFile(std::string(bytes)).lineCount() == 0 && decodeTextFile(bytes).empty());
            return 0;
        }
        ORB_FUZZ_CHECK(read.text.find_first_not_of(" \t\r\n") != std::string::npos ||
                       !(read.nulBytesDropped || read.brokenUtf16));
        if (marked) {
            bool broken = false;
            const std::string text = utf16Text(bytes, lowFirst, broken);
            ORB_FUZZ_CHECK(read.text == text && read.brokenUtf16 == broken && !read.windows1252Lines &&
                           read.utf8Lines == !isAscii(text) && !read.utf16WithoutMark);
        } else if (std::string without(bytes); !read.utf16WithoutMark && (std::erase(without, '\0'), true) &&
                                                !without.starts_with("\xFF\xFE") && !without.starts_with("\xFE\xFF")) {
            // (Bytes whose NULs dropped start as a UTF-16 mark would: no mark, the NULs stood in it.)
            const LineByLineText clean = decodeLineByLine(without);
            ORB_FUZZ_CHECK(read.nulBytesDropped && read.text == clean.text && read.utf8Lines == clean.utf8Lines &&
                           read.windows1252Lines == clean.windows1252Lines);
        }
        return 0;
    }
    ORB_FUZZ_CHECK(!decodeLineByLine(bytes).noted() || decodeLineByLine(bytes).mixed());

    // Read line by line: ASCII lines and the lines the rule takes as UTF-8 as they are, any other
    // line as Windows-1252, the lines themselves unchanged in number.
    const LineByLineText byLine = decodeLineByLine(bytes);
    const bool mark = withoutUtf8Bom(bytes).size() < bytes.size();
    const std::vector<std::string> lines = splitLines(withoutUtf8Bom(bytes));
    const std::vector<std::string> decodedLines = splitLines(byLine.text);
    ORB_FUZZ_CHECK(decodedLines.size() == lines.size());
    bool anyIllFormed = false;
    bool anyShown = false;
    for (const std::string& line : lines) {
        const LineFacts facts = factsOf(line);
        anyIllFormed = anyIllFormed || !facts.wellFormed;
        anyShown = anyShown || (facts.wellFormed && facts.shown);
    }
    bool utf8 = false;
    bool windows1252 = false;
    for (std::size_t i = 0; i < lines.size() && i < decodedLines.size(); ++i) {
        const LineFacts facts = factsOf(lines[i]);
        const bool utf8Line = facts.wellFormed && (mark || facts.shown || (anyShown && !anyIllFormed));
        ORB_FUZZ_CHECK((decodedLines[i] == lines[i]) == (isAscii(lines[i]) || utf8Line));
        if (decodedLines[i] == lines[i]) {
            utf8 = utf8 || !isAscii(lines[i]);
        } else {
            ORB_FUZZ_CHECK(decodedLines[i] == decodeWindows1252(lines[i]));
            windows1252 = true;
        }
    }
    ORB_FUZZ_CHECK(byLine.utf8Lines == utf8 && byLine.windows1252Lines == windows1252);
    ORB_FUZZ_CHECK(byLine.mixed() == (byLine.firstUtf8Line > 0) && byLine.mixed() == (byLine.firstWindows1252Line > 0));
    ORB_FUZZ_CHECK(byLine.firstUtf8Line <= lines.size() && byLine.firstWindows1252Line <= lines.size());
    if (byLine.mixed() && decodedLines.size() == lines.size()) {
        const std::size_t u = byLine.firstUtf8Line - 1;
        const std::size_t w = byLine.firstWindows1252Line - 1;
        ORB_FUZZ_CHECK(decodedLines[u] == lines[u] && !isAscii(lines[u]));
        ORB_FUZZ_CHECK(decodedLines[w] != lines[w]);
    }
    // A file that is well-formed UTF-8 throughout is never mixed: all its lines read alike.
    ORB_FUZZ_CHECK(anyIllFormed || !byLine.mixed());
    return 0;
}
