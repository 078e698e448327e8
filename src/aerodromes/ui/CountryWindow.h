#pragma once
// The country browser window, form "Pays": the countries of the country table, the aerodromes of
// the chosen country by code or by name, and the button that shows the main list by weight.
#include "aerodromes/AerodromeFile.h"
#include "aerodromes/CountryBrowser.h"
#include "session/SessionState.h"
#include "platform/Dialogs.h"

#include <QPixmap>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace orb {

// The list mode (all aerodromes or the company documentation) is read once, in the constructor,
// from the session's lists: an owner that wants the mode read again makes a new window.
class CountryWindow : public QWidget {
    Q_OBJECT
public:
    // `aerodromes` gives the current cycle's index. `pointList` gives the main window's point
    // list ListeSketches, built when empty; it is asked only in company-documentation mode.
    // `companyMarker` is the picture of the main window's company-documentation marker.
    CountryWindow(const SessionState& state, std::function<const AerodromeIndex&()> aerodromes,
                  std::function<std::string()> pointList, Dialogs& dialogs, const QPixmap& companyMarker = {},
                  QWidget* parent = nullptr);

    // Fills the country list and selects the country of the aerodrome in view; run after every
    // showing of the window.
    void ListPAYS();

    // Fills the aerodrome list of the chosen order for the selected country.
    void List18_Click();
    // Shows the list of `index` (0 by code, 1 by name), filling it when it is empty.
    void Option1_Click(int index);
    // The aerodrome of entry `row` of List1(index) is shown in the main window.
    void List1_Click(int index, int row);
    // "Trier par poids".
    void Command11_Click();

    const std::string& prefixesStatut() const { return PrefixesStatut_; }
    bool companyMode() const { return companyMode_; }

signals:
    // Show this aerodrome in the main window (through the ICAO search box).
    void aerodromeChosen(const QString& icao);
    // Show the main window's weight-ordered code list when hidden, hide it when shown.
    void weightListToggleRequested();

private:
    void ChargeStatuts();
    CountryOrder selectedOrder() const;
    void fillList(QListWidget* list, const std::vector<std::string>& entries);

    const SessionState& state_;
    std::function<const AerodromeIndex&()> aerodromes_;
    std::function<std::string()> pointList_;
    Dialogs& dialogs_;
    bool companyMode_ = false;
    std::string PrefixesStatut_;

    QListWidget* List18_ = nullptr;
    QListWidget* List1_[2] = {nullptr, nullptr};
    QGroupBox* Frame8_ = nullptr;
    QRadioButton* Option1_[2] = {nullptr, nullptr};
    QLabel* Label1_ = nullptr;
    QPushButton* Command11_ = nullptr;
    QLabel* Image1_ = nullptr;
};

// The main window's List17 toggled: hidden when shown; otherwise filled with the codes of the
// weight list List16 by increasing weight, shown and raised. Returns whether it is now shown.
bool toggleWeightList(QListWidget& List17, const std::vector<std::string>& List16);

} // namespace orb
