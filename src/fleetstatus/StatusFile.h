#pragma once
// The fleet status file of a cycle ("StatusPPV<cycle>.txt"): one record line per aerodrome, keyed
// by its first four characters, with tags tested as case-sensitive substrings of the whole line.
// A line comes in two layouts: the ICAO code followed at once by the tags, or the ICAO code, the
// IATA code as field 1, then the tags ("LIRA|CIA|ST320-3|CI150"); a tag test skips that IATA
// field, whose letters could read as a tag ("CIA" as "|CI"). Parsed once into an index; each
// record keeps its line, so a tag test still reads the line.
#include "common/StatusLineIata.h"
#include "common/TextFile.h"

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace orb {

// "StatusPPV" + cycle + ".txt".
std::string statusFileName(std::string_view cycle);

// The code after "ST<fleet>-": 0 emergency only, 1 adequate, 2 alternate, 3 destination,
// R destination shown "RCF", E alternate shown "ERA", X (the 220 fleet only).
enum class StatusCode { Emergency, Adequate, Alternate, Destination, Rcf, Era, X };

// The code of a character; nullopt for a character that is no code.
std::optional<StatusCode> statusCodeOf(char code);
// The character of a code ('0', '1', '2', '3', 'R', 'E', 'X').
char statusCodeChar(StatusCode code);
// R counts as 3, E as 2, X as nothing (-1); the others as their digit.
int statusRank(StatusCode code);

// One "|ST<fleet>-<code>" tag: the key "ST320" and its code.
struct StatusTag {
    std::string key;
    StatusCode code = StatusCode::Emergency;
    bool operator==(const StatusTag&) const = default;
};

struct StatusRecord {
    std::string line;               // the whole record line, UTF-8
    std::size_t lineNumber = 0;     // 1-based, in the file
    std::string iata;               // the IATA code of field 1 (statusIataOf); empty in the other layout
    std::vector<StatusTag> statuses; // every status tag, in line order
    std::vector<int> levels;         // the "|PPVn" digits present, in line order

    // The first place of the exact text in the line from `from` on (case-sensitive), outside the
    // IATA field; npos when none.
    std::size_t findTag(std::string_view tag, std::size_t from = 0) const;
    // Whether the exact text occurs anywhere in the line outside the IATA field (case-sensitive).
    bool has(std::string_view tag) const { return findTag(tag) != std::string::npos; }
    // The codes of one key ("ST320") in line order.
    std::vector<StatusCode> codesOf(std::string_view key) const;
    // The code of the key's first status tag; nullopt when the key has none.
    std::optional<StatusCode> firstCodeOf(std::string_view key) const;
    // Whether the key carries that code ("ST320-3").
    bool hasStatus(std::string_view key, StatusCode code) const;
    // Of the codes the key carries, the last one in `order` (the readers' order rules);
    // nullopt when it carries none of them.
    std::optional<StatusCode> lastOf(std::string_view key, std::initializer_list<StatusCode> order) const;
    // The highest "|PPVn" level present; nullopt without one.
    std::optional<int> highestLevel() const;
    // The first "|PPVn" level of the line.
    std::optional<int> firstLevel() const;
    // The radius in NM from the four characters after the first "|CI" (leading number, 0 when
    // none); nullopt without the tag.
    std::optional<double> influenceRadiusNm() const;
    // Everything after the first "|REM" to the end of the line; nullopt without the tag.
    std::optional<std::string> remark() const;
    // The text after the first "|oFFRimark" up to the next "|" or the end; nullopt without it.
    std::optional<std::string> offRemark() const;
};

// What the reader did with a line it could not take as it stands.
enum class StatusProblemKind {
    Refused,    // not a record of its own: no code in its first four characters, or a second
                // record of a code
    ReadInPart, // a record mended: a status tag with an unknown code left out
    Split,      // a record that starts after a stray line break inside the line before it, read
                // as a record of its own (the reason is its code)
    Encoding,   // lines in UTF-8 and in Windows-1252 in one file, each read in its own (the
                // whole file: line number 0)
};

// A line the reader could not take as it stands, with its 1-based number and the reason.
struct StatusFileProblem {
    std::size_t lineNumber = 0;
    std::string reason;
    StatusProblemKind kind = StatusProblemKind::ReadInPart;
};

// What a writer of the records says of the problems of the file `fileName`, a sentence a kind,
// each on a line of its own, the first ten lines of each kind named: "StatusPPV2612.txt : 2
// ligne(s) refusée(s) : ligne 1 (pas de code OACI en tête de ligne), ligne 5 (…).", then "… : 1
// ligne(s) lue(s) en partie : ligne 7 (code de statut inconnu ST320-Z : statut ignoré).", "… : 1
// enregistrement(s) lu(s) à part après un saut de ligne isolé : ligne 3 (EGLL).", "… : lignes en
// UTF-8 (dès la ligne 1) et en Windows-1252 (dès la ligne 14) mêlées : chaque ligne est lue dans
// son codage."; empty when there is none.
std::string statusProblemsNote(std::string_view fileName, const std::vector<StatusFileProblem>& problems);

// What an export of the fleet's statuses says when the status file at `path` is there but gives
// no record (empty, a header alone, a file read as nothing): "Problème de fichier.
// StatusPPV2612.txt : octets nuls, fichier illisible."; nothing is sent or written from it.
std::string statusFileUnusableMessage(const std::filesystem::path& path);

// The same in one line, for the status bar: each kind with its count and its first line,
// "StatusPPV2612.txt : 2 ligne(s) refusée(s), dont la ligne 1 (pas de code OACI en tête de
// ligne) ; 1 enregistrement(s) lu(s) à part après un saut de ligne isolé : ligne 3 (EGLL)";
// empty when there is none. The mixed encodings are left to the readers' notices, which name
// each file once (StatusFileIndex::read).
std::string statusProblemsLine(std::string_view fileName, const std::vector<StatusFileProblem>& problems);

// A status file's text as every reader of the file takes it: its lines decoded one by one
// (decodeLineByLine: a UTF-8 byte order mark dropped, a line that is UTF-8 as UTF-8 when the mark,
// one of its characters or, in a file that is UTF-8 throughout, another line shows it, any other
// line as Windows-1252), so that the file saved as UTF-8 with the mark, or with a character that
// shows it (any French accent does), reads as written, characters Windows-1252 lacks included
// ("fermée" and the narrow no-break space before ":"), and a Windows-1252 line does not read as
// UTF-8 of characters its writers could not have saved ("FERMÉ£CONSULTER" stays
// "FERMÉ£CONSULTER", its "£" a line break of the remark).
LineByLineText decodeStatusFile(std::string_view bytes);

// The problem of a decoded status file whose lines mix both encodings, or that held NUL bytes and
// reads as nothing (the readers that report problems name the file with it); nullopt otherwise.
std::optional<StatusFileProblem> encodingProblemOf(const LineByLineText& decoded);

// The record lines of a status file's text (UTF-8), in file order, empty lines included: the
// text is cut at the line end it mostly uses (splitRecordViews: CR LF, LF or CR), so that a line
// break of another form inside a remark stays in its record, where it becomes a blank; where such
// a break is followed by the start of another record ("EGLL|"), the line is cut there too.
std::vector<std::string> statusRecordLines(std::string_view text);

// The record lines of the file at `path` (decodeStatusFile); nullopt when the file cannot be
// read. A file that mixes both encodings is named among the readers' notices (noteMixedLines).
std::optional<std::vector<std::string>> readStatusRecordLines(const std::filesystem::path& path);

// One record line as the reader takes it: its IATA field, its status tags and levels. A status
// tag with an unknown code ("|ST320-Z") is left out of `statuses` and reported into `problems`
// when given. Lines of no file (tests, one-line tools) take line number 0.
StatusRecord statusRecordOf(std::string line, std::size_t lineNumber = 0,
                            std::vector<StatusFileProblem>* problems = nullptr);

class StatusFileIndex {
  public:
    // Reads a whole file already decoded to UTF-8, its records as statusRecordLines gives them;
    // the last one may have no line end. A line whose first four characters are not a code and a
    // second record of a code (the first is kept) are refused; a status tag with an unknown code
    // is left out; a record that holds the start of another after a line break inside it
    // ("EGLL|" after an LF in a CR LF file) is cut there into two records, the second one
    // numbered as the next line (line numbers are those of statusRecordLines). Each is reported.
    static StatusFileIndex parse(std::string_view text);
    // Decodes the file's bytes (decodeStatusFile) and parses them; a file that mixes UTF-8 and
    // Windows-1252 lines, or holds NUL bytes, is reported (encodingProblemOf).
    static StatusFileIndex parseBytes(std::string_view bytes);
    // The file at `path` (parseBytes); nullopt when it cannot be read. A file that mixes both
    // encodings is named among the readers' notices as well (noteMixedLines).
    static std::optional<StatusFileIndex> read(const std::filesystem::path& path);

    // The record of an aerodrome by the key rule: the first line whose first four characters are
    // the code; nullptr when none (an empty code finds nothing).
    const StatusRecord* find(std::string_view icao) const;
    // Every record in file order.
    const std::vector<StatusRecord>& records() const { return records_; }
    // The records the reader keeps, one per aerodrome (the first of a code), in file order.
    std::vector<const StatusRecord*> keptRecords() const;
    // The lines refused as records, in file order.
    std::vector<StatusFileProblem> refusedLines() const;
    const std::vector<StatusFileProblem>& problems() const { return problems_; }
    // The number of distinct aerodromes with a record.
    std::size_t size() const { return byKey_.size(); }

  private:
    static StatusFileIndex fromDecoded(const LineByLineText& decoded);

    std::vector<StatusRecord> records_;
    std::unordered_map<std::string, std::size_t> byKey_;
    std::vector<StatusFileProblem> problems_;
};

} // namespace orb
