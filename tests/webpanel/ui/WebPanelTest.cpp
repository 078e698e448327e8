// The web panel on the offscreen platform: pages of the data folder shown, other addresses
// refused, the toolbar's NOTAM code, FIR list, printing and desktop hand-over, and closing.
#include "webpanel/ui/WebPanel.h"

#include "mainwindow/MainControlsWidget.h"
#include "support/LibraryCopies.h"
#include "support/LinkedFolders.h"
#include "support/PageScript.h"
#include "support/RunAlone.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"
#include "webpanel/ui/Browser.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPrinter>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>

namespace orb {
namespace {

constexpr int kLoadTimeoutMs = 180000; // a bound, not a budget: a busy machine loads slowly

class WebPanelTest : public ::testing::Test {
protected:
    // The browser's sandbox refuses to start as root (test machines); the engine reads its flags
    // when the first page is made, after this.
    static void SetUpTestSuite() {
        if (qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS")) {
            qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox");
        }
    }

    WebPanelTest() {
        state.dataFolder = tmp.path();
        controls.resize(1200, 800);
        controls.show();
        panel.setDesktopOpener([this](const QUrl& url) {
            handedToDesktop << url;
            return true;
        });
    }

    QUrl file(const char* name) const {
        return QUrl::fromLocalFile(QString::fromStdString((tmp.path() / name).string()));
    }
    QWidget* frame17() const { return controls.frame(QStringLiteral("Frame17")); }

    // The page's title once the browser has it (the load flag is not trusted).
    bool waitForTitle(const QString& expected) {
        return test::waitForScript(
            panel.browser(), QStringLiteral("document.title"),
            [&](const QString& title) { return title == expected; }, nullptr, kLoadTimeoutMs);
    }

    test::TempDir tmp;
    MemorySettings settings;
    test::ScriptedDialogs dialogs;
    SessionState state;
    MainControlsWidget controls;
    WebPanel panel{controls, state, settings, dialogs};
    QList<QUrl> handedToDesktop;
};

TEST_F(WebPanelTest, TheBrowserIsMadeAtTheFirstPageOnly) {
    // Nothing of the browser until a page is shown: no view, and so no helper process. This test
    // program does not link the web engine: the view comes from the browser library, loaded now.
    EXPECT_FALSE(panel.hasView());
    EXPECT_TRUE(controls.findChildren<QWidget*>(QStringLiteral("WBView")).isEmpty());
    panel.Command28_Click(0); // printing with no page shown asks for no printer
    panel.Command28_Click(2); // nor hands an empty address to the desktop
    EXPECT_TRUE(handedToDesktop.isEmpty());
    EXPECT_FALSE(panel.hasView());

    tmp.write("a.html", "<html><head><title>A</title></head><body>a</body></html>");
    ASSERT_TRUE(panel.showPage(file("a.html")));
    EXPECT_TRUE(panel.hasView());
    const auto views = controls.findChildren<QWidget*>(QStringLiteral("WBView"));
    ASSERT_EQ(views.size(), 1);
    EXPECT_EQ(views.front(), panel.browser()->widget());
    EXPECT_TRUE(views.front()->inherits("QWebEngineView"));
    EXPECT_EQ(views.front()->parentWidget(), controls.WB());
    ASSERT_TRUE(waitForTitle(QStringLiteral("A")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::overrideCursor() == nullptr; }, kLoadTimeoutMs));
}

// Whether a library of that name is mapped into this process.
bool browserLibraryLoaded() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(kBrowserLibraryName);
}

