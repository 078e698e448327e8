/*
 * Keeps the parsed aerodrome and navaid indexes of one cycle and parses a file again only when its
 * stamp of path, size and date differs. The two shared getters do the work: stamp the file,
 * compare, take what was read ahead, else load. The reference getters go through them, and the
 * position index is derived from the aerodrome index. No lock guards the members, so calls on one
 * object must not overlap. The free functions at the end list the cycles present in a folder and
 * pick the newest.
 */
#include "aerodromes/CycleFiles.h"

#include "common/Airac.h"
#include "common/DataFiles.h"
#include "common/FileCache.h"
#include "common/VbText.h"

namespace orb {

CycleFiles::Stamp CycleFiles::stampOf(const std::filesystem::path& dataFolder, const std::string& fileName) {
    Stamp stamp;
    const auto path = resolveDataFile(dataFolder, fileName);
    if (!path) {
        // An unresolved file still gets a path, with size 0 and a default date, so the stamp
        // changes once the file appears.
        stamp.path = dataFolder / fileName;
        return stamp;
    }
    // The error-code overloads do not throw if the file vanishes after it was resolved.
    std::error_code ec;
    stamp.path = *path;
    stamp.size = std::filesystem::file_size(*path, ec);
    stamp.modified = std::filesystem::last_write_time(*path, ec);
    return stamp;
}

// The reference is to the object the member holds: a later call that reads again, or a reload,
// ends its life unless a shared pointer still holds it.
const AerodromeIndex& CycleFiles::aerodromes(const std::filesystem::path& dataFolder, std::string_view cycle) {
    return *sharedAerodromes(dataFolder, cycle);
}

const NavaidIndex& CycleFiles::navaids(const std::filesystem::path& dataFolder, std::string_view cycle) {
    return *sharedNavaids(dataFolder, cycle);
}

void CycleFiles::readAhead(const std::filesystem::path& dataFolder, std::string_view cycle) {
    if (!isCycleCode(cycle)) {
        return;
    }
    // No member changes here; the shared getters collect the result later through take().
    if (const auto path = resolveDataFile(dataFolder, aerodromeFileName(cycle))) {
        FileReadAhead<AerodromeIndex>::startReading(*path, [](const std::filesystem::path& file) {
            return std::make_shared<const AerodromeIndex>(AerodromeIndex::load(file));
        });
    }
    if (const auto path = resolveDataFile(dataFolder, navaidFileName(cycle))) {
        FileReadAhead<NavaidIndex>::startReading(*path, [](const std::filesystem::path& file) {
            return std::make_shared<const NavaidIndex>(NavaidIndex::load(file));
        });
    }
}

std::shared_ptr<const AerodromeIndex> CycleFiles::sharedAerodromes(const std::filesystem::path& dataFolder,
                                                                   std::string_view cycle) {
    const std::string name = isCycleCode(cycle) ? aerodromeFileName(cycle) : std::string();
    const Stamp stamp = name.empty() ? Stamp{} : stampOf(dataFolder, name);
    // A fresh stamp equals the empty stamp of an invalid cycle code, so the null test is what
    // makes the first call build an index.
    if (!aerodromes_ || !(stamp == aerodromeStamp_)) {
        aerodromes_ = name.empty() ? nullptr : FileReadAhead<AerodromeIndex>::take(fileStamp(stamp.path));
        if (!aerodromes_) {
            aerodromes_ = std::make_shared<const AerodromeIndex>(name.empty() ? AerodromeIndex() : AerodromeIndex::load(stamp.path));
        }
        // This stamp was taken before the file was read, so a change made during the read shows up
        // as a difference at the next call.
        aerodromeStamp_ = stamp;
        positions_.reset();
    }
    return aerodromes_;
}

std::shared_ptr<const NavaidIndex> CycleFiles::sharedNavaids(const std::filesystem::path& dataFolder,
                                                             std::string_view cycle) {
    const std::string name = isCycleCode(cycle) ? navaidFileName(cycle) : std::string();
    const Stamp stamp = name.empty() ? Stamp{} : stampOf(dataFolder, name);
    if (!navaids_ || !(stamp == navaidStamp_)) {
        navaids_ = name.empty() ? nullptr : FileReadAhead<NavaidIndex>::take(fileStamp(stamp.path));
        if (!navaids_) {
            navaids_ = std::make_shared<const NavaidIndex>(name.empty() ? NavaidIndex() : NavaidIndex::load(stamp.path));
        }
        navaidStamp_ = stamp;
    }
    return navaids_;
}

const PositionIndex& CycleFiles::positions(const std::filesystem::path& dataFolder, std::string_view cycle) {
    // This call comes first because it may drop positions_ when the aerodrome file is read again.
    const AerodromeIndex& index = aerodromes(dataFolder, cycle);
    if (!positions_) {
        positions_ = std::make_unique<PositionIndex>(PositionIndex::build(index));
    }
    return *positions_;
}

void CycleFiles::reload() {
    // The stamps stay as they are; the null pointers alone force the next read.
    aerodromes_.reset();
    positions_.reset();
    navaids_.reset();
}

std::vector<std::string> cyclesWithAerodromeFile(const std::filesystem::path& dataFolder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(dataFolder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // 11 is 3 for "APT", 4 for the cycle and 4 for ".txt".
        if (name.size() == 11 && globMatchIgnoreCase("APT????.txt", name) && it->is_regular_file(ec)) {
            names.push_back(name);
        }
    }
    sortListBox(names);
    std::vector<std::string> cycles;
    for (const std::string& name : names) {
        // "APT2401.txt" gives "2401"; the four characters are not checked to be digits here.
        cycles.push_back(name.substr(3, 4));
    }
    return cycles;
}

std::string newestAerodromeCycle(const std::filesystem::path& dataFolder) {
    std::string best;
    for (const std::string& cycle : cyclesWithAerodromeFile(dataFolder)) {
        // Names such as "APTabcd.txt" are dropped here, and cycleOrder decides which is newest,
        // not the listing order.
        if (isCycleCode(cycle) && (best.empty() || cycleOrder(cycle) > cycleOrder(best))) {
            best = cycle;
        }
    }
    return best;
}

} // namespace orb
