#include "reports/ui/BriefingWalks.h"

#include "common/AtomicFile.h"
#include "common/SystemErrors.h"
#include "common/DataFiles.h"
#include "common/FrenchDate.h"
#include "common/TextFile.h"
#include "mainwindow/MainControlsWidget.h"
#include "platform/Dialogs.h"
#include "platform/PictureFiles.h"
#include "platform/UrlPolicy.h"
#include "reports/SynthesisSite.h"
#include "reports/ui/BatchProgress.h"
#include "reports/ui/BriefingFiles.h"

#include <QListWidget>

namespace orb {
namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

} // namespace

BriefingWalks::BriefingWalks(MainControlsWidget& controls, SessionState& state, Dialogs& dialogs, Hooks hooks,
                             QObject* parent)
    : QObject(parent), controls_(controls), state_(state), dialogs_(dialogs), hooks_(std::move(hooks)),
      progress_(new BatchProgress(controls, this)) {}

bool BriefingWalks::write(const std::filesystem::path& path, std::string_view bytes) {
    std::string error;
    if (writeFileAtomically(path, bytes, &error)) {
        return true;
    }
    problems_ << QStringLiteral("%1 n'a pas pu être écrit : %2").arg(q(path.string()), q(error));
    return false;
}

void BriefingWalks::tellProblems() {
    if (!problems_.isEmpty()) {
        // A long list is cut: the first lines say what went wrong.
        QStringList shown = problems_.mid(0, 20);
        if (problems_.size() > shown.size()) {
            shown << QStringLiteral("… et %1 autres.").arg(problems_.size() - shown.size());
        }
        dialogs_.information(QStringLiteral("Orbelins"), shown.join(QLatin1Char('\n')));
    }
}

void BriefingWalks::showProgress(std::size_t i, std::size_t count) {
    if (count > 1) {
        progress_->showCaption(q(walkProgressCaption(static_cast<double>(i) * 100.0 / static_cast<double>(count - 1))));
    }
}

std::filesystem::path BriefingWalks::Btn15_Click() {
    if (runner_.running()) {
        return {};
    }
    problems_.clear();
    const std::filesystem::path folder = state_.dataFolder / synthesisFolderName(state_.currentCycle);
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        dialogs_.information(QStringLiteral("Orbelins"), QStringLiteral("Le dossier %1 n'a pas pu être créé : %2")
                                                             .arg(q(folder.string()), q(systemErrorText(ec))));
        return {};
    }
    const std::vector<std::string> codes = state_.lists.icaoCodes;
    const ChartOptions chartOptions = hooks_.chartOptions();
    std::vector<SiteRow> rows;
    progress_->begin();
    runner_.run(
        codes.size(),
        [&](std::size_t i) {
            showProgress(i, codes.size());
            const std::optional<AerodromeDisplay> display = hooks_.displayOf(codes[i]);
            if (!display || !aerodromeCode(display->header.icao)) {
                return;
            }
            const std::string& icao = display->header.icao;
            const BriefingPage page = briefingPageOf(*display, state_.options.briefingSections,
                                                     [&](const std::string& caption) { return hooks_.minimaOf(icao, caption); });
            BriefingPictures pictures;
            if (page.hasMsaPicture()) {
                pictures.msa = drawMsaPicture(*display, true); // the site's diagrams point to magnetic north
            }
            if (page.hasChartPicture()) {
                pictures.chart = drawChartPicture(*display, chartOptions);
                pictures.overlay = overlayInputs(hooks_.statusOf(icao), display->header.cycle,
                                                 state_.options.companyNetworkMode != 0);
            }
            const BriefingFilesResult written = writeBriefingFiles(folder, page, pictures);
            problems_ << written.problems;
            if (!written.page.empty()) {
                rows.push_back({icao, display->header.iata, display->header.name});
            }
        },
        *progress_, 1);
    progress_->end();

    if (const auto logo = resolveDataFile(state_.dataFolder, "Orbelin.gif")) {
        if (const auto bytes = readFileBytes(*logo)) {
            write(folder / "Orbelin.gif", *bytes);
        }
    }
    write(folder / "Synt.html", synthesisIndexHtml(rows));
    write(folder / "vide.html", synthesisEmptyPageHtml());
    write(folder / "ouv.html", synthesisBannerHtml());
    const std::filesystem::path site = folder / "Synthese.html";
    const bool written = write(site, synthesisFramesetHtml(state_.currentCycle));
    progress_->showCaption(QStringLiteral("Terminé"));
    tellProblems();
    if (!written) {
        return {};
    }
    open_(q(site.string()));
    return site;
}

std::filesystem::path BriefingWalks::Btn16_Click() {
    if (runner_.running()) {
        return {};
    }
    problems_.clear();
    const std::filesystem::path folder = state_.dataFolder / "Direct";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        dialogs_.information(QStringLiteral("Orbelins"), QStringLiteral("Le dossier %1 n'a pas pu être créé : %2")
                                                             .arg(q(folder.string()), q(systemErrorText(ec))));
        return {};
    }
    QListWidget* log = controls_.List22();
    const QString title = controls_.window() ? controls_.window()->windowTitle() : QString();
    if (log) {
        log->clear();
        const std::chrono::year_month_day day{std::chrono::floor<std::chrono::days>(hooks_.now())};
        log->addItem(QStringLiteral("%1 %2")
                         .arg(static_cast<unsigned>(day.day()), 2, 10, QLatin1Char('0'))
                         .arg(QString::fromUtf8(frenchMonthAbbreviation(static_cast<unsigned>(day.month())))));
    }
    const auto savePictureFile = [this](const QImage& image, const std::filesystem::path& path) {
        const PictureSaveResult saved = savePicture(image, path, PictureFormat::Jpeg);
        if (!saved.ok) {
            problems_ << QStringLiteral("%1 : %2").arg(q(path.filename().string()), q(saved.reason));
        }
        return saved.ok;
    };
    savePictureFile(hooks_.legend(), folder / "legende.jpg");
    const std::vector<std::string> codes = state_.lists.icaoCodes;
    std::vector<std::string> drawn;
    progress_->begin();
    runner_.run(
        codes.size(),
        [&](std::size_t i) {
            showProgress(i, codes.size());
            const std::optional<AerodromeDisplay> display = hooks_.displayOf(codes[i]);
            if (!display || !aerodromeCode(display->header.icao)) {
                return;
            }
            QImage picture(static_cast<int>(kVignetteWidthTw / 15), static_cast<int>(kVignetteHeightTw / 15),
                           QImage::Format_RGB32);
            const ThumbnailResult result = hooks_.drawThumbnail(picture, *display);
            if (log) {
                for (const std::string& line : result.logLines) {
                    log->addItem(q(line));
                }
            }
            if (savePictureFile(picture, folder / (display->header.icao + ".jpg"))) {
                drawn.push_back(display->header.icao);
            }
        },
        *progress_, 1);
    progress_->end();
    const std::filesystem::path album = folder / "Images.html";
    const bool written = write(album, albumHtml(drawn));
    write(folder / "CYC.txt", state_.currentCycle + "\r\n");
    if (controls_.window()) {
        controls_.window()->setWindowTitle(title);
    }
    if (log && log->count() >= 2) {
        log->show();
        log->raise();
    }
    tellProblems();
    if (!written) {
        return {};
    }
    open_(q(album.string()));
    return album;
}

} // namespace orb
