/*
 * Shows an FMS content file as two rows of category columns, where codes can be added, removed,
 * saved under a cycle's file name and compared with a second file. File1_Click fills lists_ and
 * rebuilds the columns; the labels, lists and counts share one index into lists_.categories. Edits
 * change lists_ and set modified_, which makes a load or a close ask first until a save succeeds.
 * Searches by code instead read the file named in state_.fmsContentFile, which a click in either
 * file list sets and a close resets. Handlers that change the lists refuse while the long run
 * holds slot_.
 */
#include "fmscontent/ui/FmsContentWindow.h"

#include "common/AtomicFile.h"
#include "common/CommandInputs.h"
#include "common/DataFiles.h"
#include "common/ListedText.h"
#include "common/Numbers.h"
#include "common/TextFile.h"
#include "common/Twips.h"
#include "common/UnusableFile.h"
#include "common/Windows1252.h"
#include "common/ui/CommandInputsCheck.h"
#include "common/ui/ControlTree.h"
#include "common/ui/DataFileOutput.h"
#include "common/ui/FilledText.h"
#include "common/ui/JobWindowGuard.h"
#include "common/ui/LabelClicks.h"
#include "common/ui/ListBoxes.h"
#include "common/ui/ListClicks.h"
#include "common/ui/QtText.h"
#include "fmscontent/FmsComparison.h"
#include "fmscontent/FmsContent.h"
#include "fmscontent/FmsFileNames.h"
#include "fmscontent/FmsSimulatorCheck.h"
#include "platform/OpenPage.h"
#include "platform/UrlPolicy.h"
#include "session/FmsContentInUse.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QRadioButton>

#include <algorithm>
#include <QDir>
#include <QUrl>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace orb {
namespace {

std::string s(const QString& text) { return text.toStdString(); }

const QString kTitle = QStringLiteral("Contenu FMS");
const QString kUnsaved = QStringLiteral("Vous n'avez pas enregistré les modifications, continuer ?");
const QString kUnsavedAtExit = QStringLiteral("Vous n'avez pas enregistré les modifications, quitter quand même ?");

// "Test simu 777" holds the requirements list against the FMS content in use (a file the window
// loaded, refused at its load): without a requirement it would find every code met.
const CommandInputs kSimulatorCheckInputs("Le test simu 777", {"ForFMS/Command12"},
                                          {{kSimulatorRequirementsFile}});

// Why a content file gives the window nothing to load or test (absent, unreadable, NUL bytes,
// empty, no section), naming it: the window answers it as a missing file and keeps what it shows.
QString contentFileRefusal(const std::filesystem::path& path) {
    return QStringLiteral("Le fichier %1 n'est pas chargé : %2.")
        .arg(q(path.filename().string()), q(unusableFileReason(path)));
}

// Windows colours hold red in the lowest byte, then green, then blue: 255 is red, 65280 green, and
// 65535 both together, which is yellow.
constexpr int kWhite = 16777215;
constexpr int kYellow = 65535;
constexpr int kGreen = 65280;
constexpr int kRed = 255;

// Column geometry in twips.
constexpr int kColumnWidth = 950;
// A column is 950 wide with a gap of 15, so column 3 of a row that starts at 1440 begins at 1440 +
// 3 * 965 = 4335.
constexpr int kColumnPitch = 950 + 15;
constexpr int kRowTop[2] = {270, 4650};
// The caption of the second row, at the left edge, level with that row's category labels; the
// columns start right of it.
constexpr int kNextBaseLeft = 105;
constexpr int kNextBaseTop = 4785;
constexpr int kFirstLeft = 1440;
constexpr int kListHeight = 3630;
// A category label holds two lines: a key too long for the column folds after its first "-".
constexpr int kLabelHeight = 420;

// The caption of a category label: the key, or the key folded after its first "-" when it is
// wider than the column.
QString foldedKey(const QString& key, const QFontMetrics& metrics, int width) {
    // "772-TecDiv1" folds into "772-" over "TecDiv1". A key without "-" stays on one line even
    // when it is too wide; the label's tooltip still gives it whole.
    const int dash = key.indexOf(QLatin1Char('-'));
    if (metrics.horizontalAdvance(key) <= width || dash < 0) {
        return key;
    }
    return key.left(dash + 1) + QLatin1Char('\n') + key.mid(dash + 1);
}

QString indexed(const char* name, int index) { return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index); }

void paint(QWidget* w, int windowsColour) { ControlTree::setBackColor(w, windowsColour); }

QRect twipsRect(int left, int top, int width, int height) {
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

} // namespace

