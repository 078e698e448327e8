#pragma once
// ARINC 424 position texts: "N48433500E002225600", a 9-character latitude field (hemisphere,
// degrees, minutes, seconds, hundredths) then a 10-character longitude field (3-digit degrees).
// The latitude is always the first 9 characters and the longitude the last 10, so a longer text
// works as long as it starts and ends with those fields. Whether a record's position can be read
// at all, and where it is, is said by readArincPosition alone.
#include <optional>
#include <string>
#include <string_view>

namespace orb {

// A readable position: its two fields and where they put it.
struct ArincPosition {
    std::string latitude;  // the latitude field, "N48433500"
    std::string longitude; // the longitude field, "E002225600"
    double latDeg = 0;     // North positive, -90 to 90
    double lonDeg = 0;     // East positive, -180 to 180 (E180 and W180 both at the date line)
    // The same in single precision: what ConvertLatARINC and ConvertLonARINC give, for the readers
    // that have always taken them so.
    float latSingle = 0;
    float lonSingle = 0;

    // The two fields joined, the 19-character position: what the converters below read exactly
    // as the rule does.
    std::string text() const { return latitude + longitude; }
};

// The one rule for reading an aerodrome's position text (the text after "po"): every place that
// reads one calls this. Blanks and tabs at the end of the text are no part of it (an editor that
// pads its lines adds them). Without them, a text is readable when it holds at least 19
// characters, its first 9 are a well-formed latitude field and its last 10 a well-formed longitude
// field. A field is well formed when it is a capital hemisphere letter (N or S, E or W) and digits
// only (2 or 3 of degrees, then minutes, seconds and hundredths), with minutes and seconds up to
// 59 and the whole up to 90 degrees of latitude, 180 of longitude. So a text with something
// between its two fields ("N48433500 PARIS E002225600", 26 characters) reads at N48433500
// E002225600, and so do "N48433500E002225600 " and "N48433500E002225600<tab>", while a text with
// anything else after its longitude ("N48433500E002225600 PARIS") ends in no longitude field and
// does not; neither does a shorter text, whose fields would overlap, nor an empty one. The degrees
// are those the converters give on text().
std::optional<ArincPosition> readArincPosition(std::string_view text);

// What a page that writes a position as text writes of one readArincPosition refuses, so that no
// place is shown for it: "Position absente" for an empty text, else "Position illisible : « <the
// text> »".
std::string unreadablePositionText(std::string_view text);

// Latitude in signed degrees, North positive, single precision; magnitudes above 90 are held at
// 90. An empty text, or degrees or minutes that are not digits, give 0; seconds or hundredths that
// are not digits count as 0 seconds.
float ConvertLatARINC(std::string_view position);

// Longitude in signed degrees, East positive, single precision; no limit on the magnitude.
float ConvertLonARINC(std::string_view position);

// "latitude|longitude" in degrees, double precision, no limit: South negative but East NEGATIVE
// (the position cache turns it round). Numbers have up to 15 significant digits and a full stop;
// a coordinate whose degrees or minutes are not digits is left empty ("|" for an empty text).
std::string ConvertCooARINC2Dec(std::string_view position);

// Display text in degrees and tenths of minutes: "N48 43.6 E002 22.9". Tenths are rounded half
// to even; a rounding to the next minute carries into the minutes and, at 60, into the degrees.
// Empty when a field is not made of digits.
std::string FormateCooARINC(std::string_view position);

// The latitude field, the first 9 characters, and the longitude field, the last 10 characters; a
// shorter text is its own field.
std::string_view latitudeField(std::string_view position);
std::string_view longitudeField(std::string_view position);

// True for a 19-character text that readArincPosition reads.
bool isArincPosition(std::string_view position);

} // namespace orb
