// Written files are handed to the desktop only when they lie in the data folder; every hand-over
// to the desktop goes through one door that applies that rule.
#include "platform/OpenPage.h"
#include "support/DesktopOpens.h"
#include "support/LinkedFolders.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <functional>

namespace orb {
namespace {

namespace fs = std::filesystem;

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

// The one door's contract: what reaches the desktop (recorded, never opened) for each kind of
// address, file and folder, and what is refused with which reason.
TEST(OpenDataFile, TheOneDoorHandsOverOnlyWhatTheDataFolderRuleAllows) {
    const test::DesktopOpens desktop(
        {QStringLiteral("file"), QStringLiteral("http"), QStringLiteral("https")});
    const test::TempDir root;
    const fs::path real = fs::canonical(root.path()); // the temporary folder may itself lie behind a link
    const fs::path data = real / "data";
    root.write("data/TableLDA.CSV", "csv");
    root.write("data/EXP/LFPG.html", "page");
    root.write("outside/secret.txt", "secret");
    fs::create_symlink(real / "outside" / "secret.txt", data / "EXIGENCE_SIMU.TXT");
    fs::create_symlink(data / "EXP" / "LFPG.html", data / "page.html");
    fs::create_directory_symlink(data, real / "lnk");
    const fs::path throughLink = real / "lnk" / ".." / "data"; // the system reaches the data folder
    const QString file = QStringLiteral("file://");

    struct Case {
        const char* what;
        std::function<bool()> call;
        QString opened;      // what reaches the desktop; empty: nothing
        const char* refusal; // a piece of dataFileRefusal's reason, for a file
        fs::path refused;
    };
    const auto s = [](const fs::path& p) { return QString::fromStdString(p.string()); };
    const Case cases[] = {
        {"a file of the data folder",
         [&] { return openDataFile(data / "TableLDA.CSV", data); },
         file + s(data / "TableLDA.CSV"),
         nullptr,
         {}},
        {"a link leading out of the data folder",
         [&] { return openDataFile(data / "EXIGENCE_SIMU.TXT", data); },
         {},
         "mène hors du dossier",
         data / "EXIGENCE_SIMU.TXT"},
        {"a link to a file of the data folder, by the file's own path",
         [&] { return openDataFile(data / "page.html", data); },
         file + s(data / "EXP" / "LFPG.html"),
         nullptr,
         {}},
        {"a folder as a file",
         [&] { return openDataFile(data / "EXP", data); },
         {},
         "ce n'est pas un fichier",
         data / "EXP"},
        {"a missing file",
         [&] { return openDataFile(data / "none.csv", data); },
         {},
         "n'existe pas",
         data / "none.csv"},
        {"a file of the data folder named through a link and \"..\"",
         [&] { return openDataFile(throughLink / "TableLDA.CSV", throughLink); },
         file + s(data / "TableLDA.CSV"),
         nullptr,
         {}},
        {"the data folder itself", [&] { return openFolder(data); }, file + s(data) + "/", nullptr, {}},
        {"the data folder named through a link and \"..\"",
         [&] { return openFolder(throughLink); },
         file + s(data) + "/",
         nullptr,
         {}},
        {"a missing folder", [&] { return openFolder(real / "none"); }, {}, nullptr, {}},
        {"a web page",
         [] { return openPage(std::string("https://example.org/aide?x=1#prog")); },
         "https://example.org/aide?x=1#prog",
         nullptr,
         {}},
        {"a file as a web page",
         [&] { return openPage(std::string("file://") + (data / "TableLDA.CSV").string()); },
         {},
         nullptr,
         {}},
        {"a script as a web page",
         [] { return openPage(std::string("javascript:alert(1)")); },
         {},
         nullptr,
         {}},
        {"an address of a link leading out",
         [&] { return handToDesktop(QUrl::fromLocalFile(s(data / "EXIGENCE_SIMU.TXT")), data); },
         {},
         nullptr,
         {}},
        {"an address on another host",
         [&] {
             return handToDesktop(QUrl(QStringLiteral("file://server") + s(data / "TableLDA.CSV")), data);
         },
         {},
         nullptr,
         {}},
        {"an address through a link and \"..\", by the path the system reaches",
         [&] { return handToDesktop(QUrl::fromLocalFile(s(throughLink / "TableLDA.CSV")), data); },
         file + s(data / "TableLDA.CSV"),
         nullptr,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const qsizetype before = desktop.opened.size();
        const bool handed = c.call();
        EXPECT_EQ(handed, !c.opened.isEmpty());
        const QStringList now = desktop.opened.mid(before);
        EXPECT_EQ(now, c.opened.isEmpty() ? QStringList{} : QStringList{c.opened});
        if (c.refusal) {
            const QString why = dataFileRefusal(c.refused, data);
            EXPECT_TRUE(why.contains(QString::fromUtf8(c.refusal))) << why.toStdString();
            EXPECT_TRUE(why.startsWith(s(c.refused.filename()))) << why.toStdString();
        }
    }
    EXPECT_TRUE(dataFileRefusal(data / "TableLDA.CSV", data).isEmpty());
    EXPECT_EQ(test::readFile(real / "outside" / "secret.txt"), "secret");
}

} // namespace
} // namespace orb