// The program loads the browser's library from its own folder only. Run from a folder without it
// (this test program's, as a copy of the program put elsewhere), the panel loads no other copy,
// not even the one the build made, and says so in French, naming the folder and the page written.
TEST_F(WebPanelTest, WithoutItsLibraryBesideTheProgramTheBrowserLoadsNoOtherCopy) {
    if (browserLibraryLoaded()) {
        // An earlier test of this run loaded the library: the test runs alone in a process of its
        // own, this test program started again for it.
        ASSERT_FALSE(test::runningAlone()) << "the library is loaded at the start";
        const test::AloneRun alone = test::runAlone(std::chrono::milliseconds(kLoadTimeoutMs));
        EXPECT_TRUE(alone.passed()) << alone.output;
        return;
    }
    const QString folder = QCoreApplication::applicationDirPath();
    ASSERT_FALSE(QFileInfo::exists(QDir(folder).filePath(QLatin1String(kBrowserLibraryName))));
    WebPanel::setBrowserLibrary(QString()); // as the program runs
    tmp.write("EXP/LFPG.html", "<html><head><title>Briefing LFPG</title></head><body>LFPG</body></html>");
    EXPECT_FALSE(panel.showPage(file("EXP/LFPG.html")));
    WebPanel::setBrowserLibrary(QStringLiteral(ORBELINS_BROWSER_LIBRARY));
    EXPECT_FALSE(browserLibraryLoaded());
    EXPECT_FALSE(panel.hasView());
    ASSERT_EQ(dialogs.messages.size(), 1);
    const QString said = dialogs.messages[0];
    EXPECT_TRUE(said.contains(QStringLiteral("liborbelins_browser.so est absente du dossier du programme (%1)").arg(folder)))
        << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("La page est écrite : %1").arg(file("EXP/LFPG.html").toLocalFile())))
        << said.toStdString();
    EXPECT_TRUE(frame17()->isHidden());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// A browser library beside the program that cannot be loaded: the panel says once why, in French,
// with the page written, and stays closed. A file cut short is not handed to the loader, which
// would take the program down with it.
TEST_F(WebPanelTest, ALibraryThatCannotBeLoadedIsSaidOnceWithItsReason) {
    const std::filesystem::path library = ORBELINS_BROWSER_LIBRARY;
    test::TempDir beside;
    const auto place = [&beside](const char* kind) { return beside.path() / kind / kBrowserLibraryName; };
    test::copyWithDependencyRenamed(library, place("dependency"), "libQt6WebEngineQuick.so.6",
                                    "libAbsentForTheTests.so.6");
    test::copyCutShort(library, place("cut"), 16 * 1024);
    beside.write("text/" + std::string(kBrowserLibraryName), "not a library\n");
    // A sound library that is not the browser's.
    std::filesystem::create_directories(place("other").parent_path());
    std::filesystem::copy_file(test::systemLibraryFile("libz.so.1", "zlibVersion"), place("other"));
    const auto file = [&place](const char* kind) { return QString::fromStdString(place(kind).string()); };
    const struct {
        const char* kind;
        QString reason;
    } cases[] = {
        {"dependency",
         QStringLiteral("la bibliothèque libAbsentForTheTests.so.6 dont il dépend est absente ou "
                        "d'une autre version")},
        {"cut", QStringLiteral("le fichier %1 est endommagé").arg(file("cut"))},
        {"text", QStringLiteral("le fichier %1 est endommagé").arg(file("text"))},
        {"other",
         QStringLiteral("le fichier %1 ne correspond pas à cette version du programme").arg(file("other"))},
    };
    tmp.write("EXP/LFPG.html", "<html><head><title>Briefing LFPG</title></head><body>LFPG</body></html>");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        dialogs = test::ScriptedDialogs();
        WebPanel::setBrowserLibrary(file(c.kind));
        EXPECT_FALSE(panel.showPage(this->file("EXP/LFPG.html")));
        EXPECT_FALSE(panel.hasView());
        ASSERT_EQ(dialogs.messages.size(), 1);
        EXPECT_EQ(dialogs.messages[0].toStdString(),
                  QStringLiteral(
                      "Orbelins: Le navigateur intégré ne peut pas s'ouvrir : %1.\nLa page est écrite : %2")
                      .arg(c.reason, this->file("EXP/LFPG.html").toLocalFile())
                      .toStdString());
        EXPECT_EQ(dialogs.warnings, dialogs.messages); // a failure: the warning icon
        EXPECT_TRUE(frame17()->isHidden());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
    WebPanel::setBrowserLibrary(QStringLiteral(ORBELINS_BROWSER_LIBRARY));
}

