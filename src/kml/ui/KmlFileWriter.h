#pragma once
// Writing one KML file into the data folder: the name checked to be one plain file name, the text
// written whole or not at all, the file remembered among those this run created, then, when asked,
// opened. A French message says why a file was not written; nothing is opened then.
#include "session/SessionState.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace orb {

class Dialogs;

class KmlFileWriter {
public:
    // Hands a written file to the desktop; the default checks the file lies in the data folder.
    using Opener = std::function<bool(const std::filesystem::path&)>;

    KmlFileWriter(SessionState& state, Dialogs& dialogs);

    void setOpener(Opener opener) { open_ = std::move(opener); }

    // Writes `text` and one CR LF to "<name>.kml" of the data folder; opens it when `open` is
    // true and the write succeeded. The written path, or an empty path after a message.
    std::filesystem::path write(std::string_view name, std::string_view text, bool open);
    // The same write without a message and without opening: the written path, or an empty path
    // with the reason in `error`. The text is taken over, so a file of many megabytes is not
    // copied to gain its line end.
    std::filesystem::path tryWrite(std::string_view name, std::string text, std::string& error);
    // Hands a written file to the desktop.
    void open(const std::filesystem::path& file) const;

    // The message for a name that is not one plain file name; empty when it is one.
    static std::string nameProblem(std::string_view name);

private:
    SessionState& state_;
    Dialogs& dialogs_;
    Opener open_;
};

} // namespace orb
