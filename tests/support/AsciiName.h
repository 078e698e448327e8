#pragma once
// A French text as a test's name: its ASCII letters and digits, accents taken off ("Lexportdespistes"
// for "L'export des pistes").
#include <QString>

#include <string>

namespace orb::test {

inline std::string asciiName(const std::string& text) {
    std::string name;
    for (const QChar c : QString::fromStdString(text).normalized(QString::NormalizationForm_D)) {
        if (c.isLetterOrNumber() && c.unicode() < 128) {
            name += static_cast<char>(c.unicode());
        }
    }
    return name;
}

} // namespace orb::test
