/*
 * Builds the text of the batch PCN export one aerodrome at a time, and the French summary that
 * closes it. For each runway, addAerodrome reads the fields, sets aside those that are refused,
 * filtered out or not fully classified, and has evaluateRunway judge the others against the
 * aircraft list. Lines gather in body_ and counts in totals_ from call to call, so an aerodrome
 * added twice is written and counted twice.
 */
#include "suitability/PcnExport.h"

#include "aerodromeinfo/RunwayLabels.h"
#include "aerodromes/CodeConversion.h"
#include "common/CsvField.h"
#include "common/VbText.h"
#include "suitability/PavementEvaluation.h"
#include "suitability/PavementRunways.h"

namespace orb {

PcnExportFilter pcnExportFilter(bool ticked, std::string_view lengthText, std::string_view widthText) {
    if (!ticked) {
        return {};
    }
    return PcnExportFilter{Val(lengthText), Val(widthText)};
}

// The index, the programme types and the aircraft list are held by reference and must outlive the
// builder; the ticks are its own copy.
PcnExportBuilder::PcnExportBuilder(const AerodromeIndex& index, const ProgrammeTypes& programme,
                                   const std::vector<AircraftPavement>& aircraft, std::vector<bool> ticked,
                                   PcnExportFilter filter, char decimalSeparator)
    : index_(index), programme_(programme), aircraft_(aircraft), ticked_(std::move(ticked)), filter_(filter),
      decimalSeparator_(decimalSeparator) {}

void PcnExportBuilder::addAerodrome(const std::string& icao) {
    // Counted before the lookup, so an absent aerodrome is in both counts.
    ++totals_.aerodromes;
    const PavementAerodrome aerodrome = pavementAerodrome(index_, icao);
    if (!aerodrome.found) {
        ++totals_.absentAerodromes;
        return;
    }
    const std::string banner = programmeBanner(programme_.typesOf(icao));
    const std::string iata = OACI2IATA(index_, icao);
    for (auto it = aerodrome.runways.rbegin(); it != aerodrome.runways.rend(); ++it) {
        const RunwayPavementFields fields = parseRunwayPavement(it->line);
        // Refused runways must be taken out before the size filter: their length and width are set
        // to 0, so they would otherwise be counted as filtered and lose their log line.
        if (!fields.figureRefusal.empty()) {
            totals_.refusedRunways.push_back(refusedRunwayLogLine(icao, it->line, fields.figureRefusal));
            continue;
        }
        // The tag test is needed when the filter is ticked with empty texts: the minimums are then
        // 0, and an unreadable size, also 0 by 0, would pass the two comparisons.
        if (fields.lengthM < filter_.minLengthM || fields.widthM < filter_.minWidthM || fields.sizeTag.empty()) {
            ++totals_.filteredRunways;
            continue;
        }
        const PavementClassification runway{fields.number, fields.pavement, fields.subgrade, fields.tyre,
                                            fields.evaluation};
        if (!completeClassification(runway)) {
            ++totals_.unreadablePcn;
            continue;
        }
        const RunwayEvaluation grid = evaluateRunway(aircraft_, runway, banner, {}, decimalSeparator_);
        for (std::size_t r = 0; r < grid.rows.size(); ++r) {
            // Grid rows, ticks and aircraft are matched by position, so all three must keep the
            // same order.
            if (r >= ticked_.size() || !ticked_[r]) {
                continue;
            }
            const PavementGridRow& row = grid.rows[r];
            const PavementCell& margin = row.cells[3];
            if (!aircraft_[r].unreadable.empty()) {
                continue; // not judged: the pavement file does not give the aircraft whole
            }
            std::string praticable;
            // The verdict comes from the colour of the margin cell: red and orange each write a
            // text, and another colour leaves the column empty.
            if (margin.backColour == kCoulRouge) {
                praticable = "Non Praticable.";
            } else if (margin.backColour == kCoulOrange) {
                praticable = "Compliqué: " + margin.tag + " Tonnes emportables si négo OK.";
            }
            // The eight cells must follow the order of kPcnExportHeader. The last is empty unless
            // the row carries a tyre mark.
            body_ += spreadsheetCsvField(row.cells[0].caption) + ";" + spreadsheetCsvField(icao) + ";" +
                     spreadsheetCsvField(iata) + ";" + spreadsheetCsvField(it->designator) + ";" + margin.caption +
                     ";" + praticable + ";" + spreadsheetCsvField(banner) + ";" +
                     (row.tyreMark ? "Anomalie Pression roues à vérifier." : "") + "\r\n";
            ++totals_.lines;
        }
    }
}

std::string PcnExportBuilder::text() const { return std::string(kPcnExportHeader) + "\r\n" + body_; }

std::string pcnExportSummary(const PcnExportTotals& t) {
    std::string text = std::to_string(t.lines) + " ligne(s) écrite(s) pour " + std::to_string(t.aerodromes) +
                       " aérodrome(s).";
    // Counts of zero are left out, so a run without incident gives the first sentence only.
    if (t.absentAerodromes > 0) {
        text += " " + std::to_string(t.absentAerodromes) + " aérodrome(s) absent(s) du fichier du cycle.";
    }
    if (t.unreadablePcn > 0) {
        text += " " + std::to_string(t.unreadablePcn) + " piste(s) sans PCN lisible.";
    }
    if (t.stopped) {
        text += " Export arrêté avant la fin.";
    }
    if (!t.refusedRunways.empty()) {
        text += "\n" + std::to_string(t.refusedRunways.size()) + " piste(s) aux dimensions refusées :";
        for (const std::string& runway : t.refusedRunways) {
            text += "\n" + runway;
        }
    }
    return text;
}

} // namespace orb
