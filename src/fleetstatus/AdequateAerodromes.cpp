#include "fleetstatus/AdequateAerodromes.h"

#include "common/TextFile.h"

namespace orb {

std::unordered_set<std::string> adequateAerodromes(std::string_view statusText) {
    std::unordered_set<std::string> codes;
    for (const std::string& line : splitLines(statusText)) {
        for (const char* level : {"PPV1", "PPV2", "PPV3"}) {
            if (line.find(level) != std::string::npos) {
                codes.insert(line.substr(0, 4));
                break;
            }
        }
    }
    return codes;
}

} // namespace orb
