/*
 * Turns typed text, Enter, buttons and clicks into one chosen aerodrome. Boxes 0 and 1 search ICAO
 * and IATA codes at every change, first in the session's lists, then, for a full-length code, in
 * the aerodrome index. A list hit selects its row; a hit found only in the index opens the result
 * frame Frame11. Box 2 searches by name, one match per call, with shown_ as the memory between
 * calls, and box 3 hands its text to one of the other three. Code searches started by the program
 * write into a box too, so they share the path through Text2_Change.
 */
#include "aerodromes/ui/SearchPanel.h"

#include "common/ui/ControlTree.h"
#include "common/ui/FilledText.h"
#include "common/ui/LabelClicks.h"
#include "common/ui/ListClicks.h"
#include "common/ui/QtText.h"


namespace orb {
SearchPanel::SearchPanel(ControlTree& controls, const SessionState& state,
                         std::function<const AerodromeIndex&()> aerodromes, QObject* parent)
    : QObject(parent), controls_(controls), state_(state), aerodromes_(std::move(aerodromes)) {
    for (int i = 0; i <= 3; ++i) {
        QLineEdit* box = controls_.Text2(i);
        if (!box) {
            continue;
        }
        // A text box: the box has the press as well.
        connectLabelClicks(box, this, {.press = [this] { Text2_Click(); }, .after = AfterClick::PassedOn});
        connect(box, &QLineEdit::textChanged, this, [this, i] { Text2_Change(i); });
        connect(box, &QLineEdit::returnPressed, this, [this, i] { Text2_KeyPress(i); });
    }
    if (auto* search = controls_.control<QPushButton>(QStringLiteral("Command3"))) {
        connect(search, &QPushButton::clicked, this, &SearchPanel::Command3_Click);
    }
    connectLabelClicks(controls_.control(QStringLiteral("Image10")), this,
                       {.press = [this] { Command3_Click(); }});
    if (auto* close = controls_.Command2()) {
        connect(close, &QPushButton::clicked, this, &SearchPanel::Command2_Click);
    }
    for (int i = 0; i < 4; ++i) {
        connectLabelClicks(controls_.Label25(i), this, {.press = [this] { Label25_Click(); }});
    }
    if (auto* weights = controls_.List17()) {
        connectListHandlers(weights, this, {.click = [this] { List17_Click(); }});
    }
}

void SearchPanel::Text2_Change(int index) {
    // textChanged fires for text set by code as well, so the upper-case rewrite below calls this
    // method again; changing_ makes that nested call return at once.
    if (changing_) {
        return;
    }
    controls_.window()->setWindowTitle(QStringLiteral("Orbelins"));
    // The free box, index 3, stops here: it is searched on Enter, and typing in it leaves the
    // results as they are.
    if (index > 2) {
        return;
    }
    for (int i = 0; i < 2; ++i) {
        if (auto* res = controls_.RES(i)) {
            res->clear();
        }
    }
    if (auto* panel = controls_.Fraregrou(23)) {
        panel->hide();
    }
    // A new name starts the name search over; with shown_ kept, nextNameMatch would still be given
    // the codes of the former text.
    if (index == 2) {
        shown_.clear();
        return;
    }
    QLineEdit* box = controls_.Text2(index);
    const QString upper = box->text().toUpper();
    if (upper != box->text()) {
        changing_ = true;
        box->setText(upper);
        box->setCursorPosition(static_cast<int>(upper.size()));
        changing_ = false;
    }
    const std::string typed = upper.toStdString();
    const bool icao = index == 0;
    const auto& list = icao ? state_.lists.icaoCodes : state_.lists.iataCodes;
    const int entry = firstEntryStartingWith(list, typed, icao ? 4 : 3);
    if (entry >= 0) {
        selectEntry(icao ? controls_.List1() : controls_.List2(), entry);
        return;
    }
    // No list entry fits. "LFP" has 3 of the 4 characters an ICAO code needs and ends here;
    // "LFPG", or "CDG" in the IATA box, goes on to the file.
    if (typed.size() < (icao ? 4u : 3u)) {
        return;
    }
    (icao ? controls_.List1() : controls_.List2())->repaint(); // the list painted before the file is searched
    auto* results = controls_.control(QStringLiteral("Frame11"));
    // An open result frame keeps its aerodrome: typing does not search the file again until the
    // frame is hidden.
    if (results && !results->isHidden()) {
        return;
    }
    const auto found = icao ? findInFileByIcao(aerodromes_(), typed) : findInFileByIata(aerodromes_(), typed);
    if (found) {
        showResult(*found, controls_.Command2());
    }
}

void SearchPanel::selectEntry(QListWidget* list, int row) {
    // setCurrentRow on the row already current emits no change signal, so the repeated choice has
    // to be announced separately.
    if (list->currentRow() == row) {
        // Already selected, perhaps while the other list chose what is shown: show it again.
        emit entryReselected(list == controls_.List1(), list->item(row)->text());
    } else {
        list->setCurrentRow(row);
    }
}

void SearchPanel::Text2_KeyPress(int index) {
    // Enter in the ICAO box runs the name search too; in the IATA box it does nothing, as that
    // code was searched while typed.
    if (index == 0 || index == 2) {
        Command3_Click();
        return;
    }
    if (index != 3) {
        return;
    }
    QLineEdit* free = controls_.Text2(3);
    const std::string text = searchCapitals(free->text().toStdString());
    // This comes back as Text2_Change(3), which sets no more than the window title, so the rewrite
    // starts no search.
    free->setText(q(text));
    switch (routeFreeText(text)) {
    case SearchBox::Iata: searchIata(q(text)); break;
    case SearchBox::Icao: searchIcao(q(text)); break;
    case SearchBox::Name:
        // Command3_Click reads box 2, so the text must be there before the call.
        fillLineEdit(controls_.Text2(2), q(text));
        Command3_Click();
        break;
    case SearchBox::None: break;
    }
}

void SearchPanel::Text2_Click() {
    for (int i = 0; i <= 3; ++i) {
        if (auto* box = controls_.Text2(i)) {
            box->clear();
        }
    }
}

void SearchPanel::Command3_Click() {
    if (auto* results = controls_.control(QStringLiteral("Frame11"))) {
        results->hide();
    }
    QLineEdit* nameBox = controls_.Text2(2);
    const std::string text = searchCapitals(nameBox->text().toStdString());
    if (text.empty()) {
        nameBox->setFocus();
        return;
    }
    // shown_ goes along so that repeated clicks on the same text move from one match to the next.
    const auto match = nextNameMatch(aerodromes_(), text, shown_);
    if (!match) {
        return;
    }
    const auto& list = state_.lists.icaoCodes;
    // The position in icaoCodes is used as the row of List1, so both must hold the same entries in
    // the same order.
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i] == *match) {
            selectEntry(controls_.List1(), static_cast<int>(i));
            Command2_Click();
            return;
        }
    }
    if (const auto found = findInFileByIcao(aerodromes_(), *match)) {
        showResult(*found, controls_.control(QStringLiteral("Command3")));
    }
}

