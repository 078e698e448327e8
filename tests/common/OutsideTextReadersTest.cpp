// Every reader of an outside text file reads the file alike whether it was saved in Windows-1252, in
// UTF-8, in UTF-8 with the byte order mark or in UTF-16 with its mark (either byte order): each
// reader, on a small file shaped like its own, holding an accented word that matters to it, gives
// the same result in the five forms, and in UTF-16 without the mark (either byte order) and in
// Windows-1252 with a stray NUL byte (after the last line, inside a line), which are named; a file
// of NUL bytes is refused as a missing file is, and named. The readers are found in src/ (every file that reads outside
// text through the text reader), so a reader added later fails this test until it has its row.
#include "aerodromeinfo/EgpwsCheck.h"
#include "aerodromeinfo/Minima.h"
#include "aerodromes/Abbreviations.h"
#include "aerodromes/AerodromeFile.h"
#include "aerodromes/NavaidFile.h"
#include "aerodromes/PositionCache.h"
#include "common/Clock.h"
#include "common/DataFiles.h"
#include "common/IniFile.h"
#include "common/JobRunner.h"
#include "common/TextFile.h"
#include "common/TextNotices.h"
#include "common/Windows1252.h"
#include "comparison/LdaComparison.h"
#include "comparison/StatusComparison.h"
#include "fleetstatus/SecurityList.h"
#include "fleetstatus/StatusFile.h"
#include "fleetstatus/Studies.h"
#include "fmscontent/FmsContent.h"
#include "fmscontent/FmsLists.h"
#include "fmscontent/FmsSimulatorCheck.h"
#include "kml/BalloonFrequencies.h"
#include "programme/AlternatesCatalogue.h"
#include "programme/ProgrammeFile.h"
#include "programme/ScheduleDelta.h"
#include "programme/ScheduleFixture.h"
#include "programme/ScheduleLeg.h"
#include "programme/SsimFile.h"
#include "reports/BinderReport.h"
#include "suitability/AircraftPavement.h"
#include "suitability/PavementProgramme.h"
#include "updates/RoleNotes.h"
#include "updates/UpdateList.h"
#include "webpanel/FirList.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace orb {
namespace {

namespace fs = std::filesystem;

// A reader's bytes of one file, as the program reads them (raw, or through the text reader's
// door that reports a file of both encodings).
std::string bytesOf(const fs::path& file) {
    // When readTextBytes gives no value the reader gets empty bytes instead of a failure, so a row
    // can also be run on a folder that lacks its file, as the NUL test does.
    return readTextBytes(file).value_or("");
}

// A UTF-8 text's UTF-16 bytes (no mark), low byte first or high byte first.
std::string utf16Bytes(std::string_view utf8, bool lowFirst) {
    // The text must be well-formed UTF-8: the length comes from the lead byte alone, and the bytes
    // after it are taken as continuation bytes without a check.
    std::u16string units;
    for (std::size_t i = 0; i < utf8.size();) {
        // Without the unsigned cast, a byte of 0x80 or more would be negative where char is
        // signed, pass the "< 0x80" test and be taken for a character of one byte.
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // The mask drops the length bits of the lead byte. For é (C3 A9) the length is 2 and the
        // mask 0x7F >> 2 = 0x1F, so C3 leaves 3, and (3 << 6) | 0x29 gives 0xE9. For — (E2 80 94)
        // the mask is 0x0F and the result 0x2014.
        char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        }
        i += length;
        // A code point above 0xFFFF needs two units, ten bits in each: 0x1F600 less 0x10000 is
        // 0xF600, which gives D83D and DE00. The rows hold only characters of Windows-1252, all
        // below 0x10000, so they take the other branch.
        if (cp >= 0x10000) {
            units += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
            units += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            units += static_cast<char16_t>(cp);
        }
    }
    std::string bytes;
    for (const char16_t unit : units) {
        const char low = static_cast<char>(unit & 0xFF);
        const char high = static_cast<char>(unit >> 8);
        // The braces build a string of exactly two chars, so a zero half is kept: é becomes E9 00
        // with the low byte first and 00 E9 with the high byte first. Going through a C string
        // would end at the zero.
        bytes += lowFirst ? std::string{low, high} : std::string{high, low};
    }
    return bytes;
}

// The separator goes in only once something has been written, so empty items at the front leave no
// trace: {"", "A"} gives "A", while {"A", ""} gives "A,". An empty list and a list of one empty
// string both give "".
std::string joined(const std::vector<std::string>& items, const char* between = ",") {
    std::string out;
    for (const std::string& item : items) {
        out += (out.empty() ? "" : between) + item;
    }
    return out;
}

// The comparison of the runway lengths wants a sink to report to; this one never asks it to stop
// and never holds it, so it runs to its end in the test's own thread of control.
class NoProgress : public ProgressSink {
  public:
    void progress(int) override {}
    bool stopRequested() override { return false; }
    void waitWhilePaused() override {}
};

