#pragma once
// The search boxes of the main window: ICAO and IATA codes as the user types, the name search
// one match per click, the free box, and the result frame for an aerodrome the lists leave out.
#include "aerodromes/AerodromeFile.h"
#include "aerodromes/AerodromeSearch.h"
#include "session/SessionState.h"

#include <QListWidget>
#include <QObject>

#include <functional>

namespace orb {

class ControlTree;

class SearchPanel : public QObject {
    Q_OBJECT
public:
    // `aerodromes` gives the current cycle's index when a search needs the file.
    SearchPanel(ControlTree& controls, const SessionState& state,
                std::function<const AerodromeIndex&()> aerodromes, QObject* parent = nullptr);

    void Text2_Change(int index);
    void Text2_KeyPress(int index); // Enter
    void Text2_Click();
    void Command3_Click();
    void Command2_Click();
    void Label25_Click();
    // A click in the weight list List17: its code searched in the ICAO box; the focus stays.
    void List17_Click();

    // Writes `code` into the ICAO box and searches it, also when the box holds it already (the
    // lists chose another aerodrome since): how another window shows an aerodrome here.
    void searchIcao(const QString& code);

    // The memory of the name search (Command3.Tag): the codes already shown, each with "|".
    const std::string& nameSearchMemory() const { return shown_; }

signals:
    // The lists should be widened to every aerodrome of the file (the count label's toggle).
    void widenListsRequested();
    // The entry the search found was already selected: show it again.
    void entryReselected(bool icaoList, const QString& code);

private:
    void showResult(const FoundAerodrome& found, QWidget* focus);
    void selectEntry(QListWidget* list, int row);
    // The same for the IATA box.
    void searchIata(const QString& code);

    ControlTree& controls_;
    const SessionState& state_;
    std::function<const AerodromeIndex&()> aerodromes_;
    std::string shown_;
    std::string resultIcao_; // the aerodrome the result frame shows
    bool changing_ = false;
};

} // namespace orb
