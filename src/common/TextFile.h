#pragma once
// Reading whole text files: raw bytes, or Windows-1252 lines decoded to UTF-8.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orb {

// The whole file as bytes; nullopt when it cannot be opened or read.
std::optional<std::string> readFileBytes(const std::filesystem::path& path);

// Splits on LF, dropping one CR before each LF; the last line is kept even without a line end,
// and a final line end does not add an empty line. A lone CR inside a line stays in the line.
std::vector<std::string> splitLines(std::string_view text);

// The file's lines, decoded from Windows-1252; nullopt when the file cannot be read.
std::optional<std::vector<std::string>> readTextLines(const std::filesystem::path& path);

} // namespace orb
