#pragma once
// DossierVignettes: the printable folder of runway thumbnails of a list of aerodromes in
// <data>\Couloir\ (Dossier.html), shown in the web panel. A thumbnail already there is reused
// when it is newer than the cycle's aerodrome file; the others are drawn from the aerodrome's
// display without selecting it, on worker threads. Callers: the list tool's "Dossier d'étiquettes" and the programme
// window's "Dossier Sketches" (which gives the plot of the destination and its alternates).
#include "aerodromeinfo/AerodromeDisplay.h"
#include "charts/RunwayThumbnail.h"
#include "common/ui/JobSlot.h"
#include "reports/ui/WalkKit.h"
#include "session/SessionState.h"

#include <QImage>
#include <QObject>
#include <QString>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <optional>

namespace orb {

class Dialogs;

class DestinationFolderExport : public QObject {
    Q_OBJECT
  public:
    struct Hooks {
        std::function<WalkKit()> kit; // the thumbnails with the window's options
        std::function<bool(const std::filesystem::path&)> showPage; // the web panel
    };

    DestinationFolderExport(SessionState& state, Dialogs& dialogs, Hooks hooks, QObject* parent = nullptr);

    // The folder of `list` ("LFPG|LFPO|" or one code per line) under `title`; `plot` (when not
    // null) heads it as Destination.jpg. Returns the page written, empty when none (after a
    // message). One folder at a time: a second start while one is drawn is refused; a close of
    // the program, or of `asker` (the window that asked for it, when given), ends it after the
    // thumbnails under way, with nothing more written or shown. Everything it reads is taken as it
    // starts (`plot` too, a copy); `asker` is only watched, and may go while the folder is drawn.
    // Every file it writes (thumbnails, Destination.jpg, the page) is counted among the files the
    // exit offers to delete.
    std::filesystem::path DossierVignettes(const QString& list, const QString& title, QImage plot = {},
                                           const QWidget* asker = nullptr);
    bool running() const { return slot_->held(); }
    // Worker threads that draw the thumbnails: 0 (the default) one per core, 1 the window's thread.
    void setThreads(unsigned threads) { threads_ = threads; }

  private:
    SessionState& state_;
    Dialogs& dialogs_;
    Hooks hooks_;
    JobSlot* slot_ = nullptr; // no stop control of its own: the closes stop it
    unsigned threads_ = 0;
};

} // namespace orb
