#include "programme/ProgrammeListing.h"
#include "programme/ProgrammeReport.h"
#include "programme/ProgrammeRoles.h"

#include "suitability/PavementProgramme.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

// Rows: destination code, IATA code, D1..D12 (12 fields), count, type, 6 empty, date, mark.
std::string row(const std::string& icao, const std::string& iata, std::vector<std::string> alternates,
                const std::string& count, const std::string& type, const std::string& date) {
    alternates.resize(12);
    std::string line = icao + ";" + iata + ";";
    for (const auto& a : alternates) {
        line += a + ";";
    }
    return line + count + ";" + type + ";;;;;;;" + date + ";\r\n";
}

const std::string kHeader =
    "Destination;01/04/2024x31/10/2024;D1;D2;D3;D4;D5;D6;D7;D8;D9;D10;;;Nb vols;Types avion;;;;;;;;;;;;;;\r\n";

ProgrammeFile sampleFile() {
    return ProgrammeFile::parse(kHeader + row("KJFK", "JFK", {"KBOS", "KEWR"}, "176", "320", "24MAY24") +
                                row("KJFK", "JFK", {"KBOS", "KEWR"}, "12", "772", "15MAY24") +
                                row("EGLL", "LHR", {"EGKK", "LFPG", "KEWR"}, "1", "320", "") +
                                row("EGLL", "LHR", {"EGKK", "LFPG", "KEWR"}, "", "772", "") +
                                row("LFPO", "ORY", {"LFPG"}, "3", "77W", "") +
                                row("LEMD", "MAD", {"A", "B", "C", "D", "E", "F", "G", "H", "I", "KXXX"}, "2", "359", "") +
                                "\r\n");
}

std::string nameOf(const std::string& icao) { return "<" + icao + ">"; }

ProgrammeReportInputs inputs(std::string icao) {
    ProgrammeReportInputs in;
    in.icao = std::move(icao);
    in.companyInfo = true;
    in.now = makeLocalDateTime(2024, 5, 5, 10);
    return in;
}

TEST(ProgrammeFile, IndexesWholeFieldsAndReadsTheSamplesTypes) {
    const ProgrammeFile file = sampleFile();
    EXPECT_EQ(file.period(), "01/04/2024x31/10/2024");
    EXPECT_EQ(file.fieldsHolding("KEWR").size(), 4u);
    EXPECT_TRUE(file.fieldsHolding("KEW").empty());
    EXPECT_TRUE(file.fieldsHolding("").empty());
    EXPECT_EQ(file.field(99, 0), "");
    EXPECT_EQ(ProgrammeTypes::of(file).typesOf("EGLL"), (std::vector<std::string>{"320", "772"}));
}

TEST(ProgrammeReport, DestinationsAlternatesAndDates) {
    const ProgrammeFile file = sampleFile();
    struct Case {
        const char* icao;
        const char* destinations;
        const char* alternates;
        bool details;
    };
    const Case cases[] = {
        // The earliest first flight (15 May) is ten days ahead: two blanks before the bracket.
        {"KJFK", "- Destinations: 320 772  (15 mai 24)", "", true},
        // First alternate for 320 and 772 of EGLL, second of KJFK: each type once, lowest rank.
        {"KEWR", "", "- Dégagements: 320-(N°2) 772-(N°2) \r\n\r\n- (Dégagement de  <KJFK> <EGLL>)", true},
        {"LFPG", "", "- Dégagements: 320-(N°2) 772-(N°2) 77W-(N°1) \r\n\r\n- (Dégagement de  <EGLL> <LFPO>)", true},
        // D10 is no role.
        {"KXXX", "", "\r\n - Cet aéroport n'est pas au programme de la période concernée !!!", false},
    };
    for (const auto& c : cases) {
        ProgrammeReportInputs in = inputs(c.icao);
        in.withMessage = true;
        const ProgrammeReport r = programmeReport(&file, in, nameOf);
        EXPECT_EQ(r.destinations, c.destinations) << c.icao;
        EXPECT_EQ(r.alternates, c.alternates) << c.icao;
        EXPECT_EQ(r.detailsShown, c.details) << c.icao;
        EXPECT_EQ(r.periodCaption, c.details ? "Programme du 01 avr. 24 au 31 oct. 24" : "") << c.icao;
        EXPECT_TRUE(r.panelShown);
    }
    EXPECT_EQ(programmeReport(&file, inputs("KEWR"), nameOf).alternatesColour, programmecolour::kAlternates);
    EXPECT_EQ(programmeReport(&file, inputs("KXXX"), nameOf).panelShown, false);
}

