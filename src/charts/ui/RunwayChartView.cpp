#include "charts/ui/RunwayChartView.h"

#include "platform/RunwayChartImage.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>

namespace orb {

RunwayChartView::RunwayChartView(QLabel* carte, QObject* parent)
    : QObject(parent), carte_(carte), size_(kCarteSizePx) {
    if (carte_) {
        carte_->setToolTip(QStringLiteral("Clic droit : Copier"));
        carte_->installEventFilter(this);
    }
}

ChartResult RunwayChartView::draw(const AerodromeDisplay& display, const ChartOptions& options) {
    RenderedChart rendered = renderRunwayChart(display, size_, options);
    showChart(rendered.image);
    return std::move(rendered.result);
}

void RunwayChartView::showChart(const QImage& picture) {
    picture_ = picture;
    if (carte_) {
        carte_->setPixmap(QPixmap::fromImage(picture_)); // the display decides whether it is seen
    }
}

void RunwayChartView::copyToClipboard() const {
    if (!picture_.isNull()) {
        QGuiApplication::clipboard()->setImage(picture_);
    }
}

bool RunwayChartView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == carte_ && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        copyToClipboard();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace orb
