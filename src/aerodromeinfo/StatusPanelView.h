#pragma once
// What the fleet-status panel of the main window shows for the aerodrome on display: the fleet
// labels labAvion(0..14) with their "RCF"/"ERA" boxes, the FMS labels LabFMS(0..8), the badges,
// the influence radius, the AMM labels over the chart, the remarks kept for the programme report
// and the security mark. Computed whole for each aerodrome (fleetstatus/StatusPanel.h); the
// thumbnail's band and the exports read it as a value; the window paints it. Colours are Windows
// colour values (&HBBGGRR).
#include <array>
#include <optional>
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
inline constexpr int kSilver = 0xC0C0C0;   // the 220 fleet's "X", its empty FMS label
inline constexpr int kWhite = 0xFFFFFF;    // a record without any status tag
inline constexpr int kBlack = 0;
inline constexpr int kLightGreen = 0xFF00;
inline constexpr int kPink = 0xFF40FF;
} // namespace statuscolour

inline constexpr std::size_t kFleetLabelCount = 15; // labAvion(0..14)
inline constexpr std::size_t kFmsLabelCount = 9;    // LabFMS(0..8)
inline constexpr std::size_t kAmmLabelCount = 5;    // Label108(0..4)

struct StatusLabel {
    int backColour = statuscolour::kRed;
    std::string caption;
    std::string toolTip;
    int textColour = statuscolour::kBlack;
    bool shown = true;
    // The window leaves the label shown or hidden as the previous refresh left it (`shown` is then
    // what a panel without a previous state shows).
    bool keepsVisibility = false;
};

// A shape of the panel: whether it shows, and its fill colour.
struct StatusMark {
    bool shown = false;
    int colour = 0;
};

// The security icons Image5(4) (red) and Image5(5) (orange) of the aerodrome panel.
enum class SecurityLevel { None, Orange, Red };

// The badge row of FraZQ(1), in twips: the lefts of the shapes ShaO2, ShaRECO, ShaETOPS, ShaPPV
// and ShaDoc (a hidden shape keeps 0), the star after the infrastructure badge, the end of the
// row and the frame's left in the chart's container.
struct BadgeLayout {
    int oxygenLeft = 0, recoLeft = 0, etopsLeft = 0, ppvLeft = 0, docLeft = 0;
    int starLeft = 0;
    int rowEnd = 0;
    int frameLeft = 0;
};

// Label108(i) over the runway chart: shown, back colour, top in twips.
struct AmmLabel {
    bool shown = false;
    int colour = 0;
    int topTwips = 0;
};

struct StatusPanelView {
    std::array<StatusLabel, kFleetLabelCount> fleets; // labAvion(i)
    std::array<StatusLabel, kFmsLabelCount> fms;      // LabFMS(i)
    StatusMark etops;                                 // ShaETOPS
    StatusMark oxygen{false, statuscolour::kOxygen};  // ShaO2
    StatusMark reco;                                  // ShaRECO
    int ppvColour = statuscolour::kUnreadPpv;         // ShaPPV
    std::string infrastructure = "Inconnu";           // Label30(3): "Infra:0".."Infra:4" or "Inconnu"
    std::string reconnaissance;                       // Label30(4): "Reco:B", "Reco:C"
    SecurityLevel security = SecurityLevel::None; // orange when the code is listed both ways
    bool onRedList = false;                       // Image5(4): listed red, whatever else

    bool hasRecord = false;                                // a line of the status file for it
    std::array<std::string, kFleetLabelCount> eraRcf;      // TERA(i): "RCF", "ERA", or empty (hidden)
    bool statusCaptionShown = true;                        // Label2(25) "Statut:"
    StatusMark docOnBoard{true, statuscolour::kRed};       // ShaSKE, badge "EAM"
    StatusMark terminalCharts{true, statuscolour::kRed};   // P5, badge "P5"
    std::string levelName;                                 // Label30(3)'s tooltip
    int infrastructureTextColour = statuscolour::kWhite;   // white on "Inconnu", else black
    bool oneStar = false;                                  // Image5(9)
    std::string radiusText;                                // T(14), shown with Label2(32)
    bool radiusShown = false;
    std::string remark;                                    // RemarqueStatut
    std::string offRemark;                                 // RemarqueOff
    bool framesShown = true;                               // FraZQ(0) and FraZQ(1): "Informations compagnie"
    bool studiesShown = false;                             // Btn(55) "IGO34": the aerodrome has studies
    std::array<AmmLabel, kAmmLabelCount> amm;              // Label108(i)
    bool studyRowShown = false;                            // LabIGO(i) and Label2(42), option "IGO34"
    std::array<StatusLabel, kFleetLabelCount> studyRow;    // LabIGO(i): green where a study allows
    BadgeLayout badges;
};

// The design captions of labAvion(0..14).
inline constexpr std::array<const char*, kFleetLabelCount> kFleetLabelCaptions = {
    "772", "B777", "77W", "320", "744", "330", "340", "318", "220", "319", "321", "74Y", "77F", "787", "350"};

// labAvion(1) "B777", (4) "744", (6) "340" and (11) "74Y" only hold values: never in view, nor
// their "RCF"/"ERA" boxes and study labels.
inline constexpr bool fleetLabelInView(std::size_t i) {
    return i != 1 && i != 4 && i != 6 && i != 11;
}

// The badge caption of an infrastructure level: "Infra:3", or "Inconnu" for no level.
inline std::string infrastructureCaption(std::optional<int> level) {
    return level ? "Infra:" + std::to_string(*level) : "Inconnu";
}

// The panel for an aerodrome without status record: every fleet and FMS label red with its design
// caption (the labels that only hold values out of view), the marks hidden, the infrastructure
// shape unread and "Inconnu", no security mark.
inline StatusPanelView noStatusPanelView() {
    StatusPanelView view;
    for (std::size_t i = 0; i < kFleetLabelCount; ++i) {
        view.fleets[i].caption = kFleetLabelCaptions[i];
        view.fleets[i].shown = fleetLabelInView(i);
    }
    return view;
}

// The security icons of the aerodrome by its listing: red for a code listed red ("CODE|"),
// orange for one listed orange ("CODE-OR|"), both for a code listed both ways.
struct SecurityIcons {
    bool red = false;    // Image5(4)
    bool orange = false; // Image5(5)
};
inline SecurityIcons securityIconsOf(const StatusPanelView& view) {
    return {.red = view.security == SecurityLevel::Red || view.onRedList,
            .orange = view.security == SecurityLevel::Orange};
}

} // namespace orb
