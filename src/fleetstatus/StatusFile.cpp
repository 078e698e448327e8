#include "fleetstatus/StatusFile.h"

#include "common/Numbers.h"
#include "common/TextFile.h"
#include "common/TextLines.h"
#include "common/TextNotices.h"
#include "common/UnusableFile.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <iterator>
#include <utility>

namespace orb {
namespace {

bool isCodeCharacter(char c) {
    return std::isupper(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c));
}

// What the text after one of a record line's "|" starts with, as the readers take it. The one
// rule for "is this a tag": the readers of statuses and levels and the cut of a record at a stray
// line break both ask it.
enum class TagKind { None, Status, Level, Radius, Flag, Remark, Star };

// The status and level tags, which the readers read into lists: `text` runs to the end of the
// line, and what follows the tag is not read.
// - a status: "ST", three characters of fleet, "-" and one character, the code ("ST320-3",
//   "ST787-3(*)", "ST320-Z" with its unknown code, which the reader reports);
// - a level: "PPV" and a digit 0 to 4.
// TagKind::None for any other text. Asked at every bar of every line, hence its own function.
inline TagKind statusOrLevelAt(std::string_view text) {
    if (text.size() >= 7 && text[0] == 'S' && text[1] == 'T' && text[5] == '-') {
        return TagKind::Status;
    }
    if (text.size() >= 4 && text[0] == 'P' && text[1] == 'P' && text[2] == 'V' && text[3] >= '0' && text[3] <= '4') {
        return TagKind::Level;
    }
    return TagKind::None;
}

// Every tag, as statusOrLevelAt for those two, and:
// - a radius: "CI", blanks, then a digit or the field's end ("CI150", "CI 150", "CI"), the
//   leading number the reader takes;
// - a remark: "REM" or "oFFRimark" and any text;
// - a flag ("RECOB", "RECOC", "O2", "ETOY", "OP", "P5") as the whole field, or followed by the
//   star, which is the only tag without a bar and so may be glued to any other;
// - the star "(*)" itself.
TagKind tagAt(std::string_view text) {
    static constexpr std::string_view kStar = "(*)";
    if (const TagKind kind = statusOrLevelAt(text); kind != TagKind::None) {
        return kind;
    }
    if (text.starts_with("REM") || text.starts_with("oFFRimark")) {
        return TagKind::Remark;
    }
    if (text.starts_with(kStar)) {
        return TagKind::Star;
    }
    const auto fieldEndsAt = [text](std::size_t at) {
        return at == text.size() || text[at] == '|' || text[at] == '\r' || text[at] == '\n' ||
               text.substr(at).starts_with(kStar);
    };
    if (text.starts_with("CI")) {
        std::size_t at = 2;
        while (at < text.size() && text[at] == ' ') {
            ++at;
        }
        return fieldEndsAt(at) || std::isdigit(static_cast<unsigned char>(text[at])) ? TagKind::Radius
                                                                                      : TagKind::None;
    }
    static constexpr std::string_view kFlags[] = {"RECOB", "RECOC", "O2", "ETOY", "OP", "P5"};
    for (std::string_view flag : kFlags) {
        if (text.starts_with(flag) && fieldEndsAt(flag.size())) {
            return TagKind::Flag;
        }
    }
    return TagKind::None;
}

// The status tags and levels of a line, in one walk over its "|" characters (a tag starts with
// one), the IATA field left out as findTag leaves it out. Status tags and levels as
// statusOrLevelAt takes them; a status tag whose code is none of the codes is reported and left
// out.
void readStatusTagsAndLevels(StatusRecord& record, std::vector<StatusFileProblem>* problems) {
    const std::string_view line = record.line;
    constexpr std::size_t kIataFrom = 4, kIataEnd = 8;
    const auto outsideIata = [&record](std::size_t at) { return record.iata.empty() || at >= kIataEnd || at < kIataFrom; };
    // The tags counted first, so that each list is sized once.
    std::size_t statusTags = 0;
    std::size_t levelTags = 0;
    constexpr auto npos = std::string_view::npos;
    for (std::size_t at = line.find('|'); at != npos; at = line.find('|', at + 1)) {
        if (!outsideIata(at)) {
            continue;
        }
        const TagKind kind = statusOrLevelAt(line.substr(at + 1));
        statusTags += kind == TagKind::Status ? 1 : 0;
        levelTags += kind == TagKind::Level ? 1 : 0;
    }
    record.statuses.reserve(statusTags);
    record.levels.reserve(levelTags);
    for (std::size_t at = line.find('|'); at != npos && statusTags + levelTags > 0; at = line.find('|', at + 1)) {
        if (!outsideIata(at)) {
            continue;
        }
        const TagKind kind = statusOrLevelAt(line.substr(at + 1));
        if (kind == TagKind::Status) {
            --statusTags;
            const auto code = statusCodeOf(line[at + 7]);
            if (!code) {
                if (problems) {
                    problems->push_back(
                        {record.lineNumber,
                         "code de statut inconnu " + std::string(line.substr(at + 1, 7)) + " : statut ignoré",
                         StatusProblemKind::ReadInPart});
                }
                continue;
            }
            record.statuses.push_back({std::string(line.substr(at + 1, 5)), *code});
        } else if (kind == TagKind::Level) {
            --levelTags;
            record.levels.push_back(line[at + 4] - '0');
        }
    }
}

} // namespace

