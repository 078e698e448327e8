// Every label of every window, on a copy of the sample, each window opened and its labels built (the
// FMS content window on a file, the list tool's FMS data sets): a right click, a middle click and
// a double click of either button on it do nothing. No file of the data folder is written, nothing
// is handed to the desktop or the browser, nothing is said or asked, the clipboard keeps what it
// held, and the windows show what they showed. The pictures that give the right button a meaning
// of their own (a copy to the clipboard) are named below with it. And a left double click on a
// label that acts when clicked is one click and then a double click: its second press runs only
// the label's double-click handler, where it has one, and the release that ends it nothing. A
// control the forms name a label or a picture (Label…, Image…) is a label whatever widget draws it
// (a push button among the commands): it is walked by its name.
#include "mainwindow/SampleMainWindow.h"
#include "mainwindow/ShownControls.h"
#include "common/ui/LabelClicks.h"
#include "support/ListClicks.h"
#include "support/ScriptedFtpGreeter.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace orb {
namespace {

namespace fs = std::filesystem;

const FixedClock kDec13(makeLocalDateTime(2026, 12, 13, 10, 45, 50));

// The web addresses the program asks the desktop to open, recorded instead of opened.
class WebOpens : public QTextBrowser {
  public:
    WebOpens() {
        for (const char* scheme : {"http", "https"}) {
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "setSource");
        }
    }
    ~WebOpens() override {
        for (const char* scheme : {"http", "https"}) {
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
        }
    }
    WebOpens(const WebOpens&) = delete;
    WebOpens& operator=(const WebOpens&) = delete;

    QStringList opened;

  protected:
    void doSetSource(const QUrl& url, QTextDocument::ResourceType) override { opened << url.toString(); }
};

// The labels whose right button copies their picture to the clipboard: the runway chart, the MSA
// diagram and the caption over it, which answers as the diagram. Their middle button does nothing.
const std::map<std::string, const char*> kRightButtonCopies = {
    {"Main/Carte", "the runway chart: the right button copies it"},
    {"Main/PicMSA", "the MSA diagram: the right button copies it"},
    {"Main/Label12", "the caption over the MSA diagram answers as the diagram"},
};

// The data folder's files by name, with their size and time of writing.
std::map<std::string, std::tuple<std::uintmax_t, fs::file_time_type>> folderState(const fs::path& folder) {
    std::map<std::string, std::tuple<std::uintmax_t, fs::file_time_type>> out;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            out[fs::relative(entry.path(), folder).string()] = {entry.file_size(), entry.last_write_time()};
        }
    }
    return out;
}

QString clipboardContent() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data) {
        return {};
    }
    QString out = data->text();
    if (data->hasImage()) {
        const QImage image = qvariant_cast<QImage>(data->imageData());
        out += QStringLiteral(" picture %1x%2").arg(image.width()).arg(image.height());
    }
    return out;
}

// A click and a double click (press, release, the second press as a double click, release) of
// `button` in the middle of `label`.
void clickAndDoubleClick(QWidget* label, Qt::MouseButton button) {
    const QPoint at = label->rect().center();
    QTest::mouseClick(label, button, {}, at);
    QTest::mousePress(label, button, {}, at);
    QTest::mouseRelease(label, button, {}, at);
    QMouseEvent second(QEvent::MouseButtonDblClick, at, label->mapToGlobal(at), button, button, {});
    QApplication::sendEvent(label, &second);
    QTest::mouseRelease(label, button, {}, at);
}

// The labels with a double-click handler of their own, with what it does.
const std::map<std::string, const char*> kDoubleClickHandlers = {
    {"Main/Label2(27)", "\"LDA:\": the table of the limiting data"},
    {"Main/Label21(19)", "\"Algo 2016\": the other algorithm"},
    {"Main/Label41", "the route paste panel's hint: the sample plan pasted"},
    {"Alternate/Label16", "the programme window's waiting panel: fifty more one-liners"},
};

