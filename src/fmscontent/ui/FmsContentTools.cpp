// The tools of the FMS content window beyond loading and editing: the fleet status of a listed
// aerodrome, the status tables and type lists of the type labels ("Tous les avions" runs them
// all), the decoder's filter files and the "Manex" reference lists.
#include "common/ui/QtText.h"
#include "fmscontent/ui/FmsContentWindow.h"

#include "aerodromes/ListTool.h"
#include "common/AtomicFile.h"
#include "common/CommandInputs.h"
#include "common/DataFiles.h"
#include "common/ListedText.h"
#include "common/Twips.h"
#include "common/Windows1252.h"
#include "common/ui/CommandInputsCheck.h"
#include "common/ui/ControlTree.h"
#include "common/ui/DataFileOutput.h"
#include "common/ui/JobProgress.h"
#include "common/ui/ListClicks.h"
#include "fleetstatus/FmsTableExport.h"
#include "fmscontent/FmsCaptions.h"
#include "fmscontent/FmsContent.h"
#include "fmscontent/FmsFilters.h"
#include "session/FmsContentInUse.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace orb {
namespace {

std::string s(const QString& text) { return text.toStdString(); }

const QString kTitle = QStringLiteral("Contenu FMS");
const LongJob kAllTypes("« Tous les avions »");
constexpr int kWhite = 16777215;
constexpr int kGreen = 65280;

// Gives control names such as "Label5(2)"; the command inputs above name the type labels in the
// same form.
QString indexed(const char* name, int index) { return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index); }

// With "Tableau" ticked a type label and "Tous les avions" write the statuses of the listed
// aerodromes as a page and open it: without the status file the page would hold nothing.
constexpr const char* kStatusFile = "StatusPPV<cycle>.txt";
const CommandInputs kTypeTableInputs("Le tableau des statuts d'un type",
                                     {"ForFMS/TypAv(0)", "ForFMS/TypAv(1)", "ForFMS/TypAv(2)",
                                      "ForFMS/TypAv(3)"},
                                     {{kStatusFile}});
const CommandInputs kAllTablesInputs("Les tableaux des statuts de tous les avions", {"ForFMS/Command5"},
                                     {{kStatusFile}});

} // namespace

// There are two levels of result. An empty optional means the check has stopped the command and
// the caller must return at once. Otherwise the pointer is whatever the reader below stored, so
// callers still pass it on as a pointer that may be null.
std::optional<std::shared_ptr<const StatusFileIndex>>
FmsContentWindow::checkedStatusFile(const CommandInputs& command) {
    std::shared_ptr<const StatusFileIndex> status;
    const InputsCheck inputs =
        command.check(state_.dataFolder, {state_.currentCycle, {}, {}},
                      {{kStatusFile, [&](const std::filesystem::path&) -> std::optional<std::size_t> {
                            // The file goes through statusFile(), so the index that was checked is
                            // the very one the caller then works with. Its size is what the check
                            // judges; no index is reported as no count at all, which is not the
                            // same as a count of zero.
                            status = statusFile();
                            return status ? std::optional(status->size()) : std::nullopt;
                        }}});
    if (stoppedByInputs(inputs, dialogs_, kTitle)) {
        return std::nullopt;
    }
    return status;
}

