#pragma once
// Runway surface classes and the colours the runway chart and the runway thumbnail paint them
// in: the surface word taken out of a runway data text ("0revtASPHALTpcn85/F/B/W/T"), its class
// colour from the table CouleursRevetement, and the two shades a runway is drawn with.
#include <string>
#include <string_view>

namespace orb {

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The Windows colour value of RGB(red, green, blue), each component held within 0..255.
int windowsColour(const Rgb& colour);

// The chart knows every row of the table; the thumbnail a subset, with its own colour for
// "UNKNOWN".
enum class SurfaceTable { Chart, Thumbnail };

// The colour given to an unlisted or empty surface.
inline constexpr Rgb kUnlistedSurface{175, 0, 0};

struct SurfaceClass {
    std::string surface;     // the word looked up: trimmed, upper case ("META" for METAL on the chart)
    std::string displayText; // the word in title case, "Non renseigné" for an empty surface
    Rgb colour;
    bool listed = false; // a row of the table holds the word
    std::string logLine; // chart only, unlisted non-empty word: the word, a blank, the ICAO code
};

// ClasseRevetement: the surface of a runway data text is the text after its first "revt" (from
// the fourth character when there is none) up to its first "pcn" (to the end when there is
// none). A "pcn" before the surface's start gives the empty surface. Never fails: every text ends
// on a row or on 175, 0, 0. `icao` is the aerodrome's code, for the log line.
SurfaceClass ClasseRevetement(std::string_view runwayDataText, SurfaceTable table,
                              std::string_view icao = {});

// The pavement strength of a runway data text: what follows its first "pcn"; empty without one.
std::string pavementStrength(std::string_view runwayDataText);

// The shades of one runway, as Windows colour values: the runway line in `base`, the stretch
// before a displaced threshold in `light`.
struct RunwayShades {
    int base = 0;
    int light = 0;
};

// TeintesPiste: a runway strictly shorter than the threshold (metres) is short and drawn paler
// (+50 base, +80 light); any other takes the class colour and +15 for the light shade. Components
// above 255 are held at 255.
RunwayShades TeintesPiste(const Rgb& classColour, double lengthM, double thresholdM);

} // namespace orb
