#include "comparison/DifferenceReport.h"

#include "common/Arinc.h"
#include "common/TextReplace.h"
#include "common/VbText.h"

#include <cmath>
#include <algorithm>

namespace orb {
namespace {

constexpr std::string_view kCrLf = "\r\n";
// Line breaks the rewrite adds are marked with this character until the block's own line ends
// have had their dashed separators, then become CR LF too.
constexpr char kAddedBreak = '\x01';

// A list of entries each ended by "|", on one line or several, with `separator` between entries.
std::string joinLines(std::string_view text, std::string_view separator) {
    return Replace(Replace(text, "|\r\n", "\r\n"), "|", separator);
}

// An entry of a frequency list ends with "H" when the service runs round the clock.
std::string frequencyText(std::string_view block) {
    std::string out;
    std::size_t begin = 0;
    while (begin <= block.size()) {
        auto end = block.find_first_of("|\r\n", begin);
        if (end == std::string_view::npos) {
            end = block.size();
        }
        std::string entry(block.substr(begin, end - begin));
        if (entry.ends_with('H')) {
            entry.pop_back();
            entry += " (H24)";
        }
        if (!entry.empty()) {
            out += entry + std::string(kCrLf);
        }
        begin = end + 1;
    }
    return out;
}

// Feet to whole metres, a half going to the even neighbour, in integers when the feet are whole.
long long metresFromFeet(double feet) {
    if (feet == std::floor(feet) && std::fabs(feet) < 1e12) {
        const long long tenThousandths = static_cast<long long>(feet) * 3048;
        long long metres = tenThousandths / 10000;
        const long long rest = tenThousandths % 10000;
        if (rest > 5000 || (rest == 5000 && metres % 2 != 0)) {
            ++metres;
        }
        return metres;
    }
    return static_cast<long long>(roundHalfEven(feet * 0.3048));
}

std::string rewriteRunwayLine(std::string line) {
    // The threshold position: the first "po" past the designator and length that opens a position.
    for (auto po = line.find("po", 5); po != std::string::npos; po = line.find("po", po + 1)) {
        if (po + 2 < line.size() && (line[po + 2] == 'N' || line[po + 2] == 'S')) {
            const std::string position = line.substr(po, 21);
            line = Replace(line, position, std::string(1, kAddedBreak) + FormateDMS(position));
            break;
        }
    }
    line = Replace(line, "sd0", std::string(1, kAddedBreak));
    line = Replace(line, "sd", std::string(1, kAddedBreak) + "Seuil décalé: ");
    return Replace(line, "revt", " ");
}

// The aerodrome's position in degrees, minutes and seconds when it reads; otherwise what the
// record holds, said to be no position, so that no place is shown for it.
std::string positionText(std::string_view field) {
    if (const auto position = readArincPosition(field)) {
        return FormateDMS("po" + position->text());
    }
    return unreadablePositionText(field);
}

} // namespace

std::string FormateDMS(std::string_view taggedPosition) {
    const std::string s = Mid(taggedPosition, 3);
    return Mid(s, 1, 1) + Mid(s, 2, 2) + "° " + Mid(s, 4, 2) + "' " + Mid(s, 6, 2) + "." + Mid(s, 8, 2) + "'' " +
           Mid(s, 10, 1) + " " + Mid(s, 11, 3) + "° " + Mid(s, 14, 2) + "' " + Mid(s, 16, 2) + "." + Mid(s, 18, 2) +
           "'' ";
}

std::string typeWord(std::string_view typeField) {
    if (typeField.empty()) {
        return {};
    }
    switch (typeField.front()) {
    case 'M': return "Militaire";
    case 'C': return "Civil";
    case 'B':
    case 'J': return "Militaire/Civil";
    case 'U':
    case ' ': return "Inconnu";
    case 'A': return "Abandonné";
    case 'P': return "Privé";
    default: return {};
    }
}

std::string longestRunwayText(std::string_view longestRunwayFt) {
    return "Piste la plus longue: " + std::to_string(metresFromFeet(Val(longestRunwayFt))) + " m";
}

std::string rewriteRunwayBlock(std::string_view runwayBlock) {
    std::string block = Replace(runwayBlock, "\r\n\r\n", "\r\n");
    std::string out;
    std::size_t begin = 0;
    while (begin < block.size()) {
        auto end = block.find(kCrLf, begin);
        const bool hasEnd = end != std::string::npos;
        if (!hasEnd) {
            end = block.size();
        }
        out += rewriteRunwayLine(block.substr(begin, end - begin));
        if (hasEnd) {
            out += "\r\n----------------\r\n";
        }
        begin = hasEnd ? end + 2 : end;
    }
    out = Replace(out, std::string(1, kAddedBreak), kCrLf);
    out = Replace(out, "pcn", " ");
    out = Replace(out, "ILSC", " ILS class ");
    out = Replace(out, "X", " x ");
    return Replace(out, "/ x /", "/X/");
}

std::string reportFieldText(int field, const RecordFields& fields, int side) {
    const auto f = [&](int k) -> const std::string& { return fields[static_cast<std::size_t>(k)]; };
    switch (field) {
    case FieldIata:
    case FieldName:
    case FieldVariation:
    case FieldElevation: return f(field);
    case FieldType: return typeWord(f(FieldType));
    case FieldLongestRunway: return longestRunwayText(f(FieldLongestRunway));
    case FieldPosition: return positionText(f(FieldPosition));
    case FieldRunways: return rewriteRunwayBlock(f(FieldRunways));
    case FieldIls: return joinLines(f(FieldIls), " - ");
    case FieldFrequencies: return frequencyText(f(FieldFrequencies));
    case FieldApproaches:
    case FieldSids:
    case FieldStars: return joinLines(f(field), kCrLf);
    case FieldMsa: return side == 0 ? "MSA modifiées" : "";
    case FieldRunwayCount: {
        std::string designators;
        std::size_t begin = 0;
        const std::string& block = f(FieldRunways);
        while (begin < block.size()) {
            auto end = block.find(kCrLf, begin);
            if (end == std::string::npos) {
                end = block.size();
            }
            designators += block.substr(begin, std::min<std::size_t>(5, end - begin)) + std::string(kCrLf);
            begin = end + 2;
        }
        return designators;
    }
    default: return {};
    }
}

} // namespace orb
