#pragma once
// The texts that go into a KML file: values escaped for XML and HTML, decimal degrees without
// exponent, and the "lon,lat" coordinate pair of an ARINC 424 position.
#include <optional>
#include <string>
#include <string_view>

namespace orb::kml {

// XML element text: "&", "<" and ">" become entities; control characters that XML 1.0 forbids
// (below 0x20 except tab, line feed and carriage return) are dropped. Plain text is unchanged.
std::string escapeText(std::string_view value);
// An attribute value (quoted with ' or "): escapeText plus both quote characters as entities.
std::string escapeAttribute(std::string_view value);
// A CDATA section holding `value` whole: every "]]>" is split over two sections, forbidden
// control characters are dropped.
std::string cdata(std::string_view value);
// A value put into the text of a balloon's HTML: "&", "<" and ">" become entities (values never go
// into an HTML attribute), forbidden controls are dropped. Apart from the pages' escapeHtml
// (common/HtmlText.h) because the balloon sits in an XML 1.0 file, which cannot hold those
// controls at all, and quotes in it stay as published.
std::string escapeHtml(std::string_view value);

// `text` with every CR LF replaced by `replacement`.
std::string replaceLineBreaks(std::string_view text, std::string_view replacement);

// `value` in decimal with at most 15 significant digits, a full stop, no exponent, no trailing
// zeros or point ("45.5", "0", "0.00000277777777777778"). Not a number or infinite gives "0".
std::string decimalText(double value);

// Signed decimal degrees text of an ARINC latitude (9 characters: N/S, DDMMSS, hundredths) or
// longitude (10 characters: E/W, DDDMMSS, hundredths): "-" in front for S or W, also for a value
// of 0 ("-0"). nullopt when the field is not a hemisphere letter (capital) and digits.
std::optional<std::string> arincLatitudeText(std::string_view latitude);
std::optional<std::string> arincLongitudeText(std::string_view longitude);

// The KML coordinate pair "lon,lat" of an ARINC latitude and longitude; nullopt unless the two
// together form a well-formed position (isArincPosition: a lower-case "s" is refused too).
std::optional<std::string> arincCoordinates(std::string_view latitude, std::string_view longitude);

} // namespace orb::kml
