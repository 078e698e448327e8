#include "common/TextFile.h"

#include "common/FileReads.h"
#include "common/TextByteScan.h"
#include "common/TextLineRule.h"
#include "common/TextNotices.h"
#include "common/TextRefusal.h"

#include <cstring>
#include <fstream>

namespace orb {

using namespace textscan;

namespace {


// Decodes the bytes [p, end) to UTF-8 at `out` and appends their lines (line ends kept as
// written); returns the end of the text written. Every byte above 127 is Windows-1252, or,
// with `byLine`, each line is read by its own rule. `out` has room for the worst case, two more
// bytes for each byte above 127: the plain bytes are copied a step at a time before their step is
// looked at, which stays within that room as the input has at least a step left.
char* decodeLines(const char* p, const char* end, char* out, std::vector<std::string_view>& lines,
                  LineChoices* byLine) {
    char* lineStart = out;
    bool windows1252Line = byLine == nullptr; // the line in progress, once its first byte above 127 is read
    while (p < end) {
        const char* stop = nullptr;
        for (const char* const steps = stepsEnd(p, end); p != steps; p += kStep, out += kStep) {
            if (const auto bits = copyStep(p, out)) {
                const std::ptrdiff_t plain = firstByte(bits);
                stop = p + plain;
                out += plain;
                break;
            }
        }
        if (stop == nullptr) { // the last bytes, fewer than a step
            stop = nextStop<true>(p, end);
            std::memcpy(out, p, static_cast<std::size_t>(stop - p));
            out += stop - p;
        }
        p = stop;
        if (p == end) {
            break;
        }
        if (isLineEndByte(*p)) {
            lines.emplace_back(lineStart, static_cast<std::size_t>(out - lineStart));
            const char* next = afterLineEnd(p, end);
            out[0] = p[0];
            if (next - p == 2) {
                out[1] = p[1];
            }
            out += next - p;
            p = next;
            lineStart = out;
            windows1252Line = byLine == nullptr;
            continue;
        }
        if (static_cast<unsigned char>(*p) < 0x80) {
            *out++ = *p++; // another control character the step stopped at, a plain byte
            continue;
        }
        if (!windows1252Line) {
            // The line's first byte above 127: the rest of the line is read as UTF-8 or as
            // Windows-1252, whole.
            if (utf8Line(p, end, byLine->mark)) {
                const char* lineEnd = nextStop<false>(p, end);
                byLine->firstUtf8 = byLine->firstUtf8 ? byLine->firstUtf8 : out;
                std::memcpy(out, p, static_cast<std::size_t>(lineEnd - p));
                out += lineEnd - p;
                p = lineEnd;
                continue;
            }
            byLine->firstWindows1252 = byLine->firstWindows1252 ? byLine->firstWindows1252 : out;
            windows1252Line = true;
        }
        out = putWindows1252AsUtf8(static_cast<unsigned char>(*p), out);
        ++p;
    }
    if (lineStart < out) {
        lines.emplace_back(lineStart, static_cast<std::size_t>(out - lineStart));
    }
    return out;
}

// Decodes the bytes [begin, rest) to UTF-8 in place, from the end: the text ends at `out`, the
// worst case's room after the bytes, and begins at the position returned. Each character is
// written at or after the byte it comes from, so nothing is overwritten before it is read: only
// the bytes before `rest` are looked at. Every byte above 127 is Windows-1252, or, with `byLine`,
// each line is read by its own rule, and where the first of each kind was written is kept.
template <bool byLines>
char* decodeInPlace(const char* begin, const char* rest, char* out, LineChoices* byLine) {
    const char* previous = nullptr; // the last byte decoded as Windows-1252
    for (const char* high = lastHighByte(begin, rest);; high = lastHighByte(begin, rest)) {
        if (byLines && high != nullptr && inWellFormedCharacter(high, begin, rest)) {
            // The line is looked at whole unless it is the line of the byte decoded last (no
            // line end between them, nothing moved between them): then `high` is its last byte
            // above 127, and the rest of the line is still there.
            const bool lineOfPrevious = previous == rest && nextStop<false>(high, rest) == rest;
            if (!lineOfPrevious) {
                const LineLook line = lookAtLine(high, begin, rest, byLine->mark);
                if (line.utf8) {
                    out -= rest - line.firstHigh;
                    std::memmove(out, line.firstHigh, static_cast<std::size_t>(rest - line.firstHigh));
                    byLine->firstUtf8 = out;
                    rest = line.firstHigh;
                    continue;
                }
            }
        }
        const char* plain = high == nullptr ? begin : high + 1;
        out -= rest - plain;
        std::memmove(out, plain, static_cast<std::size_t>(rest - plain));
        if (high == nullptr) {
            return out;
        }
        // Two or three bytes, put in place one by one rather than through a call.
        char utf8[3];
        const std::ptrdiff_t length = putWindows1252AsUtf8(static_cast<unsigned char>(*high), utf8) - utf8;
        out -= length;
        out[0] = utf8[0];
        out[1] = utf8[1];
        if (length == 3) {
            out[2] = utf8[2];
        }
        if constexpr (byLines) {
            byLine->firstWindows1252 = out;
            previous = high;
        }
        rest = high;
    }
}


// A buffer of `size` bytes, not filled: every byte is written before it is read.
std::unique_ptr<char[]> uninitialisedBuffer(std::size_t size) {
    return std::make_unique_for_overwrite<char[]>(size);
}

// The text of a file with every line end written CR LF; the last line keeps its lack of one.
std::string crLfText(const TextFile& file) {
    std::string out;
    out.reserve(file.text().size() + 2 * file.lineCount());
    for (std::string_view line : file.lines()) {
        out.append(line);
        out.append("\r\n");
    }
    const std::string_view text = file.text();
    if (!text.empty() && !isLineEndByte(text.back()) && !out.empty()) {
        out.resize(out.size() - 2);
    }
    return out;
}

// No text: the file could not be opened or read (it is no longer refused, if it was).
std::nullopt_t unopened(const std::filesystem::path& path) {
    noteUnopened(path);
    return std::nullopt;
}

} // namespace

struct TextFile::Content {
    std::string bytes;              // the bytes handed over, kept when they are the text
    std::unique_ptr<char[]> buffer; // or the text: decoded, or the bytes read or copied
    std::string_view text;
    std::vector<std::string_view> lines;
    TextEncoding encoding = TextEncoding::Ascii;
    LineEncodings encodings;

