#pragma once
// Fixed text metrics of Liberation Sans (the metrics of Arial), the font the charts write in, so
// that a layout measured without a display gives the same numbers on every machine. The widths
// are the advance widths of the font's glyphs (design units of 2048 to the em), regular and bold,
// for the printable ASCII and Latin-1 characters; any other character counts as wide as a digit.
// Kerning is not applied (the charts' texts are codes, numbers and short words).
#include "charts/Canvas.h"

#include <string_view>

namespace orb {

// Width and line height of one line of UTF-8 text in twips (20 twips to the point). Bytes that
// do not form UTF-8 count one character each.
TextExtent liberationSansExtent(std::string_view utf8, double sizePt, bool bold);

} // namespace orb
