#include "platform/PictureFiles.h"

#include "platform/JpegEncoder.h"

#include "support/TempDir.h"

#include <QBuffer>
#include <QClipboard>
#include <QColorSpace>
#include <QColor>
#include <QGuiApplication>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

namespace orb {
namespace {

// 101 x 57: an odd width, so a 24-bit row needs a fill byte (303 colour bytes, 304 a row).
constexpr int kWidth = 101;
constexpr int kHeight = 57;
const QColor kTopLeft(200, 30, 30);
const QColor kBottomRight(30, 60, 200);
const QColor kGround(255, 255, 255);

// A white picture with a red block in its top-left corner and a blue one in its bottom-right,
// so a picture written upside down or mirrored is seen.
QImage sample(QImage::Format format = QImage::Format_RGB32) {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(kGround);
    QPainter painter(&image);
    painter.fillRect(0, 0, 24, 16, kTopLeft);
    painter.fillRect(kWidth - 24, kHeight - 16, 24, 16, kBottomRight);
    painter.end();
    return image.convertToFormat(format);
}

std::string readBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

unsigned byteAt(const std::string& bytes, std::size_t at) {
    return static_cast<unsigned char>(bytes.at(at));
}

unsigned littleEndian(const std::string& bytes, std::size_t at, int size) {
    unsigned value = 0;
    for (int i = size - 1; i >= 0; --i) {
        value = (value << 8) | byteAt(bytes, at + static_cast<std::size_t>(i));
    }
    return value;
}

::testing::AssertionResult near(const QColor& actual, const QColor& expected, int tolerance) {
    if (std::abs(actual.red() - expected.red()) <= tolerance &&
        std::abs(actual.green() - expected.green()) <= tolerance &&
        std::abs(actual.blue() - expected.blue()) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << actual.name().toStdString() << " is not within " << tolerance
                                         << " of " << expected.name().toStdString();
}

// What the header of a JPEG file says: its segments up to the start of the scan.
struct JpegHeader {
    std::vector<unsigned> frameMarkers; // SOFn markers met (0xC0 = baseline)
    unsigned width = 0, height = 0;
    std::vector<unsigned> samplingFactors; // per component: horizontal << 4 | vertical
    std::vector<unsigned> quantisers;      // every value of every quantisation table
};

JpegHeader readJpegHeader(const std::string& bytes) {
    JpegHeader header;
    EXPECT_EQ(byteAt(bytes, 0), 0xFFu);
    EXPECT_EQ(byteAt(bytes, 1), 0xD8u); // SOI
    std::size_t at = 2;
    while (at + 4 <= bytes.size()) {
        EXPECT_EQ(byteAt(bytes, at), 0xFFu) << "marker expected at " << at;
        const unsigned marker = byteAt(bytes, at + 1);
        const std::size_t length = byteAt(bytes, at + 2) << 8 | byteAt(bytes, at + 3);
        const std::size_t body = at + 4;
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
            header.frameMarkers.push_back(marker);
            header.height = byteAt(bytes, body + 1) << 8 | byteAt(bytes, body + 2);
            header.width = byteAt(bytes, body + 3) << 8 | byteAt(bytes, body + 4);
            const unsigned components = byteAt(bytes, body + 5);
            for (unsigned c = 0; c < components; ++c) {
                header.samplingFactors.push_back(byteAt(bytes, body + 6 + 3 * c + 1));
            }
        } else if (marker == 0xDB) { // DQT: tables of 1 + 64 (8-bit) or 1 + 128 (16-bit) bytes
            for (std::size_t t = body; t < at + 2 + length;) {
                const bool wide = (byteAt(bytes, t) >> 4) != 0;
                for (std::size_t i = 0; i < 64; ++i) {
                    header.quantisers.push_back(wide ? byteAt(bytes, t + 1 + 2 * i) << 8 |
                                                           byteAt(bytes, t + 2 + 2 * i)
                                                     : byteAt(bytes, t + 1 + i));
                }
                t += wide ? 129 : 65;
            }
        } else if (marker == 0xDA) { // SOS: the compressed data follows
            break;
        }
        at += 2 + length;
    }
    return header;
}

// Both formats read back at the picture's size, upright, in its colours.
TEST(PictureFiles, SavedPicturesReadBackUprightAtTheirSizeAndColours) {
    struct Case {
        PictureFormat format;
        const char* name;
        const char* readerFormat;
        int tolerance; // JPEG loses a little colour; BMP none
    } cases[] = {
        {PictureFormat::Jpeg, "LFPG.jpg", "jpeg", 12},
        {PictureFormat::Bmp, "LFPG.bmp", "bmp", 0},
    };
    const test::TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path file = dir.path() / c.name;
        const PictureSaveResult saved = savePicture(sample(), file, c.format);
        ASSERT_TRUE(saved.ok) << saved.reason;
        EXPECT_TRUE(saved.reason.empty());

        QImageReader reader(QString::fromStdString(file.string()));
        EXPECT_EQ(reader.format(), QByteArray(c.readerFormat));
        const QImage back = reader.read();
        ASSERT_EQ(back.size(), QSize(kWidth, kHeight));
        EXPECT_TRUE(near(back.pixelColor(0, 0), kTopLeft, c.tolerance));
        EXPECT_TRUE(near(back.pixelColor(10, 8), kTopLeft, c.tolerance));
        EXPECT_TRUE(near(back.pixelColor(kWidth - 1, kHeight - 1), kBottomRight, c.tolerance));
        EXPECT_TRUE(near(back.pixelColor(kWidth - 1, 0), kGround, c.tolerance));
        EXPECT_TRUE(near(back.pixelColor(0, kHeight - 1), kGround, c.tolerance));
        EXPECT_TRUE(near(back.pixelColor(50, 28), kGround, c.tolerance));
    }
}

// Baseline JPEG at quality 100 (every quantiser 1), YCbCr with Y sampled 2 x 2 and Cb, Cr once a
// block of 2 x 2 pixels.
TEST(PictureFiles, JpegIsBaselineQuality100WithChromaOncePerTwoByTwoPixels) {
    const test::TempDir dir;
    const std::filesystem::path file = dir.path() / "Carte.jpg";
    ASSERT_TRUE(savePicture(sample(), file, PictureFormat::Jpeg).ok);
    const JpegHeader header = readJpegHeader(readBytes(file));
    EXPECT_EQ(header.frameMarkers, std::vector<unsigned>{0xC0});
    EXPECT_EQ(header.width, unsigned(kWidth));
    EXPECT_EQ(header.height, unsigned(kHeight));
    EXPECT_EQ(header.samplingFactors, (std::vector<unsigned>{0x22, 0x11, 0x11}));
    ASSERT_FALSE(header.quantisers.empty());
    EXPECT_EQ(std::count(header.quantisers.begin(), header.quantisers.end(), 1u),
              static_cast<std::ptrdiff_t>(header.quantisers.size()));
}

// Whatever the source's pixel format, the BMP is 24 bits a pixel, uncompressed, rows bottom-up
// and padded to 4 bytes.
TEST(PictureFiles, BmpIs24BitsAPixelWhateverTheSource) {
    const struct {
        QImage::Format format;
        const char* name;
    } sources[] = {
        {QImage::Format_RGB32, "RGB32"},
        {QImage::Format_ARGB32, "ARGB32"},
        {QImage::Format_ARGB32_Premultiplied, "ARGB32 premultiplied"},
        {QImage::Format_Indexed8, "8-bit palette"},
        {QImage::Format_RGB16, "16-bit"},
    };
    const test::TempDir dir;
    for (const auto& source : sources) {
        SCOPED_TRACE(source.name);
        const std::filesystem::path file = dir.path() / "LFPO.bmp";
        ASSERT_TRUE(savePicture(sample(source.format), file, PictureFormat::Bmp).ok);
        const std::string bytes = readBytes(file);
        ASSERT_GE(bytes.size(), 54u);
        EXPECT_EQ(bytes.substr(0, 2), "BM");
        EXPECT_EQ(littleEndian(bytes, 18, 4), unsigned(kWidth));
        EXPECT_EQ(littleEndian(bytes, 22, 4), unsigned(kHeight)); // positive: bottom-up
        EXPECT_EQ(littleEndian(bytes, 28, 2), 24u);
        EXPECT_EQ(littleEndian(bytes, 30, 4), 0u); // no compression
        const unsigned pixels = littleEndian(bytes, 10, 4);
        EXPECT_EQ(bytes.size(), pixels + 304u * kHeight);
        // The first row stored is the picture's bottom row: white, then the blue block in blue,
        // green, red order (a 16-bit source keeps 5 or 6 bits of each colour).
        EXPECT_EQ(byteAt(bytes, pixels), 255u);
        EXPECT_NEAR(byteAt(bytes, pixels + 3 * (kWidth - 1)), kBottomRight.blue(), 8);
        EXPECT_NEAR(byteAt(bytes, pixels + 3 * (kWidth - 1) + 2), kBottomRight.red(), 8);
    }
}

// A picture of pseudo-random pixels (every 8 x 8 block busy, chroma included), from `seed`.
QImage noise(QSize size, unsigned seed) {
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            seed = seed * 1103515245u + 12345u;
            row[x] = 0xff000000u | (seed >> 8);
        }
    }
    return picture;
}

