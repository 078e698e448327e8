#pragma once
// The names of the map exports' files and documents: the cycle's start date as "26NOV.", the name
// piece of each layer, the export names of a layer run and of a fleet run, and the checks that
// keep the cycle code and the code prefix fit for a file name.
#include <string>
#include <string_view>

namespace orb::kml {

// The start date of the cycle: day in two digits and the French month abbreviation upper-cased
// ("26NOV.", "25FÉVR."); empty when the code names no cycle.
std::string cycleDateText(std::string_view cycle);

// The name piece of layer 0..13 ("Plus_longue_piste_"); empty outside.
std::string layerNamePiece(int layer);

// A prefix typed in Text11 upper-cased and trimmed of blanks ("lf " gives "LF").
std::string normalisedPrefix(std::string_view typed);
// True for an empty prefix or one of letters and digits only.
bool isAcceptablePrefix(std::string_view prefix);

// The names of one layer run (CYC a cycle code, the prefix normalised).
struct LayerExportNames {
    std::string firstDocumentName; // piece + CYC + "-" + DATE
    std::string exportName;        // the same, then "-Limit-" + prefix when there is one
    // The file name without ".kml": the export name, "-Incomplet-" when stopped, "(GE)" for the globe.
    std::string fileName(bool stopped, bool desktopGlobe) const;
};
LayerExportNames layerExportNames(int layer, std::string_view cycle, std::string_view prefix);

// The export name of a fleet run: CYC + "_-" + DATE, then "-Limit-" + prefix; the files put the
// fleet key in front.
std::string fleetExportName(std::string_view cycle, std::string_view prefix);
// The fleet file name without ".kml": key + export name, "-Incomplet-", "(GE)".
std::string fleetFileName(std::string_view key, std::string_view exportName, bool stopped, bool desktopGlobe);

// The progress caption of a walk at index i of n: i/n x 100 with its fraction dropped, then "%".
// An empty walk reads "0%".
std::string walkPercent(std::size_t i, std::size_t n);
// The overall progress of a batch for the caption: the pass counter "k/n" (Label2(21)) maps the
// walk onto its share ("3/5" at the start gives 40, at the end 60); an empty counter gives the
// walk's own percentage. Written "00.0" with a full stop, then "%".
std::string batchPercent(std::string_view counter, std::size_t i, std::size_t n);

} // namespace orb::kml
