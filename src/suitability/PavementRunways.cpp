/*
 * Turns an aerodrome record into a sorted runway list, and one runway line into the fields the
 * pavement window shows. Both lookups go through fromRecord, which keeps each "RW" line whole so
 * that parseRunwayPavement can read surface, PCN and size from it later. That parsing uses the
 * same number and letter checks as are offered for single fields, so both accept the same values.
 * Nothing is kept between calls.
 */
#include "suitability/PavementRunways.h"

#include "aerodromeinfo/RunwayLabels.h"
#include "common/Numbers.h"
#include "common/VbText.h"

#include <algorithm>
#include <optional>

namespace orb {
namespace {

bool allDigits(std::string_view text);
std::string runwaySortKey(const PavementRunway& runway);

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
        // With "pcn80/F/A/W/T" the prefix is "80/". The substr cannot throw when "pcn" ends the
        // line, since its start is then the line's length and the prefix is just empty.
        runway.sortPrefix = pcn != std::string_view::npos ? std::string(line.substr(pcn + 3, 3)) : Mid(line, 3, 3);
        runway.designator = std::string(trim(line.substr(0, 5)));
        runway.line = std::string(line);
        out.runways.push_back(std::move(runway));
    }
    std::stable_sort(out.runways.begin(), out.runways.end(), [](const PavementRunway& a, const PavementRunway& b) {
        return listBoxLess(runwaySortKey(a), runwaySortKey(b));
    });
    return out;
}

bool allDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The sort key of a runway entry: its prefix with the leading number widened to three digits,
// so that a PCN of 100 sorts after one of 80 ("080/") rather than before it.
std::string runwaySortKey(const PavementRunway& runway) {
    const std::string_view prefix = trim(runway.sortPrefix);
    std::size_t digits = 0;
    while (digits < prefix.size() && prefix[digits] >= '0' && prefix[digits] <= '9') {
        ++digits;
    }
    // "80/" has two leading digits and gets one zero, "5/F" gets two and becomes "005/F". A prefix
    // with no leading digit, or with three, is left as it is.
    std::string key = digits > 0 && digits < 3 ? std::string(3 - digits, '0') : std::string();
    key += prefix;
    // The whole line follows the prefix so that runways with the same PCN number are ordered by
    // their text.
    return key + " " + runway.line;
}

// A number written as unsigned digits, optionally a full stop or a comma and more digits (none
// yet while the user types "52."); nothing else.
std::optional<double> unsignedDecimal(std::string_view text) {
    const std::size_t separator = text.find_first_of(".,");
    const std::string_view whole = text.substr(0, separator);
    const std::string_view fraction =
        separator == std::string_view::npos ? std::string_view() : text.substr(separator + 1);
    // "52," passes because an empty fraction is allowed, ".5" fails because the whole part needs a
    // digit, and "1.2.3" fails because the fraction "2.3" is not all digits. Signs, exponents and
    // inner blanks are refused here too, before ValLocale converts the text.
    if (!allDigits(whole) || (!fraction.empty() && !allDigits(fraction))) {
        return std::nullopt;
    }
    return ValLocale(text);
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
    // Row r of this list is runways[size - 1 - r], so code that goes from a shown row back to a
    // runway must count from the end.
    for (auto it = runways.rbegin(); it != runways.rend(); ++it) {
        out.push_back(it->designator);
    }
    return out;
}

PavementAerodrome pavementAerodrome(const AerodromeIndex& index, std::string_view icao) {
    return fromRecord(index, index.find(icao));
}

PavementAerodrome pavementAerodromeByIata(const AerodromeIndex& index, std::string_view iata) {
    // An empty code gives an aerodrome that is not found, without asking the index.
    return fromRecord(index, iata.empty() ? nullptr : index.findByIata(iata));
}

std::optional<double> pcnNumber(std::string_view text) {
    const std::size_t slash = text.find('/');
    return unsignedDecimal(trim(text.substr(0, slash)));
}

bool acceptedPcnNumber(std::string_view text) {
    const std::optional<double> n = pcnNumber(text);
    // Both bounds are accepted: "1" and "200" pass, "0.5" and "200,5" do not.
    return n && *n >= 1 && *n <= 200;
}

bool acceptedPcnLetter(int field, std::string_view text) {
    if (text.size() != 1) {
        return false;
    }
    static const std::string_view kSets[] = {"FR", "ABCD", "WXYZ", "TU"};
    // Field 4 uses kSets[0] and field 7 kSets[3]. The range test must stay first, as it stops the
    // expression before an index outside the array is used.
    return field >= 4 && field <= 7 && kSets[field - 4].find(text[0]) != std::string_view::npos;
}

std::string refusedPcnNote(std::string_view text) {
    // Call it for a text that acceptedPcnNumber has refused: it checks only whether a number can
    // be read, so the range note would be given for "80" as well.
    if (!pcnNumber(text)) {
        return "PCN illisible : «" + std::string(trim(text)) + "»";
    }
    return "PCN " + std::string(trim(text.substr(0, text.find('/')))) +
           " refusé : le nombre doit être compris entre 1 et 200.";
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
    // The order test keeps the unsigned length from wrapping round when "pcn" comes before the end
    // of "revt". With "revt" at 10 and "pcn" at 20, the surface is the 6 characters from 14.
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
    } else if (!f.publishedPcn.empty()) {
        // A line with nothing after "pcn" does not come here, and so has neither a number nor a
        // PCN note.
        f.note = refusedPcnNote(f.publishedPcn);
    }
    std::string* letters[] = {&f.pavement, &f.subgrade, &f.tyre, &f.evaluation};
    bool allLetters = true;
    for (int i = 0; i < 4; ++i) {
        // Part i + 1 is checked as field 4 + i: in "52/F/B/X/T", i = 1 takes "B" as field 5, the
        // subgrade. Lower-case letters are accepted because they are raised first.
        const std::string letter = toUpperAscii(trim(fieldAt(parts, static_cast<std::size_t>(i + 1))));
        if (acceptedPcnLetter(4 + i, letter)) {
            *letters[i] = letter;
        } else {
            allLetters = false;
        }
    }
    // A note about the number goes before one about the letters, so missing letters are reported
    // only when the number was accepted.
    if (f.note.empty() && !f.number.empty() && !allLetters) {
        f.note = "PCN incomplet : «" + f.publishedPcn + "»";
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
            // Everything before the X must be digits, while the width is just the digits that
            // follow it. "RW09 3000X45p" gives 3000 and 45, the size "3000m X 45m" and the tag
            // "3000|45".
            if (allDigits(length) && !width.empty()) {
                f.lengthM = Val(length);
                f.widthM = Val(width);
                f.size = length + "m X " + width + "m";
                f.sizeTag = length + "|" + width;
            }
        }
    }
    // A runway of exactly 2000 by 45 gives no warning.
    f.sizeWarning = f.size.empty() || f.lengthM < 2000 || f.widthM < 45;

    // This check stays last because it clears what was read above and its note replaces a PCN
    // note. The surface and the published PCN are kept, so they can still be shown.
    f.figureRefusal = runwayLineFiguresRefusal(line);
    if (!f.figureRefusal.empty()) {
        for (std::string* part : {&f.number, &f.pavement, &f.subgrade, &f.tyre, &f.evaluation}) {
            part->clear();
        }
        f.size.clear();
        f.sizeTag.clear();
        f.lengthM = 0;
        f.widthM = 0;
        f.sizeWarning = true;
        f.note = "Piste non jugée : " + f.figureRefusal;
    }
    return f;
}

} // namespace orb