// One reader: the places of src/ that read the file through the text reader, the file (its text
// in UTF-8, every character one Windows-1252 has), what the reader makes of it, and what it must
// make of it (by hand, from the file).
struct ReaderRow {
    // Shown in the trace of a failure, but also a key: the tests pick out the fleet status,
    // compared status and position cache rows by this exact text, so a title changed here must be
    // changed there too.
    const char* what;
    // Paths relative to src/ with forward slashes, compared as whole strings with what
    // readerPlaces() finds. Several rows may claim the same place.
    std::vector<std::string> places;
    // At least one file is needed, since the NUL test looks at the name of the first one.
    std::vector<std::pair<std::string, std::string>> files; // name, text
    // It finds its files by name in the folder it is given, a new one for each form. The NUL test
    // runs it on an empty folder too, except for the compared status, position cache and roles
    // rows, so elsewhere it must answer with a string when the file is absent and not dereference
    // a missing value.
    std::function<std::string(const fs::path& folder)> read;
    std::string expected;
};

// A schedule whose leg holds an accent in its airline and owner columns, one column a character
// (built in Windows-1252, one byte a character, and given as its text).
std::string ssimSample() {
    // \xC9 is É as the single byte Windows-1252 gives it. Written as UTF-8 it would take two bytes
    // and push each later column of the record one place to the right.
    test::LegSpec leg;
    leg.airline = "Z\xC9 ";
    leg.owner = "\xC9Q";
    // Decoding turns the finished records into UTF-8 text like that of the other rows, and each
    // form then encodes it again. In the Windows-1252 form the reader therefore gets back the very
    // bytes built here.
    return decodeWindows1252(test::ssimCarrier("26OCT24", "01MAY24") + "\r\n" + test::ssimLeg(leg) + "\r\n");
}

