/*
 * Turns one landing distance into a modified copy of the status panel. AffLDA first colours the
 * per-type labels from landingDisplay, then calls familySummary, which derives the family colours
 * from those labels, so that order matters. The summary can also run alone on a view whose labels
 * carry colours from another writer.
 */
#include "suitability/LandingDistanceDisplay.h"

#include "common/VbText.h"
#include "suitability/LandingDistanceCheck.h"

#include <initializer_list>

namespace orb {
namespace {

// The colour all the given labels share, or nullopt when they differ.
std::optional<int> sharedColour(const StatusPanelView& view, std::initializer_list<std::size_t> labels) {
    std::optional<int> colour;
    for (std::size_t i : labels) {
        const int c = view.fleets[i].backColour;
        // An empty optional means no label has been read yet, so the first colour is accepted and
        // later ones must equal it.
        if (colour && *colour != c) {
            return std::nullopt;
        }
        colour = c;
    }
    return colour;
}

} // namespace

LengthTable chosenTable(bool force2019, bool algorithm2016Ticked) {
    return force2019 || !algorithm2016Ticked ? LengthTable::Algo2019 : LengthTable::Algo2016;
}

LandingDistanceDisplay AffLDA(const StatusPanelView& current, double ldaM, bool force2019, double altitudeFt,
                              bool algorithm2016Ticked) {
    LandingDistanceDisplay d;
    d.view = current;
    if (ldaM == 9999) {
        d.noUsableRunway = true;
        // The replaced value flows on into the notice text, the judgement and the row caption, so
        // all three read 1 m.
        ldaM = 1;
    }
    d.noticeLda = formatDoubleShort(ldaM);
    const LengthTable table = chosenTable(force2019, algorithm2016Ticked);
    // Stored before the LDA test, so the notice page gets a judgement even when nothing is
    // coloured.
    d.judgement = {ldaM, altitudeFt, table};
    if (ldaM > 0) {
        const FamilyCaptions family = familyCaptions(table);
        for (std::size_t i = 0; i < kFmsLabelCount; ++i) {
            if (family.colours[i] != 0) {
                d.view.fms[i].backColour = family.colours[i];
            }
            if (!family.captions[i].empty()) {
                d.view.fms[i].caption = family.captions[i];
            }
        }
        d.algorithmCaption = table == LengthTable::Algo2016 ? "Nouvel Algo" : "Ancien Algo";
        const auto types = landingDisplay(table, altitudeFt, ldaM);
        for (std::size_t t = 0; t < kLengthTypeCount; ++t) {
            // A negative entry must be skipped before the cast, which would turn it into a huge
            // index.
            if (kFleetLabelOfType[t] < 0) {
                continue;
            }
            StatusLabel& label = d.view.fleets[static_cast<std::size_t>(kFleetLabelOfType[t])];
            label.backColour = types[t].colour;
            label.toolTip = types[t].toolTip;
        }
        d.fmsRowCaption = "LDA =";
        d.statusRowCaption = d.noticeLda + "m:";
    }
    familySummary(d.view);
    return d;
}

void familySummary(StatusPanelView& view) {
    // Yellow is the starting colour, replaced below where a family's types agree. Index 1 has no
    // such step and stays yellow.
    for (std::size_t i : {0u, 1u, 2u, 3u, 6u}) {
        view.fms[i].backColour = ldacolour::kMixed;
    }
    view.fms[8].backColour = ldacolour::kGrey;
    // A shared colour that is neither green nor red does not count as a verdict, and the family
    // then stays yellow.
    const auto judged = [](std::optional<int> c) {
        return c && (*c == ldacolour::kLongEnough || *c == ldacolour::kTooShort);
    };
    if (const auto a320 = sharedColour(view, {3, 7, 9, 10}); judged(a320)) {
        view.fms[3].backColour = *a320;
    }
    if (const auto b777 = sharedColour(view, {0, 2, 12}); judged(b777)) {
        view.fms[0].backColour = *b777;
        view.fms[2].backColour = *b777;
    }
    view.fms[5].backColour = view.fleets[5].backColour;
    view.fms[6].backColour = view.fleets[13].backColour;
    view.fms[7].backColour = view.fleets[14].backColour;
}

} // namespace orb