// Builds the controls in the order they stand in the side column, then the scrolled column area,
// then fills the file lists. No content file is loaded here: lists_ stays empty until a file is
// clicked, so the handlers have to cope with that state.
FmsContentWindow::FmsContentWindow(SessionState& state, std::function<const AerodromeIndex&()> aerodromes,
                                   Dialogs& dialogs, const Settings& settings,
                                   std::function<std::vector<std::string>()> mainList, QWidget* parent)
    : QWidget(parent, Qt::Window), state_(state), aerodromes_(std::move(aerodromes)), dialogs_(dialogs),
      settings_(settings), mainList_(std::move(mainList)), openFile_(desktopFileOpener(state_)) {
    setObjectName(QStringLiteral("ForFMS"));
    setWindowTitle(kTitle);
    // Check1_ does not exist yet; buildTools makes it further down. The callback reads the member
    // only when a job is stopped, and by then it is set.
    slot_ = new JobSlot(this, [this] { Check1_->setChecked(true); });
    // A close during "Tous les avions" stops it; the window goes after it. Unsaved lists are asked
    // about first: a close refused leaves the run and the window as they were.
    (new JobWindowGuard(this))->askFirst([this](JobWindowGuard::CloseBy by) {
        if (!confirmDiscard(by == JobWindowGuard::CloseBy::ProgramEnd ? kUnsavedAtExit : kUnsaved)) {
            return false;
        }
        modified_ = false; // the close goes on: closeEvent does not ask again
        return true;
    });
    QFont small = font(); // the main window's size: the column geometry in twips was made for it
    small.setPointSize(8);
    setFont(small);
    resize(twipsToPixels(17100), twipsToPixels(9900));

    auto* side = new QVBoxLayout;
    FILFIC_ = new QLineEdit(this);
    FILFIC_->setObjectName(QStringLiteral("FILFIC"));
    File1_ = new QListWidget(this);
    File1_->setObjectName(QStringLiteral("File1"));
    File2_ = new QListWidget(this);
    File2_->setObjectName(QStringLiteral("File2"));
    // The second list appears once a first file is loaded, as there is nothing to compare before
    // that.
    File2_->hide();
    CYCLE_ = new QLabel(QStringLiteral("---"), this);
    CYCLE_->setObjectName(QStringLiteral("CYCLE"));
    Text1_ = new QLineEdit(this);
    Text1_->setObjectName(QStringLiteral("Text1"));
    auto* command10 = new QPushButton(QStringLiteral("?"), this);
    command10->setObjectName(QStringLiteral("Command10"));
    Label4_ = new QLabel(this);
    Label4_->setObjectName(QStringLiteral("Label4"));
    // A click on the name shows the aerodrome in the main window.
    Label4_->setCursor(Qt::PointingHandCursor);
    connectLabelClicks(Label4_, this, {.press = [this] { Label4_Click(); }});
    Label6_ = new QLabel(this);
    Label6_->setObjectName(QStringLiteral("Label6"));
    auto* command2 = new QPushButton(QStringLiteral("Enregistrer"), this);
    command2->setObjectName(QStringLiteral("Command2"));
    auto* command6 = new QPushButton(QStringLiteral("Fermer"), this);
    command6->setObjectName(QStringLiteral("Command6"));

    side->addWidget(FILFIC_);
    side->addWidget(File1_, 2);
    side->addWidget(File2_, 1);
    side->addWidget(CYCLE_);
    auto* lookup = new QHBoxLayout;
    lookup->addWidget(Text1_);
    lookup->addWidget(command10);
    side->addLayout(lookup);
    side->addWidget(Label4_);
    side->addWidget(Label6_);
    side->addWidget(command2);
    side->addWidget(command6);

    Command3_ = new QPushButton(QStringLiteral("Comparer"), this);
    Command3_->setObjectName(QStringLiteral("Command3"));
    Command3_->hide();
    Check2_ = new QCheckBox(QStringLiteral("Nom Complet"), this);
    Check2_->setObjectName(QStringLiteral("Check2"));
    Check3_ = new QCheckBox(QStringLiteral("Français"), this);
    Check3_->setObjectName(QStringLiteral("Check3"));
    auto* captions = new QGroupBox(this);
    auto* captionsLayout = new QVBoxLayout(captions);
    const char* captionNames[3] = {"Normal", "Flottes/DSP", "Admin FMS"};
    for (int i = 0; i < 3; ++i) {
        Option1_[i] = new QRadioButton(QString::fromUtf8(captionNames[i]), captions);
        Option1_[i]->setObjectName(indexed("Option1", i));
        captionsLayout->addWidget(Option1_[i]);
    }
    // One button is ticked from the start, and buttons under one parent exclude each other, so the
    // handlers find exactly one choice.
    Option1_[2]->setChecked(true);
    auto* command11 = new QPushButton(QStringLiteral("Fichier Simu 777"), this);
    command11->setObjectName(QStringLiteral("Command11"));
    command11->setToolTip(
        QStringLiteral("Terrains qui ne doivent pas être retirés du FMS 777 (Desti ou Deg ou SpeNeed1)"));
    auto* command12 = new QPushButton(QStringLiteral("Test simu 777"), this);
    command12->setObjectName(QStringLiteral("Command12"));
    // Looked up once, as the window is built: a requirements file added later shows the two
    // buttons only in a new window.
    const bool requirements = resolveDataFile(state_.dataFolder, kSimulatorRequirementsFile).has_value();
    command11->setVisible(requirements);
    command12->setVisible(requirements);
    connect(command11, &QPushButton::clicked, this, [this] { Command11_Click(); });
    connect(command12, &QPushButton::clicked, this, [this] { Command12_Click(); });
    side->addWidget(command11);
    side->addWidget(command12);
    side->addWidget(Command3_);
    side->addWidget(Check2_);
    side->addWidget(Check3_);
    side->addWidget(captions);
    // Comes here because the tools' controls stand below the ones added so far in the side column.
    buildTools(side);
    Text2_ = new QPlainTextEdit(this);
    Text2_->setObjectName(QStringLiteral("Text2"));
    Text2_->setReadOnly(true);
    Text2_->hide();

    // Made without a parent because the scroll area takes ownership of it in setWidget.
    columns_ = new QWidget;
    columns_->setObjectName(QStringLiteral("Columns"));
    auto* nextBase = new QLabel(QStringLiteral("Base suivante :"), columns_);
    nextBase->setObjectName(QStringLiteral("Label2"));
    nextBase->adjustSize();
    nextBase->move(twipsToPixels(kNextBaseLeft), twipsToPixels(kNextBaseTop));
    // The columns start at 1440, or further right if the font makes the caption wide. A caption of
    // 1500 twips needs 105 + 1500 + 60 = 1665 and moves them; one of 1200 needs 1365 and does not.
    firstLeft_ = std::max(kFirstLeft, kNextBaseLeft + pixelsToTwips(nextBase->width()) + 60);
    columns_->resize(twipsToPixels(firstLeft_), twipsToPixels(kRowTop[1] + 270 + kListHeight + 300));
    // Two rows of as many columns as the file has categories: wider than the window for most
    // files, they scroll sideways.
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("ColumnsArea"));
    scroll->setWidget(columns_);
    // The area must not resize its content: buildColumns sets the size from the number of columns,
    // and the scroll bars follow from it.
    scroll->setWidgetResizable(false);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(side, 0);
    layout->addWidget(scroll, 1);
    layout->addWidget(Text2_, 1);

    connect(FILFIC_, &QLineEdit::textChanged, this, [this] { FILFIC_Change(); });
    connectListHandlers(File1_, this, {.click = [this] {
                            if (const QListWidgetItem* file = File1_->currentItem()) {
                                File1_Click(file->text());
                            }
                        }});
    connectListHandlers(File2_, this, {.click = [this] {
                            if (const QListWidgetItem* file = File2_->currentItem()) {
                                File2_Click(file->text());
                            }
                        }});
    connect(Command3_, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(command6, &QPushButton::clicked, this, [this] { Command6_Click(); });
    connect(command10, &QPushButton::clicked, this, [this] { Command10_Click(); });
    connect(Text1_, &QLineEdit::returnPressed, this, [this] { Command10_Click(); });

    fillLineEdit(FILFIC_, q(fmsFileFilter(state_.currentCycle)));
    // Called outright, so the lists are filled whether or not setting the filter text has already
    // sent a change signal.
    FILFIC_Change();
    // With no categories yet this only sizes the empty column area.
    buildColumns();
}

