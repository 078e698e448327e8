/*
 * Renders the MSA diagram off screen, keeps the image and then hands it to the picture label, so
 * the clipboard copy works from the stored picture even when that label is gone.
 */
#include "charts/ui/MsaDiagramView.h"

#include "charts/MsaDiagram.h"
#include "common/Twips.h"
#include "platform/QPainterCanvas.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>

namespace orb {

MsaDiagramView::MsaDiagramView(QLabel* picMsa, QLabel* centreCaption, QObject* parent)
    : QObject(parent), picMsa_(picMsa), centreCaption_(centreCaption) {}

void MsaDiagramView::draw(const MsaSectorList& msa, bool magneticNorth, const std::string& variationText) {
    QImage image(static_cast<int>(kMsaDiagramWidthTw / kTwipsPerPixel),
                 static_cast<int>(kMsaDiagramHeightTw / kTwipsPerPixel), QImage::Format_RGB32);
    MsaDiagramResult result;
    {
        // The block destroys the canvas before `image` is copied, so the drawing on it is over by
        // then.
        QPainterCanvas canvas(image);
        result = TraceMSA(canvas, msa, magneticNorth, variationText);
    }
    picture_ = image;
    if (picMsa_) {
        picMsa_->setPixmap(QPixmap::fromImage(picture_));
    }
    // A result without a caption leaves the label's text as it was.
    if (centreCaption_ && result.centreCaption) {
        centreCaption_->setText(QString::fromStdString(*result.centreCaption));
    }
}

void MsaDiagramView::copyToClipboard() const {
    if (!picture_.isNull()) {
        QGuiApplication::clipboard()->setImage(picture_);
    }
}

} // namespace orb
