#pragma once
// Starting the companion programs (the company update tool, the decoder, the chart viewer) from
// the path the user configured, with an argument list, never through a shell.
#include <QStringList>

#include <filesystem>
#include <string>

namespace orb {

// Settings keys of the companion programs' paths (section "data").
inline constexpr const char* kUpdateToolKey = "MajDravik";
inline constexpr const char* kDecoderKey = "DravikDecoder";
inline constexpr const char* kChartViewerKey = "Visionneuse";

struct CompanionStart {
    bool started = false;
    std::string message; // why it did not start, in French; empty when it started
};

// Starts `program` detached in `workingFolder`. `label` names the program in the message
// ("L'outil de mise à jour"). An empty path means the program is not configured.
CompanionStart startCompanion(const std::string& label, const std::filesystem::path& program,
                              const QStringList& arguments, const std::filesystem::path& workingFolder);

// True when `program` is set and names an executable file.
bool companionInstalled(const std::filesystem::path& program);

} // namespace orb
