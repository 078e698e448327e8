#pragma once
// What the text reader says of an outside file that it still reads: a file whose lines mix UTF-8
// and Windows-1252 (a file edited with two tools) is read line by line, each line in its own
// encoding. Said once per file for the whole run, whichever reader reads it first; the main window
// shows it. The fleet status file's readers say the same words among its problems.
#include "common/TextFile.h"

#include <filesystem>
#include <functional>
#include <string>

namespace orb {

// "lignes en UTF-8 (dès la ligne 2) et en Windows-1252 (dès la ligne 5) mêlées : chaque ligne est
// lue dans son codage"; empty when the lines do not mix both.
std::string mixedLinesText(const LineEncodings& encodings);

// "IGO34.csv : lignes en UTF-8 (dès la ligne 2) et en Windows-1252 (dès la ligne 5) mêlées :
// chaque ligne est lue dans son codage."; empty when the lines do not mix both.
std::string mixedLinesNotice(const std::filesystem::path& file, const LineEncodings& encodings);

// Hands mixedLinesNotice(file, encodings) to the handler the first time a file whose lines mix
// both is noted, never again after; nothing for any other file. Safe from any thread; the
// handler runs on the caller's thread.
void noteMixedLines(const std::filesystem::path& file, const LineEncodings& encodings);

// Who hears the notices. Notices given while no handler is set wait and go to the next handler
// set. An empty handler stops the hearing.
void setTextNoticeHandler(std::function<void(const std::string& notice)> handler);

// Forgets which files were noted and drops waiting notices (a new window, a test).
void forgetTextNotices();

} // namespace orb
