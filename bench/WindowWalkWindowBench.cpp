// Not a benchmark: a driver that takes the real main window on a fixed tour of a copy of the world
// sample and writes what the windows show after each step to ORBELINS_DUMP_DIR/walk.txt, for
// tools/window-walk-compare, which runs it on two builds and prints the differences step by step.
// Built as a "Window" bench so that it links the UI and the offscreen app; ctest runs it once,
// which keeps it running. It uses only what the main window has offered for long (its public
// interface, the object names) so that it builds on older commits too.
//
// The tour, the same on every build (everything in object-name order, found by enumeration so
// that a control added later is walked too):
//  - the main window as the start shows it, then every menu command in index order, and each
//    window and panel a command opens: every shown list clicked on another row and on its
//    highlighted row, then Down, Down, Up sent where the focus is; every shown box a user types in
//    clicked, typed into, and a Backspace; every command button and clickable label pressed, but
//    those that need a server, start the update tool or another program, print or quit
//    (kLeftAlone); an update command pressed runs against the walk's own update site and is waited
//    for (below);
//  - every shown list also given the gestures with modifiers and on its empty space: Ctrl+click on
//    its highlighted row, Ctrl+Space where the focus is, Shift+click on another row, a click under
//    its last row;
//  - every clickable label (menu entries included) clicked with the right button, then the middle
//    one, before it is pressed: a window either click opens is closed at once, so that the press
//    that follows opens and walks it as on a build where those buttons do nothing;
//  - a control named as a label or an image ("Label…", "Image…", whatever its class) pressed with a
//    double click, its state after the first click compared with its state after the second half
//    (but those with a double-click handler of their own: kDoubleClickHandlers);
//  - a window a command opens is walked the same way (once), then closed; the controls a command
//    shows or captions anew in its own window are walked (once per command); a control an earlier
//    step hid is shown again by the command that showed it;
//  - the cycle switch ("Voir <cycle>") pressed, and pressed again to come back; the commands that
//    move to the next cycle for good last (kPressedLast);
//  - last, the exit, twice, each on a fresh copy of the sample in a window of its own: a point file
//    written (kWritesAKml), then "Quitter" (kExit), its offer to delete the files of this run
//    answered "Non", then "Oui"; the files the exit kept and deleted and the settings it saved are
//    written with the step.
// The application is set up as the program's main sets it up (prepareApplication), over a French
// desktop's numbers where that locale is installed; every step writes what the set-up gives (a
// number written by the C library, Qt's standard buttons). The clock is fixed, the files of the
// copy are dated by it after every step, message boxes are answered (a critical question, before
// a deletion, by no) and written with the step, and what the program asks the desktop to open is
// written instead of opened.
//
// The walk works on a copy of the world sample, or of the folder ORBELINS_WALK_DATA names (the
// sample's hard twin, tools/make_sample_data.py --hard, or the sample broken, --broken). Message
// boxes are shown through the program's own message dialog where the build has one, kept off the
// screen, measured and answered (BoxCatcher). At every step it checks, on this build
// alone, what must always hold (WindowWalkChecks.h), message boxes measured before they are
// answered; a breach is printed with its step and control, all of them are written to
// checks.txt beside walk.txt, and the run then ends with exit code 2. The checks measure against
// a 1600 x 1000 screen: run it with QT_QPA_PLATFORM=offscreen:configfile=
// tests/fixtures/screens/offscreen-1600x1000.json, as tools/window-walk-compare and ctest do.
//
// The update commands ("Mise A Jour", "Test", "QW") ask a web site of the walk's own, a local HTTP
// server on 127.0.0.1 (tests/support/LocalHttpServer.h) named in the settings (SiteMaj, with
// SiteMajHttp for its plain http), written "<site>" in the state file; the computer is named as a
// personal one, so that "Mise A Jour" runs the web update on every machine. The site is the data's
// own when its folder holds one (UpdateSite/, the sample broken's: a list of 45 files the site does
// not have and 3 lines the list reader refuses), left out of the copy the walk works on; else a
// small good one made from the data (two archives of files the data holds, with their bytes: the
// update downloads, checks and unpacks them, and leaves the files as they were). No decoder is
// configured: "QW" says so. A press waits until the update it started has ended.
#include "WindowBenchMain.h"
#include "WindowWalkChecks.h"
#include "WindowWalkInput.h"
#include "WindowWalkState.h"

#include "../tests/support/FileTimes.h"
#include "../tests/support/LocalHttpServer.h"
#include "aerodromes/AerodromeFile.h"
#include "common/Arinc.h"
#include "common/Clock.h"
#include "common/Settings.h"
#include "mainwindow/MainControlsWidget.h"
#include "mainwindow/MainWindow.h"
#include "platform/Dialogs.h"
#include "platform/ZipArchive.h"
#include "updates/ui/UpdateCommands.h"

#if __has_include("common/ui/MessageDialog.h")
#include "common/ui/MessageDialog.h"
#define ORBELINS_WALK_HAS_THE_PROGRAMS_BOXES 1
#endif

#if __has_include("common/ui/ApplicationSetup.h")
#include "common/ui/ApplicationSetup.h"
#define ORBELINS_WALK_SETS_UP_THE_APPLICATION 1
#endif

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QDoubleValidator>
#include <QElapsedTimer>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTextBrowser>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <set>

// Whether a position text reads, by the build's own rule (readArincPosition) where it has one,
// else by the 19-character test of the builds before it.
namespace orb::walk_positions {
template <class Text>
auto reads(const Text& text, int) -> decltype(static_cast<bool>(readArincPosition(text))) {
    return static_cast<bool>(readArincPosition(text));
}
template <class Text> bool reads(const Text& text, long) {
    return isArincPosition(text);
}
} // namespace orb::walk_positions

