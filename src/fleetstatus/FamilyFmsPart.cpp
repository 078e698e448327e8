/*
 * Builds the family's FMS fragment by repacking the audit findings and the incomplete codings into
 * the text lists fmsGaps takes, then returning only the fragment of its result.
 */
#include "fleetstatus/FamilyFmsPart.h"

#include "fmscontent/FmsGaps.h"

namespace orb {
namespace {

std::string codeList(const std::vector<std::string>& codes) {
    std::string text;
    for (const std::string& code : codes) {
        text += code + "|";
    }
    return text;
}

} // namespace

std::string familyFmsPart(const FmsContent& fms, const FamilyFindings& findings,
                          const std::array<std::vector<IncompleteCoding>, kFamilyRanks>& incomplete,
                          bool includeSuperfluous, const std::function<std::string(const std::string& icao)>& nameOf,
                          const std::function<bool()>& stop) {
    FmsGapsInput in;
    // Findings without a family give an empty key instead of dereferencing a null pointer.
    in.familyKey = findings.family ? findings.family->pageName : "";
    // Element 1 the destinations, 2 to 7 the alternates of ranks 1 to 6.
    for (std::size_t list = 1; list < in.gapLists.size(); ++list) {
        // The index shifts by one: incomplete[0], the destinations, fills gapLists[1], and
        // gapLists[0] stays empty. Lengthening gapLists alone would read past the end of
        // incomplete.
        for (const IncompleteCoding& entry : incomplete[list - 1]) {
            in.gapLists[list] += entry.code + " " + entry.level + "\r\n";
        }
    }
    in.adequateCodes = codeList(findings.adequate);
    in.status0Codes = codeList(findings.none);
    in.includeSuperfluous = includeSuperfluous;
    return fmsGaps(fms, in, nameOf, stop).fragment;
}

} // namespace orb
