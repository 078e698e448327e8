#pragma once
// The one door to the desktop: every address, file or folder the program hands to the desktop's
// browser or to the program the desktop gives a file's type goes through handToDesktop, which lets
// through only what the data-folder rule allows (mayHandToDesktop), a local file by the path the
// system resolves. The other functions here are its forms for a web page, a file and a folder.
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

// Hands `url` to the desktop when mayHandToDesktop(url, folder) allows it: a web page (http or
// https with a host) whatever `folder`, a local file or folder only when it lies inside `folder`
// once links and ".." are resolved, and then by its resolved path. An empty `folder` lets no local
// address through. False when refused, or when the desktop could not take it.
bool handToDesktop(const QUrl& url, const std::filesystem::path& folder);

// A web page for the desktop's browser (handToDesktop with no folder: a local address is refused).
// Callers may ignore the result: a missing browser shows nothing.
bool openPage(const std::string& address);
bool openPage(const QUrl& address);

// Why `file` is not handed to the desktop as a file of `folder`, in French and naming the file: it
// does not exist, is no plain file (a folder), or leads out of `folder` (a link, ".." steps).
// Empty when it may be handed over.
QString dataFileRefusal(const std::filesystem::path& file, const std::filesystem::path& folder);

// Asks the desktop to open `file` with its default program, only when dataFileRefusal finds
// nothing: an existing plain file inside `folder` (the data folder, or the folder that holds the
// kind of file, such as the company documents folder for a chart fiche). False when refused or
// not handed over.
bool openDataFile(const std::filesystem::path& file, const std::filesystem::path& folder);

// Asks the desktop to show `folder` itself (the data folder, the company documents folder), by the
// path the system resolves; false when it does not exist or was not handed over.
bool openFolder(const std::filesystem::path& folder);

} // namespace orb
