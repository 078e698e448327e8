// The common text reader: any bytes give the lines the copying functions give (decodeTextBytes,
// then splitLines), as views inside the one text; the plain bytes are their own text; a copy's
// views outlive the first; the record split at the most used line end puts the text back
// together with that line end; the reading of UTF-8 with stray bytes gives valid UTF-8.
#include "FuzzSupport.h"

#include "common/TextFile.h"
#include "common/TextLines.h"

#include <string>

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

    // Read as UTF-8 with stray bytes: valid UTF-8 comes back as it is, anything else becomes
    // valid UTF-8 (each stray byte one Windows-1252 character).
    const Utf8Survey utf8 = surveyUtf8(bytes);
    const std::string mended = decodeUtf8WithStrayBytes(bytes);
    ORB_FUZZ_CHECK(utf8.strayBytes > 0 || mended == bytes);
    ORB_FUZZ_CHECK(surveyUtf8(mended).strayBytes == 0);
    ORB_FUZZ_CHECK((utf8.strayBytes == 0) == (utf8.firstStrayLine == 0));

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
