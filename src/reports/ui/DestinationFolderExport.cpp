#include "reports/ui/DestinationFolderExport.h"

#include "aerodromes/CycleFiles.h"
#include "common/AtomicFile.h"
#include "common/SystemErrors.h"
#include "common/DataFiles.h"
#include "platform/Dialogs.h"
#include "platform/PictureFiles.h"
#include "platform/UrlPolicy.h"
#include "reports/DestinationFolder.h"

#include <QCoreApplication>
#include <QStringList>

namespace orb {
namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// A thumbnail drawn after the cycle's aerodrome file was last written still shows it.
bool upToDate(const std::filesystem::path& picture, const std::optional<std::filesystem::path>& aerodromeFile) {
    std::error_code ec;
    const auto pictureTime = std::filesystem::last_write_time(picture, ec);
    if (ec || !aerodromeFile) {
        return false;
    }
    const auto fileTime = std::filesystem::last_write_time(*aerodromeFile, ec);
    return !ec && pictureTime > fileTime;
}

} // namespace

DestinationFolderExport::DestinationFolderExport(SessionState& state, Dialogs& dialogs, Hooks hooks, QObject* parent)
    : QObject(parent), state_(state), dialogs_(dialogs), hooks_(std::move(hooks)) {}

std::filesystem::path DestinationFolderExport::DossierVignettes(const QString& list, const QString& title,
                                                               const QImage& plot) {
    const QString caption = QStringLiteral("Orbelins");
    const std::filesystem::path folder = state_.dataFolder / "Couloir";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        dialogs_.information(caption, QStringLiteral("Le dossier %1 n'a pas pu être créé : %2")
                                          .arg(q(folder.string()), q(systemErrorText(ec))));
        return {};
    }
    const auto aerodromeFile = resolveDataFile(state_.dataFolder, "APT" + state_.currentCycle + ".txt");
    QStringList problems;
    std::vector<std::string> codes;
    std::set<std::string> missing;
    for (const std::string& code : destinationFolderCodes(list.toStdString())) {
        if (!aerodromeCode(code)) {
            problems << QStringLiteral("%1 n'est pas un code de terrain : il est laissé de côté.").arg(q(code));
            continue;
        }
        codes.push_back(code);
        const std::filesystem::path picture = folder / (code + ".jpg");
        if (upToDate(picture, aerodromeFile)) {
            continue;
        }
        const std::optional<AerodromeDisplay> display = hooks_.displayOf(code);
        if (!display) {
            missing.insert(code);
            continue;
        }
        QImage image(static_cast<int>(kVignetteWidthTw / 15), static_cast<int>(kVignetteHeightTw / 15),
                     QImage::Format_RGB32);
        hooks_.drawThumbnail(image, *display);
        const PictureSaveResult saved = savePicture(image, picture, PictureFormat::Jpeg);
        if (!saved.ok) {
            problems << QStringLiteral("%1 : %2").arg(q(picture.filename().string()), q(saved.reason));
        }
        QCoreApplication::processEvents();
    }
    const bool withPlot = !plot.isNull();
    if (withPlot) {
        const PictureSaveResult saved = savePicture(plot, folder / "Destination.jpg", PictureFormat::Jpeg);
        if (!saved.ok) {
            problems << QStringLiteral("Destination.jpg : %1").arg(q(saved.reason));
        }
    }
    const std::filesystem::path page = folder / "Dossier.html";
    std::string error;
    const bool written =
        writeFileAtomically(page, destinationFolderHtml(codes, title.toStdString(), withPlot, missing), &error);
    if (!written) {
        problems << QStringLiteral("%1 n'a pas pu être écrit : %2").arg(q(page.string()), q(error));
    }
    if (!problems.isEmpty()) {
        dialogs_.information(caption, problems.join(QLatin1Char('\n')));
    }
    if (!written) {
        return {};
    }
    state_.createdFiles.insert(page);
    if (hooks_.showPage) {
        hooks_.showPage(page);
    }
    return page;
}

} // namespace orb