struct Bench : test::SampleMainWindow {
    Bench() : SampleMainWindow(kDec13, "LFPO") {}
    WebOpens web;
    std::unique_ptr<test::ScriptedFtpGreeter> ftp; // the company's server, when a row needs one
};

// Labels never clicked with the left button here, by window and object name, with the reason:
// they reach a server or another program (as the window walk leaves them), or show only while the
// start-up reads the files.
const std::map<std::string, const char*> kLeftAlone = {
    {"Main/Btn(6)", "a page of the web (a server)"},
    {"Main/Btn(27)", "starts the update tool"},
    {"Main/Btn(28)", "asks the update server"},
    {"Main/Btn(47)", "asks the update server"},
    {"Main/Btn(59)", "starts the chart viewer"},
    {"Main/Btn(85)", "starts the chart viewer"},
    {"Main/Btn(86)", "starts the chart viewer"},
    {"Main/Btn(87)", "starts the chart viewer"},
    {"Main/Btn(88)", "starts the chart viewer"},
    {"Main/Btn(89)", "starts the chart viewer"},
    {"Main/Btn(90)", "starts the chart viewer"},
    {"Main/Btn(91)", "starts the chart viewer"},
    {"Main/Btn(92)", "starts the chart viewer"},
    {"Main/Btn(93)", "starts the chart viewer"},
    {"Main/Image5(7)", "the map on line (a server)"},
    {"Main/Image12", "the company's page (a server)"},
    {"Main/Label2(15)", "the company's page (a server)"},
    {"Main/Label16(0)", "a web site"},
    {"Main/Label16(1)", "a web site"},
    {"Main/Label16(2)", "a web site"},
    {"Main/Label21(18)", "the help pages (a server)"},
    {"spla/Image1", "the splash window, shown while the start-up reads the files: the home page"},
    {"spla/Label2", "the splash window, shown while the start-up reads the files: the home page"},
    {"spla/Label3", "the splash window, shown while the start-up reads the files: the home page"},
};

std::string pathOf(const QWidget* w) {
    return (w->window()->objectName() + QLatin1Char('/') + w->objectName()).toStdString();
}

// What a user can see the program do: the windows' controls, the data folder's files, what it
// said or asked, what it handed to the desktop or the browser, the clipboard.
struct Seen {
    QStringList shown;
    std::map<std::string, std::tuple<std::uintmax_t, fs::file_time_type>> files;
    QStringList said;
    QStringList opened;
    QString clipboard;
    bool operator==(const Seen&) const = default;
};

// What a write leaves in the data folder, cheaply enough to be read after every gesture once an
// export has written thousands of files: each folder's time (every output is renamed into place,
// which dates its folder), and the size and time of each file of the folder itself (where the
// few files written in place live).
std::map<std::string, std::tuple<std::uintmax_t, fs::file_time_type>> writesIn(const fs::path& folder) {
    std::map<std::string, std::tuple<std::uintmax_t, fs::file_time_type>> out;
    out["./"] = {0, fs::last_write_time(folder)};
    for (auto it = fs::recursive_directory_iterator(folder); it != fs::recursive_directory_iterator(); ++it) {
        const std::string name = it->path().lexically_relative(folder).string();
        if (it->is_directory()) {
            out[name + "/"] = {0, it->last_write_time()};
        } else if (it.depth() == 0 && it->is_regular_file()) {
            out[name] = {it->file_size(), it->last_write_time()};
        }
    }
    return out;
}

Seen seen(const Bench& b) {
    return {test::shownControls(b), writesIn(b.tmp.path()),
            b.dialogs.messages + b.dialogs.questions + b.dialogs.inputs + b.dialogs.passwordPrompts,
            b.desktop.opened + b.web.opened, clipboardContent()};
}

