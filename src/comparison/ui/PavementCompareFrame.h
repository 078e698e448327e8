#pragma once
// The pavement window's comparison (frame FraCompare, button Command4 "Comparer"): the runway
// pavement entries of the current cycle beside those of the cycle beside it (the next cycle, else
// the previous one: cycles/ComparedCycles.h), or why there is nothing to compare; the aerodromes
// whose entries changed in List5, the chosen one's entries of each cycle in List6 and List7, which
// open that runway in the pavement window (comparison/PavementComparison.h).
#include "aerodromes/AerodromeFile.h"
#include "comparison/PavementComparison.h"

#include <QObject>

#include <string>

class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;

namespace orb {

class PcnForm;
struct SessionState;

class PavementCompareFrame : public QObject {
    Q_OBJECT
public:
    // Builds the button and the hidden frame on `form`.
    PavementCompareFrame(PcnForm* form, const SessionState& state);

    void Command4_Click();
    void List5_Click();
    void List6_Click();
    void List7_Click();

private:
    PcnForm* form_;
    const SessionState& state_;
    // The two cycles compared, as read when the comparison was made: the lines of each side
    // open their runway from that side's file, whatever cycle the main window shows since.
    AerodromeIndex firstCycle_;  // side a, for List6
    std::string firstCycleCode_; // its cycle
    AerodromeIndex otherCycle_;  // side b, for List7
    std::string otherCycleCode_; // its cycle
    PavementComparisonResult result_;
    QGroupBox* FraCompare_ = nullptr;
    QCheckBox* Check2_ = nullptr;
    QLabel* Label7_ = nullptr;
    QLabel* Label8_ = nullptr;
    QLabel* Label9_ = nullptr;
    QListWidget* List5_ = nullptr;
    QListWidget* List6_ = nullptr;
    QListWidget* List7_ = nullptr;
};

} // namespace orb
