#pragma once
// Pictures out of the program: encoded as JPEG or BMP files written whole, or put on the clipboard.
// The picture is an owned QImage, so a save never reads pixels that are gone.
#include "common/AtomicFile.h"

#include <QByteArray>
#include <QImage>

#include <filesystem>
#include <optional>
#include <string>

namespace orb {

enum class PictureFormat {
    Jpeg, // baseline, quality 100, YCbCr with one chroma sample per 2 x 2 pixels
    Bmp,  // uncompressed, 24 bits a pixel, rows bottom-up
};

struct PictureSaveResult {
    bool ok = false;
    std::string reason; // French, for the user; empty when ok
};

// The file bytes of `image` in `format`, at the picture's own size. Any pixel format is accepted
// and written in 24-bit colour (alpha dropped); a chart's RGB32 picture is encoded as JPEG from its
// own pixels, without a 24-bit copy (platform/JpegEncoder.h). An empty picture, or an encoder
// failure, gives nothing.
std::optional<QByteArray> encodePicture(const QImage& image, PictureFormat format);

// Writes `image` to `path` in `format`, replacing a file of that name. The file is encoded in
// memory and then written whole (temporary file renamed into place): on any failure, an empty
// picture included, nothing is written, a previous file stays as it was and `reason` says why.
// `flush` says when the file reaches the disk (see writeFileAtomically).
PictureSaveResult savePicture(const QImage& image, const std::filesystem::path& path, PictureFormat format,
                              FileFlush flush = FileFlush::Now);

// Puts `image` on the clipboard as a picture; false (clipboard untouched) for an empty picture.
// Needs a QGuiApplication.
bool copyPicture(const QImage& image);

} // namespace orb
