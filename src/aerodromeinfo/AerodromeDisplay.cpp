#include "aerodromeinfo/AerodromeDisplay.h"

#include "aerodromeinfo/RecordFields.h"
#include "aerodromes/AerodromeFileReport.h"
#include "aerodromes/AerodromeSelection.h"
#include "common/Arinc.h"
#include "common/Numbers.h"
#include "common/VbText.h"

#include <algorithm>
#include <limits>

namespace orb {
namespace {

bool startsWith(std::string_view line, std::string_view prefix) {
    return line.substr(0, prefix.size()) == prefix;
}

} // namespace

int seuilMinipiste(std::string_view thresholdText) {
    const double n = roundHalfEven(ValLocale(thresholdText));
    return static_cast<int>(
        std::clamp(n, double(std::numeric_limits<short>::min()), double(std::numeric_limits<short>::max())));
}

// The steps run in the order the panel has always been filled in, so that a reader of this and
// of the window code finds each control's content at the same place. Steps that belong to other
// parts of the program are named where they run; the window (or the caller) runs them.
AerodromeDisplay computeDisplay(std::string_view recordText, const NavaidIndex& navaids, const DisplayInputs& in) {
    AerodromeDisplay d;
    d.exportMode = in.exportMode;
    const bool full = !in.exportMode;

    // Steps 1 to 4: the panel is emptied (hidden pop-up panels, cleared lists, empty header
    // fields, runway labels and legend). The object starts empty.
    // Step 2, world map: EffaceCarteMonde clears the map's overlay (the world map's painter).

    // Step 5: header fields from the first line's tags, the country and the title.
    d.header = readHeaderFields(recordText, ValLocale(std::string_view(in.shortRunwayThresholdM)), full);
    d.header.cycleIndicator = MajInfoCycle(d.header.cycle, in.now);
    // Step 5, programme window and route tools: the window writes T(0) into Alternate.answers or
    // Alternate.listsSource when that window has been opened, and into Text4(1) when Frame2 is shown
    // and FraCouloir is not.

    // Step 6 (not in export mode): MSA records, elevation and main navaid (read with the header),
    // frequencies.
    if (full) {
        d.msaRecords = msaRecords(recordText);
        if (const auto coLine = taggedLine(recordText, "co")) {
            d.frequencies = frequencyEntries(*coLine);
        }
    }

    // Step 7: one pass over the record's lines: ILS lines, the position, the runway lines.
    float highestMsaHundredsFt = 0;
    for (std::string_view line : recordTextLines(recordText)) {
        if (startsWith(line, "[ils")) {
            if (full) {
                if (auto ils = ilsLine(line)) {
                    d.ilsLines.push_back(std::move(*ils));
                }
            }
        } else if (startsWith(line, "li")) {
            d.position = readPosition(line);
            if (const auto position = readArincPosition(d.position.arinc)) {
                d.header.positionText = positionDms(*position);
            } else {
                d.header.positionText = d.position.arinc; // shown as the record gives it
            }
        } else if (startsWith(line, "RW")) {
            d.runways.push_back(describeRunway(line));
        } else if (startsWith(line, "msa")) {
            scanMsaLine(line, highestMsaHundredsFt, d.highestMsaCentre);
        }
    }
    d.highestMsaFt = highestMsaHundredsFt * 100;

    // Step 8: a list export needs nothing more.
    if (!full) {
        return d;
    }

    // Where the sun and the summer time are looked for, in single precision as the display has
    // always taken it. The local time is the record's zone: the position only chooses between the
    // zones of the aerodrome's country with that offset, and gives the hemisphere of the fixed
    // summer dates; a position that does not read chooses as 0°N 0°E would and adds no summer
    // hour by the fixed dates.
    const auto position = readArincPosition(d.position.arinc);
    const double latDeg = position ? position->latSingle : 0.0;
    const double lonDeg = position ? position->lonSingle : 0.0;

    // Step 9: local time at the aerodrome, with the present UTC time from the computer's zone.
    if (d.header.hasUseAndZone) {
        const UseAndZone& zone = d.header.useAndZone;
        const char hemisphere = position ? position->latitude[0] : '\0';
        std::optional<double> zoneSummerHours;
        if (zone.summerTime && in.daylightSaving) {
            const AerodromeZoneQuery query{isoCountryOfAerodrome(d.header.icao), zone.zoneOffsetHours, latDeg,
                                           lonDeg};
            zoneSummerHours = in.daylightSaving->addedHours(
                query, UtcDateTime{in.now.time_since_epoch() - in.computerUtcOffset});
        }
        d.localTime = aerodromeLocalTime(zone.zoneOffsetHours, zone.summerTime, hemisphere, in.now,
                                         in.computerUtcOffset, zoneSummerHours);
    }
    // Step 9, sun: where the sun stands now, seen from the aerodrome. One UTC instant, so that the
    // date and the time of day cannot be read on either side of midnight. An aerodrome whose
    // position does not read has no sun: its icons say why.
    if (position) {
        const UtcDateTime utcNow{in.now.time_since_epoch() - in.computerUtcOffset};
        d.sun = SOLEIL(utcNow, latDeg, -lonDeg);
        d.sunToolTip = sunIconToolTip(*d.sun);
    } else if (!d.header.icao.empty()) {
        d.sunToolTip = unreadablePositionMessage(d.header.icao);
    }

    // Step 10: runway labels and legend, at most 20.
    const int seuil = seuilMinipiste(in.shortRunwayThresholdM);
    const std::size_t labelled = std::min(d.runways.size(), kRunwayLabelCount);
    for (std::size_t i = 0; i < labelled; ++i) {
        d.runwayLabels.push_back(runwayLabel(d.runways[i], seuil, d.legend));
    }

    // Step 11: procedure pages and List15.
    d.procedures = readProcedures(recordText);

    // Step 12: the record line counter.
    d.header.lineCounter = lineCounter(recordText);

    // Step 13: the navaids around the aerodrome.
    if (in.showNavaids == 1) {
        d.navaids = ChargeNavaidsProches(navaids, d.position.arinc);
    }

    // Step 14: the MSA centre shown: the main navaid's when it is one, else the first; the MSA
    // frame is emptied when there is none.
    d.selectedMsa = msaCentreToSelect(d.msaRecords, d.header.mainNavaid);
    d.msa =
        ListeMSA(d.selectedMsa ? std::string_view(d.msaRecords[*d.selectedMsa].text) : std::string_view());
    // Step 14, MSA diagram: TraceMSA draws d.msa on PicMSA (runway charts).

    // Step 15: the plain labels keep their displaced-threshold notes; the approach types per runway
    // are kept beside them, and the labels show those instead with Check4.
    for (RunwayLabel& label : d.runwayLabels) {
        label.toolTip = displacedThresholdToolTip(label);
    }
    d.approachTypes.lines = approachTypeLines(d.runwayLabels, d.procedures.approachRunwayCodes);
    d.approachTypes.labels = approachTypeLabels(d.runwayLabels, d.procedures.approachRunwayCodes);
    d.followUps.writeApproachTypes = in.approachTypesInRunwayLabels == 1;

    // Step 16: TraceCarte draws the runway chart from this object and fills List12 (runway charts),
    // in either mode: the chart reads the plain labels.
    d.followUps.drawRunwayChart = true;

    // Steps 17 to 21: visibility of the panel's frames (step 18's tabs come with the pages).
    d.visibility.msaFrames = !d.msaRecords.empty();
    d.visibility.runwayPanel = !d.runwayLabels.empty() && !d.runwayLabels[0].caption.empty();
    d.visibility.statusPanel = true;
    d.visibility.chartAndHeader = !d.header.icao.empty();

    // Step 22: AffStatut (fleet status panel, with the FMS coverage, writes T(14)) and then
    // RapportProgramme(0) (programme report and the security icons Image5(4), Image5(5)).
    d.followUps.refreshFleetStatusAndProgramme = in.companyNetworkMode == 1 && in.listsInitialised;

    // Step 23: EtatMiseAJour (updates) when the aerodrome-data stamp is more than 3 days old.
    d.followUps.refreshUpdateStatus =
        in.majAptModified && (in.now - *in.majAptModified) > std::chrono::days(3);

    // Step 24, runway lengths: when the runway-length panel Fraregrou(2) is open, the window closes
    // it and runs Btn_Click(37), which computes the runway descriptors and LDA again.
    // Step 25: the focus goes to Text2(2) (window).

    // Step 26: lists and frames shown when they have entries; the placeholders otherwise.
    d.visibility.frequencyFrame = !d.frequencies.empty();
    d.visibility.ilsList = !d.ilsLines.empty();
    d.visibility.procedureFrame = d.procedures.any();
    auto& placeholder = d.visibility.emptySectionNotices;
    placeholder[0] = placeholder[6] = d.msaRecords.empty();
    placeholder[1] = d.frequencies.empty();
    placeholder[2] = !d.procedures.any();
    placeholder[3] = placeholder[4] = d.runways.empty();
    placeholder[kNoNavaidInChartNotice] = d.navaids.empty();
    placeholder[7] = d.ilsLines.empty();

    // Step 27: the first procedure page that has entries is opened.
    d.followUps.procedurePageToOpen = d.procedures.firstPageWithEntries();
    return d;
}

void chooseMsaCentre(AerodromeDisplay& display, std::size_t index) {
    if (index >= display.msaRecords.size()) {
        return;
    }
    display.selectedMsa = index;
    display.msa = ListeMSA(display.msaRecords[index].text);
}

AerodromeDisplay computeDisplay(const AerodromeRecord& record, const AerodromeIndex& aerodromes,
                                const NavaidIndex& navaids, const DisplayInputs& inputs) {
    return computeDisplay(aerodromes.recordText(record), navaids, inputs);
}

} // namespace orb
