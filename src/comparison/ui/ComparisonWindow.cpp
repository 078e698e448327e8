/*
 * Lets the user pick a cycle for each side and shows what changed between the two. A pick loads
 * that side's records, drops the new/removed lists of the old pair and, once both sides are set
 * and the fleet-status panel is not shown, runs the record comparison, which fills one list per
 * field. A click on a listed code cuts both records into fields again and shows the two texts.
 * Later clicks rely on what the window displays: Label3 holds the code and a red caption marks a
 * field that lists it. A refused load leaves the records and cycles in use as they were.
 */
#include "comparison/ui/ComparisonWindow.h"

#include "common/ui/QtText.h"
#include "comparison/ui/Placement.h"

#include "aerodromes/AerodromeFile.h"
#include "aerodromes/AerodromeFileReport.h"
#include "aerodromes/CycleFiles.h"
#include "common/DataFiles.h"
#include "common/Numbers.h"
#include "common/TextNotices.h"
#include "common/UnusableFile.h"
#include "common/ui/ControlTree.h"
#include "common/ui/JobProgress.h"
#include "common/ui/JobWindowGuard.h"
#include "common/ui/LabelClicks.h"
#include "common/ui/ListBoxes.h"
#include "common/ui/ListClicks.h"
#include "comparison/ComparedFileNotes.h"
#include "comparison/DifferenceReport.h"
#include "comparison/NewAndRemoved.h"
#include "comparison/ui/DeltaView.h"
#include "comparison/ui/LdaComparePanel.h"
#include "comparison/ui/StatusComparePanel.h"
#include "platform/Colors.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>
#include <vector>

namespace orb {
namespace {

std::string s(const QString& text) { return text.toStdString(); }

const LongJob kRecordComparison("La comparaison des cycles");

// Windows colour numbers carry red in the lowest byte: 255 is pure red, and &HC0FFFF is red 255,
// green 255, blue 192.
constexpr int kRed = 255;
constexpr int kBlack = 0;
constexpr int kPaleYellow = 12648447; // &HC0FFFF
constexpr int kWhite = 16777215;
// Sizes in twips. The field lists take the strip below kFieldsTop: 9600 - 5520 - 60 leaves a
// height of 4020.
constexpr int kClientWidth = 15300;
constexpr int kClientHeight = 9600;
constexpr int kFieldsTop = 5520;

// A caption that answers a click, with the hand over it that says so.
void onClick(QWidget* label, std::function<void()> action) {
    if (label) {
        label->setCursor(Qt::PointingHandCursor);
        connectLabelClicks(label, label, {.release = std::move(action)});
    }
}

// The caption's colour is itself the record of whether the field lists the code: markFields sets
// it, Label2_Click and Text3_Change read it.
bool isRed(const QWidget* caption) { return ControlTree::foreColor(caption) == fromWindowsColor(kRed); }

// Returns null and leaves the selection alone when no entry has exactly this text. The callers run
// the click handler themselves afterwards.
QListWidget* selectEntry(QListWidget* list, const QString& text) {
    const auto found = list->findItems(text, Qt::MatchExactly);
    if (found.isEmpty()) {
        return nullptr;
    }
    list->setCurrentItem(found.front());
    return list;
}

// The widths of `captions`' columns, in pixels, sharing `room`: equal shares, except that a column
// whose caption has a word wider than its share (a word does not fold) gets that word and `gap`,
// and the others share what is left. When the words alone need more than the room, each column
// gets its word. The last column takes what equal shares leave over.
std::vector<int> captionColumnWidths(const QFontMetrics& metrics, const QStringList& captions, int room,
                                     int gap) {
    std::vector<int> needed;
    for (const QString& caption : captions) {
        // Folded as narrow as it goes, as the label folds it: one word a line.
        const int widest = metrics.boundingRect(QRect(0, 0, 1, 2000), Qt::TextWordWrap, caption).width();
        needed.push_back(widest + gap);
    }
    std::vector<bool> own(needed.size(), false); // the columns held to their caption's word
    int share = 0;
    // A column held to its word leaves less for the others, which can push another one over its
    // share, so the pass repeats until none is added. With a room of 100 and needs of 50, 24, 10
    // and 10, the share is 25 and holds the first; then 50 / 3 = 16 holds the second; then 26 / 2
    // = 13 suits the last two.
    for (bool changed = true; changed;) {
        changed = false;
        int left = room;
        int shared = 0;
        for (std::size_t k = 0; k < needed.size(); ++k) {
            if (own[k]) {
                left -= needed[k];
            } else {
                ++shared;
            }
        }
        // No column is left to share once all are held to their words; the test avoids a division
        // by zero.
        share = shared > 0 ? left / shared : 0;
        for (std::size_t k = 0; k < needed.size(); ++k) {
            if (!own[k] && needed[k] > share) {
                own[k] = true;
                changed = true;
            }
        }
    }
    std::vector<int> widths;
    int used = 0;
    for (std::size_t k = 0; k < needed.size(); ++k) {
        widths.push_back(own[k] ? needed[k] : share);
        used += widths.back();
    }
    // Three columns needing 10 each in a room of 100 get 33, and the last one 34. When the words
    // need more than the room, the widths stay as they are and run past it.
    if (!widths.empty() && used < room) {
        widths.back() += room - used; // what the equal shares leave over
    }
    return widths;
}

} // namespace

ComparisonWindow::ComparisonWindow(Inputs inputs, Dialogs& dialogs, QWidget* parent)
    : QWidget(parent, Qt::Window), inputs_(std::move(inputs)), dialogs_(dialogs) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Modifications"));
    setFixedSize(twipsToPixels(kClientWidth), twipsToPixels(kClientHeight));
    // Has to come first: the rest of the constructor fills and changes the controls made here.
    buildControls();

