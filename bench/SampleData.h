#pragma once
// The bundled world cycle, read once per benchmark program; a missing sample ends the program
// with a message rather than timing empty work.
#include "aerodromeinfo/AerodromeDisplay.h"
#include "aerodromeinfo/Minima.h"
#include "aerodromes/AerodromeFile.h"
#include "aerodromes/NavaidFile.h"
#include "common/TextFile.h"
#include "common/VbText.h"
#include "common/Windows1252.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace orb::bench {

inline const std::filesystem::path kSampleDir = ORBELINS_SAMPLE_DIR;

inline const AerodromeIndex& sampleAerodromes() {
    static const AerodromeIndex index = [] {
        auto loaded = AerodromeIndex::load(kSampleDir / "APT2612.txt");
        if (!loaded.loadError().empty() || loaded.empty()) {
            std::cerr << "sample aerodrome file unusable: " << loaded.loadError() << "\n";
            std::exit(1);
        }
        return loaded;
    }();
    return index;
}

inline const NavaidIndex& sampleNavaids() {
    static const NavaidIndex index = NavaidIndex::load(kSampleDir / "Navaids2612.txt");
    return index;
}

// The ICAO codes of every aerodrome of the sample, in file order.
inline const std::vector<std::string>& sampleCodes() {
    static const std::vector<std::string> codes = [] {
        std::vector<std::string> out;
        for (const AerodromeRecord& record : sampleAerodromes().records()) {
            out.push_back(record.icao);
        }
        return out;
    }();
    return codes;
}

// A text file of the sample, decoded from Windows-1252.
inline std::string sampleText(std::string_view name) {
    const auto bytes = readFileBytes(kSampleDir / std::string(name));
    if (!bytes || bytes->empty()) {
        std::cerr << "sample file missing or empty: " << name << "\n";
        std::exit(1);
    }
    return decodeWindows1252(*bytes);
}

// The display of every aerodrome of the sample, navaids included, computed once.
inline const std::vector<AerodromeDisplay>& sampleDisplays() {
    static const std::vector<AerodromeDisplay> displays = [] {
        DisplayInputs in;
        in.showNavaids = 1;
        in.now = makeLocalDateTime(2026, 7, 15, 12, 0);
        std::vector<AerodromeDisplay> out;
        const AerodromeIndex& world = sampleAerodromes();
        out.reserve(world.size());
        for (const AerodromeRecord& r : world.records()) {
            out.push_back(computeDisplay(r, world, sampleNavaids(), in));
        }
        return out;
    }();
    return displays;
}

// The category C approach minima file of the sample cycle, decoded, and its index.
inline const std::string& sampleMinimaText() {
    static const std::string text = sampleText(minimaFileName("2612", 'C'));
    return text;
}

inline const MinimaIndex& sampleMinimaIndex() {
    static const MinimaIndex index = MinimaIndex::parse(sampleMinimaText());
    return index;
}

// Up to 400 IATA codes of the sample's aerodromes, in file order.
inline const std::vector<std::string>& sampleStations() {
    static const std::vector<std::string> codes = [] {
        std::vector<std::string> out;
        for (const AerodromeRecord& record : sampleAerodromes().records()) {
            if (record.iata.size() == 3 && out.size() < 400) {
                out.push_back(record.iata);
            }
        }
        return out;
    }();
    return codes;
}

// A generated schedule of 30,000 legs of the group between the sample's stations (deterministic,
// synthetic): a carrier record, then 200-column flight legs.
inline const std::string& syntheticSchedule() {
    static const std::string text = [] {
        const std::vector<std::string>& codes = sampleStations();
        const char* types[] = {"772", "77W", "320", "32A", "789", "773", "359", "388"};
        std::string out(200, ' ');
        out.replace(0, 13, "2UZQ  0008S24");
        out.replace(21, 14, "26OCT2405MAY24");
        out += "\n";
        unsigned seed = 12345;
        const auto next = [&seed] { return seed = seed * 1103515245u + 12345u; };
        for (int i = 0; i < 30000; ++i) {
            std::string r(200, ' ');
            const auto put = [&r](std::size_t column, const std::string& t) {
                r.replace(column - 1, t.size(), t);
            };
            put(1, "3 ZQ ");
            put(6, formatNumber(next() % 9999 + 1, "0000"));
            put(15, "05MAY24");
            put(22, "26OCT24");
            put(29, (next() % 2) ? "1234567" : "1 3 5 7");
            put(37, codes[next() % codes.size()]);
            put(40, formatNumber(next() % 24, "00") + "30");
            put(48, "+0100");
            put(55, codes[next() % codes.size()]);
            put(58, "1200");
            put(66, "-0300");
            put(73, types[next() % 8]);
            put(129, (next() % 10) ? "ZQ" : "QJ");
            out += r + "\n";
        }
        return out;
    }();
    return text;
}

} // namespace orb::bench