// The bytes Qt's own writer gives for `picture` turned into 24-bit colour by Qt (quality 100 for
// JPEG): what every picture of the program was before its charts were encoded from their pixels.
QByteArray qtWriterBytes(const QImage& picture, PictureFormat format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format == PictureFormat::Jpeg ? "jpeg" : "bmp");
    writer.setQuality(100);
    EXPECT_TRUE(writer.write(picture.convertToFormat(QImage::Format_RGB888)));
    return bytes;
}

// A chart's picture (RGB32) gives the bytes Qt's own writer gives for the picture turned into
// 24-bit colour by Qt: the same pixels, resolution and texts, for any size (whole 16 x 16 blocks
// or not), both through encodePicture and in the file savePicture writes.
TEST(PictureFiles, ChartPicturesEncodeAsQtsOwnConversionDoes) {
    const struct Case {
        QSize size;
        int dotsPerMeterX, dotsPerMeterY; // 3780 is 96 dots per inch, 2835 72, 4000 40 per cm
        bool text;
        bool sRgb; // a colour space to carry into the file
    } cases[] = {
        {QSize(kWidth, kHeight), 3780, 2835, true, false},
        {QSize(kWidth, kHeight), 3780, 2835, false, false},
        {QSize(382, 426), 3780, 3780, false, false},
        {QSize(364, 335), 4000, 4000, false, false},
        {QSize(368, 336), 4000, 3780, false, false},
        {QSize(16, 16), 3780, 3780, false, true},
        {QSize(1, 1), 3780, 3780, false, false},
        {QSize(1, 1), 3780, 3780, true, false},
    };
    const test::TempDir dir;
    unsigned seed = 7;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size.width() << "x" << c.size.height() << " at " << c.dotsPerMeterX
                                        << "/" << c.dotsPerMeterY << (c.text ? " with a text" : "")
                                        << (c.sRgb ? " in sRGB" : ""));
        QImage picture = noise(c.size, seed++);
        picture.setDotsPerMeterX(c.dotsPerMeterX);
        picture.setDotsPerMeterY(c.dotsPerMeterY);
        if (c.text) {
            picture.setText(QStringLiteral("Description"), QStringLiteral("LFPO"));
        }
        if (c.sRgb) {
            picture.setColorSpace(QColorSpace(QColorSpace::SRgb));
        }
        for (const PictureFormat format : {PictureFormat::Jpeg, PictureFormat::Bmp}) {
            const QByteArray expected = qtWriterBytes(picture, format);
            const std::optional<QByteArray> bytes = encodePicture(picture, format);
            ASSERT_TRUE(bytes.has_value());
            EXPECT_TRUE(*bytes == expected) << (format == PictureFormat::Jpeg ? "JPEG" : "BMP");
            const std::filesystem::path file = dir.path() / "Carte";
            ASSERT_TRUE(savePicture(picture, file, format).ok);
            EXPECT_TRUE(readBytes(file) == expected.toStdString()) << (format == PictureFormat::Jpeg ? "JPEG" : "BMP");
        }
    }
}

