// The program's exit on a copy of the sample data. "Quitter" with another window of the program
// open ends the program: that window goes with the main one and the event loop ends, also after
// the main window's native window was rebuilt (as Qt does under a real display when the browser's
// view first shows; the offscreen platform never does it), whatever the exit's question about the
// files created was answered. And every file a run writes into the places that question covers
// (EXP, Couloir, the KML files of the data folder, also when the folder is named with a slash at
// its end, through a link, through a link followed by ".." or by a relative path with "..") is
// offered, so that "Oui" leaves none of them and nothing else is touched.
#include "common/TextFile.h"
#include "fmscontent/ui/FmsContentWindow.h"
#include "kml/ui/KmlFileWriter.h"
#include "mainwindow/SampleMainWindow.h"
#include "platform/DataFolder.h"
#include "support/FileTimes.h"
#include "support/LinkedFolders.h"
#include "support/RunAlone.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>

namespace orb {
namespace {

namespace fs = std::filesystem;

const FixedClock kDec13(makeLocalDateTime(2026, 12, 13, 10, 45, 50));

// Another data set, in the namesake folder where the text of "<root>/lnk/../<name>" reads.
constexpr const char* kOtherDataSet = "Fichier terrains 2612\r\n"
                                      "liLFOAcy2612noAVORD@1\xB0"
                                      "Eal580'hoMA60Ylr11000poN47030000E002380000\r\n";

// The links a run names its data folder through; made before the window.
struct RunLinks {
    std::unique_ptr<test::LinkedFolders> links;
};

// The main window started on a fresh copy of the sample data, showing LFPG; `withSlash`: the
// folder named with a separator at its end, as a shell's completion writes it; `named`: the folder
// given in ORBELINS_DATA as LinkedFolders::names() names it, beside a namesake holding another data
// set, and read as main() reads it.
struct SampleRun : RunLinks, test::SampleMainWindow {
    explicit SampleRun(bool withSlash = false, std::optional<std::size_t> named = {})
        : SampleMainWindow(kDec13, "LFPG", [this, withSlash, named](SampleMainWindow& s) {
              test::dateFilesFrom(s.tmp.path(),
                                  kDec13.now() - std::chrono::days(1)); // fetched the day before
              if (withSlash) {
                  s.dataFolder = s.tmp.path() / "";
              }
              if (named) {
                  links = std::make_unique<test::LinkedFolders>(s.tmp.path());
                  links->writeInNamesake("APT2612.txt", kOtherDataSet);
                  const test::CurrentFolder here(links->root());
                  qputenv("ORBELINS_DATA", links->names().at(*named).path.c_str());
                  s.dataFolder = baseDataFolder();
                  qunsetenv("ORBELINS_DATA");
              }
          }) {
        window->kmlWriter().setOpener([](const fs::path&) { return true; });
    }
};

// The files of the places the exit's question covers, by their path in the data folder.
std::set<std::string> exportPlaceFiles(const fs::path& data) {
    std::set<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(data)) {
        const fs::path name = fs::relative(entry.path(), data);
        const std::string top = name.begin()->string();
        const bool inPlace = top == "EXP" || top == "Couloir" ||
                             (name == name.filename() && entry.path().extension() == ".kml");
        if (entry.is_regular_file() && inPlace) {
            files.insert(name.generic_string());
        }
    }
    return files;
}

// What Qt does to a window when the browser's view first shows in it under a real display: its
// native window is made again, for OpenGL.
struct NativeWindow : QWidget {
    static void rebuild(QWidget& window) {
        (window.*(&NativeWindow::destroy))(true, true);
        (window.*(&NativeWindow::create))(0, true, true);
        window.show();
    }
};

// The runs that write into Couloir, each with the files it must have written there.
struct CouloirRun {
    const char* name;
    std::function<void(SampleRun&)> run;
    std::set<std::string> written;      // some of what it writes: each must be there after it
    bool withSlash = false;             // the data folder named "<folder>/"
    std::optional<std::size_t> named{}; // the data folder named in ORBELINS_DATA (SampleRun)
};

// The corridor LFPG-KJFK of 420 NM with its map file and its pictures.
void corridorWithPictures(SampleRun& r) {
    r.clickMenu(20); // "Couloir"
    r.controls->Text4(0)->setText(QStringLiteral("LFPG"));
    r.controls->Text4(1)->setText(QStringLiteral("KJFK"));
    auto* width = r.controls->control<QLineEdit>(QStringLiteral("TCouloir"));
    width->clear();
    QTest::keyClicks(width, QStringLiteral("420"));
    for (const char* name : {"Check19", "Check14"}) { // "Google Earth ", "Dossier"
        auto* box = r.controls->control<QCheckBox>(QString::fromLatin1(name));
        if (!box->isChecked()) {
            QTest::mouseClick(box, Qt::LeftButton);
        }
    }
    r.clickMenu(21); // "Calcul"
}

const CouloirRun kCouloirRuns[] = {
    {"programme window: Dossier destinations",
     [](SampleRun& r) {
         r.clickMenu(39); // "Programme Dégagement"
         r.showInMain("LFPG");
         QTest::mouseClick(r.in<QPushButton>("Alternate", "Command23"), Qt::LeftButton);
         QCoreApplication::processEvents(); // the folder is drawn from the event loop
     },
     {"Couloir/Dossier.html", "Couloir/Destination.jpg", "Couloir/LFPO.jpg"}},
    {"list tool: Dossier d'étiquettes",
     [](SampleRun& r) {
         r.clickMenu(35); // the list tool
         r.in<QPlainTextEdit>("NomTerrain", "Text1")->setPlainText(QStringLiteral("LFPG\nLFPO\nEGLL\n"));
         QTest::mouseClick(r.in<QLabel>("NomTerrain", "Label1(18)"), Qt::LeftButton);
         QCoreApplication::processEvents();
     },
     {"Couloir/Dossier.html", "Couloir/LFPG.jpg", "Couloir/LFPO.jpg", "Couloir/EGLL.jpg"}},
    {"corridor with its pictures",
     corridorWithPictures,
     {"Couloir/CouloirLFPG_KJFK_420Nm.html", "Couloir/legende.jpg", "Couloir/LFPG.jpg",
      "LFPG_KJFK_420Nm.kml"}},
    {"corridor with its pictures, the data folder named with a slash at its end",
     corridorWithPictures,
     {"Couloir/CouloirLFPG_KJFK_420Nm.html", "Couloir/legende.jpg", "LFPG_KJFK_420Nm.kml"},
     true},
    {"corridor with its pictures, the data folder named through a link followed by \"..\"",
     corridorWithPictures,
     {"Couloir/CouloirLFPG_KJFK_420Nm.html", "Couloir/legende.jpg", "LFPG_KJFK_420Nm.kml"},
     false,
     0},
    {"corridor with its pictures, the data folder named through a link alone",
     corridorWithPictures,
     {"Couloir/CouloirLFPG_KJFK_420Nm.html", "Couloir/legende.jpg", "LFPG_KJFK_420Nm.kml"},
     false,
     1},
    {"corridor with its pictures, the data folder named by a relative path with \"..\"",
     corridorWithPictures,
     {"Couloir/CouloirLFPG_KJFK_420Nm.html", "Couloir/legende.jpg", "LFPG_KJFK_420Nm.kml"},
     false,
     2},
};

// After any run that writes into Couloir, "Oui" at the exit removes every file the run wrote in
// the places the question covers, and only those: the user's own files there stay.
TEST(ExitWindow, OuiRemovesEveryFileARunWroteIntoCouloirAndNothingElse) {
    for (const CouloirRun& c : kCouloirRuns) {
        SCOPED_TRACE(c.name);
        SampleRun r(c.withSlash, c.named);
        ASSERT_TRUE(r.loaded);
        ASSERT_TRUE(r.window->state().lists.count > 1) << "the sample, not the other data set, is read";
        for (const char* own :
             {"Couloir/Mes notes.txt", "Couloir/ZZZZ.jpg", "EXP/Mon dossier.html", "Mon trajet.kml"}) {
            r.tmp.write(own, "fait à la main\r\n");
        }
        const std::set<std::string> before = exportPlaceFiles(r.tmp.path());
        c.run(r);
        const std::set<std::string> after = exportPlaceFiles(r.tmp.path());
        for (const std::string& name : c.written) {
            EXPECT_TRUE(after.contains(name)) << name << "\n" << r.dialogs.messages.join('\n').toStdString();
        }
        r.dialogs.answer = true; // "Oui"
        r.window->close();
        const QStringList asked = r.dialogs.questions.filter(QStringLiteral("voulez-vous les supprimer ?"));
        ASSERT_EQ(asked.size(), 1);
        EXPECT_EQ(exportPlaceFiles(r.tmp.path()), before);
        // Every file "Oui" deleted was named, in the question or in its details, by its place.
        const qsizetype at = r.dialogs.questions.indexOf(asked.front());
        QStringList named = asked.front().split(QLatin1Char('\n'));
        if (r.dialogs.questionDetails.contains(at)) {
            named << r.dialogs.questionDetails.at(at).split(QLatin1Char('\n'));
        }
        for (const std::string& name : after) {
            if (!before.contains(name)) {
                EXPECT_TRUE(named.contains(QString::fromStdString(name))) << name;
            }
        }
        if (r.links) { // nothing was written where the folder's name reads
            EXPECT_EQ(test::fileCount(r.links->namesake()), 1u);
        }
    }
}

// The end of the program as main() runs it, with a window opened by the menu still shown and the
// main window's native window rebuilt: the event loop ends, no window stays shown, the settings
// are written, whether the exit asked about created files (after "Exporter", or "Dossier
// destinations" in the programme window) and how it was answered. Each case runs in a process of
// its own, where the event loop can run and end.
struct OpenWindow {
    const char* name; // object name of the window
    int menu;         // the menu entry that opens it
};

void PrintTo(const OpenWindow& window, std::ostream* out) {
    *out << window.name;
}

class QuitWithAWindowOpen : public ::testing::TestWithParam<OpenWindow> {};

enum class Question { None, Oui, Non };

TEST_P(QuitWithAWindowOpen, EndsTheProgram) {
    if (!test::runningAlone()) {
        // A bound, not a budget: three starts on the sample, each ended at once.
        const test::AloneRun alone = test::runAlone(std::chrono::minutes(8));
        EXPECT_TRUE(alone.passed()) << alone.output;
        return;
    }
    const OpenWindow open = GetParam();
    for (const Question question : {Question::None, Question::Oui, Question::Non}) {
        SCOPED_TRACE(question == Question::None ? "no question" : question == Question::Oui ? "Oui" : "Non");
        SampleRun r;
        ASSERT_TRUE(r.loaded);
        r.clickMenu(open.menu);
        auto* other = r.window->findChild<QWidget*>(QString::fromLatin1(open.name));
        ASSERT_NE(other, nullptr);
        ASSERT_TRUE(other->isVisible());
        std::set<std::string> made;
        if (question != Question::None) {
            const std::set<std::string> before = exportPlaceFiles(r.tmp.path());
            if (std::string(open.name) == "Alternate") {
                r.showInMain("LFPG");
                QTest::mouseClick(r.in<QPushButton>("Alternate", "Command23"), Qt::LeftButton);
                QCoreApplication::processEvents(); // the folder is drawn from the event loop
            } else {
                r.clickMenu(2); // "Exporter"
            }
            for (const std::string& name : exportPlaceFiles(r.tmp.path())) {
                if (!before.contains(name)) {
                    made.insert(name);
                }
            }
            ASSERT_FALSE(made.empty()) << r.dialogs.messages.join('\n').toStdString();
            r.dialogs.answer = question == Question::Oui;
        }
        NativeWindow::rebuild(*r.window);
        ASSERT_TRUE(r.window->isVisible());
        ASSERT_EQ(other->windowHandle()->transientParent(), nullptr); // no longer tied to the main window
        r.settings.save("data", "last", "ZZZZ");
        r.settings.save("Data", "Terrains8", "0");

        QTimer::singleShot(0, r.window.get(),
                           [&r] { QTest::mouseClick(r.controls->Command12(1), Qt::LeftButton); });
        bool stillRunning = false;
        QTimer bound; // a bound, not a budget: the exit takes a moment
        bound.setSingleShot(true);
        QObject::connect(&bound, &QTimer::timeout, [&stillRunning] {
            stillRunning = true;
            QCoreApplication::exit(2);
        });
        bound.start(std::chrono::minutes(1));
        const int code = r.window->runEventLoop();
        bound.stop();

        EXPECT_FALSE(stillRunning) << "the event loop ran on after the exit";
        EXPECT_EQ(code, 0);
        for (QWidget* window : QApplication::topLevelWidgets()) {
            EXPECT_FALSE(window->isVisible()) << window->objectName().toStdString() << " is still shown";
            window->hide(); // the next case starts with none
        }
        EXPECT_EQ(r.settings.read("data", "last"), "LFPG");
        EXPECT_EQ(r.settings.read("Data", "Terrains8"), "1");
        EXPECT_EQ(r.dialogs.questions.filter(QStringLiteral("voulez-vous les supprimer ?")).size(),
                  question == Question::None ? 0 : 1);
        for (const std::string& name : made) {
            EXPECT_EQ(fs::exists(r.tmp.path() / name), question == Question::Non) << name;
        }
    }
}

// "Quitter" while a window holds unsaved work goes through that window's own close question first,
// before the exit's question about the files created: "Non" keeps the program running as it was
// (the work kept and shown, nothing saved, deleted or hidden, the exit's question not asked);
// "Oui" goes on to the exit, which asks about the files and ends the program. A row for every
// window that asks before its close.
struct UnsavedWork {
    const char* name;     // object name of the window
    int menu;             // the menu entry that opens it
    const char* question; // what its close asks
    std::function<void(SampleRun&, QWidget*)> make; // the work, left unsaved
    std::function<void(SampleRun&, QWidget*)> kept; // checks that the work is still there
};
void PrintTo(const UnsavedWork& row, std::ostream* out) { *out << row.name; }

// ZQ2612.ini loaded in the FMS content window, and ZZZZ added to 787-Desti.
void addZzzzTo787Desti(SampleRun& r, QWidget* fms) {
    auto* files = fms->findChild<QListWidget*>(QStringLiteral("File1"));
    ASSERT_NE(files, nullptr);
    const auto zq = files->findItems(QStringLiteral("ZQ2612.ini"), Qt::MatchExactly);
    ASSERT_EQ(zq.size(), 1);
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, files->visualItemRect(zq.front()).center());
    auto* code = fms->findChild<QLineEdit*>(QStringLiteral("Text1"));
    code->clear();
    QTest::keyClicks(code, QStringLiteral("ZZZZ"));
    QPushButton* category = nullptr;
    for (auto* lab : fms->findChildren<QPushButton*>()) {
        if (lab->objectName().startsWith(QLatin1String("LAB(")) && lab->text() == QLatin1String("787-Desti")) {
            category = lab;
        }
    }
    ASSERT_NE(category, nullptr);
    r.dialogs.answers.push_back(true); // "Ajouter ZZZZ ... ?"
    QTest::mouseClick(category, Qt::LeftButton);
    ASSERT_TRUE(r.dialogs.answers.empty());
    ASSERT_TRUE(r.dialogs.questions.filter(QStringLiteral("Ajouter ZZZZ")).size() == 1);
}

