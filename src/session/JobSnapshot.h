#pragma once
// What a long job reads of the cycle in use, taken as it starts and held to its end: the cycle's
// code (which names the files the job writes), shared ownership of every index and file content
// it may read, and the aerodromes' displays computed from them with the window's options as they
// were. The user may switch cycles, load, save or refresh files while the job lets events run: the
// job's copy stays the one it started with, alive and unchanged. A job's work functions take it by
// value and never read the window's current cycle or a file cache.
#include "aerodromeinfo/AerodromeDisplay.h"
#include "aerodromeinfo/Minima.h"
#include "aerodromeinfo/StatusPanelView.h"
#include "aerodromes/AerodromeFile.h"
#include "aerodromes/NavaidFile.h"
#include "fleetstatus/SecurityList.h"
#include "fleetstatus/StatusFile.h"
#include "fleetstatus/Studies.h"
#include "fmscontent/FmsContent.h"
#include "programme/ProgrammeFile.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace orb {

struct JobSnapshot {
    std::filesystem::path dataFolder;
    std::string cycle; // four digits: the cycle in use when the job started
    // The indexes and contents of that cycle; a null pointer reads as a missing file. The aerodrome
    // and navaid indexes are never null (an index of a missing file is empty).
    std::shared_ptr<const AerodromeIndex> aerodromes;
    std::shared_ptr<const NavaidIndex> navaids;
    std::shared_ptr<const StatusFileIndex> status;
    std::shared_ptr<const MinimaIndex> minima; // of the short minima texts' category
    char minimaCategory = 'C';                  // that category
    std::shared_ptr<const StudiesFile> studies;
    std::shared_ptr<const SecurityList> security;
    std::shared_ptr<const FmsContent> fms;
    std::shared_ptr<const ProgrammeFile> programme;
    // Whether a code was an entry of the window's aerodrome list; safe from several threads.
    std::function<bool(const std::string& icao)> inAerodromeList;
    // The fleet-status panel of an aerodrome as the window shows it, from these files and the
    // window's option boxes as they were; safe to call from several threads at once.
    std::function<StatusPanelView(const std::string& icao)> statusOf;
    // An aerodrome of `aerodromes` computed without showing it; nullopt when the file lacks it.
    // Each is safe to call from several threads at once.
    using DisplayOf = std::function<std::optional<AerodromeDisplay>(const std::string& icao)>;
    DisplayOf displayOf;      // as the window shows it, navaids as its option asks
    DisplayOf scanDisplayOf;  // as a scan reads it: the header values, without navaids
    DisplayOf chartDisplayOf; // with the navaids and what the chart at zoom 0.2 hands back
};

} // namespace orb
