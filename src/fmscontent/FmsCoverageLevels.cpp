/*
 * Finds the colour or the level word of an aerodrome from three ordered tables: colours by type,
 * words by type and words by fleet family. Each lookup hands its table and its value for no match
 * to lastCoded, which does the search, and fmsLevelNote wraps the word for display. fmsGaps
 * searches for some of these words as text, so a change of wording here must be made there too.
 */
#include "fmscontent/FmsCoverageLevels.h"

#include <vector>

namespace orb {
namespace {

using namespace fmscolour;

// One category to test, by its section name in the FMS content file, and the colour or word it
// gives.
template <class T> struct Step {
    const char* category;
    T result;
};
// The order of `steps` is the rule: a category moved further down gains priority over those it
// passes.
template <class T> struct Row {
    std::vector<const char*> keys; // type texts or family keys the row serves
    std::vector<Step<T>> steps;
};

// Colours by aircraft type.
const std::vector<Row<int>> kColourRows = {
    {{"Kivo"}, {{"Kivo", kFull}}},
    {{"B772"},
     {{"772-Des", kFull}, {"772-De1", kFirstDeg}, {"772-De4", kLastDeg}, {"772-TecDiv1", kTecDiv1},
      {"772-TecDiv2", kTecDiv2}, {"772-TecDiv3", kTecDiv3}, {"772-SpeNeed1", kSpeNeed1}, {"772-DestiRCF", kFirstDeg}}},
    {{"B773", "B77F"},
     {{"773-Des", kFull}, {"773-De1", kFirstDeg}, {"773-De4", kLastDeg}, {"773-TecDiv1", kTecDiv1},
      {"773-TecDiv2", kTecDiv2}, {"773-TecDiv3", kTecDiv3}, {"773-SpeNeed1", kSpeNeed1}, {"773-DestiRCF", kFirstDeg}}},
    {{"A330", "A332", "A340"}, {{"340-All", kFull}, {"340-DIV", kLastDeg}, {"340-Rwy", kTecDiv1}}},
    {{"A380"}, {{"380-All", kFull}, {"380-Rwy", kTecDiv1}}},
    {{"A318", "A319", "A320", "A321"}, {{"320-All", kFull}, {"320-Rwy", kTecDiv1}}},
    {{"B787"}, {{"787-Desti", kFull}, {"787-DestiAR", kDestiAr}}},
    {{"A350", "A359"}, {{"350-Desti", kFull}, {"350-DestiAR", kDestiAr}}},
};

// Level words by aircraft type.
const std::vector<Row<const char*>> kLevelRows = {
    {{"B772"},
     {{"772-Des", "Complet"}, {"772-De1", "FirstDeg"}, {"772-De4", "LastDeg"}, {"772-TecDiv1", "TecDiv1"},
      {"772-TecDiv2", "TecDiv2"}, {"772-TecDiv3", "TecDiv3"}, {"772-SpeNeed1", "Simu"}, {"772-DestiRCF", "Dest RCF"}}},
    {{"B773", "B77F"},
     {{"773-Des", "Complet"}, {"773-De1", "FirstDeg"}, {"773-De4", "LastDeg"}, {"773-TecDiv1", "TecDiv1"},
      {"773-TecDiv2", "TecDiv2"}, {"773-TecDiv3", "TecDiv3"}, {"773-SpeNeed1", "Simu"}, {"773-DestiRCF", "Dest RCF"}}},
    {{"A330", "A340"}, {{"340-All", "Complet"}, {"340-DIV", "Diverting"}, {"340-Rwy", "Runway"}}},
    {{"A380"}, {{"380-All", "Complet"}, {"380-Rwy", "Runway"}}},
    {{"A318", "A319", "A320", "A321"}, {{"320-All", "Complet"}, {"320-Rwy", "Runway"}}},
    {{"B787"}, {{"787-Desti", "Complet"}, {"787-DestiAR", "Desti+AR"}}},
    {{"A350"}, {{"350-Desti", "Complet"}, {"350-DestiAR", "Desti+AR"}}},
};

// Level words by fleet family (the 777 family reads the 772 categories only).
const std::vector<Row<const char*>> kFamilyRows = {
    {{"77277W77X"},
     {{"772-Des", "OK"}, {"772-De1", "OK"}, {"772-De4", "LastDeg"}, {"772-TecDiv1", "TecDiv1"},
      {"772-TecDiv2", "TecDiv2"}, {"772-TecDiv3", "TecDiv3"}, {"772-SpeNeed1", "OK"}, {"772-DestiRCF", "OK"}}},
    {{"332343"}, {{"340-All", "OK"}, {"340-DIV", "Diverting"}, {"340-Rwy", "Runway"}}},
    {{"388"}, {{"380-All", "OK"}, {"380-Rwy", "Runway"}}},
    {{"318319320321"}, {{"320-All", "OK"}, {"320-Rwy", "Runway"}}},
    {{"789"}, {{"787-Desti", "OK"}, {"787-DestiAR", "OK"}}},
    {{"359"}, {{"350-Desti", "OK"}, {"350-DestiAR", "OK"}}},
};

// The last category of the row serving `key` that codes the aerodrome gives the result.
template <class T>
T lastCoded(const std::vector<Row<T>>& rows, const FmsContent& content, std::string_view code,
            std::string_view key, T absent) {
    for (const Row<T>& row : rows) {
        for (const char* k : row.keys) {
            // Exact text, case included: "b772" finds no row, though the category and code lookups
            // below ignore case. The first row with the key serves it; later rows are not read.
            if (key == k) {
                T result = absent;
                // No early exit: for a B772 coded in just 772-Des and 772-TecDiv1, the colour goes
                // from 49152 to 33023 and the second one stands.
                for (const Step<T>& step : row.steps) {
                    if (content.isCoded(step.category, code)) {
                        result = step.result;
                    }
                }
                return result;
            }
        }
    }
    // An unserved key gives the same value as a type whose categories all lack the aerodrome, so
    // callers cannot tell the two apart.
    return absent;
}

} // namespace

int fmsCoverageColour(const FmsContent& content, std::string_view code, std::string_view aircraftType) {
    return lastCoded(kColourRows, content, code, aircraftType, kNone);
}

std::string fmsCoverageLevel(const FmsContent& content, std::string_view code, std::string_view aircraftType) {
    return lastCoded<const char*>(kLevelRows, content, code, aircraftType, kNoFmsLevel);
}

std::string fmsLevelNote(const FmsContent& content, std::string_view code, std::string_view aircraftType,
                         bool weightShown, std::string_view lineCount) {
    if (!weightShown) {
        return {};
    }
    // For an A320 and a code held by 320-All but not 320-Rwy, a count of "12" gives "(Complet)
    // 12"; with an empty count the text ends in the blank after the bracket.
    return "(" + fmsCoverageLevel(content, code, aircraftType) + ") " + std::string(lineCount);
}

// Both 787 categories give OK here, where fmsCoverageLevel tells Complet from Desti+AR.
std::string fmsFamilyLevel(const FmsContent& content, std::string_view code, std::string_view family) {
    return lastCoded<const char*>(kFamilyRows, content, code, family, kNoFmsLevel);
}

} // namespace orb