TEST_F(WebPanelTest, ShowsAPageOfTheDataFolderAndHandsItToTheDesktop) {
    tmp.write("EXP/LFPG.html",
              "<html><head><title>Briefing LFPG</title></head><body>LFPG<img src=\"MSA-LFPG.png\"></body></html>");
    QImage msa(4, 3, QImage::Format_RGB32);
    msa.fill(Qt::white);
    ASSERT_TRUE(msa.save(QString::fromStdString((tmp.path() / "EXP" / "MSA-LFPG.png").string())));
    ASSERT_TRUE(frame17()->isHidden());
    ASSERT_TRUE(panel.showPage(file("EXP/LFPG.html")));
    EXPECT_TRUE(frame17()->isVisible());
    ASSERT_TRUE(waitForTitle(QStringLiteral("Briefing LFPG")));
    // The page's own picture, a file of the data folder, is shown.
    EXPECT_TRUE(test::waitForScript(
        panel.browser(), QStringLiteral("String(document.images[0].naturalWidth)"),
        [](const QString& width) { return width == QLatin1String("4"); }, nullptr, kLoadTimeoutMs));
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::overrideCursor() == nullptr; }, kLoadTimeoutMs));
    EXPECT_TRUE(controls.WB()->isVisible());
    EXPECT_TRUE(dialogs.messages.isEmpty());

    panel.Command28_Click(2);
    ASSERT_EQ(handedToDesktop.size(), 1);
    EXPECT_EQ(handedToDesktop[0], file("EXP/LFPG.html"));
    EXPECT_TRUE(dialogs.messages.isEmpty());

    // The desktop's browser does not open: a failure, with the warning icon.
    panel.setDesktopOpener([](const QUrl&) { return false; });
    panel.Command28_Click(2);
    EXPECT_EQ(dialogs.messages.join('\n').toStdString(), "Orbelins: Le navigateur du poste n'a pas pu ouvrir la page.");
    EXPECT_EQ(dialogs.warnings, dialogs.messages);
}

// The data folder named through a link followed by "..": the page shown is the one the system
// reaches through that name, not the namesake's, where the text of the name leads (a browser reads
// an address's ".." steps by their text).
TEST_F(WebPanelTest, ShowsThePageTheSystemReachesThroughALinkFollowedByDotDot) {
    tmp.write("EXP/LFPG.html", "<html><head><title>Briefing LFPG</title></head><body>LFPG</body></html>");
    const test::LinkedFolders links(tmp.path());
    links.writeInNamesake("EXP/LFPG.html",
                          "<html><head><title>Autre</title></head><body>autre</body></html>");
    state.dataFolder = links.names().at(0).path;
    const std::filesystem::path page = state.dataFolder / "EXP" / "LFPG.html";
    ASSERT_TRUE(panel.showPage(QUrl::fromLocalFile(QString::fromStdString(page.string()))));
    QString title;
    ASSERT_TRUE(test::waitForScript(
        panel.browser(), QStringLiteral("document.title"),
        [](const QString& shown) { return !shown.isEmpty(); }, &title, kLoadTimeoutMs));
    EXPECT_EQ(title, QStringLiteral("Briefing LFPG"));
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(WebPanelTest, RefusesScriptsAndFilesOutsideTheDataFolder) {
    test::TempDir elsewhere;
    const auto foreign = elsewhere.write("secret.html", "<html><head><title>Secret</title></head></html>");
    const QUrl foreignUrl = QUrl::fromLocalFile(QString::fromStdString(foreign.string()));

    EXPECT_FALSE(panel.showPage(QUrl(QStringLiteral("javascript:alert(1)"))));
    EXPECT_FALSE(panel.showPage(foreignUrl));
    EXPECT_FALSE(panel.showPage(file("EXP/../../etc/passwd")));
    EXPECT_EQ(dialogs.messages.size(), 3);
    EXPECT_TRUE(frame17()->isHidden());
    EXPECT_TRUE(panel.browser()->url().isEmpty());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // A page that reached a foreign file by itself is not handed to the desktop.
    panel.browser()->setUrl(foreignUrl);
    ASSERT_TRUE(waitForTitle(QStringLiteral("Secret")));
    dialogs.messages.clear();
    panel.Command28_Click(2);
    EXPECT_TRUE(handedToDesktop.isEmpty());
    EXPECT_EQ(dialogs.messages.size(), 1);
}

TEST_F(WebPanelTest, ScriptDialogsAreSilencedOnceAPageHasLoaded) {
    panel.browser()->setHtml(QStringLiteral("<html><head><title>Salut</title><script>alert('bonjour')</script></head></html>"));
    ASSERT_TRUE(waitForTitle(QStringLiteral("Salut")));
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Orbelins: bonjour")});

    // A page of the data folder runs no script at all: its title stays as written.
    tmp.write("hello.html", "<html><head><title>Hello</title><script>document.title = 'Script';</script></head></html>");
    ASSERT_TRUE(panel.showPage(file("hello.html")));
    // (With scripts on, the title would read "Script" by the time the page could be asked.)
    ASSERT_TRUE(waitForTitle(QStringLiteral("Hello")));

    bool ran = false;
    panel.browser()->runScript(QStringLiteral("alert('encore'); 1"), [&ran](const QString&) { ran = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return ran; }, kLoadTimeoutMs));
    EXPECT_EQ(dialogs.messages.size(), 1);
}