// The three tests share this table and build it anew on each call. The expected strings hold
// UTF-8, whatever form the file was written in, so a reader that passes on undecoded bytes fails
// in the forms that are not UTF-8.
std::vector<ReaderRow> readerRows() {
    return {
        {"aerodrome file: the name and the degree signs",
         {"aerodromes/AerodromeFile.cpp", "aerodromes/CycleFiles.cpp"},
         {{"APT2612.txt",
           "Fichier terrains 2612\r\n"
           "liLSGG1900iaGVAcy2612noGENÈVE COINTRIN@1.3°Eal1411'hoCA00Ylr12795naGVApoN46140000E006064000\r\n"
           "RW04 3900X50ILSC3poN46130000E006050000[041°]sd0revtCONCRETEpcn90/R/B/W/T\r\n"}},
         [](const fs::path& folder) {
             std::string out;
             // The index is built by both doors, from the path and from the bytes, so the expected
             // text holds the same line twice; one door decoding differently changes only its own
             // half.
             for (const AerodromeIndex& index : {AerodromeIndex::load(folder / "APT2612.txt"),
                                                 AerodromeIndex::parse(bytesOf(folder / "APT2612.txt"))}) {
                 const AerodromeRecord* record = index.find("LSGG");
                 // The last line of the record is its runway line, whose [041°] brings a second
                 // degree sign to check after the one in the variation 1.3°E. A code that is not
                 // found gives "absent", which is also what keeps the row usable without its file.
                 out += record ? record->name + "|" + record->magneticVariation + "|" +
                                     std::string(index.recordLines(*record).back()) + "\n"
                               : "absent\n";
             }
             return out;
         },
         "GENÈVE COINTRIN|1.3°E|RW04 3900X50ILSC3poN46130000E006050000[041°]sd0revtCONCRETEpcn90/R/B/W/T\n"
         "GENÈVE COINTRIN|1.3°E|RW04 3900X50ILSC3poN46130000E006050000[041°]sd0revtCONCRETEpcn90/R/B/W/T\n"},
        {"navaid file: the name",
         {"aerodromes/NavaidFile.cpp"},
         {{"Navaids2612.txt", "GVA|N46150000|E006080000|114.60|VDM|GENÈVE|1.3°E\r\n"}},
         [](const fs::path& folder) {
             std::string out;
             // As for the aerodromes, both doors are tried and the expected line comes twice. The
             // position asked for lies close to the navaid's own, N46150000 E006080000, so that
             // the line is listed.
             for (const NavaidIndex& index : {NavaidIndex::load(folder / "Navaids2612.txt"),
                                              NavaidIndex::parse(bytesOf(folder / "Navaids2612.txt"))}) {
                 for (std::string_view line : index.nearby("N46140000E006064000")) {
                     out += std::string(line) + "\n";
                 }
             }
             return out;
         },
         "GVA|N46150000|E006080000|114.60|VDM|GENÈVE|1.3°E\nGVA|N46150000|E006080000|114.60|VDM|GENÈVE|1."
         "3°E\n"},
        {"minima file: the procedure's name",
         {"aerodromeinfo/Minima.cpp"},
         {{"MINIMA2612-C-.txt", "MINIMA CAT C - AIRAC 2612 - SYNTHÉTIQUE\r\n"
                                "LFPO|06|ILS|ILS RWY 06 — procédure révisée|200|R550|CAT I|Ft-291\r\n"}},
         [](const fs::path& folder) {
             MinimaFiles files;
             // The cycle and the category letter are those in the file's name. Fields count from
             // 0, so field 3 is the procedure's name; its long dash is byte 0x97 in Windows-1252
             // but a control character in Latin-1, so reading the file as Latin-1 would show here.
             const auto index = files.sharedIndex(folder, "2612", 'C');
             return index && !index->linesOf("LFPO").empty()
                        ? std::string(index->linesOf("LFPO").front().field(3))
                        : std::string("absent");
         },
         "ILS RWY 06 — procédure révisée"},
        {"fleet status file: the remark",
         {"fleetstatus/StatusFile.cpp", "fleetstatus/ui/FleetStatusPanel.cpp",
          "fleetstatus/ui/StatusQueryCommands.cpp", "fmscontent/ui/FmsContentTools.cpp",
          "aerodromeinfo/ui/EgpwsPanel.cpp"},
         {{"StatusPPV2612.txt", "LFPG|CDG|ST320-3|PPV4|OP\r\nLFPO|ORY|ST320-3|PPV3|OP|REMPiste 06 fermée : "
                                "consulter le NOTAM.\r\n"}},
         [](const fs::path& folder) {
             // The remark comes back without its REM prefix. The number of problems must stay the
             // last character of the result: the test turns that 0 into 1 for the forms in which
             // the file's reading is reported as a problem.
             const auto index = StatusFileIndex::read(folder / "StatusPPV2612.txt");
             const StatusRecord* record = index ? index->find("LFPO") : nullptr;
             return record ? record->remark().value_or("") + "|" + std::to_string(index->problems().size())
                           : std::string("absent");
         },
         "Piste 06 fermée : consulter le NOTAM.|0"},
        {"fleet status file, compared: the remark",
         {"comparison/StatusComparison.cpp"},
         {{"StatusPPV2613.txt", "LFPO|ORY|ST320-3|PPV3|OP|REMPiste 06 fermée.\r\n"}},
         [](const fs::path& folder) {
             // This reader is given the raw bytes and the name, which it needs for its own
             // messages. The test relies on the order text, note, refusal: with an empty refusal
             // the result ends in "||", and the expected note is put between those two bars.
             const ComparedStatusText read =
                 comparedStatusText("StatusPPV2613.txt", *readFileBytes(folder / "StatusPPV2613.txt"));
             return read.text + "|" + read.note + "|" + read.refusal;
         },
         "LFPO|ORY|ST320-3|PPV3|OP|REMPiste 06 fermée.\r\n||"},
        {"studies file: \"Périmé\" leaves the 350 label red",
         {"fleetstatus/Studies.cpp", "fleetstatus/ui/FleetStatusPanel.cpp",
          "fleetstatus/ui/StatusQueryCommands.cpp"},
         {{"IGO34.csv",
           "Code;Type;Etat;Remarques\r\nARN;359;Périmé;Voir consignes équipage\r\nARN;332;Favorable;\r\n"}},
         [](const fs::path& folder) {
             // The two studies must part ways: the 359, Périmé, goes with 255 under the label 350,
             // and the 332, Favorable, with 49152 under the label 330. The remark shown is that of
             // the 359, the only one that has any.
             const StudiesFile studies = StudiesFile::parseBytes(bytesOf(folder / "IGO34.csv"));
             const StudiesView view = studiesView(studies, "ESSA", "ARN", StatusPanelView{}, false);
             return joined(view.lines) + "|" + view.remark +
                    "|350:" + std::to_string(view.panel.fleets[14].backColour) +
                    "|330:" + std::to_string(view.panel.fleets[5].backColour);
         },
         "359 Périmé,332 Favorable|Voir consignes équipage|350:255|330:49152"},
        {"security list: a title line leaves the codes as they are",
         {"fleetstatus/SecurityList.cpp", "fleetstatus/ui/FleetStatusPanel.cpp",
          "fleetstatus/ui/StatusQueryCommands.cpp", "reports/ui/CompanyFilesExport.cpp"},
         {{"Surete.txt", "LFPG\r\nLFPO-OR\r\n# Sûreté du 12/12\r\n"}},
         [](const fs::path& folder) {
             // The suffix decides the list and is then dropped: LFPO-OR comes out as LFPO among
             // the orange codes, plain LFPG among the red. The accented title line adds nothing to
             // either.
             const SecurityList list = SecurityList::parseBytes(bytesOf(folder / "Surete.txt"));
             return "rouge " + joined(list.redCodes()) + ", orange " + joined(list.orangeCodes());
         },
         "rouge LFPG, orange LFPO"},
        {"performance list: its lines",
         {"fleetstatus/ui/FleetStatusPanel.cpp", "fmscontent/ui/FmsDataSetsBinding.cpp"},
         {{"ACMS2612.txt", "Données du 12/12|\r\nA320|LFPG|LFPO\r\n"}},
         [](const fs::path& folder) {
             // A line is cut at its bars into a fleet and its codes, and the title gets no special
             // treatment: "Données du 12/12|" comes back as a fleet without codes, which is how
             // its accent can be checked.
             std::string out;
             for (const PerformanceLine& line :
                  readPerformanceList(decodeTextFile(bytesOf(folder / "ACMS2612.txt")))) {
                 out += line.fleet + ":" + joined(line.codes) + ";";
             }
             return out;
         },
         "Données du 12/12:;A320:LFPG,LFPO;"},
        {"FMS content file: a value",
         {"fmscontent/FmsContent.cpp", "common/IniFile.cpp"},
         {{"ZQ2612.ini", "; Contenu révisé le 12/12\r\n[787-Desti]\r\nLFPG = 1\r\nLFPO = Prévu\r\n"}},
         [](const fs::path& folder) {
             // The same file is read by two ways, the shared content and LitINI, so the accented
             // value appears twice in the expected text. LFPG, whose value is 1, counts as coded
             // and prints as 1.
             const auto content = sharedFmsContentAt(folder / "ZQ2612.ini");
             return std::to_string(content->isCoded("787-Desti", "LFPG")) + "|" +
                    content->value("787-Desti", "LFPO") + "|" +
                    LitINI(folder / "ZQ2612.ini", "787-Desti", "LFPO");
         },
         "1|Prévu|Prévu"},
        {"FMS content file, edited: the lines kept",
         {"fmscontent/ui/FmsContentWindow.cpp", "fmscontent/ui/FmsDataSetsBinding.cpp"},
         {{"ZQ2612.ini", "; Contenu révisé le 12/12\r\n[787-Desti]\r\nLFPG = 1\r\nLFPO = Prévu\r\n"}},
         [](const fs::path& folder) {
             // Only "LFPG = 1" becomes a code of the category. The comment before the first
             // section and the line "LFPO = Prévu" are kept as they were written, so their accents
             // must come through unchanged.
             const FmsLists lists = loadFmsLists(decodeTextFile(bytesOf(folder / "ZQ2612.ini")));
             std::string out = joined(lists.leadingLines, "/");
             for (const FmsCategory& category : lists.categories) {
                 out += "|" + category.key + ":" + joined(category.codes) + ":" +
                        joined(category.otherLines, "/");
             }
             return out;
         },
         "; Contenu révisé le 12/12|787-Desti:LFPG:LFPO = Prévu"},
        {"simulator requirements: the codes listed",
         {"fmscontent/ui/FmsContentWindow.cpp"},
         {{"EXIGENCE_SIMU.TXT", "LFPG\r\n EGKK \r\nRévision 12\r\n"}},
         [](const fs::path& folder) {
             // An empty FmsContent has nothing coded, so each line of the file comes back as a
             // shortfall. That shows the lines themselves: the spaces around EGKK are gone, and
             // the accented line stays whole.
             return joined(
                 simulatorShortfalls(FmsContent(), decodeTextFile(bytesOf(folder / "EXIGENCE_SIMU.TXT"))));
         },
         "LFPG,EGKK,Révision 12"},
        {"data-link ATIS list: its words",
         {"kml/BalloonFrequencies.cpp"},
         {{"DATIS.CSV", "ICAO;D-ATIS (synthétique)\r\nLFPG;OUI\r\n"}},
         [](const fs::path& folder) {
             // Three yes or no answers written as digits, "110". The header's word must be found
             // whole, and "synth" must not: it would be listed if the é were taken for the end of
             // a word.
             const kml::DatisList list = kml::DatisList::read(folder);
             return std::to_string(list.contains("LFPG")) + std::to_string(list.contains("synthétique")) +
                    std::to_string(list.contains("synth"));
         },
         "110"},
        {"aircraft pavement file: the aircraft's name",
         {"suitability/AircraftPavement.cpp"},
         {{"ResPistes.csv", "Avion;MRW;Press Roues;Masse Réf;ACN F A;ACN F B;ACN F C;ACN F D;ACN R A;ACN R "
                            "B;ACN R C;ACN R D;OEW\r\n"
                            "A318 (série 100);68.4;1.03;68.4;33;35;39;44;38;40;42;44;39.5\r\n"
                            ";;;39.5;15;16;18;20;18;19;19;20\r\n"}},
         [](const fs::path& folder) {
             const auto file = loadAircraftPavement(folder / "ResPistes.csv");
             // The second line, with its first three fields empty, belongs to the aircraft above
             // it, so two lines make one aircraft and row2 takes its mass 39.5 from the fourth
             // column. The check also keeps front() from being called on an empty list.
             if (!file || file->aircraft.size() != 1) {
                 return std::string("unread");
             }
             const AircraftPavement& aircraft = file->aircraft.front();
             return aircraft.name + "|" + aircraft.unreadable + "|" + aircraft.row2.massT;
         },
         "A318 (série 100)||39.5"},
        {"programme file: its rows under a header with accents",
         {"programme/ProgrammeFile.cpp", "programme/ui/ProgrammePanel.cpp",
          "suitability/PavementProgramme.cpp", "suitability/ui/PcnFormSelection.cpp"},
         {{"Programme2612.csv",
           "Destination;01/12/2026x27/03/2027;Dégagement 1;;;;;;;;;;;;Nb vols;Types avion\r\n"
           "LFPO;ORY;LFPG;;;;;;;;;;;;12;320;;;;;;;25OCT26;\r\n"}},
         [](const fs::path& folder) {
             // Three ways into the same file: its bytes, the text reader and the list of types by
             // destination. Row 0 is the first line under the header and column 15 holds the type,
             // 320. An unreadable file becomes an empty TextFile, so the row still gives an answer
             // without its file.
             const ProgrammeFile file = ProgrammeFile::parseBytes(bytesOf(folder / "Programme2612.csv"));
             const ProgrammeFile read = ProgrammeFile::read(TextFile::read(folder / "Programme2612.csv").value_or(TextFile()));
             return file.period() + "|" + std::string(file.field(0, 0)) + "|" +
                    std::string(read.field(0, 15)) + "|" +
                    joined(ProgrammeTypes::load(folder / "Programme2612.csv").typesOf("LFPO"));
         },
         "01/12/2026x27/03/2027|LFPO|320|320"},
        {"flight schedule: a column of characters",
         {"programme/ScheduleLeg.cpp", "programme/SsimFile.cpp", "programme/ScheduleDelta.cpp",
          "programme/ui/AlternateWindowSchedule.cpp", "programme/ui/AlternateWindow.cpp"},
         {{"SSIM.txt", ssimSample()}},
         [](const fs::path& folder) {
             // The three readers of a schedule take the same bytes. If a character filled more
             // than one column, the owner ÉQ would be cut wrongly and the fields after it would
             // shift.
             const std::string bytes = bytesOf(folder / "SSIM.txt");
             const ScheduleFile file = readScheduleFile(bytes);
             // A fixed date within the leg's period, 05MAY24 to 26OCT24, makes the cleaner's
             // result the same whatever day the test is run.
             const CleanedSchedule cleaned =
                 cleanSchedule(bytes, CleanOptions{false, false, makeLocalDateTime(2024, 6, 1)});
             const PairFlights flights = deltaPairFlights(bytes, "CDG JFK en 772", false);
             // The cleaner keeps the records one byte a character, as the schedule is written.
             return std::to_string(file.legs.size()) + "|" + (file.legs.empty() ? "" : file.legs[0].owner) +
                    "|" + std::to_string(file.problems.size()) + "|" + std::to_string(cleaned.keptRecords) +
                    std::to_string(cleaned.text == encodeWindows1252(ssimSample())) + "|" +
                    joined(flights.rows);
         },
         "1|ÉQ|0|21|ZÉ  123 CDG->JFK Du 05MAY24 au 26OCT24 (Jours:1234567 ) en 772"},
        {"alternates catalogue: a distance named",
         {"programme/ui/AlternateWindow.cpp"},
         {{"alter2612.csv",
           "Destination;IATA;Type;Dégagement;Nom;Distance\r\n"
           "LFPO;ORY;A320;LFPG;Roissy;18.6\r\nLFPO;ORY;A320;LFOB;Beauvais-Tillé;à vérifier\r\n"}},
         [](const fs::path& folder) {
             const AlternatesCatalogue catalogue =
                 parseAlternatesCatalogue(decodeTextFile(bytesOf(folder / "alter2612.csv")));
             std::string out = joined(catalogue.alternates);
             for (const SkippedLine& line : catalogue.unknownDistances) {
                 out += "|" + std::to_string(line.lineNumber) + ":" + line.reason;
             }
             return out;
         },
         "LFPG,LFOB|3:distance «à vérifier» illisible"},
        {"abbreviations: a meaning",
         {"aerodromes/Abbreviations.cpp"},
         {{"abrev.csv", "AAL;Au-dessus du niveau de l'aérodrome;OACI\r\nAD;Aérodrome;OACI\r\n"}},
         [](const fs::path& folder) {
             // The whole code is looked up: AD gives its own meaning and not that of AAL, the line
             // before it.
             const AbbreviationSearch found = searchAbbreviations(readAbbreviations(folder), "AD");
             return found.meaning + "|" + found.source;
         },
         "Aérodrome|OACI"},
        {"position cache: the lines of a code",
         {"aerodromes/PositionCache.cpp"},
         {{"Info.txt", "LFPO|48.72|002.38\r\nGénéré le 12/12\r\n"}},
         [](const fs::path& folder) {
             // The cache's own modification time stands for the present, so the result does not
             // depend on the clock. Taking the value of now needs the file to exist, which is why
             // this row is not run on an empty folder.
             const auto now = fileModifiedLocal(folder / "Info.txt");
             return RenseigneSketches(folder, AerodromeIndex(), {"LFPO"}, *now).value_or("refusé");
         },
         "LFPO|48.72|002.38*"},
        {"runway awareness list: the runways of a code",
         {"aerodromeinfo/ui/EgpwsPanel.cpp"},
         {{"EGPWS.csv", "OACI;PISTES RAAS (SYNTHÉTIQUE)\r\nLFPO;06-24\r\n"}},
         [](const fs::path& folder) {
             // The field "06-24" names the two ends of one runway and comes back as two entries,
             // 06 and 24; the accented header adds none.
             return joined(
                 RaasRunways::parse(decodeTextFile(bytesOf(folder / "EGPWS.csv"))).runwaysOf("LFPO"));
         },
         "06,24"},
        {"FIR list: the region's name",
         {"webpanel/FirList.cpp"},
         {{"FIRs2612.txt", "LFFF|PARIS FIR\r\nBIRD|REYKJAVÍK FIR\r\nBIRD|REYKJAVÍK UIR\r\n"}},
         [](const fs::path& folder) {
             // The result is ordered by code, not as in the file, and the two BIRD lines make one
             // entry. The region's name loses its FIR or UIR and is put in lower case after its
             // first letter, so Í has to be known as a letter to become í.
             return joined(readFirList(folder).value_or(std::vector<std::string>{}), "/");
         },
         "BIRD Reykjavík/LFFF Paris"},
        {"update list: a refused name",
         {"updates/UpdateList.cpp"},
         {{"MAJ.TXT", "APT2612.zip|12/12/2026|QV\r\nDonnées.zip|12/12/2026|QV\r\n"}},
         [](const fs::path& folder) {
             // Both lines have the same date and mark and differ by their names alone: the first
             // is accepted, the second is refused and quoted with its line number, so its é must
             // be decoded for the message to match.
             const UpdateList list = parseUpdateList(bytesOf(folder / "MAJ.TXT"));
             std::string out;
             for (const UpdateEntry& entry : list.entries) {
                 out += entry.name + ";";
             }
             for (const RefusedLine& line : list.problems) {
                 out += line.text + ";";
             }
             return out;
         },
         "APT2612.zip;ligne 2 (Données.zip) : nom de fichier refusé;"},
        {"binder list: a binder's name",
         {"reports/ui/BinderReportPanel.cpp"},
         {{"listing2612.csv", "Amérique du Nord;CYUL; cyyz \r\nClasseur vide\r\n"}},
         [](const fs::path& folder) {
             // Codes are trimmed and put in capitals, " cyyz " becoming CYYZ, and a line with a
             // name alone still makes a binder, with no codes.
             std::string out;
             for (const Binder& binder :
                  readBinderFile(decodeTextFile(bytesOf(folder / "listing2612.csv")))) {
                 out += binder.name + ":" + joined(binder.codes) + ";";
             }
             return out;
         },
         "Amérique du Nord:CYUL,CYYZ;Classeur vide:;"},
        {"runway length exports, compared: a verdict closed",
         {"comparison/ui/LdaComparePanel.cpp"},
         {{"a.csv", "Longueurs utilisables — cycle 2612\r\nLFPO;3;Paris-Orly "
                    "(Île-de-France);x;06;-;-;-;-;-;-;-;-;-;-;-;-;-\r\n"},
          {"b.csv", "Longueurs utilisables — cycle 2613\r\nLFPO;3;Paris-Orly "
                    "(Île-de-France);x;06;NO;-;-;-;-;-;-;-;-;-;-;-;-\r\n"}},
         [](const fs::path& folder) {
             // The two files differ in the cycle of their title line and in the first field after
             // the runway, "-" against "NO". Only the second makes a line in the result; the dash
             // and the accent, alike in both, must not add one.
             NoProgress sink;
             return joined(compareLdas(decodeTextFile(bytesOf(folder / "a.csv")),
                                       decodeTextFile(bytesOf(folder / "b.csv")), false, sink)
                               .lines);
         },
         "LFPO 06  Ferme 318"},
        {"user roles file: a name with an accent",
         {"updates/RoleNotes.cpp"},
         {{"AutorUsers", "jean PERFO|hélène DELEGUE|"}},
         [](const fs::path& folder) {
             // The name is looked up in UTF-8 while the file may hold it in another form. The
             // rights are tested before the second of them is read, so a user without rights gives
             // 0 and not an invalid access.
             const UserRoleLookup found = lookUpUserRole(*readFileBytes(folder / "AutorUsers"), "hélène");
             return std::to_string(found.listed) + std::to_string(found.rights && (*found.rights)[1]);
         },
         "11"},
    };
}

