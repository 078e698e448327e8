/*
 * Checks how SSIM text is read, loaded into an index, described by its period, and cleaned into a
 * new file. The tests build records with ssimLeg and ssimCarrier, damage chosen columns, and
 * compare the legs, type lists, sister stations and problems that come out. The same rule for a
 * readable leg serves the reader, the load and the delta, while the cleaner keeps a refused leg in
 * its output and counts it. The last test passes one text through these paths and compares what
 * each makes of it.
 */
#include "programme/SsimFile.h"

#include "programme/ScheduleDelta.h"
#include "programme/ScheduleFixture.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

using test::LegSpec;
using test::ssimCarrier;
using test::ssimLeg;
using namespace std::chrono;

// Knows the three stations the sister-station tests need; another code gives an empty string.
std::string icaoOf(std::string_view iata) {
    if (iata == "CDG") return "LFPG";
    if (iata == "NCE") return "LFMN";
    if (iata == "JFK") return "KJFK";
    return "";
}

// The title is 35 characters long, and 165 spaces bring it to the 200 a record must have, so the
// header adds no problem of its own.
std::string header() { return "1AIRLINE STANDARD SCHEDULE DATA SET" + std::string(165, ' '); }

// The period runs from the earliest creation date to the latest validity end. The caption counts
// the days between the two dates: 6 left in October, then 30 + 31 + 31 + 28 + 31 + 30, which makes
// 187.
TEST(SsimLoad, TwoCarrierRecordsGiveTheWidestPeriodAndCaption) {
    const std::string text = header() + "\n" + ssimCarrier("28MAR27", "01NOV26") + "\n" +
                             ssimCarrier("30APR27", "25OCT26") + "\r\n" + ssimLeg({}) + "\n";
    const LoadedSchedule s = loadSchedule(text, icaoOf);
    ASSERT_TRUE(s.periodStart && s.periodEnd);
    EXPECT_EQ(*s.periodStart, year_month_day{2026y / October / 25});
    EXPECT_EQ(*s.periodEnd, year_month_day{2027y / April / 30});
    EXPECT_EQ(periodTag(s), "25/10/2026x30/04/2027");
    EXPECT_EQ(periodCaption(s), "Période du 25 oct. 26 au 30 avr. 27 (187 jours.)");
    EXPECT_TRUE(s.problems.empty());
    EXPECT_EQ(s.index.legs().size(), 1u);
}

// Three legs remain: 77W twice and the QX 320. The suffixed ZQ leg and the AF leg are left out,
// and so are their types. types follows the order of first appearance, whereas typeChoices sorts
// the types between **ALL** and the groups. Without a carrier record the period is unknown and its
// tag empty.
TEST(SsimLoad, KeepsGroupLegsOnlyAndListsTypesOnceBesideTheGroups) {
    std::string suffixed = ssimLeg({.type = "321"});
    suffixed[1] = 'A'; // operational suffix: not a leg of the group
    LegSpec qx{.type = "320", .airline = "QX "};
    LegSpec other{.type = "388", .airline = "AF "};
    const std::string text = ssimLeg({.type = "77W"}) + "\n" + suffixed + "\n" + ssimLeg(qx) + "\n" + ssimLeg(other) +
                             "\n" + ssimLeg({.type = "77W"}) + "\n";
    const LoadedSchedule s = loadSchedule(text, icaoOf);
    EXPECT_EQ(s.index.legs().size(), 3u);
    EXPECT_EQ(s.types, (std::vector<std::string>{"77W", "320"}));
    EXPECT_EQ(s.typeChoices, (std::vector<std::string>{"**ALL**", "320", "77W", "FAM320", "FAM777", "KivO"}));
    EXPECT_EQ(periodCaption(s), "Période inconnue");
    EXPECT_EQ(periodTag(s), "");
}

// The first QJ leg gives its arrival LFMN and then its departure LFPG. The return leg repeats both
// and adds nothing, and the JFK leg belongs to ZQ.
TEST(SsimLoad, SisterStationsArrivalFirstEachOnce) {
    const std::string text = ssimLeg({.from = "CDG", .to = "NCE", .owner = "QJ"}) + "\n" +
                             ssimLeg({.from = "NCE", .to = "CDG", .owner = "QJ"}) + "\n" +
                             ssimLeg({.from = "CDG", .to = "JFK"}) + "\n";
    EXPECT_EQ(loadSchedule(text, icaoOf).sisterStations, (std::vector<std::string>{"LFMN", "LFPG"}));
}

