// Every command that makes a result from files answers for each file it reads, in one place: the
// declaration beside its code names the files, and the check before it runs stops it, or lets it
// go on saying which file it lacked. The table takes every declared command, each file it names
// and each way a file gives nothing (absent, empty, its header alone, NUL bytes), and drives the
// command through the window on a copy of the sample where that one file is broken: a command
// that cannot go on without the file says why in the window, writes, replaces and opens nothing;
// one that goes on says it in the first line of what it shows. The clean sample is each command's
// control row, and there the command reads no file its declaration does not name.
#include "mainwindow/CommandInputsDrivers.h"

#include "common/FileReads.h"
#include "common/Windows1252.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace orb::test {

namespace {

namespace fs = std::filesystem;

std::map<std::string, CommandDriver>& drivers() {
    static std::map<std::string, CommandDriver> all;
    return all;
}

} // namespace

RegisterCommandDriver::RegisterCommandDriver(const char* command, CommandDriver driver) {
    drivers().emplace(command, std::move(driver));
}

const std::map<std::string, CommandDriver>& commandDrivers() {
    return drivers();
}

QWidget* commandControl(const SampleMainWindow& s, const std::string& path) {
    const std::size_t slash = path.find('/');
    if (slash == std::string::npos) {
        return s.in<QWidget>(nullptr, path.c_str());
    }
    const std::string window = path.substr(0, slash);
    return s.in<QWidget>(window.c_str(), path.substr(slash + 1).c_str());
}

std::string headerAlone(const std::string& declaredName, const CommandDriver& driver) {
    if (const auto own = driver.headers.find(declaredName); own != driver.headers.end()) {
        return own->second;
    }
    // The headers of the airline's lists, as their files start.
    static const std::map<std::string, std::string> kShared{
        {"EGPWS.csv", "OACI;PISTES RAAS\r\n"},
        {"IGO34.csv", "Code;Type;Etat;Remarques\r\n"},
        {"Surete.txt", encodeWindows1252("# Liste de sûreté du 12/12\r\n")},
    };
    const auto found = kShared.find(declaredName);
    return found == kShared.end() ? std::string() : found->second;
}

namespace {

const FixedClock kDec13(makeLocalDateTime(2026, 12, 13, 10, 45, 50));

enum class Break { None, Absent, Empty, NulBytes, HeaderAlone };

const char* breakName(Break b) {
    switch (b) {
    case Break::None:
        return "Clean";
    case Break::Absent:
        return "Absent";
    case Break::Empty:
        return "Empty";
    case Break::NulBytes:
        return "NulBytes";
    case Break::HeaderAlone:
        return "HeaderAlone";
    }
    return "";
}

// The reason the check gives for each break (common/UnusableFile's words).
std::string reason(Break b) {
    switch (b) {
    case Break::Absent:
        return "fichier absent";
    case Break::Empty:
        return "fichier vide";
    case Break::NulBytes:
        return "octets nuls, fichier illisible";
    case Break::HeaderAlone:
        return "aucun enregistrement lisible";
    case Break::None:
        break;
    }
    return {};
}

const CommandInputs* commandNamed(const std::string& name) {
    for (const CommandInputs* command : commandInputs()) {
        if (command->command() == name) {
            return command;
        }
    }
    return nullptr;
}

// Every file of the folder and its bytes.
std::map<std::string, std::string> folderBytes(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            std::ifstream in(entry.path(), std::ios::binary);
            files[fs::relative(entry.path(), folder).generic_string()] =
                std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
    }
    return files;
}

// The files written, replaced or removed between two takes of a folder.
std::vector<std::string> changedFiles(const std::map<std::string, std::string>& before,
                                      const std::map<std::string, std::string>& after) {
    std::vector<std::string> changed;
    for (const auto& [name, content] : after) {
        const auto was = before.find(name);
        if (was == before.end() || was->second != content) {
            changed.push_back(name);
        }
    }
    for (const auto& [name, content] : before) {
        if (!after.contains(name)) {
            changed.push_back(name);
        }
    }
    return changed;
}

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// One row: a command, one of its files (none for the control row) and how it is broken.
struct Row {
    std::string command;
    std::size_t file = 0;
    Break broken = Break::None;
};

