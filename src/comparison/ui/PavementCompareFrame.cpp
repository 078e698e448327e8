/*
 * Shows or hides the frame that sets the pavement entries of two cycles side by side, and
 * recomputes the comparison each time it is opened. Command4_Click picks the cycles, loads both
 * aerodrome files and fills List5 with the changed codes. A click there splits result_ into the
 * two side lists, and a click on one of those hands the line, with that side's index and cycle
 * code, to the form. The stored indexes, codes and result_ are the state shared between these
 * handlers, so they must be filled before the lists are.
 */
#include "comparison/ui/PavementCompareFrame.h"

#include "common/ui/QtText.h"
#include "comparison/ui/Placement.h"

#include "common/DataFiles.h"
#include "common/ui/ListBoxes.h"
#include "common/ui/ListClicks.h"
#include "cycles/ComparedCycles.h"
#include "session/SessionState.h"
#include "suitability/ui/PcnForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <optional>
#include <unordered_set>

namespace orb {
namespace {

// An empty cycle code is stopped here, before a file name is built from it. The caller therefore
// tests one optional for both "no cycle" and "no file".
std::optional<std::filesystem::path> cycleFile(const SessionState& state, const std::string& cycle) {
    if (cycle.empty()) {
        return std::nullopt;
    }
    return resolveDataFile(state.dataFolder, aerodromeFileName(cycle));
}

} // namespace

// The form is the QObject parent and so destroys this object along with itself. The session state
// is held by reference, must outlive the frame, and is read afresh at each opening.
PavementCompareFrame::PavementCompareFrame(PcnForm* form, const SessionState& state)
    : QObject(form), form_(form), state_(state) {
    auto* compare = new QPushButton(QStringLiteral("Comparer"), form);
    compare->setObjectName(QStringLiteral("Command4"));
    compare->setToolTip(QStringLiteral("Lance une comparaison des deux cycles actifs."));
    // Beside "Fermer", clear of the grid's tyre-pressure marks.
    placeTwips(compare, 12555, 8070, 1140, 375);
    connect(compare, &QPushButton::clicked, this, [this] { Command4_Click(); });

    FraCompare_ = new QGroupBox(form);
    FraCompare_->setObjectName(QStringLiteral("FraCompare"));
    FraCompare_->setAutoFillBackground(true);
    placeTwips(FraCompare_, 9315, 2565, 5640, 5445);
    Check2_ = new QCheckBox(QStringLiteral("Manex"), FraCompare_);
    Check2_->setObjectName(QStringLiteral("Check2"));
    placeTwips(Check2_, 120, 120, 1200, 255);
    const auto label = [this](const char* name, const QString& text, int left, int top, int width) {
        auto* l = new QLabel(text, FraCompare_);
        l->setObjectName(QString::fromLatin1(name));
        placeTwips(l, left, top, width, 255);
        return l;
    };
    Label7_ = label("Label7", QStringLiteral("---"), 1440, 120, 900);
    Label8_ = label("Label8", QStringLiteral("---"), 2400, 120, 900);
    Label9_ = label("Label9", QString(), 120, 420, 5400);
    const auto list = [this](const char* name, int left, int top, int width, int height) {
        auto* l = new QListWidget(FraCompare_);
        l->setObjectName(QString::fromLatin1(name));
        placeTwips(l, left, top, width, height);
        return l;
    };
    List5_ = list("List5", 120, 720, 1000, 4600);
    List6_ = list("List6", 1200, 720, 4320, 2250);
    List7_ = list("List7", 1200, 3060, 4320, 2250);
    connectListHandlers(List5_, this, {.click = [this] { List5_Click(); }});
    connectListHandlers(List6_, this, {.click = [this] { List6_Click(); }});
    connectListHandlers(List7_, this, {.click = [this] { List7_Click(); }});
    FraCompare_->hide();
    // Right of the window's controls, which all stay in view beside it: the runways that changed
    // and, for the one chosen, how each aircraft fares, its details and the tolerance notice.
    form->standBeside(FraCompare_);
}

void PavementCompareFrame::Command4_Click() {
    // isHidden() reads the frame's own hide flag. isVisible() would also be false while the form
    // itself is not on screen, and the toggle would then go wrong.
    FraCompare_->setVisible(FraCompare_->isHidden());
    if (FraCompare_->isHidden()) {
        return;
    }
    FraCompare_->raise();
    for (QListWidget* l : {List5_, List6_, List7_}) {
        l->clear();
    }
    // Emptied before the early returns below, so that a comparison that cannot be made leaves no
    // entries of the previous one behind.
    result_ = {};
    // The cycle in use beside the cycle next to it, whichever way the cycle in use was chosen:
    // never a cycle beside itself, and no caption left naming a cycle that is no longer compared.
    const ComparedCycles cycles = compareWithCycleBeside(state_.dataFolder, state_.currentCycle);
    const auto fileA = cycleFile(state_, cycles.a);
    const auto fileB = cycleFile(state_, cycles.b);
    // Both files are needed. When one is missing, Label7 can still name cycle a, Label8 falls back
    // to dashes and the lists disappear, leaving the sentence in Label9 as the explanation.
    const bool compared = fileA && fileB;
    Label7_->setText(cycles.a.empty() ? QStringLiteral("---") : q(cycles.a));
    Label8_->setText(compared ? q(cycles.b) : QStringLiteral("---"));
    Label9_->setText(q(comparedCyclesSentence(cycles)));
    for (QListWidget* l : {List5_, List6_, List7_}) {
        l->setVisible(compared);
    }
    if (!compared) {
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Loaded into locals first. The members that List6 and List7 rely on are replaced only once
    // both sides have proved to hold aerodromes.
    AerodromeIndex first = AerodromeIndex::load(*fileA);
    AerodromeIndex other = AerodromeIndex::load(*fileB);
    // A side without an aerodrome is no cycle to compare: every code would seem changed.
    for (const auto& [index, cycle] : {std::pair{&first, cycles.a}, std::pair{&other, cycles.b}}) {
        if (index->empty()) {
            // Override cursors stack in Qt, so this early exit has to pop the one set above, just
            // as the normal end does.
            QApplication::restoreOverrideCursor();
            Label8_->setText(QStringLiteral("---"));
            Label9_->setText(q(unreadableCycleSentence(cycle)));
            for (QListWidget* l : {List5_, List6_, List7_}) {
                l->hide();
            }
            return;
        }
    }
    firstCycle_ = std::move(first);
    firstCycleCode_ = cycles.a;
    otherCycle_ = std::move(other);
    otherCycleCode_ = cycles.b;
    // Check2 is read only here: ticking it while the frame is open changes nothing until the frame
    // is closed and opened again. The set is declared outside the test because its address is used
    // by both calls below.
    std::optional<std::unordered_set<std::string>> manex;
    if (Check2_->isChecked()) {
        manex.emplace(form_->listeManex().begin(), form_->listeManex().end());
    }
    const auto* filter = manex ? &*manex : nullptr;
    result_ = comparePavement(pavementEntries(firstCycle_, filter), pavementEntries(otherCycle_, filter));
    setListEntries(List5_, result_.codes);
    QApplication::restoreOverrideCursor();
}

void PavementCompareFrame::List5_Click() {
    QListWidgetItem* item = List5_->currentItem();
    if (!item) {
        return;
    }
    const std::string code = item->text().toStdString();
    // Both lists are replaced together, so they show the same aerodrome: List6 what only cycle a
    // has, List7 what only cycle b has.
    setListEntries(List6_, entriesOf(result_.onlyInA, code));
    setListEntries(List7_, entriesOf(result_.onlyInB, code));
}

void PavementCompareFrame::List6_Click() {
    if (QListWidgetItem* item = List6_->currentItem()) {
        // The row's text itself is what the form receives, so the wording of the entries is part
        // of the contract with showComparisonLine and not mere display.
        form_->showComparisonLine(item->text(), firstCycle_, firstCycleCode_);
    }
}

void PavementCompareFrame::List7_Click() {
    if (QListWidgetItem* item = List7_->currentItem()) {
        // Must pair with side b's index and code. Passing side a's would look the line up in the
        // wrong cycle.
        form_->showComparisonLine(item->text(), otherCycle_, otherCycleCode_);
    }
}

} // namespace orb
