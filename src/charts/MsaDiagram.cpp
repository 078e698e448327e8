#include "charts/MsaDiagram.h"

#include "charts/ChartColours.h"
#include "charts/RunwayChartLayout.h" // magneticVariationDeg
#include "common/VbText.h"

#include <cmath>
#include <vector>

namespace orb {
namespace {

constexpr double kPi = 3.14159265358979;
constexpr double kTextPt = 8;
constexpr int kMagenta = 0xFF00FF;

struct Ring {
    double divisor;       // R = H / divisor
    int colour;
    double captionY;      // the radius caption at (W - 450, captionY)
    double altitudeFactor; // the altitude caption at this fraction of R
    double altitudeDy;    // and this much above it
    bool whiteDisc;       // the ring hides what lies inside it when first drawn
};

constexpr Ring kOuter{2.1, chartcolour::kBlack, 50, 0.8, -75, false};
constexpr Ring kMiddle{3.5, chartcolour::kBlue, 250, 0.6, -120, true};
constexpr Ring kInner{6, chartcolour::kRed, 500, 0.8, -270, true};

struct AltitudeCaption {
    std::string text;
    PointTw at;
    int colour;
};

class MsaPainter {
  public:
    MsaPainter(Canvas& canvas, const MsaSectorList& msa, bool magneticNorth, std::string_view variationText)
        : canvas_(canvas), msa_(msa), magneticNorth_(magneticNorth), variationText_(variationText),
          w_(canvas.widthTw()), h_(canvas.heightTw()), centre_{h_ / 2 + 50, h_ / 2} {}

    MsaDiagramResult draw() {
        canvas_.clear(chartcolour::kWhite);
        for (auto sector = msa_.sectors.rbegin(); sector != msa_.sectors.rend(); ++sector) {
            drawSector(*sector);
        }
        // An entry none of whose sectors is drawn (all undefined, "999") still names its centre,
        // so that the label never shows the centre of the entry shown before.
        if (!result_.centreCaption && !msa_.centre.empty()) {
            result_.centreCaption = msa_.centre;
        }
        drawCaptions();
        return result_;
    }

  private:
    // The ring of a radius: where its text stands among the last three distinct radii.
    const Ring* ringOf(const std::string& radiusText) const {
        const std::vector<std::string>& radii = msa_.radiusTexts;
        const std::string text = radiusText + "Nm";
        const Ring* rings[] = {&kOuter, &kMiddle, &kInner};
        for (std::size_t i = 0; i < 3 && i < radii.size(); ++i) {
            if (radii[radii.size() - 1 - i] == text) {
                return rings[i];
            }
        }
        return nullptr;
    }

    PointTw onRing(double radiusTw, double angleRad) const {
        return {centre_.x + radiusTw * std::cos(angleRad), centre_.y + radiusTw * std::sin(angleRad)};
    }

    void drawSector(const MsaSector& sector) {
        const Ring* ring = ringOf(sector.radiusText);
        if (!ring) {
            return;
        }
        double from = Val(sector.fromText);
        double to = Val(sector.toText);
        if (magneticNorth_ && InStr(variationText_, "°") != 0) {
            const double variation = magneticVariationDeg(variationText_);
            from += variation;
            to += variation;
        }
        // The entry gives bearings towards the centre; the diagram draws the reciprocals.
        from += 180;
        if (from > 360) {
            from -= 360;
        }
        to += 180;
        if (to > 360) {
            to -= 360;
        }
        if (to < from) {
            to += 360;
        }

        const TextStyle ringText{ring->colour, kTextPt, false};
        canvas_.text({w_ - 450, ring->captionY}, sector.radiusText + "Nm", ringText);
        const double radiusTw = h_ / ring->divisor;
        if (ring->whiteDisc) {
            bool& done = ring == &kMiddle ? middleDiscDrawn_ : innerDiscDrawn_;
            if (!done) {
                canvas_.circle(centre_, radiusTw, chartcolour::kWhite, Pen{chartcolour::kWhite});
                done = true;
            }
        }

        // The arc runs clockwise from the from radial to the to radial, that is counter-clockwise
        // on the screen from the to bound to the from bound.
        double startDeg = 450 - to;
        if (startDeg > 360) {
            startDeg -= 360;
        }
        if (startDeg < 0) {
            startDeg += 360;
        }
        double endDeg = 450 - from;
        if (endDeg > 360) {
            endDeg -= 360;
        }
        const Pen pen{ring->colour};
        canvas_.arc(centre_, radiusTw, startDeg, endDeg, pen);

        // Bearing 0 points up, 90 to the right.
        const double aFrom = (from - 90) * kPi / 180;
        const double aTo = (to - 90) * kPi / 180;
        if (from != to) {
            canvas_.line(onRing(radiusTw, aFrom), centre_, pen);
            canvas_.line(onRing(radiusTw, aTo), centre_, pen);
        }

        PointTw caption = onRing(radiusTw * ring->altitudeFactor, (aFrom + aTo) / 2);
        if (caption.x < centre_.x) {
            caption.x += 100;
        }
        if (sector.altitudeFt > 9999) {
            caption.x -= 50;
        }
        altitudes_.push_back({std::to_string(sector.altitudeFt), {caption.x - 225, caption.y + ring->altitudeDy},
                              ring->colour});

        const TextStyle black{chartcolour::kBlack, kTextPt, false};
        canvas_.text({w_ - 800, 700}, "Centré sur", black);
        canvas_.text({w_ - 700, 900}, msa_.centre, black);
        result_.centreCaption = msa_.centre;
    }

    // Printed after every line and disc so that nothing covers them.
    void drawCaptions() {
        for (const AltitudeCaption& altitude : altitudes_) {
            canvas_.text(altitude.at, altitude.text, TextStyle{altitude.colour, kTextPt, false});
        }
        if (magneticNorth_) {
            canvas_.text({0, 0}, "N Mag", TextStyle{chartcolour::kBlue, kTextPt, false});
        } else {
            canvas_.text({0, 0}, "N Vrai", TextStyle{kMagenta, kTextPt, false});
        }
    }

    Canvas& canvas_;
    const MsaSectorList& msa_;
    bool magneticNorth_;
    std::string_view variationText_;
    double w_;
    double h_;
    PointTw centre_;
    bool middleDiscDrawn_ = false;
    bool innerDiscDrawn_ = false;
    std::vector<AltitudeCaption> altitudes_;
    MsaDiagramResult result_;
};

} // namespace

MsaDiagramResult TraceMSA(Canvas& canvas, const MsaSectorList& msa, bool magneticNorth,
                          std::string_view variationText) {
    return MsaPainter(canvas, msa, magneticNorth, variationText).draw();
}

} // namespace orb
