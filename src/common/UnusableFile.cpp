#include "common/UnusableFile.h"

#include "common/TextFile.h"
#include "common/TextNotices.h"

namespace orb {

FileUse unusableFile(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        return FileUse::Absent;
    }
    const std::optional<TextFile> file = TextFile::read(path);
    if (!file) {
        // The reader gives no text for a file it refuses (nothing but NUL bytes, or UTF-16 units
        // that make no character) as for one it cannot open; it remembers which, and why.
        const std::string why = refusedFileReason(path);
        if (why.empty()) {
            return FileUse::Unreadable;
        }
        return why == kNoUtf16CharacterReason ? FileUse::BrokenUtf16 : FileUse::NulBytes;
    }
    return file->text().find_first_not_of(" \t\r\n") == std::string_view::npos ? FileUse::Empty
                                                                               : FileUse::NoRecord;
}

std::string fileUseText(FileUse use) {
    switch (use) {
    case FileUse::Absent:
        return "fichier absent";
    case FileUse::Unreadable:
        return "fichier illisible";
    case FileUse::NulBytes:
        return kNulBytesSummary;
    case FileUse::BrokenUtf16:
        return kBrokenUtf16RefusedSummary;
    case FileUse::Empty:
        return "fichier vide";
    case FileUse::NoRecord:
        break;
    }
    return "aucun enregistrement lisible";
}

std::string unusableFileReason(const std::filesystem::path& path) {
    return fileUseText(unusableFile(path));
}

std::string unusableFileHeading(std::string_view name, FileUse use) {
    const std::string file(name);
    switch (use) {
    case FileUse::Absent:
        return "Fichier absent : " + file;
    case FileUse::Empty:
        return "Fichier vide : " + file;
    case FileUse::NoRecord:
        return "Aucun enregistrement lisible : " + file;
    case FileUse::Unreadable:
        return "Fichier illisible : " + file;
    default: // a refusal of the reader, with its reason
        return "Fichier illisible : " + file + " (" + fileUseText(use) + ")";
    }
}

} // namespace orb
