#pragma once
// The KML files of circles around listed aerodromes: ETOPS circles of one radius for all, or
// influence circles of each aerodrome's own radius (its "|CI" tag), as outlines or as filled,
// half-transparent polygons, each with a point placemark of the aerodrome.
#include "common/ListedText.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orb {

enum class CircleVariant { Outline, Filled };

// What the writer needs of a listed aerodrome.
struct CircleAerodrome {
    std::string position;                    // the record's position text, read by readArincPosition
    std::optional<double> influenceRadiusNm; // the number after "|CI" of its status record
};
// The aerodrome of a code; nullopt when the aerodrome list does not hold it (an error).
using CircleLookup = std::function<std::optional<CircleAerodrome>(const std::string& code)>;

// The radius rule: one radius for every aerodrome (ETOPS), or each one's influence radius.
struct CircleRadius {
    enum class Kind { Etops, Influence } kind = Kind::Etops;
    double etopsNm = 0.0; // the ETOPS radius in Nm, above 0
};

struct CircleFile {
    std::string baseName;               // file name without ".kml"; empty when nothing was drawn
    std::string document;               // the whole KML text (no final line end); empty likewise
    std::vector<std::string> drawn;     // codes drawn, in list order
    std::vector<std::string> errors;    // codes the aerodrome list does not hold, in list order
    std::vector<std::string> refusedPositions; // codes found whose position cannot be read, in list order
    std::string lastFound;              // the last listed code that was found
};

// The radius label "R=1260Nm " of a radius in Nm: a whole number without decimals, else up to 15
// significant digits with a full stop.
std::string circleRadiusLabel(double radiusNm);

// The ETOPS radius read from the user's answer: a number of nautical miles (a comma read as a
// full stop, "Nm" after it allowed); nullopt when the answer is anything else ("1e9", "-420"),
// not above 0, or beyond half the earth's circumference (10,800 Nm).
std::optional<double> etopsRadiusFromAnswer(std::string_view answer);

// A document name the user typed, kept to letters, digits, "_", "=" and "-".
std::string cleanDocumentName(std::string_view typed);

// Builds the circles file of the free list `lines` (one code per line; a line is used when it is,
// in upper case, one code of four characters: a blank after the code or two codes pass it over).
// Document name: `documentName` when not empty, else "Cercles_ETOPS" (ETOPS), "CI<code>" /
// "CI-<code>" (influence, outline / filled, a list of one line) or "Cercles_INFLUENCE". ETOPS
// files and titles add "_" and the radius label. Influence circles of radius 0 or none are passed
// over silently. `iconHref` is the icon of the point placemarks.
CircleFile buildCircleFile(const std::vector<std::string>& lines, const CircleLookup& lookup,
                           const CircleRadius& radius, CircleVariant variant, std::string_view documentName,
                           std::string_view iconHref);

// The name of the influence circle file of one code: "CI<code>" (outline) or "CI-<code>" (filled).
std::string influenceCircleName(CircleVariant variant, std::string_view code);

// The circle list's name (the box Text8) after influence circles were drawn over `lineCount`
// lines with the name `before` in it: the name of the one code drawn for a list of one line, empty
// for a list of several, and `before` when no circle was drawn.
std::string influenceNameAfter(const CircleFile& file, std::size_t lineCount, CircleVariant variant,
                               std::string_view before);

// The closing message of the codes left out: "3 Erreurs XXXX YYYY" (the codes not found), then on
// a line of its own "dont position illisible : LFPO" (the codes found whose position cannot be
// read); each line bounded as listedOnOneLine bounds it. An empty text when none.
ListedText circleErrorMessage(const CircleFile& file);

} // namespace orb
