#pragma once
// What the text reader says of an outside file: a file whose lines mix UTF-8 and Windows-1252 (a
// file edited with two tools) is read line by line, each line in its own encoding; a file holding
// NUL bytes (UTF-16 saved without its mark, or no text at all) is read as nothing. Said once per
// file for the whole run, whichever reader reads it first; the main window shows it. The fleet
// status file's readers say the same words among its problems.
#include "common/TextFile.h"

#include <filesystem>
#include <functional>
#include <string>

namespace orb {

// "lignes en UTF-8 (dès la ligne 2) et en Windows-1252 (dès la ligne 5) mêlées : chaque ligne est
// lue dans son codage"; "octets nuls, fichier illisible" for a file holding NUL bytes; empty when
// there is nothing to say (LineEncodings::noted).
std::string mixedLinesText(const LineEncodings& encodings);

// "IGO34.csv : lignes en UTF-8 (dès la ligne 2) et en Windows-1252 (dès la ligne 5) mêlées :
// chaque ligne est lue dans son codage.", "IGO34.csv : octets nuls, fichier illisible."; empty
// when there is nothing to say.
std::string mixedLinesNotice(const std::filesystem::path& file, const LineEncodings& encodings);

// Hands mixedLinesNotice(file, encodings) to the handler the first time a file whose lines mix
// both, or that holds NUL bytes, is noted, never again after; nothing for any other file. Safe
// from any thread; the handler runs on the caller's thread.
void noteMixedLines(const std::filesystem::path& file, const LineEncodings& encodings);

// Who hears the notices. Notices given while no handler is set wait and go to the next handler
// set. An empty handler stops the hearing.
void setTextNoticeHandler(std::function<void(const std::string& notice)> handler);

// Forgets which files were noted and drops waiting notices (a new window, a test).
void forgetTextNotices();

} // namespace orb
