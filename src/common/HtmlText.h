#pragma once
// Text put into the HTML pages the program writes: a name holding "<script>" or "&" stays text.
#include <string>
#include <string_view>

namespace orb {

// HTML text or attribute value, UTF-8 or any single-byte text kept as it is: & < > " ' become
// entities.
std::string escapeHtml(std::string_view text);

} // namespace orb
