/*
 * Converts UTF-8 to ASCII by decoding one code point at a time and writing those outside ASCII as
 * numeric references. Both public functions share escapeAscii and differ in whether markup
 * characters and control characters are replaced too.
 */
#include "reports/MarkupText.h"

#include "common/Utf8.h"
#include "common/Windows1252.h"

namespace orb {
namespace {

// The code point at `i` (advancing it); a malformed sequence reads its first byte as Windows-1252.
char32_t nextCodePoint(std::string_view text, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = utf8CharLength(lead);
    if (length > 1 && i + length <= text.size()) {
        // The mask keeps the payload bits of the lead byte. For "é" (C3 A9), C3 & 1F gives 3, and
        // (3 << 6) | 29 gives E9, which is 233.
        char32_t code = lead & (0xFF >> (length + 1));
        bool wellFormed = true;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                wellFormed = false;
                break;
            }
            code = (code << 6) | (next & 0x3F);
        }
        if (wellFormed) {
            i += length;
            return code;
        }
    }
    // Just one byte is consumed after a truncated or malformed sequence, so the bytes behind it
    // are decoded afresh.
    ++i;
    if (lead < 0x80) {
        return lead;
    }
    // A stray byte: its Windows-1252 character.
    const std::string decoded = decodeWindows1252(std::string_view(reinterpret_cast<const char*>(&lead), 1));
    std::size_t k = 0;
    return decoded.empty() ? U'?' : nextCodePoint(decoded, k);
}

std::string escapeAscii(std::string_view utf8, bool markup) {
    std::string out;
    out.reserve(utf8.size() + 16);
    std::size_t i = 0;
    while (i < utf8.size()) {
        const char32_t c = nextCodePoint(utf8, i);
        if (markup) {
            switch (c) {
            // Each continue goes on to the next character of the while loop, past the output code
            // below.
            case U'&': out += "&amp;"; continue;
            case U'<': out += "&lt;"; continue;
            case U'>': out += "&gt;"; continue;
            case U'"': out += "&quot;"; continue;
            case U'\'': out += "&apos;"; continue;
            default: break;
            }
            if (c < 0x20 && c != U'\t' && c != U'\r' && c != U'\n') {
                out += ' ';
                continue;
            }
        }
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            out += "&#" + std::to_string(static_cast<unsigned long>(c)) + ";";
        }
    }
    return out;
}

} // namespace

std::string xmlEscapeAscii(std::string_view utf8) {
    return escapeAscii(utf8, true);
}

// Suits text already escaped; xmlEscapeAscii would turn its "&amp;" into "&amp;amp;".
std::string asciiWithReferences(std::string_view utf8) {
    return escapeAscii(utf8, false);
}

} // namespace orb
