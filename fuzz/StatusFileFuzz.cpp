// The fleet status file (StatusPPV<cycle>.txt): any bytes give records, one per record line that
// starts with a code, keyed by their first four characters, each record UTF-8 text; a byte order
// mark in front gives the same records, with the same lines when no line of the file reads as
// Windows-1252 without it; tags read within their line, never in its IATA field; a file of UTF-8
// and Windows-1252 lines, or one holding NUL bytes, is named once, a file that is UTF-8 throughout
// never.
#include "FuzzSupport.h"

#include "common/TextFile.h"
#include "common/Windows1252.h"
#include "fleetstatus/StatusFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orb;
    if (size > 64 * 1024) {
        return 0;
    }
    const std::string_view bytes = fuzz::asText(data, size);
    const StatusFileIndex index = StatusFileIndex::parseBytes(bytes);
    const LineByLineText decoded = decodeStatusFile(bytes);
    const std::vector<std::string> lines = statusRecordLines(decoded.text);

    ORB_FUZZ_CHECK(index.records().size() <= lines.size());
    ORB_FUZZ_CHECK(index.size() <= index.records().size());
    for (const StatusRecord& record : index.records()) {
        // Well-formed UTF-8: a line read as Windows-1252 is decoded, any other is UTF-8 as it stands.
        ORB_FUZZ_CHECK(isWellFormedUtf8(record.line));
        // A record is one line: no line end is left inside it.
        ORB_FUZZ_CHECK(record.line.find_first_of("\r\n") == std::string::npos);
        ORB_FUZZ_CHECK(record.lineNumber >= 1 && record.lineNumber <= lines.size());
        ORB_FUZZ_CHECK(lines[record.lineNumber - 1] == record.line);
        ORB_FUZZ_CHECK(record.line.size() >= 4);
        const StatusRecord* found = index.find(record.line.substr(0, 4));
        ORB_FUZZ_CHECK(found && found->lineNumber <= record.lineNumber);
        for (const int level : record.levels) {
            ORB_FUZZ_CHECK(level >= 0 && level <= 4);
        }
        if (const auto remark = record.remark()) {
            ORB_FUZZ_CHECK(remark->size() < record.line.size());
        }
        if (const auto off = record.offRemark()) {
            ORB_FUZZ_CHECK(off->find('|') == std::string::npos);
        }
        record.influenceRadiusNm();
        // An IATA code is field 1, and no tag is read inside it.
        if (!record.iata.empty()) {
            ORB_FUZZ_CHECK(statusIataOf(record.iata) == record.iata &&
                           record.line.compare(4, 4, "|" + record.iata) == 0);
            for (const std::string_view tag : {"|CI", "|OP", "|ST", "|REM", "|PPV", "|RECO"}) {
                const std::size_t at = record.findTag(tag);
                ORB_FUZZ_CHECK(at == std::string::npos || at >= 8 || at + tag.size() <= 4);
            }
        }
    }
    // The writers' records: one per aerodrome, each the one the key rule finds.
    const std::vector<const StatusRecord*> kept = index.keptRecords();
    ORB_FUZZ_CHECK(kept.size() == index.size());
    for (const StatusRecord* record : kept) {
        ORB_FUZZ_CHECK(index.find(record->line.substr(0, 4)) == record);
    }
    std::size_t encodingProblems = 0;
    for (const StatusFileProblem& problem : index.problems()) {
        if (problem.kind == StatusProblemKind::Encoding) {
            ++encodingProblems; // the whole file
            ORB_FUZZ_CHECK(problem.lineNumber == 0);
            continue;
        }
        ORB_FUZZ_CHECK(problem.lineNumber >= 1 && problem.lineNumber <= lines.size());
    }
    // A file of UTF-8 and Windows-1252 lines, or one holding NUL bytes (which reads as nothing), is
    // named once; a file that is UTF-8 throughout (with or without the mark), never.
    ORB_FUZZ_CHECK(encodingProblems == (decoded.noted() ? 1u : 0u));
    ORB_FUZZ_CHECK(!decoded.nulBytes || index.records().empty());
    ORB_FUZZ_CHECK(!decoded.mixed() || !isWellFormedUtf8(withoutUtf8Bom(bytes)));
    ORB_FUZZ_CHECK(index.find("") == nullptr);

    // The same records with a byte order mark in front; their lines are the same too when no line
    // of the file without the mark reads as Windows-1252: the mark only makes UTF-8 the lines that
    // are well-formed UTF-8.
    const std::string_view unmarked = withoutUtf8Bom(bytes);
    if (!fuzz::aMarkInFrontChangesNothing(unmarked)) {
        return 0; // two marks: the second is text
    }
    const StatusFileIndex plain = StatusFileIndex::parseBytes(unmarked);
    const StatusFileIndex marked = StatusFileIndex::parseBytes("\xEF\xBB\xBF" + std::string(unmarked));
    const bool sameLines = !decodeStatusFile(unmarked).windows1252Lines;
    ORB_FUZZ_CHECK(marked.records().size() == plain.records().size());
    for (std::size_t i = 0; i < marked.records().size() && i < plain.records().size(); ++i) {
        ORB_FUZZ_CHECK(marked.records()[i].lineNumber == plain.records()[i].lineNumber);
        ORB_FUZZ_CHECK(marked.records()[i].line.substr(0, 4) == plain.records()[i].line.substr(0, 4));
        ORB_FUZZ_CHECK(!sameLines || marked.records()[i].line == plain.records()[i].line);
    }
    return 0;
}