// A period date is read as day/month/year, every month of the year and every day of the month;
// a month or a day out of its range, or a day the month lacks, gives no date.
TEST(ProgrammeReport, PeriodDatesOfEveryMonthAndNoneOutOfRange) {
    const std::pair<const char*, const char*> cases[] = {
        {"01/01/2024", "01 janv. 24"}, {"31/01/2025", "31 janv. 25"}, {"29/02/2024", "29 févr. 24"},
        {"31/12/2024", "31 déc. 24"},  {"00/01/2024", ""},            {"32/01/2024", ""},
        {"15/00/2024", ""},            {"15/13/2024", ""},            {"29/02/2025", ""},
        {"15/06", ""},
    };
    for (const auto& [text, date] : cases) {
        EXPECT_EQ(programmePeriodDate(text), date) << text;
    }
}

TEST(ProgrammeReport, DateNoteNeedsMoreThanAWeekAndReadsYearsAsThisCentury) {
    const std::string header = kHeader;
    struct Case {
        const char* date;
        int offsetDays;
        const char* note;
    };
    const Case cases[] = {
        {"15MAY24", 0, "  (15 mai 24)"},
        {"12MAY24", 0, " "},           // exactly a week is not "more than"
        {"15MAY24", 5, " "},           // the day offset moves the present
        {"05MAY31", 0, "  (05 mai 31)"}, // 2031, not 1931
        {"05XXX24", 0, " "},
    };
    for (const auto& c : cases) {
        const ProgrammeFile file = ProgrammeFile::parse(header + row("LFPO", "ORY", {}, "3", "320", c.date));
        ProgrammeReportInputs in = inputs("LFPO");
        in.dayOffsetDays = c.offsetDays;
        EXPECT_EQ(programmeReport(&file, in, nameOf).destinations, std::string("- Destinations: 320") + c.note) << c.date;
    }
    // From midnight, a first flight exactly a week ahead is still not "more than" a week.
    const ProgrammeFile weekAhead = ProgrammeFile::parse(header + row("LFPO", "ORY", {}, "3", "320", "12MAY24"));
    ProgrammeReportInputs midnight = inputs("LFPO");
    midnight.now = makeLocalDateTime(2024, 5, 5);
    EXPECT_EQ(programmeReport(&weekAhead, midnight, nameOf).destinations, "- Destinations: 320 ");
}

TEST(ProgrammeReport, RemarksAreCombinedAfreshOnEveryRun) {
    EXPECT_EQ(combinedRemark("MOT£SUITE", "OFF"), "MOT \r\nSUITE\r\n- Remarque Off: OFF");
    EXPECT_EQ(combinedRemark("", "OFF"), "Remarque Off: OFF");
    EXPECT_EQ(combinedRemark("A|O2\r\nB", ""), "A. . B");
    EXPECT_EQ(combinedRemark("", ""), "");

    const ProgrammeFile file = sampleFile();
    ProgrammeReportInputs in = inputs("LFMN");
    in.status.remark = "PISTE COURTE£VOIR NOTE";
    in.status.offRemark = "NOTAM";
    const ProgrammeReport first = programmeReport(&file, in, nameOf);
    EXPECT_EQ(first.destinations, "- Piste Courte \r\nvoir Note\r\n- Remarque Off: Notam");
    EXPECT_EQ(first.destinationsColour, programmecolour::kRemarkOnly);
    EXPECT_EQ(first.alternates, "");
    EXPECT_EQ(first.periodCaption, "");
    EXPECT_FALSE(first.detailsShown);
    EXPECT_TRUE(first.panelShown);
    // A second click computes the same text: nothing is appended twice.
    EXPECT_EQ(programmeReport(&file, in, nameOf).destinations, first.destinations);

    in.icao = "KJFK";
    EXPECT_EQ(programmeReport(&file, in, nameOf).destinations,
              "- Destinations: 320 772  (15 mai 24)\r\n- Piste Courte \r\nvoir Note\r\n- Remarque Off: Notam");
}

// The remark line is the title casing of the remark's capitals: accented letters are capitals
// too, so a word that starts with one keeps it capital.
TEST(ProgrammeReport, AccentedWordsOfARemarkAreCapitalised) {
    const ProgrammeFile file = sampleFile();
    const struct {
        const char* remark;
        const char* offRemark;
        const char* line;
    } cases[] = {
        {"Relief : approche à vue interdite de nuit.", "", "- Relief : Approche À Vue Interdite De Nuit."},
        {"", "Stationnement éloigné, prévoir bus", "- Remarque Off: Stationnement Éloigné, Prévoir Bus"},
        {"œuvre élevée|O2", "", "- Œuvre Élevée"},
    };
    for (const auto& c : cases) {
        ProgrammeReportInputs in = inputs("LFMN");
        in.status.remark = c.remark;
        in.status.offRemark = c.offRemark;
        EXPECT_EQ(programmeReport(&file, in, nameOf).destinations, c.line) << c.remark << c.offRemark;
    }
}

