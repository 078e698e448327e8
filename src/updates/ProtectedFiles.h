#pragma once
// The files of the data folder that the program reads as a switch or as its own state. No update
// may write them: neither a line of the update list nor an entry of a downloaded archive.
#include <string_view>

namespace orb {

// True when the last part of `path` ("MAJ.TXT", "sub/majapt.txt"), in any letter case, is such a
// file: the clear-FTP switch, the local update list and the hand-over stamp, the files fetched
// from the company server, and every hidden or temporary name (a leading ".").
bool isProgramStateFile(std::string_view path);

} // namespace orb