// Each thread encodes into a buffer of its own, kept from one picture to the next: pictures of
// several threads at once, each thread in its own order, a small picture after a larger one, all
// keep the bytes of Qt's writer.
TEST(PictureFiles, ChartPicturesKeepTheirBytesOnEveryThreadWhateverCameBefore) {
    const std::vector<QSize> sizes = {QSize(400, 300), QSize(7, 5), QSize(364, 335), QSize(96, 960)};
    std::vector<QImage> pictures;
    std::vector<QByteArray> expected;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        pictures.push_back(noise(sizes[i], 100 + static_cast<unsigned>(i)));
        expected.push_back(qtWriterBytes(pictures.back(), PictureFormat::Jpeg));
    }
    std::vector<std::vector<int>> mismatches(4);
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < mismatches.size(); ++t) {
        threads.emplace_back([&, t] {
            for (int round = 0; round < 3; ++round) {
                for (std::size_t k = 0; k < pictures.size(); ++k) {
                    const std::size_t i = (k + t) % pictures.size(); // each thread in its own order
                    const std::optional<QByteArray> bytes = encodePicture(pictures[i], PictureFormat::Jpeg);
                    if (!bytes || *bytes != expected[i]) {
                        mismatches[t].push_back(static_cast<int>(i));
                    }
                }
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    for (std::size_t t = 0; t < mismatches.size(); ++t) {
        EXPECT_TRUE(mismatches[t].empty()) << "thread " << t << ": " << testing::PrintToString(mismatches[t]);
    }
}

// The chart encoder's size bound, from its rule: 3 bytes a pixel of the picture padded to whole
// 16 x 16 blocks, plus 2,048; 0 for a picture 0 pixels wide or high. Such a picture gives no bytes
// and writes no file, and the next picture of the same thread is encoded as Qt's writer does.
TEST(PictureFiles, JpegEncoderBoundsEveryPictureAndGivesNothingForAnEmptyOne) {
    const struct Case {
        int width, height;
        std::size_t bound;
    } cases[] = {
        {1, 1, 16 * 16 * 3 + 2048},
        {16, 16, 16 * 16 * 3 + 2048},
        {17, 16, 32 * 16 * 3 + 2048},
        {kWidth, kHeight, 112 * 64 * 3 + 2048},
        {0, kHeight, 0},
        {kWidth, 0, 0},
        {0, 0, 0},
    };
    const test::TempDir dir;
    const std::filesystem::path file = dir.path() / "LFPG.jpg";
    const QImage next = noise(QSize(kWidth, kHeight), 11);
    const QByteArray expected = qtWriterBytes(next, PictureFormat::Jpeg);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        EXPECT_EQ(jpegSizeBound(c.width, c.height), c.bound);
        if (c.bound != 0) {
            continue;
        }
        const QImage empty(c.width, c.height, QImage::Format_RGB32);
        EXPECT_TRUE(encodeJpegOnThisThread(empty, 100).empty());
        EXPECT_FALSE(savePicture(empty, file, PictureFormat::Jpeg).ok);
        EXPECT_FALSE(std::filesystem::exists(file));
        const std::span<const unsigned char> bytes = encodeJpegOnThisThread(next, 100);
        EXPECT_TRUE(QByteArray(reinterpret_cast<const char*>(bytes.data()),
                               static_cast<qsizetype>(bytes.size())) == expected);
    }
}

// A write that fails leaves what was there and says why, in French; a second save replaces.
TEST(PictureFiles, FailedWriteKeepsTheOldFileAndGivesTheReason) {
    const test::TempDir dir;
    const std::filesystem::path old = dir.write("LFPO.bmp", "old picture");
    const std::filesystem::path folder = dir.path() / "LFPG.jpg";
    std::filesystem::create_directory(folder);
    dir.write("LFPG.jpg/inside.txt", "kept");

    const struct {
        std::filesystem::path target;
        const char* why;
    } failures[] = {
        {folder, "the target is a folder"},
        {dir.path() / "missing" / "LFPG.jpg", "the folder is missing"},
        {old / "LFPG.jpg", "the folder is a file"},
    };
    for (const auto& failure : failures) {
        SCOPED_TRACE(failure.why);
        for (const PictureFormat format : {PictureFormat::Jpeg, PictureFormat::Bmp}) {
            const PictureSaveResult saved = savePicture(sample(), failure.target, format);
            EXPECT_FALSE(saved.ok);
            EXPECT_NE(
                saved.reason.find("L'image n'a pas pu être enregistrée dans " + failure.target.string()),
                std::string::npos)
                << saved.reason;
        }
    }
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_EQ(readBytes(folder / "inside.txt"), "kept");
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "missing"));
    EXPECT_EQ(readBytes(old), "old picture");
    // Nothing else was left in the folder (no temporary file).
    EXPECT_EQ(
        std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator()),
        2);

    ASSERT_TRUE(savePicture(sample(), old, PictureFormat::Bmp).ok);
    EXPECT_EQ(QImage(QString::fromStdString(old.string())).size(), QSize(kWidth, kHeight));
}

