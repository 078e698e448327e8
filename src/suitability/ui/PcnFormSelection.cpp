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

// The five parts that classification() puts together: number in box 2, letters in boxes 4 to 7.
// Changing one of them can start a new evaluation; changing another box only marks the fields as
// edited.
bool isPcnField(int index) { return index == 2 || (index >= 4 && index <= 7); }

// Exact, case-sensitive match, hence the upper-casing of typed codes before the search; the first
// equal row wins. The -1 of an absent text can go straight to selectQuietly(), which ignores it.
int rowOf(const QListWidget* list, const QString& text) {
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->text() == text) {
            return i;
        }
    }
    return -1;
}

// Empty when nothing is current, which the click handlers take as a request to clear the results.
QString currentText(const QListWidget* list) {
    const QListWidgetItem* item = list->currentItem();
    return item && list->currentRow() >= 0 ? item->text() : QString();
}

} // namespace

// Asks for the runway AsShown where a click in the list asks for the First one, so a code set from
// elsewhere need not move the user off the runway being looked at. A code absent from List1_ is
// still requested, with LabnotinMan_ shown.
void PcnForm::setAerodromeCode(const QString& icao) {
    echoCode(Text3_, icao);
    const int row = rowOf(List1_, icao);
    selectQuietly(List1_, row);
    LabnotinMan_->setVisible(row < 0);
    if (const AerodromeIndex* index = currentIndex()) {
        showRequest({icao.toStdString(), state_.currentCycle, pavementAerodrome(*index, icao.toStdString()),
                     RunwayWanted::AsShown});
    }
}

void PcnForm::echoCode(QLineEdit* box, const QString& code) {
    // What the user typed stays as it is, the cursor where it was; a code written for another
    // choice is shown from its start.
    if (box->text() != code) {
        // Without the block, writing the code would run the box's change handler and start a
        // second request for an aerodrome already being shown.
        const QSignalBlocker block(box);
        fillLineEdit(box, code);
    }
}

// Moves the highlight without running the list's click handler. A negative row leaves the previous
// highlight in place.
void PcnForm::selectQuietly(QListWidget* list, int row) {
    if (row >= 0 && list->currentRow() != row) {
        const QSignalBlocker block(list);
        list->setCurrentRow(row);
    }
}

// The raw pointer stays valid because shownIndex_ keeps the index alive, until the next call
// replaces it; don't keep the pointer across calls. It is null when the cycle's file does not
// exist, so each caller tests it before use.
const AerodromeIndex* PcnForm::currentIndex() {
    if (!FileExiste(dataFilePath(state_.dataFolder, aerodromeFileName(state_.currentCycle)))) {
        return nullptr;
    }
    shownIndex_ = aerodromes_();
    return shownIndex_.get();
}

// Never null: when no programme file can be shared, an empty ProgrammeTypes stands in, so callers
// dereference the result without a test.
std::shared_ptr<const ProgrammeTypes> PcnForm::programme() {
    std::shared_ptr<const ProgrammeTypes> read = programmeFile_.share(
        resolveDataFile(state_.dataFolder, programmeFileName(state_.currentCycle)), [](std::string bytes) {
            return ProgrammeTypes::of(ProgrammeFile::read(TextFile(std::move(bytes))));
        });
    return read ? read : std::make_shared<const ProgrammeTypes>();
}

// No bounds check: the index must be one of the boxes 0 to 8 that resetResults() goes through.
QString PcnForm::field(int index) const { return RWYINF_[static_cast<std::size_t>(index)]->text(); }

// Writes a box on the program's behalf. With its signals blocked, RWYINF_Change() does not run, so
// the write neither marks the fields as edited nor starts an evaluation; the caller calls
// classificationChanged() once its boxes are all set.
void PcnForm::setField(int index, const QString& text) {
    QLineEdit* box = RWYINF_[static_cast<std::size_t>(index)];
    const QSignalBlocker block(box);
    fillLineEdit(box, text);
}

// The order is number, pavement, subgrade, tyre, evaluation, the one in which chooseRunway() fills
// boxes 2 and 4 to 7. Box 3, the size, is not part of it.
PavementClassification PcnForm::classification() const {
    return PavementClassification{field(2).toStdString(), field(4).toStdString(), field(5).toStdString(),
                                  field(6).toStdString(), field(7).toStdString()};
}

// An empty selection clears the results; otherwise the aerodrome is requested with its first
// runway. Without an aerodrome file the click changes neither the results nor the ICAO box.
void PcnForm::List1_Click() {
    const QString code = currentText(List1_);
    if (code.isEmpty()) {
        resetResults();
        return;
    }
    LabnotinMan_->hide();
    const AerodromeIndex* index = currentIndex();
    if (!index) {
        return;
    }
    showRequest({code.toStdString(), state_.currentCycle, pavementAerodrome(*index, code.toStdString()),
                 RunwayWanted::First});
    echoCode(Text3_, code);
}

void PcnForm::List2_Click() {
    const QString code = currentText(List2_);
    if (code.isEmpty()) {
        resetResults();
        return;
    }
    LabnotinMan_->hide();
    if (const AerodromeIndex* index = currentIndex()) {
        showByIata(*index, code, RunwayWanted::First);
    }
    echoCode(Text4_, code);
}

