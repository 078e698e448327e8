// Not a benchmark: a driver that runs the walks and exports of the main window on a copy of the
// world sample and leaves every file they write in ORBELINS_DUMP_DIR (and the lists the scans and
// the corridor show, as shown-*.txt), for a byte comparison between two builds. Built as a
// "Window" bench so that it links the UI and the offscreen app.
#include "common/AtomicFile.h"
#include "common/Clock.h"
#include "common/Settings.h"
#include "fleetstatus/ui/GlobalSynthesisRunner.h"
#include "fmscontent/ui/FmsContentWindow.h"
#include "kml/ui/KmlFileWriter.h"
#include "kml/ui/MapExportPanel.h"
#include "mainwindow/MainControlsWidget.h"
#include "mainwindow/MainWindow.h"
#include "platform/Dialogs.h"
#include "programme/ui/AlternateWindow.h"
#include "reports/ui/BriefingWalks.h"
#include "reports/ui/CompanyFilesExport.h"
#include "reports/ui/DestinationFolderExport.h"
#include "suitability/RunwayExports.h"
#include "suitability/ui/PcnForm.h"
#include "suitability/ui/RunwayExportsRunner.h"

#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>

namespace {

// Drives a real main window through its exports by calling its methods and by sending clicks to
// widgets found by object name. Everything runs in one pass over one folder, with a fixed clock
// and settings in memory, so that two runs start alike. Dialogs and requests to open files become
// lines on the standard output, between the step titles, and lists shown on screen are saved as
// text. The steps share the window and the folder, so their order is part of the result.
class SilentDialogs : public orb::Dialogs {
  public:
    void information(const QString&, const QString& text) override {
        std::cout << "[info] " << text.toStdString() << "\n";
    }
    void warning(const QString&, const QString& text) override {
        std::cout << "[warning] " << text.toStdString() << "\n";
    }
    bool question(const QString&, const QString& text) override {
        std::cout << "[question] " << text.toStdString() << "\n";
        return answer;
    }
    // The reply to every question: yes during the walks, switched to no just before the window
    // closes.
    bool answer = true;
};

// What the program asks the desktop to open, printed instead of opened.
class NoDesktop : public QTextBrowser {
  public:
    // Qt calls the handler by slot name. QTextBrowser already has a setSource slot taking a URL,
    // and it passes the URL on to the virtual doSetSource, so overriding that is enough to catch
    // the request.
    NoDesktop() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "setSource"); }
    ~NoDesktop() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

  protected:
    void doSetSource(const QUrl& url, QTextDocument::ResourceType) override {
        // Only the file name is printed, so the output does not depend on where the dump folder
        // is.
        std::cout << "[open] " << url.fileName().toStdString() << "\n";
    }
};

// The lines of a list, kept beside the files for the comparison.
void keepList(const std::filesystem::path& file, const QListWidget* list) {
    std::string text;
    // A null list is taken as an empty one: the file is still written, with no lines.
    for (int i = 0; list && i < list->count(); ++i) {
        text += list->item(i)->text().toStdString() + "\n";
    }
    orb::writeFileAtomically(file, text, nullptr);
}

void step(const char* what) {
    // std::endl flushes, so if the run stops inside a step, its title is already out.
    std::cout << "== " << what << std::endl;
}

// A left click on a label, as the mouse gives it.
void clickLabel(QLabel* label) {
    const QPointF at = QRectF(label->rect()).center();
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        // The last button argument is the state after the event: left held on the press, none held
        // on the release.
        QMouseEvent event(type, at, label->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        // sendEvent delivers at once, so the label's handlers have run when clickLabel returns,
        // and the caller can read their result on the next line.
        QApplication::sendEvent(label, &event);
    }
}

