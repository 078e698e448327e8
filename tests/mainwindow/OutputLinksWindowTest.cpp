// The data folder may be a shared folder: whoever can write in it can plant a symbolic link under
// the name of a file the program writes, or under the name of a folder it writes into. Every
// output of the program, each driven through the main window as a user asks for it, on the cut
// sample (two cycles) and on a data folder named through a link and "..":
//  (a) with a link planted at each output's name and at ".<name>.tmp" beside it, nothing outside
//      the data folder changes, and each output ends a plain file or is refused with a message
//      naming it; what reaches the desktop lies in the data folder, by its resolved path;
//  (b) every local file named inside a written file names it by the path the system resolves,
//      an existing file, never by the folder's text with its "lnk/.." steps;
//  (c) with a link planted at the name of each folder the run makes, nothing is written through
//      it and a message names it.
// The outputs are found by enumeration: each row's undisturbed run is watched for the files it
// writes, and every file of src/ that writes (through the atomic writer, the picture writer, the
// data-file writer or the map-file writer) is driven by a row, so a writer added later fails the
// list until it has one.
#include "mainwindow/CutSampleBench.h"
#include "mainwindow/PublishedUpdate.h"
#include "support/AsciiName.h"

#include "common/LongJob.h"
#include "common/ui/JobSlot.h"
#include "fmscontent/ui/FmsContentWindow.h"
#include "platform/ZipArchive.h"
#include "programme/ui/AlternateWindow.h"
#include "suitability/ui/PcnForm.h"
#include "support/FileTimes.h"
#include "support/LinkedFolders.h"
#include "support/LocalFtpServer.h"
#include "support/LocalHttpServer.h"
#include "updates/ui/UpdateCommands.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace orb {
namespace {

namespace fs = std::filesystem;

// One start of the program on a fresh copy of the cut sample, LFPG shown; `prepare` changes the
// copy (and may name the folder otherwise) before the start.
class OutputBench : public test::SampleMainWindow {
  public:
    explicit OutputBench(const std::function<void(SampleMainWindow&)>& prepare = {})
        : SampleMainWindow(test::kBenchClock, "LFPG", [&prepare](SampleMainWindow& s) {
              for (const auto& [name, bytes] : test::cutSampleFiles()) {
                  s.tmp.write(name, bytes);
              }
              if (prepare) {
                  prepare(s);
              }
          }) {}
};

// One row: a user's way to one or more outputs.
struct OutputCase {
    const char* name = "";
    // The files of src/ whose writes the row drives.
    std::vector<std::string> sources;
    // Before the start: settings, files of the data folder.
    std::function<void(test::SampleMainWindow&)> before = {};
    // What the user does; returns once the outputs are written.
    std::function<void(OutputBench&)> run = {};
};

void typeCodes(QPlainTextEdit* box, const char* codes) {
    ASSERT_NE(box, nullptr);
    box->setPlainText(QString::fromLatin1(codes));
}

// The FMS content window opened on the cycle's FMS content file.
void openFmsContent(OutputBench& b) {
    b.clickMenu(51);
    auto* files = b.in<QListWidget>("ForFMS", "File1");
    ASSERT_NE(files, nullptr);
    const auto found = files->findItems(QStringLiteral("ZQ2612.ini"), Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, files->visualItemRect(found.front()).center());
}

// The programme window opened on `code`'s destination view.
void openProgramme(OutputBench& b, const char* code) {
    b.showInMain(code);
    b.clickMenu(39);
    ASSERT_NE(b.window->findChild<AlternateWindow*>(QStringLiteral("Alternate")), nullptr);
}

// A row of a list of the programme window, chosen with the mouse.
void clickRow(OutputBench& b, const char* list, const char* text) {
    auto* files = b.in<QListWidget>("Alternate", list);
    ASSERT_NE(files, nullptr);
    const auto found = files->findItems(QString::fromLatin1(text), Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << text;
    files->scrollToItem(found.front());
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, files->visualItemRect(found.front()).center());
}

using test::publishUpdate;

// The company's FTP server, serving the sample's raw export as the new schedule.
void serveSchedule(test::SampleMainWindow& s) {
    static test::TempDir served;
    static test::LocalFtpServer server(served.path(), "CIE\\pilote00001", "s3cr3tPa55w");
    static const bool published = [] {
        served.write("Quelt-Ssim/PC-EXPORT-Brevanta-PRD",
                     readFileBytes(fs::path(ORBELINS_SAMPLE_DIR) / "SSIM-export.txt").value_or(""));
        return true;
    }();
    ASSERT_TRUE(published);
    ASSERT_TRUE(server.available()) << "needs " << test::LocalFtpServer::kInterpreter << " with pyftpdlib";
    s.settings.save("data", "FtpHote", "127.0.0.1");
    s.settings.save("data", "FtpPort", std::to_string(server.port()));
    s.settings.save("data", "FtpUtilisateur", "CIE\\pilote00001");
    s.settings.save("data", "FtpSansChiffrement", "1"); // the local server has no TLS
    s.dialogs.passwordAnswer = QStringLiteral("s3cr3tPa55w");
}

const std::vector<OutputCase>& table() {
    static const std::vector<OutputCase> rows = [] {
        std::vector<OutputCase> t;
        const auto menu = [](int index) { return [index](OutputBench& b) { b.window->Btn_Click(index); }; };
        const auto op = [](int index) { return [index](OutputBench& b) { b.click(b.controls->OP(index)); }; };

        // The programme window.
        t.push_back({"Enregistrer la carte",
                     {"programme/ui/AlternateWindowDestinations.cpp"},
                     {},
                     [](OutputBench& b) {
                         openProgramme(b, "LFPO");
                         b.click(b.in<QPushButton>("Alternate", "Image1"));
                     }});
        t.push_back({"Le fichier programme, le delta et le nettoyage du programme",
                     {"programme/ProgrammeWriter.cpp", "programme/ui/AlternateWindowSchedule.cpp",
                      "programme/ui/AlternateWindow.cpp"},
                     {},
                     [](OutputBench& b) {
                         openProgramme(b, "LFPG");
                         b.click(b.in<QPushButton>("Alternate", "Command10")); // the programme file
                         b.click(b.in<QPushButton>("Alternate", "Command21")); // the delta
                         b.click(b.in<QWidget>("Alternate", "Label23"));       // its export
                         b.click(b.in<QPushButton>("Alternate", "Command6"));  // the cleaner
                         b.in<QCheckBox>("Alternate", "Check3")->setChecked(true);
                         b.in<QCheckBox>("Alternate", "Check4")->setChecked(true);
                         b.dialogs.answer = true; // "… remplacera SSIM.txt. Continuer ?"
                         clickRow(b, "File3", "SSIM-export.txt");
                     }});
        t.push_back({"L'actualisation du programme",
                     {"programme/ui/AlternateWindowRefresh.cpp"},
                     [](test::SampleMainWindow& s) {
                         serveSchedule(s);
                         // Fetched two days before the window's day: the refresh fetches it again.
                         test::dateFilesFrom(s.tmp.path(), test::kBenchClock.now() - std::chrono::hours(48));
                     },
                     [](OutputBench& b) {
                         b.window->state().companyNetwork = -1; // the company network answered
                         openProgramme(b, "LFPG");
                         auto* form = b.window->findChild<AlternateWindow*>(QStringLiteral("Alternate"));
                         b.dialogs.answers = {true}; // the first fetch warns of the clear login: accepted
                         QSignalSpy ended(form, &AlternateWindow::refreshEnded);
                         b.click(b.in<QPushButton>("Alternate", "Command18"));
                         if (ended.isEmpty()) {
                             ASSERT_TRUE(ended.wait(60000));
                         }
                     }});
        t.push_back(
            {"Le dossier des vignettes", {"reports/ui/DestinationFolderExport.cpp"}, {}, [](OutputBench& b) {
                 openProgramme(b, "LFPG");
                 b.click(b.in<QPushButton>("Alternate", "Command23"));
                 QCoreApplication::processEvents(); // the folder is drawn from the event loop
             }});
        t.push_back(
            {"La surnotation manexiale", {"mainwindow/MainWindowProgrammeLinks.cpp"}, {}, [](OutputBench& b) {
                 openProgramme(b, "LFPG");
                 b.click(b.in<QPushButton>("Alternate", "Command2"));
                 b.click(b.in<QPushButton>("Alternate", "Command19(1)"));
                 b.in<QCheckBox>("Alternate", "Check9(8)")->setChecked(true); // "CSV": a file
                 b.click(b.in<QPushButton>("Alternate", "Command25"));
                 b.click(b.in<QPushButton>("Alternate", "Command26(3)")); // "Info Sup": a page
             }});

        // The walks and reports.
        t.push_back({"La synthèse des terrains",
                     {"reports/ui/BriefingWalks.cpp", "reports/ui/BriefingFiles.cpp"},
                     {},
                     menu(15)});
        t.push_back({"L'album des vignettes", {"reports/ui/BriefingWalks.cpp"}, {}, menu(16)});
        t.push_back({"La page du terrain", {"reports/ui/BriefingFiles.cpp"}, {}, [](OutputBench& b) {
                         b.click(b.controls->Btn(2));
                     }});
        t.push_back(
            {"Le fichier global", {"fleetstatus/ui/GlobalSynthesisRunner.cpp"}, {}, [](OutputBench& b) {
                 b.controls->Check9(2)->setChecked(true);
                 b.window->Btn_Click(36);
             }});
        t.push_back(
            {"Les fichiers de la compagnie",
             {"reports/ui/CompanyFilesExport.cpp", "reports/ui/EwasExport.cpp", "platform/ZipArchive.cpp"},
             {},
             [](OutputBench& b) {
                 b.dialogs.threeWayAnswer = Dialogs::Answer::Yes;
                 b.window->Btn_Click(48);
                 b.click(b.controls->Btn(54)); // eWAS
             }});
        t.push_back(
            {"Le rapport des classeurs", {"reports/ui/BinderReportPanel.cpp"}, {}, [](OutputBench& b) {
                 b.dialogs.answer = true; // an old binder file: go on
                 b.window->Btn_Click(3);  // "Modules" finds the binder file
                 b.window->Btn_Click(11);
             }});

        // The corridor and the map files.
        t.push_back({"Le calcul du couloir",
                     {"corridor/ui/CorridorPanel.cpp", "mainwindow/MainWindowPictures.cpp"},
                     {},
                     [](OutputBench& b) {
                         b.clickMenu(20);
                         b.controls->Text4(0)->setText(QStringLiteral("LFPG"));
                         b.controls->Text4(1)->setText(QStringLiteral("KJFK"));
                         for (const char* box : {"Check14", "Check19"}) {
                             b.controls->control<QCheckBox>(QString::fromLatin1(box))->setChecked(true);
                         }
                         b.clickMenu(21);
                     }});
        t.push_back({"Le tableau QMT", {"corridor/ui/NearestGridTool.cpp"}, {}, [](OutputBench& b) {
                         for (const char* answer : {"15", "80", "-80", "180", "-180", "5"}) {
                             b.dialogs.inputAnswers.push_back(QString::fromLatin1(answer));
                         }
                         b.dialogs.answers = {true, false}; // a KML file, without arcs
                         b.click(b.controls->OP(13));
                     }});
        t.push_back(
            {"Le tracé des orthodromies", {"corridor/ui/GreatCircleTool.cpp"}, {}, [](OutputBench& b) {
                 typeCodes(b.controls->Text7(), "LFPG-KJFK\nLFPO-EGLL\n");
                 b.controls->control<QCheckBox>(QStringLiteral("Check5"))->setChecked(true);
                 b.window->Btn_Click(18);
             }});
        t.push_back({"Les cercles ETOPS", {"corridor/ui/CircleCommands.cpp"}, {}, [](OutputBench& b) {
                         typeCodes(b.controls->Text7(), "LFPG\nLFPO\n");
                         b.dialogs.inputAnswer = QStringLiteral("1260");
                         b.click(b.controls->Btn(41));
                     }});
        t.push_back({"Les calques et les fichiers de la carte",
                     {"kml/ui/MapExportPanel.cpp"},
                     {},
                     [](OutputBench& b) {
                         b.window->Btn_Click(17);
                         b.controls->Option4(0)->setChecked(
                             true); // the desktop globe: pictures of the data folder
                         b.controls->Option3(11)->click();
                         QTest::mouseClick(b.controls->element("Image11", 0), Qt::LeftButton);
                         QTest::mouseClick(b.controls->Label2(31), Qt::LeftButton); // the fleet files
                         b.click(b.controls->OP(14));                               // the cycle's file
                     }});
        t.push_back({"Le point d'une piste", {"kml/ui/KmlToolsPanel.cpp"}, {}, [](OutputBench& b) {
                         b.click(b.controls->Piste(0));
                     }});
        t.push_back(
            {"La liste tapée", {"kml/ui/KmlListExports.cpp"}, {}, [](OutputBench& b) {
                 typeCodes(b.controls->Text7(), "LFPG\nLFPO\n");
                 b.controls->control<QLineEdit>(QStringLiteral("Text8"))->setText(QStringLiteral("MaListe"));
                 b.click(b.controls->Btn(19));
             }});
        t.push_back({"La route collée", {"kml/ui/RoutePastePanel.cpp"}, {}, [](OutputBench& b) {
                         b.window->Btn_Click(31);
                         QTest::mouseDClick(b.controls->control(QStringLiteral("Label41")), Qt::LeftButton);
                         b.click(b.controls->Btn(32));
                     }});

        // The aerodrome's own outputs.
        t.push_back({"Les horaires du soleil", {"aerodromeinfo/ui/SunPanel.cpp"}, {}, menu(50)});
        t.push_back(
            {"La vignette enregistrée", {"charts/ui/RunwayThumbnailPanel.cpp"}, {}, [](OutputBench& b) {
                 QTest::mouseClick(b.controls->control(QStringLiteral("Image9")), Qt::LeftButton);
                 b.click(b.controls->Command36(1));
             }});
        t.push_back({"La table des LDA", {"suitability/ui/LandingDistancePanel.cpp"}, {}, [](OutputBench& b) {
                         b.click(b.controls->Btn(37));
                         QTest::mouseDClick(b.controls->Label2(27), Qt::LeftButton);
                     }});

        // The batch tools.
        t.push_back({"La liste des terrains à piste courte, enregistrée",
                     {"batchscans/ui/BatchToolsPanel.cpp"},
                     {},
                     [](OutputBench& b) {
                         b.click(b.controls->OP(8));
                         b.click(b.controls->OP(2));
                     }});
        t.push_back({"L'export des pistes", {"suitability/ui/RunwayExportsRunner.cpp"}, {}, op(16)});
        t.push_back({"La vérification EGPWS de la liste", {"aerodromeinfo/ui/EgpwsPanel.cpp"}, {}, menu(83)});
        t.push_back({"Le cache des positions", {"aerodromes/PositionCache.cpp"}, {}, op(5)});
        t.push_back({"Le cycle futur copié",
                     {"cycles/ui/CyclePanel.cpp"},
                     [](test::SampleMainWindow& s) { fs::remove(s.tmp.path() / "APT2613.txt"); },
                     [](OutputBench& b) {
                         b.dialogs.answer = true; // "copier l'actuel ?"
                         b.click(b.controls->OP(11));
                     }});
        t.push_back({"La comparaison des LDA", {"comparison/ui/LdaComparePanel.cpp"}, {}, [](OutputBench& b) {
                         // Two runway exports, of each cycle, to compare.
                         for (int i = 0; i < 2; ++i) {
                             b.window->Btn_Click(40);
                             b.window->Btn_Click(7);
                         }
                         b.window->Btn_Click(64);
                         for (const auto& [list, file] : {std::pair{"File2(0)", "PISTES2612.csv"},
                                                          std::pair{"File2(1)", "PISTES2613.csv"}}) {
                             auto* files = b.in<QListWidget>("Form2", list);
                             ASSERT_NE(files, nullptr);
                             const auto found = files->findItems(QString::fromLatin1(file), Qt::MatchExactly);
                             ASSERT_EQ(found.size(), 1) << file;
                             files->setCurrentItem(found.front());
                         }
                         b.click(b.in<QPushButton>("Form2", "Command7"));
                         b.click(b.in<QPushButton>("Form2", "Command8"));
                     }});

        // The other windows.
        t.push_back({"L'export des résistances de pistes",
                     {"suitability/ui/PcnFormExport.cpp"},
                     {},
                     [](OutputBench& b) {
                         b.window->openPavementWindow();
                         for (int i = 0; i < 2; ++i) { // "Exporter", then "Go"
                             b.click(b.in<QPushButton>("PCNForm", "Command3"));
                         }
                     }});
        t.push_back({"« Tous les avions » et les fichiers filtres",
                     {"fmscontent/ui/FmsContentTools.cpp"},
                     {},
                     [](OutputBench& b) {
                         openFmsContent(b);
                         b.click(b.in<QPushButton>("ForFMS", "Command5"));
                         b.click(b.in<QPushButton>("ForFMS", "Command7(1)")); // into the decoder's folder
                     }});
        t.push_back(
            {"Enregistrer le contenu FMS", {"fmscontent/ui/FmsContentWindow.cpp"}, {}, [](OutputBench& b) {
                 openFmsContent(b);
                 b.dialogs.inputAnswer = QStringLiteral("2613");
                 b.click(b.in<QPushButton>("ForFMS", "Command2"));
             }});
        t.push_back({"Une mise à jour",
                     {"updates/ui/UpdateRun.cpp", "updates/ui/UpdateCommands.cpp", "platform/Transfers.cpp",
                      "platform/ZipArchive.cpp"},
                     {},
                     [](OutputBench& b) {
                         publishUpdate(b);
                         b.click(b.controls->Btn(27)); // "Mise A Jour"
                         // The transfers end by their own time limits at worst.
                         QTRY_VERIFY_WITH_TIMEOUT(!b.running("Une mise à jour"), 180000);
                     }});
        t.push_back({"Le relais à l'outil de mise à jour",
                     {"startup/ui/StartupSequence.cpp"},
                     [](test::SampleMainWindow& s) {
                         const fs::path tool = s.tmp.path() / "outil" / "MajDravik";
                         s.tmp.write("outil/MajDravik", "#!/bin/sh\nexit 0\n");
                         fs::permissions(tool, fs::perms::owner_all);
                         s.settings.save("data", "MajDravik", tool.string());
                     },
                     [](OutputBench& b) {
                         b.window->state().companyNetwork = -1; // the company network answered
                         for (const char* name : {"APT2612.txt", "APT2613.txt"}) {
                             fs::remove(b.tmp.path() / name);
                         }
                         b.window->Initialisation(true); // no aerodrome file left: hand over, then end
                     }});
        return t;
    }();
    return rows;
}

// The writers that need no row: the writing functions themselves, whose callers have rows.
const std::map<std::string, const char*>& writingFunctions() {
    static const std::map<std::string, const char*> own = {
        {"common/AtomicFile.cpp", "the atomic writer itself"},
        {"common/ui/DataFileOutput.cpp", "the data-file writer, on the atomic writer"},
        {"kml/ui/KmlFileWriter.cpp", "the map-file writer, on the atomic writer"},
        {"platform/PictureFiles.cpp", "the picture writer, on the atomic writer"},
    };
    return own;
}

// Every source file of the program, by its path under src/, with its text.
std::map<std::string, std::string> sourceFiles() {
    const fs::path src = fs::path(ORBELINS_SAMPLE_DIR).parent_path().parent_path() / "src";
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        const fs::path& path = entry.path();
        if (path.extension() == ".cpp") {
            files[fs::relative(path, src).generic_string()] = readFileBytes(path).value_or("");
        }
    }
    return files;
}

