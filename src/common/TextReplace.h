#pragma once
// Replacing every occurrence of a text inside another, as the program's rules write it.
#include <string>
#include <string_view>

namespace orb {

// Every occurrence of `find` in `text`, searched left to right without overlap, replaced by
// `with` (letter case significant). An empty `find` leaves the text as it is.
std::string Replace(std::string_view text, std::string_view find, std::string_view with);

} // namespace orb
