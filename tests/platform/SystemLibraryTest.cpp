// What the loader says of a library it could not open, and which library files are whole.
#include "platform/SystemLibrary.h"

#include "support/LibraryCopies.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

TEST(SystemLibrary, TheLoadersWordsNameTheLibraryAtFault) {
    const std::string browser = "/opt/orbelins/liborbelins_browser.so";
    const struct {
        std::string library;
        std::string loaderText;
        std::string atFault;
    } cases[] = {
        // A library it depends on is missing, said through the program's loader wrapper in English
        // or in French.
        {browser,
         "Cannot load library /opt/orbelins/liborbelins_browser.so: (libQt6WebEngineCore.so.6: cannot open "
         "shared object file: No such file or directory)",
         "libQt6WebEngineCore.so.6"},
        {browser,
         "Impossible de charger la bibliothèque /opt/orbelins/liborbelins_browser.so : (libnss3.so: ne peut "
         "ouvrir le fichier d'objet partagé: Aucun fichier ou dossier de ce type)",
         "libnss3.so"},
        // A library it depends on is there but older than it needs.
        {browser,
         "Cannot load library /opt/orbelins/liborbelins_browser.so: (/lib/x86_64-linux-gnu/libQt6Core.so.6: "
         "version `Qt_6.5' not found (required by /opt/orbelins/liborbelins_browser.so))",
         "libQt6Core.so.6"},
        {"libzip.so.4", "libbz2.so.1.0: cannot open shared object file: No such file or directory",
         "libbz2.so.1.0"},
        {"libstdc++.so.6", "libgcc_s.so.1: cannot open shared object file", "libgcc_s.so.1"},
        // The library itself: absent, damaged, or lacking a function. No other is named.
        {"libcurl-absente.so.4",
         "libcurl-absente.so.4: cannot open shared object file: No such file or directory", ""},
        {browser,
         "Cannot load library /opt/orbelins/liborbelins_browser.so: (/opt/orbelins/liborbelins_browser.so: "
         "invalid ELF header)",
         ""},
        {browser, "/opt/orbelins/liborbelins_browser.so: file too short", ""},
        {browser, "/opt/orbelins/liborbelins_browser.so: undefined symbol: _ZN7QWidget4showEv", ""},
        {browser, "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(dependencyAtFault(c.library, c.loaderText), c.atFault) << c.loaderText;
    }
}

TEST(SystemLibrary, OnlyAWholeLibraryFileIsWhole) {
    test::TempDir tmp;
    const std::filesystem::path library = ORBELINS_BROWSER_LIBRARY;
    // Cut within the segments the loader maps (the file's later part, symbols and debugging
    // data, is not mapped), or within its segment table.
    test::copyCutShort(library, tmp.path() / "cut.so", 16 * 1024);
    test::copyCutShort(library, tmp.path() / "header.so", 64);
    const struct {
        std::filesystem::path file;
        bool whole;
    } cases[] = {
        {library, true},
        {tmp.path() / "cut.so", false},
        {tmp.path() / "header.so", false},
        {tmp.write("text.so", "not a library\n"), false},
        {tmp.write("empty.so", ""), false},
        {tmp.path() / "absent.so", false},
        {tmp.path(), false}, // a folder
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isWholeLibraryFile(c.file), c.whole) << c.file;
    }
}

} // namespace
} // namespace orb
