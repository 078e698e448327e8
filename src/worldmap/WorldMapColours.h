#pragma once
// The colours of the world maps, as Windows colour values (&HBBGGRR).
namespace orb::mapcolour {

// The overlay.
inline constexpr int kRing = 33023;              // &H0080FF orange: the ring LinRond
inline constexpr int kShading = 4210752;         // &H404040 dark grey: the night lines LineOmbre
inline constexpr int kSearchMarker = 33023;      // Shape4, orange
inline constexpr int kAerodromeMarker = 65535;   // Shape6, yellow
inline constexpr int kMarkerOutline = 0;         // black border of the round markers
inline constexpr int kEnlargedMarker = 16711935; // Shape1 of the enlarged map, magenta

// The sun and moon markers, as the sun and moon icons of the aerodrome panel.
inline constexpr int kSunDisc = 0x00C8FF;  // RGB 255, 200, 0
inline constexpr int kSunRays = 0x008CE6;  // RGB 230, 140, 0
inline constexpr int kMoonFill = 0x96E6F0; // RGB 240, 230, 150
inline constexpr int kMoonEdge = 0x6E3C3C; // RGB 60, 60, 110

// The base map in day and in night colours, and the frame around the small map.
struct BaseMapColours {
    int sea = 0;
    int land = 0;
};
inline constexpr BaseMapColours kDay{0xE6BE96, 0x5AAA78};   // RGB 150, 190, 230 and 120, 170, 90
inline constexpr BaseMapColours kNight{0x32140A, 0x325A28}; // RGB 10, 20, 50 and 40, 90, 50
inline constexpr int kFrame = 0xF0F0F0;

} // namespace orb::mapcolour