namespace {

namespace fs = std::filesystem;
using namespace orb::walk;

const orb::LocalDateTime kNow = orb::makeLocalDateTime(2026, 12, 13, 10, 45, 50);

// The data the walk copies: the folder ORBELINS_WALK_DATA names, else the world sample.
fs::path walkData() {
    const char* chosen = std::getenv("ORBELINS_WALK_DATA");
    return chosen && *chosen ? fs::path(chosen) : fs::path(ORBELINS_SAMPLE_DIR);
}
const fs::file_time_type kNowFileTime = orb::test::fileTimeAt(kNow);

// The folder of a data set that holds its own update site (tools/sample_broken.py), left out of the
// copy the walk works on; and the site's update folder, which the program adds to its address.
const char* const kSiteFolder = "UpdateSite";
const char* const kUpdateFolder = "Velanor/MajDravik";

// The walk's data: a copy of walkData() at `to`, without the data set's update site.
void copyData(const fs::path& to) {
    fs::copy(walkData(), to, fs::copy_options::recursive);
    fs::remove_all(to / kSiteFolder);
}

// The update site the walk serves, made in `site`: the data set's own when it has one; else a small
// good one, whose list names two archives of files of the data (`data`), each holding the file with
// its bytes, dated before the data's files (the update downloads and unpacks both, then finds them
// current).
void makeUpdateSite(const fs::path& site, const fs::path& data) {
    std::error_code ignored;
    if (fs::is_directory(walkData() / kSiteFolder, ignored)) {
        fs::copy(walkData() / kSiteFolder, site, fs::copy_options::recursive);
        return;
    }
    const fs::path folder = site / kUpdateFolder;
    fs::create_directories(folder);
    std::string list;
    for (const auto& [archive, name] :
         {std::pair("Surete.zip", "Surete.txt"), std::pair("DATIS.zip", "DATIS.CSV")}) {
        std::ifstream in(data / name, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (in && orb::writeZipArchive(folder / archive, {{name, bytes}}, nullptr)) {
            list += std::string(archive) + "|01/12/2026|QV\r\n";
        }
    }
    std::ofstream(folder / "Maj.txt", std::ios::binary) << list;
}

// Controls the tour never presses, by object name ("Btn(6)", in any window) or by window and
// object name ("Alternate/Command12"), with the reason.
const std::map<QString, const char*> kLeftAlone = {
    {QStringLiteral("Btn(6)"), "a page of the web (a server)"},
    {QStringLiteral("Btn(59)"), "starts the chart viewer"},
    {QStringLiteral("Btn(85)"), "starts the chart viewer"},
    {QStringLiteral("Btn(86)"), "starts the chart viewer"},
    {QStringLiteral("Btn(87)"), "starts the chart viewer"},
    {QStringLiteral("Btn(88)"), "starts the chart viewer"},
    {QStringLiteral("Btn(89)"), "starts the chart viewer"},
    {QStringLiteral("Btn(90)"), "starts the chart viewer"},
    {QStringLiteral("Btn(91)"), "starts the chart viewer"},
    {QStringLiteral("Btn(92)"), "starts the chart viewer"},
    {QStringLiteral("Btn(93)"), "starts the chart viewer"},
    {QStringLiteral("Main/Command12(1)"), "quits (the exit has a round of its own, last)"},
    {QStringLiteral("Main/Command12(3)"), "the help pages (a server)"},
    {QStringLiteral("Main/Command28(0)"), "prints (a printer dialog)"},
    {QStringLiteral("Main/Command28(1)"), "the help pages (a server)"},
    {QStringLiteral("Main/Command28(3)"), "asks the NOTAM decoder (another program and a server)"},
    {QStringLiteral("Main/List28"), "starts the NOTAM decoder"},
    {QStringLiteral("Main/FtpEnregistrer"), "keeps the password in the system's keyring (a service)"},
    {QStringLiteral("Main/SiteMaj"),
     "the update site's address: the walk's own site, kept for the update commands"},
    {QStringLiteral("Main/Image5(7)"), "the map on line (a server)"},
    {QStringLiteral("Main/Image12"), "the company's page (a server)"},
    {QStringLiteral("Main/Label2(15)"), "the company's page (a server)"},
    {QStringLiteral("Main/Label16(0)"), "a web site"},
    {QStringLiteral("Main/Label16(1)"), "a web site"},
    {QStringLiteral("Main/Label16(2)"), "a web site"},
    {QStringLiteral("Main/Label21(18)"), "the help pages (a server)"},
    {QStringLiteral("Alternate/Command7"), "the help pages (a server)"},
    {QStringLiteral("Alternate/Command12"), "downloads the programme (a server)"},
};

// The exit's round, by window and object name: the command that quits, and the one pressed before
// it so that the exit has a file of this run to offer (a runway end's point file, RW<runway>.kml in
// the data folder).
const QString kExit = QStringLiteral("Main/Command12(1)");
const QString kWritesAKml = QStringLiteral("Main/Piste(0)");

// Commands pressed after all the others, named as in kLeftAlone: they move the window to the next
// cycle for good, which the rest of the tour would otherwise walk.
const std::set<QString> kPressedLast = {QStringLiteral("Btn(43)"), QStringLiteral("Main/OP(11)"),
                                        QStringLiteral("Main/Label2(20)")};

// Labels pressed though they show no hand over them, named as in kLeftAlone or by their array
// ("Piste" for every Piste(i)): the runway labels open the minima panel, the sun-time captions
// their table, the restrictions' caption the list of the aerodromes left out, two fleet-status
// pictures their panel.
const std::set<QString> kClickedToo = {QStringLiteral("Main/Piste"),     QStringLiteral("Main/Label2(4)"),
                                       QStringLiteral("Main/Label2(5)"), QStringLiteral("Main/Label6(0)"),
                                       QStringLiteral("Main/Image5(4)"), QStringLiteral("Main/Image5(5)")};

// Labels whose double click has a handler of its own, named as in kLeftAlone: the second half of
// their double click acts (actedOnce is not asked of them).
const std::set<QString> kDoubleClickHandlers = {
    QStringLiteral("Main/Label2(27)"), QStringLiteral("Main/Label21(19)"), QStringLiteral("Main/Label41"),
    QStringLiteral("Alternate/Label16")};

// What a box is given, by its object name or the name of its array ("MiniPisteDirect" for every
// MiniPisteDirect(i)); the others by what they accept, else a code and a number.
const std::map<QString, QString> kTypedIn = {
    {QStringLiteral("Text2(0)"), QStringLiteral("LFPG")},
    {QStringLiteral("Text2(1)"), QStringLiteral("CDG")},
    {QStringLiteral("Text2(2)"), QStringLiteral("PARIS")},
    {QStringLiteral("Text2(3)"), QStringLiteral("LFPG")},
    {QStringLiteral("T(0)"), QStringLiteral("LFPG")},
    {QStringLiteral("T(1)"), QStringLiteral("CDG")},
    {QStringLiteral("T(14)"), QStringLiteral("12")},
    {QStringLiteral("Text4(0)"), QStringLiteral("LFPG")},
    {QStringLiteral("Text4(1)"), QStringLiteral("KJFK")},
    {QStringLiteral("Text4(4)"), QStringLiteral("LFPG")},
    {QStringLiteral("Text4(2)"), QStringLiteral("12")},
    {QStringLiteral("Text4(3)"), QStringLiteral("12")},
    {QStringLiteral("Text4(6)"), QStringLiteral("12")},
    {QStringLiteral("Text4(14)"), QStringLiteral("12")},
    {QStringLiteral("Text4(15)"), QStringLiteral("12")},
    {QStringLiteral("Text3"), QStringLiteral("LFPG")},
    {QStringLiteral("Text7"), QStringLiteral("LFPG")},
    {QStringLiteral("Text17"), QStringLiteral("LFPG KJFK")},
    {QStringLiteral("Text9"), QStringLiteral("12")},
    {QStringLiteral("Text10"), QStringLiteral("12")},
    {QStringLiteral("Text14"), QStringLiteral("12")},
    {QStringLiteral("Text16"), QStringLiteral("12")},
    {QStringLiteral("TCouloir"), QStringLiteral("12")},
    {QStringLiteral("CerclDep"), QStringLiteral("12")},
    {QStringLiteral("CerclDes"), QStringLiteral("12")},
    {QStringLiteral("TextLR"), QStringLiteral("12")},
    {QStringLiteral("Minipiste"), QStringLiteral("12")},
    {QStringLiteral("MiniPisteDirect"), QStringLiteral("12")},
    {QStringLiteral("FtpPort"), QStringLiteral("12")},
    {QStringLiteral("Text8"), QStringLiteral("Liste")},
};

QString textFor(const QWidget* box) {
    const QString name = box->objectName();
    if (box->window()->objectName() == QLatin1String("Main")) {
        for (const QString& key : {name, name.section(QLatin1Char('('), 0, 0)}) {
            if (const auto found = kTypedIn.find(key); found != kTypedIn.end()) {
                return found->second;
            }
        }
    }
    if (const auto* edit = qobject_cast<const QLineEdit*>(box)) {
        if (qobject_cast<const QIntValidator*>(edit->validator()) ||
            qobject_cast<const QDoubleValidator*>(edit->validator())) {
            return QStringLiteral("12");
        }
        if (edit->maxLength() == 4) {
            return QStringLiteral("LFPG");
        }
        if (edit->maxLength() == 3) {
            return QStringLiteral("CDG");
        }
        if (edit->maxLength() < 3) {
            return QStringLiteral("12").left(edit->maxLength());
        }
    }
    return QStringLiteral("LFPG 12");
}

// Message boxes answered as a careful user answers them, each written with the step it came in.
// Each box is measured first as the program would show it (the checks).
class WalkDialogs : public orb::Dialogs {
  public:
    explicit WalkDialogs(WalkChecks& checks) : checks_(checks) {}
    QStringList said;
    // The answer to a plain question: yes, but at the exit's offer answered "Non".
    bool yes = true;
    void information(const QString& title, const QString& text) override {
        shown(QMessageBox::Information, title, text, QMessageBox::Ok, QMessageBox::Ok,
              [&](orb::Dialogs& box) { box.information(title, text); });
        said << "[info] " + title + ": " + text;
    }
    void warning(const QString& title, const QString& text) override {
        shown(QMessageBox::Warning, title, text, QMessageBox::Ok, QMessageBox::Ok,
              [&](orb::Dialogs& box) { box.warning(title, text); });
        said << "[warning] " + title + ": " + text;
    }
    // The boxes with details, measured as the program shows them (with their details, a question
    // apart under its text) and written as the boxes without; a message with details is a list
    // told without a question (its items may scroll under its heads). The last two are not
    // declared `override`: the builds before them have no such box, and never call these.
    void informationWithDetails(const QString& title, const QString& text, const QString& details) override {
        shown(
            QMessageBox::Information, title, text, QMessageBox::Ok, QMessageBox::Ok,
            [&](orb::Dialogs& box) { box.informationWithDetails(title, text, details); }, details, false);
        said << "[info] " + title + ": " + text;
    }
    void warningWithDetails(const QString& title, const QString& text, const QString& details) {
        shown(
            QMessageBox::Warning, title, text, QMessageBox::Ok, QMessageBox::Ok,
            [&](orb::Dialogs& box) { withDetails(box, title, text, details, 0); }, details, false);
        said << "[warning] " + title + ": " + text;
    }
    bool questionWithDetails(const QString& title, const QString& text, const QString& asked,
                             const QString& details) {
        const QString whole = text.isEmpty() ? asked : text + QLatin1Char('\n') + asked;
        shown(
            QMessageBox::Question, title, whole, QMessageBox::Yes | QMessageBox::No,
            yes ? QMessageBox::Yes : QMessageBox::No,
            [&](orb::Dialogs& box) { askedWithDetails(box, title, text, asked, details, 0); }, details);
        said << "[question] " + title + ": " + whole + (yes ? " -> oui" : " -> non");
        return yes;
    }
    bool question(const QString& title, const QString& text) override {
        shown(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No,
              yes ? QMessageBox::Yes : QMessageBox::No,
              [&](orb::Dialogs& box) { box.question(title, text); });
        said << "[question] " + title + ": " + text + (yes ? " -> oui" : " -> non");
        return yes;
    }
    bool criticalQuestion(const QString& title, const QString& text) override {
        shown(QMessageBox::Critical, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No,
              [&](orb::Dialogs& box) { box.criticalQuestion(title, text); });
        said << "[critical question] " + title + ": " + text + " -> non";
        return false;
    }
    Answer questionWithCancel(const QString& title, const QString& text) override {
        shown(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
              QMessageBox::Yes, [&](orb::Dialogs& box) { box.questionWithCancel(title, text); });
        said << "[question] " + title + ": " + text + " -> oui";
        return Answer::Yes;
    }
    std::optional<QString> textInput(const QString& title, const QString& prompt,
                                     const QString& defaultText) override {
        checks_.add(inputBoxAsShown(title, prompt, defaultText));
        said << "[input] " + title + ": " + prompt + " [" + defaultText + "] -> ok";
        return defaultText;
    }
    std::optional<QString> passwordInput(const QString& title, const QString& prompt) override {
        checks_.add(inputBoxAsShown(title, prompt, {}));
        said << "[password] " + title + ": " + prompt + " -> annuler";
        return std::nullopt;
    }

  private:
    // The program's box with details where the build has one, else the box without them.
    template <class Box>
    static auto withDetails(Box& box, const QString& title, const QString& text, const QString& details, int)
        -> decltype(box.warningWithDetails(title, text, details)) {
        return box.warningWithDetails(title, text, details);
    }
    template <class Box>
    static void withDetails(Box& box, const QString& title, const QString& text, const QString&, long) {
        box.warning(title, text);
    }
    template <class Box>
    static auto askedWithDetails(Box& box, const QString& title, const QString& text, const QString& asked,
                                 const QString& details, int)
        -> decltype(box.questionWithDetails(title, text, asked, details)) {
        return box.questionWithDetails(title, text, asked, details);
    }
    template <class Box>
    static bool askedWithDetails(Box& box, const QString& title, const QString& text, const QString& asked,
                                 const QString&, long) {
        return box.question(title, text.isEmpty() ? asked : text + QLatin1Char('\n') + asked);
    }

    // The box of `text` measured as the program shows it: through the program's own message
    // dialog (`ask`), caught when it shows, kept off the screen and blocking no window, measured
    // (its frame, its buttons, its texts and `details`, its heads and, when it `asks`, its question
    // in its visible text), then answered with `answer`. A build without that dialog: a message
    // box made here.
    void shown(QMessageBox::Icon icon, const QString& title, const QString& text,
               QMessageBox::StandardButtons buttons, QMessageBox::StandardButton answer,
               const std::function<void(orb::Dialogs&)>& ask, const QString& details = {}, bool asks = true) {
        const QString what = QStringLiteral("message box %1 (%2 lines of text)")
                                 .arg(oneLine(title, 80))
                                 .arg(text.count(QLatin1Char('\n')) + 1);
#ifdef ORBELINS_WALK_HAS_THE_PROGRAMS_BOXES
        BoxCatcher catcher(answer, [&](QDialog& box) {
            box.setObjectName(QStringLiteral("Box"));
            Breaches out = fitsTheScreen(&box, true);
            for (Breach& breach : out) {
                breach.control = what + breach.control.mid(3);
            }
            checkText(out, what, QStringLiteral("the title"), title);
            checkText(out, what, QStringLiteral("the text"), text);
            checkText(out, what, QStringLiteral("the details"), details);
            const Breaches hidden = headAndQuestionShown(&box, what, text, asks);
            out.insert(out.end(), hidden.begin(), hidden.end());
            checks_.add(out);
        });
        orb::MessageDialog program(QApplication::activeWindow());
        ask(program);
        if (!catcher.caught) {
            checks_.add({{ what, QStringLiteral("the program's box was never shown") }});
        }
#else
        (void)answer;
        (void)ask;
        (void)details;
        (void)asks;
        checks_.add(boxAsShown(icon, title, text, buttons));
#endif
        (void)icon;
        (void)buttons;
    }

    WalkChecks& checks_;
};

// What the program asks the desktop to open, written instead of opened.
class NoDesktop : public QTextBrowser {
  public:
    NoDesktop() {
        for (const char* scheme : kSchemes) {
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "setSource");
        }
    }
    ~NoDesktop() override {
        for (const char* scheme : kSchemes) {
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
        }
    }
    QStringList opened;

  protected:
    void doSetSource(const QUrl& url, QTextDocument::ResourceType) override { opened << url.toString(); }

  private:
    static constexpr const char* kSchemes[] = {"file", "http", "https", "ftp", "mailto"};
};

// The codes of the aerodromes whose position does not read, per cycle, from every aerodrome file
// APT<cycle>.txt of `data`, parsed by the program's own reader (from bytes: a file read by name
// would be noted for the window's notices).
std::map<QString, std::set<QString>> refusedPositions(const fs::path& data) {
    std::map<QString, std::set<QString>> refused;
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(data, ignored)) {
        const QString name = QString::fromStdString(entry.path().filename().string());
        static const QRegularExpression aerodromeFile(QStringLiteral("^APT(\\d{4})\\.txt$"),
                                                      QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch match = aerodromeFile.match(name);
        if (!match.hasMatch()) {
            continue;
        }
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::set<QString>& codes = refused[match.captured(1)];
        const orb::AerodromeIndex index = orb::AerodromeIndex::parse(bytes);
        for (const orb::AerodromeRecord& record : index.records()) {
            if (!orb::walk_positions::reads(std::string_view(record.position), 0)) {
                codes.insert(QString::fromStdString(record.icao));
            }
        }
    }
    return refused;
}

// The state file: a heading per step, what was said and opened during it, then the visible state;
// after each step the checks, on what `checkState` finds.
class Recorder {
  public:
    // What the step opened and said, and its title.
    using StateChecks = std::function<Breaches(const QStringList& opened, const QStringList& said, int number,
                                               const QString& step)>;
    // The state goes to `file`, the time each step took to times.txt beside it (not compared).
    Recorder(const fs::path& file, fs::path data, WalkDialogs& dialogs, NoDesktop& desktop, WalkChecks& checks,
             StateChecks checkState)
        : out_(file), times_(file.parent_path() / "times.txt"), data_(std::move(data)), dialogs_(dialogs),
          desktop_(desktop), checks_(checks), checkState_(std::move(checkState)) {
        normalise_.add(QString::fromStdString(data_.string()), QStringLiteral("<data>"));
        std::error_code ignored;
        normalise_.add(QString::fromStdString(fs::canonical(data_, ignored).string()),
                       QStringLiteral("<data>"));
        normalise_.add(QStringLiteral(ORBELINS_SAMPLE_DIR), QStringLiteral("<sample>"));
        normalise_.add(QString::fromStdString(walkData().string()), QStringLiteral("<sample>"));
        normalise_.add(QCoreApplication::applicationDirPath(), QStringLiteral("<bin>"));
    }