// An empty picture is refused before anything touches the disk.
TEST(PictureFiles, EmptyPictureIsRefusedAndNothingIsWritten) {
    const test::TempDir dir;
    const std::filesystem::path old = dir.write("LFPO.bmp", "old picture");
    const std::filesystem::path fresh = dir.path() / "LFPG.jpg";
    for (const PictureFormat format : {PictureFormat::Jpeg, PictureFormat::Bmp}) {
        for (const std::filesystem::path& target : {old, fresh}) {
            const PictureSaveResult saved = savePicture(QImage(), target, format);
            EXPECT_FALSE(saved.ok);
            EXPECT_EQ(saved.reason, "L'image est vide : " + target.string() + " n'a pas été enregistré.");
        }
        EXPECT_FALSE(encodePicture(QImage(), format).has_value());
    }
    EXPECT_EQ(readBytes(old), "old picture");
    EXPECT_FALSE(std::filesystem::exists(fresh));
}

TEST(PictureFiles, CopyPutsThePictureOnTheClipboard) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    ASSERT_TRUE(copyPicture(sample()));
    const QImage pasted = clipboard->image();
    ASSERT_EQ(pasted.size(), QSize(kWidth, kHeight));
    EXPECT_EQ(pasted.pixelColor(0, 0), kTopLeft);
    EXPECT_EQ(pasted.pixelColor(kWidth - 1, kHeight - 1), kBottomRight);

    EXPECT_FALSE(copyPicture(QImage()));
    EXPECT_EQ(clipboard->image().size(), QSize(kWidth, kHeight)); // the last picture is still there
}

} // namespace
} // namespace orb