void SearchPanel::Command2_Click() {
    if (auto* results = controls_.control(QStringLiteral("Frame11"))) {
        results->hide();
    }
    if (auto* search = controls_.control(QStringLiteral("Command3"))) {
        search->setFocus();
    }
}

void SearchPanel::Label25_Click() {
    QWidget* image7 = controls_.Image7();
    if (!image7 || image7->isHidden()) {
        return;
    }
    // Copied before the signal and the searches, because showResult overwrites resultIcao_.
    const QString code = QString::fromStdString(resultIcao_);
    emit widenListsRequested();
    // A lone "|" drops the codes already shown, so the name search below starts afresh. The lists
    // are widened before searchIcao so that it looks in the wider ones.
    shown_.assign(1, '|');
    searchIcao(code);
    Command3_Click();
}

void SearchPanel::List17_Click() {
    QListWidget* weights = controls_.List17();
    if (!weights || !weights->currentItem()) {
        return;
    }
    searchIcao(weights->currentItem()->text());
    // The search may have moved the focus to Command2 through showResult, so it is taken back
    // last.
    weights->setFocus();
}

namespace {

// Writes `code` into search box `index`, whose change searches it; the same text runs the search
// all the same (writing it changes nothing, yet the user asked for this aerodrome).
void search(SearchPanel& panel, QLineEdit* box, int index, const QString& code) {
    if (box->text() == code) {
        panel.Text2_Change(index);
    } else {
        fillLineEdit(box, code);
    }
}

} // namespace

void SearchPanel::searchIcao(const QString& code) { search(*this, controls_.Text2(0), 0, code); }

void SearchPanel::searchIata(const QString& code) { search(*this, controls_.Text2(1), 1, code); }

void SearchPanel::showResult(const FoundAerodrome& found, QWidget* focus) {
    resultIcao_ = found.icao;
    controls_.Label25(1)->setText(q(found.codeLine));
    controls_.Label25(2)->setText(q(found.name));
    auto* results = controls_.control(QStringLiteral("Frame11"));
    if (!results) {
        return;
    }
    // Label25(3) appears under the condition Label25_Click tests before it widens the lists:
    // Image7 is shown.
    controls_.Label25(3)->setVisible(controls_.Image7() && !controls_.Image7()->isHidden());
    results->show();
    results->raise();
    if (focus) {
        focus->setFocus();
    }
}

} // namespace orb