    void note(const QString& line) { notes_ << line; }

    // Breaches found within the step, ended with it.
    void check(const Breaches& found) { checks_.add(found); }

    // The data folder the steps from now on work on (the exit's copies), written "<data>" too.
    void useData(const fs::path& data) {
        data_ = data;
        normalise_.add(QString::fromStdString(data_.string()), QStringLiteral("<data>"));
        std::error_code ignored;
        normalise_.add(QString::fromStdString(fs::canonical(data_, ignored).string()),
                       QStringLiteral("<data>"));
    }

    // `text` (the update site's address) written `as` in the state file.
    void writeAs(const QString& text, const QString& as) { normalise_.add(text, as); }

    // Ends the run, saying where, when one step has lasted `seconds`: a job waiting for a click
    // (a pause) would otherwise hold it until the test's time limit.
    void watch(int seconds) {
        watchdog_.setInterval(1000);
        QObject::connect(&watchdog_, &QTimer::timeout, [this, seconds] {
            if (sinceLastStep_.elapsed() > seconds * 1000LL) {
                std::cerr << "the window walk is stuck: no step for " << seconds << " s after step " << count_
                          << "\n";
                std::_Exit(3);
            }
        });
        sinceLastStep_.start();
        watchdog_.start();
    }

    // A step: its heading, what was done, said and opened during it, what the windows show and
    // what the set-up gives them, then `more` (lines of the state only this step has).
    void step(const QString& what, const QStringList& more = {}) {
        heading(what);
        for (const QString& line : visibleState(normalise_)) {
            out_ << line.toStdString() << "\n";
        }
        for (const QString& line : QStringList{setupState()} + more) {
            out_ << normalise_(line).toStdString() << "\n";
        }
        out_.flush();
        Breaches found = checkState_(opened_, said_, count_, what);
        for (Breach& breach : found) {
            breach.control = normalise_(breach.control);
            breach.what = normalise_(breach.what);
        }
        checks_.normalisePending(normalise_);
        checks_.endStep(count_, what, std::move(found));
    }