TEST_F(WebPanelTest, NotamTakesOnlyAFourCharacterCode) {
    QSignalSpy notam(&panel, &WebPanel::notamRequested);
    controls.T(0)->setText(QStringLiteral("LFPO"));
    for (const char* ignored : {"LFP", "LFPGX", ""}) {
        SCOPED_TRACE(ignored);
        controls.Text4(4)->setText(QString::fromLatin1(ignored));
        panel.Command28_Click(3);
    }
    EXPECT_EQ(notam.count(), 0);
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_EQ(controls.T(0)->text(), "LFPO");

    controls.Text4(4)->setText(QStringLiteral("LF G")); // four characters, not a code
    panel.Command28_Click(3);
    EXPECT_EQ(notam.count(), 0);
    EXPECT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(controls.T(0)->text(), "LFPO");

    controls.Text4(4)->setText(QStringLiteral("lfpg"));
    QTest::mouseClick(controls.Command28(3), Qt::LeftButton);
    ASSERT_EQ(notam.count(), 1);
    EXPECT_EQ(notam[0][0].toString(), "LFPG");
    EXPECT_EQ(controls.T(0)->text(), "LFPG");
}

TEST_F(WebPanelTest, FirListFromTheDecodersFolder) {
    QListWidget* firs = controls.List28();
    firs->addItem(QStringLiteral("XXXX Before"));
    QTest::mouseClick(controls.Command28(4), Qt::LeftButton); // no decoder configured
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Orbelins: Fichier absent ou Dravik Decoder Absent")});
    EXPECT_EQ(firs->count(), 1);
    EXPECT_TRUE(firs->isHidden());

    settings.save("data", "DravikDecoder", (tmp.path() / "DravikDecoder.exe").string()); // no FIR file there
    panel.Command28_Click(4);
    EXPECT_EQ(dialogs.messages.size(), 2);
    EXPECT_EQ(firs->count(), 1);

    const std::filesystem::path fixtures = ORBELINS_FIXTURE_DIR;
    settings.save("data", "DravikDecoder", (fixtures / "mainwindow" / "DravikDecoder.exe").string());
    panel.Command28_Click(4);
    EXPECT_EQ(dialogs.messages.size(), 2);
    EXPECT_FALSE(firs->isHidden());
    ASSERT_EQ(firs->count(), 8);
    EXPECT_EQ(firs->item(0)->text(), "EBBU Brussels");
    EXPECT_EQ(firs->item(5)->text(), "LFFF Paris");
    EXPECT_EQ(firs->item(7)->text(), "LPPC Lisboa");

    QSignalSpy chosen(&panel, &WebPanel::firChosen);
    firs->setCurrentRow(5);
    panel.List28_Click();
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen[0][0].toString(), "LFFF");
    EXPECT_EQ(controls.Text4(4)->text(), "LFFF");
    EXPECT_EQ(controls.T(0)->text(), "LFFF");
}

TEST_F(WebPanelTest, OutsidePagesComeFromTheirSettings) {
    // Without an address, or with one that is not a web address, the panel opens on a local page
    // that says which setting to fill.
    for (const char* address : {"", "javascript:alert(1)"}) {
        settings.save("data", "PageInfoAero", address);
        EXPECT_FALSE(panel.showInfoPage(QStringLiteral("LFPG"))) << address;
        EXPECT_TRUE(frame17()->isVisible()) << address;
        EXPECT_TRUE(waitForTitle(QString::fromUtf8("Adresse à configurer"))) << address;
        frame17()->hide();
        panel.browser()->setHtml(QString());
    }
    EXPECT_TRUE(dialogs.messages.isEmpty());

    settings.save("data", "PageInfoAero", "http://127.0.0.1:9/meteo.html");
    EXPECT_FALSE(panel.showInfoPage(QStringLiteral("LF&G")));
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Orbelins: Le code doit compter quatre lettres ou chiffres.")});
    EXPECT_TRUE(frame17()->isHidden());
    ASSERT_TRUE(panel.showInfoPage(QStringLiteral("lfpg")));
    EXPECT_TRUE(frame17()->isVisible());
    EXPECT_EQ(panel.browser()->url(), QUrl(QStringLiteral("http://127.0.0.1:9/meteo.html?icao=LFPG")));
}

