#pragma once
// The fleet-status panel of an aerodrome computed whole from its status record and the FMS
// categories: nothing of the aerodrome shown before stays. The window paints the result; the
// thumbnail, exports and batch tools read it.
#include "aerodromeinfo/StatusPanelView.h"
#include "fleetstatus/StatusFile.h"
#include "fleetstatus/Studies.h"
#include "fmscontent/FmsContent.h"

#include <string>

namespace orb {

struct StatusPanelInputs {
    std::string icao;                      // T(0); empty: no aerodrome
    std::string iata;                      // T(1)
    const StatusRecord* record = nullptr;  // the aerodrome's line (key rule); nullptr: none
    const FmsContent* fms = nullptr;       // nullptr: no FMS content file
    bool companyInfo = true;               // Check9(0): false hides the frames and keeps no remark
    const StudiesFile* studies = nullptr;  // nullptr: no studies file
    bool studyRow = false;                 // Check(15): the study row under the fleet labels
    SecurityLevel security = SecurityLevel::None;
    bool onRedList = false;                // also on the red list (a code listed both ways)
    int chartWidthTwips = 5460;            // width of Carte, for the badge row's place
};

StatusPanelView computeStatusPanel(const StatusPanelInputs& in);

// The badge widths of the form, in twips.
struct BadgeWidths {
    int oxygen = 720, reco = 750, etops = 600, ppv = 750, doc = 1110;
    int star = 225; // the one-star icon, 15 pixels
};

// Packs the shown badges of `view` from the left (15 twips apart), puts the star after the
// infrastructure badge and the frame `chartWidthTwips` − row − 145 from the container's left; a
// star shown counts in the row up to its right point, so that the frame leaves it whole.
BadgeLayout layOutBadges(const StatusPanelView& view, int chartWidthTwips, const BadgeWidths& widths = {});

// The colour of a status code: red, adequate, yellow (2, E), teal (3, R), silver (X).
int statusCodeColour(StatusCode code);

// The tooltip of a fleet label by its back colour; nullopt for a colour that has none (silver).
std::optional<std::string> fleetToolTip(int backColour);

} // namespace orb
