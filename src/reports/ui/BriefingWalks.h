#pragma once
// The walks over every aerodrome of the list, each computed from the aerodrome's display without
// selecting it: "Exporter les terrains" (Btn(15)), the synthesis site of the cycle in EXP<cycle>,
// and "Vignettes" (Btn(16)), the thumbnail album in Direct. Both run under the batch panel Frame9
// (stop, pause) and open what they wrote. Each aerodrome's page and pictures are drawn and written
// on worker threads; the window's thread shows progress and writes the shared files in list order.
#include "aerodromeinfo/AerodromeDisplay.h"
#include "aerodromeinfo/StatusPanelView.h"
#include "charts/RunwayThumbnail.h"
#include "common/Clock.h"
#include "common/JobRunner.h"
#include "common/ui/DataFileOutput.h"
#include "reports/BriefingPage.h"
#include "reports/ui/WalkKit.h"
#include "session/SessionState.h"

#include <QImage>
#include <QObject>

#include <filesystem>
#include <functional>
#include <optional>

namespace orb {

class BatchProgress;
class Dialogs;
class ControlTree;

class BriefingWalks : public QObject {
    Q_OBJECT
  public:
    struct Hooks {
        std::function<WalkKit()> kit;
        std::function<QImage()> legend; // the thumbnails' legend picture
        std::function<LocalDateTime()> now; // the album log's date
    };

    // `progress` is the window's batch panel Frame9, shared with the corridor's pictures.
    BriefingWalks(ControlTree& controls, SessionState& state, Dialogs& dialogs, BatchProgress& progress,
                  Hooks hooks, QObject* parent = nullptr);

    // ExporteHTMLTerrains: the site's entry page written (empty when the walk could not run).
    std::filesystem::path Btn15_Click();
    // GalerieVignettes: the album page written (empty when the walk could not run).
    std::filesystem::path Btn16_Click();

    BatchProgress* progress() const { return progress_; }
    // How many aerodromes the last walk began (see JobRunner::started).
    std::size_t started() const { return runner_.started(); }
    void setOpener(FileOpener open) { open_ = std::move(open); }
    // Worker threads of the next walks: 0 (the default) one per core, 1 the window's thread alone.
    void setThreads(unsigned threads) { threads_ = threads; }

  private:
    // Writes `bytes` to `path`; a failure is kept for the closing message.
    bool write(const std::filesystem::path& path, std::string_view bytes);
    // Puts the files a walk wrote with a deferred flush on disk, all at once.
    void flushWalk(const std::filesystem::path& folder);
    void tellProblems();
    void showProgress(std::size_t i, std::size_t count);

    ControlTree& controls_;
    SessionState& state_;
    Dialogs& dialogs_;
    Hooks hooks_;
    BatchProgress* progress_ = nullptr;
    JobRunner runner_;
    FileOpener open_ = desktopFileOpener(state_);
    QStringList problems_;
    unsigned threads_ = 0;
};

} // namespace orb
