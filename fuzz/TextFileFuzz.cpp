// The common text reader: any bytes give the lines the copying functions give (decodeTextBytes,
// then splitLines), as views inside the one text; the plain bytes are their own text; a copy's
// views outlive the first; the record split at the most used line end puts the text back
// together with that line end; the reading line by line takes each line as UTF-8 or as
// Windows-1252, as UTF-8 exactly when its bytes are UTF-8 of characters of the code page.
#include "FuzzSupport.h"

#include "common/TextFile.h"
#include "common/TextLines.h"
#include "common/Windows1252.h"

#include <string>

namespace {

// Whether the bytes are UTF-8 of characters Windows-1252 has, found without the decoder's own
// test: encoded to the code page and decoded again they are the same, which invalid UTF-8 and a
// character outside the code page never are, nor a C1 control but those of the five undefined
// bytes, which are taken out here.
bool codePageUtf8(std::string_view bytes) {
    for (const char* control : {"\xC2\x81", "\xC2\x8D", "\xC2\x8F", "\xC2\x90", "\xC2\x9D"}) {
        if (bytes.find(control) != std::string_view::npos) {
            return false;
        }
    }
    return orb::decodeWindows1252(orb::encodeWindows1252(bytes)) == bytes;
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
        ORB_FUZZ_CHECK(file.encoding() != TextEncoding::Ascii ||
                       (isAscii(withoutUtf8Bom(bytes)) && text == withoutUtf8Bom(bytes)));
        ORB_FUZZ_CHECK(!file.utf8WithoutMark() || isUtf8WithoutMark(bytes));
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

    // Read line by line: ASCII lines and lines of UTF-8 of the code page's characters as they are,
    // any other line as Windows-1252, the lines themselves unchanged in number.
    const LineByLineText byLine = decodeLineByLine(bytes);
    const std::vector<std::string> lines = splitLines(withoutUtf8Bom(bytes));
    const std::vector<std::string> decodedLines = splitLines(byLine.text);
    ORB_FUZZ_CHECK(decodedLines.size() == lines.size());
    bool utf8 = false;
    bool windows1252 = false;
    for (std::size_t i = 0; i < lines.size() && i < decodedLines.size(); ++i) {
        ORB_FUZZ_CHECK((decodedLines[i] == lines[i]) == (isAscii(lines[i]) || codePageUtf8(lines[i])));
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
    ORB_FUZZ_CHECK(!isUtf8WithoutMark(bytes) || !codePageUtf8(bytes) || byLine.text == bytes);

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
    return 0;
}
