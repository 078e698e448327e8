#pragma once
// The landing-distance display of the main window: for one LDA it colours the per-type labels of
// the status panel, gives each its required length as tool tip, writes the fleet-family captions
// and their summary colours, and the row captions. It writes over the status panel's view: the
// last writer (this display or the fleet status) is what the window shows.
#include "aerodromeinfo/StatusPanelView.h"
#include "suitability/RunwayLengthTables.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>

namespace orb {

// labAvion index of each table cell (none for A340 and A380, which have no label).
inline constexpr std::array<int, kLengthTypeCount> kFleetLabelOfType = {7, 9, 3, 10, 5, -1, 4, 11, 0, 2, 12, -1, 13, 14};

// The LDA a display judged with, kept for the notice page.
struct LandingJudgement {
    double ldaM = 0;
    double altitudeFt = 0;
    LengthTable table = LengthTable::Algo2016;
};

struct LandingDistanceDisplay {
    StatusPanelView view;             // the status panel after the display
    bool noUsableRunway = false;      // the LDA was 9999: Text4(15) shows "1", judged with 1 m
    std::string statusRowCaption;     // Label2(25): "2400m:"; empty when not written
    std::string fmsRowCaption;        // Label2(13): "LDA ="; empty when not written
    std::string algorithmCaption;     // Label2(19): "Nouvel Algo" (2016), "Ancien Algo" (2019); empty: untouched
    std::string noticeLda;            // Btn(44).Tag: the LDA as text
    LandingJudgement judgement;       // what the notice page judges again
};

// The table in use: 2019 when forced or when the 2016 box (Check(14)) is not ticked.
LengthTable chosenTable(bool force2019, bool algorithm2016Ticked);

// AffLDA: the display of `ldaM` metres at `altitudeFt` over `current`. An LDA of 9999 (no usable
// runway) is judged as 1 m, so every type with a figure is red. An LDA of 0 or less colours
// nothing and leaves the captions; the family summary runs whatever the LDA.
LandingDistanceDisplay AffLDA(const StatusPanelView& current, double ldaM, bool force2019, double altitudeFt,
                              bool algorithm2016Ticked);

// RazCouleursAvions: the fleet-family colours from the per-type labels. LabFMS(0..3) and (6)
// yellow, (8) grey; (3) green or red when the four A320-family types all are; (0) and (2) the
// same for the 777 family; (5), (6), (7) copy the A330, B787 and A350 labels. (4) is untouched.
void familySummary(StatusPanelView& view);

} // namespace orb
