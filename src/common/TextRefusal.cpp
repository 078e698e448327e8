/*
 * Turns bytes with a UTF-16 mark or a NUL into a UTF-8 or NUL-free copy, refused when something
 * was lost and no character is left.
 */
#include "common/TextRefusal.h"

#include <algorithm>

namespace orb::textscan {
namespace {

// Whether a text holds a character that is not a blank or a line end.
bool holdsACharacter(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") != std::string_view::npos;
}

} // namespace

void ReworkedBytes::sayInto(LineEncodings& encodings) const {
    encodings.utf16WithoutMark = utf16WithoutMark;
    encodings.nulBytesDropped = nulBytesDropped;
    encodings.brokenUtf16 = brokenUtf16;
    encodings.nulBytes = refused;
}

std::optional<ReworkedBytes> reworkedBytes(std::string_view bytes) {
    ReworkedBytes out;
    // The mark is tested before the NUL search because marked UTF-16 need not hold a single NUL
    // byte.
    if (hasUtf16Mark(bytes)) {
        out.bytes = utf16AsUtf8(bytes.substr(2), bytes[0] == '\xFF', out.brokenUtf16);
    } else if (std::memchr(bytes.data(), '\0', bytes.size()) == nullptr) {
        return std::nullopt;
    } else if (const Utf16Shape shape = bytes.starts_with(kUtf8Bom) ? Utf16Shape::None : utf16ShapeOf(bytes);
               shape != Utf16Shape::None) {
        out.utf16WithoutMark = true;
        out.bytes = utf16AsUtf8(bytes, shape == Utf16Shape::LowFirst, out.brokenUtf16);
    } else {
        out.bytes = std::string(bytes);
    }
    // Searched after any conversion, so the zero high bytes of UTF-16 letters don't count as
    // dropped NULs.
    if (out.bytes.find('\0') != std::string::npos) {
        out.nulBytesDropped = true;
        out.bytes.erase(std::remove(out.bytes.begin(), out.bytes.end(), '\0'), out.bytes.end());
    }
    // Blanks alone are not refused if nothing was lost. The UTF-8 mark is left out because it
    // would count as a character.
    if ((out.nulBytesDropped || out.brokenUtf16) && !holdsACharacter(withoutUtf8Bom(out.bytes))) {
        out.refused = true;
        out.bytes.clear();
    }
    return out;
}

} // namespace orb::textscan
