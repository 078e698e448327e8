#pragma once
// Starting the companion programs (the company update tool, the decoder, the chart viewer) from
// the path the user configured, with an argument list, never through a shell.
#include <QStringList>

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

namespace orb {

// Settings keys of the companion programs' paths (section "data").
inline constexpr const char* kUpdateToolKey = "MajDravik";
inline constexpr const char* kDecoderKey = "DravikDecoder";
inline constexpr const char* kChartViewerKey = "Visionneuse";

struct CompanionStart {
    bool started = false;
    std::string message; // why it did not start, in French; empty when it started
};

// Starts `program` detached in `workingFolder`, only when companionTamperRisk finds nothing; the
// canonical path examined is the one started.
// `label` names the program in the message ("L'outil de mise à jour"). An empty path means the
// program is not configured.
CompanionStart startCompanion(const std::string& label, const std::filesystem::path& program,
                              const QStringList& arguments, const std::filesystem::path& workingFolder);

// Why `program` must not be started because someone else could have changed it. Its path is
// made canonical first (links and ".." resolved), then the file and every folder above it up to
// the root are examined: none may be writable by its group or by all users (a sticky folder owned
// by this user or root, as /tmp, excepted) nor belong to another user than this one or root.
// Empty when it is safe to start (or cannot be found: startCompanion then refuses it as not found).
std::string companionTamperRisk(const std::filesystem::path& program);

// True when `program` is set and names an executable file.
bool companionInstalled(const std::filesystem::path& program);

// The chart sections of the chart viewer, in the order of the menu entries 85 to 93.
inline constexpr std::array<std::string_view, 9> kChartSections = {"ALL", "EOS", "CCI", "AOI", "GND",
                                                                   "SPT", "SID", "STA", "APP"};

// The chart viewer's one argument: the aerodrome code followed directly by the section ("LFPG"
// and "ALL" give "LFPGALL"). Empty unless the code is four capital letters or digits and the
// section one of kChartSections, so that nothing else reaches the viewer's command line.
QString chartViewerArgument(std::string_view code, std::string_view section);

} // namespace orb