    // A step that did nothing (its control is not shown): the heading alone.
    void heading(const QString& what) {
        settle();
        // The files of the data folder written by the step read as written at the fixed time, as
        // the sample's do (what the folders below hold is left: thousands of pages and pictures,
        // whose times nothing shows; a walk with the date moved shows the same).
        std::error_code ignored;
        for (const auto& entry : fs::directory_iterator(data_, ignored)) {
            fs::last_write_time(entry.path(), kNowFileTime, ignored);
        }
        out_ << "== step " << ++count_ << ": " << what.toStdString() << "\n";
        times_ << count_ << " " << sinceLastStep_.restart() << " ms " << what.toStdString() << std::endl;
        const auto write = [this](const char* key, const QStringList& lines) {
            int n = 0;
            for (const QString& line : lines) {
                out_ << key << "[" << ++n << "] " << oneLine(normalise_(line), 2000).toStdString() << "\n";
            }
        };
        write("did", notes_);
        write("said", dialogs_.said);
        write("opened", desktop_.opened);
        opened_ = desktop_.opened;
        said_ = dialogs_.said;
        notes_.clear();
        dialogs_.said.clear();
        desktop_.opened.clear();
    }
    int steps() const { return count_; }

    // What the windows show, with what was said and opened since the last step: the state a
    // gesture leaves, for comparing two moments within a step.
    QStringList snapshot() const {
        QStringList lines = visibleState(normalise_);
        lines += dialogs_.said;
        lines += desktop_.opened;
        return lines;
    }