// The roles file comes from the company's server, not from a file of the data folder.
const std::set<std::string> namedByTheirReader = {"AutorUsers"};
// The comparison of the status files takes the bytes and names the file in its own words.
const std::string comparedStatusRow = "fleet status file, compared: the remark";

// Each row is run in nine forms, and two things are checked each time: the reader's result, and
// the exact set of notices heard while it read.
TEST(OutsideTextReaders, EveryReaderReadsWindows1252Utf8AndUtf16Alike) {
    for (const ReaderRow& row : readerRows()) {
        SCOPED_TRACE(row.what);
        // Each form turns the row's UTF-8 text into the bytes of a file. The NUL is added as a
        // char, since a "\0" literal would add nothing. The place inside a line is half the UTF-8
        // length, which must not exceed the length in Windows-1252: this holds as long as the
        // samples are mostly plain letters.
        const std::pair<const char*, std::function<std::string(const std::string&)>> forms[] = {
            {"Windows-1252", [](const std::string& text) { return encodeWindows1252(text); }},
            {"UTF-8", [](const std::string& text) { return text; }},
            {"UTF-8 with the mark", [](const std::string& text) { return "\xEF\xBB\xBF" + text; }},
            {"UTF-16 with its mark, low byte first",
             [](const std::string& text) { return "\xFF\xFE" + utf16Bytes(text, true); }},
            {"UTF-16 with its mark, high byte first",
             [](const std::string& text) { return "\xFE\xFF" + utf16Bytes(text, false); }},
            {"UTF-16 without its mark, low byte first", [](const std::string& text) { return utf16Bytes(text, true); }},
            {"UTF-16 without its mark, high byte first",
             [](const std::string& text) { return utf16Bytes(text, false); }},
            {"Windows-1252, a NUL byte after the last line",
             [](const std::string& text) { return encodeWindows1252(text) + '\0'; }},
            {"Windows-1252, a NUL byte inside a line",
             [](const std::string& text) { return encodeWindows1252(text).insert(text.size() / 2, 1, '\0'); }},
        };
        for (const auto& [form, bytes] : forms) {
            SCOPED_TRACE(form);
            const test::TempDir tmp;
            // The end of the notice expected for this form, to follow the file's name. It stays
            // empty for the five forms that are to be read without a word.
            const std::string said = std::string(form).starts_with("UTF-16 without") ? " : lu en UTF-16 sans marque."
                                     : std::string(form).find("NUL") != std::string::npos ? " : octets nuls ignorés."
                                                                                           : "";
            // A set, since some rows read their file two or three times: what counts is that a
            // notice was given, not how often.
            std::set<std::string> expected;
            for (const auto& [name, text] : row.files) {
                // A character outside the code page would be lost in the Windows-1252 forms, and
                // the reader would seem to be at fault. A sample like that stops the test here
                // instead.
                ASSERT_EQ(decodeWindows1252(encodeWindows1252(text)), text)
                    << "every character one Windows-1252 has";
                tmp.write(name, bytes(text));
                if (!said.empty() && !namedByTheirReader.contains(name) && row.what != comparedStatusRow) {
                    expected.insert(name + said);
                }
            }
            // The status file's readers name it among their own words too: as one of the file's
            // problems, and in the comparison's note.
            std::string expectedRead = row.expected;
            // The title is made a std::string so that the texts are compared; two plain C strings
            // would be compared by address.
            if (!said.empty() && row.what == std::string("fleet status file: the remark")) {
                expectedRead.back() = '1';
            } else if (!said.empty() && row.what == comparedStatusRow) {
                // The expected text ends in "||", so inserting before its last character puts the
                // note between the bars and leaves the refusal empty.
                expectedRead.insert(expectedRead.size() - 1, "StatusPPV2613.txt" + said);
            }
            // The same file names come back in each form, so notices remembered from one run could
            // hide those of the next; they are forgotten before the reading and again after it.
            forgetTextNotices();
            std::set<std::string> heard;
            setTextNoticeHandler([&heard](const std::string& notice) { heard.insert(notice); });
            EXPECT_EQ(row.read(tmp.path()), expectedRead);
            // The handler holds a reference to heard, which ends with this turn of the loop, so it
            // must be taken away first. The check above is an EXPECT, which goes on after a
            // failure, and so this line is still reached.
            setTextNoticeHandler({});
            forgetTextNotices();
            // The sets must be equal, so an unexpected notice fails the test as surely as a
            // missing one.
            EXPECT_EQ(heard, expected);
        }
    }
}

