// Written files are handed to the desktop only when they lie in the data folder.
#include "platform/OpenPage.h"
#include "support/LinkedFolders.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

TEST(OpenDataFile, FilesOutsideTheDataFolderOrMissingAreRefused) {
    test::TempDir data;
    test::TempDir elsewhere;
    const auto outside = elsewhere.write("x.kml", "<kml/>");
    EXPECT_FALSE(openDataFile(outside, data.path()));
    EXPECT_FALSE(openDataFile(data.path() / "missing.kml", data.path()));
    EXPECT_FALSE(openDataFile(data.path() / ".." / elsewhere.path().filename() / "x.kml", data.path()));
}

// The address of a file named through a link followed by "..", a link alone, a relative path with
// ".." or a separator: read as the desktop and the browser read an address (".." steps taken by
// their text), it names the file the system reaches through the name, not the namesake's. A folder
// named with a separator at its end keeps it.
TEST(OpenDataFile, AnAddressNamesTheFileTheSystemReaches) {
    const test::TempDir data;
    data.write("EXP/LFPG.html", "the folder's");
    const test::LinkedFolders links(data.path());
    links.writeInNamesake("EXP/LFPG.html", "the namesake's");
    const test::CurrentFolder here(links.root());
    for (const auto& name : links.names()) {
        const QUrl url = localFileUrl(name.path / "EXP" / "LFPG.html");
        const QString read = url.adjusted(QUrl::NormalizePathSegments).toLocalFile();
        EXPECT_EQ(test::readFile(read.toStdString()), "the folder's")
            << name.form << ": " << read.toStdString();
    }
    EXPECT_EQ(localFileUrl(data.path() / "EXP" / ""),
              QUrl::fromLocalFile(QString::fromStdString((data.path() / "EXP").string()) + QLatin1Char('/')));
}

} // namespace
} // namespace orb