std::string differences(const Seen& now, const Seen& before) {
    std::string out = test::shownDifferences(now.shown, before.shown);
    for (const auto& [file, state] : now.files) {
        const auto was = before.files.find(file);
        if (was == before.files.end() || was->second != state) {
            out += "\n  wrote " + file;
        }
    }
    for (qsizetype i = before.said.size(); i < now.said.size(); ++i) {
        out += "\n  said " + now.said[i].left(200).toStdString();
    }
    for (qsizetype i = before.opened.size(); i < now.opened.size(); ++i) {
        out += "\n  opened " + now.opened[i].toStdString();
    }
    if (now.clipboard != before.clipboard) {
        out += "\n  copied " + now.clipboard.left(100).toStdString();
    }
    return out;
}

// The windows of the program now shown.
std::set<QWidget*> shownWindows() {
    std::set<QWidget*> out;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible()) {
            out.insert(w);
        }
    }
    return out;
}

// A control the forms name a label or a picture, whatever widget draws it.
bool namedLabelOrPicture(const QWidget* w) {
    return w->objectName().startsWith(QLatin1String("Label")) ||
           w->objectName().startsWith(QLatin1String("Image"));
}

// The controls a left double click is tried on: the labels that act when clicked, and every other
// widget the forms name a label or a picture (a button that stands for one acts once too).
bool walked(const QWidget* w) {
    return qobject_cast<const QLabel*>(w) ? answersLeftButton(w) : namedLabelOrPicture(w);
}

// The controls of every window that are labels: the QLabels, and the other widgets the forms name
// a label or a picture.
std::vector<QWidget*> labelsOf(const QWidget* window) {
    std::vector<QWidget*> out;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (qobject_cast<QLabel*>(w) || namedLabelOrPicture(w)) {
            out.push_back(w);
        }
    }
    return out;
}

// A row: a window (or a panel of the main window) opened as a user opens it, and the labels of it
// that are clicked, each where it is shown.
struct LeftRow {
    const char* name;
    std::function<void(Bench&)> open;
    std::function<bool(const QWidget*)> inRow;
    std::vector<std::string> mustReach; // labels the row must have double-clicked
};
void PrintTo(const LeftRow& row, std::ostream* out) { *out << row.name; }

bool isMenuEntry(const QWidget* label) {
    return label->window()->objectName() == QLatin1String("Main") &&
           label->objectName().startsWith(QLatin1String("Btn("));
}

// The menu entries from `first` to `last` (their commands run each in turn: a row of them takes
// a while).
std::function<bool(const QWidget*)> menuEntries(int first, int last) {
    return [first, last](const QWidget* label) {
        if (!isMenuEntry(label)) {
            return false;
        }
        const int index = label->objectName().mid(4).chopped(1).toInt();
        return index >= first && index <= last;
    };
}

bool inside(const QWidget* w, const char* ancestor) {
    for (const QWidget* up = w->parentWidget(); up; up = up->parentWidget()) {
        if (up->objectName() == QLatin1String(ancestor)) {
            return true;
        }
    }
    return false;
}

std::function<bool(const QWidget*)> ofWindow(const char* window) {
    return [window](const QWidget* label) { return label->window()->objectName() == QLatin1String(window); };
}

// The labels named `names` of the window `window`.
std::function<bool(const QWidget*)> named(const char* window, std::set<QString> names) {
    return [window, names](const QWidget* label) {
        return label->window()->objectName() == QLatin1String(window) && names.contains(label->objectName());
    };
}

void loadZq2612(Bench& b) {
    b.clickMenu(51); // "FMS"
    test::clickText(b.in<QListWidget>("ForFMS", "File1"), QStringLiteral("ZQ2612.ini"));
}