// A file of NUL bytes leaves no character: every reader answers it as a missing file, and each
// file is named ("<name> : octets nuls, fichier illisible.") but the one that is no file of the
// data folder.
TEST(OutsideTextReaders, AFileOfNulBytesIsRefusedAsAMissingFileAndNamed) {
    // What the comparison of the status files says instead of comparing an empty file, naming the
    // file in its refusal rather than among the notices.
    const std::string comparedStatusSays =
        "||StatusPPV2613.txt n'est pas comparé : il ne contient que des octets nuls.";
    // The same rows again, with their files filled with NUL bytes. The result is compared with
    // what the row gives on an empty folder, so no second list of expected answers has to be kept.
    for (const ReaderRow& row : readerRows()) {
        SCOPED_TRACE(row.what);
        const test::TempDir missing;
        const test::TempDir nul;
        std::set<std::string> expected;
        for (const auto& [name, text] : row.files) {
            // As many NUL bytes as the sample has bytes, so the file is there and is not empty:
            // only its content can make a reader refuse it.
            nul.write(name, std::string(text.size(), '\0'));
            if (!namedByTheirReader.contains(name) && row.what != comparedStatusRow) {
                expected.insert(name + " : octets nuls, fichier illisible.");
            }
        }
        forgetTextNotices();
        std::set<std::string> heard;
        setTextNoticeHandler([&heard](const std::string& notice) { heard.insert(notice); });
        const std::string read = row.read(nul.path());
        // The handler goes before the row is run on the empty folder further down, so anything
        // said about a missing file does not mix with the notices about the NUL bytes.
        setTextNoticeHandler({});
        forgetTextNotices();
        if (row.what == comparedStatusRow) {
            EXPECT_EQ(read, comparedStatusSays);
        } else if (row.what == std::string("position cache: the lines of a code")) {
            // The cache the program writes itself: a missing one is written anew, a refused one is
            // an error ("Lecture impossible"), and nothing is listed from it.
            EXPECT_EQ(read, "refusé");
        } else if (!namedByTheirReader.contains(row.files.front().first)) {
            // The roles row is left out because its read takes the file's bytes without asking
            // whether there are any, which an empty folder could not give. For that row only the
            // notices are checked, and none is expected.
            EXPECT_EQ(read, row.read(missing.path()));
        }
        EXPECT_EQ(heard, expected);
    }
}

