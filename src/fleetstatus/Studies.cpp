/*
 * Parses the studies file once and paints labels from it. read classifies each data line through
 * readLine, which stores its verdict and fleet labels; studyRow and studiesView then pick an
 * aerodrome's lines with linesOf and colour from these stored results. The views depend on file
 * order: a later line replaces an earlier tooltip, while a green label is not turned back.
 */
#include "fleetstatus/Studies.h"

#include "common/Numbers.h"
#include "common/TextFile.h"

#include <algorithm>

namespace orb {
namespace {

using namespace statuscolour;

struct FleetCode {
    std::string_view code;
    std::size_t label;
};
// The codes are in lower case because they are sought in lowered text. "787" and "789" share label
// 13, so a line holding both lists that label twice.
constexpr FleetCode kFleetCodes[] = {{"318", 7},  {"319", 9}, {"320", 3},  {"321", 10}, {"744", 4},
                                     {"332", 5},  {"220", 8}, {"74y", 11}, {"77x", 12}, {"77w", 2},
                                     {"772", 0},  {"787", 13}, {"789", 13}, {"359", 14}};

// Gives at least one field, even for an empty line, which is why callers may use front(). "a;;b"
// gives three fields, the middle one empty.
std::vector<std::string> split(std::string_view line) {
    std::vector<std::string> fields;
    fields.reserve(static_cast<std::size_t>(std::count(line.begin(), line.end(), ';')) + 1);
    std::size_t from = 0;
    for (std::size_t at = line.find(';'); at != std::string_view::npos; at = line.find(';', from)) {
        fields.emplace_back(line.substr(from, at - from));
        from = at + 1;
    }
    fields.emplace_back(line.substr(from));
    return fields;
}

// Lets short lines read as empty fields. The static string keeps the returned reference valid.
const std::string& field(const std::vector<std::string>& fields, std::size_t i) {
    static const std::string kEmpty;
    return i < fields.size() ? fields[i] : kEmpty;
}

// `searched`: a buffer the lines share, to build the text that is searched.
StudyLine readLine(std::string_view line, std::string& searched) {
    StudyLine study;
    // "LFPG;A320;Favorable;x" is searched as "lfpg;a320;favorable": it is favourable and gets
    // label 3.
    study.fields = split(line);
    study.remark = field(study.fields, 3);
    if (!study.remark.empty() && study.remark.front() == '"') {
        study.remark.erase(0, 1);
    }
    // Only the remark field is left out of the classification: a remark "320" keeps the type.
    searched.clear();
    // The separator keeps neighbouring fields apart: "77" followed by "2" must not read as "772".
    for (std::size_t i = 0; i < study.fields.size(); ++i) {
        if (i != 3) {
            if (i > 0) {
                searched += ';';
            }
            searched += study.fields[i];
        }
    }
    study.searched = toLowerLatin(searched);
    study.favourable = !unfavourableStudyText(study.searched);
    // No early exit, since one line may name several fleets.
    for (const FleetCode& fleet : kFleetCodes) {
        if (study.searched.find(fleet.code) != std::string::npos) {
            study.labels.push_back(fleet.label);
        }
    }
    return study;
}

// Leaves out labels 1, 4, 6 and 8: studyRow makes 8 silver, and studiesView keeps the colours
// these four had.
constexpr std::size_t kResetRed[] = {0, 2, 3, 5, 7, 9, 10, 11, 12, 13, 14};

} // namespace

bool unfavourableStudyText(std::string_view lowerText) {
    for (std::string_view word : {std::string_view("aucune étude"), std::string_view("périmé"),
                                  std::string_view("défavorable")}) {
        if (lowerText.find(word) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

// The temporary reader lives until read returns, and read copies what it keeps into strings, so no
// view outlives the bytes.
StudiesFile StudiesFile::parseBytes(std::string_view bytes) { return read(TextFile::ofBytes(bytes).lines()); }

StudiesFile StudiesFile::parse(std::string_view text) { return read(TextFile::ofText(std::string(text)).lines()); }

StudiesFile StudiesFile::read(std::span<const std::string_view> lines) {
    StudiesFile file;
    // Also protects the reserve below, where size() - 1 would wrap round on an empty span.
    if (lines.empty()) {
        return file;
    }
    file.lines_.reserve(lines.size() - 1);
    std::string searched;
    const std::vector<std::string> header = split(lines.front());
    if (header.size() >= 4 && header[3] != "Remarques") {
        file.menuToolTip_ = header[3];
    }
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (lines[i].empty()) {
            continue;
        }
        StudyLine& study = file.lines_.emplace_back(readLine(lines[i], searched));
        // A line without code stays in lines_, but an empty code must not enter the set.
        if (!study.fields.front().empty()) {
            file.codes_.insert(study.fields.front());
        }
    }
    return file;
}

// The pointers refer into lines_ and are valid only while this object is. The length tests also
// keep an empty ICAO or IATA code from matching lines with an empty code.
std::vector<const StudyLine*> StudiesFile::linesOf(std::string_view icao, std::string_view iata) const {
    std::vector<const StudyLine*> out;
    for (const StudyLine& line : lines_) {
        const std::string& code = line.fields.front();
        if ((code.size() == 4 && code == icao) || (code.size() == 3 && code == iata)) {
            out.push_back(&line);
        }
    }
    return out;
}

std::array<StatusLabel, kFleetLabelCount> studyRow(const StudiesFile& studies, std::string_view icao,
                                                   std::string_view iata) {
    std::array<StatusLabel, kFleetLabelCount> row;
    for (std::size_t i : kResetRed) {
        row[i].backColour = kRed;
    }
    row[8].backColour = kSilver;
    for (const StudyLine* line : studies.linesOf(icao, iata)) {
        // The lowered text lacks only field 3, so type and state are still at indexes 1 and 2.
        const std::vector<std::string> lower = split(line->searched);
        for (std::size_t label : line->labels) {
            // A favourable line followed by an unfavourable one for the same fleet leaves the
            // label green with the second line's state as tooltip.
            row[label].toolTip = field(lower, 1) + ": " + field(lower, 2);
            if (line->favourable) {
                row[label].backColour = kGreen;
            }
        }
    }
    return row;
}

StudiesView studiesView(const StudiesFile& studies, std::string_view icao, std::string_view iata,
                        const StatusPanelView& shown, bool onlyAuthorised) {
    StudiesView view;
    view.panel = shown;
    StatusPanelView& panel = view.panel;
    panel.statusCaptionShown = true;
    panel.eraRcf = {};
    for (std::size_t i : kResetRed) {
        panel.fleets[i].backColour = kRed;
    }
    std::string listed;
    // Starts true so that an aerodrome without study lines does not get the "Défavorable" line
    // below.
    bool lastFavourable = true;
    for (const StudyLine* line : studies.linesOf(icao, iata)) {
        if (view.remark.empty() && !line->remark.empty()) {
            view.remark = PolonaiseSimple(line->remark);
        }
        const std::string text = field(line->fields, 1) + " " + PolonaiseSimple(field(line->fields, 2));
        if (line->favourable) {
            for (std::size_t label : line->labels) {
                panel.fleets[label].backColour = kGreen;
            }
        }
        // A text already met is not listed again. It is recorded below even when the filter held
        // it back.
        if (listed.find(text) == std::string::npos && (!onlyAuthorised || line->favourable)) {
            view.lines.push_back(text);
        }
        listed += text;
        lastFavourable = line->favourable;
    }
    // Lines can be empty after a study was read only under onlyAuthorised; otherwise the first
    // study's text is listed.
    if (view.lines.empty() && !lastFavourable) {
        view.lines.push_back("Défavorable tous types avions");
    }
    // Follows the colouring, since the text depends on the final colour, and covers the labels
    // that kept theirs.
    for (StatusLabel& label : panel.fleets) {
        label.toolTip = label.backColour == kGreen ? "OK" : "Pas d'IGO34";
    }
    // The FMS row shows the family verdicts under the captions "IGO", "34" and "IGO34".
    const auto colourOf = [&](std::initializer_list<std::size_t> labels, int fallback) {
        const auto all = [&](int colour) {
            return std::all_of(labels.begin(), labels.end(),
                               [&](std::size_t i) { return panel.fleets[i].backColour == colour; });
        };
        // One green and one red label in a family give the fallback, yellow for the calls below.
        return all(kGreen) ? kGreen : all(kRed) ? kRed : fallback;
    };
    // A base colour: the lines below replace it on all of these but label 1.
    for (std::size_t i : {0u, 1u, 2u, 3u, 6u}) {
        panel.fms[i].backColour = kYellow;
    }
    panel.fms[3].backColour = colourOf({3, 7, 9, 10}, kYellow);
    panel.fms[0].backColour = panel.fms[2].backColour = colourOf({0, 2, 12}, kYellow);
    panel.fms[5].backColour = panel.fleets[5].backColour;
    panel.fms[6].backColour = panel.fleets[13].backColour;
    panel.fms[7].backColour = panel.fleets[14].backColour;
    panel.fms[8].backColour = kSilver;
    const std::pair<std::size_t, const char*> captions[] = {{0, "IGO"}, {2, "34"}, {3, "IGO34"},
                                                            {6, "IGO"}, {5, "IGO"}, {7, "34"}};
    for (const auto& [i, caption] : captions) {
        panel.fms[i].caption = caption;
        panel.fms[i].toolTip.clear();
        panel.fms[i].textColour = kBlack;
    }
    return view;
}

} // namespace orb
