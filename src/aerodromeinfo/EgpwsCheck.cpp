/*
 * Compares the runways known to the RAAS list with those of the aerodrome records and reports the
 * aerodromes where a long paved runway is missing from the list. The list is parsed once into a
 * map by aerodrome code, and each check reads it to produce a flag, a French report text and one
 * colour mark per runway label. The batch form runs the same check over many codes through a job
 * runner and joins the texts.
 */
#include "aerodromeinfo/EgpwsCheck.h"

#include "aerodromeinfo/StatusPanelView.h"
#include "common/TextFile.h"
#include "common/VbText.h"

#include <algorithm>

namespace orb {
namespace {

// A shared empty list, so that runwaysOf can return a reference for an unknown code too.
const std::vector<std::string> kNoRunways;

std::string joined(const std::vector<std::string>& runways) {
    std::string text;
    for (const std::string& runway : runways) {
        text += (text.empty() ? "" : "-") + runway;
    }
    return text.empty() ? "Aucune" : text;
}

bool listed(const std::vector<std::string>& runways, std::string_view designator) {
    return std::find(runways.begin(), runways.end(), designator) != runways.end();
}

} // namespace

std::string egpwsReportFileName(std::string_view cycle) {
    return "ResultatDeltaEGPWS" + std::string(cycle) + ".txt";
}

RaasRunways RaasRunways::parse(std::string_view text) {
    RaasRunways out;
    for (const std::string& line : splitLines(text)) {
        // Four characters of code, one separator and at least one character of runway make six;
        // shorter lines carry no runway.
        if (line.size() < 6) {
            continue;
        }
        std::vector<std::string>& runways = out.byIcao_[line.substr(0, 4)];
        for (const std::string& piece : Split(std::string_view(line).substr(5), "-")) {
            const std::string designator(trim(piece));
            if (!designator.empty()) {
                // A lone character gets a leading zero, so "9" is stored as "09" and can equal a
                // two-digit designator. Several lines for one code add to the same list.
                runways.push_back(designator.size() == 1 ? "0" + designator : designator);
                out.anyRunway_ = out.anyRunway_ || (designator[0] >= '0' && designator[0] <= '9');
            }
        }
    }
    return out;
}

const std::vector<std::string>& RaasRunways::runwaysOf(std::string_view icao) const {
    const auto it = byIcao_.find(std::string(icao));
    return it == byIcao_.end() ? kNoRunways : it->second;
}

std::vector<std::string> a424Runways(const std::vector<RunwayDescriptor>& runways) {
    std::vector<std::string> out;
    // Only as many runways as the panel has labels are considered, here and for the marks in
    // checkEgpws.
    const std::size_t labelled = std::min(runways.size(), kRunwayLabelCount);
    for (std::size_t i = 0; i < labelled; ++i) {
        const RunwayDescriptor& runway = runways[i];
        const std::string surface = toUpperAscii(runway.surface);
        const bool unpaved = contains(surface, "LATERITE") || contains(surface, "GRASS") ||
                             contains(surface, "TURF") || contains(surface, "GRAVEL");
        // 1500 m itself qualifies. The surface is put in upper case first, so "Grass" is excluded
        // like "GRASS".
        if (runway.lengthM >= 1500 && !unpaved && !runway.designator.empty()) {
            out.push_back(runway.designator);
        }
    }
    return out;
}

EgpwsCheck checkEgpws(std::string_view icao, std::optional<int> level,
                      const std::vector<RunwayDescriptor>& runways, const RaasRunways& raas,
                      bool interactive) {
    EgpwsCheck check;
    const std::vector<std::string>& known = raas.runwaysOf(icao);
    const std::vector<std::string> a424 = a424Runways(runways);
    // The test goes one way: a RAAS runway absent from the records raises no flag, and neither
    // does an aerodrome without any qualifying runway.
    check.flagged =
        std::any_of(a424.begin(), a424.end(), [&](const std::string& r) { return !listed(known, r); });
    // Outside interactive use a missing level counts as 0 and yields no text, though `flagged`
    // stays set.
    if (check.flagged && (interactive || level.value_or(0) > 0)) {
        check.report = "\r\n" + std::string(icao) + " " + infrastructureCaption(level) + "\r\n" +
                       "Pistes au RAAS : " + joined(known) + "\r\n" + "Pistes en A424 : " + joined(a424) +
                       "\r\n";
    }
    const std::size_t labelled = std::min(runways.size(), kRunwayLabelCount);
    for (std::size_t i = 0; i < labelled; ++i) {
        // Marks cover short and unpaved runways as well, to stay in step with the labels. An
        // unlisted 900 m runway is therefore RED without causing a flag.
        check.marks.push_back(listed(known, runways[i].designator) ? "GREEN" : "RED");
    }
    return check;
}

std::string markedRunwayData(std::string_view runwayData, std::string_view mark) {
    const std::size_t revt = runwayData.find("revt");
    // Keeps the text through "revt", or the first three characters without it, and drops what
    // stands between there and "pcn": "09L revt ASPH pcn 80" with GREEN gives "09L revtGREENpcn
    // 80".
    std::string out(revt == std::string_view::npos ? runwayData.substr(0, 3)
                                                   : runwayData.substr(0, revt + 4));
    out += mark;
    if (const std::size_t pcn = runwayData.find("pcn"); pcn != std::string_view::npos) {
        out += runwayData.substr(pcn);
    }
    return out;
}

std::vector<RunwayDescriptor> recordRunways(const AerodromeIndex& aerodromes, const AerodromeRecord& record) {
    std::vector<RunwayDescriptor> runways;
    for (std::string_view line : aerodromes.recordLines(record)) {
        if (line.starts_with("RW")) {
            runways.push_back(describeRunway(line));
        }
    }
    return runways;
}

std::optional<std::string>
egpwsBatchReport(const std::vector<std::string>& icaoCodes, const AerodromeIndex& aerodromes,
                 const RaasRunways& raas,
                 const std::function<std::optional<int>(const std::string&)>& levelOf, JobRunner& runner,
                 ProgressSink& sink) {
    std::string report;
    const JobResult result = runner.run(
        icaoCodes.size(),
        [&](std::size_t i) {
            const std::string& icao = icaoCodes[i];
            if (const AerodromeRecord* record = aerodromes.find(icao)) {
                // Each item appends to the one shared string with no lock, so the runner must
                // execute items one at a time, and in index order for the report to follow the
                // list of codes.
                report +=
                    checkEgpws(icao, levelOf(icao), recordRunways(aerodromes, *record), raas, false).report;
            }
        },
        sink);
    // A run that did not finish discards the partial text; a finished run with nothing to report
    // still returns a line end, so the two can be told apart.
    if (result != JobResult::Finished) {
        return std::nullopt;
    }
    return report + "\r\n";
}

} // namespace orb
