/*
 * Compares two runway exports in three passes: changed verdicts for runways both hold, then
 * runways only the reference holds, then those only the compared export holds. Rows are matched
 * through two key indexes built beforehand, so their order in the files does not matter. The
 * passes share one result and one progress counter, and a stop in any of them returns the lines
 * found so far. A separate step turns result text into CSV cells by cutting it at blanks.
 */
#include "comparison/LdaComparison.h"

#include "common/CsvField.h"
#include "common/TextReplace.h"
#include "common/VbText.h"

#include <array>
#include <map>
#include <utility>
#include <algorithm>

namespace orb {
namespace {

// The order follows the export's columns: field 5 holds the verdict for 318 and field 17 the one
// for 789, so a name moved here would label another type's verdict.
constexpr std::array<std::string_view, 13> kTypeNames = {"318", "319", "320", "321", "330", "340", "744",
                                                         "74F", "772", "773", "77F", "380", "789"};
constexpr std::size_t kFirstVerdictField = 5;

struct ExportRow {
    std::vector<std::string> fields;
    // The designator is padded first, so that "9L" in one export meets "09L" in the other.
    std::string key() const { return fieldAt(fields, 0) + "|" + normaliseRunwayDesignator(fieldAt(fields, 4)); }
    // Each verdict is preceded by "|", so splitting the text again gives an empty piece 0 and the
    // verdicts at 1 to 13, where CompareLDAsCycles reads them.
    std::string verdicts() const {
        std::string text;
        for (std::size_t k = 0; k < kTypeNames.size(); ++k) {
            text += "|" + fieldAt(fields, kFirstVerdictField + k);
        }
        return text;
    }
    // With includeStatus0 a level of 0 counts as 1 and passes; without it 0 fails.
    bool passesLevel(bool includeStatus0) const { return Val(fieldAt(fields, 1)) + (includeStatus0 ? 1 : 0) > 0; }
};

// Rows are lines 1 to the last but one: line 0 is the title, the last is the text after the
// final line break.
std::vector<ExportRow> exportRows(std::string_view text) {
    std::vector<ExportRow> rows;
    const auto lines = Split(text, "\r\n");
    // Adding 1 to i, rather than taking 1 from the unsigned size, cannot wrap round; a text
    // without any CR LF gives no rows.
    for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
        rows.push_back(ExportRow{Split(lines[i], ";")});
    }
    return rows;
}

} // namespace

bool ldaExportHasRows(std::string_view text) {
    const auto lines = Split(text, "\r\n");
    for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
        if (lines[i].find(';') != std::string::npos) {
            return true;
        }
    }
    return false;
}

namespace {

// The first row of each key.
std::map<std::string, std::size_t> firstByKey(const std::vector<ExportRow>& rows) {
    std::map<std::string, std::size_t> index;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        index.try_emplace(rows[i].key(), i);
    }
    return index;
}

// A two-character designator gets one more blank, so "09" takes the width of "09L" and the words
// after it line up; ldaComparisonCsv folds the doubled blank again.
std::string runwayPrefix(const ExportRow& row, const std::string& designator) {
    return fieldAt(row.fields, 0) + " " + designator + (designator.size() == 2 ? " " : "");
}

} // namespace

std::string normaliseRunwayDesignator(std::string_view designator) {
    std::string d(designator);
    // A side letter raises the length that needs padding from one to two: "9L" is padded, "09" is
    // not. An empty designator stays empty.
    const bool lettered = !d.empty() && (d.back() == 'R' || d.back() == 'L' || d.back() == 'C');
    if ((lettered && d.size() == 2) || (!lettered && d.size() == 1)) {
        d.insert(0, "0");
    }
    return d;
}