// Runs once, from the constructor, and adds its controls to the side column begun there. The order
// of the addWidget calls is the order on screen. The handlers read the option boxes and lists when
// they are clicked, not now.
void FmsContentWindow::buildTools(QVBoxLayout* side) {
    auto* status = new QHBoxLayout;
    for (int i = 0; i < 4; ++i) {
        auto* label = new QLabel(this);
        label->setObjectName(indexed("Label5", i));
        label->setAlignment(Qt::AlignCenter);
        ControlTree::setBackColor(label, kWhite);
        status->addWidget(label);
        // The index in Label5_ is the position of the fleet member that showFleetStatus writes
        // there.
        Label5_[i] = label;
    }
    side->addLayout(status);

    Check4_ = new QCheckBox(QStringLiteral("Tableau"), this);
    Check4_->setObjectName(QStringLiteral("Check4"));
    Check5_ = new QCheckBox(QStringLiteral("CSV"), this);
    Check5_->setObjectName(QStringLiteral("Check5"));
    Check1_ = new QCheckBox(QStringLiteral("Stop"), this);
    Check1_->setObjectName(QStringLiteral("Check1"));
    auto* command5 = new QPushButton(QStringLiteral("Tous les avions"), this);
    command5->setObjectName(QStringLiteral("Command5"));
    Label1_ = new QLabel(this);
    Label1_->setObjectName(QStringLiteral("Label1"));
    auto* exports = new QHBoxLayout;
    exports->addWidget(Check4_);
    exports->addWidget(Check5_);
    exports->addWidget(Check1_);
    side->addLayout(exports);
    side->addWidget(command5);
    side->addWidget(Label1_);
    // clicked fires on a user's click only, so code that ticks or clears the box does not run the
    // handler.
    connect(Check5_, &QCheckBox::clicked, this, [this] { Check5_Click(); });
    connect(command5, &QPushButton::clicked, this, [this] { Command5_Click(); });

    auto* command1 = new QPushButton(QStringLiteral("Hors Manex"), this);
    command1->setObjectName(QStringLiteral("Command1"));
    auto* command9 = new QPushButton(QStringLiteral("Manex"), this);
    command9->setObjectName(QStringLiteral("Command9"));
    List2_ = new QListWidget(this);
    List2_->setObjectName(QStringLiteral("List2"));
    // With sorting on, each added item goes to its sorted place, whatever order the two reference
    // commands add the codes in.
    List2_->setSortingEnabled(true);
    side->addWidget(command1);
    side->addWidget(command9);
    side->addWidget(List2_, 1);
    connect(command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(command9, &QPushButton::clicked, this, [this] { Command9_Click(); });
    connectListHandlers(List2_, this, {.click = [this] { List2_Click(); }});

    Command4_ = new QPushButton(QStringLiteral("Filtre"), this);
    Command4_->setObjectName(QStringLiteral("Command4"));
    side->addWidget(Command4_);
    // The button shows only if the filter folder already holds a file with a filter's name when
    // the window is built. A file put there later does not bring the button up before the window
    // is built again.
    const QStringList filters = QDir(q(filterFolder().string())).entryList(QDir::Files);
    Command4_->setVisible(std::any_of(filters.begin(), filters.end(),
                                      [](const QString& name) { return isFilterFileName(s(name)); }));
    connect(Command4_, &QPushButton::clicked, this, [this] { Command4_Click(); });

    Frame2_ = new QGroupBox(this);
    Frame2_->setObjectName(QStringLiteral("Frame2"));
    // The tool flag makes the frame a floating window of its own, while its parent still owns it
    // and deletes it.
    Frame2_->setWindowFlag(Qt::Tool);
    Frame2_->setWindowTitle(QStringLiteral("Filtre"));
    auto* frame = new QVBoxLayout(Frame2_);
    auto* title = new QLabel(QStringLiteral("Construction de filtres pour Dravik Decoder"), Frame2_);
    title->setObjectName(QStringLiteral("Label3"));
    frame->addWidget(title);
    const char* notes[2] = {"------ > Desti mais pas Desti AR", "------ > Jusqu'a TD1, pas Special Needs, avec RCF "};
    // The button's index is also the index of its data set: Command7_Click uses the one number for
    // both. Only the first two sets have a note, so the notes array must not be read past index 1.
    for (int i = 0; i < static_cast<int>(kFilterDataSets.size()); ++i) {
        auto* button = new QPushButton(QLatin1String(kFilterDataSets[static_cast<std::size_t>(i)].caption), Frame2_);
        button->setObjectName(indexed("Command7", i));
        connect(button, &QPushButton::clicked, this, [this, i] { Command7_Click(i); });
        Command7_[i] = button;
        frame->addWidget(button);
        if (i < 2) {
            auto* note = new QLabel(QString::fromUtf8(notes[i]), Frame2_);
            note->setObjectName(indexed("Label7", i));
            frame->addWidget(note);
        }
    }
    auto* command8 = new QPushButton(QStringLiteral("Fermer"), Frame2_);
    command8->setObjectName(QStringLiteral("Command8"));
    connect(command8, &QPushButton::clicked, Frame2_, &QWidget::hide);
    frame->addWidget(command8);
    Frame2_->hide();
}

// The file name follows the current cycle, so after a change of cycle the next call asks for
// another file. The shared pointer keeps an index alive for its holder even if a newer one is read
// meanwhile, which the long run relies on.
std::shared_ptr<const StatusFileIndex> FmsContentWindow::statusFile() {
    return statusFile_.shareRead(resolveDataFile(state_.dataFolder, statusFileName(state_.currentCycle)),
                                 &StatusFileIndex::read);
}

void FmsContentWindow::showFleetStatus(const QString& code, const QString& categoryKey) {
    // The labels are blanked first, so an aerodrome without statuses does not keep showing those
    // of the one before it.
    for (const auto& [i, label] : Label5_) {
        label->clear();
        ControlTree::setBackColor(label, kWhite);
    }
    const std::shared_ptr<const StatusFileIndex> index = statusFile();
    // The fleet group is the first three characters of the category key: "773-De1" asks for "773".
    // Without a status file the record is null, and the call still goes through
    // fleetGroupStatuses.
    const auto members = fleetGroupStatuses(index ? index->find(s(code)) : nullptr, s(categoryKey.left(3)));
    if (!members) {
        return;
    }
    // The shorter of the two sizes ends the loop, so members beyond the fourth label are not
    // shown.
    for (std::size_t k = 0; k < members->size() && k < Label5_.size(); ++k) {
        const MemberStatus& member = (*members)[k];
        const MemberLabel look = memberStatusLabel(member.code);
        QLabel* label = Label5_.at(static_cast<int>(k));
        // The first two characters of the member's key are dropped from the caption. substr throws
        // on a key shorter than two characters, so each key must have at least that many.
        label->setText(q(member.key.substr(2) + look.captionEnd));
        ControlTree::setBackColor(label, look.backColour);
    }
}

// CSV is a format of the table, so ticking it ticks "Tableau" as well. Clearing it leaves
// "Tableau" as it is, and the next table is then an HTML page.
void FmsContentWindow::Check5_Click() {
    if (Check5_->isChecked()) {
        Check4_->setChecked(true);
    }
}

// With "Tableau" ticked, a click on a type label exports the status table of that type; otherwise
// it writes the type's list of aerodromes. The tables are built in both cases and kept in tables_.
// While the long run holds the slot the click does nothing, because that run fills tables_ too.
void FmsContentWindow::TypAv_Click(int index) {
    if (!TypAv_.count(index) || slot_->busy(dialogs_)) {
        return;
    }
    const std::string type = s(TypAv_.at(index)->text());
    const bool colour = !Check5_->isChecked();
    std::shared_ptr<const StatusFileIndex> status;
    // A table needs the status file, so it is checked and the command can stop here. The list does
    // not need it and goes on with whatever index there is, even none.
    if (Check4_->isChecked()) {
        auto checked = checkedStatusFile(kTypeTableInputs);
        if (!checked) {
            return;
        }
        status = std::move(*checked);
    } else {
        status = statusFile();
    }
    // Cleared before the build, since a type for which nothing is built must not leave the tables
    // of the type before it to be exported.
    tables_.clear();
    if (const auto built = buildStatusTables(lists_.categories, status.get(), type,
                                             colour ? StatusTableMode::Colour : StatusTableMode::Level)) {
        tables_ = *built;
    }
    if (Check4_->isChecked()) {
        exportTables(colour);
        return;
    }
    Check1_->setChecked(false);
    // The lookup is made only when full names are wanted, from the aerodrome index as it is at
    // this click. The optional keeps it alive while typeList uses the pointer to it.
    std::optional<ListToolLookup> lookup;
    if (Check2_->isChecked()) {
        lookup.emplace(aerodromes_());
    }
    if (const auto list = typeList(type, lists_, lookup ? &*lookup : nullptr, captionSet(), false)) {
        writeTypeList(list->first, list->second, false);
    }
}

// Gives the name and the text of a type's list file without writing it, so that the long run can
// join texts that go to the same file. As a side effect it paints the type's category labels
// green. A type without a file name gives nothing and paints nothing.
std::optional<std::pair<std::string, std::string>> FmsContentWindow::typeList(const std::string& type,
                                                                              const FmsLists& lists,
                                                                              const ListToolLookup* lookup,
                                                                              FmsCaptionSet set, bool quiet) {
    const auto fileName = typeListFileName(type);
    if (!fileName) {
        return std::nullopt;
    }
    const std::vector<std::string> repeats = typeListRepeats(lists.categories, type);
    // A quiet call skips the message about repeated codes but still builds the text.
    if (!repeats.empty() && !quiet) {
        dialogs_.showListed(QStringLiteral("Orbelins"), listedOnOneLine("Doublon(s)", repeats));
    }
    for (std::size_t i = 0; i < lists.categories.size(); ++i) {
        // The type is looked for anywhere in the key, so "340" matches "340-All". A key that does
        // not contain the type's text stays unpainted, even if it stands in that type's group of
        // columns.
        if (lists.categories[i].key.find(type) != std::string::npos) {
            setLabColour(static_cast<int>(i), kGreen);
        }
    }
    // Stays an empty function when no full names are wanted. When set, it holds only the pointer,
    // so the lookup must outlive the call to typeListText.
    std::function<std::string(const std::string&)> name;
    if (lookup) {
        name = [lookup](const std::string& code) { return lookup->answer(code, ListToolMode::Total); };
    }
    const auto caption = [set](const std::string& key) { return fmsCategoryCaption(key, set); };
    return std::make_pair(*fileName, typeListText(lists.categories, type, caption, name));
}

// The index of the ticked button is cast straight to the enum, so the buttons must stay in the
// order of its values. With no button ticked the answer is Admin.
FmsCaptionSet FmsContentWindow::captionSet() const {
    FmsCaptionSet set = FmsCaptionSet::Admin;
    for (int i = 0; i < 3; ++i) {
        if (Option1_[i]->isChecked()) {
            set = static_cast<FmsCaptionSet>(i);
        }
    }
    return set;
}

bool FmsContentWindow::writeTypeList(const std::string& fileName, const std::string& text, bool quiet) {
    return writeDataFileAndOpen(state_, dialogs_, openFile_, fileName, encodeWindows1252(text), quiet);
}

void FmsContentWindow::exportTables(bool html) {
    // The name of the content file goes into the name and the text of the export, and it is set
    // only by a load.
    if (!loaded_) {
        dialogs_.information(kTitle, QStringLiteral("Chargez d'abord un fichier de contenu FMS."));
        return;
    }
    writeTables(tables_, s(firstName_), html, false);
}

void FmsContentWindow::writeTables(const std::map<int, StatusColumn>& tables, const std::string& contentFileName,
                                   bool html, bool quiet) {
    // The same flag picks the file name, the text and the encoding mode, so the three have to
    // change together.
    const std::string name = statusTableFileName(contentFileName, html);
    const std::string text = html ? statusTablesHtml(tables, contentFileName) : statusTablesCsv(tables);
    writeDataFileAndOpen(state_, dialogs_, openFile_, name,
                         encodeWindows1252(text, html ? Windows1252Text::Markup : Windows1252Text::Plain), quiet);
}

// Runs every type label's work in one job: all the status tables into one file, or one list file
// per name. It checks the inputs, takes the job slot, copies what the run reads, builds everything
// in memory and only then writes. A stop therefore still writes whole files, holding the types
// done so far.
void FmsContentWindow::Command5_Click() {
    if (slot_->busy(dialogs_)) {
        return;
    }
    // The tables' statuses checked before the run: it writes nothing without them.
    std::shared_ptr<const StatusFileIndex> status;
    if (Check4_->isChecked()) {
        auto checked = checkedStatusFile(kAllTablesInputs);
        if (!checked) {
            return;
        }
        status = std::move(*checked);
    } else {
        status = statusFile();
    }
    // Taken after the input check, so a command stopped there never holds the slot. The hold is
    // kept to the end of the method, over the file writes too, and its quiet state is asked for
    // again as the run goes.
    const std::optional<JobSlot::Hold> hold = slot_->take(kAllTypes, dialogs_);
    if (!hold) {
        return;
    }
    // A tick left from an earlier stop would end the new run at once, since the progress sink
    // polls this box.
    Check1_->setChecked(false);
    EffaceCouleursLAB();
    // What the run reads, taken now and held to its end: while it lets events run the window
    // refuses another load, a save and an edit, and the main window may read the status and
    // aerodrome files again.
    const bool table = Check4_->isChecked();
    const bool colour = !Check5_->isChecked();
    const StatusTableMode mode = colour ? StatusTableMode::Colour : StatusTableMode::Level;
    const bool loaded = loaded_;
    const std::string contentFileName = s(firstName_);
    const FmsLists lists = lists_;
    const FmsCaptionSet captions = captionSet();
    std::optional<ListToolLookup> lookup;
    if (Check2_->isChecked()) {
        lookup.emplace(aerodromes_());
    }
    std::vector<std::string> types;
    // A type whose categories span both rows has a label in each. Labels "772", "773", "340",
    // "340" give the two types "772" and "340".
    for (const auto& [k, label] : TypAv_) {
        const std::string type = s(label->text());
        // The 773 categories share the 772 table; a type repeated in the second row runs once.
        if (type != "773" && std::find(types.begin(), types.end(), type) == types.end()) {
            types.push_back(type);
        }
    }
    tables_.clear();
    std::map<int, StatusColumn> tables;
    // Types that share a file ("772" and "777" both write 777.csv) write into it one after the
    // other: each file is written once, whole, after the run, as far as the run went.
    std::vector<std::pair<std::string, std::string>> files;
    // The "Stop" box is the one stop signal: the user ticks it, and the slot's own stop callback,
    // set in the constructor, ticks it too.
    JobProgress sink(*hold, {}, [this] { return Check1_->isChecked(); });
    runner_.run(
        types.size(),
        [&](std::size_t i) {
            // The step index starts at 0, so the second of five types shows "2 / 5".
            Label1_->setText(QStringLiteral("%1 / %2").arg(i + 1).arg(types.size()));
            if (table) {
                if (const auto built = buildStatusTables(lists.categories, status.get(), types[i], mode)) {
                    // The columns of all types go into one map by index; if two types give the
                    // same index, the later one replaces the earlier.
                    for (auto& [index, column] : *built) {
                        tables[index] = std::move(column);
                    }
                }
            } else if (auto list = typeList(types[i], lists, lookup ? &*lookup : nullptr, captions, hold->quiet())) {
                // A linear search keeps the files in the order they were first met, and a later
                // type's text is added after the earlier one's.
                const auto same = std::find_if(files.begin(), files.end(),
                                               [&](const auto& file) { return file.first == list->first; });
                if (same == files.end()) {
                    files.push_back(std::move(*list));
                } else {
                    same->second += list->second;
                }
            }
        },
        sink, 1);
    // Kept after a stop as well, so tables_ then holds the columns finished by that time.
    tables_ = tables;
    // A close writes what a stop writes; then nothing is opened or said.
    const bool quiet = hold->quiet();
    for (const auto& [fileName, text] : files) {
        writeTypeList(fileName, text, quiet);
    }
    if (table) {
        if (loaded) {
            writeTables(tables, contentFileName, colour, quiet);
        } else if (!quiet) {
            dialogs_.information(kTitle, QStringLiteral("Chargez d'abord un fichier de contenu FMS."));
        }
    }
}

// The folder from the settings is used as it is written there, so a relative one is resolved
// against the program's working directory. Only when the setting is empty does the default folder
// under the data folder apply.
std::filesystem::path FmsContentWindow::filterFolder() const {
    const std::string folder = settings_.read(kFilterFolderSection, kFilterFolderKey);
    return folder.empty() ? state_.dataFolder / kDefaultFilterFolder : std::filesystem::path(folder);
}

// Shows or hides the filter frame. The main window goes back to its base width of 17100 twips
// either way, which also undoes the wider layout of a comparison.
void FmsContentWindow::Command4_Click() {
    Frame2_->setVisible(Frame2_->isHidden());
    resize(twipsToPixels(17100), height());
}

// Writes one filter file from the lists shown, unsaved edits included. The cycle in its name comes
// from the CYCLE label, that is from the loaded file, and not from the session's current cycle.
// Without a loaded file or a usable name nothing is written.
void FmsContentWindow::Command7_Click(int index) {
    const FilterDataSet& set = kFilterDataSets.at(static_cast<std::size_t>(index));
    const auto name = filterFileName(set, s(CYCLE_->text()));
    if (!loaded_ || !name) {
        dialogs_.information(QStringLiteral("Orbelins"), QStringLiteral("Selectionnez un cycle"));
        return;
    }
    Command7_.at(index)->setToolTip(QStringLiteral("Terrains qui sont :") + QLatin1String(set.categories));
    // The folder is asked for again at each click, so a changed setting counts without a new
    // window. It is not created here; a failed write is reported with its reason.
    const std::filesystem::path target = filterFolder() / *name;
    std::string error;
    if (!writeFileAtomically(target, encodeWindows1252(filterFileText(lists_.categories, set)), &error)) {
        dialogs_.information(kTitle, QStringLiteral("Écriture impossible du fichier %1 : %2")
                                         .arg(q(target.string()), q(error)));
    }
}

void FmsContentWindow::Command9_Click() {
    List2_->clear();
    // Calling an empty std::function throws, so a window given no main list works with an empty
    // one. Only the first four characters of each line are kept, as the code.
    for (const std::string& code : mainList_ ? mainList_() : std::vector<std::string>{}) {
        List2_->addItem(q(code.substr(0, 4)));
    }
}

void FmsContentWindow::Command1_Click() {
    List2_->clear();
    // allCodes holds every entry key of the file, coded or not, so a key set to another value than
    // "1" can be listed here too.
    for (const std::string& code : codesOutside(lists_.allCodes, mainList_ ? mainList_() : std::vector<std::string>{})) {
        List2_->addItem(q(code));
    }
}

// Paints green the categories that code the chosen aerodrome and the others white. The answer
// comes from the content file in use, not from the lists shown, so an edit not yet saved does not
// count. After a click in the second file list, that file answers.
void FmsContentWindow::List2_Click() {
    if (!List2_->currentItem()) {
        return;
    }
    const std::string code = s(List2_->currentItem()->text());
    const FmsContent& content = fmsContentAt(fmsContentInUse(state_));
    for (const auto& [i, lab] : LAB_) {
        setLabColour(i, content.isCoded(s(categoryKey(i)), code) ? kGreen : kWhite);
    }
}

} // namespace orb
