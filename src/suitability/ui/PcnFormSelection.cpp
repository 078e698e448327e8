// The pavement window's aerodrome and runway choice: the ICAO and IATA lists and boxes, the
// runway list, the runway fields with their checks, and the evaluation they start.
#include "common/ui/FilledText.h"
#include "common/ui/QtText.h"
#include "suitability/ui/PcnForm.h"

#include "common/DataFiles.h"
#include "common/Numbers.h"
#include "common/ui/ControlTree.h"
#include "platform/WaitCursor.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

namespace orb {
namespace {

bool isPcnField(int index) { return index == 2 || (index >= 4 && index <= 7); }

int rowOf(const QListWidget* list, const QString& text) {
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->text() == text) {
            return i;
        }
    }
    return -1;
}

QString currentText(const QListWidget* list) {
    const QListWidgetItem* item = list->currentItem();
    return item && list->currentRow() >= 0 ? item->text() : QString();
}

} // namespace

void PcnForm::setAerodromeCode(const QString& icao) {
    {
        const QSignalBlocker block(Text3_);
        fillLineEdit(Text3_, icao);
    }
    loadTypedCode(true);
}

const AerodromeIndex* PcnForm::currentIndex() {
    if (!FileExiste(dataFilePath(state_.dataFolder, aerodromeFileName(state_.currentCycle)))) {
        return nullptr;
    }
    shownIndex_ = aerodromes_();
    return shownIndex_.get();
}

const ProgrammeTypes& PcnForm::programme() {
    // Read once per cycle: the flight programme window writes the file between two cycles.
    if (programmeCycle_ != state_.currentCycle) {
        programme_ = ProgrammeTypes::load(dataFilePath(state_.dataFolder, programmeFileName(state_.currentCycle)));
        programmeCycle_ = state_.currentCycle;
    }
    return programme_;
}

QString PcnForm::field(int index) const { return RWYINF_[static_cast<std::size_t>(index)]->text(); }

void PcnForm::setField(int index, const QString& text) {
    QLineEdit* box = RWYINF_[static_cast<std::size_t>(index)];
    const QSignalBlocker block(box);
    fillLineEdit(box, text);
}

PavementClassification PcnForm::classification() const {
    return PavementClassification{field(2).toStdString(), field(4).toStdString(), field(5).toStdString(),
                                  field(6).toStdString(), field(7).toStdString()};
}

void PcnForm::List1_Click() { loadFromList(List1_, Text3_, &pavementAerodrome); }

void PcnForm::List2_Click() { loadFromList(List2_, Text4_, &pavementAerodromeByIata); }

void PcnForm::loadFromList(QListWidget* list, QLineEdit* echo,
                           PavementAerodrome (*lookup)(const AerodromeIndex&, std::string_view)) {
    const QString code = currentText(list);
    if (code.isEmpty()) {
        resetResults();
        return;
    }
    LabnotinMan_->hide();
    const AerodromeIndex* index = currentIndex();
    if (!index) {
        return;
    }
    showAerodrome(lookup(*index, code.toStdString()), true, state_.currentCycle);
    const QSignalBlocker block(echo);
    fillLineEdit(echo, code);
}

void PcnForm::List7_Click(const QString& line, const AerodromeIndex& secondCycle, const std::string& cycle) {
    if (line.isEmpty()) {
        resetResults();
        return;
    }
    fillLineEdit(Text3_, line.left(4));
    LabnotinMan_->hide();
    showAerodrome(pavementAerodrome(secondCycle, line.left(4).toStdString()), true, cycle);
    const int row = rowOf(Piste_, line.mid(7, 5).trimmed());
    if (row >= 0) {
        Piste_->setCurrentRow(row);
    }
}

void PcnForm::Text3_Change() { loadTypedCode(false); }

