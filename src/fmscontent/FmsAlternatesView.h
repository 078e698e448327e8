#pragma once
// The FMS colours of the programme window's destination view: the destination label and one label
// per alternate (twelve rows), coloured by FMS coverage for the aircraft type in view or by fleet
// status, and whether the destination is in the type's AMM sets. Computed whole as a value; the
// programme window paints it.
#include "fmscontent/FmsContent.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace orb {

struct AlternatesViewInput {
    std::string code;               // the destination in view
    std::string type;               // the chosen ICAO type (AVDESIRE); empty: no type
    std::string auditType;          // LabelAVION: the type under audit, wins when not empty
    std::string destinationCaption; // the selected line of the catalogue's destination list (List1)
    std::vector<std::string> alternates; // List3(1): each line starts with the alternate's code
    bool fmsColours = true;         // Option2(1) "DataBase FMS"; false: Option2(0) "Statut Infra"
};

struct ViewLabel {
    std::string caption;
    int backColour = 255;
    int textColour = 0;
    bool shown = true;
};

inline constexpr std::size_t kAlternateRows = 12;

struct AlternatesView {
    std::string aircraftCaption; // labAvion: the type the coverage colours are for
    ViewLabel destination;       // Label7
    std::string amm = "OK";      // LabAMM: "OK" or empty
    std::array<ViewLabel, kAlternateRows> alternates; // LabFMS(0..11)
    std::array<ViewLabel, kAlternateRows> rowNumbers; // LAB(0..11): "1", "2"...
};

// `statusColour(code)` is the fleet-status colour of an aerodrome for the chosen type
// (StatutTypeChoisi), used in the "Statut Infra" mode. With no type the view is red "-" with
// every row as it was shown; "A359" is taken as "A350", a caption starting "A32A" as "A320".
// Brown (16512) and dark blue (12582912) backgrounds get white text. Alternates past the twelfth
// are not shown.
AlternatesView fmsAlternatesView(const FmsContent& content, const AlternatesViewInput& in,
                                 const std::function<int(std::string_view code)>& statusColour);

} // namespace orb