    // Opening: each list offers the cycles that have an aerodrome file; side 0 is fixed to the
    // current cycle when it is among them.
    const auto cycles = cyclesWithAerodromeFile(inputs_.dataFolder);
    for (QListWidget* list : List2_) {
        for (const std::string& cycle : cycles) {
            list->addItem(q(cycle));
        }
    }
    // chooseCycle is true as soon as the cycle is in the list, even if its file was then refused.
    // The test on cycle_ makes sure it was loaded before the list gives way to the fixed label.
    if (chooseCycle(0, q(inputs_.currentCycle)) && cycle_[0] == inputs_.currentCycle) {
        List2_[0]->hide();
        Label9_->setText(q(inputs_.currentCycle));
        Label9_->show();
    }
    Image1_->setPixmap(inputs_.companyPicture);
    // The picture shows only when a company list applies: the callback exists and returns a set,
    // even an empty one.
    Image1_->setVisible(inputs_.companyCodes && inputs_.companyCodes().has_value());
}

ComparisonWindow::~ComparisonWindow() = default;

void ComparisonWindow::buildControls() {
    for (int side = 0; side < 2; ++side) {
        auto* list = new QListWidget(this);
        list->setObjectName(QStringLiteral("List2(%1)").arg(side));
        placeTwips(list, 120 + side * 1500, 360, 1100, 1800);
        connectListHandlers(list, this, {.click = [this, side] { List2_Click(side); }});
        List2_[static_cast<std::size_t>(side)] = list;
    }
    auto* title = new QLabel(QStringLiteral("Cycles à comparer:"), this);
    title->setObjectName(QStringLiteral("Label8(0)"));
    placeTwips(title, 120, 60, 2800, 255);
    onClick(title, [this] { Label3_Click(); });
    auto* vs = new QLabel(QStringLiteral("Vs"), this);
    vs->setObjectName(QStringLiteral("Label5"));
    placeTwips(vs, 1260, 900, 300, 255);
    Label9_ = new QLabel(QStringLiteral("1210"), this);
    Label9_->setObjectName(QStringLiteral("Label9"));
    placeTwips(Label9_, 120, 900, 1100, 300);
    Label9_->hide();

    Label1_ = new QLabel(QStringLiteral("---"), this);
    Label1_->setObjectName(QStringLiteral("Label1"));
    placeTwips(Label1_, 120, 2220, 2950, 255); // clear of the panels that open at 3075 twips

    Frame3_ = new QGroupBox(this);
    Frame3_->setObjectName(QStringLiteral("Frame3"));
    placeTwips(Frame3_, 120, 2520, 2900, 420);
    ChSTOP_ = new QCheckBox(QStringLiteral("Stop"), Frame3_);
    ChSTOP_->setObjectName(QStringLiteral("ChSTOP"));
    placeTwips(ChSTOP_, 60, 60, 1000, 300);
    LabAV_ = new QLabel(QStringLiteral("-- %"), Frame3_);
    LabAV_->setObjectName(QStringLiteral("LabAV"));
    placeTwips(LabAV_, 1200, 60, 1000, 300);
    Frame3_->hide();

    const auto button = [this](const char* name, const QString& text, int top, std::function<void()> action) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        // Wide enough for "Orbelins Nouveaux / Supprimés", and clear of the panels that open at
        // 3075 twips.
        placeTwips(b, 120, top, 2950, 375);
        connect(b, &QPushButton::clicked, this, std::move(action));
        return b;
    };
    button("Command3", QStringLiteral("Orbelins Nouveaux / Supprimés"), 3060, [this] { Command3_Click(); });
    button("Command9", QStringLiteral("Statut PPV"), 3480, [this] { Command9_Click(); });
    button("Command6", QStringLiteral("Comparer les LDAs"), 3900, [this] { Command6_Click(); });
    button("Command2", QStringLiteral("Fermer"), 4320, [this] { Command2_Click(); });

    auto* frame1 = new QGroupBox(QStringLiteral("Recherche OACI"), this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    placeTwips(frame1, 120, 4740, 2900, 700);
    Text3_ = new QLineEdit(frame1);
    Text3_->setObjectName(QStringLiteral("Text3"));
    placeTwips(Text3_, 120, 300, 1400, 315);
    connect(Text3_, &QLineEdit::textChanged, this, [this] { Text3_Change(); });

    Image1_ = new QLabel(this);
    Image1_->setObjectName(QStringLiteral("Image1"));
    placeTwips(Image1_, 13900, 60, 1200, 1200);
    Image1_->setScaledContents(true);

    // Created before the lines below, which attach clicks to labels it owns.
    delta_ = new DeltaView(this, twipsToPixels(3330), twipsToPixels(45));
    onClick(delta_->label("Label3"), [this] { Label3_Click(); });
    onClick(delta_->label("Label8(2)"), [this] { Label3_Click(); });
    auto* hint = new QLabel(QStringLiteral("Cliquer dans les étiquettes pour montrer les différences de ce terrain."), this);
    hint->setObjectName(QStringLiteral("Label8(1)"));
    placeTwips(hint, 3330, 3700, 9000, 255);
    onClick(hint, [this] { Label3_Click(); });

    buildFieldLists();
    buildNewAndRemovedPanel();
    // Label1_ must exist by now, as the panel receives the pointer itself. The callback reads
    // cycle_ when it is called, so the panel gets the pair in use then and not the one of its
    // construction.
    status_ = new StatusComparePanel(this, inputs_.dataFolder, [this] { return cycle_; }, Label1_, dialogs_);
    lda_ = new LdaComparePanel(this, inputs_.dataFolder, dialogs_);
    // The new/removed, fleet-status and landing-distance panels take the report area while shown.
    for (const char* name : {"Frame2", "Frame5", "Frame4"}) {
        // findChild sees only what has been built, so this loop stands after the three panels; one
        // that is not found is passed over without a message.
        if (QWidget* panel = findChild<QWidget*>(QString::fromLatin1(name))) {
            panel->installEventFilter(this);
        }
    }
    // The slot's callback ticks the Stop box, the same flag the running comparison reads through
    // its sink.
    slot_ = new JobSlot(this, [this] { ChSTOP_->setChecked(true); });
    new JobWindowGuard(this); // a close during a comparison stops it; the window goes after it
}

