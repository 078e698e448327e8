#pragma once
// The fixed colours of the runway chart, as Windows colour values (&HBBGGRR). The surface
// colours of the runways are in charts/RunwaySurfaces.h.
namespace orb::chartcolour {

inline constexpr int kBlack = 0;
inline constexpr int kWhite = 16777215;
inline constexpr int kRed = 255;         // reference point mark, DME and unknown navaids
inline constexpr int kYellow = 65535;    // threshold discs, NDBs
inline constexpr int kGreen = 65280;     // VORs, the inner disc of a DME apart
inline constexpr int kBlue = 16711680;   // outer markers, ILS category 2
inline constexpr int kOrange = 33023;    // middle markers, ILS category 1
inline constexpr int kDarkGreen = 32768; // ILS category 3
inline constexpr int kNavy = 8388608;    // navaid identifiers
inline constexpr int kThumbnailChevron = 15855856; // RGB(240, 240, 241): displaced thresholds of the thumbnail

} // namespace orb::chartcolour
