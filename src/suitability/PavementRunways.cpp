#include "suitability/PavementRunways.h"

#include "common/VbText.h"

#include <algorithm>

namespace orb {
namespace {

PavementAerodrome fromRecord(const AerodromeIndex& index, const AerodromeRecord* record) {
    PavementAerodrome out;
    if (!record) {
        return out;
    }
    out.found = true;
    out.icao = record->icao;
    out.iata = record->iata;
    out.name = record->name;
    for (std::string_view line : index.recordLines(*record)) {
        if (!line.starts_with("RW")) {
            continue;
        }
        PavementRunway runway;
        const std::size_t pcn = line.find("pcn");
        runway.sortPrefix = pcn != std::string_view::npos ? std::string(line.substr(pcn + 3, 3)) : Mid(line, 3, 3);
        runway.designator = std::string(trim(line.substr(0, 5)));
        runway.line = std::string(line);
        out.runways.push_back(std::move(runway));
    }
    std::stable_sort(out.runways.begin(), out.runways.end(), [](const PavementRunway& a, const PavementRunway& b) {
        return listBoxLess(a.sortPrefix + " " + a.line, b.sortPrefix + " " + b.line);
    });
    return out;
}

bool allDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string leadingDigits(std::string_view text) {
    std::size_t n = 0;
    while (n < text.size() && text[n] >= '0' && text[n] <= '9') {
        ++n;
    }
    return std::string(text.substr(0, n));
}

} // namespace

std::vector<std::string> PavementAerodrome::designatorList() const {
    std::vector<std::string> out;
    for (auto it = runways.rbegin(); it != runways.rend(); ++it) {
        out.push_back(it->designator);
    }
    return out;
}

PavementAerodrome pavementAerodrome(const AerodromeIndex& index, std::string_view icao) {
    return fromRecord(index, index.find(icao));
}

PavementAerodrome pavementAerodromeByIata(const AerodromeIndex& index, std::string_view iata) {
    return fromRecord(index, iata.empty() ? nullptr : index.findByIata(iata));
}

bool acceptedPcnNumber(std::string_view text) {
    const double n = Val(text);
    return n >= 1 && n <= 200;
}

bool acceptedPcnLetter(int field, std::string_view text) {
    if (text.size() != 1) {
        return false;
    }
    static const std::string_view kSets[] = {"FR", "ABCD", "WXYZ", "TU"};
    return field >= 4 && field <= 7 && kSets[field - 4].find(text[0]) != std::string_view::npos;
}

std::string refusedPcnNote(std::string_view number) {
    return "PCN " + std::string(number) + " refusé : le nombre doit être compris entre 1 et 200.";
}

std::string overloadMarginCaption(std::string_view pavement) {
    if (pavement == "F") return "(10%)";
    if (pavement == "R") return "(5%)";
    return {};
}

RunwayPavementFields parseRunwayPavement(std::string_view line) {
    RunwayPavementFields f;
    const std::size_t revt = line.find("revt");
    const std::size_t pcn = line.find("pcn");
    if (revt != std::string_view::npos && pcn != std::string_view::npos && revt + 4 <= pcn) {
        f.surface = std::string(line.substr(revt + 4, pcn - revt - 4));
    }
    if (pcn != std::string_view::npos) {
        f.publishedPcn = std::string(trim(line.substr(pcn + 3)));
    }
    const std::vector<std::string> parts = Split(f.publishedPcn, "/");
    const std::string number(trim(fieldAt(parts, 0)));
    if (acceptedPcnNumber(number)) {
        f.number = number;
    } else if (!number.empty()) {
        f.note = refusedPcnNote(number);
    }
    std::string* letters[] = {&f.pavement, &f.subgrade, &f.tyre, &f.evaluation};
    for (int i = 0; i < 4; ++i) {
        const std::string letter = toUpperAscii(trim(fieldAt(parts, static_cast<std::size_t>(i + 1))));
        if (acceptedPcnLetter(4 + i, letter)) {
            *letters[i] = letter;
        }
    }

    // Size: after the blank that ends the designator, the length, a capital X and the width
    // (which may be followed at once by "p", "I" or anything else).
    const std::size_t blank = line.find(' ', 2);
    if (blank != std::string_view::npos) {
        const std::string_view rest = line.substr(blank + 1);
        const std::size_t x = rest.find('X');
        if (x != std::string_view::npos) {
            const std::string length(rest.substr(0, x));
            const std::string width = leadingDigits(rest.substr(x + 1));
            if (allDigits(length) && !width.empty()) {
                f.lengthM = Val(length);
                f.widthM = Val(width);
                f.size = length + "m X " + width + "m";
                f.sizeTag = length + "|" + width;
            }
        }
    }
    f.sizeWarning = f.size.empty() || f.lengthM < 2000 || f.widthM < 45;
    return f;
}

} // namespace orb
