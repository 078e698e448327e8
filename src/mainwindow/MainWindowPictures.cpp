// The main window's pictures: the zoom bar HScroll1, the thumbnail button Image9 and its panel,
// and the JPEG savers of the chart, the thumbnail, the legend and the MSA diagram.
#include "mainwindow/MainWindow.h"

#include "charts/ThumbnailLegend.h"
#include "charts/ui/MsaDiagramView.h"
#include "charts/ui/RunwayChartView.h"
#include "charts/ui/RunwayThumbnailPanel.h"
#include "fleetstatus/ui/StatusPanelMirror.h"
#include "common/Twips.h"
#include "common/ui/LabelClicks.h"
#include "mainwindow/MainControlsWidget.h"
#include "platform/QPainterCanvas.h"

#include <QSignalBlocker>

namespace orb {
namespace {

// Turns the window's controls into picture settings, draws the runway thumbnail with them and
// saves the pictures as JPEG. The zoom bar feeds state_.chartZoom, which thumbnailOptions()
// gathers with the distance boxes and check boxes for TraceVignette(). That method draws from
// display_ and statusView_, then copies the results to the navaid and log lists. The savers for
// the chart, the thumbnail and the MSA diagram take the picture their view holds, whereas the
// legend is drawn afresh at each save.
bool ticked(const QCheckBox* box) {
    return box && box->isChecked();
}

// The design value stands in only for a missing box; a box the user has emptied gives an empty
// string.
std::string textOf(const QLineEdit* box, const char* designValue) {
    return box ? box->text().toStdString() : designValue;
}

} // namespace

void MainWindow::buildPictureHandlers() {
    thumbnail_ = new RunwayThumbnailPanel(*controls_, state_, dialogs_, this);
    if (QScrollBar* zoom = controls_->HScroll1()) {
        connect(zoom, &QScrollBar::valueChanged, this, [this] { HScroll1_Change(); });
        // Every change of the first three search boxes brings the chart back to zoom 0.8.
        for (int i = 0; i < 3; ++i) {
            // With zoom as the context object, the connection ends when the scroll bar is
            // destroyed, so the captured pointer is not used after that.
            connect(controls_->Text2(i), &QLineEdit::textChanged, zoom, [zoom] { zoom->setValue(800); });
        }
    }
    connectLabelClicks(controls_->control<QLabel>(QStringLiteral("Image9")), this,
                       {.release = [this] { Image9_Click(); }});
}

void MainWindow::HScroll1_Change() {
    // The bar counts in thousandths: position 800 gives a zoom of 0.8.
    state_.chartZoom = static_cast<float>(controls_->HScroll1()->value()) / 1000.0f;
    // The zoom is stored even when there is nothing to redraw yet, so the next display uses it.
    if (state_.listsInitialised && !state_.recordText.empty()) {
        AffTerrain();
    }
}

ThumbnailOptions MainWindow::thumbnailOptions() const {
    ThumbnailOptions options;
    options.zoom = state_.chartZoom;
    options.showNavaids = state_.options.showNavaids;
    options.minDistanceOutsideEurope = textOf(controls_->MiniPisteDirect(0), "1500");
    options.minDistanceEurope = textOf(controls_->MiniPisteDirect(1), "1200");
    options.minWidth = textOf(controls_->MiniPisteDirect(2), "30");
    options.companyInfo = ticked(controls_->Check9(0));
    options.fmsRows = ticked(controls_->Check(12));
    options.cycle = state_.currentCycle;
    options.minimaDocumentationOrder =
        ticked(controls_->cbfms(0)) || ticked(controls_->cbfms(2)) || ticked(controls_->cbfms(6));
    return options;
}

void MainWindow::TraceVignette() {
    const ThumbnailOptions options = thumbnailOptions();
    // AffStatut: the band shows the panel as refreshed for this aerodrome; without the company
    // information the panel is left as it is and only its security level is read.
    if (options.companyInfo) {
        // Must precede the draw below, which reads statusView_; otherwise the band would show the
        // previous aerodrome's status.
        statusView_ = statusViewOf(display_.header.icao, display_.header.iata);
        paintStatusPanel(*controls_, statusView_);
    }
    // Holding the shared pointer in a local keeps the index alive while draw() works with the raw
    // pointer.
    const std::shared_ptr<const MinimaIndex> minima = shortMinimaFile();
    const ThumbnailResult result = thumbnail_->draw(display_, options, statusView_, minima.get());

    QListWidget* navaids = controls_->List12();
    // The navaid list is replaced at each drawing, while lines for List22 are added to those
    // already there.
    navaids->clear();
    for (const std::string& line : result.chart.navaidLines) {
        navaids->addItem(QString::fromStdString(line));
    }
    if (!result.logLines.empty()) {
        QListWidget* log = controls_->List22();
        for (const std::string& line : result.logLines) {
            log->addItem(QString::fromStdString(line));
        }
    }
    if (result.fms787Recoloured) {
        // The drawing decides this colour, so the panel painted before it is out of date and is
        // painted a second time.
        statusView_.fms[6].backColour = statuscolour::kGreen;
        paintStatusPanel(*controls_, statusView_);
    }
}

void MainWindow::Image9_Click() {
    if (setApproachTypesView(false)) {
        AffTerrain();
    }
    controls_->HScroll1()->setValue(800); // a change redisplays at zoom 0.8
    // Called explicitly because setValue() emits nothing when the bar already stands at 800, and
    // the thumbnail must be current before it is shown.
    TraceVignette();
    thumbnail_->show();
}

namespace {

PictureSaveResult saveJpeg(const QImage& picture, const std::string& path) {
    return savePicture(picture, std::filesystem::path(path), PictureFormat::Jpeg);
}

} // namespace

PictureSaveResult MainWindow::EnrJPG_Carte(const std::string& path) {
    return saveJpeg(chartView_->picture(), path);
}

PictureSaveResult MainWindow::EnrJPG_Vignette(const std::string& path) {
    return saveJpeg(thumbnail_->picture(), path);
}

PictureSaveResult MainWindow::EnrJPG_MSA(const std::string& path) {
    return saveJpeg(msaDiagram_->picture(), path);
}

PictureSaveResult MainWindow::EnrJPG_Legende(const std::string& path) {
    return saveJpeg(legendPicture(), path);
}

QImage MainWindow::legendPicture() const {
    // Sizes are converted from twips to whole pixels, with any fraction cut off.
    QImage legend(static_cast<int>(kLegendWidthTw / kTwipsPerPixel), static_cast<int>(kLegendHeightTw / kTwipsPerPixel),
                  QImage::Format_RGB32);
    {
        // The inner block destroys the canvas before the image is returned, so no painter is still
        // attached to it.
        QPainterCanvas canvas(legend);
        LegendMinima minima;
        // These boxes and fallback values match those in thumbnailOptions(); change both together,
        // or the legend will state other minima than the thumbnail uses.
        minima.distanceOutsideEurope = textOf(controls_->MiniPisteDirect(0), "1500");
        minima.distanceEurope = textOf(controls_->MiniPisteDirect(1), "1200");
        minima.width = textOf(controls_->MiniPisteDirect(2), "30");
        drawThumbnailLegend(canvas, minima);
    }
    return legend;
}

} // namespace orb
