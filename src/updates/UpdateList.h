#pragma once
// The update list of the web site ("Maj.txt", kept as MAJ.TXT): one line per file offered,
// "<name>|<date>|<type>[|<sha-256>]". The plan of a web update decides from it which files of
// this program ("QV") to download.
#include "common/Clock.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orb {

struct UpdateEntry {
    std::string name;           // a bare file name: letters, digits, '.', '_' and '-' only
    LocalDateTime date{};       // the date of the file's present version on the site
    std::string target;         // "QV" this program, "QW" the decoder tool, else other
    std::string sha256;         // lower-case hexadecimal digest when the list gives one
    bool softwarePackage = false; // a program to install at shutdown, not an archive to unpack
};

// A line of the list that was left out.
struct RefusedLine {
    std::string text;   // "ligne <n> (<name as written>) : <reason>"
    std::string target; // the line's target when its type field could be read, else empty
};

struct UpdateList {
    std::vector<UpdateEntry> entries;
    std::vector<RefusedLine> problems; // one per line left out, in list order
};

// The list file's bytes, read as every outside text file (decodeTextFile: any line end, a UTF-8
// byte order mark dropped); the piece after the last line end is not a line. A line with fewer
// than three fields, whose name is not bare, whose date is not "dd/mm/yyyy[ hh:mm[:ss]]", or
// whose digest is not 64 hexadecimal digits is left out and named in `problems`.
UpdateList parseUpdateList(std::string_view bytes);

// "dd/mm/yyyy[ hh:mm[:ss]]", whatever the locale; nothing for anything else.
std::optional<LocalDateTime> parseUpdateDate(std::string_view text);

struct UpdatePlan {
    std::vector<UpdateEntry> downloads;    // in list order
    int present = 0;                       // entries of the target already in the data folder
    std::vector<std::string> refused;      // entries naming a file the program keeps for itself
    std::vector<std::string> refusedLines; // refusedLinesFor(list, target)
};

// The refused lines of the list (RefusedLine::text) that may have been meant for `target`: those
// of that target and those whose target could not be read.
std::vector<std::string> refusedLinesFor(const UpdateList& list, std::string_view target);

// What is said of an entry naming a file the program keeps for itself (isProgramStateFile): "<name>
// : nom réservé au programme, jamais téléchargé".
std::string reservedNameLine(std::string_view name);

// The entries of `target` to download: missing locally, newer on the site than the local copy
// (`localDate` gives a local copy's date, nothing when there is none), or all when `forceAll`.
// An entry whose name is one of the program's own switches or state files (isProgramStateFile)
// is never downloaded: it goes to `refused`.
UpdatePlan planUpdate(const UpdateList& list, std::string_view target, bool forceAll,
                      const std::function<std::optional<LocalDateTime>(const std::string& name)>& localDate);

// The decoder tool's plan: the "QW" entries as planUpdate gives them, but for those whose name,
// in any case, holds "file" or "firs" (the decoder's own data, never replaced by this update).
UpdatePlan planDecoderUpdate(const UpdateList& list, bool forceAll,
                             const std::function<std::optional<LocalDateTime>(const std::string& name)>& localDate);

// The final status line of a run: `installed` files installed, `present` found present, `failed`
// not installed (download, check or unpacking failed, or refused).
std::string updateReport(int installed, int present, int failed = 0);

// The status line's colour after a run (Windows colour): red when nothing was installed and
// something failed or nothing was found, orange when some files failed, green when files were
// installed, white when everything was current.
int updateReportColour(int installed, int present, int failed);

// The decoder update's final status line: "<n> fichier(s) installés !", without a number when
// nothing was installed.
std::string decoderReport(int installed);

// What to do with a downloaded file. A program (the software package, or any file of the decoder
// tool) is never installed unchecked: with a digest in the list it must match; without one the
// user is asked. A data archive with a digest must match it; without one it is installed.
enum class InstallDecision { Install, Refuse, Ask };
InstallDecision decideInstall(const UpdateEntry& entry, bool isProgram, std::string_view downloadedSha256);

// True for a list that came as a web page instead (an error page of the site or of a proxy).
bool looksLikeWebPage(std::string_view text);

// True when `head` (the first bytes of a file) begins as a zip archive does: a local file header,
// or the end record of an archive without any entry.
bool looksLikeZipArchive(std::string_view head);

} // namespace orb
