#pragma once
// How the command table drives each command that declares its files (common/CommandInputs.h):
// the user's way to it through the window and what it shows. Each feature's drivers are in a test
// file of their own (CommandInputs<Feature>Test.cpp), registered by the command's name; the table
// fails for a declared command without a driver.
#include "mainwindow/SampleMainWindow.h"

#include "common/CommandInputs.h"

#include <QString>

#include <functional>
#include <map>
#include <set>
#include <string>

namespace orb::test {

struct CommandDriver {
    // The cycles the command works in on the sample (its files' names); the sample's current
    // cycle by default.
    CommandCycles cycles{"2612", "2611", "2613"};
    // Before the start, beside the broken file: settings or files the way to the command needs.
    std::function<void(SampleMainWindow&)> prepare{};
    // The user's way to the command, before the data folder's bytes are taken.
    std::function<void(SampleMainWindow&)> before{};
    // The command started as the user starts it.
    std::function<void(SampleMainWindow&)> act{};
    // The first line of what the command shows, where it goes on without a file; the rows of a
    // file it goes on without compare it with the check's line.
    std::function<QString(SampleMainWindow&)> firstLine{};
    // The path of each chosen file ("<catalogue>") on the sample, once the window has started.
    std::function<std::map<std::string, std::filesystem::path>(SampleMainWindow&)> chosen{};
    // A file's header alone, by declared name, where it differs from the shared table (headerAlone).
    std::map<std::string, std::string> headers{};
    // The declared files without which the program hides the controls that start the command, from
    // the start on: the rows of such a file absent find them hidden, the command out of reach.
    std::set<std::string> hiddenWithout{};
};

// A control of the window by its path in a declaration: "Btn(83)" in the main window,
// "Alternate/Command21" in the window of that object name; null when there is none.
QWidget* commandControl(const SampleMainWindow& s, const std::string& path);

// Registers the driver of the command of that name (CommandInputs::command()).
struct RegisterCommandDriver {
    RegisterCommandDriver(const char* command, CommandDriver driver);
};

// Every driver by command name.
const std::map<std::string, CommandDriver>& commandDrivers();

// The header alone of a declared file in the form its writer gives it (bytes as on disk); empty
// when the file has no header (the row is then left out).
std::string headerAlone(const std::string& declaredName, const CommandDriver& driver);

} // namespace orb::test
