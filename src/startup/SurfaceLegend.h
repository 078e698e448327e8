#pragma once
// The runway-surface legend of the main window: eleven surface names, each over two swatches,
// its colour and the same colour 50 brighter.
#include <array>
#include <string_view>

namespace orb {

struct SurfaceLegendRow {
    std::string_view name; // as shown, leading blank kept
    int red, green, blue;
};

inline constexpr std::array<SurfaceLegendRow, 11> kSurfaceLegend = {{
    {"Asphalt", 100, 120, 175},
    {"Béton", 150, 150, 150},
    {" Gravillons + Asphalt", 10, 100, 175},
    {"Bitume", 100, 110, 175},
    {"Tarmac / Macadam", 127, 144, 175},
    {"Inconnu", 175, 0, 0},
    {"Turf / Gazon", 0, 117, 0},
    {"Sable", 175, 175, 0},
    {"Terre Battue", 153, 52, 0},
    {"Gravillons", 0, 100, 175},
    {"Herbe", 0, 175, 0},
}};

// The Windows colour value of a row's swatch, `lighter` adding 50 to each component (no
// component of the table passes 205, so none goes past 255).
constexpr int surfaceSwatchColour(const SurfaceLegendRow& row, bool lighter) {
    const int add = lighter ? 50 : 0;
    return (row.red + add) + 256 * (row.green + add) + 65536 * (row.blue + add);
}

} // namespace orb