// Turns an IATA code into a request by ICAO code, the key under which shown_ is kept. The code is
// copied out before the aerodrome is moved into the request; for an unknown IATA code it is empty.
void PcnForm::showByIata(const AerodromeIndex& index, const QString& iata, RunwayWanted runway) {
    PavementAerodrome aerodrome = pavementAerodromeByIata(index, iata.toStdString());
    const std::string code = aerodrome.found ? aerodrome.icao : std::string();
    showRequest({code, state_.currentCycle, std::move(aerodrome), runway});
}

// Shows the runway named by a line of the comparison. The first four characters are the ICAO code
// and the five from position 7 the designator: "LFPG - 08L" gives "LFPG" and "08L". Index and
// cycle come from the caller and not from the current state, so the line can belong to another
// cycle.
void PcnForm::showComparisonLine(const QString& line, const AerodromeIndex& index, const std::string& cycle) {
    if (line.isEmpty()) {
        resetResults();
        return;
    }
    const QString code = line.left(4);
    echoCode(Text3_, code);
    selectQuietly(List1_, rowOf(List1_, code));
    LabnotinMan_->hide();
    showRequest({code.toStdString(), cycle, pavementAerodrome(index, code.toStdString()),
                 RunwayWanted::Designator, line.mid(7, 5).trimmed().toStdString()});
}

// Acts on exactly four characters; any other length only hides the "not in list" label and leaves
// the results as they are, so nothing is loaded while a code is half typed.
void PcnForm::Text3_Change() {
    LabnotinMan_->hide();
    const QString typed = Text3_->text();
    if (typed.size() != 4) {
        return;
    }
    const QString code = typed.toUpper();
    if (code != typed) {
        // Blocked because the corrected text, "LFPG" for "lfpg", would otherwise enter this
        // handler again and request the aerodrome twice.
        const QSignalBlocker block(Text3_);
        Text3_->setText(code); // the cursor stays after what was typed
    }
    // A code the list does not hold is said, and loaded from the cycle's file all the same.
    const int row = rowOf(List1_, code);
    selectQuietly(List1_, row);
    LabnotinMan_->setVisible(row < 0);
    if (const AerodromeIndex* index = currentIndex()) {
        showRequest({code.toStdString(), state_.currentCycle, pavementAerodrome(*index, code.toStdString()),
                     RunwayWanted::First});
    }
}

// The IATA counterpart, acting on exactly three characters. Unlike an ICAO code, one missing from
// List2_ is dropped here without a request.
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
    const int row = rowOf(List2_, code);
    if (row < 0) {
        return;
    }
    // A code the IATA list already highlights asks for what is shown; another one is chosen there.
    const bool another = currentText(List2_) != code;
    // Must follow the comparison above: once the row is highlighted, the list's current text
    // equals the code and every choice would look like a repeated one.
    selectQuietly(List2_, row);
    LabnotinMan_->hide();
    if (const AerodromeIndex* index = currentIndex()) {
        showByIata(*index, code, another ? RunwayWanted::First : RunwayWanted::AsShown);
    }
}

// Every choice of aerodrome or runway ends here. pavementLoad() compares the request with shown_
// and decides how much to redo: nothing but the banner, the runway alone, or the aerodrome with
// its banner and runway list. The row is then worked out and chooseRunway() fills the fields and
// evaluates.
void PcnForm::showRequest(PavementRequest request) {
    const PavementLoad load = pavementLoad(shown_, request);
    // An aerodrome chosen, even the one shown, reads the programme file as it is now: it may have
    // been written since. A runway chosen leaves the banner as it is.
    const bool aerodromeChosen = request.runway != RunwayWanted::Row;
    // Reads shown_ when called, not when defined, so the calls after the assignment below give the
    // new aerodrome. Empty when the aerodrome was not found, which hides the banner.
    const auto shownIcao = [this] { return shown_.aerodrome.found ? shown_.aerodrome.icao : std::string(); };
    if (load == PavementLoad::Nothing) {
        // showBanner() comes before the classification test because it must refresh the banner in
        // any case; the grid is redone only if the banner changed and the five parts are complete.
        if (aerodromeChosen && showBanner(shownIcao()) && completeClassification(classification())) {
            evaluate(); // the rows flown there in bold
        }
        return;
    }
    const WaitCursor wait;
    if (load == PavementLoad::Aerodrome) {
        // Code, cycle and aerodrome are moved out of the request here. What follows must read them
        // from shown_; only the request's runway choice, row and designator remain usable.
        shown_ =
            PavementShown{std::move(request.code), std::move(request.cycle), std::move(request.aerodrome)};
        showBanner(shownIcao());
        ListePistesPCN();
    } else if (aerodromeChosen) {
        showBanner(shownIcao());
    }
    // The row shown so far counts only when the aerodrome stays the same; after a new one it would
    // point into another runway list, so -1 is passed.
    const int row =
        requestedRunwayRow(shown_.aerodrome, request, load == PavementLoad::Runway ? shown_.runway : -1);
    if (row < 0) {
        shown_.runway = -1;
        // Empties all nine fields and the runway list, so the aerodrome's name has to be written
        // after it.
        resetResults();
        setField(8, q(shown_.aerodrome.name));
        return;
    }
    // The name with the runway: a click into a PCN part emptied it with the runway's description.
    if (shown_.aerodrome.found) {
        setField(8, q(shown_.aerodrome.name));
    }
    selectQuietly(Piste_, row);
    chooseRunway(row);
}