// The programme window's waiting panel, as a refresh shows it while the schedule is fetched from
// a server that greets and then says nothing more, after a programme file brought its draw button.
void fetchingSchedule(Bench& b) {
    b.ftp = std::make_unique<test::ScriptedFtpGreeter>("220 Serveur de la compagnie");
    ASSERT_GT(b.ftp->port(), 0);
    b.settings.save("data", "FtpHote", "127.0.0.1");
    b.settings.save("data", "FtpPort", std::to_string(b.ftp->port()));
    b.settings.save("data", "FtpUtilisateur", "CIE\\pilote00001");
    b.dialogs.passwordAnswer = QStringLiteral("s3cr3tPa55w");
    b.window->state().companyNetwork = -1;
    b.clickMenu(39); // "Programme Dégagement"
    // "Fichiers", "Créer un fichier Programme", "Actualiser le programme".
    for (const char* command : {"Command6", "Command10", "Command18"}) {
        QTest::mouseClick(b.in<QPushButton>("Alternate", command), Qt::LeftButton);
    }
    ASSERT_TRUE(b.in("Alternate", "Frame7")->isVisible());
    ASSERT_TRUE(b.in("Alternate", "Command24")->isVisible());
}

// The programme window on LFPG, a destination of the catalogue whose map "Enregistrer la carte"
// saves, with its delta and the check of the new flights ("Exp" shown).
void programmeDelta(Bench& b) {
    b.clickMenu(39); // "Programme Dégagement"
    auto* code = b.in<QLineEdit>("Alternate", "Text2");
    ASSERT_NE(code, nullptr);
    code->clear();
    QTest::keyClicks(code, QStringLiteral("LFPG"));
    auto* destinations = b.in<QListWidget>("Alternate", "List1");
    ASSERT_TRUE(destinations->currentItem() && destinations->currentItem()->text() == QStringLiteral("LFPG"));
    QTest::mouseClick(b.in<QPushButton>("Alternate", "Command21"), Qt::LeftButton); // "Delta"
    ASSERT_TRUE(b.in("Alternate", "Frame8")->isVisible());
    ASSERT_TRUE(b.in("Alternate", "Label23")->isVisible());
}

const LeftRow kLeftRows[] = {
    // The menu entries, each shown first as the pointer passing over its menu shows it.
    {"Menu0To23", {}, menuEntries(0, 23), {"Main/Btn(2)"}},
    {"Menu24To47", {}, menuEntries(24, 47), {"Main/Btn(37)"}},
    {"Menu48To71", {}, menuEntries(48, 71), {"Main/Btn(57)"}},
    {"Menu72To93", {}, menuEntries(72, 93), {"Main/Btn(81)"}},
    // The runway labels write a runway end's point file in plain mode.
    {"MainWindow",
     {},
     [](const QWidget* label) {
         return label->window()->objectName() == QLatin1String("Main") && !isMenuEntry(label) &&
                !inside(label, "Fraregrou(2)") && !inside(label, "Fraregrou(0)");
     },
     {"Main/Piste(0)", "Main/Image9"}},
    {"LandingDistancePanel",
     [](Bench& b) {
         b.clickMenu(37); // "LDA Mini": the panel in its menu, shown as the pointer over the menu shows it
         b.controls->Fraregrou(8)->show();
     },
     [](const QWidget* label) { return !isMenuEntry(label) && inside(label, "Fraregrou(2)"); },
     {"Main/Label2(27)", "Main/Label21(19)"}},
    {"RoutePastePanel",
     [](Bench& b) { b.clickMenu(31); },
     [](const QWidget* label) { return !isMenuEntry(label) && inside(label, "Fraregrou(0)"); },
     {"Main/Label41"}},
    {"FmsContentWindow", loadZq2612, ofWindow("ForFMS"), {}},
    // The batch export prepared ("Exporter"): its boxes and "Tous / Aucun", which ticks or unticks
    // them all.
    {"PavementWindow",
     [](Bench& b) {
         b.clickMenu(57); // "ACN/PCN"
         auto* exporter = b.in<QPushButton>("PCNForm", "Command3");
         ASSERT_TRUE(exporter && exporter->isVisible());
         QTest::mouseClick(exporter, Qt::LeftButton);
         ASSERT_EQ(exporter->text(), "Go");
     },
     ofWindow("PCNForm"),
     {"PCNForm/LabTousAucun"}},
    {"ProgrammeWaitingPanel", fetchingSchedule, ofWindow("Alternate"), {"Alternate/Label16"}},
    // The labels and the picture the programme window draws as buttons: each acts once.
    {"ProgrammeDelta",
     programmeDelta,
     named("Alternate", {"Image1", "Label19", "Label21", "Label23"}),
     {"Alternate/Image1", "Alternate/Label19", "Alternate/Label21", "Alternate/Label23"}},
    {"ProgrammeDeltaHidden", programmeDelta, named("Alternate", {"Label20"}), {"Alternate/Label20"}},
    {"ComparisonWindow", [](Bench& b) { b.clickMenu(8); }, ofWindow("Form2"), {}},
    {"ListTool",
     [](Bench& b) {
         b.clickMenu(35);
         QTest::mouseClick(b.in<QLabel>("NomTerrain", "Label5"), Qt::LeftButton); // "Nav Database"
     },
     ofWindow("NomTerrain"),
     {}},
};

