#pragma once
// The thumbnail panel Frame18: the runway thumbnail of the aerodrome on display drawn into
// CarteVignette, and its buttons Command36: "Retour" closes the panel, "Enregistrer l'image "
// writes <data folder>/<ICAO>.bmp and opens it, "Copier dans le Presse Papier" copies the picture.
#include "charts/RunwayThumbnail.h"
#include "platform/Dialogs.h"
#include "session/SessionState.h"

#include <QImage>
#include <QObject>

#include <functional>

namespace orb {

class ControlTree;

class RunwayThumbnailPanel : public QObject {
    Q_OBJECT
  public:
    RunwayThumbnailPanel(ControlTree& controls, SessionState& state, Dialogs& dialogs,
                         QObject* parent = nullptr);

    // TraceVignette into CarteVignette; the picture is kept for the savers and the clipboard.
    ThumbnailResult draw(const AerodromeDisplay& display, const ThumbnailOptions& options,
                         const StatusPanelView& status, const MinimaIndex* minima);
    // The persistent picture of the thumbnail; null before the first drawing.
    const QImage& picture() const { return picture_; }

    // Shows Frame18 in front of the work area.
    void show();
    void Command36_Click(int index);
    // How a written file is opened (the desktop's program by default).
    void setFileOpener(std::function<void(const QString&)> opener) { openFile_ = std::move(opener); }

  private:
    void saveBitmap();

    ControlTree& controls_;
    SessionState& state_;
    Dialogs& dialogs_;
    QImage picture_;
    std::string pictureIcao_; // the aerodrome the picture shows
    std::function<void(const QString&)> openFile_;
};

} // namespace orb