// Tells whether the banner's text or its visibility changed, which showRequest() uses to decide on
// a new evaluation. Both are compared before being overwritten. isHidden() is used since
// isVisible() would also be false while the window itself is not shown.
bool PcnForm::showBanner(const std::string& icao) {
    const std::string banner = icao.empty() ? std::string() : programmeBanner(programme()->typesOf(icao));
    const bool changed = banner != banner_ || TexProg_->isHidden() != banner.empty();
    banner_ = banner;
    fillLineEdit(TexProg_, q(banner_));
    TexProg_->setVisible(!banner_.empty());
    return changed;
}

void PcnForm::ListePistesPCN() {
    // Clearing and refilling can move the current row, which would otherwise run Piste_Click() on
    // a half-built list.
    const QSignalBlocker block(Piste_);
    Piste_->clear();
    for (const auto& designator : shown_.aerodrome.designatorList()) {
        Piste_->addItem(q(designator));
    }
}

// Repeats the shown aerodrome and cycle with only the row changed, so that pavementLoad() can tell
// a runway change from an aerodrome change and the programme file is not read again.
void PcnForm::Piste_Click() {
    const int row = Piste_->currentRow();
    if (row < 0) {
        return;
    }
    PavementRequest request{shown_.code, shown_.cycle, shown_.aerodrome, RunwayWanted::Row};
    request.row = row;
    showRequest(std::move(request));
}

// Takes a row of the list, not an index into runways: with three runways, row 0 is runways[2] and
// row 2 is runways[0]. A row outside the list changes nothing.
void PcnForm::chooseRunway(int row) {
    const auto& runways = shown_.aerodrome.runways;
    if (row < 0 || row >= static_cast<int>(runways.size())) {
        return;
    }
    shown_.runway = row;
    // Stays false through the writes below, since setField() bypasses RWYINF_Change(); only the
    // user's own edits set it.
    shown_.fieldsEdited = false;
    // The list shows the runways in reverse order.
    const PavementRunway& runway = runways[runways.size() - 1 - static_cast<std::size_t>(row)];
    Command3_->show();
    const RunwayPavementFields f = parseRunwayPavement(runway.line);
    // Needed before the new fields: classificationChanged() leaves the grid alone for a partly
    // filled classification, and the previous runway's verdicts would stay under this one.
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
    // A tyre text that yields no limit leaves tyreLimit_ at its earlier value, which the next
    // evaluate() receives.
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
    // Comes last, as it reads the boxes just filled and hides the note again when all five parts
    // are there.
    classificationChanged();
}

// Checks what the user typed in a PCN box. A refused number or letter empties the box; for the
// number, the note quotes what was refused. Corrections go through setField(), so the handler does
// not re-enter itself and the single call at the end sees the final text.
void PcnForm::RWYINF_Change(int index) {
    shown_.fieldsEdited = true;
    if (!isPcnField(index)) {
        return;
    }
    const QString text = field(index);
    if (index == 2) {
        const bool accepted = acceptedPcnNumber(text.toStdString());
        // An emptied box is not a refusal: it takes the other branch, which hides the note.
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
        shown_.fieldsEdited = true;
        // The classification no longer is the one published for that runway.
        for (int i : {0, 3, 8}) {
            setField(i, QString());
        }
        RWYINF_[3]->setProperty("tag", QString());
    }
}

// A click on a filled box empties it, ready for typing. For a PCN part the grid keeps its last
// verdicts until the classification is complete again or its last part is gone.
void PcnForm::RWYINF_Click(int index) {
    if (field(index).isEmpty()) {
        return;
    }
    shown_.fieldsEdited = true;
    setField(index, QString());
    if (isPcnField(index)) {
        classificationChanged();
    }
}

// Three cases: five parts filled evaluates, five empty clears the grid, and anything between
// leaves the grid untouched. Retyping only the number therefore keeps the old verdicts on screen
// until a new number is accepted.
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
    // Labels 0 to 3 are left alone; the aircraft rows start at 4, as in evaluate().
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

// Fills the grid from the five parts, the banner and the tyre limit. LAB_ holds four labels per
// aircraft from key 4 on, so row 2 takes 12 to 15; LAB_ and PR_ must have an entry for each row
// returned.
void PcnForm::evaluate() {
    ControlTree::setBackColor(TexProg_, kPavementBlue);
    Frame1_->hide();
    Frame2_->hide();
    LabTol_->hide();
    evaluation_ = evaluateRunway(aircraft_, classification(), TexProg_->isHidden() ? std::string() : banner_, tyreLimit_,
                                 decimalSeparator_);
    // The limit goes in and comes back: the text returned here is the one the next evaluation
    // starts from.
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
