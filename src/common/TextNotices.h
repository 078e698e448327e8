#pragma once
// What the readers say of an outside file: a file whose lines mix UTF-8 and Windows-1252 (a file
// edited with two tools) is read line by line, each line in its own encoding; a file read as UTF-16
// without its mark, or from which NUL bytes or broken UTF-16 units were dropped, is read and
// named; a file with no character left is refused (no text). Every such notice goes through
// noteFile: each file is named once, whichever reader reads it first, until a later read finds
// something else to say of it or reads it cleanly (the file was mended), which takes the notice
// back. The main window shows the notices in one place of its status bar. The fleet status file's
// writers of records say the same words among its problems.
//
// A consumer that gets no text of a file (nullopt) answers as for a missing file, in its own
// window: refusedFileMessage(path) gives the sentence that names the file and the reader's reason
// when the reader refused it; common/UnusableFile tells the reasons apart for a place that needs
// records.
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
    std::string path;    // the file's whole path as the system reaches it: which notice is taken back
    // For a notice on one version of a file (noteFileVersion), the file's resolved path: it
    // replaces the notice of any earlier version of that file. Empty for the other notices (and
    // `path` empty for this one: the reader never takes it back).
    std::string versionOf;

    operator const std::string&() const { return line; }
};

// What the reader found of a file, in a sentence: "lignes en UTF-8 (dès la ligne 2) et en
// Windows-1252 (dès la ligne 5) mêlées : chaque ligne est lue dans son codage"; "lu en UTF-16 sans
// marque"; "octets nuls ignorés"; "unités UTF-16 invalides ignorées"; several joined by " ; ";
// "octets nuls, fichier illisible" for a file refused for its NUL bytes, "unités UTF-16
// invalides, fichier illisible" for one refused for its broken units; empty when there is
// nothing to say (LineEncodings::noted).
std::string mixedLinesText(const LineEncodings& encodings);

// "IGO34.csv : " and mixedLinesText, then "."; empty when there is nothing to say.
std::string mixedLinesNotice(const std::filesystem::path& file, const LineEncodings& encodings);

// What the status bar calls such a file, a few words alike for every one of them (the first
// finding's, for a file of several).
inline constexpr const char* kMixedLinesSummary = "lignes en UTF-8 et en Windows-1252 mêlées";
inline constexpr const char* kNulBytesSummary = "octets nuls, fichier illisible";
inline constexpr const char* kBrokenUtf16RefusedSummary = "unités UTF-16 invalides, fichier illisible";
inline constexpr const char* kUtf16WithoutMarkSummary = "lu en UTF-16 sans marque";
inline constexpr const char* kNulBytesDroppedSummary = "octets nuls ignorés";
inline constexpr const char* kBrokenUtf16Summary = "unités UTF-16 invalides ignorées";

// Why the reader refuses bytes, for a message: kNulBytesOnlyReason, kNoUtf16CharacterReason; empty
// for bytes it does not refuse.
inline constexpr const char* kNulBytesOnlyReason = "il ne contient que des octets nuls";
inline constexpr const char* kNoUtf16CharacterReason = "aucune de ses unités UTF-16 ne forme un caractère";
std::string refusalReason(const LineEncodings& encodings);

// The reason the reader gave when it refused the file at its last read through its path
// (refusalReason); empty when that read gave text or could not open the file, or when it was never
// read.
std::string refusedFileReason(const std::filesystem::path& file);

// The message a window shows for a file the text reader refused at its last read through its path
// (TextFile::read, readTextBytes, readTextFile, readTextLines gave nullopt): "Fichier EGPWS.csv
// illisible : il ne contient que des octets nuls."; empty when its last read gave text or could
// not open it (the caller's own words for a missing file then), or when it was never read.
std::string refusedFileMessage(const std::filesystem::path& file);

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

// What the text reader found of a file at a read through its path: names it (mixedLinesText, with
// the summary of its first finding) when LineEncodings::noted, and remembers the reason of a
// refusal (refusedFileMessage). A file the reader names is named again when a later read finds
// something else to say (the old notice taken back first), and a file read cleanly has its notice
// taken back (it was mended while the program runs). Notices given through noteFile by other
// readers are never taken back.
void noteMixedLines(const std::filesystem::path& file, const LineEncodings& encodings);

// The text reader could not open or read `file`: a refusal remembered of it is forgotten.
void noteUnopened(const std::filesystem::path& file);

// Who hears the notices, and who hears a notice taken back (the same TextNotice as it was given;
// its `path` tells it from a namesake). Notices given while no handler is set wait and go to the
// next handler set; a notice taken back meanwhile no longer waits. An empty handler stops the
// hearing.
void setTextNoticeHandler(std::function<void(const TextNotice& notice)> handler,
                          std::function<void(const TextNotice& notice)> takenBack = {});

// Forgets which files were noted and drops waiting notices (a new window, a test).
void forgetTextNotices();

// The notices in a few words, for the status bar: the files of one summary counted together, "2
// fichiers : lignes en UTF-8 et en Windows-1252 mêlées", a file alone by its name, "APT2612.txt :
// lignes en UTF-8 et en Windows-1252 mêlées"; summaries in the order first heard, joined by " ; ";
// empty without notices.
std::string noticesInBrief(const std::vector<TextNotice>& notices);

} // namespace orb
