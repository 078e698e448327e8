#include "platform/PictureFiles.h"

#include "common/AtomicFile.h"

#include <QBuffer>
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

} // namespace

std::optional<QByteArray> encodePicture(const QImage& image, PictureFormat format) {
    if (image.isNull()) {
        return std::nullopt;
    }
    // 24-bit colour for every source: the BMP writer keeps 8-bit and alpha pictures in their own
    // depth otherwise, and JPEG has no alpha.
    const QImage flat = image.convertToFormat(QImage::Format_RGB888);
    QByteArray bytes;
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

PictureSaveResult savePicture(const QImage& image, const std::filesystem::path& path, PictureFormat format) {
    const std::string file = path.string();
    if (image.isNull()) {
        return {false, "L'image est vide : " + file + " n'a pas été enregistré."};
    }
    const std::optional<QByteArray> bytes = encodePicture(image, format);
    if (!bytes) {
        return {false, std::string("L'image n'a pas pu être convertie en ") + formatLabel(format) + " : " +
                           file + " n'a pas été enregistré."};
    }
    std::string error;
    if (!writeFileAtomically(
            path, std::string_view(bytes->constData(), static_cast<std::size_t>(bytes->size())), &error)) {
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