// The header is 202 characters long, the carrier's creation date lacks a digit, one leg stops at
// column 70 and another has a French month. Each of the four lines gives one problem, and the
// empty line at the end gives none. The carrier's validity end still reads, so periodEnd is set
// while periodStart is not.
TEST(SsimLoad, FaultyRecordsAreNamedOnceAndGoodOnesKept) {
    std::string shortLeg = ssimLeg({}).substr(0, 70);
    std::string badDate = ssimLeg({.first = "05MAI24"});
    std::string longHeader = header() + "XX";
    const std::string text = longHeader + "\n" + ssimCarrier("28MAR27", "1NOV26 ") + "\n" + shortLeg + "\n" + badDate +
                             "\n" + ssimLeg({.number = "7"}) + "\n\n";
    const LoadedSchedule s = loadSchedule(text, icaoOf);
    ASSERT_EQ(s.problems.size(), 4u);
    EXPECT_EQ(s.problems[0].lineNumber, 1u);
    EXPECT_EQ(s.problems[1].lineNumber, 2u);
    EXPECT_EQ(s.problems[2].lineNumber, 3u); // too short and not 200 long: named once
    EXPECT_EQ(s.problems[3].lineNumber, 4u);
    ASSERT_EQ(s.index.legs().size(), 1u);
    // The flight number keeps the padding of its four columns.
    EXPECT_EQ(s.index.legs()[0].flightNumber, "   7");
    EXPECT_FALSE(s.periodStart);
    EXPECT_TRUE(s.periodEnd);
}

