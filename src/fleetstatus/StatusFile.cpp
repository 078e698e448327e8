#include "fleetstatus/StatusFile.h"

#include "common/Numbers.h"
#include "common/TextFile.h"

#include <algorithm>
#include <cctype>
#include <iterator>

namespace orb {
namespace {

bool isCodeCharacter(char c) {
    return std::isupper(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c));
}

// The status tags of a line: every "|ST" followed by three characters, "-" and one character.
void readStatusTags(StatusRecord& record, std::vector<StatusFileProblem>* problems) {
    const std::string& line = record.line;
    for (std::size_t at = record.findTag("|ST"); at != std::string::npos;
         at = record.findTag("|ST", at + 3)) {
        if (at + 8 > line.size() || line[at + 6] != '-') {
            continue; // "|ST" in a remark, or a short tag: no status
        }
        const auto code = statusCodeOf(line[at + 7]);
        if (!code) {
            if (problems) {
                problems->push_back({record.lineNumber,
                                     "code de statut inconnu " + line.substr(at + 1, 7) + " : statut ignoré",
                                     false});
            }
            continue;
        }
        record.statuses.push_back({line.substr(at + 1, 5), *code});
    }
}

void readLevels(StatusRecord& record) {
    const std::string& line = record.line;
    for (std::size_t at = record.findTag("|PPV"); at != std::string::npos;
         at = record.findTag("|PPV", at + 4)) {
        if (at + 4 < line.size() && line[at + 4] >= '0' && line[at + 4] <= '4') {
            record.levels.push_back(line[at + 4] - '0');
        }
    }
}

} // namespace

std::string statusFileName(std::string_view cycle) {
    return "StatusPPV" + std::string(cycle) + ".txt";
}

std::optional<StatusCode> statusCodeOf(char code) {
    switch (code) {
    case '0': return StatusCode::Emergency;
    case '1': return StatusCode::Adequate;
    case '2': return StatusCode::Alternate;
    case '3': return StatusCode::Destination;
    case 'R': return StatusCode::Rcf;
    case 'E': return StatusCode::Era;
    case 'X': return StatusCode::X;
    default: return std::nullopt;
    }
}

char statusCodeChar(StatusCode code) {
    static constexpr char kChars[] = {'0', '1', '2', '3', 'R', 'E', 'X'};
    return kChars[static_cast<int>(code)];
}

int statusRank(StatusCode code) {
    switch (code) {
    case StatusCode::Rcf: return 3;
    case StatusCode::Era: return 2;
    case StatusCode::X: return -1;
    default: return static_cast<int>(code);
    }
}

std::size_t StatusRecord::findTag(std::string_view tag, std::size_t from) const {
    // The IATA field is the "|" at 4 and the three characters after it.
    constexpr std::size_t kIataFrom = 4, kIataEnd = 8;
    for (std::size_t at = line.find(tag, from); at != std::string::npos; at = line.find(tag, at + 1)) {
        if (iata.empty() || at >= kIataEnd || at + tag.size() <= kIataFrom) {
            return at;
        }
    }
    return std::string::npos;
}

std::vector<StatusCode> StatusRecord::codesOf(std::string_view key) const {
    std::vector<StatusCode> codes;
    for (const StatusTag& tag : statuses) {
        if (tag.key == key) {
            codes.push_back(tag.code);
        }
    }
    return codes;
}

bool StatusRecord::hasStatus(std::string_view key, StatusCode code) const {
    return std::any_of(statuses.begin(), statuses.end(),
                       [&](const StatusTag& tag) { return tag.key == key && tag.code == code; });
}

std::optional<StatusCode> StatusRecord::lastOf(std::string_view key, std::initializer_list<StatusCode> order) const {
    std::optional<StatusCode> last;
    for (StatusCode code : order) {
        if (hasStatus(key, code)) {
            last = code;
        }
    }
    return last;
}

std::optional<int> StatusRecord::highestLevel() const {
    if (levels.empty()) {
        return std::nullopt;
    }
    return *std::max_element(levels.begin(), levels.end());
}

std::optional<int> StatusRecord::firstLevel() const {
    if (levels.empty()) {
        return std::nullopt;
    }
    return levels.front();
}

std::optional<double> StatusRecord::influenceRadiusNm() const {
    const std::size_t at = findTag("|CI");
    if (at == std::string::npos) {
        return std::nullopt;
    }
    return ValLocale(std::string_view(line).substr(at + 3, 4));
}

std::optional<std::string> StatusRecord::remark() const {
    const std::size_t at = findTag("|REM");
    if (at == std::string::npos) {
        return std::nullopt;
    }
    return line.substr(at + 4);
}

std::optional<std::string> StatusRecord::offRemark() const {
    static constexpr std::string_view kTag = "|oFFRimark";
    const std::size_t at = findTag(kTag);
    if (at == std::string::npos) {
        return std::nullopt;
    }
    const std::size_t from = at + kTag.size();
    const std::size_t end = line.find('|', from);
    return line.substr(from, end == std::string::npos ? std::string::npos : end - from);
}