  private:
    std::ofstream out_;
    std::ofstream times_;
    fs::path data_;
    WalkDialogs& dialogs_;
    NoDesktop& desktop_;
    WalkChecks& checks_;
    StateChecks checkState_;
    Normaliser normalise_;
    QStringList notes_;
    QStringList opened_;
    QStringList said_;
    int count_ = 0;
    QTimer watchdog_;
    QElapsedTimer sinceLastStep_;
};

bool typedIn(const QWidget* w) {
    if (const auto* edit = qobject_cast<const QLineEdit*>(w)) {
        return !edit->isReadOnly();
    }
    if (const auto* text = qobject_cast<const QPlainTextEdit*>(w)) {
        return !text->isReadOnly();
    }
    return false;
}

bool menuLabel(const QWidget* w) {
    return w->objectName().startsWith(QLatin1String("Btn(")) &&
           w->window()->objectName() == QLatin1String("Main");
}

// Whether `names` holds the object name of `w` or the name of its array, alone or after the name of
// its window ("Btn(6)", "Main/Command12(1)", "Main/Piste").
template <class Names> bool named(const Names& names, const QWidget* w) {
    const QString window = pathOf(w->window()) + QLatin1Char('/');
    for (const QString& name : {w->objectName(), w->objectName().section(QLatin1Char('('), 0, 0)}) {
        if (names.contains(name) || names.contains(window + name)) {
            return true;
        }
    }
    return false;
}

bool clickable(const QWidget* w) {
    if (qobject_cast<const QPushButton*>(w)) {
        return true;
    }
    return qobject_cast<const QLabel*>(w) &&
           ((w->testAttribute(Qt::WA_SetCursor) && w->cursor().shape() == Qt::PointingHandCursor) ||
            named(kClickedToo, w));
}

bool leftAlone(const QWidget* w) {
    return named(kLeftAlone, w);
}

bool pressedLast(const QWidget* w) {
    return named(kPressedLast, w);
}

class Tour {
  public:
    Tour(orb::MainWindow& main, Recorder& record) : main_(main), record_(record) {}

    void run() {
        record_.step(QStringLiteral("start"));
        walk(targetsIn(&main_), {}, 0);
        menu();
        std::set<QString> last;
        for (const QWidget* w : main_.findChildren<QWidget*>()) {
            if (pressedLast(w) && !menuLabel(w)) {
                last.insert(pathOf(w));
            }
        }
        for (const QString& path : last) {
            if (usable(find(path))) {
                press(path, kDeepest);
            } else {
                record_.heading(path + QStringLiteral(": not shown, left"));
            }
        }
        for (QWidget* window : shownWindows()) {
            if (window != &main_) {
                close(window);
            }
        }
        record_.step(QStringLiteral("end"));
    }

  private:
    enum class Kind { List, Box, Command };
    struct Target {
        QString path;
        Kind kind;
    };
    // A window or panel opened by a command is walked; what its own commands open is walked in
    // turn, down to this depth.
    static constexpr int kDeepest = 2;

    // The widget of that path, in the shown top-level window of the path's first name.
    static QWidget* find(const QString& path) {
        const QString windowPath = path.section(QLatin1Char('/'), 0, 0);
        for (QWidget* window : shownWindows()) {
            if (pathOf(window) != windowPath) {
                continue;
            }
            if (path == windowPath) {
                return window;
            }
            for (QWidget* w : window->findChildren<QWidget*>()) {
                if (!internalName(w->objectName()) && pathOf(w) == path) {
                    return w;
                }
            }
        }
        return nullptr;
    }

    static bool usable(const QWidget* w) { return w && w->isVisible() && w->isEnabled(); }

    // The controls of `window` the tour acts on, lists first, then boxes, then commands, each in
    // path order; only those of `only` when it is given. The menu labels have a round of their own.
    static std::vector<Target> targetsIn(QWidget* window, const std::set<QString>* only = nullptr) {
        std::map<QString, Kind> found;
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (!usable(w) || internalName(w->objectName()) || leftAlone(w) || pressedLast(w) ||
                menuLabel(w)) {
                continue;
            }
            const QString path = pathOf(w);
            if (only && !only->contains(path)) {
                continue;
            }
            if (qobject_cast<QListWidget*>(w)) {
                found.emplace(path, Kind::List);
            } else if (typedIn(w)) {
                found.emplace(path, Kind::Box);
            } else if (clickable(w)) {
                found.emplace(path, Kind::Command);
            }
        }
        std::vector<Target> targets;
        for (const Kind kind : {Kind::List, Kind::Box, Kind::Command}) {
            for (const auto& [path, k] : found) {
                if (k == kind) {
                    targets.push_back({path, kind});
                }
            }
        }
        return targets;
    }