void zzzzStillIn787Desti(SampleRun&, QWidget* fms) {
    bool found = false;
    for (auto* lab : fms->findChildren<QPushButton*>()) {
        if (lab->objectName().startsWith(QLatin1String("LAB(")) && lab->text() == QLatin1String("787-Desti")) {
            QString listName = lab->objectName();
            auto* codes = fms->findChild<QListWidget*>(listName.replace(QLatin1String("LAB"), QLatin1String("Lis")));
            ASSERT_NE(codes, nullptr);
            found = !codes->findItems(QStringLiteral("ZZZZ"), Qt::MatchExactly).isEmpty();
        }
    }
    EXPECT_TRUE(found) << "ZZZZ is no longer in 787-Desti";
    EXPECT_TRUE(static_cast<FmsContentWindow*>(fms)->listsModified());
}

const UnsavedWork kUnsavedWork[] = {
    {"ForFMS", 51, "Contenu FMS: Vous n'avez pas enregistré les modifications, quitter quand même ?", addZzzzTo787Desti,
     zzzzStillIn787Desti},
};

class QuitWithUnsavedWork : public ::testing::TestWithParam<UnsavedWork> {};

TEST_P(QuitWithUnsavedWork, AsksThatWindowsQuestionFirst) {
    if (!test::runningAlone()) {
        // A bound, not a budget: two starts on the sample, each ended at once.
        const test::AloneRun alone = test::runAlone(std::chrono::minutes(8));
        EXPECT_TRUE(alone.passed()) << alone.output;
        return;
    }
    const UnsavedWork& row = GetParam();
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "Oui" : "Non");
        SampleRun r;
        ASSERT_TRUE(r.loaded);
        r.clickMenu(row.menu);
        QPointer<QWidget> other = r.window->findChild<QWidget*>(QString::fromLatin1(row.name));
        ASSERT_NE(other, nullptr);
        ASSERT_TRUE(other->isVisible());
        const std::string zq = *readFileBytes(r.tmp.path() / "ZQ2612.ini");
        row.make(r, other);
        ASSERT_FALSE(HasFatalFailure());
        // A file of this run the exit offers to delete: "Exporter".
        const std::set<std::string> before = exportPlaceFiles(r.tmp.path());
        r.clickMenu(2);
        const std::set<std::string> after = exportPlaceFiles(r.tmp.path());
        ASSERT_GT(after.size(), before.size());
        r.settings.save("data", "last", "ZZZZ");
        const qsizetype asked = r.dialogs.questions.size();
        r.dialogs.answers = {yes, true}; // the window's question; "Oui", delete the files created

        // "Quitter", then, when the program still runs once that click is over, the loop ended here.
        QTimer::singleShot(0, r.window.get(), [&r] {
            QTest::mouseClick(r.controls->Command12(1), Qt::LeftButton);
            QTimer::singleShot(0, [] { QCoreApplication::exit(3); });
        });
        QTimer bound; // a bound, not a budget: the exit takes a moment
        bound.setSingleShot(true);
        QObject::connect(&bound, &QTimer::timeout, [] { QCoreApplication::exit(2); });
        bound.start(std::chrono::minutes(1));
        const int code = r.window->runEventLoop();
        bound.stop();

        const QStringList questions = r.dialogs.questions.mid(asked);
        ASSERT_GE(questions.size(), 1);
        EXPECT_EQ(questions.front().toStdString(), row.question);
        EXPECT_EQ(*readFileBytes(r.tmp.path() / "ZQ2612.ini"), zq); // nothing saved
        if (yes) {
            EXPECT_EQ(code, 0) << "the program did not end";
            ASSERT_EQ(questions.size(), 2) << questions.join('\n').toStdString();
            EXPECT_TRUE(questions[1].contains(QStringLiteral("voulez-vous les supprimer ?")));
            EXPECT_EQ(exportPlaceFiles(r.tmp.path()), before);
            EXPECT_EQ(r.settings.read("data", "last"), "LFPG");
            for (QWidget* window : QApplication::topLevelWidgets()) {
                EXPECT_FALSE(window->isVisible()) << window->objectName().toStdString() << " is still shown";
                window->hide();
            }
        } else {
            EXPECT_EQ(code, 3) << "the program ended";
            EXPECT_EQ(questions.size(), 1) << questions.join('\n').toStdString();
            ASSERT_TRUE(other);
            EXPECT_TRUE(other->isVisible());
            EXPECT_TRUE(r.window->isVisible());
            row.kept(r, other);
            EXPECT_EQ(exportPlaceFiles(r.tmp.path()), after); // nothing deleted
            EXPECT_EQ(r.settings.read("data", "last"), "ZZZZ"); // nothing saved
            EXPECT_FALSE(r.window->state().closing);
            for (QWidget* window : QApplication::topLevelWidgets()) {
                window->hide();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, QuitWithUnsavedWork, ::testing::ValuesIn(kUnsavedWork),
                         [](const ::testing::TestParamInfo<UnsavedWork>& info) {
                             return std::string(info.param.name);
                         });

INSTANTIATE_TEST_SUITE_P(Windows, QuitWithAWindowOpen,
                         ::testing::Values(OpenWindow{"ForAbrev", 58}, OpenWindow{"Pays", 1},
                                           OpenWindow{"NomTerrain", 35}, OpenWindow{"Alternate", 39},
                                           OpenWindow{"ForFMS", 51}, OpenWindow{"PCNForm", 57},
                                           OpenWindow{"Form2", 8}),
                         [](const ::testing::TestParamInfo<OpenWindow>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace orb
