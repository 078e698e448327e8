#pragma once
// What the fleet-status panel of the main window shows for the aerodrome on display: the fleet
// labels labAvion(0..14) and the FMS labels LabFMS(0..8) with their back colours, captions and
// tooltips, the ETOPS, oxygen and reconnaissance marks, the infrastructure level and the security
// mark. The thumbnail's band and the exports read it as a value; the window mirrors it.
// Colours are Windows colour values (&HBBGGRR).
#include <array>
#include <string>

namespace orb {

namespace statuscolour {
inline constexpr int kRed = 255;           // no status, status 0, no FMS content
inline constexpr int kAdequate = 0xFF30FF; // status 1
inline constexpr int kYellow = 65535;      // status 2 and "E"
inline constexpr int kTeal = 0xC0C000;     // status 3 and "R"
inline constexpr int kGreen = 0xC000;      // ETOPS mark, infrastructure level 4
inline constexpr int kOrange = 0x80FF;     // reconnaissance mark
inline constexpr int kUnreadPpv = 0x4080;  // infrastructure shape before a record is read
inline constexpr int kOxygen = 0xC00000;   // oxygen mark (design colour)
} // namespace statuscolour

inline constexpr std::size_t kFleetLabelCount = 15; // labAvion(0..14)
inline constexpr std::size_t kFmsLabelCount = 9;    // LabFMS(0..8)

struct StatusLabel {
    int backColour = statuscolour::kRed;
    std::string caption;
    std::string toolTip;
};

// A shape of the panel: whether it shows, and its fill colour.
struct StatusMark {
    bool shown = false;
    int colour = 0;
};

// The security icons Image5(4) (red) and Image5(5) (orange) of the aerodrome panel.
enum class SecurityLevel { None, Orange, Red };

struct StatusPanelView {
    std::array<StatusLabel, kFleetLabelCount> fleets; // labAvion(i)
    std::array<StatusLabel, kFmsLabelCount> fms;      // LabFMS(i)
    StatusMark etops;                                 // ShaETOPS
    StatusMark oxygen{false, statuscolour::kOxygen};  // ShaO2
    StatusMark reco;                                  // ShaRECO
    int ppvColour = statuscolour::kUnreadPpv;         // ShaPPV
    std::string infrastructure = "Inconnu";           // Label30(3): "Infra:0".."Infra:4" or "Inconnu"
    std::string reconnaissance;                       // Label30(4): "Reco:B", "Reco:C"
    SecurityLevel security = SecurityLevel::None;
};

// The design captions of labAvion(0..14).
inline constexpr std::array<const char*, kFleetLabelCount> kFleetLabelCaptions = {
    "772", "B777", "77W", "320", "744", "330", "340", "318", "220", "319", "321", "74Y", "77F", "787", "350"};

// The panel for an aerodrome without status record: every fleet and FMS label red with its design
// caption, the marks hidden, the infrastructure shape unread and "Inconnu", no security mark.
inline StatusPanelView noStatusPanelView() {
    StatusPanelView view;
    for (std::size_t i = 0; i < kFleetLabelCount; ++i) {
        view.fleets[i].caption = kFleetLabelCaptions[i];
    }
    return view;
}

} // namespace orb