TEST(LabelClicksTable, TheRightAndMiddleButtonsDoNothingOnAnyLabelOfAnyWindow) {
    Bench b;
    ASSERT_TRUE(b.loaded);
    // Every window, and the labels they build once a file or a list is chosen: the FMS content
    // window's type labels, the list tool's FMS data sets.
    for (int menu : {51, 39, 57, 8, 1, 58, 35}) { // FMS, programme, pavement, comparison, countries,
        b.clickMenu(menu);                        // abbreviations, list tool
    }
    auto* fmsFiles = b.in<QListWidget>("ForFMS", "File1");
    ASSERT_NE(fmsFiles, nullptr);
    const auto zq = fmsFiles->findItems(QStringLiteral("ZQ2612.ini"), Qt::MatchExactly);
    ASSERT_EQ(zq.size(), 1);
    QTest::mouseClick(fmsFiles->viewport(), Qt::LeftButton, {},
                      fmsFiles->visualItemRect(zq.front()).center());
    QTest::mouseClick(b.in<QLabel>("NomTerrain", "Label5"), Qt::LeftButton); // "Nav Database"
    ASSERT_NE(b.in<QLabel>("NomTerrain", "BTNDATA(1)"), nullptr);
    ASSERT_NE(b.in<QLabel>("ForFMS", "TypAv(0)"), nullptr);

    QGuiApplication::clipboard()->setText(QStringLiteral("held"));
    auto folder = folderState(b.tmp.path());
    qsizetype said = b.dialogs.messages.size() + b.dialogs.questions.size();
    QStringList before = test::shownControls(b);
    int tried = 0;
    std::set<std::string> doubleClickHandlers;
    for (QWidget* label : labelsOf(b.window.get())) {
        if (answersDoubleClick(label)) {
            doubleClickHandlers.insert(pathOf(label));
        }
        // Every label that acts when clicked, and every control named a label or a picture, is
        // double-clicked with the left button by a row of LeftDoubleClick, or left alone with its
        // reason.
        if (walked(label) && !kLeftAlone.contains(pathOf(label))) {
            EXPECT_TRUE(std::any_of(std::begin(kLeftRows), std::end(kLeftRows),
                                    [label](const LeftRow& row) { return row.inRow(label); }))
                << pathOf(label) << " is in no row of LeftDoubleClick";
        }
        if (label->testAttribute(Qt::WA_TransparentForMouseEvents)) {
            continue; // a click there is on the control under it
        }
        const std::string name =
            (label->window()->objectName() + QLatin1Char('/') + label->objectName()).toStdString();
        const bool copies = kRightButtonCopies.contains(name);
        // A label out of sight is clicked as well, for what it does itself: what it does not take
        // stays there, rather than going on to the controls it lies on, which no click could reach
        // through it while it is hidden.
        const bool hidden = !label->isVisible();
        const bool stops = label->testAttribute(Qt::WA_NoMousePropagation);
        label->setAttribute(Qt::WA_NoMousePropagation, stops || hidden);
        for (const Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
            if (button == Qt::RightButton && copies) {
                continue;
            }
            clickAndDoubleClick(label, button);
        }
        label->setAttribute(Qt::WA_NoMousePropagation, stops);
        ++tried;
        SCOPED_TRACE(name);
        EXPECT_TRUE(b.desktop.opened.isEmpty())
            << "the desktop was handed " << b.desktop.opened.join(' ').toStdString();
        EXPECT_TRUE(b.web.opened.isEmpty())
            << "the browser was handed " << b.web.opened.join(' ').toStdString();
        EXPECT_EQ(b.dialogs.messages.size() + b.dialogs.questions.size(), said)
            << "said " << (b.dialogs.messages + b.dialogs.questions).join('\n').toStdString();
        EXPECT_EQ(clipboardContent().toStdString(), "held");
        const auto files = folderState(b.tmp.path());
        for (const auto& [file, state] : files) {
            const auto was = folder.find(file);
            EXPECT_TRUE(was != folder.end() && was->second == state) << file << " was written";
        }
        const QStringList after = test::shownControls(b);
        EXPECT_TRUE(after == before) << "the windows show:" << test::shownDifferences(after, before);
        // The next label starts from what this one left, so that one fault is named once.
        before = after;
        folder = files;
        said = b.dialogs.messages.size() + b.dialogs.questions.size();
        b.desktop.opened.clear();
        b.web.opened.clear();
        QGuiApplication::clipboard()->setText(QStringLiteral("held"));
    }
    EXPECT_GT(tried, 800); // some thousand labels, of every window
    // Every label with a double-click handler is named with what it does (and double-clicked with
    // the left button by a row of LeftDoubleClick).
    std::set<std::string> named;
    for (const auto& [name, what] : kDoubleClickHandlers) {
        named.insert(name);
    }
    EXPECT_EQ(doubleClickHandlers, named);
    for (const auto& [name, why] : kRightButtonCopies) {
        const auto slash = name.find('/');
        EXPECT_NE(b.in<QLabel>(nullptr, name.substr(slash + 1).c_str()), nullptr)
            << name << " is not a label (" << why << ")";
    }
}

