// Every sample data file, rewritten with LF line ends only, with lone CR line ends, and with a
// UTF-8 byte order mark in front, read by the program's own readers: each form gives what the file
// as it stands gives. The expected result is the as-is reading, so the table holds whatever the
// sample holds.
#include "aerodromeinfo/EgpwsCheck.h"
#include "aerodromeinfo/Minima.h"
#include "aerodromes/Abbreviations.h"
#include "aerodromes/AerodromeFile.h"
#include "aerodromes/NavaidFile.h"
#include "aerodromes/PositionCache.h"
#include "common/DataFiles.h"
#include "common/TextFile.h"
#include "fleetstatus/FmsDataSets.h"
#include "fleetstatus/SecurityList.h"
#include "fleetstatus/StatusFile.h"
#include "fleetstatus/Studies.h"
#include "fmscontent/FmsContent.h"
#include "fmscontent/FmsLists.h"
#include "programme/AlternatesCatalogue.h"
#include "programme/ProgrammeFile.h"
#include "programme/ScheduleLeg.h"
#include "programme/SsimFile.h"
#include "reports/BinderReport.h"
#include "suitability/AircraftPavement.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <functional>

namespace orb {
namespace {

namespace fs = std::filesystem;

// What a reader made of a file, written out so that two readings compare as texts.
class Dump {
  public:
    // Puts the byte 0x1F after each text, so the dump keeps where one text stops and the next
    // starts: "ab" then "c" and "a" then "bc" hold the same letters but give different dumps.
    // Returns the dump itself so that calls chain.
    Dump& operator<<(std::string_view s) {
        text_.append(s);
        text_ += '\x1F';
        return *this;
    }
    // The number goes in as decimal text through the overload above, so it gets its separator too.
    Dump& operator<<(std::size_t n) { return *this << std::to_string(n); }
    // The size goes in before the items, so the borders between two lists in a row show: {"a"}
    // then {"b"} is written 1, a, 1, b, while {"a", "b"} then an empty list is written 2, a, b, 0.
    // An empty list still leaves its 0.
    template <typename Text> Dump& operator<<(const std::vector<Text>& list) {
        *this << list.size();
        for (std::string_view s : list) {
            *this << s;
        }
        return *this;
    }
    const std::string& text() const { return text_; }

