/*
 * Draws a runway chart or accepts one drawn elsewhere; both go through showChart, which stores the
 * picture before it touches the label. Copying reads that store, not the label.
 */
#include "charts/ui/RunwayChartView.h"

#include "common/ui/LabelClicks.h"
#include "platform/RunwayChartImage.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>

namespace orb {

RunwayChartView::RunwayChartView(QLabel* carte, QObject* parent)
    : QObject(parent), carte_(carte), size_(kCarteSizePx) {
    if (carte_) {
        carte_->setToolTip(QStringLiteral("Clic droit : Copier"));
        // The right button copies the chart; the left one does nothing here.
        connectLabelClicks(carte_, this, {.rightPress = [this] { copyToClipboard(); }});
    }
}

ChartResult RunwayChartView::draw(const AerodromeDisplay& display, const ChartOptions& options) {
    RenderedChart rendered = renderRunwayChart(display, size_, options);
    showChart(rendered.image);
    // A member of a local is not moved on return by itself; std::move lets it move instead of
    // being copied.
    return std::move(rendered.result);
}

void RunwayChartView::showChart(const QImage& picture) {
    picture_ = picture;
    if (carte_) {
        carte_->setPixmap(QPixmap::fromImage(picture_)); // the display decides whether it is seen
    }
}

void RunwayChartView::copyToClipboard() const {
    // Before the first chart, the clipboard keeps its contents.
    if (!picture_.isNull()) {
        QGuiApplication::clipboard()->setImage(picture_);
    }
}

} // namespace orb
