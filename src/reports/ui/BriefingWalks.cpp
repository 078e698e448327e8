/*
 * Runs two long jobs over the aerodrome list, each leaving a folder of pictures and an HTML entry
 * page under the data folder. Both take the same slot of the batch panel, copy what they need from
 * the session, let workers fill one result slot per aerodrome, and gather those slots on the
 * window's thread in list order. The index pages come after the parallel part because they list
 * what was really written. Failures collect in problems_, which is emptied once the slot is held
 * and shown before the result opens. When the user quits, the result is returned but nothing is
 * shown.
 */
#include "reports/ui/BriefingWalks.h"

#include "common/AtomicFile.h"
#include "common/DataFiles.h"
#include "common/FrenchDate.h"
#include "common/SystemErrors.h"
#include "common/TextFile.h"
#include "common/ui/ControlTree.h"
#include "common/ui/QtText.h"
#include "platform/Dialogs.h"
#include "platform/PictureFiles.h"
#include "platform/UrlPolicy.h"
#include "reports/SynthesisSite.h"
#include "common/ui/JobProgress.h"
#include "reports/ui/BatchProgress.h"
#include "reports/ui/BriefingFiles.h"

#include <QListWidget>

namespace orb {
namespace {

const LongJob kSite("La synthèse des terrains");
const LongJob kAlbum("L'album des vignettes");

} // namespace

// The references and the progress pointer are kept, so what they name must outlive this object.
// open_ is built from state_ by its default initialiser in the header, so state_ must stay
// declared above it.
BriefingWalks::BriefingWalks(ControlTree& controls, SessionState& state, Dialogs& dialogs,
                             BatchProgress& progress, Hooks hooks, QObject* parent)
    : QObject(parent), controls_(controls), state_(state), dialogs_(dialogs), hooks_(std::move(hooks)),
      progress_(&progress) {}

// Adds to problems_ without a lock, so it belongs to the window's thread, outside the worker
// bodies; those report through their own result slot instead.
bool BriefingWalks::write(const std::filesystem::path& path, std::string_view bytes) {
    std::string error;
    if (writeFileAtomically(path, bytes, &error)) {
        return true;
    }
    problems_ << QStringLiteral("%1 n'a pas pu être écrit : %2").arg(q(path.string()), q(error));
    return false;
}

// Must follow the parallel part, when no worker is writing in the folder any more. A failed flush
// is noted and the walk goes on to its index pages.
void BriefingWalks::flushWalk(const std::filesystem::path& folder) {
    std::string error;
    if (!flushFolder(folder, &error)) {
        problems_ << q(error);
    }
}

// Leaves the list as it is; the next walk empties it at its start.
void BriefingWalks::tellProblems() {
    if (!problems_.isEmpty()) {
        dialogs_.informationListing(QStringLiteral("Orbelins"), {}, problems_);
    }
}

// Spreads the positions over 0 to 100: with 5 aerodromes, i = 0 gives 0, i = 2 gives 50 and i = 4
// gives 100. A list of one is skipped, since count - 1 would be a zero divisor.
void BriefingWalks::showProgress(std::size_t i, std::size_t count) {
    if (count > 1) {
        progress_->showCaption(q(walkProgressCaption(static_cast<double>(i) * 100.0 / static_cast<double>(count - 1))));
    }
}

std::filesystem::path BriefingWalks::Btn15_Click() {
    // The hold has to live until the function returns: the sink works on it and quiet() is asked
    // at the very end. The album takes the same slot, so the two walks exclude each other.
    const std::optional<JobSlot::Hold> hold = progress_->slot().take(kSite, dialogs_);
    if (!hold) {
        return {};
    }
    // Emptied after the slot is taken, so a refused start does not wipe the notes of the walk in
    // progress.
    problems_.clear();
    const WalkKit kit = hooks_.kit();
    const std::filesystem::path dataFolder = state_.dataFolder;
    const std::string folderName = synthesisFolderName(kit.cycle);
    const std::filesystem::path folder = dataFolder / folderName;
    if (std::string error; !makeOutputFolder(dataFolder, folderName, &error)) {
        dialogs_.information(QStringLiteral("Orbelins"), q(error));
        return {};
    }
    // Copied here on the window's thread: the workers then never read state_, and a list changed
    // meanwhile cannot shift the indexes they use.
    const std::vector<std::string> codes = state_.lists.icaoCodes;
    const auto sections = state_.options.briefingSections;
    const bool companyNetwork = state_.options.companyNetworkMode != 0;
    // What each aerodrome leaves for the window's thread, handed over in list order.
    struct Done {
        QStringList problems;
        std::optional<SiteRow> row;
    };
    // Sized before the start and never resized, so each worker can fill its own element without a
    // lock.
    std::vector<Done> done(codes.size());
    std::vector<SiteRow> rows;
    progress_->begin();
    JobProgress sink(*hold);
    runner_.runInParallel(
        codes.size(),
        [&](std::size_t i) {
            const std::optional<AerodromeDisplay> display = kit.displayOf(codes[i]);
            // An aerodrome without a display or with an unacceptable code leaves its slot empty.
            // The caption still advances for it, but it gets no row in the index.
            if (!display || !aerodromeCode(display->header.icao)) {
                return;
            }
            const std::string& icao = display->header.icao;
            const BriefingPage page = briefingPageOf(*display, sections, [&](const std::string& caption) {
                return kit.minimaOf(icao, caption);
            });
            // The thread draws every aerodrome on the same two pictures (a worker keeps them until the
            // walk ends).
            thread_local QImage msa;
            thread_local QImage chart;
            // Made anew for each aerodrome, because msa and chart may still hold the previous
            // drawing. What the page does not ask for stays empty here instead of showing another
            // aerodrome's picture.
            BriefingPictures pictures;
            if (page.hasMsaPicture()) {
                drawMsaPicture(msa, *display, true); // the site's diagrams point to magnetic north
                // A QImage copy shares its pixels. pictures is gone before this thread draws its
                // next aerodrome, so the next drawing need not detach from it.
                pictures.msa = msa;
            }
            if (page.hasChartPicture()) {
                drawChartPicture(chart, *display, kit.chartOptions);
                pictures.chart = chart;
                pictures.overlay = overlayInputs(kit.statusOf(icao), display->header.cycle, companyNetwork);
            }
            const BriefingFilesResult written = writeBriefingFiles(dataFolder, folderName, page, pictures, FileFlush::Deferred);
            done[i].problems = written.problems;
            // The row depends on the page having been written, so the index does not link to an
            // absent one; a failed picture alone leaves the row in place.
            if (!written.page.empty()) {
                done[i].row = SiteRow{icao, display->header.iata, display->header.name};
            }
        },
        [&](std::size_t i) {
            showProgress(i, codes.size());
            problems_ << done[i].problems;
            // With three aerodromes whose second has no page, rows ends up holding the first and
            // the third, in that order, whichever worker finished first.
            if (done[i].row) {
                rows.push_back(std::move(*done[i].row));
            }
            // Frees the texts of this aerodrome at once rather than at the end of the walk.
            done[i] = {};
        },
        sink, threads_);
    progress_->end();
    flushWalk(folder);

    // The logo is optional: when it is missing or unreadable the site is made without it and no
    // problem is noted.
    if (const auto logo = resolveDataFile(state_.dataFolder, "Orbelin.gif")) {
        if (const auto bytes = readFileBytes(*logo)) {
            write(folder / "Orbelin.gif", *bytes);
        }
    }
    // The outcome of the walk is not tested, so a stopped one still gets its index, holding the
    // rows handed over so far.
    write(folder / "Synt.html", synthesisIndexHtml(rows));
    write(folder / "vide.html", synthesisEmptyPageHtml());
    write(folder / "ouv.html", synthesisBannerHtml());
    const std::filesystem::path site = folder / "Synthese.html";
    // This result alone decides what the method returns; a failure of the other shared files is
    // just listed among the problems.
    const bool written = write(site, synthesisFramesetHtml(kit.cycle));
    progress_->showCaption(QStringLiteral("Terminé"));
    if (hold->quiet()) {
        return written ? site : std::filesystem::path(); // the user quit: nothing more is shown
    }
    tellProblems();
    if (!written) {
        return {};
    }
    open_(q(site.string()));
    return site;
}

std::filesystem::path BriefingWalks::Btn16_Click() {
    const std::optional<JobSlot::Hold> hold = progress_->slot().take(kAlbum, dialogs_);
    if (!hold) {
        return {};
    }
    problems_.clear();
    const std::filesystem::path folder = state_.dataFolder / "Direct";
    if (std::string error; !makeOutputFolder(state_.dataFolder, "Direct", &error)) {
        dialogs_.information(QStringLiteral("Orbelins"), q(error));
        return {};
    }
    QListWidget* log = controls_.List22();
    const QString title = controls_.window() ? controls_.window()->windowTitle() : QString();
    // The date is the first entry, which the test on the entry count near the end relies on.
    if (log) {
        log->clear();
        log->addItem(q(frenchDayMonth(
            std::chrono::year_month_day{std::chrono::floor<std::chrono::days>(hooks_.now())})));
    }
    // A legend that cannot be saved is noted and the album goes on without it.
    if (const PictureSaveResult saved = savePicture(hooks_.legend(), folder / "legende.jpg", PictureFormat::Jpeg);
        !saved.ok) {
        problems_ << QStringLiteral("legende.jpg : %1").arg(q(saved.reason));
    }
    const std::vector<std::string> codes = state_.lists.icaoCodes;
    const WalkKit kit = hooks_.kit();
    struct Done {
        std::vector<std::string> logLines;
        QString problem;
        std::string drawn; // the code of the picture written
    };
    std::vector<Done> done(codes.size());
    std::vector<std::string> drawn;
    progress_->begin();
    JobProgress sink(*hold);
    runner_.runInParallel(
        codes.size(),
        [&](std::size_t i) {
            const std::optional<AerodromeDisplay> display = kit.displayOf(codes[i]);
            if (!display || !aerodromeCode(display->header.icao)) {
                return;
            }
            QImage& picture = threadThumbnailPicture();
            ThumbnailResult result = kit.drawThumbnail(picture, *display);
            done[i].logLines = std::move(result.logLines);
            const std::filesystem::path path = folder / (display->header.icao + ".jpg");
            // The picture is saved before the body ends, since the same thread draws its next
            // aerodrome on it. After this, the slot holds either a code in drawn or a text in
            // problem, never both.
            const PictureSaveResult saved = savePicture(picture, path, PictureFormat::Jpeg, FileFlush::Deferred);
            if (saved.ok) {
                done[i].drawn = display->header.icao;
            } else {
                done[i].problem = QStringLiteral("%1 : %2").arg(q(path.filename().string()), q(saved.reason));
            }
        },
        [&](std::size_t i) {
            showProgress(i, codes.size());
            // Widgets may be touched on the window's thread only, which is why the workers hand
            // over their lines as plain strings.
            if (log) {
                for (const std::string& line : done[i].logLines) {
                    log->addItem(q(line));
                }
            }
            if (!done[i].problem.isEmpty()) {
                problems_ << done[i].problem;
            }
            if (!done[i].drawn.empty()) {
                drawn.push_back(std::move(done[i].drawn));
            }
            done[i] = {};
        },
        sink, threads_);
    progress_->end();
    flushWalk(folder);
    const std::filesystem::path album = folder / "Images.html";
    // The album is built from the codes whose picture was saved, so a failed one appears in the
    // problems and not on the page.
    const bool written = write(album, albumHtml(drawn));
    write(folder / "CYC.txt", kit.cycle + "\r\n");
    if (controls_.window()) {
        controls_.window()->setWindowTitle(title);
    }
    if (hold->quiet()) {
        return written ? album : std::filesystem::path(); // the user quit: nothing more is shown
    }
    // One entry is the date alone, and the panel stays as it was; from two on, at least one
    // thumbnail had something to say.
    if (log && log->count() >= 2) {
        controls_.showWithItsPanel(log);
    }
    tellProblems();
    if (!written) {
        return {};
    }
    open_(q(album.string()));
    return album;
}

} // namespace orb
