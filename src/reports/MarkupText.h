#pragma once
// Escaping text for the pages and XML files the reports write: every field, list line and
// attribute goes through one of these (HTML through escapeHtml), so a name holding "<script>" or
// "&" stays text.
#include "common/HtmlText.h"

#include <string>
#include <string_view>

namespace orb {

// XML text or attribute value as ASCII: & < > " ' become entities and every character outside
// ASCII a numeric reference ("é" gives "&#233;"). Malformed UTF-8 bytes are taken as
// Windows-1252 characters. Control characters other than tab, CR and LF become blanks (XML 1.0
// has no way to write them).
std::string xmlEscapeAscii(std::string_view utf8);

// Every character outside ASCII as a numeric reference; & < > " ' left as they are (for text
// that already holds markup or references).
std::string asciiWithReferences(std::string_view utf8);

} // namespace orb
