#pragma once
// Builds rows of a programme file (Programme<cycle>.csv) for the tests: 24 ";"-separated fields,
// the destination in field 0, its IATA code in 1, alternates from 2, the type in 15 and the
// sister airline's mark in 23; ended by CR LF.
#include <string>
#include <vector>

namespace orb::test {

inline std::string programmeFileRow(const char* destination, const char* iata, const std::vector<const char*>& alternates,
                                    const char* type, const char* kivo = "") {
    std::vector<std::string> fields(24);
    fields[0] = destination;
    fields[1] = iata;
    for (std::size_t i = 0; i < alternates.size(); ++i) {
        fields[2 + i] = alternates[i];
    }
    fields[15] = type;
    fields[23] = kivo;
    std::string text;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        text += (i ? ";" : "") + fields[i];
    }
    return text + "\r\n";
}

} // namespace orb::test
