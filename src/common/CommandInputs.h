#pragma once
// The files a command reads to make its result, declared once beside the command's code, and the
// one check that takes them before it runs. A file that is absent, refused by the text reader
// (NUL bytes, broken UTF-16, cut), empty, or that gives its reader no record (a header alone) is
// unusable: a command that cannot go on without it stops before it computes, writes, replaces,
// sends or opens anything, and says why in the window the user is in ("Problème de fichier.
// StatusPPV2612.txt : octets nuls, fichier illisible."); a command that may go on without it
// goes on and says in the first line of what it shows which file it lacked and why ("Fichier
// StatusPPV2612.txt (fichier vide) : les statuts ne sont pas vérifiés.").
//
// Each declaration lists its command, so that one test drives every command on every form of
// every file it names, and a walk knows which controls start which command.
#include "common/UnusableFile.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orb {

// Whether a command may go on without a file.
enum class WithoutFile {
    Stops,  // its result would be made from nothing: nothing is done
    GoesOn, // its result is shown without what the file gives, and says so in its first line
};

// One file a command reads. `name` is the file's name in the data folder, where "<cycle>" stands
// for the code of the cycle the command works in, "<previous>" and "<next>" for the cycles before
// and after it ("StatusPPV<cycle>.txt"), and a name in angle brackets alone for a file the user
// chooses or a setting names ("<catalogue>"), whose name the check is given.
struct CommandFile {
    const char* name;
    WithoutFile without = WithoutFile::Stops;
    // For a file the command goes on without: what its result lacks, as the end of the first
    // line ("les statuts ne sont pas vérifiés").
    const char* lacking = nullptr;
};

// The cycles a command works in, for the file names.
struct CommandCycles {
    std::string cycle;
    std::string previous;
    std::string next;
};

// A file's name with "<cycle>", "<previous>" and "<next>" replaced; a chosen file's name as it is.
std::string commandFileName(const CommandFile& file, const CommandCycles& cycles);

// Whether the name stands for a file the user chooses (its whole name in angle brackets).
bool isChosenFile(const CommandFile& file);

// What one file gave a command: usable (its reader took at least one record), or why not.
struct CommandFileState {
    const CommandFile* file = nullptr;
    std::string name;                // the file's name in the data folder
    std::filesystem::path path;      // where it was looked for
    std::optional<FileUse> unusable; // nullopt: the file gave records
    std::size_t records = 0;
    bool usable() const { return !unusable; }
};

// The answer of a check: every file's state, in the declaration's order.
class InputsCheck {
  public:
    InputsCheck() = default;
    explicit InputsCheck(std::vector<CommandFileState> files) : files_(std::move(files)) {}

    const std::vector<CommandFileState>& files() const { return files_; }
    // A file the command cannot go on without is unusable.
    bool stops() const;
    // Whether the file of that declared name gave records.
    bool usable(std::string_view declaredName) const;
    // "Problème de fichier. StatusPPV2612.txt : octets nuls, fichier illisible.", a line for each
    // file the command cannot go on without that is unusable; empty when it does not stop.
    std::string stopMessage() const;
    // "Fichier StatusPPV2612.txt (fichier vide) : les statuts ne sont pas vérifiés.", a line for
    // each file the command goes on without that is unusable; empty when none is.
    std::string lackingLines() const;

  private:
    std::vector<CommandFileState> files_;
};

// How a command reads one of its files, through the cache it then uses: the number of records its
// reader takes from the file at `path`, or nullopt when the reader gives nothing (the file cannot
// be opened, or the text reader refuses it). Called only for a file that exists.
using RecordCount = std::function<std::optional<std::size_t>(const std::filesystem::path& path)>;

class CommandInputs {
  public:
    // `command` names the command as the user knows it ("La vérification EGPWS de la liste",
    // "Fichiers e-RM Lido"), a literal; `controls` the object paths of the controls that start
    // it ("Btn(83)", "Alternate/Command21"); `files` what it reads. Declared at namespace scope
    // beside the command's code; the declaration lists it for commandInputs().
    CommandInputs(const char* command, std::initializer_list<const char*> controls,
                  std::initializer_list<CommandFile> files);
    CommandInputs(const CommandInputs&) = delete;
    CommandInputs& operator=(const CommandInputs&) = delete;

    std::string_view command() const { return command_; }
    const std::vector<const char*>& controls() const { return controls_; }
    const std::vector<CommandFile>& files() const { return files_; }

    // Takes each declared file once, in the data folder `folder`, through `counts`: the reader of
    // each file by its declared name; a file without one counts as usable when the text reader
    // gives it text (a file that holds no records of its own). `chosen` gives the path of each
    // chosen file (a missing entry: no file chosen, absent). A file its reader gives nothing or no
    // record is looked at again only to say why (unusableFile).
    InputsCheck check(const std::filesystem::path& folder, const CommandCycles& cycles,
                      const std::map<std::string, RecordCount, std::less<>>& counts,
                      const std::map<std::string, std::filesystem::path, std::less<>>& chosen = {}) const;

  private:
    const char* command_;
    std::vector<const char*> controls_;
    std::vector<CommandFile> files_;
};

// Every command the program declares, by name.
std::vector<const CommandInputs*> commandInputs();

// Who hears each check as it is made (a walk, a test): the command and its answer. Set from one
// thread while no check runs; an empty handler stops the hearing.
void setInputsCheckObserver(
    std::function<void(const CommandInputs& command, const InputsCheck& answer)> observer);

} // namespace orb