    // Takes `bytes`; `kept`: they stay alive as long as this content (they are `bytes` or
    // `buffer`), so a text that is the bytes themselves is not copied. `room`: the bytes are in
    // `buffer`, followed by that many free bytes, where a Windows-1252 text may grow as it is
    // decoded in place.
    void take(std::string_view bytes, bool kept, std::size_t room = 0);
    // take for bytes that do not start with a UTF-16 mark, or whose start is no mark any more.
    void takeBytes(std::string_view bytes, bool kept, std::size_t room);
    // Takes bytes that start with a UTF-16 mark or hold a NUL as reworkedBytes gives them (their
    // characters, without NULs), or nothing when it refuses them.
    void takeReworked(std::string_view bytes);
};

void TextFile::Content::takeReworked(std::string_view in) {
    ReworkedBytes reworked = *reworkedBytes(in);
    reworked.sayInto(encodings);
    buffer.reset();
    bytes = std::move(reworked.bytes); // the bytes handed over are not read again
    if (!reworked.refused) {
        takeBytes(bytes, true, 0); // no NUL any more, and what starts them is no mark now
    }
}

void TextFile::Content::take(std::string_view in, bool kept, std::size_t room) {
    if (hasUtf16Mark(in)) {
        takeReworked(in);
        return;
    }
    takeBytes(in, kept, room);
}

void TextFile::Content::takeBytes(std::string_view in, bool kept, std::size_t room) {
    const bool mark = in.starts_with(kUtf8Bom);
    if (mark) {
        in.remove_prefix(kUtf8Bom.size());
    }
    const Survey counts = sizing(in.data(), in.data() + in.size());
    if (counts.nul) {
        takeReworked(mark ? std::string_view(in.data() - kUtf8Bom.size(), in.size() + kUtf8Bom.size()) : in);
        return;
    }
    lines.reserve(counts.leastLineEnds() + 1);
    // The whole text first: when it is UTF-8 throughout, its lines are read alike, as UTF-8 when
    // the mark or one of its characters shows it, as Windows-1252 otherwise; else line by line.
    Utf8Walk whole;
    if (counts.high > 0) {
        const char* end = in.data() + in.size();
        whole = walkUtf8<true>(nextHighByte(in.data(), end), end);
    }
    if (counts.high == 0 || (whole.wellFormed && (mark || whole.shown))) {
        encoding = counts.high == 0 ? TextEncoding::Ascii : TextEncoding::Utf8;
        encodings.utf8Lines = counts.high > 0;
        if (!kept) {
            buffer = uninitialisedBuffer(in.size());
            std::memcpy(buffer.get(), in.data(), in.size());
            in = std::string_view(buffer.get(), in.size());
        }
        text = in;
        cutLines<false>(in.data(), in.data() + in.size(), lines);
        return;
    }
    LineChoices choices{mark};
    LineChoices* const byLine = whole.wellFormed ? nullptr : &choices;
    if (room >= 2 * counts.high) {
        // Decoded in place, from the end; its lines are found after.
        char* const begin = buffer.get() + (in.data() - buffer.get());
        char* const end = begin + in.size() + 2 * counts.high;
        char* const out = byLine ? decodeInPlace<true>(begin, begin + in.size(), end, byLine)
                                 : decodeInPlace<false>(begin, begin + in.size(), end, nullptr);
        text = std::string_view(out, static_cast<std::size_t>(end - out));
        cutLines<false>(out, end, lines);
    } else {
        // Decoded in the walk that finds the lines, into one text sized for the worst case; the
        // bytes go once it is written.
        std::unique_ptr<char[]> decoded = uninitialisedBuffer(in.size() + 2 * counts.high);
        const char* end = decodeLines(in.data(), in.data() + in.size(), decoded.get(), lines, byLine);
        text = std::string_view(decoded.get(), static_cast<std::size_t>(end - decoded.get()));
        buffer = std::move(decoded);
        std::string().swap(bytes);
    }
    encodings.windows1252Lines = true;
    encodings.utf8Lines = choices.firstUtf8 != nullptr;
    encoding = encodings.utf8Lines ? TextEncoding::Mixed : TextEncoding::Windows1252;
    if (encodings.utf8Lines) {
        // The line ends before each first line's start, plus one: decoding keeps every line end.
        encodings.firstUtf8Line = survey(text.data(), choices.firstUtf8).lineEnds() + 1;
        encodings.firstWindows1252Line = survey(text.data(), choices.firstWindows1252).lineEnds() + 1;
    }
}

TextFile::TextFile() {
    static const auto kEmpty = std::make_shared<const Content>();
    content_ = kEmpty;
}

TextFile::TextFile(std::string bytes) {
    auto content = std::make_shared<Content>();
    content->bytes = std::move(bytes);
    content->take(content->bytes, true);
    content_ = std::move(content);
}

TextFile TextFile::ofBytes(std::string_view bytes) {
    auto content = std::make_shared<Content>();
    content->take(bytes, false);
    TextFile file;
    file.content_ = std::move(content);
    return file;
}

TextFile TextFile::ofText(std::string text) {
    auto content = std::make_shared<Content>();
    content->bytes = std::move(text);
    content->text = content->bytes;
    content->encoding = TextEncoding::Utf8;
    const char* begin = content->text.data();
    const char* end = begin + content->text.size();
    const Survey counts = sizing(begin, end);
    content->lines.reserve(counts.leastLineEnds() + 1);
    cutLines<false>(begin, end, content->lines);
    TextFile file;
    file.content_ = std::move(content);
    return file;
}

std::optional<TextFile> TextFile::read(const std::filesystem::path& path) {
    noteFileRead(path);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        return unopened(path);
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return unopened(path);
    }
    // The bytes read into a buffer of the file's size, not filled first, with room after them for
    // a Windows-1252 text to be decoded in place (the room's pages are never touched otherwise);
    // a file that grows meanwhile is read again whole.
    const auto size = static_cast<std::size_t>(std::filesystem::file_size(path, ec));
    if (ec) {
        return unopened(path);
    }
    const std::size_t room = size / 4 + 64;
    auto content = std::make_shared<Content>();
    content->buffer = uninitialisedBuffer(size + room);
    in.read(content->buffer.get(), static_cast<std::streamsize>(size));
    const auto got = static_cast<std::size_t>(in.gcount());
    if (in.bad()) {
        return unopened(path);
    }
    TextFile file;
    if (got == size && in.peek() == std::ifstream::traits_type::eof()) {
        content->take(std::string_view(content->buffer.get(), got), true, room);
        file.content_ = std::move(content);
    } else {
        auto bytes = readFileBytes(path);
        if (!bytes) {
            return unopened(path);
        }
        file = TextFile(std::move(*bytes));
    }
    noteMixedLines(path, file.encodings());
    if (file.encodings().refused()) {
        return std::nullopt;
    }
    return file;
}

