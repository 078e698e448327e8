#pragma once
// Opening an address with the desktop's browser, the program's stand-in for the shell's "open",
// and a written file of the data folder with the desktop's program for its type.
#include <QString>
#include <QUrl>

#include <filesystem>
#include <string>

namespace orb {

// The address of a local file or folder for a program that reads it as an address (the desktop,
// the browser): the path as the system resolves it, since an address loses its ".." steps by its
// text ("/a/lnk/../data", with "lnk" a link, would become "/a/data"). A separator at the end of
// `path` is kept.
QUrl localFileUrl(const std::filesystem::path& path);
QUrl localFileUrl(const QString& path);

// Asks the desktop to open `address`; false when it could not hand it over. Callers may ignore
// the result: a missing browser shows nothing.
bool openPage(const std::string& address);

// Asks the desktop to open `file` with its default program, only when it is an existing file
// inside `dataFolder` (mayHandToDesktop); false when refused or not handed over.
bool openDataFile(const std::filesystem::path& file, const std::filesystem::path& dataFolder);

} // namespace orb