std::string statusFileName(std::string_view cycle) {
    return "StatusPPV" + std::string(cycle) + ".txt";
}

std::optional<StatusCode> statusCodeOf(char code) {
    // A table of the 256 characters (a switch jumps through a table that every status tag of
    // the file, read one after another, keeps mispredicting).
    static constexpr std::array<std::int8_t, 256> kCodes = [] {
        std::array<std::int8_t, 256> codes{};
        codes.fill(-1);
        const std::pair<char, StatusCode> known[] = {
            {'0', StatusCode::Emergency}, {'1', StatusCode::Adequate}, {'2', StatusCode::Alternate},
            {'3', StatusCode::Destination}, {'R', StatusCode::Rcf}, {'E', StatusCode::Era}, {'X', StatusCode::X}};
        for (const auto& [c, status] : known) {
            codes[static_cast<unsigned char>(c)] = static_cast<std::int8_t>(status);
        }
        return codes;
    }();
    const std::int8_t found = kCodes[static_cast<unsigned char>(code)];
    return found < 0 ? std::nullopt : std::optional(static_cast<StatusCode>(found));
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

std::optional<StatusCode> StatusRecord::firstCodeOf(std::string_view key) const {
    for (const StatusTag& tag : statuses) {
        if (tag.key == key) {
            return tag.code;
        }
    }
    return std::nullopt;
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

namespace {

// What the notes call the problems of each kind, in the order they name them.
struct ProblemKindText {
    StatusProblemKind kind;
    const char* what; // after the count
};
constexpr ProblemKindText kProblemKinds[] = {
    {StatusProblemKind::Refused, "ligne(s) refusée(s)"},
    {StatusProblemKind::ReadInPart, "ligne(s) lue(s) en partie"},
    {StatusProblemKind::Split, "enregistrement(s) lu(s) à part après un saut de ligne isolé"},
    {StatusProblemKind::Encoding, nullptr}, // said by its reason alone
};

std::string namedLine(const StatusFileProblem& problem) {
    return "ligne " + std::to_string(problem.lineNumber) + " (" + problem.reason + ")";
}

// The problems of one kind, in file order.
std::vector<const StatusFileProblem*> problemsOf(const std::vector<StatusFileProblem>& problems,
                                                 StatusProblemKind kind) {
    std::vector<const StatusFileProblem*> found;
    for (const StatusFileProblem& problem : problems) {
        if (problem.kind == kind) {
            found.push_back(&problem);
        }
    }
    return found;
}

} // namespace

std::string statusFileUnusableMessage(const std::filesystem::path& path) {
    return "Problème de fichier. " + path.filename().string() + " : " + unusableFileReason(path) + ".";
}

std::string statusProblemsNote(std::string_view fileName, const std::vector<StatusFileProblem>& problems) {
    constexpr std::size_t kNamed = 10;
    std::string note;
    for (const ProblemKindText& kind : kProblemKinds) {
        const std::vector<const StatusFileProblem*> found = problemsOf(problems, kind.kind);
        if (found.empty()) {
            continue;
        }
        std::string sentence = std::string(fileName) + " : ";
        if (!kind.what) {
            sentence += found.front()->reason;
        } else {
            sentence += std::to_string(found.size()) + " " + kind.what + " : ";
            for (std::size_t k = 0; k < found.size() && k < kNamed; ++k) {
                sentence += (k > 0 ? ", " : "") + namedLine(*found[k]);
            }
            if (found.size() > kNamed) {
                sentence += ", et " + std::to_string(found.size() - kNamed) + " autre(s)";
            }
        }
        note += (note.empty() ? "" : "\n") + sentence + ".";
    }
    return note;
}

std::string statusProblemsLine(std::string_view fileName, const std::vector<StatusFileProblem>& problems) {
    std::string line;
    for (const ProblemKindText& kind : kProblemKinds) {
        const std::vector<const StatusFileProblem*> found = problemsOf(problems, kind.kind);
        if (found.empty() || kind.kind == StatusProblemKind::Encoding) {
            continue;
        }
        line += line.empty() ? std::string(fileName) + " : " : " ; ";
        if (!kind.what) {
            line += found.front()->reason;
        } else {
            line += std::to_string(found.size()) + " " + kind.what +
                    (found.size() > 1 ? ", dont la " : " : ") + namedLine(*found.front());
        }
    }
    return line;
}

LineByLineText decodeStatusFile(std::string_view bytes) {
    return decodeLineByLine(bytes);
}

std::optional<StatusFileProblem> encodingProblemOf(const LineByLineText& decoded) {
    if (!decoded.noted()) {
        return std::nullopt;
    }
    return StatusFileProblem{0, mixedLinesText(decoded), StatusProblemKind::Encoding};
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

// Whether a text starts a record: a code, then a tag, after a bar and the IATA field when the
// line has one ("EGLL|ST320-3", "EGLL|LHR|PPV2", "EGLL|CI 150"), or the star glued to the code
// ("EGLL(*)|PPV2"). Four capitals and a bar followed by words ("NOTE|voir SUP") are text of a
// remark.
bool startsRecord(std::string_view text) {
    if (!startsWithCode(text) || text.size() < 6) {
        return false;
    }
    if (text[4] != '|') {
        return tagAt(text.substr(4)) == TagKind::Star;
    }
    std::string_view rest = text.substr(5);
    const std::string_view field = rest.substr(0, rest.find_first_of("|\r\n"));
    if (rest.size() > field.size() && rest[field.size()] == '|' && !statusIataOf(field).empty()) {
        rest.remove_prefix(field.size() + 1);
    }
    return tagAt(rest) != TagKind::None;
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
        if (startsRecord(rest)) {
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
    readStatusTagsAndLevels(record, problems);
    return record;
}

std::optional<std::vector<std::string>> readStatusRecordLines(const std::filesystem::path& path) {
    const auto bytes = readFileBytes(path);
    if (!bytes) {
        return std::nullopt;
    }
    const LineByLineText decoded = decodeStatusFile(*bytes);
    noteMixedLines(path, decoded);
    if (decoded.refused()) {
        return std::nullopt; // no text: refusedFileMessage and unusableFile say why
    }
    return statusRecordLines(decoded.text);
}

StatusFileIndex StatusFileIndex::parseBytes(std::string_view bytes) {
    return fromDecoded(decodeStatusFile(bytes));
}

StatusFileIndex StatusFileIndex::fromDecoded(const LineByLineText& decoded) {
    StatusFileIndex index = parse(decoded.text);
    if (std::optional<StatusFileProblem> mixed = encodingProblemOf(decoded)) {
        index.problems_.push_back(std::move(*mixed));
    }
    return index;
}

std::optional<StatusFileIndex> StatusFileIndex::read(const std::filesystem::path& path) {
    const auto bytes = readFileBytes(path);
    if (!bytes) {
        return std::nullopt;
    }
    const LineByLineText decoded = decodeStatusFile(*bytes);
    noteMixedLines(path, decoded);
    if (decoded.refused()) {
        return std::nullopt; // no text: refusedFileMessage and unusableFile say why
    }
    return fromDecoded(decoded);
}

StatusFileIndex StatusFileIndex::parse(std::string_view text) {
    StatusFileIndex index;
    std::size_t number = 0;
    const std::vector<std::string_view> views = splitRecordViews(text);
    index.records_.reserve(views.size());
    index.byKey_.reserve(views.size());
    // One record; `plain` when it holds no CR or LF, so that its line is the piece as it is.
    const auto add = [&index](std::string_view piece, std::size_t lineNumber, bool plain) {
        if (!startsWithCode(piece)) {
            index.problems_.push_back(
                {lineNumber, "pas de code OACI en tête de ligne", StatusProblemKind::Refused});
            return;
        }
        StatusRecord record =
            statusRecordOf(plain ? std::string(piece) : recordLine(piece), lineNumber, &index.problems_);
        const std::string key = record.line.substr(0, 4);
        if (!index.byKey_.try_emplace(key, index.records_.size()).second) {
            index.problems_.push_back({lineNumber,
                                       "second enregistrement de " + key + " (le premier est gardé)",
                                       StatusProblemKind::Refused});
        }
        index.records_.push_back(std::move(record));
    };
    for (std::string_view view : views) {
        ++number;
        if (view.empty()) {
            continue;
        }
        if (lineEndAt(view, 0) == view.size()) {
            add(view, number, true); // no line break inside: one piece
            continue;
        }
        const std::vector<std::string_view> pieces = recordPieces(view);
        for (std::size_t k = 0; k < pieces.size(); ++k) {
            const std::string_view piece = pieces[k];
            if (k > 0) {
                ++number; // a line of its own, as statusRecordLines gives it
                index.problems_.push_back(
                    {number, std::string(piece.substr(0, 4)), StatusProblemKind::Split});
            }
            add(piece, number, false);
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
                 [](const StatusFileProblem& problem) { return problem.kind == StatusProblemKind::Refused; });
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