std::string_view TextFile::text() const {
    return content_->text;
}

std::span<const std::string_view> TextFile::lines() const {
    return content_->lines;
}

std::string_view TextFile::line(std::size_t i) const {
    return i < content_->lines.size() ? content_->lines[i] : std::string_view();
}

TextEncoding TextFile::encoding() const {
    return content_->encoding;
}

const LineEncodings& TextFile::encodings() const {
    return content_->encodings;
}

std::optional<std::string> readFileBytes(const std::filesystem::path& path) {
    noteFileRead(path);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    // One read of the whole size; the loop covers a file that grows or shrinks meanwhile.
    std::string bytes;
    const auto size = std::filesystem::file_size(path, ec);
    if (!ec) {
        bytes.resize(static_cast<std::size_t>(size));
        in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        bytes.resize(static_cast<std::size_t>(in.gcount()));
    }
    char chunk[65536];
    while (in && in.read(chunk, sizeof chunk), in.gcount() > 0) {
        bytes.append(chunk, static_cast<std::size_t>(in.gcount()));
    }
    if (in.bad()) {
        return std::nullopt;
    }
    return bytes;
}

std::optional<std::string> readTextBytes(const std::filesystem::path& path) {
    auto bytes = readFileBytes(path);
    if (!bytes) {
        return unopened(path);
    }
    const LineEncodings found = lineEncodingsOf(*bytes);
    noteMixedLines(path, found);
    if (found.refused()) {
        return std::nullopt;
    }
    return bytes;
}

std::string decodeTextFile(std::string_view bytes) {
    // A text whose line ends are all CR LF already reads as it is decoded.
    const RuleBytes rule(bytes, false);
    const std::string_view in = rule.in();
    const Survey counts = survey(in.data(), in.data() + in.size());
    if (counts.nul) {
        return crLfText(TextFile::ofBytes(bytes)); // the NULs dropped, or UTF-16 by its shape
    }
    if (counts.crLf == counts.lineEnds()) {
        if (counts.high == 0) {
            return std::string(in);
        }
        return std::move(readLineByLine<true>(in, rule.mark(), &counts).text);
    }
    return crLfText(TextFile::ofBytes(rule.all()));
}

std::optional<std::string> readTextFile(const std::filesystem::path& path) {
    const auto file = TextFile::read(path);
    if (!file) {
        return std::nullopt;
    }
    return crLfText(*file);
}

std::optional<std::vector<std::string>> readTextLines(const std::filesystem::path& path) {
    const auto file = TextFile::read(path);
    if (!file) {
        return std::nullopt;
    }
    return std::vector<std::string>(file->lines().begin(), file->lines().end());
}

} // namespace orb
