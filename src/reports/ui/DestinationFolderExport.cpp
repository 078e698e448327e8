/*
 * Builds a folder of runway thumbnails for a given list of codes and an HTML page that presents
 * them. The codes are checked first, then the pictures that are missing or too old are redrawn on
 * workers, each reporting through its own slot, and the page is written last from the full list.
 * The job ends early and silently when the program or the asking window closes. Files written are
 * entered in state_.createdFiles on the window's thread.
 */
#include "reports/ui/DestinationFolderExport.h"

#include "aerodromes/CycleFiles.h"
#include "common/AtomicFile.h"
#include "common/DataFiles.h"
#include "common/JobRunner.h"
#include "common/SystemErrors.h"
#include "common/ui/JobProgress.h"
#include "common/ui/QtText.h"
#include "platform/Dialogs.h"
#include "platform/PictureFiles.h"
#include "platform/UrlPolicy.h"
#include "reports/DestinationFolder.h"

#include <QPointer>
#include <QStringList>

#include <algorithm>
#include <set>

namespace orb {
namespace {

// A thumbnail drawn after the cycle's aerodrome file was last written still shows it.
bool upToDate(const std::filesystem::path& picture, const std::optional<std::filesystem::path>& aerodromeFile) {
    // A doubt counts as out of date: no usable picture, no aerodrome file or an unreadable time
    // leads to a redraw. Equal times do too: against a file of 10:00, a picture of 10:00 is
    // redrawn and one of 10:05 is kept.
    const auto pictureTime = keptOutputTime(picture); // a link planted there is no picture of ours
    if (!pictureTime || !aerodromeFile) {
        return false;
    }
    std::error_code ec;
    const auto fileTime = std::filesystem::last_write_time(*aerodromeFile, ec);
    return !ec && *pictureTime > fileTime;
}

const LongJob kDestinationFolder("Le dossier des vignettes");

} // namespace

DestinationFolderExport::DestinationFolderExport(SessionState& state, Dialogs& dialogs, Hooks hooks, QObject* parent)
    : QObject(parent), state_(state), dialogs_(dialogs), hooks_(std::move(hooks)), slot_(new JobSlot(this)) {}

std::filesystem::path DestinationFolderExport::DossierVignettes(const QString& list, const QString& title,
                                                               QImage plot, const QWidget* asker) {
    const std::optional<JobSlot::Hold> hold = slot_->take(kDestinationFolder, dialogs_);
    if (!hold) {
        return {};
    }
    // Checked once the slot is held; without an asker the folder is made unconditionally.
    if (asker && !asker->isVisible()) {
        return {}; // the window that asked for it closed before the folder began
    }
    const QString caption = QStringLiteral("Orbelins");
    const std::filesystem::path folder = state_.dataFolder / "Couloir";
    if (std::string error; !makeOutputFolder(state_.dataFolder, "Couloir", &error)) {
        dialogs_.information(caption, q(error));
        return {};
    }
    const WalkKit kit = hooks_.kit();
    const auto aerodromeFile = resolveDataFile(kit.dataFolder, "APT" + kit.cycle + ".txt");
    QStringList problems;
    std::vector<std::string> codes;
    std::vector<std::string> toDraw;
    for (const std::string& code : destinationFolderCodes(list.toStdString())) {
        // Refused before it can become part of a file name.
        if (!aerodromeCode(code)) {
            problems << QStringLiteral("%1 n'est pas un code de terrain : il est laissé de côté.").arg(q(code));
            continue;
        }
        codes.push_back(code);
        // codes keeps order and repeats for the page, while toDraw holds a code once so that two
        // workers never write the same picture. Given LFPG, LFPO, LFPG with LFPO up to date, codes
        // has three entries and toDraw one.
        if (std::find(toDraw.begin(), toDraw.end(), code) == toDraw.end() &&
            !upToDate(folder / (code + ".jpg"), aerodromeFile)) {
            toDraw.push_back(code);
        }
    }
    // Each thumbnail is drawn and written on a worker; what it says comes back in list order.
    struct Done {
        bool missing = false;
        bool written = false;
        QString problem;
    };
    std::vector<Done> done(toDraw.size());
    std::set<std::string> missing;
    // The folder has no stop control: the window stays responsive while it is drawn, and a close of
    // the program or of the window that asked for it stops it.
    const QPointer<const QWidget> askedBy(asker);
    // A QPointer turns null when its widget is destroyed, and is null as well when no asker was
    // given. watched tells the two apart, so a job without an asker is not taken for closed.
    const auto askerClosed = [watched = asker != nullptr, askedBy] {
        return watched && (!askedBy || !askedBy->isVisible());
    };
    JobProgress sink(*hold, {}, askerClosed);
    const JobResult drawn = JobRunner().runInParallel(
        toDraw.size(),
        [&](std::size_t i) {
            const std::optional<AerodromeDisplay> display = kit.displayOf(toDraw[i]);
            // Not a failure: the code stays in codes, and the page is told separately that it is
            // missing.
            if (!display) {
                done[i].missing = true;
                return;
            }
            QImage& image = threadThumbnailPicture();
            kit.drawThumbnail(image, *display);
            const std::filesystem::path picture = folder / (toDraw[i] + ".jpg");
            const PictureSaveResult saved = savePicture(image, picture, PictureFormat::Jpeg, FileFlush::Deferred);
            done[i].written = saved.ok;
            if (!saved.ok) {
                done[i].problem = QStringLiteral("%1 : %2").arg(q(picture.filename().string()), q(saved.reason));
            }
        },
        [&](std::size_t i) {
            // The session's set is changed here rather than in the worker body, so it needs no
            // lock.
            if (done[i].written) {
                state_.createdFiles.insert(folder / (toDraw[i] + ".jpg")); // offered for deletion at the exit
            }
            if (done[i].missing) {
                missing.insert(toDraw[i]);
            }
            if (!done[i].problem.isEmpty()) {
                problems << done[i].problem;
            }
        },
        sink, threads_);
    // Done before the test for a stop, because the pictures of an interrupted run stay in the
    // folder and need the flush as well.
    if (std::string flushError; !flushFolder(folder, &flushError)) {
        problems << q(flushError);
    }
    // The second test catches an asker that closed after the last thumbnail, when the run itself
    // ended normally.
    if (drawn == JobResult::Stopped || askerClosed()) {
        return {}; // a close: the pictures written stay, nothing more is written or shown
    }
    const bool withPlot = !plot.isNull();
    if (withPlot) {
        const std::filesystem::path picture = folder / "Destination.jpg";
        const PictureSaveResult saved = savePicture(plot, picture, PictureFormat::Jpeg);
        if (saved.ok) {
            state_.createdFiles.insert(picture);
        } else {
            problems << QStringLiteral("Destination.jpg : %1").arg(q(saved.reason));
        }
    }
    const std::filesystem::path page = folder / "Dossier.html";
    std::string error;
    // Takes codes, not toDraw, so reused thumbnails are on the page along with the new ones.
    const bool written =
        writeFileAtomically(page, destinationFolderHtml(codes, title.toStdString(), withPlot, missing), &error);
    if (!written) {
        problems << QStringLiteral("%1 n'a pas pu être écrit : %2").arg(q(page.string()), q(error));
    }
    // Told even when the page was written, since a single thumbnail may have failed; the page then
    // opens after the message.
    if (!problems.isEmpty()) {
        dialogs_.informationListing(caption, {}, problems);
    }
    if (!written) {
        return {};
    }
    state_.createdFiles.insert(page);
    // The hook may be unset; the page is returned all the same.
    if (hooks_.showPage) {
        hooks_.showPage(page);
    }
    return page;
}

} // namespace orb
