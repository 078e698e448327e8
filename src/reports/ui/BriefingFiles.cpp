#include "reports/ui/BriefingFiles.h"

#include "charts/MsaDiagram.h"
#include "common/AtomicFile.h"
#include "common/SystemErrors.h"
#include "common/Twips.h"
#include "platform/PictureFiles.h"
#include "platform/QPainterCanvas.h"
#include "platform/UrlPolicy.h"

namespace orb {
namespace {

QImage blankPicture(double widthTw, double heightTw) {
    QImage image(static_cast<int>(widthTw / kTwipsPerPixel), static_cast<int>(heightTw / kTwipsPerPixel),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

} // namespace

QImage chartWithOverlay(const QImage& chart, const OverlayInputs& overlay) {
    QImage copy = chart.convertToFormat(QImage::Format_RGB32); // a copy: the chart shown is not drawn on
    if (!copy.isNull()) {
        QPainterCanvas canvas(copy);
        drawChartOverlay(canvas, overlay);
    } // the painter ends before the picture is handed on
    return copy;
}

QImage drawChartPicture(const AerodromeDisplay& display, const ChartOptions& options) {
    QImage image = blankPicture(kCarteWidthTw, kCarteHeightTw);
    {
        QPainterCanvas canvas(image);
        TraceCarte(canvas, display, options);
    }
    return image;
}

QImage drawMsaPicture(const AerodromeDisplay& display, bool magneticNorth) {
    QImage image = blankPicture(kMsaDiagramWidthTw, kMsaDiagramHeightTw);
    {
        QPainterCanvas canvas(image);
        TraceMSA(canvas, display.msa, magneticNorth, display.header.variationText);
    }
    return image;
}

BriefingFilesResult writeBriefingFiles(const std::filesystem::path& folder, const BriefingPage& page,
                                       const BriefingPictures& pictures, FileFlush flush) {
    BriefingFilesResult result;
    const std::optional<std::string> code = aerodromeCode(page.T[0]);
    if (!code || *code != page.T[0]) {
        result.problems << QStringLiteral("Aucun terrain valide n'est affiché : la page n'est pas écrite.");
        return result;
    }
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        result.problems << QStringLiteral("Le dossier %1 n'a pas pu être créé : %2")
                               .arg(QString::fromStdString(folder.string()), QString::fromStdString(systemErrorText(ec)));
        return result;
    }
    const auto savePictureFile = [&result, &folder, flush](const QImage& image, const std::string& name) {
        const std::filesystem::path path = folder / name;
        const PictureSaveResult saved = savePicture(image, path, PictureFormat::Jpeg, flush);
        if (saved.ok) {
            result.written.push_back(path);
        } else {
            result.problems << QStringLiteral("%1 : %2").arg(QString::fromStdString(name),
                                                              QString::fromStdString(saved.reason));
        }
    };
    if (page.hasMsaPicture()) {
        savePictureFile(pictures.msa, msaPictureName(*code));
    }
    if (page.hasChartPicture()) {
        savePictureFile(chartWithOverlay(pictures.chart, pictures.overlay), chartPictureName(*code));
    }
    const std::filesystem::path pagePath = folder / (*code + ".html");
    std::string error;
    if (writeFileAtomically(pagePath, briefingPageHtml(page), &error, flush)) {
        result.page = pagePath;
        result.written.push_back(pagePath);
    } else {
        result.problems << QStringLiteral("La page %1 n'a pas pu être écrite : %2")
                               .arg(QString::fromStdString(pagePath.string()), QString::fromStdString(error));
    }
    return result;
}

} // namespace orb
