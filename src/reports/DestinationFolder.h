#pragma once
// The printable folder of runway thumbnails of a list of aerodromes, "Dossier.html": a title, the
// optional plot of a destination and its alternates, then the thumbnails two to a row and four to
// a printed page. A code the cycle lacks is named in its cell instead of a picture.
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace orb {

// The codes of a list written "LFPG|LFPO|..." (or one per line): every non-empty part, trimmed
// and in upper case, the last one too when the list does not end with "|".
std::vector<std::string> destinationFolderCodes(std::string_view list);

// The page. `missing` holds the codes that have no record in the cycle; `withPlot` puts
// "Destination.jpg" at the head with the first two codes under it.
std::string destinationFolderHtml(const std::vector<std::string>& codes, std::string_view title, bool withPlot,
                                  const std::set<std::string>& missing);

} // namespace orb
