#pragma once
// Runs xmllint on a text and returns what it printed (empty: the text parsed silently). `html`
// parses as HTML; otherwise as XML, checked for well-formedness.
#include "support/TempDir.h"

#include <array>
#include <cstdio>
#include <string>
#include <string_view>

namespace orb::test {

inline std::string xmllintComplaints(std::string_view text, bool html) {
    TempDir dir;
    const auto file = dir.write(html ? "page.html" : "file.xml", text);
    const std::string command =
        std::string("xmllint ") + (html ? "--html " : "") + "--noout '" + file.string() + "' 2>&1";
    std::string output;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        std::array<char, 512> buffer{};
        while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe)) {
            output += buffer.data();
        }
        if (::pclose(pipe) != 0 && output.empty()) {
            output = "xmllint failed";
        }
    } else {
        output = "xmllint could not be started";
    }
    return output;
}

} // namespace orb::test