TEST(SsimLoad, AMalformedLegIsNamedOnceAndGivesNoFlightTypeOrStation) {
    // Each faulty leg is a sister-airline leg of type 388 to Nice: refused, it must leave no
    // trace in the types, the type list or the sister stations, and no flight in the index.
    const LegSpec bad{.to = "NCE", .type = "388", .owner = "QJ"};
    // "İ" saved as UTF-8 (C4 B0) in a file where nothing else shows UTF-8: the line rule reads it
    // as two characters of Windows-1252 ("Ä°"), so the columns after it move.
    std::string utf8Accent = ssimLeg(bad);
    // Offset 9 is column 10. One byte gives way to two, which makes 201 bytes and moves what
    // follows by one column.
    utf8Accent.replace(9, 1, "\xC4\xB0");
    LegSpec reversed = bad;
    reversed.first = "26OCT24";
    reversed.last = "05MAY24";
    LegSpec badMonth = bad;
    badMonth.first = "05MAI24";
    LegSpec badType = bad;
    badType.type = " 77";
    LegSpec badStation = bad;
    // The literal is split because a hex escape takes as many hex digits as follow it: "\xE9E"
    // would be read as one escape.
    badStation.to = "N\xE9" "E";
    LegSpec days = bad;
    days.days = "XYZ@#!?";
    const std::string daysXyz = ssimLeg(days);
    // Each day has its own place: 1 or a space comes first, then 2 or a space, and so on up to 7.
    days.days = "2 3    "; // position 1 holds the digit 2
    const std::string daysMoved = ssimLeg(days);
    std::string departure25 = ssimLeg(bad);
    // Offset 39 is column 40, the first of the two departure fields; the copy in column 44 still
    // says 0930.
    departure25.replace(39, 4, "25XX");
    std::string arrival61 = ssimLeg(bad);
    arrival61.replace(57, 4, "2561");
    LegSpec offsets = bad;
    offsets.departureVariation = "00100";
    const std::string noSign = ssimLeg(offsets);
    offsets = bad;
    offsets.arrivalVariation = "-2500";
    const std::string offset25 = ssimLeg(offsets);
    // Goes through ssimLeg, so the time is set in both of its fields, unlike the direct
    // replacements above.
    const auto withTimes = [&bad](const char* departure, const char* arrival, const char* arrivalVariation) {
        LegSpec leg = bad;
        leg.departure = departure;
        leg.arrival = arrival;
        leg.arrivalVariation = arrivalVariation;
        return ssimLeg(leg);
    };
    // Control characters (a file holding a NUL byte reads as nothing: the text reader's rule).
    std::string controlNumber = ssimLeg(bad);
    // Split for the same reason as the accented station: "\x1F2" would be one escape. The four
    // bytes fill columns 6-9 exactly, so the record keeps its length and the number is the one
    // thing wrong.
    controlNumber.replace(5, 4, "1\x01\x1F" "2");
    std::string letterNumber = ssimLeg(bad);
    letterNumber.replace(5, 4, "12AB");
    struct Case {
        const char* what;
        std::string record;
        const char* reason;
    };
    // Each record has one fault and expects the one reason that names it. The shifted record is
    // refused for its extra byte and not for the columns that no longer read. Where a value is
    // quoted, control bytes are written out as \x01 so that the message stays printable. The
    // limits are tried just past their ends: 2401 after 2400, +1401 after +1400, and 74 characters
    // when the type ends at 75.
    const Case cases[] = {
        {"two bytes read as two characters", utf8Accent,
         "caractère non ASCII qui décale les colonnes (201 octets au lieu de 200)"},
        {"end before start", ssimLeg(reversed), "période à l'envers: 26OCT24 05MAY24"},
        {"month not in English", ssimLeg(badMonth), "dates de période illisibles: 05MAI24 26OCT24"},
        {"type shifted", ssimLeg(badType), "type avion illisible: « 77»"},
        {"station with an accent", ssimLeg(badStation), "escales illisibles: «CDG» «NéE»"},
        {"too short", ssimLeg(bad).substr(0, 60), "vol trop court (type avion en colonnes 73-75 absent)"},
        {"one column short of the type", ssimLeg(bad).substr(0, 74),
         "vol trop court (type avion en colonnes 73-75 absent)"},
        {"days not in their places", daysXyz, "jours d'opération illisibles: «XYZ@#!?»"},
        {"day digit out of place", daysMoved, "jours d'opération illisibles: «2 3    »"},
        {"departure hour 25", departure25, "heure de départ illisible: «25XX»"},
        {"arrival minutes 61", arrival61, "heure d'arrivée illisible: «2561»"},
        {"departure hour 25 in digits", withTimes("2500", "1400", "-0400"),
         "heure de départ illisible: «2500»"},
        {"arrival minute 60", withTimes("0930", "2360", "-0400"), "heure d'arrivée illisible: «2360»"},
        {"arrival past the end of the day", withTimes("0930", "2401", "-0400"),
         "heure d'arrivée illisible: «2401»"},
        {"offset of 15 hours", withTimes("0930", "1400", "+1500"),
         "décalage UTC de l'arrivée illisible: «+1500»"},
        {"offset past 14 hours", withTimes("0930", "1400", "+1401"),
         "décalage UTC de l'arrivée illisible: «+1401»"},
        {"offset without a sign", noSign, "décalage UTC du départ illisible: «00100»"},
        {"offset of 25 hours", offset25, "décalage UTC de l'arrivée illisible: «-2500»"},
        {"control characters in the flight number", controlNumber, "numéro de vol illisible: «1\\x01\\x1F2»"},
        {"letters in the flight number", letterNumber, "numéro de vol illisible: «12AB»"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string text = ssimLeg({}) + "\r\n" + c.record + "\r\n";
        const LoadedSchedule s = loadSchedule(text, icaoOf);
        ASSERT_EQ(s.problems.size(), 1u);
        EXPECT_EQ(s.problems[0].lineNumber, 2u);
        EXPECT_EQ(s.problems[0].reason, c.reason);
        EXPECT_EQ(s.index.legs().size(), 1u);
        EXPECT_EQ(s.types, std::vector<std::string>{"772"});
        EXPECT_EQ(s.typeChoices, (std::vector<std::string>{"**ALL**", "772", "FAM320", "FAM777", "KivO"}));
        EXPECT_TRUE(s.sisterStations.empty());
        // The file reader refuses it alike, and so does the rule the delta and the cleaner keep a
        // leg by.
        EXPECT_EQ(readScheduleFile(text).legs.size(), 1u);
        EXPECT_FALSE(isReadableFlightLeg(c.record));
    }
    // A leg of the group's own that ends with the type, in columns 73-75, reads: its length is
    // named, the leg is kept.
    const std::string endsWithType = ssimLeg({}).substr(0, 75);
    // With 75 characters the record has no owner column, and it is still accepted because the type
    // is complete.
    EXPECT_TRUE(isReadableFlightLeg(endsWithType));
    const LoadedSchedule cut = loadSchedule(endsWithType + "\r\n", icaoOf);
    ASSERT_EQ(cut.problems.size(), 1u);
    EXPECT_EQ(cut.problems[0].reason, "enregistrement de 75 caractères au lieu de 200");
    EXPECT_EQ(cut.index.legs().size(), 1u);
    EXPECT_EQ(cut.types, std::vector<std::string>{"772"});
    // The ends of the ranges read: 2400 ends a day, and an offset may reach 14 hours either way.
    for (const char* offset : {"+1400", "-1400"}) {
        SCOPED_TRACE(offset);
        const std::string edge = withTimes("0000", "2400", offset);
        EXPECT_TRUE(isReadableFlightLeg(edge));
        const LoadedSchedule s = loadSchedule(edge + "\r\n", icaoOf);
        EXPECT_TRUE(s.problems.empty());
        ASSERT_EQ(s.index.legs().size(), 1u);
        // The offset is held in signed minutes: 14 x 60 = 840.
        EXPECT_EQ(s.index.legs()[0].arrivalVariationMin, offset[0] == '-' ? -840 : 840);
    }
}

TEST(SsimLoad, AWindows1252ByteIsOneColumnAndReadsAsItsLetter) {
    std::string record = ssimLeg({.to = "NCE", .owner = "Q\xC9"}); // the owner column, read as text
    // Offset 150 is column 151. The byte counts as one character, so the record still measures 200
    // and no problem is named.
    record[150] = '\xE9';                                          // and a column nobody reads
    const LoadedSchedule s = loadSchedule(record + "\n", icaoOf);
    EXPECT_TRUE(s.problems.empty());
    ASSERT_EQ(s.index.legs().size(), 1u);
    const FlightLeg& read = s.index.legs()[0];
    EXPECT_EQ(read.aircraftType, "772");
    EXPECT_EQ(read.arrival, "NCE");
    // Byte C9 is É in Windows-1252 and becomes C3 89 in UTF-8. The owner is then "QÉ" and not
    // "QJ", which is why no sister station follows.
    EXPECT_EQ(read.owner, "Q\xC3\x89");
    EXPECT_TRUE(s.sisterStations.empty());
}

// An empty text, a web page saved in place of the schedule, and a schedule with headers but no
// flight must all load without a leg.
TEST(SsimLoad, WithoutAFlightLegTheIndexIsEmpty) {
    for (const std::string& text : {std::string(), std::string("<html><body>550 Fichier introuvable</body></html>\r\n"),
                                   header() + "\n" + ssimCarrier("28MAR27", "01NOV26") + "\n"}) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(loadSchedule(text, icaoOf).index.legs().empty());
    }
}