// The pictures whose right button copies them do that, and nothing else.
TEST(LabelClicksTable, TheRightButtonCopiesThePicturesThatSaySo) {
    Bench b;
    ASSERT_TRUE(b.loaded);
    for (const auto& [name, why] : kRightButtonCopies) {
        SCOPED_TRACE(name);
        QGuiApplication::clipboard()->setText(QStringLiteral("held"));
        const QStringList before = test::shownControls(b);
        auto* label = b.in<QLabel>(nullptr, name.substr(name.find('/') + 1).c_str());
        ASSERT_NE(label, nullptr);
        // A point of the picture itself, where no control lies on it.
        QPoint at = label->rect().center();
        for (int y = 2; y < label->height() && label->childAt(at); y += 4) {
            for (int x = 2; x < label->width() && label->childAt(at); x += 4) {
                at = QPoint(x, y);
            }
        }
        ASSERT_EQ(label->childAt(at), nullptr);
        QTest::mouseClick(label, Qt::RightButton, {}, at);
        EXPECT_TRUE(QGuiApplication::clipboard()->mimeData()->hasImage()) << why;
        const QStringList after = test::shownControls(b);
        EXPECT_TRUE(after == before) << "the windows show:" << test::shownDifferences(after, before);
    }
}

// Every label with a double-click handler is double-clicked by a row that must reach it.
TEST(LabelClicksTable, EveryDoubleClickHandlerHasItsRow) {
    for (const auto& [name, what] : kDoubleClickHandlers) {
        bool reached = false;
        for (const LeftRow& row : kLeftRows) {
            reached = reached || std::find(row.mustReach.begin(), row.mustReach.end(), name) != row.mustReach.end();
        }
        EXPECT_TRUE(reached) << name << " (" << what << ") has no row";
    }
}