  private:
    std::string text_;
};

// A reader: the file's bytes (and, for those that read a folder, the folder and the file's
// name in it, the bytes already written there) to what it read, and how many records that was.
struct Reading {
    std::string dump;
    // Kept beside the dump because two empty readings would compare equal; the test requires more
    // than zero for the file as it stands.
    std::size_t records = 0;
};
using Reader = std::function<Reading(std::string_view bytes, const fs::path& folder, const std::string& name)>;

// Runs the fill at once, before returning, so the lambdas below may capture their reader's locals
// by reference. The count is passed in by value, worked out before the dump is filled.
template <class Fill> Reading reading(std::size_t records, Fill fill) {
    Dump d;
    fill(d);
    return {d.text(), records};
}

// One row per kind of sample file: the name pattern and the reader to run on each match. The table
// is built at the first call and kept for the whole run, so the reference returned stays valid. A
// new row needs at least one matching sample file, and its reader must take everything it dumps
// from the form it is handed.
const std::vector<std::pair<const char*, Reader>>& readers() {
    static const std::vector<std::pair<const char*, Reader>> table = {
        {"APT*.txt",
         [](std::string_view bytes, const fs::path&, const std::string&) {
             const AerodromeIndex index = AerodromeIndex::parse(bytes);
             return reading(index.size(), [&](Dump& d) {
                 // Lines, header lines and skipped lines are counted as well as records, so a form
                 // that gains or loses a line shows even when the records come out the same.
                 d << index.lineCount() << index.headerLines().size() << index.skipped().size();
                 for (const AerodromeRecord& r : index.records()) {
                     d << r.icao << r.iata << r.name << r.position << r.longestRunwayFt << r.lineCount
                       << index.recordText(r);
                 }
             });
         }},
        {"Navaids*.txt",
         [](std::string_view bytes, const fs::path&, const std::string&) {
             const NavaidIndex index = NavaidIndex::parse(bytes);
             return reading(index.size(), [&](Dump& d) { d << index.lines() << index.skipped().size(); });
         }},
        {"StatusPPV*.txt",
         [](std::string_view bytes, const fs::path& folder, const std::string& name) {
             const StatusFileIndex index = StatusFileIndex::parseBytes(bytes);
             // This row reads the form twice, from the bytes handed over and from the copy in the
             // folder, so the file must already be written there under this name.
             const auto lines = readStatusRecordLines(folder / name);
             return reading(index.size(), [&](Dump& d) {
                 for (const StatusRecord& r : index.records()) {
                     d << r.line << r.lineNumber << r.statuses.size() << r.levels.size();
                 }
                 // A copy that cannot be read adds a marker in place of its lines, so its dump
                 // differs from that of a form whose lines were read.
                 d << index.problems().size() << (lines ? *lines : std::vector<std::string>{"(illisible)"});
             });
         }},
        {"Programme*.csv",
         [](std::string_view bytes, const fs::path&, const std::string&) {
             const ProgrammeFile file = ProgrammeFile::parseBytes(bytes);
             return reading(file.rowCount(), [&](Dump& d) {
                 d << file.period() << file.skipped().size();
                 for (std::size_t row = 0; row < file.rowCount(); ++row) {
                     // The field count is asked for row by row, so rows of different lengths are
                     // each walked to their own end.
                     for (std::size_t f = 0; f < file.fieldCount(row); ++f) {
                         d << file.field(row, f);
                     }
                 }
             });
         }},
        {"IGO34.csv",
         [](std::string_view bytes, const fs::path&, const std::string&) {
             const StudiesFile file = StudiesFile::parseBytes(bytes);
             return reading(file.lines().size(), [&](Dump& d) {
                 d << file.menuToolTip();
                 for (const StudyLine& line : file.lines()) {
                     d << line.fields << line.remark << (line.favourable ? "ok" : "no");
                 }
             });
         }},
        {"Surete.txt",
         [](std::string_view bytes, const fs::path&, const std::string&) {
             const SecurityList list = SecurityList::parseBytes(bytes);
             // The count adds both lists, so a file with codes in only one of them still counts as
             // read. Each list is dumped with its own size, so a code that moves from one to the
             // other changes the dump.
             return reading(list.redCodes().size() + list.orangeCodes().size(),
                            [&](Dump& d) { d << list.redCodes() << list.orangeCodes(); });
         }},
        {"ZQ*.ini",
         [](std::string_view bytes, const fs::path&, const std::string&) {
             const FmsLists lists = loadFmsLists(decodeTextFile(bytes));
             const FmsContent content(decodeTextFile(bytes));
             return reading(lists.categories.size(), [&](Dump& d) {
                 d << lists.leadingLines << lists.allCodes;
                 for (const FmsCategory& c : lists.categories) {
                     d << c.key << c.codes << c.otherLines;
                     for (const std::string& code : c.codes) {
                         // The categories and codes found by the first reader are the keys for
                         // asking the second one, so both readings of the same text are compared.
                         d << content.value(c.key, code);
                     }
                 }
             });
         }},
        {"ACMS*.txt",
         [](std::string_view bytes, const fs::path&, const std::string&) {
             // The lists argument is left empty, so differences between the forms can come only
             // from the text.
             const std::vector<FmsDataSet> sets = fmsDataSets(FmsLists{}, decodeTextFile(bytes));
             return reading(sets.size(), [&](Dump& d) {
                 for (const FmsDataSet& set : sets) {
                     d << set.caption << set.codes;
                 }
             });
         }},
        {"MINIMA*.txt",
         [](std::string_view bytes, const fs::path&, const std::string&) {
             const MinimaIndex index = MinimaIndex::parse(decodeTextFile(bytes));
             // The codes of the as-is reading are those of the first field of each line.
             return reading(index.lineCount(), [&](Dump& d) {
                 d << index.lineCount();
                 for (const std::string& line : splitLines(decodeTextFile(bytes))) {
                     // A line without '|' is looked up whole, since substr then runs to its end. A
                     // code that starts several lines is looked up once for each of them and its
                     // texts are dumped again each time, which happens alike in each form.
                     for (const MinimaLine& m : index.linesOf(line.substr(0, line.find('|')))) {
                         d << m.text;
                     }
                 }
             });
         }},
        {"abrev.csv",
         [](std::string_view, const fs::path& folder, const std::string&) {
             // Takes the folder alone and ignores the bytes, so it depends on the test having
             // written the form there under the sample's own name.
             const AbbreviationGlossary glossary = readAbbreviations(folder);
             return reading(glossary.listed.size(), [&](Dump& d) {
                 for (const Abbreviation& a : glossary.lines) {
                     d << a.abbreviation << a.meaning << a.source;
                 }
             });
         }},
        {"alter*.csv",
         [](std::string_view bytes, const fs::path&, const std::string&) {
             const AlternatesCatalogue catalogue = parseAlternatesCatalogue(decodeTextFile(bytes));
             return reading(catalogue.lines.size(), [&](Dump& d) {
                 for (const CatalogueLine& line : catalogue.lines) {
                     d << line.destination << line.type << line.alternate;
                 }
                 d << catalogue.destinations << catalogue.alternates << catalogue.skipped.size();
             });
         }},
        {"ResPistes.csv",
         [](std::string_view bytes, const fs::path&, const std::string&) {
             const AircraftPavementFile file = parseAircraftPavement(bytes);
             return reading(file.aircraft.size(), [&](Dump& d) {
                 for (const AircraftPavement& a : file.aircraft) {
                     d << a.name << a.mrwT << a.tyrePressureMpa << a.oewT;
                 }
                 d << file.skipped.size();
             });
         }},
        {"listing*.csv",
         [](std::string_view bytes, const fs::path&, const std::string&) {
             const std::vector<Binder> binders = readBinderFile(decodeTextFile(bytes));
             return reading(binders.size(), [&](Dump& d) {
                 for (const Binder& b : binders) {
                     d << b.name << b.codes;
                 }
             });
         }},
        {"EGPWS.csv",
         [](std::string_view bytes, const fs::path&, const std::string&) {
             const std::string text = decodeTextFile(bytes);
             const RaasRunways raas = RaasRunways::parse(text);
             std::size_t found = 0;
             Dump d;
             for (const std::string& line : splitLines(text)) {
                 // A line shorter than four characters gives what it has, and an empty line gives
                 // an empty code; neither throws, as substr starts at 0.
                 const std::string code = line.substr(0, 4);
                 // Counts the lines whose code has runways, not all lines: a file whose lines
                 // split well but whose lookups all fail gives 0 and fails the test. A code on two
                 // lines counts twice.
                 found += raas.runwaysOf(code).empty() ? 0 : 1;
                 d << code << raas.runwaysOf(code);
             }
             return Reading{d.text(), found};
         }},
        {"SSIM*.txt",
         [](std::string_view bytes, const fs::path&, const std::string&) {
             const ScheduleFile legs = readScheduleFile(bytes);
             // The callback gives the same answer whatever it is asked, so the result varies with
             // the bytes alone.
             const LoadedSchedule loaded = loadSchedule(bytes, [](std::string_view) { return std::string(); });
             return reading(legs.legs.size(), [&](Dump& d) {
                 for (const FlightLeg& leg : legs.legs) {
                     d << leg.record;
                 }
                 // For the period only the presence of each end is compared, not its value.
                 d << legs.refusedLegs.size() << legs.carriers.size() << loaded.types << loaded.problems.size() << loaded.lineCount
                   << (loaded.periodStart ? "start" : "-") << (loaded.periodEnd ? "end" : "-");
             });
         }},
        {"Info.txt",
         [](std::string_view bytes, const fs::path&, const std::string&) {
             const std::vector<CachedPosition> positions = positionsOf(readInfoTxt(decodeTextFile(bytes)));
             return reading(positions.size(), [&](Dump& d) {
                 for (const CachedPosition& p : positions) {
                     // std::to_string is needed here: a floating-point value handed straight to
                     // the dump would convert to std::size_t and lose its fraction, 48.7 becoming
                     // 48.
                     d << p.icao << std::to_string(p.latDeg) << std::to_string(p.lonDeg);
                 }
             });
         }},
    };
    return table;
}

// The file rewritten with `end` for each of its line ends (CR LF, and a bare LF or CR when the
// file uses those).
std::string withLineEnds(std::string_view bytes, std::string_view end) {
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' || bytes[i] == '\n') {
            // Steps over the LF of a CR LF so that the pair gives one line end: in "a\r\nb" the CR
            // at 1 moves i to 2, one `end` is added, and the loop goes on at "b". "\r\r" and
            // "\n\r" each give two. The bound check comes before the look at the next byte, for a
            // CR that ends the file.
            i += bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n' ? 1 : 0;
            out += end;
        } else {
            out += bytes[i];
        }
    }
    return out;
}

