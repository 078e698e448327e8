#pragma once
// What the text reader says of an outside file that it still reads: a file saved as UTF-8
// without a byte order mark is read as Windows-1252 like every file without the mark, so its
// accented letters are likely misread. Said once per file for the whole run, whichever reader
// reads it first; the main window shows it.
#include <filesystem>
#include <functional>
#include <string>

namespace orb {

// "StatusPPV2613.txt : fichier en UTF-8 sans marque d'ordre des octets, lu en Windows-1252 (les
// caractères accentués peuvent être mal lus)."
std::string utf8WithoutMarkNotice(const std::filesystem::path& file);

// Hands utf8WithoutMarkNotice(file) to the handler the first time this file is noted, never
// again after. Safe from any thread; the handler runs on the caller's thread.
void noteUtf8WithoutMark(const std::filesystem::path& file);

// Who hears the notices. Notices given while no handler is set wait and go to the next handler
// set. An empty handler stops the hearing.
void setTextNoticeHandler(std::function<void(const std::string& notice)> handler);

// Forgets which files were noted and drops waiting notices (a new window, a test).
void forgetTextNotices();

} // namespace orb
