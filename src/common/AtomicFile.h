#pragma once
// Writing an output file whole or not at all.
#include <filesystem>
#include <string>
#include <string_view>

namespace orb {

// Writes `bytes` to a temporary file in the target's folder, flushes it to disk, then renames it
// over `target`. On any failure the temporary file is removed, the previous target is left as it
// was, false is returned and `error` (when given) says why.
bool writeFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                         std::string* error = nullptr);

} // namespace orb