    // The named widgets shown in `window`, by path, with the caption of each command.
    static std::map<QString, QString> shownIn(QWidget* window) {
        std::map<QString, QString> shown;
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (w->isVisible() && !internalName(w->objectName())) {
                const auto* label = qobject_cast<QLabel*>(w);
                const auto* button = qobject_cast<QPushButton*>(w);
                shown[pathOf(w)] = label ? label->text() : button ? button->text() : QString();
            }
        }
        return shown;
    }

    // Acts on each target in turn. A target an earlier step hid is brought back by `reopen` (the
    // command that showed it pressed again) when there is one, else left.
    void walk(const std::vector<Target>& targets, const std::function<void()>& reopen, int depth) {
        for (const Target& target : targets) {
            QWidget* w = find(target.path);
            if (!usable(w) && reopen) {
                reopen();
                w = find(target.path);
            }
            if (!usable(w)) {
                record_.heading(target.path + QStringLiteral(": not shown, left"));
                continue;
            }
            switch (target.kind) {
            case Kind::List:
                walkList(target.path);
                break;
            case Kind::Box:
                typeIn(target.path);
                break;
            case Kind::Command:
                press(target.path, depth);
                break;
            }
        }
    }

    void walkList(const QString& path) {
        auto* list = qobject_cast<QListWidget*>(find(path));
        if (list->count() > 1) {
            const int other = anotherRow(list);
            record_.note(
                QStringLiteral("clicked row %1 %2").arg(other).arg(oneLine(list->item(other)->text(), 120)));
            clickRow(list, other);
            record_.step(path + QStringLiteral(": click another row"));
        }
        list = qobject_cast<QListWidget*>(find(path));
        if (!usable(list) || list->count() == 0) {
            return;
        }
        const int highlighted = list->currentRow() < 0 ? 0 : list->currentRow();
        record_.note(QStringLiteral("clicked row %1").arg(highlighted));
        clickRow(list, highlighted);
        record_.step(path + QStringLiteral(": click the highlighted row"));
        for (const auto& [code, name] : {std::pair(Qt::Key_Down, "Down"), std::pair(Qt::Key_Down, "Down"),
                                         std::pair(Qt::Key_Up, "Up")}) {
            if (!key(code)) {
                record_.note(QStringLiteral("no widget has the focus"));
            }
            record_.step(path + QStringLiteral(": ") + QString::fromLatin1(name));
        }
        listGestures(path);
    }

    // The row beside the current one (the next, the one before for the last row), the first when
    // none is current or the list has one row.
    static int anotherRow(const QListWidget* list) {
        const int current = list->currentRow();
        return current < 0 || list->count() < 2 ? 0 : current + 1 < list->count() ? current + 1 : current - 1;
    }

    // The gestures with modifiers and on the empty space, each on the list of `path` while it is
    // shown with rows: Ctrl+click on its highlighted row, Ctrl+Space where the focus is, Shift+click
    // on another row, a left click under its last row.
    void listGestures(const QString& path) {
        const auto gesture = [this, &path](const QString& what,
                                           const std::function<void(QListWidget*)>& act) {
            auto* list = qobject_cast<QListWidget*>(find(path));
            if (!usable(list) || list->count() == 0) {
                record_.heading(path + QStringLiteral(": ") + what + QStringLiteral(": not shown, left"));
                return;
            }
            act(list);
            record_.step(path + QStringLiteral(": ") + what);
        };
        gesture(QStringLiteral("Ctrl+click the highlighted row"), [this](QListWidget* list) {
            const int row = list->currentRow() < 0 ? 0 : list->currentRow();
            record_.note(QStringLiteral("ctrl-clicked row %1").arg(row));
            clickRow(list, row, Qt::ControlModifier);
        });
        gesture(QStringLiteral("Ctrl+Space"), [this](QListWidget*) {
            if (!key(Qt::Key_Space, QStringLiteral(" "), Qt::ControlModifier)) {
                record_.note(QStringLiteral("no widget has the focus"));
            }
        });
        gesture(QStringLiteral("Shift+click another row"), [this](QListWidget* list) {
            const int row = anotherRow(list);
            record_.note(QStringLiteral("shift-clicked row %1 %2")
                             .arg(row)
                             .arg(oneLine(list->item(row)->text(), 120)));
            clickRow(list, row, Qt::ShiftModifier);
        });
        gesture(QStringLiteral("click under the last row"), [this](QListWidget* list) {
            if (!clickUnderLastRow(list)) {
                record_.note(QStringLiteral("the rows fill the view: no space under the last row, no click"));
            }
        });
    }

    void typeIn(const QString& path) {
        QWidget* box = find(path);
        const QString text = textFor(box);
        click(box);
        if (!type(text)) {
            record_.note(QStringLiteral("no widget has the focus"));
        }
        record_.step(path + QStringLiteral(": click and type ") + text);
        if (!key(Qt::Key_Backspace)) {
            record_.note(QStringLiteral("no widget has the focus"));
        }
        record_.step(path + QStringLiteral(": Backspace"));
    }

    // A command pressed again as the user presses it; a menu label is shown first, as the pointer
    // passing over its menu shows it (its menu itself may be closed).
    static bool pressAgain(const QString& path) {
        QWidget* w = find(path);
        const bool entry = w && menuLabel(w);
        if (entry) {
            w->show();
        }
        if (!w || !w->isEnabled() || !(entry || w->isVisible())) {
            return false;
        }
        click(w);
        return true;
    }

    // Presses the command of `path`, then walks what it opened: each new window (then closed),
    // and the controls it showed in its own window.
    void press(const QString& path, int depth) {
        QWidget* command = find(path);
        const QString windowPath = pathOf(command->window());
        const QList<QWidget*> windowsBefore = shownWindows();
        const std::map<QString, QString> shownBefore = shownIn(command->window());
        if (qobject_cast<QLabel*>(command)) {
            otherButtons(path);
            command = find(path);
            if (!command) {
                record_.heading(path + QStringLiteral(": not shown, left"));
                return;
            }
        }
        if (const auto* label = qobject_cast<QLabel*>(command)) {
            record_.note(QStringLiteral("caption ") + oneLine(label->text(), 120));
        } else if (const auto* button = qobject_cast<QPushButton*>(command)) {
            record_.note(QStringLiteral("caption ") + oneLine(button->text(), 120));
        }
        if (doubleClicked(command)) {
            pressTwice(command, path);
        } else {
            click(command);
        }
        updateEnded();
        record_.step(path + QStringLiteral(": press"));
        if (depth >= kDeepest) {
            return;
        }
        const auto reopen = [this, path](const QString& what) {
            return [this, path, what] {
                if (pressAgain(path)) {
                    record_.step(what + QStringLiteral(": shown again by ") + path);
                }
            };
        };
        for (QWidget* opened : shownWindows()) {
            if (windowsBefore.contains(opened)) {
                continue;
            }
            const QString name = pathOf(opened);
            if (walkedWindows_.insert(name).second) {
                walk(targetsIn(opened), reopen(name), depth + 1);
            }
            if (QWidget* still = find(name); still && still != &main_) {
                close(still);
            }
        }
        QWidget* host = find(windowPath);
        if (!host || !walkedPanels_.insert(path).second) {
            return;
        }
        // What the command showed, and the commands it gave another caption (the runway labels
        // that name approaches instead of dimensions, and open the minima then).
        std::set<QString> fresh;
        for (const auto& [shown, caption] : shownIn(host)) {
            const auto before = shownBefore.find(shown);
            if (before == shownBefore.end() || before->second != caption) {
                fresh.insert(shown);
            }
        }
        if (!fresh.empty()) {
            walk(targetsIn(host, &fresh), reopen(windowPath), depth + 1);
        }
    }

    // Waits while an update the press started runs (its transfers end by their own limits, the
    // site being this machine's), its boxes answered as they come; the step's watchdog ends a run
    // that never ends.
    void updateEnded() {
        const orb::UpdateCommands* updates = main_.updateCommands();
        while (updates && updates->running()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        settle();
    }

    // Whether a press on `w` is a double click: a control named as a label or an image (whatever
    // its class), but those with a double-click handler of their own.
    static bool doubleClicked(const QWidget* w) {
        const QString name = w->objectName();
        return (name.startsWith(QLatin1String("Label")) || name.startsWith(QLatin1String("Image"))) &&
               !named(kDoubleClickHandlers, w);
    }

    // A double click on `command`: its first click, then its second half while the control is
    // still shown and enabled; the state after the second half must be the state after the first
    // click (actedOnce).
    void pressTwice(QWidget* command, const QString& path) {
        QPointer<QWidget> target(command);
        click(command);
        settle();
        if (!target || !target->isVisible() || !target->isEnabled()) {
            record_.note(QStringLiteral("double click: the first click left nothing to click again"));
            return;
        }
        const QStringList afterClick = record_.snapshot();
        secondHalfOfADoubleClick(target);
        settle();
        record_.note(QStringLiteral("double click"));
        record_.check(actedOnce(path, afterClick, record_.snapshot()));
    }

    // A right click, then a middle click, on the label of `path` (while it is there), each a step;
    // a window either opened is closed at once.
    void otherButtons(const QString& path) {
        for (const auto& [button, name] :
             {std::pair(Qt::RightButton, "right click"), std::pair(Qt::MiddleButton, "middle click")}) {
            QWidget* label = find(path);
            if (!label) {
                record_.heading(path + QStringLiteral(": ") + QString::fromLatin1(name) +
                                QStringLiteral(": not shown, left"));
                continue;
            }
            const QList<QWidget*> before = shownWindows();
            click(label, button);
            record_.step(path + QStringLiteral(": ") + QString::fromLatin1(name));
            for (QWidget* opened : shownWindows()) {
                if (!before.contains(opened) && opened != &main_) {
                    close(opened);
                }
            }
        }
    }

    void close(QWidget* window) {
        const QString name = pathOf(window);
        window->close();
        record_.step(name + QStringLiteral(": close"));
    }

    // Every menu command in index order (those that change the cycle for good last); the cycle
    // switch is pressed a second time, back to the first cycle.
    void menu() {
        orb::MainControlsWidget* controls = main_.controls();
        QList<int> order;
        QList<int> last;
        for (int i : controls->indexes(QStringLiteral("Btn"))) {
            if (!leftAlone(controls->Btn(i))) {
                (pressedLast(controls->Btn(i)) ? last : order) << i;
            }
        }
        for (int i : order + last) {
            QLabel* entry = controls->Btn(i);
            entry->show();
            const bool cycleSwitch = entry->text().startsWith(QLatin1String("Voir "));
            press(pathOf(entry), cycleSwitch ? kDeepest : 0);
            if (cycleSwitch) {
                pressAgain(pathOf(entry));
                record_.step(pathOf(entry) + QStringLiteral(": press again, back to the first cycle"));
            }
        }
    }

    orb::MainWindow& main_;
    Recorder& record_;
    std::set<QString> walkedWindows_;
    std::set<QString> walkedPanels_;
};