TEST(ProgrammeReport, SecurityIconsPanelAndMissingFile) {
    const ProgrammeFile file = sampleFile();
    ProgrammeReportInputs in = inputs("KJFK");
    in.status.security = SecurityLevel::Red;
    ProgrammeReport r = programmeReport(nullptr, in, nameOf);
    EXPECT_EQ(r.outcome, ProgrammeReport::Outcome::NoProgramme);
    EXPECT_TRUE(r.redIcon);
    EXPECT_FALSE(r.panelShown);
    in.status.security = SecurityLevel::Orange;
    in.companyInfo = false;
    r = programmeReport(&file, in, nameOf);
    EXPECT_FALSE(r.orangeIcon);
    EXPECT_FALSE(r.panelShown); // filled, then hidden
    EXPECT_EQ(r.destinations.substr(0, 16), "- Destinations: ");
    in.icao.clear();
    EXPECT_EQ(programmeReport(&file, in, nameOf).outcome, ProgrammeReport::Outcome::NoAerodrome);

    // The red icon for a code listed red ("KJFK|"), the orange one for a code listed orange
    // ("KJFK-OR|"), both for a code listed both ways; none while "Informations compagnie" is not
    // ticked.
    const struct {
        SecurityLevel level;
        bool onRedList;
        bool companyInfo;
        bool red;
        bool orange;
    } cases[] = {
        {SecurityLevel::None, false, true, false, false},  {SecurityLevel::Red, false, true, true, false},
        {SecurityLevel::Orange, false, true, false, true}, {SecurityLevel::Orange, true, true, true, true},
        {SecurityLevel::Red, false, false, false, false},  {SecurityLevel::Orange, true, false, false, false},
    };
    for (const auto& c : cases) {
        ProgrammeReportInputs listed = inputs("KJFK");
        listed.status.security = c.level;
        listed.status.onRedList = c.onRedList;
        listed.companyInfo = c.companyInfo;
        const ProgrammeReport icons = programmeReport(&file, listed, nameOf);
        EXPECT_EQ(icons.redIcon, c.red) << static_cast<int>(c.level) << c.onRedList << c.companyInfo;
        EXPECT_EQ(icons.orangeIcon, c.orange) << static_cast<int>(c.level) << c.onRedList << c.companyInfo;
    }
}

TEST(ProgrammeReport, AlternatesBoxStartsBelowTheDestinationLines) {
    const struct {
        std::string text;
        int top;
    } cases[] = {
        {"", 0},
        {"- Destinations: 320 ", 450},
        {"- Destinations: 320 \r\n- Remark", 650},
        {"- Destinations: 320 \r\n- A\r\n- B", 1000},
        {std::string(60, 'x') + "\r\nend", 1000},
        {std::string(49, 'x') + "\r\nend", 650}, // a first line of 50 characters with its CR is not a long one
        {std::string(120, 'x'), 1400},
        {std::string(200, 'x'), 1650},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(alternatesTopTwips(c.text), c.top) << c.text;
    }
}

// Accented letters count one character each, as the window counts them, not by their two bytes.
TEST(ProgrammeReport, AlternatesBoxPlacedByCharacters) {
    const auto repeated = [](const std::string& piece, int times) {
        std::string text;
        for (int i = 0; i < times; ++i) {
            text += piece;
        }
        return text;
    };
    const struct {
        std::string text;
        int top;
    } cases[] = {
        {repeated("é", 32), 450},                                 // 32 characters, 64 bytes
        {repeated("é", 33), 650},                                 // 33 characters
        {repeated("x", 39) + repeated("é", 10) + "\r\nend", 650}, // a line of 49 characters is not a long one
        {repeated("x", 41) + repeated("é", 10) + "\r\nend", 1000}, // one of 51 is
        {repeated("é", 54), 650},                                  // 54 characters
        {repeated("→", 100), 1400},                                // 100 characters of three bytes
    };
    for (const auto& c : cases) {
        EXPECT_EQ(alternatesTopTwips(c.text), c.top) << c.text;
    }
}

