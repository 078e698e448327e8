#pragma once
// The aerodrome display: everything the aerodrome panel shows for one aerodrome, computed once
// from its record into one value object. The main window paints it; the chart, the exports, the
// reports and the batch tools read the same object, never a widget.
//
// Fields are named for what they hold; a comment names the control that shows a field where
// that helps to find it in the window (T(0)..T(14), Piste(i), SD(i), List7...).
#include "aerodromeinfo/AerodromeLocalTime.h"
#include "aerodromeinfo/ApproachTypes.h"
#include "aerodromeinfo/AerodromeZone.h"
#include "aerodromeinfo/HeaderFields.h"
#include "aerodromeinfo/MsaSectors.h"
#include "aerodromeinfo/NearbyNavaids.h"
#include "aerodromeinfo/Procedures.h"
#include "aerodromeinfo/RadioAndMsaLists.h"
#include "aerodromeinfo/RunwayLabels.h"
#include "aerodromeinfo/SunPosition.h"
#include "aerodromes/AerodromeFile.h"
#include "aerodromes/NavaidFile.h"
#include "common/Clock.h"

#include <array>
#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orb {

// What the display reads besides the record: options of the main window, the clock and the
// computer's zone (from platform/TimeZone.h), the date of the update stamp file.
struct DisplayInputs {
    // A list export is running (Text8's back colour is not white): only the header fields, the
    // position and the runway lines are computed.
    bool exportMode = false;
    int companyNetworkMode = 0;          // "Reseau ZQ": refresh the fleet status panel and the programme
    int showNavaids = 0;                 // "Navaids": list the navaids around the aerodrome
    int approachTypesInRunwayLabels = 0; // approach types in the runway labels instead of the chart
    bool listsInitialised = false;       // the aerodrome lists have been initialised once
    std::string shortRunwayThresholdM = "2000"; // the short-runway threshold box, metres
    LocalDateTime now{};            // the computer's present local date and time
    std::chrono::seconds computerUtcOffset{0};   // the computer's local time - UTC at `now`
    // The time-zone database's summer time at the aerodrome; none: fixed summer dates.
    const DaylightSavingSource* daylightSaving = nullptr;
    std::optional<LocalDateTime> majAptModified; // date of MAJAPT.TXT when the file exists
};

// The short-runway threshold: the number of the threshold box to the nearest whole metre, halves to even,
// held within 16 bits.
int seuilMinipiste(std::string_view thresholdText);

// Label14(0..7): placeholders shown when a section of the panel is empty.
inline constexpr std::array<const char*, 8> kPlaceholderCaptions = {
    "Pas d'info MSA",    "Pas d'info fréquences",         "Pas d'info Procédures", "Pas d'info Pistes",
    "Pas d'info Pistes", "Pas de Navaids dans la carte.", "Pas d'info MSA",        "Pas d'ILS"};

// Label14(5), "Pas de Navaids dans la carte.": shown while the chart's navaid list is empty.
inline constexpr std::size_t kNoNavaidInChartNotice = 5;

// Which frames and lists of the panel are shown after the display.
struct PanelVisibility {
    bool msaFrames = false;      // FraAMSA and FraAMSA2: the aerodrome has an MSA centre
    bool frequencyFrame = false; // FraAfreq: there are frequencies
    bool ilsList = false;        // List10: there are ILS lines
    bool procedureFrame = false; // FraAApp: the three procedure pages hold at least one entry
    bool runwayPanel = false;    // Fraregrou(200): the first runway label has a caption
    bool statusPanel = true;     // Fraregrou(100): always shown
    bool chartAndHeader = false; // Carte and Frame6: an aerodrome is shown; when hidden the chart's
                                 // navaid list is cleared too
    // The notices Label14(i) shown when their section is empty. Index 5 ("no navaids in the
    // chart") is set from the navaids around, then, once the chart has been drawn, from its
    // navaid list, which keeps only the navaids inside its picture.
    std::array<bool, 8> emptySectionNotices{};
};

