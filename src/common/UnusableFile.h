#pragma once
// Why an outside file gives the place that needs it nothing to use: absent, unreadable, holding
// NUL bytes, empty, or holding no record (a header alone). Every place that needs records answers
// such a file as it answers a missing one, naming the file with this reason, and computes, writes
// and replaces nothing from it.
#include <filesystem>
#include <string>
#include <string_view>

namespace orb {

enum class FileUse {
    Absent,     // no file of that name
    Unreadable, // the file cannot be opened or read
    NulBytes,    // the reader refuses it: nothing left once its NUL bytes are dropped
    BrokenUtf16, // the reader refuses it: none of its UTF-16 units makes a character
    Empty,      // nothing but blanks and line ends
    NoRecord,   // text, but no record its reader takes (a header alone)
};

// What stands in the way of the file at `path`, for a place whose reader found no record in it:
// Absent, Unreadable, NulBytes, BrokenUtf16 or Empty as the file is; NoRecord when it holds
// readable text.
FileUse unusableFile(const std::filesystem::path& path);

// The text reader refused the file (NulBytes or BrokenUtf16): it could be opened, yet gives no text.
inline bool refusedByReader(FileUse use) { return use == FileUse::NulBytes || use == FileUse::BrokenUtf16; }

// The reason in a few words: "fichier absent", "fichier illisible", "octets nuls, fichier
// illisible", "unités UTF-16 invalides, fichier illisible", "fichier vide", "aucun enregistrement
// lisible".
std::string fileUseText(FileUse use);

// fileUseText(unusableFile(path)).
std::string unusableFileReason(const std::filesystem::path& path);

// The heading of a place that needs records for a file that gives it none, naming the file by
// `name`: "Fichier absent : IGO34.csv"; "Fichier illisible : IGO34.csv" for one that cannot be
// read, with the reader's reason for one it refuses ("Fichier illisible : IGO34.csv (octets nuls,
// fichier illisible)"); "Fichier vide : IGO34.csv"; "Aucun enregistrement lisible : IGO34.csv" for
// text holding none (a header alone). "illisible" heads only what cannot be read.
std::string unusableFileHeading(std::string_view name, FileUse use);

} // namespace orb
