#pragma once
// JPEG files of 32-bit pictures encoded straight from their pixels (no 24-bit copy), into an output
// buffer that the calling thread keeps for its next picture: a walk that saves thousands of
// pictures allocates, and page-faults, its buffers once per thread instead of once per picture.
#include <QImage>

#include <cstddef>
#include <span>

namespace orb {

// True for a picture this encoder takes: RGB32 (the charts' own pixels), with no texts and no
// colour space to carry into the file. Other pictures go through Qt's writer (PictureFiles).
bool encodesDirectly(const QImage& image);

// The most bytes a baseline JPEG file of a w x h picture with one chroma sample per 2 x 2 pixels
// can take, headers included (no comment or profile markers): 3 bytes a pixel of the picture
// padded to whole 16 x 16 blocks, plus 2,048 for the headers. 0 for an empty size.
std::size_t jpegSizeBound(int width, int height);

// The JPEG file of `image` (encodesDirectly must hold): baseline, `quality` (1-100, with tables
// kept to baseline values), YCbCr with one chroma sample per 2 x 2 pixels, standard Huffman
// tables, a JFIF header with the picture's resolution. The bytes are those Qt's JPEG writer gives
// for the same picture turned into 24-bit colour. The span points into the calling thread's own
// buffer: it is valid until this thread's next call, and the buffer is freed when the thread ends.
// Empty on an encoder failure.
std::span<const unsigned char> encodeJpegOnThisThread(const QImage& image, int quality);

} // namespace orb
