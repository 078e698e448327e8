/*
 * Each query walks its source in file order and returns the codes the list does not yet hold.
 * Every code taken is also added to the caller's ListCodes, which removes duplicates within a
 * query and between queries sharing that list.
 */
#include "fleetstatus/StatusQueries.h"

#include "common/Numbers.h"
#include "common/TextFile.h"

namespace orb {

ListCodes::ListCodes(std::string_view text) {
    for (const std::string& line : splitLines(text)) {
        addPieces(line);
    }
}

// "LFPG" stores "LFP", "FPG" and "LFPG", so "FPG" then counts as present. Lines are cut up
// separately, so no piece spans two of them.
void ListCodes::addPieces(std::string_view line) {
    for (std::size_t length : {3u, 4u}) {
        for (std::size_t at = 0; at + length <= line.size(); ++at) {
            pieces_.emplace(line.substr(at, length));
        }
    }
}

// A code of another length than 3 or 4 is not found, even right after add.
bool ListCodes::contains(std::string_view code) const {
    return pieces_.count(std::string(code)) > 0;
}

void ListCodes::add(std::string_view code) { addPieces(code); }

std::vector<std::string> recordsHolding(const StatusFileIndex& status, std::string_view text, ListCodes& list) {
    std::vector<std::string> codes;
    for (const StatusRecord& record : status.records()) {
        const std::string code = record.line.substr(0, 4);
        if (record.has(text) && !list.contains(code)) {
            list.add(code);
            codes.push_back(code);
        }
    }
    return codes;
}

std::vector<std::string> favourableStudies(const StudiesFile& studies, std::string_view type, ListCodes& list) {
    std::vector<std::string> codes;
    for (const StudyLine& line : studies.lines()) {
        // The size test comes first because fields 1 and 2 are read below.
        if (line.fields.size() < 3 || line.fields[1] != type) {
            continue;
        }
        const std::string& code = line.fields[0];
        // The state is lowered first, since unfavourableStudyText compares with lower-case words.
        if (!unfavourableStudyText(toLowerLatin(line.fields[2])) && !code.empty() && !list.contains(code)) {
            list.add(code);
            codes.push_back(code);
        }
    }
    return codes;
}

std::vector<std::string> securityCodes(const SecurityList& security, bool orange, ListCodes& list) {
    std::vector<std::string> codes;
    for (const std::string& code : orange ? security.orangeCodes() : security.redCodes()) {
        if (!list.contains(code)) {
            list.add(code);
            codes.push_back(code);
        }
    }
    return codes;
}

} // namespace orb