void PcnForm::loadTypedCode(bool again) {
    LabnotinMan_->hide();
    const QString typed = Text3_->text();
    if (typed.size() != 4) {
        return;
    }
    const QString code = typed.toUpper();
    if (code != typed) {
        const QSignalBlocker block(Text3_);
        Text3_->setText(code);
    }
    const int row = rowOf(List1_, code);
    if (row >= 0) {
        if (List1_->currentRow() != row) {
            List1_->setCurrentRow(row); // loads it (List1_Click)
        } else if (again || aerodrome_.icao != code.toStdString() || aerodromeCycle_ != state_.currentCycle) {
            List1_Click(); // listed and selected, but another aerodrome or cycle was loaded since
        }
        return;
    }
    // A code the list does not hold: said, and loaded from the cycle's file all the same.
    LabnotinMan_->show();
    if (const AerodromeIndex* index = currentIndex()) {
        showAerodrome(pavementAerodrome(*index, code.toStdString()), true, state_.currentCycle);
    }
}

void PcnForm::Text4_Change() {
    const QString typed = Text4_->text();
    if (typed.size() != 3) {
        return;
    }
    const QString code = typed.toUpper();
    if (code != typed) {
        const QSignalBlocker block(Text4_);
        Text4_->setText(code);
    }
    if (currentText(List2_) != code) {
        const int row = rowOf(List2_, code);
        if (row >= 0) {
            List2_->setCurrentRow(row);
        }
    }
}

void PcnForm::showAerodrome(const PavementAerodrome& aerodrome, bool refreshBanner, const std::string& cycle) {
    const WaitCursor wait;
    aerodrome_ = aerodrome;
    aerodromeCycle_ = cycle;
    if (refreshBanner) {
        showBanner(aerodrome.found ? aerodrome.icao : std::string());
    }
    if (aerodrome.found) {
        setField(8, q(aerodrome.name));
    }
    ListePistesPCN();
    if (Piste_->count() > 0) {
        selectFirstRunway();
    } else {
        resetResults();
        setField(8, q(aerodrome.name));
    }
}

void PcnForm::showBanner(const std::string& icao) {
    banner_ = icao.empty() ? std::string() : programmeBanner(programme().typesOf(icao));
    fillLineEdit(TexProg_, q(banner_));
    TexProg_->setVisible(!banner_.empty());
}

void PcnForm::ListePistesPCN() {
    const QSignalBlocker block(Piste_);
    Piste_->clear();
    for (const auto& designator : aerodrome_.designatorList()) {
        Piste_->addItem(q(designator));
    }
}

void PcnForm::selectFirstRunway() {
    {
        const QSignalBlocker block(Piste_);
        Piste_->setCurrentRow(0);
    }
    Piste_Click();
}

void PcnForm::Piste_Click() {
    const int row = Piste_->currentRow();
    if (row < 0 || row >= static_cast<int>(aerodrome_.runways.size())) {
        return;
    }
    // The list shows the runways in reverse order.
    const PavementRunway& runway = aerodrome_.runways[aerodrome_.runways.size() - 1 - static_cast<std::size_t>(row)];
    Command3_->show();
    const RunwayPavementFields f = parseRunwayPavement(runway.line);
    clearGrid();
    setField(0, q(f.surface));
    setField(1, q(f.publishedPcn));
    setField(2, q(f.number));
    setField(3, q(f.size));
    RWYINF_[3]->setProperty("tag", q(f.sizeTag));
    ControlTree::setBackColor(RWYINF_[3], f.sizeWarning ? kCoulJaune : kPavementWhite);
    setField(4, q(f.pavement));
    setField(5, q(f.subgrade));
    setField(6, q(f.tyre));
    setField(7, q(f.evaluation));
    if (const auto limit = tyrePressureLimitText(f.tyre)) {
        tyreLimit_ = *limit;
    }
    if (!f.pavement.empty()) {
        Label3_->setText(q(overloadMarginCaption(f.pavement)));
    }
    LabPcnNote_->setText(q(f.note));
    LabPcnNote_->setVisible(!f.note.empty());
    if (!f.figureRefusal.empty()) {
        LabLim_->hide(); // no weight limit is computed on this runway
    }
    classificationChanged();
}

