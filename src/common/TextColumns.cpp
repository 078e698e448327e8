#include "common/TextFile.h"

#include "common/TextByteScan.h"
#include "common/TextLineRule.h"
#include "common/TextRefusal.h"
#include "common/Windows1252.h"

#include <array>

namespace orb {

using namespace textscan;

namespace {

// The Windows-1252 byte of a character the code page has (isWindows1252Character).
char windows1252ByteOf(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
        return static_cast<char>(cp);
    }
    // Bytes 0x80 to 0x9F: their characters as the decoder reads them, found once.
    static const std::array<char32_t, 32> high = [] {
        std::array<char32_t, 32> table{};
        for (std::size_t i = 0; i < table.size(); ++i) {
            char utf8[3];
            const char* end = putWindows1252AsUtf8(static_cast<unsigned char>(0x80 + i), utf8);
            table[i] = codePointOf(reinterpret_cast<const unsigned char*>(utf8), static_cast<std::size_t>(end - utf8));
        }
        return table;
    }();
    for (std::size_t i = 0; i < high.size(); ++i) {
        if (high[i] == cp) {
            return static_cast<char>(0x80 + i);
        }
    }
    return '?';
}

} // namespace

LineRule::LineRule(std::string_view fileBytes) {
    if (hasUtf16Mark(fileBytes) || take(fileBytes)) {
        takeReworked(fileBytes);
    }
}

bool LineRule::take(std::string_view fileBytes) {
    mark_ = fileBytes.starts_with(kUtf8Bom);
    bytes_ = withoutUtf8Bom(fileBytes);
    lines_.clear();
    lines_.reserve(bytes_.size() / 128 + 1);
    const ByteKinds kinds = cutLines<true>(bytes_.data(), bytes_.data() + bytes_.size(), lines_);
    ascii_ = !kinds.high;
    return kinds.nul;
}

void LineRule::takeReworked(std::string_view fileBytes) {
    ReworkedBytes reworked = *reworkedBytes(fileBytes);
    refused_ = reworked.refused;
    owned_ = std::move(reworked.bytes);
    lines_.clear();
    bytes_ = {};
    if (!refused_) {
        take(owned_); // no UTF-16 mark and no NUL any more
    }
}

bool LineRule::utf8(std::string_view line) const {
    if (ascii_) {
        return false;
    }
    const char* const end = line.data() + line.size();
    const char* const high = nextHighByte(line.data(), end);
    if (high == end) {
        return false; // ASCII reads alike either way
    }
    if (whole_ == 0) {
        const char* const fileEnd = bytes_.data() + bytes_.size();
        const Utf8Walk walk = walkUtf8<true>(nextHighByte(bytes_.data(), fileEnd), fileEnd);
        whole_ = !walk.wellFormed ? 3 : walk.shown ? 1 : 2;
    }
    if (whole_ != 3) {
        return mark_ || whole_ == 1;
    }
    const Utf8Walk walk = walkUtf8<true>(high, end);
    return walk.wellFormed && (mark_ || walk.shown);
}

std::string_view LineRule::nonAsciiColumns(std::string_view line, std::string& buffer) const {
    if (!utf8(line)) {
        return line;
    }
    // One byte per character, so that the fields after it keep their columns: its Windows-1252
    // byte, or "?" for a character the code page lacks.
    buffer.clear();
    const auto* s = reinterpret_cast<const unsigned char*>(line.data());
    for (std::size_t i = 0; i < line.size();) {
        if (s[i] < 0x80) {
            buffer.push_back(line[i++]);
            continue;
        }
        const std::size_t length = wellFormedLength(s, i, line.size()); // the rule read it as UTF-8
        buffer.push_back(length == 0 ? '?' : windows1252ByteOf(codePointOf(s + i, length)));
        i += length == 0 ? 1 : length;
    }
    return buffer;
}

std::string columnText(std::string_view piece) {
    std::string out;
    out.reserve(3 * piece.size());
    appendWindows1252(out, piece.data(), piece.data() + piece.size());
    return out;
}

} // namespace orb
