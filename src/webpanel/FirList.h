#pragma once
// The flight information regions of the decoder's data: which FIR file of the decoder's folder to
// read, and the entries of the FIR list made from it ("LFFF Paris").
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orb {

// The file names the FIR list reads, matched without regard to case.
inline constexpr std::string_view kFirFilePattern = "FIRs*.txt";

// The entries of the FIR list from a FIR file's text (UTF-8), in file order. Lines end with CR LF
// and fields are separated by "|": field 0 is the region's code, field 1 its name. The name is
// cleaned (every "FIR", then every "UIR" removed, blanks trimmed, every "/" removed) and an entry
// "<field 0> <name title-cased>" is added when the cleaned name differs from the previous line's,
// so a region's FIR and UIR lines give one entry. A last line without a line end is read like the
// others; empty lines add nothing and do not break a run of one region's lines.
std::vector<std::string> firListEntries(std::string_view text);

// The last "FIRs*.txt" file of `folder` in alphabetical order of the names, without regard to
// ASCII case (hidden files and folders are not listed); nullopt when there is none or the folder
// cannot be read.
std::optional<std::filesystem::path> latestFirFile(const std::filesystem::path& folder);

// The folder of the decoder whose path the settings hold: the path itself when it names a
// folder, its parent otherwise; empty when the setting is empty.
std::filesystem::path decoderFolder(std::string_view decoderSetting);

// The entries of the latest FIR file of `folder`, read by the text reader and in list-box order
// (case-insensitive, duplicates kept); nullopt when there is no FIR file or it cannot be read.
std::optional<std::vector<std::string>> readFirList(const std::filesystem::path& folder);

} // namespace orb
