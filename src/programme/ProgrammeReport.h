#pragma once
// The programme report of the aerodrome on display: what the programme panel of the main window
// shows (destination types, alternate roles, remarks, the period), computed from the programme
// file of the cycle.
#include "aerodromeinfo/StatusPanelView.h"
#include "common/Clock.h"
#include "programme/ProgrammeRoles.h"

#include <string>
#include <vector>

namespace orb {

namespace programmecolour {
inline constexpr int kDestinations = 32768;   // green
inline constexpr int kRemarkOnly = 12583104;  // purple
inline constexpr int kAlternates = 33023;     // orange
inline constexpr int kAbsence = 255;          // red
} // namespace programmecolour

struct ProgrammeReportInputs {
    std::string icao;            // T(0)
    bool companyInfo = false;    // Check9(0) "Informations compagnie"
    bool withMessage = false;    // say so when the aerodrome has no role
    bool infoPanelShown = false; // FraInfo
    // The aerodrome's fleet-status panel as the status refresh computed it: its remarks and its
    // security marks.
    StatusPanelView status;
    LocalDateTime now{};
    int dayOffsetDays = 0;
};

struct ProgrammeReport {
    enum class Outcome {
        NoAerodrome, // nothing but the boxes reset
        NoProgramme, // no file, or the information panel open: icons set, panel hidden, texts kept
        Filled,
    };
    Outcome outcome = Outcome::NoAerodrome;
    bool redIcon = false;    // Image5(4)
    bool orangeIcon = false; // Image5(5)
    std::string destinations; // RES(0), lines ended by CR LF
    std::string alternates;   // RES(1)
    int destinationsColour = programmecolour::kDestinations;
    int alternatesColour = programmecolour::kAlternates;
    int alternatesTopTwips = 0; // RES(1) lies below this much of RES(0)'s text
    bool detailsShown = false;  // Btn(46)
    bool panelShown = false;    // Fraregrou(23); Frame24(1) shows when the text is empty
    bool programmeButtonShown = true; // Frame24(1)
    std::string periodCaption;  // Label38
    std::string skippedNote;    // the programme lines left out (programmeSkippedNote), "" when none
    std::vector<std::string> roleEntries; // List26
};

// `file` is null when the cycle has no programme file.
ProgrammeReport programmeReport(const ProgrammeFile* file, const ProgrammeReportInputs& in, const AerodromeNameOf& nameOf);

// The status remark joined with the official remark, built afresh from the two each time:
// "|O2" dropped, line breaks written ". ", "£" starting a new line, the official remark on a
// line of its own. Empty when both are empty.
std::string combinedRemark(std::string statusRemark, const std::string& officialRemark);

// Where RES(1) starts, in twips, for the text of RES(0): each line break counts a line, each
// line of more than 50 characters one more; short texts get the room of their line count.
int alternatesTopTwips(const std::string& destinationsText);

} // namespace orb