// Work that belongs to other parts of the program and that the display starts, in its order.
struct DisplayFollowUps {
    bool writeApproachTypes = false;             // approach types into the runway labels
    bool drawRunwayChart = false;                // otherwise the runway chart (fills its navaid list)
    bool refreshFleetStatusAndProgramme = false; // company network mode, once the lists exist
    bool refreshUpdateStatus = false;            // MAJAPT.TXT is more than 3 days old
    int procedurePageToOpen = -1;                // LabPROC_Click(i): first page with entries, -1 none
};

// What the runway chart hands back once it has been drawn from the display object; the runway
// tooltips and the legend entries it changes are written into the labels and the legend.
struct ChartHandback {
    bool drawn = false;                   // the chart was drawn for this display
    std::vector<std::string> navaidLines; // List12: the navaids inside the picture, and their DMEs
    std::vector<std::string> surfaceLog;  // lines for List22: surfaces the chart does not know
};

// The approach types of the runways: the lines the minima lookups read, and the runway labels as
// they read in approach mode (Check4). The plain labels stay in runwayLabels.
struct RunwayApproachTypes {
    std::vector<std::string> lines;    // "RW09L: ILS VOR ", one per label with a caption
    std::vector<ApproachLabel> labels; // Piste(i) caption and tool tip, one per runway label
};

struct AerodromeDisplay {
    bool exportMode = false; // only header, position and runways are filled

    AerodromeHeader header;     // T(0)..T(13), Label15, Label2(6), Shape5(2), InfoCYC
    AerodromePosition position; // T(0).Tag and the world-map marker Shape6

    // List8: one descriptor per "RW" line, in record order (all of them, even past 20).
    std::vector<RunwayDescriptor> runways;
    // Piste(i) and SD(i) for i < min(runways, 20); empty in export mode.
    // Piste(i).ToolTipText holds, once the chart has been drawn, the surface and strength too.
    std::vector<RunwayLabel> runwayLabels;
    RunwayLegend legend{}; // Ex(0..4) visible; Ex(0..3) hidden by a chart of 17 runways or more

    std::vector<IlsLine> ilsLines;           // List10
    std::vector<FrequencyEntry> frequencies; // List7
    std::vector<MsaRecord> msaRecords;       // List3 (text) and List4 (centre), at most 7
    std::optional<std::size_t> selectedMsa;  // List4.ListIndex (and List3's)
    MsaSectorList msa;                       // TMSA(0..8), List5, Check7: the selected record
                                             // decoded, or the empty text when there is none
    float highestMsaFt = 0;                  // highest sector altitude, feet
    std::string highestMsaCentre;            // the MSA centre that holds it
    std::vector<NearbyNavaid> navaids;       // List11 (only when showing navaids)
    ProcedurePages procedures;               // List9(0..2), LabPROC(0..2), List15
    RunwayApproachTypes approachTypes;       // from the runway labels and List15
    LocalTimeBox localTime;                  // HLoc, Image8(0), Image8(1)
    // The sun at the display's instant, seen from the aerodrome (from T(0).Tag's position): the
    // world map's day or night picture and its sun marks read it. Absent when the record has no
    // position that reads, and in export mode, where the icons keep the previous tooltip.
    std::optional<SunPosition> sun;
    // Image8(0) and Image8(1): "Soleil à 41.2° au 181°", or why there is no sun ("Le terrain EIDW
    // n'a pas de position lisible dans le fichier des terrains."); empty when no aerodrome is shown.
    std::string sunToolTip;
    ChartHandback chart;                     // List12 and List22, when the chart was drawn

    PanelVisibility visibility;
    DisplayFollowUps followUps;

    // T(0)..T(14) by index.
    std::array<std::string, 15> T() const { return headerTexts(header); }
};

// The MSA centre `index` of List4 chosen: its record decoded into the MSA frame (List4_Click,
// then List3_Click and ListeMSA). An index beyond the centres changes nothing.
void chooseMsaCentre(AerodromeDisplay& display, std::size_t index);

// The display of the aerodrome whose record is `recordText` (its lines each followed by CR LF).
AerodromeDisplay computeDisplay(std::string_view recordText, const NavaidIndex& navaids,
                                const DisplayInputs& inputs);

// The display of one record of a cycle's aerodrome file.
AerodromeDisplay computeDisplay(const AerodromeRecord& record, const AerodromeIndex& aerodromes,
                                const NavaidIndex& navaids, const DisplayInputs& inputs);

} // namespace orb