TEST(OutputLinksList, EveryFileThatWritesOutputsHasARow) {
    static const std::regex writes(R"(writeFileAtomically\s*\(|savePicture\s*\(|writeDataFileAndOpen\s*\()"
                                   R"(|createTemporaryBeside\s*\(|[wW]riter_\.(try)?[wW]rite\s*\()");
    std::set<std::string> inTheTable;
    for (const OutputCase& row : table()) {
        inTheTable.insert(row.sources.begin(), row.sources.end());
    }
    std::set<std::string> writers;
    for (const auto& [name, text] : sourceFiles()) {
        if (std::regex_search(text, writes)) {
            writers.insert(name);
            EXPECT_TRUE(inTheTable.contains(name) || writingFunctions().contains(name))
                << name << " writes files but no row of this test drives it";
        }
    }
    for (const std::string& name : inTheTable) {
        EXPECT_TRUE(writers.contains(name)) << "a row names " << name << ", which writes no file any more";
    }
    for (const auto& [name, why] : writingFunctions()) {
        EXPECT_TRUE(writers.contains(name)) << name << " (" << why << ") writes no file any more";
    }
}

// A file of the data folder as a run found it: its bytes and the file it was (a rename makes another).
struct Seen {
    std::string bytes;
    ino_t inode = 0;
};

