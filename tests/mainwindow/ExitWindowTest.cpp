// The program's exit on a copy of the sample data: every file a run writes into the places the
// exit's question about created files covers (EXP, Couloir, the KML files of the data folder) is
// offered, so that "Oui" leaves none of them and nothing else is touched.
#include "mainwindow/MainControlsWidget.h"
#include "mainwindow/MainWindow.h"
#include "kml/ui/KmlFileWriter.h"
#include "support/FileTimes.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>

namespace orb {
namespace {

namespace fs = std::filesystem;

const FixedClock kDec13(makeLocalDateTime(2026, 12, 13, 10, 45, 50));

// The main window started on a fresh copy of the sample data, showing LFPG.
struct SampleRun {
    SampleRun() {
        fs::copy(ORBELINS_SAMPLE_DIR, tmp.path(), fs::copy_options::recursive);
        test::dateFilesFrom(tmp.path(), kDec13.now() - std::chrono::days(1)); // fetched the day before
        settings.save("data", "last", "LFPG");
        window = std::make_unique<MainWindow>(tmp.path(), kDec13, settings, dialogs);
        loaded = window->Form_Load();
        controls = window->controls();
        window->resize(1600, 1000);
        window->show();
        window->kmlWriter().setOpener([](const fs::path&) { return true; });
    }
    ~SampleRun() {
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void clickMenu(int index) const {
        QLabel* entry = controls->Btn(index);
        entry->show(); // in a submenu, shown as the pointer passes over it
        QTest::mouseClick(entry, Qt::LeftButton);
    }
    template <class W = QWidget> W* in(const char* window, const char* name) const {
        auto* host = this->window->findChild<QWidget*>(QString::fromLatin1(window));
        return host ? host->findChild<W*>(QString::fromLatin1(name)) : nullptr;
    }
    void showInMain(const char* code) const {
        controls->Text2(0)->clear();
        QTest::keyClicks(controls->Text2(0), code);
    }

    test::TempDir tmp;
    MemorySettings settings;
    test::ScriptedDialogs dialogs;
    std::unique_ptr<MainWindow> window;
    MainControlsWidget* controls = nullptr;
    bool loaded = false;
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

// The runs that write into Couloir, each with the files it must have written there.
struct CouloirRun {
    const char* name;
    std::function<void(SampleRun&)> run;
    std::set<std::string> written; // some of what it writes: each must be there after it
};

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
     [](SampleRun& r) {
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
     },
     {"Couloir/CouloirLFPG_KJFK_420Nm.html", "Couloir/legende.jpg", "Couloir/LFPG.jpg", "LFPG_KJFK_420Nm.kml"}},
};

// After any run that writes into Couloir, "Oui" at the exit removes every file the run wrote in
// the places the question covers, and only those: the user's own files there stay.
TEST(ExitWindow, OuiRemovesEveryFileARunWroteIntoCouloirAndNothingElse) {
    for (const CouloirRun& c : kCouloirRuns) {
        SCOPED_TRACE(c.name);
        SampleRun r;
        ASSERT_TRUE(r.loaded);
        for (const char* own : {"Couloir/Mes notes.txt", "Couloir/ZZZZ.jpg", "EXP/Mon dossier.html", "Mon trajet.kml"}) {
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
        EXPECT_EQ(r.dialogs.questions.filter(QStringLiteral("voulez-vous les supprimer ?")).size(), 1);
        EXPECT_EQ(exportPlaceFiles(r.tmp.path()), before);
    }
}

} // namespace
} // namespace orb