// The files of src/ that read outside text through the text reader: its doors, and the caches
// that hand a file to a reader. The text reader's own files are not places, nor the one that
// says why a file gave a place nothing (it reads the file again only to say so).
std::set<std::string> readerPlaces() {
    // The sample folder must lie two levels below the folder that holds src/, since the path is
    // climbed twice to reach it.
    const fs::path src = fs::path(ORBELINS_SAMPLE_DIR).parent_path().parent_path() / "src";
    // The names by which outside text is read, each with the bracket that opens the call.
    // \bTextFile\( finds the constructor but not readTextFile( or decodeTextFile(, which have no
    // word boundary there and are listed on their own. A new door of the text reader must be added
    // here, or the files that use it go unnoticed.
    const std::regex door(
        R"(TextFile::read\(|TextFile::ofBytes\(|\bTextFile\(|decodeTextFile\(|decodeTextBytes\()"
        R"(|readTextFile\(|readTextLines\(|readTextBytes\(|decodeLineByLine\(|decodeStatusFile\()"
        R"(|forEachColumnLine\(|FileReadAhead<|\.share(Text|Read)?\()");
    const std::set<std::string> own = {"common/TextRead.cpp",     "common/TextLineRule.cpp", "common/TextColumns.cpp",
                                       "common/TextRefusal.cpp",  "common/TextUtf16.cpp",    "common/TextSplit.cpp",
                                       "common/TextByteScan.cpp", "common/FileCache.h",      "common/UnusableFile.cpp"};
    std::set<std::string> places;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        if (entry.path().extension() != ".cpp") {
            continue;
        }
        // The generic form has forward slashes on each platform, as the places in the rows are
        // written.
        const std::string rel = fs::relative(entry.path(), src).generic_string();
        std::ifstream in(entry.path());
        for (std::string line; std::getline(in, line);) {
            const std::size_t code = line.find_first_not_of(" \t");
            // Lines that begin with // are passed over, so a door named in such a comment makes no
            // place. The search goes line by line: a door's name and its bracket must stand on the
            // same line to be found.
            if (code != std::string::npos && line.compare(code, 2, "//") != 0 &&
                std::regex_search(line, door) && !own.contains(rel)) {
                places.insert(rel);
                break;
            }
        }
    }
    return places;
}