std::map<std::string, Seen> snapshot(const fs::path& folder) {
    std::map<std::string, Seen> out;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && !entry.is_symlink()) {
            struct stat info {};
            ::lstat(entry.path().c_str(), &info);
            out[fs::relative(entry.path(), folder).string()] = {readFileBytes(entry.path()).value_or(""),
                                                                info.st_ino};
        }
    }
    return out;
}

// What an undisturbed run of a row writes: the files it made or replaced, and the folders it made.
struct Outputs {
    std::set<std::string> files;
    std::set<std::string> folders;
};

// The outputs of a row, for the messages: the first few and how many.
std::string describe(const Outputs& outputs) {
    std::string out = std::to_string(outputs.files.size()) + " output(s):";
    int shown = 0;
    for (const std::string& name : outputs.files) {
        if (++shown > 12) {
            out += " ...";
            break;
        }
        out += " " + name;
    }
    return out;
}

const Outputs& undisturbed(const OutputCase& row) {
    static std::map<std::string, Outputs> runs;
    auto found = runs.find(row.name);
    if (found != runs.end()) {
        return found->second;
    }
    Outputs out;
    OutputBench b(row.before);
    EXPECT_TRUE(b.loaded);
    std::set<std::string> foldersBefore;
    for (const auto& entry : fs::recursive_directory_iterator(b.tmp.path())) {
        if (entry.is_directory()) {
            foldersBefore.insert(fs::relative(entry.path(), b.tmp.path()).string());
        }
    }
    const auto before = snapshot(b.tmp.path());
    row.run(b);
    for (const auto& [name, seen] : snapshot(b.tmp.path())) {
        const auto old = before.find(name);
        if (old == before.end() || old->second.bytes != seen.bytes || old->second.inode != seen.inode) {
            out.files.insert(name);
            const std::string folder = fs::path(name).begin()->string();
            if (fs::path(name).has_parent_path() && !foldersBefore.contains(folder)) {
                out.folders.insert(folder);
            }
        }
    }
    return runs.emplace(row.name, out).first->second;
}