// The age is counted from the carrier's creation date, 01NOV26. One second past midnight on 11
// November is more than ten days, and 23:59 the evening before is not. A schedule without a
// creation date is not offered an update.
TEST(SsimLoad, UpdateOfferedAfterTenDays) {
    const LoadedSchedule s = loadSchedule(ssimCarrier("28MAR27", "01NOV26") + "\n", icaoOf);
    EXPECT_TRUE(scheduleUpdateDue(s, makeLocalDateTime(2026, 11, 11, 0, 0, 1)));
    EXPECT_FALSE(scheduleUpdateDue(s, makeLocalDateTime(2026, 11, 10, 23, 59)));
    EXPECT_FALSE(scheduleUpdateDue(loadSchedule("", icaoOf), makeLocalDateTime(2030, 1, 1)));
}

// The first character decides: records 0, 4 and 5 and the empty line go, and types 1, 2 and 3 stay
// in their order. With default options the 744 leg is kept too.
TEST(SsimClean, KeepsRecordTypesOneToThreeWithCrLf) {
    const std::string text = "0filler\r\n" + header() + "\r\n" + ssimCarrier("28MAR27", "01NOV26") + "\r\n\r\n" +
                             ssimLeg({.type = "744"}) + "\r\n4 record\r\n5 trailer\r\n";
    const CleanedSchedule c = cleanSchedule(text, {});
    EXPECT_TRUE(c.hasCarrierRecord);
    EXPECT_EQ(c.keptRecords, 3u);
    EXPECT_EQ(c.text, header() + "\r\n" + ssimCarrier("28MAR27", "01NOV26") + "\r\n" + ssimLeg({.type = "744"}) + "\r\n");
}