// The rows and the source files are compared both ways: a file that reads outside text must be
// claimed by a row, and a place claimed by a row must still read some.
TEST(OutsideTextReaders, EveryPlaceThatReadsOutsideTextHasItsRow) {
    std::set<std::string> claimed;
    for (const ReaderRow& row : readerRows()) {
        claimed.insert(row.places.begin(), row.places.end());
    }
    const std::set<std::string> places = readerPlaces();
    // A search that found nothing would leave withoutRow empty and lay the blame on the rows, so
    // it is stopped here first.
    ASSERT_FALSE(places.empty());
    std::vector<std::string> withoutRow;
    for (const std::string& place : places) {
        if (!claimed.contains(place)) {
            withoutRow.push_back(place);
        }
    }
    std::vector<std::string> noLongerReading;
    for (const std::string& place : claimed) {
        if (!places.contains(place)) {
            noLongerReading.push_back(place);
        }
    }
    // Comparing with an empty list, rather than testing for emptiness, makes a failure print the
    // paths concerned.
    EXPECT_EQ(withoutRow, std::vector<std::string>{})
        << "a reader of outside text without its row in readerRows()";
    EXPECT_EQ(noLongerReading, std::vector<std::string>{})
        << "a row names a place that reads no outside text";
}

} // namespace
} // namespace orb
