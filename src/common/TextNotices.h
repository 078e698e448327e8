#pragma once
// What the readers say of an outside file: a file whose lines mix UTF-8 and Windows-1252 (a file
// edited with two tools) is read line by line, each line in its own encoding; a file holding NUL
// bytes (UTF-16 saved without its mark, or no text at all) is read as nothing. Every such notice
// goes through noteFile: each file is named once for the whole run, whichever reader reads it
// first, and the main window shows the notices in one place of its status bar. The fleet status
// file's writers of records say the same words among its problems.
#include "common/TextFile.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace orb {

// One notice as its hearer gets it. It reads as its `line` where a text is expected (a hearer
// that only wants the words takes a `const std::string&`).
struct TextNotice {
    std::string file;    // the file's name, "IGO34.csv"
    std::string summary; // a few words, the same for every file of its kind
    std::string line;    // "<file> : <sentence>"
    // For a notice on one version of a file (noteFileVersion), the file's resolved path: it
    // replaces the notice of any earlier version of that file. Empty for noteFile's notices.
    std::string versionOf;

    operator const std::string&() const { return line; }
};

// "lignes en UTF-8 (dès la ligne 2) et en Windows-1252 (dès la ligne 5) mêlées : chaque ligne est
// lue dans son codage"; "octets nuls, fichier illisible" for a file holding NUL bytes; empty when
// there is nothing to say (LineEncodings::noted).
std::string mixedLinesText(const LineEncodings& encodings);

// "IGO34.csv : lignes en UTF-8 (dès la ligne 2) et en Windows-1252 (dès la ligne 5) mêlées :
// chaque ligne est lue dans son codage.", "IGO34.csv : octets nuls, fichier illisible."; empty
// when there is nothing to say.
std::string mixedLinesNotice(const std::filesystem::path& file, const LineEncodings& encodings);

// What the status bar calls such a file, a few words alike for every one of them.
inline constexpr const char* kMixedLinesSummary = "lignes en UTF-8 et en Windows-1252 mêlées";
inline constexpr const char* kNulBytesSummary = "octets nuls, fichier illisible";

// The one door of every reader's notice: hands "<file name> : <sentence>" to the handler the first
// time `file` is noted, never again after, whatever is said of it then (a link to it or ".." after a
// link is the same file). `summary`, a few words alike for every file of the same kind, is what the
// status bar counts files by; the sentence when left empty. Safe from any thread; the handler runs
// on the caller's thread.
void noteFile(const std::filesystem::path& file, const std::string& sentence, const std::string& summary = {});

// A notice on what one version of a file holds (the file as its path, size and time of change
// give it), beside whatever noteFile said of the file: handed to the handler the first time that
// version is noted, as noteFile hands its notices, and never again for that version. True when it
// was handed over, false for a version already noted: a box said once per version of its file
// asks this first. A file that cannot be looked at counts as one version.
bool noteFileVersion(const std::filesystem::path& file, const std::string& sentence,
                     const std::string& summary);

// noteFile(file, mixedLinesText(encodings) + ".", kMixedLinesSummary) for a file whose lines mix
// both, with kNulBytesSummary for a file holding NUL bytes; nothing for any other file.
void noteMixedLines(const std::filesystem::path& file, const LineEncodings& encodings);

// Who hears the notices. Notices given while no handler is set wait and go to the next handler
// set. An empty handler stops the hearing.
void setTextNoticeHandler(std::function<void(const TextNotice& notice)> handler);

// Forgets which files were noted and drops waiting notices (a new window, a test).
void forgetTextNotices();

// The notices in a few words, for the status bar: the files of one summary counted together, "2
// fichiers : lignes en UTF-8 et en Windows-1252 mêlées", a file alone by its name, "APT2612.txt :
// lignes en UTF-8 et en Windows-1252 mêlées"; summaries in the order first heard, joined by " ; ";
// empty without notices.
std::string noticesInBrief(const std::vector<TextNotice>& notices);

} // namespace orb
