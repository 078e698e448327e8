#include "common/TextUtf16.h"

#include "common/TextByteScan.h"
#include "common/Utf8.h"

#include <algorithm>
#include <cstddef>

namespace orb::textscan {

Utf16Shape utf16ShapeOf(std::string_view bytes) {
    const std::size_t pairs = std::min<std::size_t>(bytes.size(), 512) / 2;
    std::size_t evenNuls = 0;
    std::size_t oddNuls = 0;
    for (std::size_t i = 0; i < pairs; ++i) {
        evenNuls += bytes[2 * i] == '\0' ? 1 : 0;
        oddNuls += bytes[2 * i + 1] == '\0' ? 1 : 0;
    }
    const auto most = [pairs](std::size_t nuls) { return 2 * nuls > pairs; };
    if (most(oddNuls) && !most(evenNuls)) {
        return Utf16Shape::LowFirst;
    }
    if (most(evenNuls) && !most(oddNuls)) {
        return Utf16Shape::HighFirst;
    }
    return Utf16Shape::None;
}

std::string utf16AsUtf8(std::string_view units, bool lowFirst, bool& broken) {
    const auto* s = reinterpret_cast<const unsigned char*>(units.data());
    const std::size_t n = units.size();
    const auto unit = [&](std::size_t i) -> char32_t {
        return lowFirst ? s[i] | (s[i + 1] << 8) : (s[i] << 8) | s[i + 1];
    };
    std::string out(kUtf8Bom);
    out.reserve(kUtf8Bom.size() + n / 2 * 3);
    std::size_t i = 0;
    for (; i + 1 < n; i += 2) {
        const char32_t u = unit(i);
        if (u < 0xD800 || u > 0xDFFF) {
            appendUtf8(out, u);
        } else if (u <= 0xDBFF && i + 3 < n && unit(i + 2) >= 0xDC00 && unit(i + 2) <= 0xDFFF) {
            appendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (unit(i + 2) - 0xDC00));
            i += 2;
        } else {
            broken = true;
        }
    }
    if (i < n) {
        broken = true;
    }
    return out;
}

} // namespace orb::textscan