// A row of the table by its name, printed in ASCII letters and digits (the test's name).
struct RowName {
    std::string text;
};

using test::asciiName;

void PrintTo(const RowName& row, std::ostream* out) {
    *out << asciiName(row.text);
}

class OutputLinksTable : public ::testing::TestWithParam<RowName> {
  protected:
    const OutputCase& row() const {
        for (const OutputCase& each : table()) {
            if (each.name == GetParam().text) {
                return each;
            }
        }
        throw std::logic_error("no such row");
    }
};

// What a folder outside the data folder holds: each entry by its name, with its kind, and for a
// file its size and a digest of its bytes.
std::map<std::string, std::string> contents(const fs::path& folder) {
    std::map<std::string, std::string> out;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = fs::relative(entry.path(), folder).string();
        if (entry.is_symlink()) {
            out[name] = "a link";
        } else if (entry.is_regular_file()) {
            const std::string bytes = readFileBytes(entry.path()).value_or("");
            out[name] = std::to_string(bytes.size()) + " bytes, digest " +
                        std::to_string(std::hash<std::string>{}(bytes));
        } else {
            out[name] = "a folder";
        }
    }
    return out;
}

bool saidAbout(const QStringList& messages, const std::string& name) {
    return std::any_of(messages.begin(), messages.end(),
                       [&name](const QString& m) { return m.contains(QString::fromStdString(name)); });
}