// The files of the places the exit offers to clean (EXP, Couloir, the KML files of the data folder
// itself), by their path in the data folder.
std::set<QString> exportPlaceFiles(const fs::path& data) {
    std::set<QString> files;
    std::error_code ignored;
    for (auto entry = fs::recursive_directory_iterator(data, ignored);
         entry != fs::recursive_directory_iterator(); entry.increment(ignored)) {
        const fs::path name = entry->path().lexically_relative(data);
        const std::string top = name.begin()->string();
        const bool inPlace = top == "EXP" || top == "Couloir" ||
                             (name == name.filename() && entry->path().extension() == ".kml");
        if (inPlace && entry->is_regular_file(ignored)) {
            files.insert(QString::fromStdString(name.generic_string()));
        }
    }
    return files;
}

QString joined(const std::set<QString>& names) {
    return oneLine(QStringList(names.begin(), names.end()).join(QLatin1Char('|')));
}

// What the checks read of the walk after each step: the windows shown, and the main window it
// walks with the aerodromes of its data whose position does not read.
struct CheckedWalk {
    WalkChecks checks{std::cerr};
    std::map<QString, std::set<QString>> refused;
    orb::MainWindow* window = nullptr;
    UnreadFiles unread;
    RepeatedBoxes boxes;

    std::set<const QWidget*> shownBefore; // the windows shown after the step before

    Breaches afterStep(const QStringList& opened, const QStringList& said, int step, const QString& title) {
        Breaches found;
        const auto add = [&found](const Breaches& more) { found.insert(found.end(), more.begin(), more.end()); };
        // Whether the step showed a window that was not shown before it.
        bool windowShown = false;
        std::set<const QWidget*> shownNow;
        for (QWidget* shown : shownWindows()) {
            shownNow.insert(shown);
            windowShown = windowShown || !shownBefore.count(shown);
        }
        shownBefore = std::move(shownNow);
        for (QWidget* shown : shownWindows()) {
            add(fitsTheScreen(shown, false));
            add(textsReadRight(shown));
            for (const QWidget* w : shown->findChildren<QWidget*>()) {
                if (const auto* label = qobject_cast<const QLabel*>(w); label && label->isVisible()) {
                    unread.heard(label->text());
                    unread.heard(label->toolTip());
                }
            }
        }
        for (const QString& message : checks.messagesHeard()) {
            unread.heard(message);
        }
        // The command the step acted on: its title up to the gesture, or the command that showed a
        // window again ("Form2: shown again by Main/…/Btn(8)").
        const QString command = title.contains(QLatin1String(": shown again by "))
                                    ? title.section(QStringLiteral(": shown again by "), 1)
                                    : title.section(QStringLiteral(": "), 0, 0);
        for (const QString& box : said) {
            unread.heard(box);
            // The rule holds the main window's own boxes, which come back with a rebuild of its lists;
            // a box titled by another window, or said as the step opened a window, answers that
            // window's command (a check refused, a comparison made) and is said at each asking.
            const QString text = box.section(QLatin1Char(' '), 1);
            if ((box.startsWith(QLatin1String("[info] ")) || box.startsWith(QLatin1String("[warning] "))) &&
                text.startsWith(QLatin1String("Orbelins: ")) && !windowShown) {
                add(boxes.said(text, command, step));
            }
        }
        add(unread.changed());
        if (window && window->isVisible()) {
            add(statusMessageSeen(window->statusBar()));
            const auto* code = window->findChild<QLineEdit*>(QStringLiteral("T(0)"));
            const auto cycle = refused.find(QString::fromStdString(window->state().shownRecordCycle));
            if (code && code->isVisible() && cycle != refused.end() && cycle->second.count(code->text())) {
                add(nothingAtARefusedPlace(window, code->text(), opened));
            }
        }
        add(checks.messagesReplaced());
        return found;
    }
};

// The main window on `data` as the start shows it, on LFPO, at 1600x1000, its status bar watched
// from before its start; null when the data did not load.
std::unique_ptr<orb::MainWindow> startWindow(const fs::path& data, const orb::Clock& clock,
                                             orb::Settings& settings, WalkDialogs& dialogs, CheckedWalk& walk) {
    walk.unread.start(data);
    walk.boxes.start(data);
    auto window = std::make_unique<orb::MainWindow>(data, clock, settings, dialogs);
    // A personal computer, whatever this machine is named: "Mise A Jour" is the web update.
    if (orb::UpdateCommands* updates = window->updateCommands()) {
        updates->setComputerName([] { return std::string("PC-WALK"); });
    }
    walk.checks.watch(window->statusBar());
    walk.window = window.get();
    if (!window->Form_Load()) {
        walk.window = nullptr;
        return nullptr;
    }
    window->resize(1600, 1000);
    window->show();
    activate(window.get());
    return window;
}