TEST(SsimClean, OptionsDropForeignTypesAndPastFlights) {
    struct Case {
        LegSpec leg;
        bool airlineTypesOnly;
        bool dropPast;
        bool kept;
        // Default for the cases that do not name an hour. It stays last so that the shorter
        // initializers can leave it out.
        int hour = 8;
    };
    // Day D is 20 May 2024, at 08:00 unless the case says another hour: a leg is past when its
    // last day's midnight is more than 5 days before.
    const Case cases[] = {
        {{.type = "744"}, true, false, false}, {{.type = "74Y"}, true, false, true},
        {{.type = "744"}, false, false, true}, {{.last = "15MAY24"}, false, true, false}, // D-5
        {{.last = "16MAY24"}, false, true, true},                                          // D-4
        {{.last = "15MAY24"}, false, false, true},
        {{.last = "15MAY24"}, false, true, true, 0},  // D-5 at midnight: exactly 5 days before
        {{.last = "14MAY24"}, false, true, false, 0}, // D-6 at midnight
        {{.last = "31DEC23"}, false, true, false},    // the year before
        {{.last = "01JAN25"}, false, true, true},     // the year after
    };
    // The header is a kept record as well, so the count is 2 with the leg and 1 without. At 08:00
    // on 20 May, 15MAY24 lies 5 days and 8 hours back and is dropped, while 16MAY24 lies 4 days
    // and 8 hours back and stays. The text has no carrier record, so hasCarrierRecord is false
    // throughout.
    for (const Case& c : cases) {
        const std::string text = header() + "\n" + ssimLeg(c.leg) + "\n";
        const CleanedSchedule out =
            cleanSchedule(text, {c.airlineTypesOnly, c.dropPast, makeLocalDateTime(2024, 5, 20, c.hour)});
        EXPECT_EQ(out.keptRecords, c.kept ? 2u : 1u) << c.leg.type << " " << c.leg.last << " at " << c.hour;
        EXPECT_FALSE(out.hasCarrierRecord);
    }
}

