#pragma once
// The aerodrome, position and navaid indexes of the cycle in use, read once and read again only
// when the cycle or the file changes (another cycle, a reload, a new file dropped in the folder).
#include "aerodromes/AerodromeFile.h"
#include "aerodromes/NavaidFile.h"
#include "aerodromes/PositionIndex.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace orb {

class CycleFiles {
public:
    // Indexes of `cycle` in `dataFolder` (names resolved without regard to case). A cycle code
    // that is not four digits gives empty indexes. Each call checks the files' size and date
    // and parses a file again only when it changed.
    const AerodromeIndex& aerodromes(const std::filesystem::path& dataFolder, std::string_view cycle);
    const NavaidIndex& navaids(const std::filesystem::path& dataFolder, std::string_view cycle);
    // The aerodromes' positions by one-degree square, built once from the aerodrome index.
    const PositionIndex& positions(const std::filesystem::path& dataFolder, std::string_view cycle);

    // The same indexes, kept alive by the pointers returned even when a file is read again: what
    // a walk on worker threads holds.
    std::shared_ptr<const AerodromeIndex> sharedAerodromes(const std::filesystem::path& dataFolder, std::string_view cycle);
    std::shared_ptr<const NavaidIndex> sharedNavaids(const std::filesystem::path& dataFolder, std::string_view cycle);

    // Starts reading the aerodrome and navaid files of `cycle` on threads of their own, while the
    // caller does something else (the start-up builds its window meanwhile). The next call for the
    // same file takes what was read, waiting for it if need be; a file changed since the reading
    // began, or another cycle asked for, is read as if nothing had been read ahead.
    void readAhead(const std::filesystem::path& dataFolder, std::string_view cycle);

    // Forgets the indexes, so that the next call reads the files again.
    void reload();

private:
    struct Stamp {
        std::filesystem::path path;
        std::uintmax_t size = 0;
        std::filesystem::file_time_type modified{};
        bool operator==(const Stamp&) const = default;
    };
    static Stamp stampOf(const std::filesystem::path& dataFolder, const std::string& fileName);

    Stamp aerodromeStamp_;
    std::shared_ptr<const AerodromeIndex> aerodromes_;
    std::unique_ptr<PositionIndex> positions_; // of aerodromes_; dropped whenever it is read again
    Stamp navaidStamp_;
    std::shared_ptr<const NavaidIndex> navaids_;
};

// The highest cycle for which "APT<4 digits>.txt" exists in the folder (any case); empty when none.
std::string newestAerodromeCycle(const std::filesystem::path& dataFolder);

// The cycles that have an aerodrome file (names "APT" + 4 characters + ".txt", any case), in
// the order a folder listing gives them (alphabetical without regard to case).
std::vector<std::string> cyclesWithAerodromeFile(const std::filesystem::path& dataFolder);

} // namespace orb
