/*
 * Decodes the MSA texts of the sample aerodromes into sector lists once, so that the drawing
 * benchmarks time the drawing alone. The first call runs computeDisplay on each record at one
 * fixed date and time; later calls return the same vector. An empty result ends the program with
 * status 1.
 */
#pragma once
// Every MSA entry of the world sample, decoded, with its aerodrome's variation text.
#include "SampleData.h"
#include "aerodromeinfo/AerodromeDisplay.h"

#include <string>
#include <vector>

namespace orb::bench {

struct MsaEntry {
    MsaSectorList msa;
    std::string variationText;
};

inline const std::vector<MsaEntry>& sampleMsaEntries() {
    static const std::vector<MsaEntry> entries = [] {
        DisplayInputs in;
        in.now = makeLocalDateTime(2026, 7, 15, 12, 0);
        std::vector<MsaEntry> out;
        const auto& world = sampleAerodromes();
        for (const AerodromeRecord& r : world.records()) {
            const AerodromeDisplay d = computeDisplay(r, world, sampleNavaids(), in);
            for (const MsaRecord& record : d.msaRecords) {
                out.push_back({ListeMSA(record.text), d.header.variationText});
            }
        }
        if (out.empty()) {
            std::cerr << "the sample holds no MSA entry\n";
            std::exit(1);
        }
        return out;
    }();
    return entries;
}

} // namespace orb::bench