// The cleaned text passes as a schedule when it has a carrier record with readable dates and at
// least one kept flight that reads. Unreadable legs of the group are counted among the source and
// kept legs, but cannot satisfy that rule alone. In the first case, ended, current and refused
// make 3 source legs, of which 2 are kept; the AF leg is in neither count.
TEST(SsimClean, ACarrierRecordIsOneWhoseDatesReadAndTheFlightsKeptAreCounted) {
    const CleanOptions dropPast{false, true, makeLocalDateTime(2024, 5, 20, 8)}; // day D: 20 May 2024
    const std::string current = ssimLeg({.last = "26OCT24"});
    const std::string ended = ssimLeg({.last = "10MAY24"});
    const std::string refused = ssimLeg({.first = "05MAI24"}); // an unreadable leg is kept
    const std::string foreign =
        ssimLeg({.last = "26OCT24", .airline = "AF "}); // not the group's: not counted
    struct Case {
        const char* what;
        std::string carrier;
        std::vector<std::string> legs;
        bool carrierRecord;
        std::size_t sourceLegs;
        std::size_t keptLegs;
        const char* refusal;
    };
    // A null refusal marks the case that must pass. The others expect the counts first and then
    // the reason, except where no flight is kept: there the count says enough.
    const Case cases[] = {
        {"a carrier and a current flight",
         ssimCarrier("28MAR27", "01NOV26"),
         {ended, current, refused, foreign},
         true,
         3,
         2,
         nullptr},
        {"every flight ended",
         ssimCarrier("28MAR27", "01NOV26"),
         {ended, ended, foreign},
         true,
         2,
         0,
         "0 vol gardé sur 2"},
        {"only a leg that does not read is left",
         ssimCarrier("28MAR27", "01NOV26"),
         {ended, refused},
         true,
         2,
         1,
         "1 vol gardé sur 2, illisible"},
        {"a stray line starting with 2",
         "2 stray",
         {current, current},
         false,
         2,
         2,
         "2 vols gardés sur 2, aucun enregistrement transporteur aux dates lisibles"},
        {"a carrier record whose date does not read",
         ssimCarrier("28MAR27", "1NOV26 "),
         {current},
         false,
         1,
         1,
         "1 vol gardé sur 1, aucun enregistrement transporteur aux dates lisibles"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string text = header() + "\r\n" + c.carrier + "\r\n";
        for (const std::string& leg : c.legs) {
            text += leg + "\r\n";
        }
        const CleanedSchedule out = cleanSchedule(text, dropPast);
        EXPECT_EQ(out.hasCarrierRecord, c.carrierRecord);
        EXPECT_EQ(out.sourceLegs, c.sourceLegs);
        EXPECT_EQ(out.keptLegs, c.keptLegs);
        EXPECT_EQ(out.isSchedule(), c.refusal == nullptr);
        // A null pointer cannot be compared as text, so the refusal is checked just for the cases
        // that name one.
        if (c.refusal) {
            EXPECT_EQ(cleanedScheduleRefusal(out), c.refusal);
        }
    }
    // keptLegs stays at its default of 0. The number is grouped by thousands with a no-break
    // space, so an ordinary space in the expected text would not match.
    CleanedSchedule many;
    many.hasCarrierRecord = true;
    many.sourceLegs = 2668;
    EXPECT_EQ(cleanedScheduleRefusal(many), "0 vol gardé sur 2\u00A0668");
}

// One text of every record type and line end, read alike by the reader and the load (the group's
// legs), the delta (every airline's legs that read) and the cleaner (every record of types 1 to
// 3, a refused leg too, in file order).
TEST(ScheduleFile, TheLoadTheDeltaAndTheCleanerReadOneTextAlike) {
    const std::string carrier = ssimCarrier("28MAR27", "01NOV26");
    // Its ORY departure and 744 type occur nowhere else in the text, so any trace of this leg in
    // the results below would be visible.
    const std::string refused = ssimLeg({.first = "05XYZ24", .from = "ORY", .type = "744"});
    const std::string group = ssimLeg({});
    const std::string other = ssimLeg({.from = "NCE", .to = "CDG", .type = "320", .airline = "AF "});
    // CR LF, LF and a lone CR each end one line here, which gives six lines. If the lone CR after
    // the refused leg were not a line end, that leg and the next would merge and the later line
    // numbers would shift.
    const std::string text = header() + "\r\n" + carrier + "\n" + refused + "\r" + group + "\r\n" + other + "\n0filler\n";

    const ScheduleFile file = readScheduleFile(text);
    EXPECT_EQ(file.lineCount, 6u);
    ASSERT_EQ(file.headers.size(), 1u);
    ASSERT_EQ(file.carriers.size(), 1u);
    EXPECT_EQ(file.carriers[0].creationText, "01NOV26");
    EXPECT_EQ(file.carriers[0].validToText, "28MAR27");
    ASSERT_EQ(file.legs.size(), 2u);
    EXPECT_EQ(file.legs[0].lineNumber, 4u);
    // The reader keeps legs of other airlines and marks them with groupLeg; the load then takes
    // the marked ones.
    EXPECT_TRUE(file.legs[0].groupLeg);
    EXPECT_EQ(file.legs[1].lineNumber, 5u);
    EXPECT_FALSE(file.legs[1].groupLeg);
    ASSERT_EQ(file.refusedLegs.size(), 1u);
    EXPECT_EQ(file.refusedLegs[0].lineNumber, 3u);
    ASSERT_EQ(file.problems.size(), 2u);
    EXPECT_EQ(file.problems[0].lineNumber, 3u);
    EXPECT_EQ(file.problems[0].reason, "dates de période illisibles: 05XYZ24 26OCT24");
    // The filler line is named for its length of 7, but a record of type 0 is neither a header, a
    // carrier nor a leg.
    EXPECT_EQ(file.problems[1].lineNumber, 6u);
    EXPECT_EQ(file.problems[1].reason, "enregistrement de 7 caractères au lieu de 200");

    const LoadedSchedule loaded = loadSchedule(text, icaoOf);
    ASSERT_EQ(loaded.index.legs().size(), 1u);
    EXPECT_EQ(loaded.index.legs()[0].departure, "CDG");
    EXPECT_EQ(loaded.types, std::vector<std::string>{"772"});
    // The load passes on both of the reader's problems, so the refused leg is reported even though
    // it gives no flight.
    EXPECT_EQ(loaded.problems.size(), 2u);

    // A key is departure, arrival and type. The AF leg has one, since the delta does not filter by
    // airline, and the refused ORY leg has none.
    EXPECT_EQ(schedulePairKeys(text, false), (std::vector<std::string>{"CDGJFK772", "NCECDG320"}));
    EXPECT_EQ(scheduleCreationText(text), "01NOV26");

    const CleanedSchedule cleaned = cleanSchedule(text, {});
    // Header, carrier, refused leg, group leg and AF leg make five; the filler is dropped.
    // Whatever ended a line in the source, the cleaned text ends it with CR LF.
    EXPECT_EQ(cleaned.keptRecords, 5u);
    EXPECT_EQ(cleaned.text, header() + "\r\n" + carrier + "\r\n" + refused + "\r\n" + group + "\r\n" + other + "\r\n");
}

} // namespace
} // namespace orb