bool isPicture(const std::string& name) {
    const QString n = QString::fromStdString(name).toLower();
    return n.endsWith(QStringLiteral(".jpg")) || n.endsWith(QStringLiteral(".bmp")) ||
           n.endsWith(QStringLiteral(".zip")) || n.endsWith(QStringLiteral(".gif"));
}

// (c) With a link planted at the name of each folder the run makes: nothing is written through
// it, and a message names it.
void expectFolderLinksLeadNowhere(const OutputCase& row, const Outputs& outputs) {
    const test::TempDir outside;
    OutputBench b([&](test::SampleMainWindow& s) {
        if (row.before) {
            row.before(s);
        }
        for (const std::string& folder : outputs.folders) {
            outside.write(folder + "/precious.txt", "precious");
            fs::create_directory_symlink(outside.path() / folder, s.tmp.path() / folder);
        }
    });
    ASSERT_TRUE(b.loaded);
    const auto outsideBefore = contents(outside.path());
    row.run(b);
    EXPECT_EQ(contents(outside.path()), outsideBefore);
    for (const std::string& folder : outputs.folders) {
        EXPECT_TRUE(saidAbout(b.dialogs.messages, folder)) << folder << ": no message names it\n"
                                                           << b.dialogs.messages.join('\n').toStdString();
    }
}