TEST_F(WebPanelTest, HelpPageFollowsTheCompanyOption) {
    panel.Command28_Click(1);
    EXPECT_TRUE(waitForTitle(QString::fromUtf8("Adresse à configurer")));
    EXPECT_TRUE(dialogs.messages.isEmpty());

    settings.save("data", "AideUrl", "http://127.0.0.1:9/aide.html");
    state.options.companyInfoBoxes[0] = 1;
    panel.Command28_Click(1);
    EXPECT_EQ(panel.browser()->url(), QUrl(QStringLiteral("http://127.0.0.1:9/aide.html?zq=1")));
}

TEST_F(WebPanelTest, ClosingHidesThePanel) {
    tmp.write("a.html", "<html><head><title>A</title></head></html>");
    ASSERT_TRUE(panel.showPage(file("a.html")));
    ASSERT_TRUE(waitForTitle(QStringLiteral("A")));
    QSignalSpy closed(&panel, &WebPanel::closed);
    QTest::mouseClick(controls.Command26(), Qt::LeftButton);
    EXPECT_TRUE(frame17()->isHidden());
    EXPECT_EQ(closed.count(), 1);

    // Shown again, it keeps its page; the page's own request to close hides it, menu untouched.
    frame17()->setVisible(true);
    EXPECT_EQ(panel.browser()->url(), file("a.html"));
    bool asked = false;
    panel.browser()->runScript(QStringLiteral("window.close(); 1"), [&asked](const QString&) { asked = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return asked && frame17()->isHidden(); }, kLoadTimeoutMs));
    EXPECT_TRUE(frame17()->isHidden());
    EXPECT_EQ(closed.count(), 1);
}

TEST_F(WebPanelTest, PrintsThePageToTheChosenPrinter) {
    tmp.write("print.html", "<html><head><title>Print</title></head><body><h1>LFPG</h1></body></html>");
    ASSERT_TRUE(panel.showPage(file("print.html")));
    ASSERT_TRUE(waitForTitle(QStringLiteral("Print")));

    int asked = 0;
    panel.setPrinterChooser([&asked](QPrinter&) { return ++asked, false; }); // the user cancels
    panel.Command28_Click(0);
    EXPECT_EQ(asked, 1);

    const QString pdf = QString::fromStdString((tmp.path() / "page.pdf").string());
    panel.setPrinterChooser([&](QPrinter& printer) {
        ++asked;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    });
    QSignalSpy finished(&panel, &WebPanel::printFinished);
    panel.Command28_Click(0);
    panel.Command28_Click(0); // a second click while printing asks nothing
    EXPECT_EQ(asked, 2);
    ASSERT_TRUE(finished.wait(kLoadTimeoutMs));
    EXPECT_TRUE(finished[0][0].toBool());
    QFile out(pdf);
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    EXPECT_TRUE(out.read(4) == "%PDF");
}

// The system's print dialog, as the panel asks it: "Annuler" prints nothing, and the next click on
// the print button asks again.
TEST_F(WebPanelTest, TheSystemPrintDialogCancelledPrintsNothing) {
    tmp.write("print.html", "<html><head><title>Print</title></head><body><h1>LFPG</h1></body></html>");
    ASSERT_TRUE(panel.showPage(file("print.html")));
    ASSERT_TRUE(waitForTitle(QStringLiteral("Print")));
    QSignalSpy finished(&panel, &WebPanel::printFinished);
    int shown = 0;
    for (int click = 0; click < 2; ++click) {
        QTimer::singleShot(0, [&shown] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                ++shown;
                dialog->reject();
            }
        });
        panel.Command28_Click(0);
    }
    EXPECT_EQ(shown, 2);
    EXPECT_FALSE(finished.wait(1000));
}

} // namespace
} // namespace orb
