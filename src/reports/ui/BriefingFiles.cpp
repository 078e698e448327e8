/*
 * Draws the chart and MSA pictures at fixed sizes, and writes a briefing page with its pictures
 * into a folder. Writing goes in order through the code check, the folder, the pictures and the
 * page: a failure in the first two ends the work, while a failed picture is only noted. The
 * overlay is drawn between the chart and its file, on a copy, so the caller's chart stays unmarked
 * and the copy's memory can serve the next page.
 */
#include "reports/ui/BriefingFiles.h"

#include "charts/MsaDiagram.h"
#include "common/AtomicFile.h"
#include "common/SystemErrors.h"
#include "common/Twips.h"
#include "platform/PictureFiles.h"
#include "platform/QPainterCanvas.h"
#include "platform/UrlPolicy.h"

#include <QColorSpace>

#include <cstring>

namespace orb {
namespace {

// `picture` at `widthTw` x `heightTw`, all white: made when it has another size or format, else
// cleared where it is.
void blankPicture(QImage& picture, double widthTw, double heightTw) {
    const QSize size(static_cast<int>(widthTw / kTwipsPerPixel), static_cast<int>(heightTw / kTwipsPerPixel));
    // A default QImage has no size, so the first use lands here; later calls with the same picture
    // skip the allocation and only repaint it white.
    if (picture.size() != size || picture.format() != QImage::Format_RGB32) {
        picture = QImage(size, QImage::Format_RGB32);
    }
    picture.fill(Qt::white);
}

} // namespace

void chartWithOverlay(const QImage& chart, const OverlayInputs& overlay, QImage& copy) {
    // The chart shown is not drawn on: a copy of the same size keeps its memory.
    if (chart.format() == QImage::Format_RGB32 && copy.format() == QImage::Format_RGB32 &&
        copy.size() == chart.size() && copy.bytesPerLine() == chart.bytesPerLine() && chart.textKeys().isEmpty() &&
        copy.textKeys().isEmpty()) {
        // A raw copy holds only because the test above found the same format, size and line length
        // on both sides. bits() first detaches `copy`, so another image sharing its pixels is not
        // changed. Text keys would not follow, so images that have some take the other branch.
        std::memcpy(copy.bits(), chart.constBits(), static_cast<std::size_t>(chart.sizeInBytes()));
        // memcpy moves pixels only. Without these lines a reused copy would keep the resolution,
        // offset, ratio and colour space of the chart before.
        copy.setDotsPerMeterX(chart.dotsPerMeterX());
        copy.setDotsPerMeterY(chart.dotsPerMeterY());
        copy.setOffset(chart.offset());
        copy.setDevicePixelRatio(chart.devicePixelRatio());
        copy.setColorSpace(chart.colorSpace());
    } else {
        // For a chart already in RGB32 this returns an image that shares its pixels, which is why
        // the next line forces a detach.
        copy = chart.convertToFormat(QImage::Format_RGB32);
        copy.bits(); // a picture of its own, never the chart's pixels
    }
    // A null chart gives a null copy, which has no pixels to paint on.
    if (!copy.isNull()) {
        QPainterCanvas canvas(copy);
        drawChartOverlay(canvas, overlay);
    } // the painter ends before the picture is handed on
}

void drawChartPicture(QImage& picture, const AerodromeDisplay& display, const ChartOptions& options) {
    blankPicture(picture, kCarteWidthTw, kCarteHeightTw);
    QPainterCanvas canvas(picture);
    TraceCarte(canvas, display, options);
}

void drawMsaPicture(QImage& picture, const AerodromeDisplay& display, bool magneticNorth) {
    blankPicture(picture, kMsaDiagramWidthTw, kMsaDiagramHeightTw);
    QPainterCanvas canvas(picture);
    TraceMSA(canvas, display.msa, magneticNorth, display.header.variationText);
}

BriefingFilesResult writeBriefingFiles(const std::filesystem::path& dataFolder, const std::string& folderName,
                                       const BriefingPage& page, const BriefingPictures& pictures, FileFlush flush) {
    const std::filesystem::path folder = dataFolder / folderName;
    BriefingFilesResult result;
    const std::optional<std::string> code = aerodromeCode(page.T[0]);
    // The code names the files, so it must come back from the check unchanged; a text that the
    // check would alter is refused and nothing is written.
    if (!code || *code != page.T[0]) {
        result.problems << QStringLiteral("Aucun terrain valide n'est affiché : la page n'est pas écrite.");
        return result;
    }
    if (std::string error; !makeOutputFolder(dataFolder, folderName, &error)) {
        result.problems << QString::fromStdString(error);
        return result;
    }
    // Shared by both pictures: a failure adds one line to the problems and lets the rest go on.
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
    // Pictures go before the page, so when the page appears those it refers to have been written
    // or reported.
    if (page.hasMsaPicture()) {
        savePictureFile(pictures.msa, msaPictureName(*code));
    }
    if (page.hasChartPicture()) {
        // One per thread, so walks on several threads do not draw on each other's copy. It starts
        // null and takes its size from the first chart.
        thread_local QImage overlaid; // kept by the thread for its next page
        chartWithOverlay(pictures.chart, pictures.overlay, overlaid);
        savePictureFile(overlaid, chartPictureName(*code));
    }
    const std::filesystem::path pagePath = folder / (*code + ".html");
    std::string error;
    if (writeFileAtomically(pagePath, briefingPageHtml(page), &error, flush)) {
        // Set on success only: an empty path tells the caller that there is no page to show.
        result.page = pagePath;
        result.written.push_back(pagePath);
    } else {
        result.problems << QStringLiteral("La page %1 n'a pas pu être écrite : %2")
                               .arg(QString::fromStdString(pagePath.string()), QString::fromStdString(error));
    }
    return result;
}

} // namespace orb