void ComparisonWindow::buildFieldLists() {
    auto* frame7 = new QWidget(this);
    frame7->setObjectName(QStringLiteral("Frame7"));
    placeTwips(frame7, 60, kFieldsTop, kClientWidth - 120, kClientHeight - kFieldsTop - 60);
    // Side by side, each caption over its list; a caption's words each stand whole on a line.
    QStringList captions;
    for (int k = 0; k < kRecordFieldCount; ++k) {
        captions << q(std::string(recordFieldCaption(k)));
    }
    const int gap = twipsToPixels(30);
    const std::vector<int> widths =
        captionColumnWidths(frame7->fontMetrics(), captions, twipsToPixels(kClientWidth - 240), gap);
    int left = twipsToPixels(60);
    for (int k = 0; k < kRecordFieldCount; ++k) {
        // The gap is part of the column but not of its caption and list, which keeps neighbours
        // apart while left moves on by the whole column. The columns start at 60 and share 15060
        // of the frame's 15180 twips, so about 60 remain on the right.
        const int width = widths[static_cast<std::size_t>(k)] - gap;
        auto* caption = new QLabel(captions[k], frame7);
        caption->setObjectName(QStringLiteral("Label2(%1)").arg(k));
        caption->setWordWrap(true);
        caption->setGeometry(left, 0, width, twipsToPixels(480));
        onClick(caption, [this, k] { Label2_Click(k); });
        auto* list = new QListWidget(frame7);
        list->setObjectName(QStringLiteral("List3(%1)").arg(k));
        // Entries keep the order in which the comparison delivers them.
        list->setSortingEnabled(false);
        list->setGeometry(left, twipsToPixels(500), width, twipsToPixels(kClientHeight - kFieldsTop - 700));
        left += widths[static_cast<std::size_t>(k)];
        connectListHandlers(list, this, {.click = [this, k] { List3_Click(k); }});
        Label2_[static_cast<std::size_t>(k)] = caption;
        List3_[static_cast<std::size_t>(k)] = list;
    }
}

void ComparisonWindow::buildNewAndRemovedPanel() {
    Frame2_ = new QGroupBox(this);
    Frame2_->setObjectName(QStringLiteral("Frame2"));
    // A child widget paints no background of its own by default; without this the controls
    // underneath would show through the panel.
    Frame2_->setAutoFillBackground(true);
    placeTwips(Frame2_, 3180, 45, 7000, 5200);
    for (int index = 0; index < 2; ++index) {
        // ListAbs(0) (side 0's codes side 1 lacks) stands on the right, under Label10(1).
        const int left = index == 0 ? 3560 : 120;
        auto* caption = new QLabel(Frame2_);
        caption->setObjectName(QStringLiteral("Label10(%1)").arg(1 - index));
        placeTwips(caption, left, 120, 3300, 255);
        auto* list = new QListWidget(Frame2_);
        list->setObjectName(QStringLiteral("ListAbs(%1)").arg(index));
        placeTwips(list, left, 420, 3300, 4100);
        connectListHandlers(list, this, {.click = [this, index] { ListAbs_Click(index); }});
        ListAbs_[static_cast<std::size_t>(index)] = list;
        // List and caption have opposite indices, ListAbs(0) with Label10(1) and ListAbs(1) with
        // Label10(0); setNewAndRemovedCaptions relies on this pairing.
        Label10_[static_cast<std::size_t>(1 - index)] = caption;
    }
    auto* close = new QPushButton(QStringLiteral("Fermer"), Frame2_);
    close->setObjectName(QStringLiteral("Command4"));
    placeTwips(close, 2800, 4650, 1400, 375);
    connect(close, &QPushButton::clicked, this, [this] { Command4_Click(); });
    Frame2_->hide();
}

// True means that the list offers the cycle, not that it was loaded: List2_Click may still refuse
// it, which only cycle_ tells.
bool ComparisonWindow::chooseCycle(int side, const QString& cycle) {
    if (!selectEntry(List2_[static_cast<std::size_t>(side)], cycle)) {
        return false;
    }
    List2_Click(side);
    return true;
}

bool ComparisonWindow::loadSide(int side, const std::string& cycle) {
    const auto file = resolveDataFile(inputs_.dataFolder, aerodromeFileName(cycle));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // An absent file gives an empty index. The branches below test `file` before anything
    // dereferences it.
    const AerodromeIndex index = file ? AerodromeIndex::load(*file) : AerodromeIndex{};
    // Only a side without any record is refused; the lines its reader left out or found
    // incomplete, and a text it may have misread, are named before the counts they change.
    std::string refusal;
    if (!file || !index.loadError().empty()) {
        // The reader's own reason when it refused the bytes (NUL bytes, broken UTF-16 units…).
        std::string why = file ? refusedFileReason(*file) : fileUseText(FileUse::Absent);
        if (why.empty()) {
            why = unusableFileReason(*file);
        }
        refusal = "Le fichier " + aerodromeFileName(cycle) + " ne peut pas être lu : " + why + ".";
    } else if (index.empty()) {
        refusal = noAerodromeMessage(*file, index);
    } else {
        // Stored only when the index holds an aerodrome, so a refused file leaves the side's
        // earlier records in place.
        records_[static_cast<std::size_t>(side)] = CycleRecords(index);
    }
    // Restored before either dialog opens, so that the user does not answer it under the wait
    // cursor.
    QApplication::restoreOverrideCursor();
    if (!refusal.empty()) {
        dialogs_.information(QStringLiteral("Orbelins"),
                             q(refusal + "\nLe cycle " + cycle + " n'est pas comparé."));
        return false;
    }
    // `file` has a value here, since an absent file produced a refusal and returned above.
    if (const ListedText notes = comparedFileNotes(*file, index, cycle); !notes.text.empty()) {
        dialogs_.showListed(QStringLiteral("Orbelins"), notes);
    }
    return true;
}

void ComparisonWindow::List2_Click(int side) {
    QListWidget* list = List2_[static_cast<std::size_t>(side)];
    QListWidgetItem* picked = list->currentItem();
    if (!picked) {
        return;
    }
    if (slot_->busy(dialogs_)) {
        showCycleInUse(side); // a choice made while a comparison runs is refused
        return;
    }
    const std::string cycle = s(picked->text());
    // Side 1 does not take the cycle side 0 already has; nothing is loaded and the results stay.
    if (side == 1 && cycle == cycle_[0]) {
        return;
    }
    if (!loadSide(side, cycle)) {
        showCycleInUse(side); // the comparison shown stays the one of the cycles in use
        return;
    }
    // Command3_Click computes these lists only when both are empty, and it toggles the panel.
    // Emptying and hiding here is what makes the call below open it with the codes of the new
    // pair.
    ListAbs_[0]->clear();
    ListAbs_[1]->clear();
    Frame2_->hide();
    cycle_[static_cast<std::size_t>(side)] = cycle;
    delta_->label(side == 0 ? "Label4(0)" : "Label4(1)")->setText(q(cycle));
    // The comparison needs both cycles, so the first pick only loads its side. While the
    // fleet-status panel is shown, a pick changes the records without comparing them.
    if (!cycle_[0].empty() && !cycle_[1].empty() && !status_->shown()) {
        runRecordComparison();
    }
    if (side == 1) {
        Command3_Click();
    }
}

// The click has already moved the highlight to the refused entry; this puts it back on the cycle
// whose records are in use.
void ComparisonWindow::showCycleInUse(int side) {
    highlightEntry(List2_[static_cast<std::size_t>(side)], q(cycle_[static_cast<std::size_t>(side)]));
}

void ComparisonWindow::runRecordComparison() {
    // Cleared before the early returns below, so that no list keeps codes of an earlier pair when
    // nothing is compared.
    for (QListWidget* list : List3_) {
        list->clear();
    }
    // No value means no restriction, and every aerodrome is compared; an empty set means that none
    // is wanted, and the run ends here with a message.
    std::optional<std::unordered_set<std::string>> filter;
    if (inputs_.companyCodes) {
        filter = inputs_.companyCodes();
    }
    if (filter && filter->empty()) {
        Label1_->setText(QStringLiteral("Aucun terrain dans la liste : rien à comparer"));
        return;
    }
    // Kept as a local until the return, so the slot stays taken for the whole comparison. Without
    // a hold nothing starts and the lists stay empty.
    const std::optional<JobSlot::Hold> hold = slot_->take(kRecordComparison, dialogs_);
    if (!hold) {
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Frame3_->show();
    // The box stays ticked after a stopped run and would end this one at once.
    ChSTOP_->setChecked(false);
    JobProgress sink(
        *hold, [this](int percent) { LabAV_->setText(QStringLiteral("%1 %").arg(percent)); },
        [this] { return ChSTOP_->isChecked(); });
    const RecordComparisonResult result =
        compareRecords(records_[0], records_[1], filter ? &*filter : nullptr, runner_, sink);
    // A stopped run is listed too, with what it found up to the stop.
    for (int k = 0; k < kRecordFieldCount; ++k) {
        setListEntries(List3_[static_cast<std::size_t>(k)], result.changedByField[static_cast<std::size_t>(k)]);
    }
    Frame3_->hide();
    // Counts aerodromes, not list entries: one changed in three fields stands in three lists and
    // counts once.
    Label1_->setText(QStringLiteral("%1 terrains modifiés").arg(result.changedCount));
    QApplication::restoreOverrideCursor();
}

void ComparisonWindow::Command3_Click() {
    // isHidden gives the panel's own state even while the window itself is not on screen, when
    // isVisible would be false for every child.
    Frame2_->setVisible(Frame2_->isHidden());
    if (!Frame2_->isHidden()) {
        Frame2_->raise();
        Frame2_->repaint(); // shown before its lists are computed
    }
    // Filled lists are kept until the next pick of a cycle. Two cycles with the same aerodromes
    // leave both empty, so each click then computes them again, with the same result.
    if (ListAbs_[0]->count() == 0 && ListAbs_[1]->count() == 0) {
        setListEntries(ListAbs_[0], codesMissingFrom(records_[0], records_[1]));
        setListEntries(ListAbs_[1], codesMissingFrom(records_[1], records_[0]));
    }
    setNewAndRemovedCaptions();
}

void ComparisonWindow::setNewAndRemovedCaptions() {
    // The caption's number is read from the list, so the lists have to be filled first.
    Label10_[1]->setText(q(missingCaption(static_cast<std::size_t>(ListAbs_[0]->count()), cycle_[0], cycle_[1])));
    Label10_[0]->setText(q(missingCaption(static_cast<std::size_t>(ListAbs_[1]->count()), cycle_[1], cycle_[0])));
}

void ComparisonWindow::Command4_Click() { Frame2_->hide(); }

void ComparisonWindow::ListAbs_Click(int index) {
    if (QListWidgetItem* item = ListAbs_[static_cast<std::size_t>(index)]->currentItem()) {
        emit searchRequested(item->text());
    }
}

void ComparisonWindow::markFields(const std::string& code, int lastField) {
    const QString wanted = q(code);
    for (int k = 0; k <= lastField; ++k) {
        const bool listed = !List3_[static_cast<std::size_t>(k)]->findItems(wanted, Qt::MatchExactly).isEmpty();
        ControlTree::setForeColor(Label2_[static_cast<std::size_t>(k)], listed ? kRed : kBlack);
        // Only a pass over all fields recolours the lists. A search stops at FieldMsa and changes
        // the captions alone; the lists follow when it opens its first field through List3_Click.
        if (lastField == kRecordFieldCount - 1) {
            ControlTree::setBackColor(List3_[static_cast<std::size_t>(k)], listed ? kPaleYellow : kWhite);
        }
    }
}

void ComparisonWindow::List3_Click(int field) {
    QListWidgetItem* item = List3_[static_cast<std::size_t>(field)]->currentItem();
    if (!item) {
        return;
    }
    const std::string code = s(item->text());
    delta_->label("Label7")->setText(Label2_[static_cast<std::size_t>(field)]->text());
    delta_->label("Label3")->clear();
    delta_->label("Label6")->clear();
    std::array<std::string, 2> texts;
    std::string name;
    for (int side = 0; side < 2; ++side) {
        const CycleRecords& records = records_[static_cast<std::size_t>(side)];
        const std::size_t i = records.find(code);
        // find answers with an index outside the records when it does not hold the code.
        if (i >= records.size()) {
            continue; // the code is not in this cycle: its column stays empty
        }
        // The comparison keeps only codes per field, so the texts are cut anew from the normalised
        // record at each click.
        const RecordFields fields = cutRecordFields(records.normalised(i));
        texts[static_cast<std::size_t>(side)] = reportFieldText(field, fields, side);
        if (side == 1) {
            // The name shown is the one of side 1, and stays empty when that cycle lacks the code.
            name = fields[FieldName];
        }
    }
    std::string titleCased = name;
    delta_->label("Label6")->setText(q(Polonaise(titleCased, false)));
    markFields(code, kRecordFieldCount - 1);
    delta_->label("Label3")->setText(q(code));
    delta_->show(texts[0], texts[1], field == FieldApproaches);
}

void ComparisonWindow::Label2_Click(int field) {
    QLabel* caption = Label2_[static_cast<std::size_t>(field)];
    if (!isRed(caption)) {
        return;
    }
    // The colour can date from before a new comparison refilled the lists, so the entry is still
    // looked for, and without it nothing happens.
    if (selectEntry(List3_[static_cast<std::size_t>(field)], delta_->label("Label3")->text())) {
        List3_Click(field);
    }
}

void ComparisonWindow::Text3_Change() {
    QLabel* name = delta_->label("Label6");
    QLabel* code = delta_->label("Label3");
    const QString text = Text3_->text();
    // Only a complete four-character code is searched; while it is being typed the message stands
    // in place of a name.
    if (text.size() != 4) {
        name->setText(QStringLiteral("Pas de modifications !"));
        return;
    }
    code->clear();
    name->clear();
    const std::string wanted = s(text.toUpper());
    if (text != q(wanted)) {
        // setText emits textChanged, which would enter this handler again from within. It also
        // moves the cursor to the end, hence the saved position.
        const QSignalBlocker block(Text3_);
        const int cursor = Text3_->cursorPosition();
        Text3_->setText(q(wanted));
        Text3_->setCursorPosition(cursor);
    }
    // "Nb Pistes" is not searched: a runway count never changes without the runways.
    markFields(wanted, FieldMsa);
    // The lowest field that lists the code is the one opened: with changes in the altitude (3) and
    // the runways (7), the altitude is shown.
    int first = -1;
    for (int k = 0; k <= FieldMsa; ++k) {
        if (isRed(Label2_[static_cast<std::size_t>(k)])) {
            first = first < 0 ? k : first;
        }
    }
    if (first < 0) {
        name->setText(QStringLiteral("Pas de modifications !"));
        return;
    }
    // Must precede the call: Label2_Click takes the code to select from this label.
    code->setText(q(wanted));
    Label2_Click(first);
}

// Shared by the title, the hint and two of the report's labels: whichever is clicked, the code on
// display is searched, and nothing happens while there is none.
void ComparisonWindow::Label3_Click() {
    const QString code = delta_->label("Label3")->text();
    if (!code.isEmpty()) {
        emit searchRequested(code);
    }
}

void ComparisonWindow::Command2_Click() { close(); }

void ComparisonWindow::Command9_Click() { status_->Command9_Click(); }

void ComparisonWindow::Command6_Click() {
    if (status_->optionsShown()) {
        status_->Command9_Click();
    }
    lda_->toggle();
}

bool ComparisonWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show || event->type() == QEvent::Hide) {
        // Worked out from all three panels and not from the event alone, since hiding one may
        // leave another over the report. isHidden ignores the window's own hiding, so that does
        // not uncover it.
        bool covered = false;
        for (const char* name : {"Frame2", "Frame5", "Frame4"}) {
            const QWidget* panel = findChild<QWidget*>(QString::fromLatin1(name));
            covered = covered || (panel && !panel->isHidden());
        }
        delta_->setCovered(covered);
    }
    // The event is passed on, so the panel still handles its own showing and hiding.
    return QWidget::eventFilter(watched, event);
}

} // namespace orb
