#pragma once
// Windows colour values (&HBBGGRR) that the aerodrome display hands to the window; the UI turns
// them into Qt colours.

namespace orb::colour {

inline constexpr int kBlack = 0;
inline constexpr int kWhite = 0xFFFFFF;
inline constexpr int kRed = 255;
inline constexpr int kGreen = 65280;     // &H00FF00
inline constexpr int kDarkGreen = 32768; // &H008000
inline constexpr int kOrange = 33023;    // &H0080FF
inline constexpr int kBlue = 0xFF0000;
inline constexpr int kCyan = 0xFFFF00; // &HFFFF00
inline constexpr int kGrey = 0x808080;
inline constexpr int kLightYellow = 0xC0FFFF;

// RGB(r, g, b) as the Windows value.
constexpr int rgb(int r, int g, int b) {
    return r + 256 * g + 65536 * b;
}

} // namespace orb::colour
