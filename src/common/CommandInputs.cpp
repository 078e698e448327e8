/*
 * Keeps the list of declared commands and checks the files each one reads. Every CommandInputs
 * object registers its own address when constructed, and commandInputs hands out a sorted copy of
 * that list. check finds each declared file, counts its records through the reader supplied for
 * it, and gathers one state per file in an InputsCheck. The observer, when set, hears that answer
 * before the caller gets it. Neither the registry nor the observer has a lock, so both must be set
 * while no other thread uses them.
 */
#include "common/CommandInputs.h"

#include "common/DataFiles.h"

#include <algorithm>

namespace orb {
namespace {

// A static inside a function is built on first use, so declarations in other source files can
// register whatever the order of static initialisation.
std::vector<const CommandInputs*>& registry() {
    static std::vector<const CommandInputs*> commands; // filled during static initialisation, never after
    return commands;
}

std::function<void(const CommandInputs&, const InputsCheck&)>& observer() {
    static std::function<void(const CommandInputs&, const InputsCheck&)> heard;
    return heard;
}

// The search resumes after the inserted text, so a replacement that contains `what` is not
// replaced again. `what` must not be empty, or the loop would not end.
void replaceAll(std::string& text, std::string_view what, const std::string& by) {
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + by.size())) {
        text.replace(at, what.size(), by);
    }
}

} // namespace

// "<catalogue>" passes; "StatusPPV<cycle>.txt" does not, nor does "<cycle><next>", where a second
// "<" is found.
bool isChosenFile(const CommandFile& file) {
    const std::string_view name = file.name;
    return name.size() > 2 && name.front() == '<' && name.back() == '>' &&
           name.find('<', 1) == std::string_view::npos;
}

std::string commandFileName(const CommandFile& file, const CommandCycles& cycles) {
    std::string name = file.name;
    if (isChosenFile(file)) {
        return name;
    }
    replaceAll(name, "<cycle>", cycles.cycle);
    replaceAll(name, "<previous>", cycles.previous);
    replaceAll(name, "<next>", cycles.next);
    return name;
}

bool InputsCheck::stops() const {
    return std::any_of(files_.begin(), files_.end(), [](const CommandFileState& state) {
        return !state.usable() && state.file->without == WithoutFile::Stops;
    });
}

// The comparison uses the name as declared, "<cycle>" included, not the name on disk. A name that
// was not declared gives false.
bool InputsCheck::usable(std::string_view declaredName) const {
    const auto found =
        std::find_if(files_.begin(), files_.end(), [declaredName](const CommandFileState& state) {
            return declaredName == state.file->name;
        });
    return found != files_.end() && found->usable();
}

std::string InputsCheck::stopMessage() const {
    std::string message;
    for (const CommandFileState& state : files_) {
        // An unusable state holds a reason, so `unusable` can be dereferenced below.
        if (!state.usable() && state.file->without == WithoutFile::Stops) {
            message += (message.empty() ? "" : "\n") + std::string("Problème de fichier. ") + state.name +
                       " : " + fileUseText(*state.unusable) + ".";
        }
    }
    return message;
}

std::string InputsCheck::lackingLines() const {
    std::string lines;
    for (const CommandFileState& state : files_) {
        if (!state.usable() && state.file->without == WithoutFile::GoesOn) {
            // A null `lacking` is replaced by empty text, because a null pointer cannot be
            // appended to a string.
            lines += (lines.empty() ? "" : "\n") + std::string("Fichier ") + state.name + " (" +
                     fileUseText(*state.unusable) +
                     ") : " + (state.file->lacking ? state.file->lacking : "") + ".";
        }
    }
    return lines;
}

CommandInputs::CommandInputs(const char* command, std::initializer_list<const char*> controls,
                             std::initializer_list<CommandFile> files)
    : command_(command), controls_(controls), files_(files) {
    // The registry keeps this address, so the object must live as long as the list is used.
    registry().push_back(this);
}

InputsCheck
CommandInputs::check(const std::filesystem::path& folder, const CommandCycles& cycles,
                     const std::map<std::string, RecordCount, std::less<>>& counts,
                     const std::map<std::string, std::filesystem::path, std::less<>>& chosen) const {
    std::vector<CommandFileState> states;
    states.reserve(files_.size());
    for (const CommandFile& file : files_) {
        CommandFileState state;
        // Points into files_, so the answer must not outlive this CommandInputs.
        state.file = &file;
        std::optional<std::filesystem::path> path;
        if (isChosenFile(file)) {
            // A missing entry and an empty path are treated alike: the state keeps the declared
            // name and ends up absent.
            if (const auto found = chosen.find(file.name); found != chosen.end() && !found->second.empty()) {
                state.name = found->second.filename().string();
                path = resolveDataFile(found->second.parent_path(), state.name);
                state.path = path.value_or(found->second);
            } else {
                state.name = file.name;
            }
        } else {
            state.name = commandFileName(file, cycles);
            path = resolveDataFile(folder, state.name);
            state.path = path.value_or(dataFilePath(folder, state.name));
        }
        // Readers are called only for a file that was found, so an absent one is settled here.
        if (!path) {
            state.unusable = FileUse::Absent;
            states.push_back(std::move(state));
            continue;
        }
        // Readers are looked up by declared name, so one entry serves for every cycle.
        const auto reader = counts.find(file.name);
        if (reader != counts.end() && reader->second) {
            // A reader that gives nothing and one that counts 0 records both make the file
            // unusable.
            state.records = reader->second(*path).value_or(0);
            if (state.records == 0) {
                state.unusable = unusableFile(*path);
            }
        } else if (const FileUse use = unusableFile(*path); use != FileUse::NoRecord) {
            state.unusable = use; // a file without records of its own: its text is what counts
        }
        states.push_back(std::move(state));
    }
    InputsCheck answer(std::move(states));
    if (const auto& heard = observer()) {
        heard(*this, answer);
    }
    return answer;
}

std::vector<const CommandInputs*> commandInputs() {
    // The copy is sorted, leaving the registry in its order of registration.
    std::vector<const CommandInputs*> commands = registry();
    std::sort(commands.begin(), commands.end(),
              [](const CommandInputs* a, const CommandInputs* b) { return a->command() < b->command(); });
    return commands;
}

void setInputsCheckObserver(
    std::function<void(const CommandInputs& command, const InputsCheck& answer)> heard) {
    observer() = std::move(heard);
}

} // namespace orb
