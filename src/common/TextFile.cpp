#include "common/TextFile.h"

#include "common/Windows1252.h"

#include <algorithm>
#include <fstream>
#include <utility>

namespace orb {
namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

bool continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Well-formed UTF-8: no stray continuation byte, no overlong form, no surrogate, nothing past
// U+10FFFF.
bool isUtf8(std::string_view text) {
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n;) {
        const unsigned char c = s[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        std::size_t len = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) {
            len = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            len = 3;
            low = c == 0xE0 ? 0xA0 : 0x80;
            high = c == 0xED ? 0x9F : 0xBF;
        } else if (c >= 0xF0 && c <= 0xF4) {
            len = 4;
            low = c == 0xF0 ? 0x90 : 0x80;
            high = c == 0xF4 ? 0x8F : 0xBF;
        } else {
            return false;
        }
        if (i + len > n || s[i + 1] < low || s[i + 1] > high) {
            return false;
        }
        for (std::size_t k = 2; k < len; ++k) {
            if (!continuation(s[i + k])) {
                return false;
            }
        }
        i += len;
    }
    return true;
}

// Where the line that starts at `start` ends (npos at the end of the text), and where the next
// one starts.
std::pair<std::size_t, std::size_t> lineEndAt(std::string_view text, std::size_t start) {
    const std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
        return {text.size(), text.size()};
    }
    const bool crLf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
    return {end, end + (crLf ? 2 : 1)};
}

} // namespace


std::optional<std::string> readFileBytes(const std::filesystem::path& path) {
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

std::string_view withoutUtf8Bom(std::string_view bytes) {
    return bytes.starts_with(kUtf8Bom) ? bytes.substr(kUtf8Bom.size()) : bytes;
}

std::string decodeTextBytes(std::string_view bytes) {
    if (bytes.starts_with(kUtf8Bom)) {
        bytes.remove_prefix(kUtf8Bom.size());
        if (isUtf8(bytes)) {
            return std::string(bytes);
        }
    }
    return decodeWindows1252(bytes);
}

std::string decodeTextFile(std::string_view bytes) {
    std::string text = decodeTextBytes(bytes);
    // Most files already end every line with CR LF: leave those as they are.
    bool crLfOnly = true;
    for (std::size_t at = text.find_first_of("\r\n"); at != std::string::npos && crLfOnly;
         at = text.find_first_of("\r\n", at + 2)) {
        crLfOnly = text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n';
    }
    if (crLfOnly) {
        return text;
    }
    std::string out;
    out.reserve(text.size() + text.size() / 32);
    const std::string_view view(text);
    for (std::size_t start = 0; start < view.size();) {
        const auto [end, next] = lineEndAt(view, start);
        out.append(view.substr(start, end - start));
        if (end < view.size()) {
            out.append("\r\n");
        }
        start = next;
    }
    return out;
}

std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        const auto [end, next] = lineEndAt(text, start);
        lines.emplace_back(text.substr(start, end - start));
        start = next;
    }
    return lines;
}

std::vector<std::string> splitRecords(std::string_view text) {
    std::string_view end = "\r\n";
    if (text.find(end) == std::string_view::npos) {
        const auto lineFeeds = std::count(text.begin(), text.end(), '\n');
        const auto returns = std::count(text.begin(), text.end(), '\r');
        end = lineFeeds >= returns ? "\n" : "\r";
    }
    std::vector<std::string> records;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t at = text.find(end, start);
        if (at == std::string_view::npos) {
            at = text.size();
        }
        records.emplace_back(text.substr(start, at - start));
        start = at + end.size();
    }
    return records;
}

std::optional<std::string> readTextFile(const std::filesystem::path& path) {
    auto bytes = readFileBytes(path);
    if (!bytes) {
        return std::nullopt;
    }
    return decodeTextFile(*bytes);
}

std::optional<std::vector<std::string>> readTextLines(const std::filesystem::path& path) {
    auto text = readTextFile(path);
    if (!text) {
        return std::nullopt;
    }
    return splitLines(*text);
}

} // namespace orb