// Whether the file holds a CR or LF that is not part of its CR LF line ends (a line feed inside
// a status remark): another line end form would make it a line end too.
bool holdsLoneBreak(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const bool crLf = bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n';
        if (crLf) {
            // Without this step the LF of the pair would be met next and taken for a lone one.
            ++i;
        } else if (bytes[i] == '\r' || bytes[i] == '\n') {
            // Any break outside a pair is enough, so "a\nb" gives true, as does "a\r\nb\nc";
            // "a\r\nb" and a text with no break give false.
            return true;
        }
    }
    return false;
}

TEST(SampleFileForms, EveryFormOfEverySampleFileReadsTheSame) {
    const fs::path sample = ORBELINS_SAMPLE_DIR;
    for (const auto& [pattern, read] : readers()) {
        std::size_t files = 0;
        for (const fs::directory_entry& entry : fs::directory_iterator(sample)) {
            const std::string name = entry.path().filename().string();
            if (!entry.is_regular_file() || !globMatchIgnoreCase(pattern, name)) {
                continue;
            }
            ++files;
            // value() throws when the file could not be read, which fails the test rather than
            // comparing empty contents.
            const std::string asIs = readFileBytes(entry.path()).value();
            const bool crLfFile = asIs.find("\r\n") != std::string::npos && !holdsLoneBreak(asIs);
            const std::string crLf = crLfFile ? asIs : withLineEnds(asIs, "\r\n");
            struct Form {
                const char* name;
                std::string bytes;
            };
            // "as is" must stay first: its reading becomes the expected one for the forms after
            // it.
            std::vector<Form> forms = {{"as is", asIs}, {"CR LF", crLf}, {"byte order mark", "\xEF\xBB\xBF" + asIs}};
            if (!holdsLoneBreak(asIs)) {
                forms.push_back({"LF only", withLineEnds(asIs, "\n")});
                forms.push_back({"lone CR", withLineEnds(asIs, "\r")});
            }
            Reading expected;
            for (const Form& form : forms) {
                // A new folder for each form, so a reader that is given the folder finds this form
                // and nothing left by the one before.
                const test::TempDir tmp;
                tmp.write(name, form.bytes);
                const Reading got = read(form.bytes, tmp.path(), name);
                // Compared as a string_view because == on two char pointers would compare
                // addresses, not letters.
                if (std::string_view(form.name) == "as is") {
                    expected = got;
                    EXPECT_GT(got.records, 0u) << name << ": the reader finds nothing in the sample file";
                    continue;
                }
                EXPECT_EQ(got.records, expected.records) << name << ", " << form.name;
                // The dumps are compared inside EXPECT_TRUE, so a failure prints the file and form
                // names but not two whole dumps, as EXPECT_EQ would.
                EXPECT_TRUE(got.dump == expected.dump) << name << ", " << form.name << ": not read as the file as is";
            }
        }
        // Without this check a pattern that matches no file would pass with nothing read.
        EXPECT_GT(files, 0u) << "no sample file matches " << pattern;
    }
}

} // namespace
} // namespace orb
