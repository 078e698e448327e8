/*
 * Paints the legend from top to bottom on a canvas first cleared to white. One running ordinate,
 * y, carries the layout: a block draws its symbol and text from y, then moves y down, so an
 * inserted row pushes down what follows. Runway colours are asked of ClasseRevetement and
 * TeintesPiste instead of being written here, which ties the samples to the shades those functions
 * give.
 */
#include "charts/ThumbnailLegend.h"

#include "aerodromeinfo/StatusPanelView.h"
#include "charts/ChartColours.h"
#include "charts/RunwaySurfaces.h"

#include <array>

namespace orb {
namespace {

// Symbols span 900 units, from 300 to 1200, which leaves 300 clear before the text column. At the
// header's 15 units a pixel, a row of 330 is 22 pixels.
constexpr double kSymbolX = 300;
constexpr double kTextX = 1500;
constexpr double kRow = 330;
constexpr Pen kOutline{chartcolour::kBlack, 1};

TextStyle plain(double sizePt = 8) {
    return {chartcolour::kBlack, sizePt, false};
}

// An ILS arrow pointing left at (x, y): solid for a published approach, dotted without.
void arrow(Canvas& canvas, double x, double y, int colour, bool published) {
    const Pen shaft = published ? Pen{colour, 2} : Pen{colour, 1, LineStyle::Dotted};
    canvas.line({x, y}, {x + 900, y}, shaft);
    // The head strokes keep the same pen whatever `published` says, so the shaft alone tells the
    // two cases apart.
    canvas.line({x, y}, {x + 150, y - 90}, {colour, 2});
    canvas.line({x, y}, {x + 150, y + 90}, {colour, 2});
}

} // namespace

void drawThumbnailLegend(Canvas& canvas, const LegendMinima& minima) {
    canvas.clear(chartcolour::kWhite);
    canvas.text({150, 60}, "Légende des vignettes", {0xC00000, 12, true});
    double y = 520;

    canvas.circle({kSymbolX + 450, y + 90}, 80, chartcolour::kYellow, kOutline);
    canvas.text({kTextX, y}, "Seuil de piste sans ILS", plain());
    y += kRow;
    struct IlsRow {
        int colour;
        const char* text;
    };
    const std::array<IlsRow, 3> ilsRows = {{{chartcolour::kOrange, "ILS classe 1"},
                                            {chartcolour::kBlue, "ILS classe 2"},
                                            {chartcolour::kDarkGreen, "ILS classe 3"}}};
    for (const IlsRow& row : ilsRows) {
        arrow(canvas, kSymbolX, y + 90, row.colour, true);
        canvas.text({kTextX, y}, row.text, plain());
        y += kRow;
    }
    arrow(canvas, kSymbolX, y + 90, chartcolour::kBlack, false);
    canvas.text({kTextX, y}, "ILS sans procédure publiée", plain());
    y += kRow;

    // A displaced threshold: the stretch before it in the light shade with the white chevron.
    const RunwayShades shades = TeintesPiste(ClasseRevetement("0revtASPHALT", SurfaceTable::Thumbnail, "").colour,
                                             3000, 0);
    // The order matters: the chevron stroke of width 2 lies over the light stretch of width 5 from
    // 300 to 800, and the circle comes last to cover the line's left end.
    canvas.line({kSymbolX, y + 90}, {kSymbolX + 500, y + 90}, {shades.light, 5});
    canvas.line({kSymbolX + 500, y + 90}, {kSymbolX + 900, y + 90}, {shades.base, 5});
    canvas.line({kSymbolX, y + 90}, {kSymbolX + 500, y + 90}, {chartcolour::kThumbnailChevron, 2});
    canvas.circle({kSymbolX, y + 90}, 70, shades.base, kOutline);
    canvas.text({kTextX, y}, "QFU à seuil décalé", plain());
    y += kRow + 120;

    canvas.text({kSymbolX, y}, "Revêtement des pistes :", {chartcolour::kBlack, 8, true});
    y += kRow;
    for (const char* surface : {"ASPHALT", "CONCRETE", "GRASS", "GRAVEL"}) {
        // The std::string is needed for the join, as two char pointers cannot be added; the first
        // surface gives "0revtASPHALT".
        const Rgb colour = ClasseRevetement(std::string("0revt") + surface, SurfaceTable::Thumbnail, "").colour;
        const RunwayShades longRunway = TeintesPiste(colour, 3000, 0);
        // Same colour with the two figures swapped: 3000 then 0 gives the long-enough shade, 0
        // then 3000 the too-short one.
        const RunwayShades shortRunway = TeintesPiste(colour, 0, 3000);
        canvas.line({kSymbolX, y + 90}, {kSymbolX + 400, y + 90}, {longRunway.base, 6});
        canvas.line({kSymbolX + 500, y + 90}, {kSymbolX + 900, y + 90}, {shortRunway.base, 6});
        canvas.text({kTextX, y}, surface, plain());
        y += kRow;
    }
    canvas.text({kSymbolX, y}, "Trait foncé : piste assez longue ; trait pâle : piste trop courte", plain(7));
    y += 260;
    // The minima go in as text, as they stand: the defaults read "distance > 1500 m (1200 m en
    // Europe),".
    canvas.text({kSymbolX, y},
                "Lignes de piste : distance > " + minima.distanceOutsideEurope + " m (" + minima.distanceEurope +
                    " m en Europe),",
                plain(7));
    y += 230;
    canvas.text({kSymbolX, y}, "largeur >= " + minima.width + " m ; sinon piste trop étroite, sans ligne", plain(7));
    y += kRow + 60;

    canvas.text({kSymbolX, y}, "Statuts :", {chartcolour::kBlack, 8, true});
    y += kRow;
    struct Mark {
        int colour;
        const char* text;
        double width;
    };
    const std::array<Mark, 5> marks = {{{statuscolour::kAdequate, "A320", 0.8},
                                        {statuscolour::kGreen, "Etops", 1},
                                        {statuscolour::kOxygen, "O2", 0.7},
                                        {statuscolour::kOrange, "Reco:B", 1.2},
                                        {statuscolour::kYellow, "Infra:2", 1.2}}};
    double x = kSymbolX;
    for (const Mark& mark : marks) {
        // Widths are factors of 500, with 60 between boxes: "A320" covers 300 to 700, "Etops"
        // starts at 760 and the last box ends at 2990.
        canvas.filledRect({x, y}, {x + 500 * mark.width, y + 200}, mark.colour, DrawMode::Copy);
        canvas.text({x + 50, y + 10}, mark.text,
                    {mark.colour == statuscolour::kOxygen ? chartcolour::kWhite : chartcolour::kBlack, 8, false});
        x += 500 * mark.width + 60;
    }
    y += kRow;
    // With the steps above, y is 5810 here out of a height of 6360, so 550 units remain for this
    // line and whatever rows are added.
    canvas.text({kSymbolX, y}, "SECURITY LEVEL", {0x80FF, 12, false});
    canvas.text({kSymbolX + 2400, y}, "RED", {0xFF, 12, false});
}

} // namespace orb
