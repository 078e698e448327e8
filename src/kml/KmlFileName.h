#pragma once
// Names typed by the user or read from outside files that become KML file names.
#include <string_view>

namespace orb::kml {

// True when `name` can be used as one plain file name in the data folder: not empty, not "." or
// "..", no "/" or "\", no control character, no ":" and none of the characters Windows refuses
// (the data folder is shared with Windows machines).
bool isPlainFileName(std::string_view name);

} // namespace orb::kml