std::string CompareLDAsCycles(std::string_view reference, std::string_view compared) {
    const auto a = Split(reference, "|");
    const auto b = Split(compared, "|");
    std::string text;
    for (std::size_t k = 1; k <= kTypeNames.size(); ++k) {
        const std::string after = fieldAt(b, k);
        // Verdict k belongs to type k - 1, since piece 0 is empty: "-" against "NO" at k = 1 gives
        // " Ferme 318".
        if (fieldAt(a, k) != after) {
            text += (after == "-" ? " Ouvre " : " Ferme ") + std::string(kTypeNames[k - 1]);
        }
    }
    return text;
}

LdaComparisonResult compareLdas(std::string_view referenceText, std::string_view comparedText, bool includeStatus0,
                                ProgressSink& sink) {
    const auto reference = exportRows(referenceText);
    const auto compared = exportRows(comparedText);
    const auto referenceIndex = firstByKey(reference);
    const auto comparedIndex = firstByKey(compared);
    LdaComparisonResult result;
    // The reference counts twice because passes 1 and 2 both walk it; the compared rows are walked
    // once, in pass 3.
    const std::size_t total = 2 * reference.size() + compared.size();
    std::size_t done = 0;
    // One step of progress; false when the user asked to stop.
    const auto step = [&]() {
        // Progress is sent every 100 rows, while a stop is looked for after each one. With 250
        // steps in total, step 100 reports 40 and step 200 reports 80.
        if (++done % 100 == 0) {
            sink.progress(static_cast<int>(done * 100 / std::max<std::size_t>(total, 1)));
        }
        if (sink.stopRequested()) {
            result.outcome = JobResult::Stopped;
            return false;
        }
        return true;
    };
    sink.progress(0);
    for (const ExportRow& row : reference) {
        const auto match = comparedIndex.find(row.key());
        if (match != comparedIndex.end()) {
            const ExportRow& other = compared[match->second];
            const std::string before = row.verdicts();
            const std::string after = other.verdicts();
            // The line is written from the compared row, so that row's level decides, not the
            // reference's.
            if (before != after && other.passesLevel(includeStatus0)) {
                result.lines.push_back(runwayPrefix(other, normaliseRunwayDesignator(fieldAt(other.fields, 4))) +
                                       CompareLDAsCycles(before, after));
            }
        }
        if (!step()) {
            return result;
        }
    }
    const auto missing = [&](const std::vector<ExportRow>& rows, const std::map<std::string, std::size_t>& otherIndex,
                             std::string_view words) {
        for (const ExportRow& row : rows) {
            if (row.passesLevel(includeStatus0) && !otherIndex.contains(row.key())) {
                result.lines.push_back(runwayPrefix(row, fieldAt(row.fields, 4)) + std::string(words));
            }
            if (!step()) {
                return false;
            }
        }
        return true;
    };
    // The || keeps the order of the passes and skips pass 3 when pass 2 was stopped; the final 100
    // is then not sent either.
    if (!missing(reference, comparedIndex, " QFU supprimé") || !missing(compared, referenceIndex, " Nouveau QFU")) {
        return result;
    }
    sink.progress(100);
    return result;
}

std::string ldaComparisonCsv(std::string_view resultText) {
    // Each word is a cell; the codes come from the compared files, so each goes through the guard.
    std::string out;
    // Without the folding, the blank that pads "09" would make an empty cell and shift the words
    // after it: "LFPG 09  Ferme 318" has to give LFPG;09;Ferme;318.
    const std::string folded = Replace(resultText, "  ", " ");
    std::size_t start = 0;
    while (start <= folded.size()) {
        const std::size_t end = folded.find_first_of(" \r\n", start);
        const std::size_t stop = end == std::string::npos ? folded.size() : end;
        out += spreadsheetCsvField(std::string_view(folded).substr(start, stop - start));
        if (end == std::string::npos) {
            break;
        }
        // Only blanks become ";": CR and LF are copied as they are, so the result's lines stay
        // rows.
        out += folded[end] == ' ' ? ';' : folded[end];
        start = end + 1;
    }
    return out + "\r\n";
}

} // namespace orb