void FmsContentWindow::FILFIC_Change() { refreshFileList(); }

// The filter text is the start of a name pattern: "ABC" lists the files matching "ABC*.ini", and
// an empty text lists all ini files. Both lists show the same files.
void FmsContentWindow::refreshFileList() {
    const QStringList files =
        QDir(q(state_.dataFolder.string()))
            .entryList({FILFIC_->text() + QStringLiteral("*.ini")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (QListWidget* list : {File1_, File2_}) {
        // Signals are held back so that clearing and refilling a list does not look like a user's
        // choice.
        const QSignalBlocker block(list);
        list->clear();
        list->addItems(files);
    }
    // The highlight stays on the file in use when the filter still lists it.
    highlightEntry(File1_, firstName_);
    highlightEntry(File2_, secondName_);
}

bool FmsContentWindow::confirmDiscard() { return confirmDiscard(kUnsaved); }

// True means go on. Without unsaved changes no question is asked.
bool FmsContentWindow::confirmDiscard(const QString& question) {
    return !modified_ || dialogs_.question(kTitle, question);
}

// Loads a file as the one shown and edited. Nothing of the window changes until the file has been
// read, parsed and found to have a section. Every refusal before that puts the highlight back on
// the file still in use, because the click has already moved it.
void FmsContentWindow::File1_Click(const QString& fileName) {
    // "Tous les avions" reads the lists and writes their files; a "Non" keeps the lists changed.
    if (slot_->busy(dialogs_) || !confirmDiscard()) {
        highlightEntry(File1_, firstName_);
        return;
    }
    const std::filesystem::path path = state_.dataFolder / s(fileName);
    const auto bytes = readTextBytes(path);
    if (!bytes) {
        dialogs_.information(kTitle, refusedByReader(unusableFile(path))
                                         ? contentFileRefusal(path)
                                         : QStringLiteral("Lecture impossible du fichier %1.").arg(q(path.string())));
        highlightEntry(File1_, firstName_);
        return;
    }
    // Parsed into a local first, so a refused file cannot damage the lists on screen.
    FmsLists read = loadFmsLists(decodeTextFile(*bytes));
    if (read.categories.empty()) {
        // A file without a section is no content file: the columns, CYCLE and the path stay.
        dialogs_.information(kTitle, contentFileRefusal(path));
        highlightEntry(File1_, firstName_);
        return;
    }
    // The order counts: buildColumns reads lists_, so the new lists go in first, and the signal
    // comes last so that its receivers find the path, the cycle and the name already changed.
    lists_ = std::move(read);
    loaded_ = true;
    modified_ = false;
    state_.fmsContentFile = path;
    buildColumns();
    File2_->show();
    CYCLE_->setText(q(fmsFileCycle(s(fileName))));
    firstName_ = fileName;
    emit contentFileChanged();
}

// Loads the file to compare with. It replaces only secondLists_, so unsaved edits of the first
// file stay and no question is needed. The same refusals as for the first file apply, each putting
// the highlight back on the former second file.
void FmsContentWindow::File2_Click(const QString& fileName) {
    if (slot_->busy(dialogs_)) {
        highlightEntry(File2_, secondName_); // "Tous les avions" reads the lists and writes their files
        return;
    }
    const std::filesystem::path path = state_.dataFolder / s(fileName);
    const auto bytes = readTextBytes(path);
    if (!bytes) {
        dialogs_.information(kTitle, refusedByReader(unusableFile(path))
                                         ? contentFileRefusal(path)
                                         : QStringLiteral("Lecture impossible du fichier %1.").arg(q(path.string())));
        highlightEntry(File2_, secondName_);
        return;
    }
    FmsLists read = loadFmsLists(decodeTextFile(*bytes));
    if (read.categories.empty()) {
        dialogs_.information(kTitle, contentFileRefusal(path));
        highlightEntry(File2_, secondName_);
        return;
    }
    // The yellow marks of an earlier comparison would not hold for the new file.
    EffaceCouleursLAB();
    secondLists_ = std::move(read);
    secondName_ = fileName;
    // Every coverage lookup now reads the file compared, as after a load.
    state_.fmsContentFile = path;
    Command3_->show();
    emit contentFileChanged();
}

void FmsContentWindow::Command11_Click() {
    // Looked up again, since the file may have gone after the button was shown; then the click
    // does nothing.
    const auto file = resolveDataFile(state_.dataFolder, kSimulatorRequirementsFile);
    if (!file) {
        return;
    }
    // A name that leads out of the data folder (a link) hands nothing to the desktop.
    if (const QString refused = dataFileRefusal(*file, state_.dataFolder); !refused.isEmpty()) {
        dialogs_.information(kTitle, refused);
        return;
    }
    openFile_(q(file->string()));
}

void FmsContentWindow::Command12_Click() {
    std::string requirements;
    // The reader keeps the decoded text for the test below and reports the number of codes in it,
    // so a file of blank lines counts as 0 and not as a list that was met.
    const InputsCheck inputs = kSimulatorCheckInputs.check(
        state_.dataFolder, {state_.currentCycle, {}, {}},
        {{kSimulatorRequirementsFile,
          [&requirements](const std::filesystem::path& path) -> std::optional<std::size_t> {
              const auto bytes = readTextBytes(path);
              if (!bytes) {
                  return std::nullopt;
              }
              requirements = decodeTextFile(*bytes);
              return simulatorRequirementCodes(requirements).size();
          }}});
    // No requirement read is no test: every code would seem to be met.
    if (stoppedByInputs(inputs, dialogs_, kTitle)) {
        return;
    }
    // Tests the content file in use, which is the compared file after a click in the second list.
    // Edits not saved are not part of it.
    const std::filesystem::path inUse = fmsContentInUse(state_);
    const std::string shown = inUse.filename().string();
    const FmsContent& content = fmsContentAt(inUse);
    if (content.profile().sections().empty()) {
        // Tested against nothing, every requirement would be listed as missing.
        dialogs_.information(kTitle, contentFileRefusal(inUse));
        return;
    }
    const auto missing = simulatorShortfalls(content, requirements);
    // The title is the last eight characters of the file name: "FMS_2404.ini" has twelve and gives
    // "2404.ini". A shorter name is shown whole, and the length test keeps the subtraction from
    // wrapping round.
    dialogs_.information(q(shown.substr(shown.size() > 8 ? shown.size() - 8 : 0)),
                         q(simulatorReport(missing)).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

// Opens or closes the report pane. Each opening compares the two files afresh with the options
// ticked at that moment; closing takes the yellow marks away and gives the window its normal width
// back.
void FmsContentWindow::Command3_Click() {
    EffaceCouleursLAB();
    // isHidden tells whether the pane itself was hidden, whatever the state of the window around
    // it.
    if (!Text2_->isHidden()) {
        Text2_->hide();
        resize(twipsToPixels(17100), height());
        return;
    }
    // The extra 2000 twips make room for the report beside the columns.
    resize(twipsToPixels(19100), height());
    Text2_->show();
    if (firstName_.isEmpty() || secondName_.isEmpty()) {
        return;
    }
    FmsComparisonOptions options;
    options.french = Check3_->isChecked();
    for (int i = 0; i < 3; ++i) {
        if (Option1_[i]->isChecked()) {
            options.captions = static_cast<FmsCaptionSet>(i);
        }
    }
    if (Check2_->isChecked()) {
        // Without this function the options carry no names. It looks each one up in the aerodrome
        // index as it is at that moment.
        options.nameOf = [this](const std::string& code) { return s(aerodromeName(q(code))); };
    }
    const FmsComparison result = compareFmsLists(lists_, s(firstName_), secondLists_, s(secondName_), options);
    Text2_->setPlainText(q(result.report).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // The indexes are those of the first file's categories, which are also the indexes of the
    // labels shown.
    for (int index : result.changedFirst) {
        setLabColour(index, kYellow);
    }
}

// Saves the lists under the name made from a cycle number. Each question or refusal comes before
// the write, so leaving at any of them changes neither the file nor the lists, and the edits still
// count as unsaved.
void FmsContentWindow::Command2_Click() {
    if (slot_->busy(dialogs_)) {
        return; // "Tous les avions" reads the lists and writes their files
    }
    if (!loaded_) {
        dialogs_.information(kTitle, QStringLiteral("Chargez d'abord un fichier de contenu FMS."));
        return;
    }
    // The loaded file's cycle is offered, so accepting it saves to that cycle's name. Cancelling
    // and an empty answer both end the save without a message.
    const auto answer = dialogs_.textInput(QStringLiteral("Enregistrer"), QStringLiteral("Numero de cycle ?"),
                                           CYCLE_->text());
    if (!answer || answer->isEmpty()) {
        return;
    }
    const auto name = fmsSaveFileName(s(answer->trimmed()));
    if (!name) {
        dialogs_.information(kTitle,
                             QStringLiteral("Le numéro de cycle doit compter quatre chiffres (par exemple 2404)."));
        return;
    }
    const std::filesystem::path target = dataFilePath(state_.dataFolder, *name);
    // The calls that take ec do not throw. If the two paths cannot be compared, equivalent gives
    // false, and the user is asked before an existing file is replaced.
    std::error_code ec;
    // Saved over the file it loaded, the window asks nothing; the file compared (File2) is no file
    // it loaded.
    if (std::filesystem::exists(target, ec) &&
        !std::filesystem::equivalent(target, state_.dataFolder / s(firstName_), ec) &&
        !dialogs_.question(kTitle,
                           QStringLiteral("Le fichier %1 existe déjà. Le remplacer ?").arg(q(*name)))) {
        return;
    }
    const std::string text = writeFmsLists(lists_);
    // The file is written in Windows-1252: a kept line (a comment, another value) holding a
    // character the code page lacks would change; the user sees which, and may keep the file as
    // it is.
    if (const std::vector<Windows1252Change> changes = linesChangedByWindows1252(text); !changes.empty()) {
        std::vector<std::string> lines;
        for (const Windows1252Change& change : changes) {
            lines.push_back(QStringLiteral("ligne %1 : « %2 » deviendra « %3 »")
                                .arg(change.lineNumber)
                                .arg(q(change.line), q(change.written))
                                .toStdString());
        }
        const QString head = QStringLiteral("Le fichier %1 est écrit en Windows-1252, qui n'a pas tous les "
                                            "caractères de ces lignes :")
                                 .arg(q(*name));
        if (!dialogs_.askListed(kTitle, listedText(head.toStdString(), lines, "Enregistrer quand même ?"))) {
            return;
        }
    }
    if (!writeFileAtomically(target, encodeWindows1252(text))) {
        dialogs_.information(kTitle, QStringLiteral("Écriture impossible du fichier %1.").arg(q(target.string())));
        return;
    }
    // Reached only after a successful write: a failed one leaves the changes marked as unsaved,
    // and a later load or close still asks.
    modified_ = false;
    // Searches must not go on answering from content read before this write, so it is dropped
    // before the signal makes other windows look again.
    forgetFmsContent();
    // A save under a new name adds a file that the lists may have to show.
    refreshFileList();
    emit contentFileChanged();
}

void FmsContentWindow::Command6_Click() { close(); }

void FmsContentWindow::closeEvent(QCloseEvent* event) {
    // If the close was already agreed to in the guard, modified_ is false and this asks nothing
    // more.
    if (!confirmDiscard()) {
        event->ignore();
        return;
    }
    modified_ = false;
    // The file loaded here was in use for the whole session; from now on the current cycle's own
    // file is again.
    state_.fmsContentFile = fmsContentPath(state_.dataFolder, state_.currentCycle);
    emit contentFileChanged();
    event->accept();
}

// Deletes the widgets of the columns and empties the maps that point to them. The caption of the
// second row is in none of the maps and stays. The deletion is immediate, so this must not be
// reached from a handler of one of these widgets; buildColumns runs from the constructor and from
// File1_Click, which belongs to another list.
void FmsContentWindow::clearColumns() {
    // The counts and the type labels share one map type, so a single loop serves both; the other
    // two maps hold other widget classes.
    for (auto* map : {&PCB_, &TypAv_}) {
        for (auto& [i, w] : *map) {
            delete w;
        }
        map->clear();
    }
    for (auto& [i, w] : LAB_) {
        delete w;
    }
    LAB_.clear();
    for (auto& [i, w] : Lis_) {
        delete w;
    }
    Lis_.clear();
    labColours_.clear();
}

// Rebuilds the columns from lists_: a count, a label and a list for each category, and below them
// one label for each run of columns of the same type. It must run after each change of the set of
// categories, because the handlers keep the index they were made with. Changes inside one category
// need only fillList.
void FmsContentWindow::buildColumns() {
    clearColumns();
    const int n = static_cast<int>(lists_.categories.size());
    // Seven categories give 3 in the first row and 4 in the second. A single one would give 0, so
    // it is raised to 1 and stands in the first row.
    const int half = std::max(n / 2, n > 0 ? 1 : 0);
    const std::vector<std::string> types = fmsCategoryTypes(lists_.categories);
    int right = 0;
    int typeIndex = 0;
    for (int i = 0; i < n; ++i) {
        const int row = i < half ? 0 : 1;
        // The position starts again at firstLeft_ in the second row: with 3 columns in the first,
        // category 3 stands at the left edge below category 0.
        const int left = firstLeft_ + (row == 0 ? i : i - half) * kColumnPitch;
        const int top = kRowTop[row];
        const FmsCategory& category = lists_.categories[static_cast<std::size_t>(i)];

        auto* lab = new QPushButton(columns_);
        lab->setObjectName(indexed("LAB", i));
        lab->setGeometry(twipsRect(left, top, kColumnWidth, kLabelHeight));
        lab->setText(foldedKey(q(category.key), lab->fontMetrics(), lab->width() - 8));
        // The whole key in the tooltip, whatever the label shows of it.
        QString tip = q(category.key);
        if (category.shadowed) {
            tip += QStringLiteral("\nSection répétée : les recherches lisent la première section de ce nom.");
        }
        lab->setToolTip(tip);
        connect(lab, &QPushButton::clicked, this, [this, i] { LAB_Click(i); });
        // Stored before the colour is set, since setLabColour ignores an index that has no label
        // yet.
        LAB_[i] = lab;
        setLabColour(i, kWhite);

        auto* list = new QListWidget(columns_);
        list->setObjectName(indexed("Lis", i));
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff); // four-letter codes
        // The list gives up what the label takes beyond 270: it starts at top + 420 and is 3630 -
        // 150 = 3480 high, so it ends at top + 3900, the same as top + 270 + 3630, from which the
        // type label is placed.
        list->setGeometry(
            twipsRect(left, top + kLabelHeight, kColumnWidth, kListHeight - (kLabelHeight - 270)));
        connectListHandlers(list, this, {.click = [this, i] { Lis_Click(i); }});
        Lis_[i] = list;

        auto* count = new QLabel(columns_);
        count->setObjectName(indexed("PCB", i));
        count->setGeometry(twipsRect(left, top - 210, kColumnWidth, 210));
        PCB_[i] = count;
        // Needs the list and the count of this index in their maps, so it comes after both.
        fillList(i);

        // A label cannot span two rows, so a type that goes on in the second row gets another
        // label there. The test for i == 0 also keeps the comparison below from reading index -1.
        const bool rowStart = i == 0 || i == half;
        if (rowStart || types[static_cast<std::size_t>(i)] != types[static_cast<std::size_t>(i - 1)]) {
            auto* type = new QLabel(q(types[static_cast<std::size_t>(i)]), columns_);
            type->setObjectName(indexed("TypAv", typeIndex));
            type->setAlignment(Qt::AlignCenter);
            // Two shades take turns, so that neighbouring groups can be told apart.
            paint(type, typeIndex % 2 == 0 ? 0xC0C000 : 0xFFFF00);
            type->setGeometry(twipsRect(left, top + 270 + kListHeight + 15, kColumnWidth, 240));
            type->setCursor(Qt::PointingHandCursor);
            // The index is copied before the next line raises it, so the handler gets this label's
            // own number.
            connectLabelClicks(type, this, {.press = [this, k = typeIndex] { TypAv_Click(k); }});
            TypAv_[typeIndex++] = type;
        } else {
            // The group's label spans every column of its type.
            QLabel* type = TypAv_[typeIndex - 1];
            // The label grows with each column of its run, from its own left edge to the right
            // edge of this one: three columns make about 2 * 965 + 950 = 2880 twips.
            const int width = left + kColumnWidth - pixelsToTwips(type->x());
            type->setGeometry(twipsRect(pixelsToTwips(type->x()), top + 270 + kListHeight + 15, width, 240));
        }
        right = std::max(right, left + kColumnWidth);
    }
    columns_->resize(twipsToPixels(right + 60), twipsToPixels(kRowTop[1] + 270 + kListHeight + 300));
    // Widgets added to a parent already on screen stay hidden until they are shown, which is the
    // case at each load after the window has opened.
    for (QWidget* w : columns_->findChildren<QWidget*>()) {
        w->show();
    }
}

// Brings one column in line with its category after a load or an edit. The refill drops the
// selection in that list, and the count includes repeated codes.
void FmsContentWindow::fillList(int index) {
    QListWidget* list = Lis_.at(index);
    const FmsCategory& category = lists_.categories[static_cast<std::size_t>(index)];
    list->clear();
    for (const std::string& code : category.codes) {
        list->addItem(q(code));
    }
    PCB_.at(index)->setText(QString::number(category.codes.size()));
}

void FmsContentWindow::setLabColour(int index, int colour) {
    const auto label = LAB_.find(index);
    if (label == LAB_.end()) {
        return; // no such category in the file shown
    }
    // The colour is also kept as a number because LAB_Click decides by it; painting a label in any
    // other way would leave that decision on the old colour.
    labColours_[index] = colour;
    paint(label->second, colour);
}

// An index outside the lists gives an empty key instead of an error.
QString FmsContentWindow::categoryKey(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= lists_.categories.size()) {
        return {};
    }
    return q(lists_.categories[static_cast<std::size_t>(index)].key);
}

void FmsContentWindow::EffaceCouleursLAB() {
    for (const auto& [i, lab] : LAB_) {
        setLabColour(i, kWhite);
    }
}

QString FmsContentWindow::aerodromeName(const QString& code) const {
    const AerodromeRecord* record = aerodromes_().find(s(code));
    return record ? q(PolonaiseSimple(record->name)) : QStringLiteral("-");
}

// One click has three outcomes, by the typed code and the list's selection. If the label is yellow
// and the list holds the code, the code is selected. If the code is typed but not selected, it is
// added after a question. If it is typed and selected, it is removed after a question.
void FmsContentWindow::LAB_Click(int index) {
    if (!LAB_.count(index)) {
        return;
    }
    QListWidget* list = Lis_.at(index);
    FmsCategory& category = lists_.categories[static_cast<std::size_t>(index)];
    const QString typed = Text1_->text();
    // The current item counts only while it is selected: a list can have a current item without
    // showing it as chosen, and such an item must not lead to a removal.
    const auto selection = [list] { return list->currentItem() && list->currentItem()->isSelected() ? list->currentItem()->text() : QString(); };

    if (!typed.isEmpty() && selection() != typed) {
        // Yellow comes from a search or a comparison. There the first click only shows the code in
        // the list, and the next click, with the code now selected, offers to remove it. If the
        // code is not in the list, the click goes on to the adding below.
        if (typed.size() == 4 && labColours_[index] == kYellow) {
            const auto found = list->findItems(typed, Qt::MatchExactly | Qt::MatchCaseSensitive);
            if (!found.isEmpty()) {
                list->setCurrentItem(found.front());
                Lis_Click(index);
                return;
            }
        }
        // Only an aerodrome code is added: the file's entry lines hold four letters or digits,
        // and any other sign ("[", "]", "=", a blank) would read back as something else.
        if (!aerodromeCode(s(typed))) {
            const QString why = QStringLiteral("« %1 » n'est pas un code d'aérodrome : il faut quatre lettres ou "
                                               "chiffres sans accent (A à Z, 0 à 9). Rien n'est ajouté à %2.");
            dialogs_.information(kTitle, why.arg(typed, categoryKey(index)));
            return;
        }
        // A click that only looks (above) is allowed during "Tous les avions"; an add would change
        // what the run reads.
        if (slot_->busy(dialogs_)) {
            return;
        }
        EffaceCouleursLAB();
        // The code is stored in capitals, so typing "lfpg" adds "LFPG". A second copy is possible
        // when the list already holds the code unselected.
        const QString code = typed.toUpper();
        if (!dialogs_.question(kTitle, QStringLiteral("Ajouter %1 %2 ?").arg(code, aerodromeName(typed)))) {
            return;
        }
        // The category is a reference into lists_, so this is the change that a save writes; the
        // widgets are then refilled from it.
        addFmsCode(category, s(code));
        fillList(index);
        setLabColour(index, kGreen);
        modified_ = true;
    }
    // Read again because an add has refilled the list and left nothing selected, so the same click
    // does not go on to remove what it added.
    const QString selected = selection();
    if (!selected.isEmpty() && selected == typed) {
        if (slot_->busy(dialogs_)) {
            return; // a removal would change what "Tous les avions" reads
        }
        if (!dialogs_.question(kTitle, QStringLiteral("Supprimer %1 %2 ?").arg(selected, aerodromeName(typed)))) {
            return;
        }
        // Only the first equal entry goes, so of a code listed twice one copy stays.
        removeFmsCode(category, s(selected));
        fillList(index);
        setLabColour(index, kRed);
        modified_ = true;
    }
    PCB_.at(index)->setText(QString::number(list->count()));
}

// Makes the clicked code the typed one, which is what lets a click on the category label remove
// it, and shows its name and fleet status. It then reports the codes that stand more than once in
// this list.
void FmsContentWindow::Lis_Click(int index) {
    QListWidget* list = Lis_.at(index);
    if (!list->currentItem()) {
        return;
    }
    const QString code = list->currentItem()->text();
    fillLineEdit(Text1_, code);
    Label4_->setText(aerodromeName(code));
    showStatusOf(code, categoryKey(index));

    QString seen;
    std::vector<std::string> duplicates;
    for (int row = 0; row < list->count(); ++row) {
        const QString entry = list->item(row)->text();
        // The blank after each code keeps a match from running over the border of two codes: after
        // "LFPG LFPO " the text "GLFP" is not found. Each further copy is noted, so a code listed
        // three times appears twice in the message.
        if (seen.contains(entry)) {
            duplicates.push_back(entry.toStdString());
        }
        seen += entry + QLatin1Char(' ');
    }
    if (!duplicates.empty()) {
        dialogs_.showListed(QStringLiteral("Orbelins"), listedOnOneLine("Doublon(s)", duplicates));
    }
}

void FmsContentWindow::showStatusOf(const QString& code, const QString& categoryKey) {
    // Remembered so that showCycle can show the same aerodrome again for another cycle.
    statusCode_ = code;
    statusCategory_ = categoryKey;
    Label6_->setText(QStringLiteral("Cycle: ") + q(state_.currentCycle));
    showFleetStatus(code, categoryKey);
}

void FmsContentWindow::showCycle() {
    // Before the first click on a code there is nothing to show again.
    if (!statusCode_.isEmpty()) {
        showStatusOf(statusCode_, statusCategory_);
    }
}

// Writes the typed code back trimmed and in capitals, then marks yellow the categories that code
// it in the content file in use. LAB_Click compares the typed text exactly and acts on that
// yellow, so both steps prepare the next click on a label. The search then goes on outside this
// window through the signal.
void FmsContentWindow::Command10_Click() {
    const QString code = Text1_->text().trimmed().toUpper();
    Text1_->setText(code);
    const FmsContent& content = fmsContentAt(fmsContentInUse(state_));
    for (const auto& [i, lab] : LAB_) {
        setLabColour(i, content.isCoded(s(categoryKey(i)), s(code)) ? kYellow : kWhite);
    }
    emit searchRequested(code);
}

void FmsContentWindow::Label4_Click() {
    // The typed code is sent, not the name on the label, so after typing another code the click
    // searches for that one.
    if (!Text1_->text().isEmpty()) {
        emit searchRequested(Text1_->text());
    }
}

} // namespace orb
