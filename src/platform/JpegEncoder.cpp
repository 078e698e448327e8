#include "platform/JpegEncoder.h"

#include <QColorSpace>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio> // jpeglib.h needs FILE declared first
#include <cstring>
#include <memory>

#include <jpeglib.h>

namespace orb {
namespace {

// The QRgb words of an RGB32 picture, as bytes in memory.
constexpr J_COLOR_SPACE kRgb32Layout = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRX : JCS_EXT_XRGB;

// Rows handed to the encoder per call: one band of 4:2:0 blocks.
constexpr int kRowsPerCall = 16;

struct ErrorExit {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

// The library's errors come back to the setjmp of the call under way; its warnings are not printed.
extern "C" void jumpOut(j_common_ptr info) {
    std::longjmp(reinterpret_cast<ErrorExit*>(info->err)->jump, 1);
}
extern "C" void keepQuiet(j_common_ptr) {}

// The JFIF resolution of a picture of `dotsPerMeterX` x `dotsPerMeterY`: in dots per inch when the
// two figures are nearer whole numbers of dots per inch than of dots per centimetre, else in dots
// per centimetre (as Qt's writer chooses).
void setDensity(jpeg_compress_struct& info, int dotsPerMeterX, int dotsPerMeterY) {
    const double inchX = dotsPerMeterX * 2.54 / 100.0;
    const double inchY = dotsPerMeterY * 2.54 / 100.0;
    const double cmX = dotsPerMeterX / 100.0;
    const double cmY = dotsPerMeterY / 100.0;
    const auto offWhole = [](double value) { return std::abs(value - std::round(value)); };
    if (offWhole(inchX) + offWhole(inchY) < (offWhole(cmX) + offWhole(cmY)) * 2.54) {
        info.density_unit = 1;
        info.X_density = static_cast<UINT16>(static_cast<int>(std::floor(inchX + 0.5)));
        info.Y_density = static_cast<UINT16>(static_cast<int>(std::floor(inchY + 0.5)));
    } else {
        info.density_unit = 2;
        info.X_density = static_cast<UINT16>((dotsPerMeterX + 50) / 100);
        info.Y_density = static_cast<UINT16>((dotsPerMeterY + 50) / 100);
    }
}

// One compressor per thread, set up at its first picture and kept with its output buffer, which
// only ever grows to the largest bound the thread has needed.
class ThreadEncoder {
  public:
    ThreadEncoder() {
        info_.err = jpeg_std_error(&error_.manager);
        error_.manager.error_exit = jumpOut;
        error_.manager.output_message = keepQuiet;
        if (setjmp(error_.jump) == 0) {
            jpeg_create_compress(&info_);
            ready_ = true;
        }
        destination_.manager.init_destination = [](j_compress_ptr) {};
        // A buffer that cannot grow fails the picture: a FALSE here would suspend the encoder,
        // which a caller writing every row at once would wait on for ever.
        destination_.manager.empty_output_buffer = [](j_compress_ptr info) -> boolean {
            if (!reinterpret_cast<Destination*>(info->dest)->owner->grow()) {
                info->err->error_exit(reinterpret_cast<j_common_ptr>(info));
            }
            return TRUE;
        };
        destination_.manager.term_destination = [](j_compress_ptr) {};
        destination_.owner = this;
    }
    ~ThreadEncoder() {
        if (ready_) {
            jpeg_destroy_compress(&info_);
        }
    }
    ThreadEncoder(const ThreadEncoder&) = delete;
    ThreadEncoder& operator=(const ThreadEncoder&) = delete;

    std::span<const unsigned char> encode(const QImage& image, int quality) {
        const std::size_t bound = jpegSizeBound(image.width(), image.height());
        if (!ready_ || bound == 0) {
            return {};
        }
        if (capacity_ < bound) {
            buffer_.reset(); // before the new one: a thread never holds two
            buffer_.reset(new (std::nothrow) JOCTET[bound]);
            capacity_ = buffer_ ? bound : 0;
            if (!buffer_) {
                return {};
            }
        }
        if (setjmp(error_.jump) != 0) {
            jpeg_abort_compress(&info_); // the compressor is ready for the next picture
            return {};
        }
        destination_.manager.next_output_byte = buffer_.get();
        destination_.manager.free_in_buffer = capacity_;
        info_.dest = &destination_.manager;
        info_.image_width = static_cast<JDIMENSION>(image.width());
        info_.image_height = static_cast<JDIMENSION>(image.height());
        info_.input_components = 4;
        info_.in_color_space = kRgb32Layout;
        jpeg_set_defaults(&info_); // YCbCr, 2 x 2 chroma, standard Huffman tables, JFIF header
        setDensity(info_, image.dotsPerMeterX(), image.dotsPerMeterY());
        jpeg_set_quality(&info_, std::clamp(quality, 1, 100), TRUE);
        jpeg_start_compress(&info_, TRUE);
        JSAMPROW rows[kRowsPerCall];
        while (info_.next_scanline < info_.image_height) {
            const JDIMENSION first = info_.next_scanline;
            const JDIMENSION count = std::min<JDIMENSION>(kRowsPerCall, info_.image_height - first);
            for (JDIMENSION r = 0; r < count; ++r) {
                // The encoder only reads its rows.
                rows[r] = const_cast<JSAMPROW>(image.constScanLine(static_cast<int>(first + r)));
            }
            jpeg_write_scanlines(&info_, rows, count);
        }
        jpeg_finish_compress(&info_);
        const std::size_t size = capacity_ - destination_.manager.free_in_buffer;
        return {buffer_.get(), size};
    }

  private:
    struct Destination {
        jpeg_destination_mgr manager;
        ThreadEncoder* owner;
    };

    // Past the bound, which no picture is known to reach: the full buffer moves into one twice its
    // size.
    bool grow() {
        const std::size_t larger = capacity_ * 2;
        std::unique_ptr<JOCTET[]> moved(new (std::nothrow) JOCTET[larger]);
        if (!moved) {
            return false;
        }
        std::memcpy(moved.get(), buffer_.get(), capacity_);
        destination_.manager.next_output_byte = moved.get() + capacity_;
        destination_.manager.free_in_buffer = larger - capacity_;
        buffer_ = std::move(moved);
        capacity_ = larger;
        return true;
    }

    jpeg_compress_struct info_{};
    ErrorExit error_{};
    Destination destination_{};
    std::unique_ptr<JOCTET[]> buffer_;
    std::size_t capacity_ = 0;
    bool ready_ = false;
};

} // namespace

bool encodesDirectly(const QImage& image) {
    return image.format() == QImage::Format_RGB32 && image.textKeys().isEmpty() &&
           !image.colorSpace().isValid();
}

std::size_t jpegSizeBound(int width, int height) {
    if (width <= 0 || height <= 0) {
        return 0;
    }
    const auto padded = [](int pixels) { return (static_cast<std::size_t>(pixels) + 15) / 16 * 16; };
    return padded(width) * padded(height) * 3 + 2048;
}

std::span<const unsigned char> encodeJpegOnThisThread(const QImage& image, int quality) {
    thread_local ThreadEncoder encoder;
    return encoder.encode(image, quality);
}

} // namespace orb
