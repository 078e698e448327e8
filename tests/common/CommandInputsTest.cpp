#include "common/CommandInputs.h"
#include "common/FileReads.h"
#include "common/TextFile.h"
#include "common/TextNotices.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace orb {
namespace {

using namespace std::string_literals; // the bytes hold NULs

// Two commands as a feature declares them: one that writes a report from a list and the fleet
// statuses, one that shows a list and may go on without the statuses.
const CommandInputs kWritesReport("Un rapport d'essai", {"Btn(1)"},
                                  {{"LISTE.csv"}, {"StatusPPV<cycle>.txt"}, {"APT<next>.txt"}});
const CommandInputs
    kShowsList("Une liste d'essai", {"Essai/Command1"},
               {{"LISTE.csv"},
                {"StatusPPV<cycle>.txt", WithoutFile::GoesOn, "les statuts ne sont pas vérifiés"},
                {"<catalogue>"}});

const CommandCycles kCycles{"2612", "2611", "2613"};

// A reader that counts the lines after a header line, as most readers of the airline's lists do.
std::optional<std::size_t> linesAfterHeader(const std::filesystem::path& path) {
    const auto file = TextFile::read(path);
    if (!file) {
        return std::nullopt;
    }
    std::size_t records = 0;
    for (std::size_t i = 1; i < file->lineCount(); ++i) {
        records += file->line(i).empty() ? 0 : 1;
    }
    return records;
}

const std::map<std::string, RecordCount, std::less<>> kReaders{
    {"LISTE.csv", linesAfterHeader},
    {"StatusPPV<cycle>.txt", linesAfterHeader},
    {"APT<next>.txt", linesAfterHeader},
    {"<catalogue>", linesAfterHeader},
};

TEST(CommandInputs, NamesAreTheDeclaredOnesWithTheirCycles) {
    EXPECT_EQ(commandFileName({"StatusPPV<cycle>.txt"}, kCycles), "StatusPPV2612.txt");
    EXPECT_EQ(commandFileName({"PISTES<previous>.csv"}, kCycles), "PISTES2611.csv");
    EXPECT_EQ(commandFileName({"APT<next>.txt"}, kCycles), "APT2613.txt");
    EXPECT_EQ(commandFileName({"<catalogue>"}, kCycles), "<catalogue>");
    EXPECT_TRUE(isChosenFile({"<catalogue>"}));
    EXPECT_FALSE(isChosenFile({"APT<next>.txt"}));

    const std::vector<const CommandInputs*> all = commandInputs();
    EXPECT_NE(std::find(all.begin(), all.end(), &kWritesReport), all.end());
    EXPECT_NE(std::find(all.begin(), all.end(), &kShowsList), all.end());
}

// Each form of a file the command needs stops it with its reason, one line a file, and a file it
// may go without is said in the first line of its result instead; the clean files stop nothing.
TEST(CommandInputs, EveryUnusableFormStopsOrIsSaidWithItsReason) {
    const struct {
        const char* what;
        const char* bytes; // null: the file is absent
        std::size_t size;
        const char* reason; // null: usable
    } forms[] = {
        {"records", "OACI\r\nLFPG\r\nLFPO\r\n", 16, nullptr},
        {"absent", nullptr, 0, "fichier absent"},
        {"empty", "", 0, "fichier vide"},
        {"blanks", " \r\n", 3, "fichier vide"},
        {"a header alone", "OACI\r\n", 6, "aucun enregistrement lisible"},
        {"NUL bytes", "\0\0\0\0", 4, "octets nuls, fichier illisible"},
    };
    for (const auto& form : forms) {
        SCOPED_TRACE(form.what);
        forgetTextNotices();
        const test::TempDir tmp;
        tmp.write("liste.CSV", "OACI\r\nLFPG\r\n"); // found whatever its letters' case
        tmp.write("APT2613.txt", "li\r\nLFPG\r\n");
        tmp.write("alter1.csv", "DEST\r\nLFPG;EGLL\r\n");
        if (form.bytes) {
            tmp.write("StatusPPV2612.txt", std::string(form.bytes, form.size));
        }
        const InputsCheck writes = kWritesReport.check(tmp.path(), kCycles, kReaders);
        const InputsCheck shows =
            kShowsList.check(tmp.path(), kCycles, kReaders, {{"<catalogue>", tmp.path() / "alter1.csv"}});
        ASSERT_EQ(writes.files().size(), 3u);
        EXPECT_TRUE(writes.usable("LISTE.csv"));
        EXPECT_TRUE(writes.usable("APT<next>.txt"));
        EXPECT_TRUE(shows.usable("<catalogue>"));
        EXPECT_EQ(shows.files()[2].name, "alter1.csv");
        EXPECT_FALSE(shows.stops());
        if (!form.reason) {
            EXPECT_FALSE(writes.stops());
            EXPECT_EQ(writes.files()[1].records, 2u);
            EXPECT_EQ(writes.stopMessage(), "");
            EXPECT_EQ(shows.lackingLines(), "");
            continue;
        }
        EXPECT_TRUE(writes.stops());
        EXPECT_FALSE(writes.usable("StatusPPV<cycle>.txt"));
        EXPECT_EQ(writes.stopMessage(),
                  "Problème de fichier. StatusPPV2612.txt : " + std::string(form.reason) + ".");
        EXPECT_EQ(shows.stopMessage(), "");
        EXPECT_EQ(shows.lackingLines(), "Fichier StatusPPV2612.txt (" + std::string(form.reason) +
                                            ") : les statuts ne sont pas vérifiés.");
    }
    forgetTextNotices();
}

// Several unusable files are said each on its line; a chosen file not chosen is absent; a file
// whose reader is not given counts by its text alone.
TEST(CommandInputs, SeveralFilesAreSaidEachOnItsLine) {
    const test::TempDir tmp;
    tmp.write("APT2613.txt", "");
    const InputsCheck writes = kWritesReport.check(tmp.path(), kCycles, kReaders);
    EXPECT_EQ(writes.stopMessage(), "Problème de fichier. LISTE.csv : fichier absent.\n"
                                    "Problème de fichier. StatusPPV2612.txt : fichier absent.\n"
                                    "Problème de fichier. APT2613.txt : fichier vide.");
    tmp.write("LISTE.csv", "OACI\r\nLFPG\r\n");
    tmp.write("StatusPPV2612.txt", "LFPG|ST320-3\r\n");
    const InputsCheck shows = kShowsList.check(tmp.path(), kCycles, {{"LISTE.csv", linesAfterHeader}});
    EXPECT_TRUE(shows.stops());
    EXPECT_EQ(shows.stopMessage(), "Problème de fichier. <catalogue> : fichier absent.");
    EXPECT_EQ(shows.lackingLines(), "");
    EXPECT_TRUE(shows.usable("StatusPPV<cycle>.txt")); // its text, no reader given
}

// The check reads each file once, through the reader it is given; a file that gave records is
// not looked at again. Its answer is heard by the observer.
TEST(CommandInputs, EachFileIsReadOnceAndTheAnswerIsHeard) {
    const test::TempDir tmp;
    tmp.write("LISTE.csv", "OACI\r\nLFPG\r\n");
    tmp.write("StatusPPV2612.txt", "OACI\r\nLFPG|ST320-3\r\n");
    tmp.write("APT2613.txt", "li\r\nLFPG\r\n");
    std::vector<std::string> read;
    setFileReadObserver(
        [&read](const std::filesystem::path& path) { read.push_back(path.filename().string()); });
    std::vector<std::string> heard;
    setInputsCheckObserver([&heard](const CommandInputs& command, const InputsCheck& answer) {
        heard.push_back(std::string(command.command()) + (answer.stops() ? " stops" : " runs"));
    });
    const InputsCheck writes = kWritesReport.check(tmp.path(), kCycles, kReaders);
    setFileReadObserver({});
    setInputsCheckObserver({});
    EXPECT_FALSE(writes.stops());
    EXPECT_EQ(read, (std::vector<std::string>{"LISTE.csv", "StatusPPV2612.txt", "APT2613.txt"}));
    EXPECT_EQ(heard, std::vector<std::string>{"Un rapport d'essai runs"});
}

} // namespace
} // namespace orb