class LeftDoubleClick : public ::testing::TestWithParam<LeftRow> {};

// Each label of the row that acts when clicked, where it is shown and enabled: a click, then the
// second press and the release of a double click. The second press changes nothing but what the
// label's double-click handler does; the release that ends the double click changes nothing. Labels
// shown by a click of the row are clicked in turn; a window a label opened is closed after it.
TEST_P(LeftDoubleClick, IsOneClickThenTheDoubleClickHandler) {
    const LeftRow& row = GetParam();
    Bench b;
    ASSERT_TRUE(b.loaded);
    if (row.open) {
        row.open(b);
        ASSERT_FALSE(HasFatalFailure());
    }
    b.dialogs.answer = false; // every question answered "Non"
    std::set<std::string> done;
    std::set<std::string> handlerRan;
    for (bool more = true; more;) {
        more = false;
        std::map<std::string, QPointer<QWidget>> labels;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            for (QWidget* label : labelsOf(window)) {
                const std::string name = pathOf(label);
                if (walked(label) && row.inRow(label) && !done.contains(name) && !kLeftAlone.contains(name)) {
                    labels.emplace(name, label);
                }
            }
        }
        for (auto& [name, label] : labels) {
            if (!label) {
                continue;
            }
            // A menu entry is shown, as the pointer passing over its menu shows it (its menu
            // itself may be closed).
            const bool entry = isMenuEntry(label);
            if (entry) {
                label->show();
            }
            const auto shown = [entry](const QWidget* l) { return entry ? !l->isHidden() : l->isVisible(); };
            if (!shown(label) || !label->isEnabled() || label->testAttribute(Qt::WA_TransparentForMouseEvents)) {
                continue;
            }
            SCOPED_TRACE(name);
            done.insert(name);
            more = true;
            const std::set<QWidget*> windowsBefore = shownWindows();
            const QPoint at = label->rect().center();
            QTest::mousePress(label, Qt::LeftButton, {}, at);
            if (label) {
                QTest::mouseRelease(label, Qt::LeftButton, {}, at);
            }
            // A label its click took out of sight (a "Fermer") is not there for a second press.
            if (label && shown(label)) {
                const Seen afterClick = seen(b);
                QTest::mouseDClick(label, Qt::LeftButton, {}, at);
                const Seen afterSecondPress = seen(b);
                if (kDoubleClickHandlers.contains(name)) {
                    if (!(afterSecondPress == afterClick)) {
                        handlerRan.insert(name);
                    }
                } else {
                    EXPECT_TRUE(afterSecondPress == afterClick)
                        << "the second press of a double click acted:" << differences(afterSecondPress, afterClick);
                }
                if (label) {
                    QTest::mouseRelease(label, Qt::LeftButton, {}, at);
                    const Seen afterDouble = seen(b);
                    EXPECT_TRUE(afterDouble == afterSecondPress)
                        << "the end of a double click acted as a click:" << differences(afterDouble, afterSecondPress);
                }
            }
            // Back to the row's windows: a window the click opened is closed.
            for (QWidget* window : shownWindows()) {
                if (!windowsBefore.contains(window) && window != b.window.get()) {
                    window->close();
                }
            }
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    EXPECT_FALSE(done.empty());
    for (const std::string& name : row.mustReach) {
        EXPECT_TRUE(done.contains(name)) << name << " was not double-clicked";
        if (kDoubleClickHandlers.contains(name)) {
            EXPECT_TRUE(handlerRan.contains(name)) << name << ": its double click did not act ("
                                                   << kDoubleClickHandlers.at(name) << ")";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, LeftDoubleClick, ::testing::ValuesIn(kLeftRows),
                         [](const ::testing::TestParamInfo<LeftRow>& info) { return std::string(info.param.name); });

} // namespace
} // namespace orb