// A left click on a row of a list box, as the mouse gives it.
void clickRow(QListWidget* list, QListWidgetItem* item) {
    // Scrolling comes first: visualItemRect gives the row's place in the viewport as scrolled now,
    // and a row out of view would put the click outside it.
    list->scrollToItem(item);
    QWidget* viewport = list->viewport();
    const QPointF at = QRectF(list->visualItemRect(item)).center();
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, viewport->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        // An item view takes its mouse events through its viewport, so the click goes there and
        // not to the list itself.
        QApplication::sendEvent(viewport, &event);
    }
}

void BM_Dump(benchmark::State& state) {
    const char* dir = std::getenv("ORBELINS_DUMP_DIR");
    if (!dir) {
        std::cerr << "ORBELINS_DUMP_DIR not set\n";
        std::exit(1);
    }
    const std::filesystem::path folder = dir;
    // Deletes whatever the named folder holds before the copy, so the variable must name a folder
    // kept for these dumps alone. Files of an earlier run would otherwise mix with the new ones.
    std::filesystem::remove_all(folder);
    // Real copies and not links: the walks write in this folder and replace files of the sample.
    std::filesystem::copy(ORBELINS_SAMPLE_DIR, folder, std::filesystem::copy_options::recursive);
    // A fixed time, so that dates written in the exports do not differ from one run to the next.
    orb::FixedClock clock{orb::makeLocalDateTime(2026, 12, 13, 10, 45, 50)};
    orb::MemorySettings settings;
    SilentDialogs dialogs;
    NoDesktop desktop;
    for (auto _ : state) {
        auto window = std::make_unique<orb::MainWindow>(folder, clock, settings, dialogs);
        if (!window->Form_Load()) {
            std::cerr << "no load\n";
            std::exit(1);
        }
        window->show();
        // Takes whatever arguments a runner passes and returns true, so one lambda serves three
        // setters with no program started.
        const auto noOpen = [](const auto&...) { return true; };
        window->briefingWalks()->setOpener([](const QString&) {});
        window->kmlWriter().setOpener([](const std::filesystem::path&) { return true; });
        window->runwayExports()->setFileOpener(noOpen);
        window->globalSynthesis()->setFileOpener(noOpen);
        window->companyFiles()->setOpener(noOpen);
        for (const char* code : {"LFPG", "LFPO", "KJFK", "CYUL", "FAOR", "RJTT"}) {
            window->showAerodrome(code);
        }
        step("runway exports");
        window->runwayExports()->run(orb::RunwayExportKind::RunwayLda);
        window->runwayExports()->run(orb::RunwayExportKind::Runways);
        step("global synthesis");
        window->Btn_Click(36);
        step("company files");
        window->companyFiles()->Btn48_Click();
        window->companyFiles()->Btn54_Click();
        step("map exports");
        window->mapExport()->ExpTerrainsGoogle();
        window->mapExport()->ExpFlotteGoogle('C');
        window->mapExport()->ExpKMLCycle();
        step("site walk");
        window->Btn_Click(15);
        step("album");
        window->Btn_Click(16);
        step("destination folder");
        QString list;
        // One code in seven keeps the walk short but spread over the whole list: 15 codes would
        // give those at 0, 7 and 14. Each code is followed by a bar, the last one too.
        for (std::size_t i = 0; i < window->state().lists.icaoCodes.size(); i += 7) {
            list += QString::fromStdString(window->state().lists.icaoCodes[i]) + QLatin1Char('|');
        }
        window->destinationFolder()->DossierVignettes(list, QStringLiteral("Monde"));
        step("programme window");
        window->Btn_Click(39);
        // Looked up by object name among the main window's children; if it is not there, the whole
        // programme step is skipped.
        auto* form = window->findChild<orb::AlternateWindow*>(QStringLiteral("Alternate"));
        if (form) {
            if (auto* b = form->findChild<QPushButton*>(QStringLiteral("Command10"))) {
                b->click(); // programme file
            }
            if (auto* b = form->findChild<QPushButton*>(QStringLiteral("Command21"))) {
                b->click(); // delta
            }
            if (auto* l = form->findChild<QLabel*>(QStringLiteral("Label23"))) {
                clickLabel(l); // the delta's export
            }
            // The cleaner over the raw export: SSIM.txt replaced.
            if (auto* b = form->findChild<QPushButton*>(QStringLiteral("Command6"))) {
                b->click();
            }
            // Both boxes are ticked before the row is clicked, so the click is handled with them
            // set.
            form->findChild<QCheckBox*>(QStringLiteral("Check3"))->setChecked(true);
            form->findChild<QCheckBox*>(QStringLiteral("Check4"))->setChecked(true);
            auto* files = form->findChild<QListWidget*>(QStringLiteral("File3"));
            // The name must match in full; when the list has no such file, the row click is left
            // out and the walk goes on.
            const auto items = files->findItems(QStringLiteral("SSIM-export.txt"), Qt::MatchExactly);
            if (!items.isEmpty()) {
                clickRow(files, items.first());
            }
            form->close();
        }
        // Lets events queued by the programme step run before the next steps begin.
        QApplication::processEvents();
        orb::MainControlsWidget* controls = window->controls();
        step("egpws batch");
        window->Btn_Click(83);
        step("pavement export");
        if (orb::PcnForm* pcn = window->openPavementWindow()) {
            for (int i = 0; i < 2; ++i) { // "Exporter", then "Go"
                // Both passes press the same button, whose caption changes between them.
                pcn->findChild<QPushButton*>(QStringLiteral("Command3"))->click();
            }
            pcn->close();
        }
        step("list scans");
        for (const int op : {7, 8, 9, 10}) {
            controls->OP(op)->click();
            // The four scans are read from the same list, so each is saved before the next click,
            // as shown-OP7.txt to shown-OP10.txt.
            keepList(folder / ("shown-OP" + std::to_string(op) + ".txt"), controls->List18());
        }
        step("great circles");
        // One pair of codes to a line; the text and the box are set before the button that uses
        // them.
        controls->Text7()->setPlainText(QStringLiteral("LFPG-KJFK\nLFPO-EGLL\nDAAG-LFML\nRJTT-CYUL\n"));
        controls->control<QCheckBox>(QStringLiteral("Check5"))->setChecked(true);
        window->Btn_Click(18);
        step("corridor with its pictures");
        clickLabel(controls->Btn(20));
        // The two ends and the boxes are filled in between the two label clicks, so that the
        // second one finds them ready.
        controls->Text4(0)->setText(QStringLiteral("LFPG"));
        controls->Text4(1)->setText(QStringLiteral("KJFK"));
        for (const char* box : {"Check14", "Check19"}) {
            controls->control<QCheckBox>(QString::fromLatin1(box))->setChecked(true);
        }
        clickLabel(controls->Btn(21));
        keepList(folder / "shown-corridor.txt", controls->control<QListWidget>(QStringLiteral("List24(0)")));
        step("fms content, all types");
        if (orb::FmsContentWindow* fms = window->openFmsContentWindow()) {
            auto* files = fms->findChild<QListWidget*>(QStringLiteral("File1"));
            const auto items = files->findItems(QStringLiteral("ZQ2612.ini"), Qt::MatchExactly);
            if (!items.isEmpty()) {
                clickRow(files, items.first());
                // The button is pressed only after a row has been clicked; without the file, this
                // step writes nothing.
                fms->findChild<QPushButton*>(QStringLiteral("Command5"))->click();
            }
            fms->close();
        }
        QApplication::processEvents();
        step("exit");
        // Has to come before close(), so that a question asked while closing is answered no.
        dialogs.answer = false; // keep the export files
        window->close();
        // Destroys the window while the clock, settings and dialogs it was given still exist.
        window.reset();
    }
}
// Exactly one iteration: the folder is copied once, before the loop, so a second pass would start
// from files the first had already changed.
BENCHMARK(BM_Dump)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace
