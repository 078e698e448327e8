/*
 * Runs the comparison of two cycles' fleet-status files and shows its result as a list or as plain
 * text. Command9_Click opens the two frames, the check boxes are gathered by options(), and
 * Command10_Click reads both files, refuses unusable ones, then fills the list and the window's
 * count label. Command11_Click turns the list's rows into text laid over the list. A comparison
 * runs under a hold on the job slot, because it lets events run half way through.
 */
#include "comparison/ui/StatusComparePanel.h"

#include "common/ui/QtText.h"
#include "comparison/ui/Placement.h"

#include "aerodromes/AerodromeFile.h"
#include "common/DataFiles.h"
#include "common/TextFile.h"
#include "fleetstatus/StatusFile.h"
#include "common/ui/ListBoxes.h"
#include "platform/Dialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include <optional>

namespace orb {
namespace {

// The position in this table is the option number: box k gets caption k and its state goes to
// options()[k]. Moving a caption without its kOption constant would make a box say one thing and
// do another.
constexpr std::array<const char*, 16> kCaptions = {
    "A 380", "Remarques", "B 787", "A 320", "A 330", "A 340", "B 772", "Code IATA", "B 773", "B 77 F",
    "Statut PPV global", "Cercle d'influence", "Autres Infos", "Tous Avions", "Entrée ou sortie d'ADQ seulement", "A 350"};

const LongJob kStatusComparison("La comparaison des statuts");

// The status file of a cycle as the comparison reads it; nullopt when it is missing or cannot be
// read.
std::optional<ComparedStatusText> statusText(const std::filesystem::path& folder, const std::string& cycle) {
    const auto file = resolveDataFile(folder, statusFileName(cycle));
    if (!file) {
        return std::nullopt;
    }
    const auto bytes = readFileBytes(*file);
    // An unreadable file gives the same nullopt as a missing one, which is why the caller has a
    // single message for both.
    return bytes ? std::optional(comparedStatusText(statusFileName(cycle), *bytes)) : std::nullopt;
}

// A cycle's aerodrome file; empty (nothing known) when the file is missing.
AerodromeIndex aerodromesOf(const std::filesystem::path& folder, const std::string& cycle) {
    const auto file = resolveDataFile(folder, aerodromeFileName(cycle));
    return file ? AerodromeIndex::load(*file) : AerodromeIndex{};
}

// The IATA code the aerodrome file gives an aerodrome; empty when none.
std::string iataIn(const AerodromeIndex& aerodromes, std::string_view icao) {
    const AerodromeRecord* record = aerodromes.find(icao);
    return record ? record->iata : std::string();
}

} // namespace

StatusComparePanel::StatusComparePanel(QWidget* window, std::filesystem::path dataFolder,
                                       std::function<std::array<std::string, 2>()> cycles, QLabel* countLabel,
                                       Dialogs& dialogs)
    : QObject(window), dataFolder_(std::move(dataFolder)), cycles_(std::move(cycles)), countLabel_(countLabel),
      dialogs_(dialogs), slot_(new JobSlot(window)) {
    Frame5_ = new QGroupBox(window);
    Frame5_->setObjectName(QStringLiteral("Frame5"));
    Frame5_->setAutoFillBackground(true);
    placeTwips(Frame5_, 3075, 45, 9400, 5300);
    List5_ = new QListWidget(Frame5_);
    List5_->setObjectName(QStringLiteral("List5(0)"));
    placeTwips(List5_, 60, 120, 9280, 5100);
    Text4_ = new QPlainTextEdit(Frame5_);
    Text4_->setObjectName(QStringLiteral("Text4"));
    Text4_->setReadOnly(true);
    // Same rectangle as the list: the text form covers it when shown, and hiding the text brings
    // the list back into view.
    placeTwips(Text4_, 60, 120, 9280, 5100);
    Text4_->hide();
    Frame5_->hide();

    // The options stand over the field lists, below the cycle choice, which stays in reach.
    Frame6_ = new QGroupBox(window);
    Frame6_->setObjectName(QStringLiteral("Frame6"));
    Frame6_->setAutoFillBackground(true);
    placeTwips(Frame6_, 0, 5520, 15300, 4020);
    for (int k = 0; k < 16; ++k) {
        auto* box = new QCheckBox(QString::fromUtf8(kCaptions[static_cast<std::size_t>(k)]), Frame6_);
        box->setObjectName(QStringLiteral("Check3(%1)").arg(k));
        // All boxes start ticked except the one that narrows the comparison to
        // kOptionAdequateOnly.
        box->setChecked(k != kOptionAdequateOnly);
        // Fills four columns of four, top to bottom. Box 5 falls in column 1, row 1, at left 120 +
        // 3700 = 3820 and top 240 + 330 = 570 twips.
        placeTwips(box, 120 + (k / 4) * 3700, 240 + (k % 4) * 330, 3600, 300);
        // Connected to clicked, which setChecked() does not emit. Check3_Click can thus set other
        // boxes without being called again for each of them.
        connect(box, &QCheckBox::clicked, this, [this, k] { Check3_Click(k); });
        Check3_[static_cast<std::size_t>(k)] = box;
    }
    auto* compare = new QPushButton(QStringLiteral("Comparer"), Frame6_);
    compare->setObjectName(QStringLiteral("Command10"));
    placeTwips(compare, 120, 1740, 1600, 375);
    connect(compare, &QPushButton::clicked, this, [this] { Command10_Click(); });
    Command11_ = new QPushButton(QStringLiteral("Exporter"), Frame6_);
    Command11_->setObjectName(QStringLiteral("Command11"));
    placeTwips(Command11_, 1820, 1740, 1600, 375);
    connect(Command11_, &QPushButton::clicked, this, [this] { Command11_Click(); });
    Label14_ = new QLabel(QStringLiteral("---"), Frame6_);
    Label14_->setObjectName(QStringLiteral("Label14"));
    // Wide and tall enough for why a file is not compared, which names it.
    Label14_->setWordWrap(true);
    Label14_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    placeTwips(Label14_, 3600, 1800, 11500, 800);
    Frame6_->hide();
}

bool StatusComparePanel::shown() const { return !Frame5_->isHidden(); }
bool StatusComparePanel::optionsShown() const { return !Frame6_->isHidden(); }

StatusOptions StatusComparePanel::options() const {
    StatusOptions options{};
    for (std::size_t k = 0; k < options.size(); ++k) {
        options[k] = Check3_[k]->isChecked();
    }
    return options;
}

void StatusComparePanel::Command9_Click() {
    Frame5_->setVisible(Frame5_->isHidden());
    // Reads the state the line above has just set, so Frame6 follows Frame5 even if the two had
    // got out of step.
    Frame6_->setVisible(!Frame5_->isHidden());
    if (shown()) {
        Frame5_->raise();
        Frame6_->raise();
    }
}

void StatusComparePanel::Check3_Click(int index) {
    if (index != kOptionAllAircraft) {
        return;
    }
    // The cascade goes one way: the all-aircraft box drives the boxes of kAllAircraftBoxes, but
    // unticking one of those leaves the all-aircraft box as it is.
    const bool ticked = Check3_[kOptionAllAircraft]->isChecked();
    for (int k : kAllAircraftBoxes) {
        Check3_[static_cast<std::size_t>(k)]->setChecked(ticked);
    }
}

void StatusComparePanel::Command10_Click() {
    // The hold stays in a local until the method returns. Without one, the method leaves before
    // touching any label or list.
    const std::optional<JobSlot::Hold> hold = slot_->take(kStatusComparison, dialogs_);
    if (!hold) {
        return;
    }
    const auto cycles = cycles_();
    // Cycle 1 is named first: with the cycles {"A", "B"} the label reads "B Vs A". The same label
    // is overwritten below when a file is missing or refused.
    Label14_->setText(q(cycles[1] + " Vs " + cycles[0]));
    if (cycles[0].empty() || cycles[1].empty()) {
        return;
    }
    // Cycle 1 is read first, and cycle 0 only if that succeeded. The message therefore names cycle
    // 1 whenever its file fails, even if cycle 0's would fail too.
    const auto text1 = statusText(dataFolder_, cycles[1]);
    const auto text0 = text1 ? statusText(dataFolder_, cycles[0]) : std::nullopt;
    if (!text0 || !text1) {
        Label14_->setText(QStringLiteral("Fichier StatusPPV%1.txt absent ou illisible").arg(q(text1 ? cycles[0] : cycles[1])));
        return;
    }
    // A file in which no line reads as a status record (NUL bytes, no code) is named, and the last
    // comparison stays shown.
    for (const ComparedStatusText* side : {&*text1, &*text0}) {
        if (!side->refusal.empty()) {
            Label14_->setText(q(side->refusal));
            return;
        }
    }
    // From here on the previous result is given up, which is why the checks that can refuse a file
    // come before. Command11 stays hidden until there is a new list to export.
    List5_->clear();
    Command11_->hide();
    Text4_->hide();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The emptied list painted before the comparison; after a close, nothing more is shown or said.
    if (!hold->letEventsRun()) {
        QApplication::restoreOverrideCursor();
        return;
    }
    // A line without IATA field reads its aerodrome's IATA code from its own cycle's file.
    const AerodromeIndex aerodromes0 = aerodromesOf(dataFolder_, cycles[0]);
    // A missing aerodrome file does not stop the comparison: the index is then empty and its
    // lookups yield an empty IATA code.
    const AerodromeIndex aerodromes1 = aerodromesOf(dataFolder_, cycles[1]);
    // Texts, cycle codes and lookups are passed as side 0 then side 1, the reverse of the label's
    // order. Keep the three pairs aligned, or a line would take its IATA code from the other
    // cycle. The lookups hold references to the two local indexes, which live until the method
    // ends.
    const StatusComparisonResult result = compareStatusFiles(
        text0->text, text1->text, cycles[0], cycles[1], options(),
        [&aerodromes0](std::string_view icao) { return iataIn(aerodromes0, icao); },
        [&aerodromes1](std::string_view icao) { return iataIn(aerodromes1, icao); });
    setListEntries(List5_, result.entries);
    Command11_->show();
    // Restored before the dialog below, so that the wait cursor does not hang over a message the
    // user has to answer.
    QApplication::restoreOverrideCursor();
    // A file whose lines mix UTF-8 and Windows-1252 is named before the count.
    std::string notes;
    for (const ComparedStatusText* side : {&*text0, &*text1}) {
        if (!side->note.empty()) {
            notes += (notes.empty() ? "" : "\n") + side->note;
        }
    }
    if (!notes.empty()) {
        dialogs_.information(QStringLiteral("Orbelins"), q(notes));
    }
    countLabel_->setText(QStringLiteral("%1 changements").arg(result.changes));
}

void StatusComparePanel::Command11_Click() {
    if (!Text4_->toPlainText().isEmpty()) {
        Text4_->hide();
        Text4_->clear();
        return;
    }
    QStringList lines;
    for (int i = 0; i < List5_->count(); ++i) {
        lines << List5_->item(i)->text();
    }
    // The closing line end makes the text non-empty even for an empty list, so the next click
    // takes the branch above and closes the text.
    Text4_->setPlainText(lines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    Text4_->show();
    Text4_->raise();
}

} // namespace orb
