#pragma once
// The runway chart in the main window: draws the chart of the aerodrome shown into the picture
// label Carte, keeps the picture (the JPEG saver and the clipboard read it) and copies it to the
// clipboard on a right press ("Clic droit : Copier"). It works on the window's own label, so the
// panels laid over the chart stay where they are.
#include "charts/RunwayChart.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QSize>

class QLabel;

namespace orb {

class RunwayChartView : public QObject {
    Q_OBJECT
  public:
    // Watches `carte` (the label named "Carte") and sets its tooltip.
    explicit RunwayChartView(QLabel* carte, QObject* parent = nullptr);

    // TraceCarte: draws the chart of `display` at `size` pixels (the design size of Carte by
    // default) into Carte and returns what it hands back (List12, tooltips, legend, List22).
    // Whether Carte is seen is the display's choice (no aerodrome, no chart).
    ChartResult draw(const AerodromeDisplay& display, const ChartOptions& options);
    void setPictureSize(QSize size) { size_ = size; }

    // Puts a picture drawn elsewhere into Carte and keeps it as the chart's picture.
    void showChart(const QImage& picture);
    // The persistent picture of the chart; null before the first drawing.
    const QImage& picture() const { return picture_; }

    // Main.Carte_MouseDown with the right button: the picture goes to the clipboard.
    void copyToClipboard() const;

  private:
    QPointer<QLabel> carte_;
    QImage picture_;
    QSize size_;
};

} // namespace orb
