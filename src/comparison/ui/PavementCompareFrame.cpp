#include "comparison/ui/PavementCompareFrame.h"

#include "common/ui/QtText.h"
#include "comparison/ui/Placement.h"

#include "common/DataFiles.h"
#include "common/ui/ListBoxes.h"
#include "common/ui/ListClicks.h"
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

std::optional<std::filesystem::path> cycleFile(const SessionState& state, const std::string& cycle) {
    if (cycle.empty()) {
        return std::nullopt;
    }
    return resolveDataFile(state.dataFolder, aerodromeFileName(cycle));
}

} // namespace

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
    FraCompare_->setVisible(FraCompare_->isHidden());
    if (FraCompare_->isHidden()) {
        return;
    }
    FraCompare_->raise();
    for (QListWidget* l : {List5_, List6_, List7_}) {
        l->clear();
    }
    result_ = {};
    const auto fileA = cycleFile(state_, state_.currentCycle);
    std::string cycleB = state_.nextCycle;
    auto fileB = cycleFile(state_, cycleB);
    if (!fileB) {
        cycleB = state_.previousCycle;
        fileB = cycleFile(state_, cycleB);
    }
    // After a switch the current cycle may be the next or previous one itself: a cycle compared
    // with itself would list no change. The other cycle of the switch is compared instead.
    if (cycleB == state_.currentCycle) {
        cycleB = state_.otherCycle;
        fileB = cycleFile(state_, cycleB);
    }
    if (!fileA || !fileB) {
        return;
    }
    Label7_->setText(q(state_.currentCycle));
    Label8_->setText(q(cycleB));
    Label9_->setText(QStringLiteral("Orbelins modifiés entre le cycle %1 et le cycle %2.").arg(q(state_.currentCycle), q(cycleB)));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    firstCycle_ = AerodromeIndex::load(*fileA);
    firstCycleCode_ = state_.currentCycle;
    otherCycle_ = AerodromeIndex::load(*fileB);
    otherCycleCode_ = cycleB;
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
    setListEntries(List6_, entriesOf(result_.onlyInA, code));
    setListEntries(List7_, entriesOf(result_.onlyInB, code));
}

void PavementCompareFrame::List6_Click() {
    if (QListWidgetItem* item = List6_->currentItem()) {
        form_->showComparisonLine(item->text(), firstCycle_, firstCycleCode_);
    }
}

void PavementCompareFrame::List7_Click() {
    if (QListWidgetItem* item = List7_->currentItem()) {
        form_->showComparisonLine(item->text(), otherCycle_, otherCycleCode_);
    }
}

} // namespace orb