void PcnForm::RWYINF_Change(int index) {
    if (!isPcnField(index)) {
        return;
    }
    const QString text = field(index);
    if (index == 2) {
        const bool accepted = acceptedPcnNumber(text.toStdString());
        if (!accepted && !text.isEmpty()) {
            setField(2, QString());
            LabPcnNote_->setText(q(refusedPcnNote(text.toStdString())));
            LabPcnNote_->show();
        } else {
            LabPcnNote_->hide();
        }
    } else {
        const QString upper = text.toUpper();
        setField(index, acceptedPcnLetter(index, upper.toStdString()) ? upper : QString());
        if (index == 4 && !field(4).isEmpty()) {
            Label3_->setText(q(overloadMarginCaption(field(4).toStdString())));
        }
    }
    classificationChanged();
}

void PcnForm::RWYINF_MouseDown(int index) {
    if (isPcnField(index)) {
        // The classification no longer is the one published for that runway.
        for (int i : {0, 3, 8}) {
            setField(i, QString());
        }
        RWYINF_[3]->setProperty("tag", QString());
    }
}

void PcnForm::RWYINF_Click(int index) {
    if (field(index).isEmpty()) {
        return;
    }
    setField(index, QString());
    if (isPcnField(index)) {
        classificationChanged();
    }
}

void PcnForm::classificationChanged() {
    const PavementClassification runway = classification();
    if (completeClassification(runway)) {
        LabPcnNote_->hide(); // what the note said of the published text no longer holds
        evaluate();
        FraHLP_->show();
    } else if (runway.number.empty() && runway.pavement.empty() && runway.subgrade.empty() && runway.tyre.empty() &&
               runway.evaluation.empty()) {
        clearGrid();
    }
}

void PcnForm::clearGrid() {
    for (QLabel* mark : PR_) {
        mark->setVisible(LabLim_->isVisible());
    }
    for (auto& [k, label] : LAB_) {
        if (k >= 4) {
            label->clear();
            ControlTree::setBackColor(label, kPavementWhite);
            label->setProperty("tag", QString());
        }
    }
    evaluation_ = {};
    FraHLP_->hide();
    // No verdict is left on the banner of a grid that holds none.
    ControlTree::setBackColor(TexProg_, kPavementBlue);
}

void PcnForm::resetResults() {
    for (int i = 0; i < 9; ++i) {
        setField(i, QString());
    }
    RWYINF_[3]->setProperty("tag", QString());
    clearGrid();
    const QSignalBlocker block(Piste_);
    Piste_->clear();
}

void PcnForm::evaluate() {
    ControlTree::setBackColor(TexProg_, kPavementBlue);
    Frame1_->hide();
    Frame2_->hide();
    LabTol_->hide();
    evaluation_ = evaluateRunway(aircraft_, classification(), TexProg_->isHidden() ? std::string() : banner_, tyreLimit_,
                                 decimalSeparator_);
    tyreLimit_ = evaluation_.tyreLimitText;
    for (std::size_t r = 0; r < evaluation_.rows.size(); ++r) {
        const PavementGridRow& row = evaluation_.rows[r];
        for (int c = 0; c < 4; ++c) {
            paintCell(LAB_.at(4 * static_cast<int>(r) + 4 + c), row.cells[static_cast<std::size_t>(c)]);
        }
        ControlTree::setForeColor(LAB_.at(4 * static_cast<int>(r) + 4), row.nameColour);
        PR_[r]->setVisible(row.tyreMark);
    }
    for (std::size_t i = 0; i < Label2_.size(); ++i) {
        Label2_[i]->setVisible(evaluation_.legend[i]);
    }
    ControlTree::setBackColor(TexProg_, evaluation_.bannerColour);
    LabLim_->hide();
    Label6_->hide();
}

} // namespace orb
