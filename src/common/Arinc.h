#pragma once
// ARINC 424 position texts: "N48433500E002225600", a 9-character latitude field (hemisphere,
// degrees, minutes, seconds, hundredths) then a 10-character longitude field (3-digit degrees).
// The latitude is always the first 9 characters and the longitude the last 10, so a longer text
// works as long as it starts and ends with those fields.
#include <string>
#include <string_view>

namespace orb {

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

// True for a well-formed 19-character position: N or S and 8 digits, E or W and 9 digits.
bool isArincPosition(std::string_view position);

} // namespace orb
