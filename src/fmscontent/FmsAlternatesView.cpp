/*
 * Computes captions, colours and visibility for a destination and its alternates, without touching
 * a control. The type is settled first, since the coverage colours and the AMM check both depend
 * on the final aircraftCaption. Each code then gets its background from one shared rule, and its
 * text colour follows from that background.
 */
#include "fmscontent/FmsAlternatesView.h"

#include "fmscontent/FmsCoverageLevels.h"

namespace orb {
namespace {

int textColourOn(int backColour) { return backColour == 16512 || backColour == 12582912 ? 16777215 : 0; }

// "OK" when the destination is in the AMM sets of the type; nullopt for a type without AMM sets.
std::optional<bool> inAmmSets(const FmsContent& content, std::string_view type, std::string_view code) {
    if (type == "B772" || type == "B773" || type == "B77F") {
        // Both sets are required: a code present in only one of them counts as not covered.
        return content.isCoded("AMM77Lin", code) && content.isCoded("AMM77Win", code);
    }
    if (type == "B787") {
        return content.isCoded("AMM787", code);
    }
    if (type == "A380") {
        return content.isCoded("AMM380", code);
    }
    for (std::string_view lido : {"A318", "A319", "A320", "A321", "A330", "A340"}) {
        if (type == lido) {
            return content.isCoded("AMMLIDO", code);
        }
    }
    // The caller then leaves amm at its default, so "A350" shows "OK" without any check.
    return std::nullopt;
}

} // namespace

AlternatesView fmsAlternatesView(const FmsContent& content, const AlternatesViewInput& in,
                                 const std::function<int(std::string_view code)>& statusColour) {
    AlternatesView view;
    const std::string type = in.type == "A359" ? "A350" : in.type;
    view.aircraftCaption = type;
    view.destination = {"-", 255, 0, true};
    for (ViewLabel& row : view.alternates) {
        row = {"-", 255, 0, true};
    }
    // Comes before the audit type is looked at, so an audit type alone does not colour anything.
    if (type.empty()) {
        return view;
    }
    if (!in.auditType.empty()) {
        view.aircraftCaption = in.auditType;
    }
    if (view.aircraftCaption.rfind("A32A", 0) == 0) {
        view.aircraftCaption = "A320";
    }
    const auto colourOf = [&](std::string_view code) {
        // Without a statusColour function the status mode falls back to 255, the colour of the "-"
        // rows.
        return in.fmsColours ? fmsCoverageColour(content, code, view.aircraftCaption)
                             : (statusColour ? statusColour(code) : 255);
    };
    view.destination.caption = in.destinationCaption;
    view.destination.backColour = colourOf(in.code);
    if (in.fmsColours) {
        if (const auto amm = inAmmSets(content, view.aircraftCaption, in.code)) {
            view.amm = *amm ? "OK" : "";
        }
    }
    view.destination.textColour = textColourOn(view.destination.backColour);
    for (std::size_t i = 0; i < kAlternateRows; ++i) {
        ViewLabel& row = view.alternates[i];
        ViewLabel& number = view.rowNumbers[i];
        // Rows past the end of the list are emptied and hidden with their number: with 3
        // alternates, rows 3 to 11.
        if (i >= in.alternates.size()) {
            row = {"", 255, 0, false};
            number.shown = false;
            continue;
        }
        // Only the first four characters count, so "LFBO 120" is shown and looked up as "LFBO".
        const std::string code = in.alternates[i].substr(0, 4);
        row.caption = code;
        row.backColour = colourOf(code);
        row.textColour = textColourOn(row.backColour);
        number = {std::to_string(i + 1), 0, 0, true};
    }
    return view;
}

} // namespace orb