// A line longer than about 50 characters counts as two lines: measured from one CR to the next, a
// first line of 50 characters (its CR at position 51) counts twice and one of 49 once; a later
// line, which starts after the previous CR and LF, counts twice from 49 characters.
TEST(ProgrammeReport, ALongLineCountsTwiceInTheAlternatesPlace) {
    const std::string destinations = "- Destinations: 77W "; // 20 characters
    const struct {
        std::string text;
        int top;
    } cases[] = {
        // Two lines, 53 characters: as three lines (57), else as two.
        {std::string(50, 'x') + "\r\ny", 1000},
        {std::string(49, 'x') + "\r\ny", 650},
        // Three lines whose middle one has 49 or 48 characters (76 or 75 in all): as four lines
        // (103), else as three.
        {destinations + "\r\n" + std::string(49, 'x') + "\r\nFin", 1400},
        {destinations + "\r\n" + std::string(48, 'x') + "\r\nFin", 1000},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(alternatesTopTwips(c.text), c.top) << c.text;
    }

    // In the report: LFPO is a destination for 77W, and its remark's first line (up to "£", with
    // its "- " and the blank "£" leaves) has 49 or 48 characters.
    const ProgrammeFile file = sampleFile();
    const struct {
        std::string remark;
        int top;
    } remarks[] = {
        {std::string(46, 'A') + "£FIN", 1400},
        {std::string(45, 'A') + "£FIN", 1000},
    };
    for (const auto& r : remarks) {
        ProgrammeReportInputs in = inputs("LFPO");
        in.status.remark = r.remark;
        const ProgrammeReport report = programmeReport(&file, in, nameOf);
        ASSERT_EQ(report.destinations.substr(0, 22), destinations + "\r\n");
        EXPECT_EQ(report.alternatesTopTwips, r.top) << r.remark;
    }
}

TEST(ProgrammeListing, DestinationsThenAlternatesRankByRank) {
    const ProgrammeFile file = sampleFile();
    const auto now = makeLocalDateTime(2024, 5, 14, 10);
    const std::string title = "Programme du 01 avr. 24 au 31 oct. 24";
    const std::string pad(62 - 37, ' ');
    EXPECT_EQ(programmeListing(file, "KJFK", title, now, 0),
              pad + title + "\r\nDestination 320 (176 vols) (24 mai 24)\r\nDestination 772 (12 vols) (15 mai 24)\r\n\r\n");
    EXPECT_EQ(programmeListing(file, "KEWR", title, now, 0),
              pad + title + "\r\n" + "2ème dégagement de JFK en 320 (176 vols)\r\n" +
                  "2ème dégagement de JFK en 772 (12 vols)\r\n" + "3ème dégagement de LHR en 320 (1 vol)\r\n" +
                  "3ème dégagement de LHR en 772 (0 vol)\r\n");
    EXPECT_EQ(programmeListing(file, "KXXX", "", now, 0), std::string(62, ' ') + "\r\n10ème dégagement de MAD en 359 (2 vols)\r\n");
    // Tomorrow's first flight gets its date, today's none.
    EXPECT_NE(programmeListing(file, "KJFK", title, makeLocalDateTime(2024, 5, 14, 23), 0).find("(15 mai 24)"), std::string::npos);
    EXPECT_EQ(programmeListing(file, "KJFK", title, makeLocalDateTime(2024, 5, 15, 1), 0).find("(15 mai 24)"), std::string::npos);
}

TEST(ProgrammeSummary, FourPiecesForTheKmlBalloon) {
    const ProgrammeFile file = sampleFile();
    EXPECT_EQ(programmeSummary(&file, "LFPG", "R|S", nameOf)->joined(),
              "|320-(N°2) 772-(N°2) 77W-(N°1) | <EGLL> <LFPO>|R|S");
    const auto kjfk = programmeSummary(&file, "KJFK", "", nameOf);
    EXPECT_EQ(kjfk->destinationTypes, "320 772 ");
    EXPECT_EQ(programmeSummary(&file, "", "rem", nameOf)->joined(), "|||rem");
    EXPECT_FALSE(programmeSummary(nullptr, "KJFK", "", nameOf));
}


// The report names the lines the file left out, for an aerodrome of the programme or not; a file
// that left nothing out names none.
TEST(ProgrammeReport, NamesTheProgrammeLinesLeftOut) {
    const ProgrammeFile whole = sampleFile();
    EXPECT_EQ(programmeReport(&whole, inputs("KJFK"), nameOf).skippedNote, "");
    const ProgrammeFile cut = ProgrammeFile::parse(kHeader + row("KJFK", "JFK", {"KBOS"}, "12", "772", "") +
                                                   "LFMN;NCE;LFML\r\n" + ";;KBOS;;\r\n");
    for (const char* icao : {"KJFK", "LFMN"}) {
        const ProgrammeReport r = programmeReport(&cut, inputs(icao), nameOf);
        EXPECT_EQ(r.skippedNote, "2 ligne(s) du fichier programme ignorée(s) (lignes 3, 4).") << icao;
    }
    EXPECT_EQ(programmeReport(&cut, inputs("LFMN"), nameOf).destinations, ""); // its line was left out
}

} // namespace
} // namespace orb
