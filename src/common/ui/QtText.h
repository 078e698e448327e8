#pragma once
// The core's text (UTF-8 in std::string) as Qt text.
#include <QString>

#include <string_view>

namespace orb {

// `utf8` as a QString; invalid bytes become replacement characters.
inline QString q(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

} // namespace orb
