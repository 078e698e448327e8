#include "platform/PictureFiles.h"

#include "common/AtomicFile.h"
#include "platform/JpegEncoder.h"

#include <QBuffer>
#include <QColorSpace>
#include <QClipboard>
#include <QGuiApplication>
#include <QImageWriter>

namespace orb {
namespace {

constexpr int kJpegQuality = 100;

const char* formatName(PictureFormat format) {
    return format == PictureFormat::Jpeg ? "jpeg" : "bmp";
}

const char* formatLabel(PictureFormat format) {
    return format == PictureFormat::Jpeg ? "JPEG" : "BMP";
}

// `image` in 24-bit colour. The charts' own pictures (RGB32) are copied byte by byte on the
// calling thread: Qt's conversion hands pictures of this size to its shared thread pool, where
// the pictures of a parallel walk queue behind one another.
QImage flattened(const QImage& image) {
    if (image.format() != QImage::Format_RGB32) {
        return image.convertToFormat(QImage::Format_RGB888);
    }
    QImage flat(image.size(), QImage::Format_RGB888);
    if (flat.isNull()) {
        return flat;
    }
    const int width = image.width();
    const int height = image.height();
    for (int y = 0; y < height; ++y) {
        const QRgb* from = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        uchar* to = flat.scanLine(y);
        for (const QRgb* end = from + width; from != end; ++from, to += 3) {
            const QRgb pixel = *from;
            to[0] = static_cast<uchar>(qRed(pixel));
            to[1] = static_cast<uchar>(qGreen(pixel));
            to[2] = static_cast<uchar>(qBlue(pixel));
        }
    }
    // What Qt's conversion carries over and the writers read.
    flat.setDotsPerMeterX(image.dotsPerMeterX());
    flat.setDotsPerMeterY(image.dotsPerMeterY());
    flat.setOffset(image.offset());
    flat.setDevicePixelRatio(image.devicePixelRatio());
    for (const QString& key : image.textKeys()) {
        flat.setText(key, image.text(key));
    }
    if (image.colorSpace().isValid()) {
        flat.setColorSpace(image.colorSpace());
    }
    return flat;
}

// A chart's picture goes to the JPEG encoder as it is; any other picture, and BMP files, through
// Qt's writers, in 24-bit colour: the BMP writer keeps 8-bit and alpha pictures in their own depth
// otherwise, and JPEG has no alpha. The bytes are the same either way.
std::optional<QByteArray> encodeThroughQt(const QImage& image, PictureFormat format) {
    const QImage flat = flattened(image);
    QByteArray bytes;
    if (format == PictureFormat::Bmp) {
        // The file's size is known: headers, then rows of 3 bytes a pixel padded to 4 bytes.
        bytes.reserve(54 + (static_cast<qsizetype>(flat.width()) * 3 + 3) / 4 * 4 * flat.height());
    }
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, formatName(format));
    if (format == PictureFormat::Jpeg) {
        writer.setQuality(kJpegQuality);
        writer.setOptimizedWrite(false);
        writer.setProgressiveScanWrite(false);
    }
    if (!writer.write(flat)) {
        return std::nullopt;
    }
    return bytes;
}

// The file bytes of `image` in `format`, empty on a failure: a chart's JPEG in the thread's own
// buffer (valid until its next picture), any other picture in `kept`.
std::string_view encodedBytes(const QImage& image, PictureFormat format, std::optional<QByteArray>& kept) {
    if (format == PictureFormat::Jpeg && encodesDirectly(image)) {
        const std::span<const unsigned char> jpeg = encodeJpegOnThisThread(image, kJpegQuality);
        return {reinterpret_cast<const char*>(jpeg.data()), jpeg.size()};
    }
    kept = encodeThroughQt(image, format);
    return kept ? std::string_view(kept->constData(), static_cast<std::size_t>(kept->size())) : std::string_view();
}

} // namespace

std::optional<QByteArray> encodePicture(const QImage& image, PictureFormat format) {
    if (image.isNull()) {
        return std::nullopt;
    }
    std::optional<QByteArray> kept;
    const std::string_view bytes = encodedBytes(image, format, kept);
    if (bytes.empty()) {
        return std::nullopt;
    }
    return kept ? std::move(kept) : QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

PictureSaveResult savePicture(const QImage& image, const std::filesystem::path& path, PictureFormat format,
                              FileFlush flush) {
    const std::string file = path.string();
    if (image.isNull()) {
        return {false, "L'image est vide : " + file + " n'a pas été enregistré."};
    }
    // A chart's JPEG is written from the thread's own buffer, with no copy.
    std::optional<QByteArray> kept;
    const std::string_view bytes = encodedBytes(image, format, kept);
    if (bytes.empty()) {
        return {false, std::string("L'image n'a pas pu être convertie en ") + formatLabel(format) + " : " +
                           file + " n'a pas été enregistré."};
    }
    std::string error;
    if (!writeFileAtomically(path, bytes, &error, flush)) {
        return {false, "L'image n'a pas pu être enregistrée dans " + file + " (" + error + ")."};
    }
    return {true, {}};
}

bool copyPicture(const QImage& image) {
    if (image.isNull()) {
        return false;
    }
    QGuiApplication::clipboard()->setImage(image);
    return true;
}

} // namespace orb
