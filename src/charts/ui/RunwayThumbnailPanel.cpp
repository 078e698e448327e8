/*
 * Draws an aerodrome's runway thumbnail off screen, keeps it with the code of its aerodrome, and
 * serves the save and copy buttons from that kept pair. A save has nothing to write until draw has
 * run, and showing the frame is a separate call that draws nothing. The controls, session state
 * and dialogs are held by reference, so they must outlive the panel.
 */
#include "charts/ui/RunwayThumbnailPanel.h"

#include "common/DataFiles.h"
#include "common/Twips.h"
#include "common/ui/ControlTree.h"
#include "common/ui/DataFileOutput.h"
#include "common/ui/QtText.h"
#include "platform/OpenPage.h"
#include "platform/PictureFiles.h"
#include "platform/QPainterCanvas.h"
#include "platform/UrlPolicy.h"

#include <QPixmap>
#include <QUrl>

namespace orb {
// openFile_ is built from the member state_, which works because the header declares state_ first.
// The lambda copies `i`, so the last button still passes 2 after the loop has ended; a button that
// is not found is skipped.
RunwayThumbnailPanel::RunwayThumbnailPanel(ControlTree& controls, SessionState& state, Dialogs& dialogs,
                                           QObject* parent)
    : QObject(parent), controls_(controls), state_(state), dialogs_(dialogs),
      openFile_(desktopFileOpener(state_)) {
    for (int i = 0; i < 3; ++i) {
        if (QPushButton* button = controls_.Command36(i)) {
            connect(button, &QPushButton::clicked, this, [this, i] { Command36_Click(i); });
        }
    }
}

ThumbnailResult RunwayThumbnailPanel::draw(const AerodromeDisplay& display, const ThumbnailOptions& options,
                                           const StatusPanelView& status, const MinimaIndex* minima) {
    QImage image(static_cast<int>(kVignetteWidthTw / kTwipsPerPixel),
                 static_cast<int>(kVignetteHeightTw / kTwipsPerPixel), QImage::Format_RGB32);
    ThumbnailResult result;
    {
        QPainterCanvas canvas(image);
        result = TraceVignette(canvas, display, options, status, minima);
    }
    picture_ = image;
    // Kept with the picture so that a later save is named after the aerodrome drawn, whatever is
    // on display by then.
    pictureIcao_ = display.header.icao;
    if (QLabel* vignette = controls_.control<QLabel>(QStringLiteral("CarteVignette"))) {
        vignette->setPixmap(QPixmap::fromImage(picture_));
    }
    return result;
}

void RunwayThumbnailPanel::show() {
    if (QWidget* frame = controls_.frame(QStringLiteral("Frame18"))) {
        frame->show();
        frame->raise();
    }
}

void RunwayThumbnailPanel::Command36_Click(int index) {
    switch (index) {
    case 0:
        if (QWidget* frame = controls_.frame(QStringLiteral("Frame18"))) {
            frame->hide();
        }
        break;
    case 1:
        saveBitmap();
        break;
    case 2:
        copyPicture(picture_);
        break;
    default:
        break;
    }
}

void RunwayThumbnailPanel::saveBitmap() {
    const std::optional<std::string> code = aerodromeCode(pictureIcao_);
    // Both are needed: the code names the file and is dereferenced below, the picture fills it.
    if (!code || picture_.isNull()) {
        dialogs_.information(QStringLiteral("Orbelins"),
                             QStringLiteral("Aucune vignette d'aérodrome à enregistrer."));
        return;
    }
    const std::filesystem::path file = dataFilePath(state_.dataFolder, *code + ".bmp");
    const PictureSaveResult saved = savePicture(picture_, file, PictureFormat::Bmp);
    if (!saved.ok) {
        dialogs_.information(QStringLiteral("Orbelins"), q(saved.reason)); // it names the file
        return;
    }
    // Reached after a successful write alone, so a failed save is neither recorded nor opened.
    state_.createdFiles.insert(file);
    openFile_(q(file.string()));
}

} // namespace orb