std::vector<Row> rows() {
    std::vector<Row> all;
    for (const CommandInputs* command : commandInputs()) {
        const auto driver = drivers().find(std::string(command->command()));
        if (driver == drivers().end()) {
            continue; // EveryDeclaredCommandHasItsDriver names it
        }
        all.push_back({std::string(command->command()), 0, Break::None});
        for (std::size_t i = 0; i < command->files().size(); ++i) {
            const CommandFile& file = command->files()[i];
            if (isChosenFile(file)) {
                continue; // a chosen file is broken by its command's own rows
            }
            for (Break b : {Break::Absent, Break::Empty, Break::NulBytes, Break::HeaderAlone}) {
                if (b == Break::HeaderAlone && headerAlone(file.name, driver->second).empty()) {
                    continue;
                }
                all.push_back({std::string(command->command()), i, b});
            }
        }
    }
    return all;
}

std::string rowName(const Row& row) {
    std::string name;
    for (const char c : row.command) {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            name += c;
        }
    }
    if (row.broken == Break::None) {
        return name + "_Clean";
    }
    std::string file;
    for (const char c : std::string(commandNamed(row.command)->files()[row.file].name)) {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            file += c;
        }
    }
    return name + "_" + file + "_" + breakName(row.broken);
}

void PrintTo(const Row& row, std::ostream* out) {
    *out << rowName(row);
}

TEST(CommandInputsTable, EveryDeclaredCommandHasItsDriver) {
    std::vector<std::string> without;
    std::set<std::string> declared;
    for (const CommandInputs* command : commandInputs()) {
        declared.insert(std::string(command->command()));
        if (!drivers().contains(std::string(command->command()))) {
            without.emplace_back(command->command());
        }
        EXPECT_FALSE(command->controls().empty()) << command->command() << ": no control starts it";
        EXPECT_FALSE(command->files().empty()) << command->command() << ": it reads no file";
    }
    EXPECT_EQ(without, std::vector<std::string>{}) << "declared commands without a driver";
    for (const auto& [name, driver] : drivers()) {
        EXPECT_TRUE(declared.contains(name)) << name << ": a driver for no declared command";
    }
}

class CommandInputsRows : public ::testing::TestWithParam<Row> {};

TEST_P(CommandInputsRows, AnswerForEachFileTheyRead) {
    const Row row = GetParam();
    const CommandInputs* command = commandNamed(row.command);
    ASSERT_NE(command, nullptr);
    const CommandDriver& driver = drivers().at(row.command);
    const CommandFile& file = command->files()[row.file];
    const std::string name = commandFileName(file, driver.cycles);

    SampleMainWindow s(kDec13, "LFPG", [&](SampleMainWindow& w) {
        if (row.broken != Break::None) {
            for (const auto& entry : fs::directory_iterator(w.dataFolder)) {
                if (lower(entry.path().filename().string()) == lower(name)) {
                    fs::remove(entry.path());
                }
            }
        }
        switch (row.broken) {
        case Break::None:
        case Break::Absent:
            break;
        case Break::Empty:
            w.tmp.write(name, "");
            break;
        case Break::NulBytes:
            w.tmp.write(name, std::string(64, '\0'));
            break;
        case Break::HeaderAlone:
            w.tmp.write(name, headerAlone(file.name, driver));
            break;
        }
        if (driver.prepare) {
            driver.prepare(w);
        }
    });
    ASSERT_TRUE(s.loaded);
    if (driver.before) {
        driver.before(s);
    }
    if (row.broken == Break::Absent && driver.hiddenWithout.contains(file.name)) {
        for (const char* path : command->controls()) {
            const QWidget* control = commandControl(s, path);
            EXPECT_TRUE(control && !control->isVisible()) << path << " offered without " << name;
        }
        return;
    }
    QCoreApplication::processEvents(); // the files read ahead at the start
    const std::map<std::string, std::string> bytes = folderBytes(s.dataFolder);
    s.dialogs.messages.clear();
    s.desktop.opened.clear();
    std::vector<std::string> checks;
    setInputsCheckObserver(
        [&checks](const CommandInputs& heard, const InputsCheck&) { checks.emplace_back(heard.command()); });

    driver.act(s);

    setInputsCheckObserver({});
    EXPECT_NE(std::find(checks.begin(), checks.end(), row.command), checks.end())
        << "the command ran without its check";
    // What the window said, each message without its box's title.
    QStringList messages;
    for (const QString& message : s.dialogs.messages) {
        messages << message.section(QStringLiteral(": "), 1);
    }
    const QString said = messages.join('\n');
    if (row.broken == Break::None) {
        EXPECT_FALSE(said.contains(QStringLiteral("Problème de fichier."))) << said.toStdString();
        if (driver.firstLine) {
            EXPECT_FALSE(driver.firstLine(s).startsWith(QStringLiteral("Fichier ")))
                << driver.firstLine(s).toStdString();
        }
        return;
    }
    if (file.without == WithoutFile::Stops) {
        EXPECT_EQ(said.toStdString(), "Problème de fichier. " + name + " : " + reason(row.broken) + ".");
        EXPECT_EQ(changedFiles(bytes, folderBytes(s.dataFolder)), std::vector<std::string>{})
            << "files written, replaced or removed";
        EXPECT_EQ(s.desktop.opened.join(QLatin1Char('\n')).toStdString(), "") << "handed to the desktop";
        return;
    }
    ASSERT_TRUE(driver.firstLine) << row.command << " goes on without " << name
                                  << ": its driver reads no first line";
    EXPECT_EQ(driver.firstLine(s).toStdString(),
              "Fichier " + name + " (" + reason(row.broken) + ") : " + file.lacking + ".");
}

