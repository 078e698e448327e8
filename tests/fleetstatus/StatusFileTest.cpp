#include "fleetstatus/StatusFile.h"

#include "aerodromeinfo/StatusPanelView.h"
#include "common/TextFile.h"
#include "common/TextNotices.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace orb {
namespace {

TEST(StatusFile, HighestLevelOfTheAerodromesRecord) {
    const StatusFileIndex index = StatusFileIndex::parse("LFPG|ST772-3|PPV3|O2|CI100\r\n"
                                                         "LFPO|PPV1|PPV3\r\n"
                                                         "EGLL|REMvoir LFPG|PPV2\r\n"
                                                         "LFRS|ST320-2\r\n"
                                                         "LFMN|ppv4\r\n"
                                                         "LFPG|PPV0\r\n"
                                                         "LFBO|PPV4"); // last line without line end
    const struct {
        const char* icao;
        std::optional<int> level;
        const char* caption;
    } cases[] = {{"LFPG", 3, "Infra:3"},
                 {"LFPO", 3, "Infra:3"},
                 {"EGLL", 2, "Infra:2"},
                 {"LFRS", std::nullopt, "Inconnu"},
                 {"LFMN", std::nullopt, "Inconnu"},
                 {"LFBO", 4, "Infra:4"},
                 {"KJFK", std::nullopt, "Inconnu"}};
    for (const auto& c : cases) {
        const StatusRecord* record = index.find(c.icao);
        const std::optional<int> level = record ? record->highestLevel() : std::nullopt;
        EXPECT_EQ(level, c.level) << c.icao;
        EXPECT_EQ(infrastructureCaption(level), c.caption) << c.icao;
    }
    EXPECT_EQ(statusFileName("2612"), "StatusPPV2612.txt");
}

// One fixture file, CR LF, the last line without line end (a bare LF in a CR LF file stays in its
// record: see ALineFeedInsideARemarkIsABlankInACrLfFile).
constexpr const char* kFixture = "EGLL|REMvoir LFPG|PPV2\r\n"
                                 "LFPG|ST772-3|ST773-R|PPV3|O2|CI100|REMtexte|O2\r\n"
                                 "LFPO|oFFRimarkTexte officiel\r\n"
                                 "LFPB|oFFRimarkTexte|PPV1\r\n"
                                 "LFOB|oFFRimark|PPV1|CI\r\n"
                                 "LFRN|ST220-X|ST320-E|ST320-3|PPV1|PPV3|CI12345\r\n"
                                 "LFMN|ppv1|st320-1|CI 25|O2\r\n"
                                 "LFBD|(*)|RECOB|ETOY|OP|P5|REMSuite£ligne|ST330-2\r\n"
                                 "LFLL|ST320-Q|ST318-1\r\n"
                                 "xx\r\n"
                                 "LFPG|PPV0\r\n"
                                 "LFSB|PPV4|CI150|PPV3";

TEST(StatusFile, RecordsOfTheFixtureFile) {
    const StatusFileIndex index = StatusFileIndex::parse(kFixture);
    using SC = StatusCode;
    using Tags = std::vector<StatusTag>;
    const struct {
        const char* icao;
        Tags statuses;
        std::optional<int> level;
        std::optional<double> radiusNm;
        std::optional<std::string> remark;
        std::optional<std::string> offRemark;
    } cases[] = {
        {"EGLL", {}, 2, std::nullopt, "voir LFPG|PPV2", std::nullopt},
        {"LFPG", Tags{{"ST772", SC::Destination}, {"ST773", SC::Rcf}}, 3, 100, "texte|O2", std::nullopt},
        {"LFPO", {}, std::nullopt, std::nullopt, std::nullopt, "Texte officiel"},
        {"LFPB", {}, 1, std::nullopt, std::nullopt, "Texte"},
        {"LFOB", {}, 1, 0, std::nullopt, ""},
        {"LFRN", Tags{{"ST220", SC::X}, {"ST320", SC::Era}, {"ST320", SC::Destination}}, 3, 1234, std::nullopt,
         std::nullopt},
        {"LFMN", {}, std::nullopt, 25, std::nullopt, std::nullopt}, // lower-case tags are not tags
        {"LFBD", Tags{{"ST330", SC::Alternate}}, std::nullopt, std::nullopt, "Suite£ligne|ST330-2", std::nullopt},
        {"LFLL", Tags{{"ST318", SC::Adequate}}, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
        {"LFSB", {}, 4, 150, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        const StatusRecord* record = index.find(c.icao);
        ASSERT_NE(record, nullptr) << c.icao;
        EXPECT_EQ(record->statuses, c.statuses) << c.icao;
        EXPECT_EQ(record->highestLevel(), c.level) << c.icao;
        EXPECT_EQ(record->influenceRadiusNm(), c.radiusNm) << c.icao;
        EXPECT_EQ(record->remark(), c.remark) << c.icao;
        EXPECT_EQ(record->offRemark(), c.offRemark) << c.icao;
    }
    // The key rule: the remark that names LFPG does not make EGLL's line LFPG's record.
    EXPECT_EQ(index.find("LFPG")->lineNumber, 2u);
    EXPECT_EQ(index.find(""), nullptr);
    EXPECT_EQ(index.find("lfpg"), nullptr);
    EXPECT_TRUE(index.find("LFPG")->has("|O2"));
    EXPECT_TRUE(index.find("LFBD")->has("(*)"));
    EXPECT_EQ(index.find("LFRN")->firstLevel(), 1);
    EXPECT_TRUE(index.find("LFRN")->hasStatus("ST320", SC::Era));
    EXPECT_EQ(index.size(), 10u);

    // Reported: the unknown code, the line without code, the second record of LFPG.
    ASSERT_EQ(index.problems().size(), 3u);
    EXPECT_EQ(index.problems()[0].lineNumber, 9u);
    EXPECT_EQ(index.problems()[1].lineNumber, 10u);
    EXPECT_EQ(index.problems()[2].lineNumber, 11u);
    // The last two are lines refused as records: the writers leave them out and name them.
    const std::vector<StatusFileProblem> refused = index.refusedLines();
    ASSERT_EQ(refused.size(), 2u);
    EXPECT_EQ(refused[0].lineNumber, 10u);
    EXPECT_EQ(refused[1].lineNumber, 11u);
    const std::vector<const StatusRecord*> kept = index.keptRecords();
    ASSERT_EQ(kept.size(), 10u);
    EXPECT_EQ(kept[1]->lineNumber, 2u); // LFPG's first record
    EXPECT_EQ(kept.back()->line.substr(0, 4), "LFSB");
    for (const StatusRecord* record : kept) {
        EXPECT_NE(record->lineNumber, 11u);
    }
    // The writers name them all, the refused lines first, the unknown code with its value.
    EXPECT_EQ(
        statusProblemsNote("StatusPPV2612.txt", index.problems()),
        "StatusPPV2612.txt : 2 ligne(s) refusée(s) : ligne 10 (pas de code OACI en tête de ligne), ligne 11 "
        "(second enregistrement de LFPG (le premier est gardé)).\n"
        "StatusPPV2612.txt : 1 ligne(s) lue(s) en partie : ligne 9 (code de statut inconnu ST320-Q : statut "
        "ignoré).");
    EXPECT_EQ(
        statusProblemsNote("StatusPPV2612.txt", refused),
        "StatusPPV2612.txt : 2 ligne(s) refusée(s) : ligne 10 (pas de code OACI en tête de ligne), ligne 11 "
        "(second enregistrement de LFPG (le premier est gardé)).");
    EXPECT_EQ(statusProblemsNote("StatusPPV2612.txt", {}), "");
}

// The line's field 1 is the aerodrome's IATA code in one layout; tag tests skip it, so that its
// letters never read as a tag ("CIA" as a circle, "OPO" as documentation on board, "STR" as a
// status). A three-character tag there is a tag.
TEST(StatusFile, AnIataFieldIsNoTag) {
    const struct {
        const char* line;
        const char* iata;
        std::optional<double> radiusNm;
        bool docOnBoard;
        std::size_t statuses;
        std::optional<int> level;
    } cases[] = {
        {"LIRA|CIA|ST320-3|PPV3|CI150", "CIA", 150, false, 1, 3},
        {"LIRA|ST320-3|PPV3|CI150", "", 150, false, 1, 3},
        {"LIRA|CIA|PPV3", "CIA", std::nullopt, false, 0, 3},
        {"LPPR|OPO|ST320-R|PPV3", "OPO", std::nullopt, false, 1, 3},
        {"LPPR|OPO|OP", "OPO", std::nullopt, true, 0, std::nullopt},
        {"EDDS|STR|PPV2", "STR", std::nullopt, false, 0, 2},
        {"LFXX|PPV|PPV1", "PPV", std::nullopt, false, 0, 1},
        {"LFPG|CI5|PPV1", "", 5, false, 0, 1},
        {"LFPG|O2|PPV1", "", std::nullopt, false, 0, 1},
        {"LFPG|CDG", "CDG", std::nullopt, false, 0, std::nullopt},
        {"LIRA|CIA(*)|CI150", "CIA", 150, false, 0, std::nullopt}, // the one-star mark after the code
        {"LFPG|---|ST320-1", "", std::nullopt, false, 1, std::nullopt},
    };
    for (const auto& c : cases) {
        const StatusFileIndex index = StatusFileIndex::parse(c.line);
        const StatusRecord* record = index.find(std::string(c.line).substr(0, 4));
        ASSERT_NE(record, nullptr) << c.line;
        EXPECT_EQ(record->iata, c.iata) << c.line;
        EXPECT_EQ(record->influenceRadiusNm(), c.radiusNm) << c.line;
        EXPECT_EQ(record->has("|OP"), c.docOnBoard) << c.line;
        EXPECT_EQ(record->statuses.size(), c.statuses) << c.line;
        EXPECT_EQ(record->highestLevel(), c.level) << c.line;
        EXPECT_EQ(record->has("|ST"), c.statuses > 0) << c.line;
    }
    EXPECT_FALSE(StatusFileIndex::parse("LFXX|REM|PPV1").find("LFXX")->iata.size()); // an empty remark
}

TEST(StatusFile, ALineFeedInsideARemarkIsABlankInACrLfFile) {
    // The file ends its lines with CR LF; a remark typed with a bare line feed keeps its tail.
    const StatusFileIndex index = StatusFileIndex::parseBytes("LFPG|ST772-3|REMpiste 09\nferm\xE9" "e|O2\r\n"
                                                              "LFPO|PPV1|REMtravaux\rde nuit\r\n");
    ASSERT_EQ(index.records().size(), 2u);
    const StatusRecord* lfpg = index.find("LFPG");
    ASSERT_TRUE(lfpg);
    EXPECT_EQ(lfpg->remark(), "piste 09 fermée|O2");
    EXPECT_TRUE(lfpg->has("|O2"));
    EXPECT_EQ(index.find("LFPO")->remark(), "travaux de nuit");
    EXPECT_EQ(index.find("LFPO")->lineNumber, 2u);
    EXPECT_TRUE(index.problems().empty());
}

TEST(StatusFile, MixedLineEndsCutRecordsAtTheFormTheFileMostlyUses) {
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<std::string> codes; // the aerodromes that get a record, in file order
        std::size_t namedLine;          // the record named for holding the start of another; 0: none
        const char* remarkOf = nullptr; // a record whose remark is checked, and that remark
        const char* remark = nullptr;
    };
    const Case cases[] = {
        // Mostly LF, one CR LF line: every line is a record (cut at CR LF only, it was one record).
        {"LF file with one CR LF line",
         "LFPG|ST772-3\nLFPO|PPV1\r\nEGLL|ST320-2\nLFMN|PPV3\n",
         {"LFPG", "LFPO", "EGLL", "LFMN"},
         0},
        // Mostly CR LF, one bare LF before another aerodrome: two records, the second named as
        // the line after the first, and LFPO's remark keeps none of EGLL's tags.
        {"CR LF file with one bare LF",
         "LFPG|ST772-3\r\nLFPO|PPV1|REMtravaux\nEGLL|ST320-2\r\nLFMN|PPV3\r\n",
         {"LFPG", "LFPO", "EGLL", "LFMN"},
         3},
        // The same break after a line that is no record: the line is refused, EGLL is read.
        {"CR LF file, bare LF after a comment",
         "LFPG|ST772-3\r\n# statuts\nEGLL|ST320-2\r\nLFMN|PPV3\r\n",
         {"LFPG", "EGLL", "LFMN"},
         3},
        // A bare LF inside a remark that does not start a record is not named.
        {"CR LF file, LF inside a remark",
         "LFPG|ST772-3\r\nLFPO|REMpiste\nfermee\r\nLFMN|PPV3\r\n",
         {"LFPG", "LFPO", "LFMN"},
         0},
        // Four capitals and a bar after the break, but no tag after them: the remark goes on.
        {"CR LF file, LF in a remark before capitals and a bar",
         "LFPG|ST772-3\r\nLFMN|PPV3|REMattention\nNOTE|voir SUP\r\nLFPO|PPV1\r\n",
         {"LFPG", "LFMN", "LFPO"},
         0,
         "LFMN",
         "attention NOTE|voir SUP"},
        // A record of the layout with the IATA code as field 1 starts after the break.
        {"CR LF file, bare LF before a record with its IATA field",
         "LFPG|ST772-3\r\nLFPO|PPV1|REMtravaux\nEGLL|LHR|ST320-2\r\nLFMN|PPV3\r\n",
         {"LFPG", "LFPO", "EGLL", "LFMN"},
         3},
        // The star is the only tag without a bar: glued to a status ("ST787-3(*)", as the airline
        // writes it), after the IATA field, or to the code itself, it still starts a record, and so
        // does a radius written with a blank.
        {"CR LF file, bare LF before a starred status",
         "LFPG|ST772-3\r\nLFPO|PPV1|REMtravaux\nEGLL|ST320-2(*)|PPV4\r\nLFMN|PPV3\r\n",
         {"LFPG", "LFPO", "EGLL", "LFMN"},
         3},
        {"CR LF file, bare LF before an IATA field and a starred status",
         "LFPG|ST772-3\r\nLFPO|PPV1|REMtravaux\nEGLL|LHR|ST320-2(*)\r\nLFMN|PPV3\r\n",
         {"LFPG", "LFPO", "EGLL", "LFMN"},
         3},
        {"CR LF file, bare LF before a radius with a blank",
         "LFPG|ST772-3\r\nLFPO|PPV1|REMtravaux\nEGLL|CI 150|ST320-2\r\nLFMN|PPV3\r\n",
         {"LFPG", "LFPO", "EGLL", "LFMN"},
         3},
        {"CR LF file, bare LF before a star glued to the code",
         "LFPG|ST772-3\r\nLFPO|PPV1|REMtravaux\nEGLL(*)|ST320-2\r\nLFMN|PPV3\r\n",
         {"LFPG", "LFPO", "EGLL", "LFMN"},
         3},
        // Words that only begin like a radius or a flag are text of the remark.
        {"CR LF file, LF in a remark before words that begin like tags",
         "LFPG|ST772-3\r\nLFMN|PPV3|REMvoir\nNOTE|CIRCUIT OPS\r\nLFPO|PPV1\r\n",
         {"LFPG", "LFMN", "LFPO"},
         0,
         "LFMN",
         "voir NOTE|CIRCUIT OPS"},
        {"mostly lone CR, one CR LF",
         "LFPG|ST772-3\rLFPO|PPV1\r\nEGLL|ST320-2\rLFMN|PPV3\r",
         {"LFPG", "LFPO", "EGLL", "LFMN"},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const StatusFileIndex index = StatusFileIndex::parseBytes(c.bytes);
        std::vector<std::string> codes;
        for (const StatusRecord& record : index.records()) {
            codes.push_back(record.line.substr(0, 4));
        }
        EXPECT_EQ(codes, c.codes);
        if (c.remarkOf) {
            ASSERT_TRUE(index.find(c.remarkOf));
            EXPECT_EQ(index.find(c.remarkOf)->remark(), c.remark);
        }
        // The record lines the other readers take are the same pieces, numbered alike.
        const std::vector<std::string> lines = statusRecordLines(decodeStatusFile(c.bytes).text);
        for (const StatusRecord& record : index.records()) {
            ASSERT_LE(record.lineNumber, lines.size());
            EXPECT_EQ(lines[record.lineNumber - 1], record.line);
        }
        std::vector<StatusFileProblem> named;
        for (const StatusFileProblem& problem : index.problems()) {
            if (problem.kind != StatusProblemKind::Refused) {
                named.push_back(problem);
            }
        }
        if (c.namedLine == 0) {
            EXPECT_TRUE(index.problems().empty());
        } else {
            ASSERT_EQ(named.size(), 1u);
            EXPECT_EQ(named[0].lineNumber, c.namedLine);
            EXPECT_NE(named[0].reason.find("EGLL"), std::string::npos) << named[0].reason;
            EXPECT_EQ(index.find("EGLL")->lineNumber, c.namedLine);
            EXPECT_EQ(index.find("EGLL")->statuses,
                      (std::vector<StatusTag>{{"ST320", StatusCode::Alternate}}));
            if (const StatusRecord* lfpo = index.find("LFPO")) {
                EXPECT_EQ(lfpo->remark(), "travaux");
                EXPECT_TRUE(lfpo->statuses.empty());
                EXPECT_EQ(lfpo->highestLevel(), 1); // not the level of the record after it
                EXPECT_FALSE(lfpo->has("(*)"));
                EXPECT_FALSE(lfpo->influenceRadiusNm());
            }
        }
    }
}

TEST(StatusFile, EveryFormOfTheFileGivesTheSameRecords) {
    const std::vector<std::string> expected = {"LFPG|ST772-3|PPV3|O2", "LFPO|oFFRimark\xC3\xA9t\xC3\xA9|PPV1", "",
                                               "EGLL|ST320-2"};
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"CR LF", "LFPG|ST772-3|PPV3|O2\r\nLFPO|oFFRimark\xE9t\xE9|PPV1\r\n\r\nEGLL|ST320-2\r\n"},
        {"LF only", "LFPG|ST772-3|PPV3|O2\nLFPO|oFFRimark\xE9t\xE9|PPV1\n\nEGLL|ST320-2"},
        {"lone CR", "LFPG|ST772-3|PPV3|O2\rLFPO|oFFRimark\xE9t\xE9|PPV1\r\rEGLL|ST320-2\r"},
        {"byte order mark", "\xEF\xBB\xBFLFPG|ST772-3|PPV3|O2\r\nLFPO|oFFRimark\xE9t\xE9|PPV1\r\n\r\nEGLL|ST320-2"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(statusRecordLines(decodeStatusFile(c.bytes).text), expected) << c.name;
        const StatusFileIndex index = StatusFileIndex::parseBytes(c.bytes);
        ASSERT_TRUE(index.find("LFPG")) << c.name;
        EXPECT_EQ(index.find("LFPG")->highestLevel(), 3) << c.name;
        EXPECT_EQ(index.find("LFPO")->offRemark(), "\xC3\xA9t\xC3\xA9") << c.name;
        EXPECT_EQ(index.find("EGLL")->lineNumber, 4u) << c.name;
        EXPECT_TRUE(index.problems().empty()) << c.name;
    }
}

// A Windows-1252 status file whose remark has an accented capital before its "£" line break.
const std::string kClosedRunway = "ESSA|ST320-3|PPV3|REMPISTE 05 FERM\xC9\xA3" "CONSULTER LE NOTAM.\r\n"
                                  "LFPB|PPV2|REMd\xE9part\r\n";

// A UTF-8 status file whose remark has a narrow no-break space (E2 80 AF) before its ":".
const std::string kNarrowSpace =
    "EDLV|ST320-2|PPV3|REMPiste 05 ferm\xC3\xA9" "e\xE2\x80\xAF: consulter le NOTAM\r\n"
    "LFPO|PPV1|REMarriv\xC3\xA9" "e\r\n";

// What the readers say of each kind of problem, in the status bar (one line) and in the writers'
// notes (a sentence a kind): a record cut at a stray line break is said to be read apart, nothing
// being ignored; a file of UTF-8 and Windows-1252 lines is named once, in the notes, and in the
// status bar among the readers' notices, not in the line; so is a file holding NUL bytes, which
// reads as nothing.
TEST(StatusFile, EachKindOfProblemIsSaidForWhatHappened) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* line;
        const char* note;
    };
    const Case cases[] = {
        {"a stray line feed before a record", "LFPG|ST772-3|PPV3|REMtravaux\nLFPO|PPV1|OP\r\nLFPB|PPV2\r\n",
         "StatusPPV2612.txt : 1 enregistrement(s) lu(s) à part après un saut de ligne isolé : ligne 2 (LFPO)",
         "StatusPPV2612.txt : 1 enregistrement(s) lu(s) à part après un saut de ligne isolé : ligne 2 (LFPO)."},
        {"two refused lines and an unknown code", "LFPG|ST320-Q\r\n# statuts\r\nLFPG|PPV1\r\nLFPO|PPV1\r\n",
         "StatusPPV2612.txt : 2 ligne(s) refusée(s), dont la ligne 2 (pas de code OACI en tête de ligne) ; 1 "
         "ligne(s) lue(s) en partie : ligne 1 (code de statut inconnu ST320-Q : statut ignoré)",
         "StatusPPV2612.txt : 2 ligne(s) refusée(s) : ligne 2 (pas de code OACI en tête de ligne), ligne 3 (second "
         "enregistrement de LFPG (le premier est gardé)).\nStatusPPV2612.txt : 1 ligne(s) lue(s) en partie : ligne 1 "
         "(code de statut inconnu ST320-Q : statut ignoré)."},
        {"UTF-8 and Windows-1252 lines, and a stray line feed",
         "LFPG|PPV3\r\nLFPO|REMarriv\xC3\xA9" "e\nEGLL|PPV2\r\nLFPB|REMd\xE9part\r\n",
         "StatusPPV2612.txt : 1 enregistrement(s) lu(s) à part après un saut de ligne isolé : ligne 3 (EGLL)",
         "StatusPPV2612.txt : 1 enregistrement(s) lu(s) à part après un saut de ligne isolé : ligne 3 (EGLL).\n"
         "StatusPPV2612.txt : lignes en UTF-8 (dès la ligne 2) et en Windows-1252 (dès la ligne 4) mêlées : chaque "
         "ligne est lue dans son codage."},
        {"a file saved as UTF-8", "LFPG|PPV3\r\nLFPO|REMarriv\xC3\xA9" "e\r\n", "", ""},
        // "FERMÉ£" in Windows-1252 is the bytes of "FERMɣ" in UTF-8: the file is Windows-1252 alone.
        {"a Windows-1252 capital before the line break", kClosedRunway, "", ""},
        // A UTF-8 file holding a character Windows-1252 lacks (the narrow no-break space before
        // ":"), with or without the mark, is UTF-8 throughout.
        {"a file saved as UTF-8, a narrow no-break space in it", kNarrowSpace, "", ""},
        {"the same with the mark", "\xEF\xBB\xBF" + kNarrowSpace, "", ""},
        // "Ł" (C5 81) holds a byte Windows-1252 leaves undefined: that line is UTF-8, the other
        // Windows-1252.
        {"a Polish name in UTF-8 beside Windows-1252", "LFPB|REMd\xE9part\r\nEPLL|REM\xC5\x81ODZ\r\n", "",
         "StatusPPV2612.txt : lignes en UTF-8 (dès la ligne 2) et en Windows-1252 (dès la ligne 1) mêlées : "
         "chaque ligne est lue dans son codage."},
        // Saved as UTF-16 without its mark: read by its shape, and named.
        {"UTF-16 without its mark", std::string("L\0F\0P\0G\0|\0P\0P\0V\0" "3\0", 18), "",
         "StatusPPV2612.txt : lu en UTF-16 sans marque."},
        // A stray NUL after the last line: dropped, and named.
        {"a NUL byte after the last line", std::string("LFPG|PPV3\r\n\0", 12), "", "StatusPPV2612.txt : octets nuls ignorés."},
        // Nothing but NUL bytes: no record read.
        {"a file of NUL bytes", std::string(18, '\0'), "", "StatusPPV2612.txt : octets nuls, fichier illisible."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const StatusFileIndex index = StatusFileIndex::parseBytes(c.bytes);
        EXPECT_EQ(statusProblemsLine("StatusPPV2612.txt", index.problems()), c.line);
        EXPECT_EQ(statusProblemsNote("StatusPPV2612.txt", index.problems()), c.note);
    }
    // The records on both sides of the stray line feed, and both encodings, are read.
    const StatusFileIndex mixed = StatusFileIndex::parseBytes(cases[2].bytes);
    EXPECT_EQ(mixed.find("LFPO")->remark(), "arriv\u00E9" "e");
    EXPECT_EQ(mixed.find("EGLL")->highestLevel(), 2);
    EXPECT_EQ(mixed.find("LFPB")->remark(), "d\u00E9part");
    const StatusFileIndex closed = StatusFileIndex::parseBytes(kClosedRunway);
    EXPECT_EQ(closed.find("ESSA")->remark(), "PISTE 05 FERM\u00C9\u00A3" "CONSULTER LE NOTAM.");
    EXPECT_EQ(closed.find("LFPB")->remark(), "d\u00E9part");
    for (const std::string& bytes : {kNarrowSpace, "\xEF\xBB\xBF" + kNarrowSpace}) {
        const StatusFileIndex utf8 = StatusFileIndex::parseBytes(bytes);
        EXPECT_EQ(utf8.find("EDLV")->remark(), "Piste 05 ferm\u00E9" "e\u202F: consulter le NOTAM");
        EXPECT_EQ(utf8.find("LFPO")->remark(), "arriv\u00E9" "e");
    }
    EXPECT_EQ(StatusFileIndex::parseBytes(cases[7].bytes).find("EPLL")->remark(), "\u0141" "ODZ");
    EXPECT_EQ(StatusFileIndex::parseBytes(cases[8].bytes).find("LFPG")->highestLevel(), 3);
    EXPECT_EQ(StatusFileIndex::parseBytes(cases[9].bytes).find("LFPG")->highestLevel(), 3);
    EXPECT_TRUE(StatusFileIndex::parseBytes(cases[10].bytes).records().empty());
}

// Both readers of the file on disk name a file of both encodings among the readers' notices, once
// however often it is read; a file in one encoding is not named.
TEST(StatusFile, TheReadersOfTheFileNameItOnceAmongTheNotices) {
    const test::TempDir tmp;
    tmp.write("StatusPPV2612.txt", "LFPG|PPV3\r\nLFPO|REMarriv\xC3\xA9" "e\r\nLFPB|REMd\xE9part\r\n");
    tmp.write("StatusPPV2613.txt", "LFPG|PPV3\r\nLFPO|REMarriv\xC3\xA9" "e\r\n");
    const std::string notice = "StatusPPV2612.txt : lignes en UTF-8 (dès la ligne 2) et en Windows-1252 (dès la "
                               "ligne 3) mêlées : chaque ligne est lue dans son codage.";
    using Reader = std::function<bool(const std::filesystem::path&)>;
    const std::pair<const char*, Reader> readers[] = {
        {"StatusFileIndex::read", [](const auto& path) { return StatusFileIndex::read(path).has_value(); }},
        {"readStatusRecordLines", [](const auto& path) { return readStatusRecordLines(path).has_value(); }},
    };
    for (const auto& [name, read] : readers) {
        SCOPED_TRACE(name);
        forgetTextNotices();
        std::vector<std::string> heard;
        setTextNoticeHandler([&heard](const TextNotice& said) { heard.push_back(said.line); });
        for (int pass = 0; pass < 2; ++pass) {
            ASSERT_TRUE(read(tmp.path() / "StatusPPV2612.txt"));
            ASSERT_TRUE(read(tmp.path() / "StatusPPV2613.txt"));
        }
        setTextNoticeHandler({});
        forgetTextNotices();
        EXPECT_EQ(heard, std::vector<std::string>{notice});
    }
}

// Both readers of the file on disk give nothing for bytes the text reader refuses, as for a missing
// file, so that no caller takes them for a file without records; an empty file, or a good one with
// a stray NUL, is read.
TEST(StatusFile, TheReadersGiveNothingForARefusedFile) {
    using namespace std::string_literals; // the bytes hold NULs
    const struct {
        const char* what;
        std::string bytes;
        bool read;
        std::size_t records;
    } cases[] = {
        {"NUL bytes only", std::string(64, '\0'), false, 0},
        {"UTF-16 units forming nothing", "\xFF\xFE\x00\xDC\x00\xDC"s, false, 0},
        {"empty", "", true, 0},
        {"a stray NUL after a good record", "LFPG|PPV3\r\n\0"s, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const test::TempDir tmp;
        tmp.write("StatusPPV2612.txt", c.bytes);
        const auto path = tmp.path() / "StatusPPV2612.txt";
        const std::optional<StatusFileIndex> index = StatusFileIndex::read(path);
        const auto lines = readStatusRecordLines(path);
        EXPECT_EQ(index.has_value(), c.read);
        EXPECT_EQ(lines.has_value(), c.read);
        if (index && lines) {
            EXPECT_EQ(index->size(), c.records);
            EXPECT_EQ(lines->size(), c.records);
        }
    }
    forgetTextNotices();
}

TEST(StatusFile, CodesAndRanks) {
    for (char c : std::string("0123REX")) {
        ASSERT_TRUE(statusCodeOf(c)) << c;
        EXPECT_EQ(statusCodeChar(*statusCodeOf(c)), c);
    }
    EXPECT_FALSE(statusCodeOf('4'));
    EXPECT_FALSE(statusCodeOf('r'));
    EXPECT_EQ(statusRank(StatusCode::Rcf), 3);
    EXPECT_EQ(statusRank(StatusCode::Era), 2);
    EXPECT_EQ(statusRank(StatusCode::X), -1);
    EXPECT_EQ(statusRank(StatusCode::Adequate), 1);
}

} // namespace
} // namespace orb