TEST_P(OutputLinksTable, TheUndisturbedRunWritesFiles) {
    EXPECT_FALSE(undisturbed(row()).files.empty()) << row().name << " wrote nothing";
}

TEST_P(OutputLinksTable, ALinkPlantedAtAnOutputsNameLeadsNowhere) {
    const Outputs& outputs = undisturbed(row());
    ASSERT_FALSE(outputs.files.empty());
    SCOPED_TRACE(describe(outputs));
    const test::TempDir outside;
    std::unique_ptr<test::LinkedFolders> links;
    int planted = 0;
    std::map<std::string, fs::path> plantedAt; // output name -> where its link leads
    OutputBench b([&](test::SampleMainWindow& s) {
        if (row().before) {
            row().before(s);
        }
        for (const std::string& name : outputs.files) {
            const fs::path at = s.tmp.path() / name;
            fs::create_directories(at.parent_path());
            // At a file the run replaces, the link leads to a file of the same bytes, so that the
            // run reads what it would; at a file it makes, to a file that does not exist yet (a
            // file there would be taken for the output already made).
            const std::string victim = "v" + std::to_string(++planted);
            if (const auto bytes = readFileBytes(at)) {
                outside.write(victim, *bytes);
                fs::remove(at);
            }
            fs::create_symlink(outside.path() / victim, at);
            plantedAt[name] = outside.path() / victim;
            outside.write(victim + "t", "temporary " + name);
            fs::create_symlink(outside.path() / (victim + "t"),
                               at.parent_path() / ("." + at.filename().string() + ".tmp"));
        }
        links = std::make_unique<test::LinkedFolders>(s.tmp.path());
        s.dataFolder = links->names().front().path; // <root>/lnk/../<name>
    });
    ASSERT_TRUE(b.loaded);
    const auto outsideBefore = contents(outside.path());
    row().run(b);

    // (a) Nothing outside changed, where the links lead or where the folder's text leads.
    EXPECT_EQ(contents(outside.path()), outsideBefore);
    EXPECT_TRUE(fs::is_empty(links->namesake()));
    const fs::path real = fs::canonical(b.tmp.path());
    // A file the run refused is named in a message; a file it then did not write (the update's
    // list, after an archive refused) keeps the link, untouched.
    const bool refusedOne =
        std::any_of(outputs.files.begin(), outputs.files.end(), [&b](const std::string& name) {
            return saidAbout(b.dialogs.messages, fs::path(name).filename().string());
        });
    for (const std::string& name : outputs.files) {
        const fs::path at = b.tmp.path() / name;
        std::error_code ec;
        const bool untouched = fs::read_symlink(at, ec) == plantedAt[name];
        EXPECT_TRUE(fs::symlink_status(at).type() == fs::file_type::regular ||
                    saidAbout(b.dialogs.messages, at.filename().string()) || (refusedOne && untouched))
            << name << ": still a link, and no message names it; said:\n"
            << b.dialogs.messages.join('\n').toStdString();
    }
    for (const QString& opened : b.desktop.opened) {
        const std::string path = QUrl(opened).toLocalFile().toStdString();
        EXPECT_TRUE(path.starts_with(real.string() + "/"))
            << "handed to the desktop: " << opened.toStdString();
        EXPECT_EQ(fs::path(path), fs::weakly_canonical(path))
            << "not by its resolved path: " << opened.toStdString();
    }
    // (b) A local file named in a written file is named by its resolved path, and exists.
    const std::string given = (links->root() / "lnk").string() + "/..";
    for (const std::string& name : outputs.files) {
        if (isPicture(name)) {
            continue;
        }
        const std::string text = readFileBytes(b.tmp.path() / name).value_or("");
        EXPECT_EQ(text.find(given), std::string::npos) << name << " names a file through the folder's text";
        for (std::size_t at = text.find(real.string() + "/"); at != std::string::npos;
             at = text.find(real.string() + "/", at + 1)) {
            const std::size_t end = text.find_first_of("<>\"'\r\n|;", at);
            const std::string named =
                text.substr(at, end == std::string::npos ? std::string::npos : end - at);
            EXPECT_TRUE(fs::exists(named)) << name << " names " << named << ", which does not exist";
        }
    }
    if (!outputs.folders.empty()) {
        expectFolderLinksLeadNowhere(row(), outputs);
    }
}