INSTANTIATE_TEST_SUITE_P(Commands, CommandInputsRows, ::testing::ValuesIn(rows()),
                         [](const ::testing::TestParamInfo<Row>& info) { return rowName(info.param); });

// On the clean sample, the files a command reads from the data folder while it runs are among the
// files its declaration names, so that the declaration cannot drift from the code.
class CommandInputsReads : public ::testing::TestWithParam<std::string> {};

std::vector<std::string> commandNames() {
    std::vector<std::string> names;
    for (const CommandInputs* command : commandInputs()) {
        if (drivers().contains(std::string(command->command()))) {
            names.emplace_back(command->command());
        }
    }
    return names;
}

TEST_P(CommandInputsReads, OpenNoFileTheirDeclarationDoesNotName) {
    const CommandInputs* command = commandNamed(GetParam());
    ASSERT_NE(command, nullptr);
    const CommandDriver& driver = drivers().at(GetParam());
    SampleMainWindow s(kDec13, "LFPG", [&](SampleMainWindow& w) {
        if (driver.prepare) {
            driver.prepare(w);
        }
    });
    ASSERT_TRUE(s.loaded);
    if (driver.before) {
        driver.before(s);
    }
    QCoreApplication::processEvents();
    // What every job takes as it starts, read once before: the files a job's snapshot holds are
    // the cycle's, whichever of them the command then uses.
    (void)s.window->jobSnapshot();
    std::set<std::string> named;
    for (const CommandFile& file : command->files()) {
        named.insert(lower(commandFileName(file, driver.cycles)));
    }
    if (driver.chosen) {
        for (const auto& [declared, path] : driver.chosen(s)) {
            named.insert(lower(path.filename().string()));
        }
    }
    const fs::path folder = fs::weakly_canonical(s.dataFolder);
    std::mutex mutex;
    std::set<std::string> read;
    setFileReadObserver([&](const fs::path& path) {
        const fs::path at = fs::weakly_canonical(path);
        if (at.parent_path() == folder) {
            const std::lock_guard lock(mutex);
            read.insert(lower(at.filename().string()));
        }
    });
    driver.act(s);
    setFileReadObserver({});
    std::vector<std::string> unnamed;
    for (const std::string& each : read) {
        if (!named.contains(each)) {
            unnamed.push_back(each);
        }
    }
    EXPECT_EQ(unnamed, std::vector<std::string>{}) << "files read that the declaration does not name";
}

INSTANTIATE_TEST_SUITE_P(Commands, CommandInputsReads, ::testing::ValuesIn(commandNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string name;
                             for (const char c : info.param) {
                                 if (std::isalnum(static_cast<unsigned char>(c))) {
                                     name += c;
                                 }
                             }
                             return name;
                         });

} // namespace
} // namespace orb::test
