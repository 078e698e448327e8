/*
 * Builds the grey AirportInfo blocks of the aerodromes that the Manex set does not contain.
 * outsideManexCodes selects the codes; outsideManexBlock writes the remark, MSA, runways, radio
 * aids, frequencies and validity of one aerodrome in that order. Texts are escaped item by item,
 * and blockWords then adjusts the escaped block.
 */
#include "reports/OutsideManex.h"

#include "charts/RunwayThumbnail.h"
#include "common/Numbers.h"
#include "common/TextReplace.h"
#include "common/VbText.h"
#include "reports/CompanyInfo.h"
#include "reports/MarkupText.h"

#include <cmath>

namespace orb {
namespace {

constexpr const char* kEnd = "\r\n";

std::string textItem(const std::string& label, const std::string& text) {
    return "<Text label='" + xmlEscapeAscii(label) + "' text='" + xmlEscapeAscii(text) + "'/>" + kEnd;
}

// A list line "label (text)" cut at its first "("; a line without one is all label.
std::pair<std::string, std::string> cutAtParenthesis(const std::string& line) {
    const std::size_t open = line.find('(');
    if (open == std::string::npos) {
        return {std::string(trim(line)), std::string()};
    }
    // Every ")" is dropped, not just the closing one: "A (b (c))" gives "A" and "b (c".
    return {std::string(trim(line.substr(0, open))), Replace(std::string(trim(line.substr(open + 1))), ")", "")};
}

// " & " written " et " and "œ" "oe" over the whole block.
std::string blockWords(std::string block) {
    // The searches are for escaped forms, "œ" being U+0153, decimal 339, so this must run after
    // escaping.
    return Replace(Replace(block, " &amp; ", " et "), "&#339;", "oe");
}

} // namespace

std::vector<std::string> outsideManexCodes(const std::vector<std::string>& listed, const std::set<std::string>& manex) {
    std::vector<std::string> codes;
    for (const std::string& code : listed) {
        if (!manex.contains(code)) {
            codes.push_back(code);
        }
    }
    return codes;
}

std::string outsideManexBlock(const AerodromeDisplay& display, const OutsideManexOptions& options,
                              const ApproachMinimaLookup& minimaOf) {
    const std::string& icao = display.header.icao;
    std::string block = "<AirportInfo icao='" + xmlEscapeAscii(icao) + "' dayColor='180,180,180' nightColor='180,180,180'>" + kEnd;
    // An empty remarkIcao or the value "OACI" selects no aerodrome.
    if (!options.remarkIcao.empty() && options.remarkIcao != "OACI" && icao == options.remarkIcao) {
        block += "<Text label='Et au fait...' labelColor='0,255,0' textColor='0,255,0' text='" +
                 xmlEscapeAscii(std::string(trim(cleanRemarkText(options.remarkText)))) + "'/>" + kEnd;
    }
    if (display.highestMsaFt > 0) {
        block += textItem("MSA", formatDoubleShort(std::trunc(display.highestMsaFt)) + " (" +
                                     std::string(trim(display.highestMsaCentre)) + ")");
    }
    // The empty test comes first because front() on an empty vector is undefined.
    if (display.runwayLabels.empty() || display.runwayLabels.front().tag.empty()) {
        block += textItem("Pistes", "Pas de piste publiée");
    }
    // The first two letters of the code choose the minimum length; the minimum width is the same
    // for both zones.
    const double minDistance = ZoneEurope(Left(icao, 2)) ? options.minDistanceEuropeM : options.minDistanceOutsideEuropeM;
    const std::vector<AdequateRunway> runways = adequateRunways(display, minDistance, options.minWidthM, minimaOf);
    for (const AdequateRunway& runway : runways) {
        std::string text = runway.lengthM + "m" + runway.width + ": (" + runway.minima + ")";
        if (!runway.landingM.empty()) {
            text += "( LDA " + runway.landingM + ")";
        }
        block += textItem("RWY " + runway.designator, text);
    }
    if (runways.empty()) {
        block += textItem("Pistes", "Pas de piste adéquate");
    }
    for (const IlsLine& line : display.ilsLines) {
        auto [label, text] = cutAtParenthesis(line.text);
        // Applied from the inside out: "110,30 - 265" becomes "110.30 crs=265".
        text = Replace(Replace(Replace(Replace(text, " - ", " crs="), " = ", "="), "/", " "), ",", ".");
        block += textItem(label, text);
    }
    for (const std::string& line : display.chart.navaidLines) {
        // ILS items are written from display.ilsLines above, so these lines are passed over.
        if (line.find("ILS/") != std::string::npos) {
            continue;
        }
        auto [label, text] = cutAtParenthesis(line);
        block += textItem(label, Replace(text, ",", "."));
    }
    for (const FrequencyEntry& entry : display.frequencies) {
        const std::string label = entry.service == "ATI" ? "ATIS" : entry.service;
        // The service name is cut from the front of the text by its own length, not that of the
        // label: "TWR 118,7" leaves "118.7". The min keeps substr from throwing when the text is
        // shorter than the name.
        const std::string rest(trim(std::string_view(entry.text).substr(std::min(entry.service.size(), entry.text.size()))));
        block += textItem(label, Replace(rest, ",", "."));
    }
    block += textItem("Validité", display.header.cycleIndicator.toolTip);
    block += std::string("</AirportInfo>") + kEnd;
    return blockWords(block);
}

} // namespace orb
