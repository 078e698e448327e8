#pragma once
// The one writer of KML text: the file header, the list document that wraps a run's placemarks,
// the point placemarks and the single-point file. Every value is escaped here; plain values give
// the fixed markup byte for byte. Lines end with CR LF; the encoding declared is UTF-8.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orb::kml {

inline constexpr std::string_view kCrlf = "\r\n";
inline constexpr std::string_view kNamespace = "http://earth.google.com/kml/2.0";
inline constexpr std::string_view kDefaultDocumentName = "Orbelins";
inline constexpr std::string_view kBinderStyle = "placemark-green";

// The two header lines of every KML file, joined by CR LF (no CR LF after the second).
std::string fileHeader();

// The KML colour text (aabbggrr) of a colour swatch 0..6; empty for any other index.
std::string lineColour(int swatchIndex);
// The on-screen colour of swatch 0..6 as a Windows colour value (&HBBGGRR); 0 outside.
int swatchWindowsColour(int swatchIndex);

// A position refused by a placemark: the name and the position text as given.
struct RefusedPoint {
    std::string name;
    std::string position;
};

// The placemarks of one export run, in order. Each run owns its own list; it is written once,
// wrapped in the list document, and never shared between runs.
class PlacemarkList {
public:
    // A placemark with its own icon style ('WPT', scale 0.5, `iconHref`). A blank name or
    // latitude adds nothing and returns true; a position that is not a well-formed ARINC 424
    // position adds nothing, is remembered in refused() and returns false.
    bool addIconPoint(std::string_view name, std::string_view latitude, std::string_view longitude,
                      std::string_view iconHref);
    // A placemark with a description (`runwayText` with its line breaks turned into blanks, an
    // empty line, then each of `remarks` on its own line) and a reference to the style `styleId`.
    bool addDescribedPoint(std::string_view name, std::string_view latitude, std::string_view longitude,
                           std::string_view runwayText, const std::vector<std::string>& remarks,
                           std::string_view styleId);
    // A placemark text built elsewhere with this file's helpers (rings, lines), ending with CR LF.
    void appendPlacemark(std::string text);

    bool empty() const { return text_.empty(); }
    const std::string& text() const { return text_; }
    const std::vector<RefusedPoint>& refused() const { return refused_; }

    // The list document named `documentName`: header, document name, the placemarks, the end.
    // `styles` (style declarations, each ending with CR LF) go before the placemarks.
    std::string document(std::string_view documentName, std::string_view styles = {}) const;

private:
    // Appends one point placemark: the name, `styleAndDescription`, the point.
    bool addPoint(std::string_view name, std::string_view latitude, std::string_view longitude,
                  const std::string& styleAndDescription);
    std::string text_;
    std::vector<RefusedPoint> refused_;
};

// The declaration of the binder style: a green tint over `iconHref`.
std::string binderStyle(std::string_view iconHref);

// The single-point document of one placemark named `name` with its own icon style; nullopt for a
// blank name or latitude and for a position that is not a well-formed ARINC 424 position.
std::optional<std::string> singlePointDocument(std::string_view name, std::string_view latitude,
                                               std::string_view longitude, std::string_view iconHref);

// The bytes of a KML file: the text followed by one CR LF; the second form appends to the text
// it is given instead of copying it.
std::string fileBytes(std::string_view text);
std::string fileBytes(std::string&& text);

} // namespace orb::kml
