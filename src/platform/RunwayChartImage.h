#pragma once
// The runway chart rendered into a picture: what the window shows in Carte, copies to the
// clipboard and saves as JPEG. Needs a QGuiApplication (fonts).
#include "charts/RunwayChart.h"

#include <QImage>
#include <QSize>

namespace orb {

// The design size of Carte in pixels (5460 x 5025 twips).
inline const QSize kCarteSizePx(364, 335);

struct RenderedChart {
    QImage image;       // RGB32, white background
    ChartResult result; // List12, the runway tooltips, the legend, List22
};

// The chart of `display` on a new picture of `size` pixels; an empty size gives an empty image
// and the chart's data all the same.
RenderedChart renderRunwayChart(const AerodromeDisplay& display, QSize size, const ChartOptions& options,
                                const ChartSettings& settings = {});

} // namespace orb