std::string statusProblemsNote(std::string_view fileName, const std::vector<StatusFileProblem>& problems) {
    constexpr std::size_t kNamed = 10;
    const auto sentence = [&](bool refused, const char* kind) {
        std::string named;
        std::size_t count = 0;
        for (const StatusFileProblem& problem : problems) {
            if (problem.refused != refused) {
                continue;
            }
            if (++count <= kNamed) {
                named += (count > 1 ? ", ligne " : "ligne ") + std::to_string(problem.lineNumber) + " (" +
                         problem.reason + ")";
            }
        }
        if (count == 0) {
            return std::string();
        }
        if (count > kNamed) {
            named += ", et " + std::to_string(count - kNamed) + " autre(s)";
        }
        return std::string(fileName) + " : " + std::to_string(count) + " ligne(s) " + kind + " : " + named +
               ".";
    };
    const std::string refused = sentence(true, "refusée(s)");
    const std::string partly = sentence(false, "lue(s) en partie");
    return refused + (!refused.empty() && !partly.empty() ? "\n" : "") + partly;
}

namespace {

// The record as its readers take it: a CR or LF left inside it by the file's line end rule
// becomes a blank.
std::string recordLine(std::string_view record) {
    std::string line(record);
    std::replace_if(
        line.begin(), line.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return line;
}

bool startsWithCode(std::string_view text) {
    return text.size() >= 4 && std::all_of(text.begin(), text.begin() + 4, isCodeCharacter);
}

// A record cut where a line break inside it is followed by the start of another record ("EGLL|"
// in "KJFK|REMx\nEGLL|ST320-3"): two records whose line end was not the file's. One piece when
// there is no such break.
std::vector<std::string_view> recordPieces(std::string_view record) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (std::size_t at = record.find_first_of("\r\n"); at != std::string_view::npos;
         at = record.find_first_of("\r\n", at + 1)) {
        const std::string_view rest = record.substr(at + 1);
        if (startsWithCode(rest) && rest.size() >= 5 && rest[4] == '|') {
            pieces.push_back(record.substr(start, at - start));
            start = at + 1;
        }
    }
    pieces.push_back(record.substr(start));
    return pieces;
}

} // namespace

std::vector<std::string> statusRecordLines(std::string_view text) {
    std::vector<std::string> lines;
    for (std::string_view record : splitRecordViews(text)) {
        for (std::string_view piece : recordPieces(record)) {
            lines.push_back(recordLine(piece));
        }
    }
    return lines;
}

StatusRecord statusRecordOf(std::string line, std::size_t lineNumber,
                            std::vector<StatusFileProblem>* problems) {
    StatusRecord record;
    record.line = std::move(line);
    record.lineNumber = lineNumber;
    record.iata = statusLineIata(record.line);
    readStatusTags(record, problems);
    readLevels(record);
    return record;
}

std::optional<std::vector<std::string>> readStatusRecordLines(const std::filesystem::path& path) {
    const auto bytes = readTextBytes(path);
    if (!bytes) {
        return std::nullopt;
    }
    return statusRecordLines(decodeTextBytes(*bytes));
}

StatusFileIndex StatusFileIndex::parseBytes(std::string_view bytes) { return parse(decodeTextBytes(bytes)); }

StatusFileIndex StatusFileIndex::parse(std::string_view text) {
    StatusFileIndex index;
    std::size_t number = 0;
    for (std::string_view view : splitRecordViews(text)) {
        ++number;
        if (view.empty()) {
            continue;
        }
        const std::vector<std::string_view> pieces = recordPieces(view);
        for (std::size_t k = 0; k < pieces.size(); ++k) {
            const std::string_view piece = pieces[k];
            if (k > 0) {
                ++number; // a line of its own, as statusRecordLines gives it
                index.problems_.push_back({number, "saut de ligne isolé avant l'enregistrement " +
                                                       std::string(piece.substr(0, 4)) +
                                                       " : lu comme un enregistrement à part"});
            }
            if (!startsWithCode(piece)) {
                index.problems_.push_back({number, "pas de code OACI en tête de ligne", true});
                continue;
            }
            StatusRecord record = statusRecordOf(recordLine(piece), number, &index.problems_);
            const std::string key = record.line.substr(0, 4);
            if (!index.byKey_.try_emplace(key, index.records_.size()).second) {
                index.problems_.push_back(
                    {number, "second enregistrement de " + key + " (le premier est gardé)", true});
            }
            index.records_.push_back(std::move(record));
        }
    }
    return index;
}

std::vector<const StatusRecord*> StatusFileIndex::keptRecords() const {
    std::vector<const StatusRecord*> kept;
    kept.reserve(byKey_.size());
    for (const StatusRecord& record : records_) {
        if (find(std::string_view(record.line).substr(0, 4)) == &record) {
            kept.push_back(&record);
        }
    }
    return kept;
}

std::vector<StatusFileProblem> StatusFileIndex::refusedLines() const {
    std::vector<StatusFileProblem> refused;
    std::copy_if(problems_.begin(), problems_.end(), std::back_inserter(refused),
                 [](const StatusFileProblem& problem) { return problem.refused; });
    return refused;
}

const StatusRecord* StatusFileIndex::find(std::string_view icao) const {
    if (icao.empty()) {
        return nullptr;
    }
    const auto it = byKey_.find(std::string(icao));
    return it == byKey_.end() ? nullptr : &records_[it->second];
}

} // namespace orb