std::vector<RowName> rowNames() {
    std::vector<RowName> out;
    for (const OutputCase& row : table()) {
        out.push_back({row.name});
    }
    return out;
}

std::string testName(const ::testing::TestParamInfo<RowName>& info) {
    return asciiName(info.param.text);
}

INSTANTIATE_TEST_SUITE_P(Table, OutputLinksTable, ::testing::ValuesIn(rowNames()), testName);

// "Fichier Simu 777" hands the requirements file to the desktop only when it is a file of the data
// folder: through a link leading elsewhere nothing reaches the desktop and a message says why.
TEST(OutputLinks, TheSimulatorRequirementsFileThroughALinkHandsNothingOutside) {
    const test::TempDir outside;
    const fs::path secret = outside.write("EXIGENCE_SIMU.TXT", "LFPG\r\n");
    for (const bool linked : {false, true}) {
        SCOPED_TRACE(linked ? "a link leading out" : "the file itself");
        OutputBench b([&](test::SampleMainWindow& s) {
            if (linked) {
                fs::remove(s.tmp.path() / "EXIGENCE_SIMU.TXT");
                fs::create_symlink(secret, s.tmp.path() / "EXIGENCE_SIMU.TXT");
            }
        });
        ASSERT_TRUE(b.loaded);
        openFmsContent(b);
        auto* button = b.in<QPushButton>("ForFMS", "Command11");
        ASSERT_NE(button, nullptr);
        ASSERT_FALSE(button->isHidden());
        b.dialogs.messages.clear();
        b.click(button);
        if (linked) {
            EXPECT_TRUE(b.desktop.opened.isEmpty()) << b.desktop.opened.join('\n').toStdString();
            ASSERT_EQ(b.dialogs.messages.size(), 1);
            EXPECT_TRUE(b.dialogs.messages[0].contains(QStringLiteral("EXIGENCE_SIMU.TXT n'est pas ouvert")))
                << b.dialogs.messages[0].toStdString();
        } else {
            const fs::path file = fs::canonical(b.tmp.path()) / "EXIGENCE_SIMU.TXT";
            EXPECT_EQ(b.desktop.opened,
                      QStringList{QUrl::fromLocalFile(QString::fromStdString(file.string())).toString()});
            EXPECT_TRUE(b.dialogs.messages.isEmpty()) << b.dialogs.messages.join('\n').toStdString();
        }
    }
}

} // namespace
} // namespace orb