// The exit on a fresh copy of the sample (`data`), in a window of its own: the start, a point file
// written, then "Quitter" with the offer to delete the files of this run answered `yes` or not.
// The step of "Quitter" writes the files of the offer's places the exit deleted and kept, and the
// settings it saved.
void walkTheExit(const fs::path& data, bool yes, const orb::Clock& clock, WalkDialogs& dialogs,
                 Recorder& record, CheckedWalk& walk) {
    const QString round =
        yes ? QStringLiteral("exit, offer answered Oui: ") : QStringLiteral("exit, offer answered Non: ");
    copyData(data);
    orb::test::dateFilesFrom(data, kNow);
    record.useData(data);
    orb::MemorySettings settings;
    settings.save("data", "last", "LFPO");
    std::unique_ptr<orb::MainWindow> window = startWindow(data, clock, settings, dialogs, walk);
    if (!window) {
        std::cerr << "the sample did not load for the exit\n";
        std::exit(1);
    }
    record.step(round + QStringLiteral("start"));
    for (const QString& path : {kWritesAKml, kExit}) {
        QWidget* command = nullptr;
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (pathOf(w->window()) + QLatin1Char('/') + w->objectName() == path) {
                command = w;
            }
        }
        if (!command || !command->isVisible() || !command->isEnabled()) {
            record.heading(round + path + QStringLiteral(": not shown, left"));
            continue;
        }
        const bool exit = path == kExit;
        const std::set<QString> filesBefore = exportPlaceFiles(data);
        const std::map<std::string, std::string> settingsBefore = settings.values();
        dialogs.yes = !exit || yes;
        click(command);
        dialogs.yes = true;
        QStringList more;
        if (exit) {
            const std::set<QString> filesAfter = exportPlaceFiles(data);
            std::set<QString> deleted;
            std::set_difference(filesBefore.begin(), filesBefore.end(), filesAfter.begin(), filesAfter.end(),
                                std::inserter(deleted, deleted.end()));
            more << QStringLiteral("exit-files deleted ") + joined(deleted) + QStringLiteral(" kept ") +
                        joined(filesAfter);
            QStringList saved;
            for (const auto& [key, value] : settings.values()) {
                if (const auto before = settingsBefore.find(key);
                    before == settingsBefore.end() || before->second != value) {
                    saved << QString::fromStdString(key + "=" + value);
                }
            }
            more << QStringLiteral("exit-settings ") + oneLine(saved.join(QLatin1Char('|')));
            walk.checks.add(stillShownAfterTheExit(shownWindows()));
        }
        record.step(round + path + QStringLiteral(": press"), more);
    }
    walk.window = nullptr;
    window.reset();
    settle();
}

void BM_WindowWalk(benchmark::State& state) {
    const char* dir = std::getenv("ORBELINS_DUMP_DIR");
    if (!dir) {
        std::cerr << "ORBELINS_DUMP_DIR not set\n";
        std::exit(1);
    }
    const fs::path out = dir;
    const fs::path data = out / "data";
    fs::remove_all(out);
    fs::create_directories(out);
    copyData(data);
    orb::test::dateFilesFrom(data, kNow);
    const fs::path exitCopies[] = {out / "exit-non", out / "exit-oui"};
    // The update site, on this machine, for the whole walk.
    const fs::path site = out / "site";
    makeUpdateSite(site, data);
    const orb::test::LocalHttpServer server(site);
    if (server.port() == 0) {
        std::cerr << "the walk's update site did not start (python3 -m http.server)\n";
        std::exit(1);
    }
    const std::string siteAddress = "http://127.0.0.1:" + std::to_string(server.port());
    // The desktop's numbers as a French desktop has them (where that locale is installed), then
    // the application set up over them as the program's main sets it up.
    if (!std::setlocale(LC_NUMERIC, "fr_FR.UTF-8")) {
        std::setlocale(LC_NUMERIC, "C.UTF-8");
    }
#ifdef ORBELINS_WALK_SETS_UP_THE_APPLICATION
    orb::prepareApplication(*qApp);
#endif
    const orb::FixedClock clock{kNow};
    orb::MemorySettings settings;
    settings.save("data", "last", "LFPO");
    settings.save("data", orb::kUpdateSiteKey, siteAddress);
    settings.save("data", orb::kUpdateSitePlainHttpKey, "1");
    CheckedWalk walk;
    walk.refused = refusedPositions(data);
    WalkDialogs dialogs(walk.checks);
    NoDesktop desktop;
    if (const QScreen* screen = QGuiApplication::primaryScreen(); !screen || screen->geometry() != kScreenRect) {
        walk.checks.add({{QStringLiteral("<screen>"),
                          QStringLiteral("the walk runs on a %1 screen, not on the 1600x1000 one the checks measure "
                                         "against (QT_QPA_PLATFORM=offscreen:configfile=tests/fixtures/screens/"
                                         "offscreen-1600x1000.json)")
                              .arg(screen ? rectText(screen->geometry()) : QStringLiteral("missing"))}});
    }
    for (auto _ : state) {
        Recorder record(
            out / "walk.txt", data, dialogs, desktop, walk.checks,
            [&walk](const QStringList& opened, const QStringList& said, int number, const QString& title) {
                return walk.afterStep(opened, said, number, title);
            });
        record.writeAs(QString::fromStdString(siteAddress), QStringLiteral("<site>"));
        // The settings file a message names (the decoder's setting), under this machine's home.
        record.writeAs(QDir::homePath(), QStringLiteral("<home>"));
        record.watch(300);
        std::unique_ptr<orb::MainWindow> window = startWindow(data, clock, settings, dialogs, walk);
        if (!window) {
            std::cerr << "the sample did not load\n";
            std::exit(1);
        }
        Tour(*window, record).run();
        walk.window = nullptr;
        window.reset();
        settle();
        walkTheExit(exitCopies[0], false, clock, dialogs, record, walk);
        walkTheExit(exitCopies[1], true, clock, dialogs, record, walk);
        std::cout << "window walk: " << record.steps() << " steps written to " << (out / "walk.txt").string()
                  << "\n";
    }
    // What broke, in checks.txt beside the state file (empty when nothing did); a walk that broke
    // a check reports an error and, once the benchmarks have reported, ends with exit code 2.
    const QStringList broken = walk.checks.summary();
    {
        std::ofstream file(out / "checks.txt");
        for (const QString& line : broken) {
            file << line.toStdString() << "\n";
        }
    }
    // The copy of the sample with all the walk wrote (0.4 GB) stays for a look only when asked
    // (tools/window-walk-compare asks): ctest's run keeps the state file alone.
    if (!std::getenv("ORBELINS_WALK_KEEP_DATA")) {
        std::error_code ignored;
        fs::remove_all(data, ignored);
        for (const fs::path& copy : exitCopies) {
            fs::remove_all(copy, ignored);
        }
    }
    if (!broken.isEmpty()) {
        std::cout << "window walk: " << broken.size() << " check(s) broken, written to "
                  << (out / "checks.txt").string() << ":\n";
        for (const QString& line : broken) {
            std::cout << "  " << line.toStdString() << "\n";
        }
        state.SkipWithError("the window walk broke its checks");
        orb::bench::releaseBeforeTheApplication([] {
            std::cout.flush();
            std::cerr.flush();
            std::fflush(nullptr);
            std::_Exit(2);
        });
    }
}
BENCHMARK(BM_WindowWalk)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace
