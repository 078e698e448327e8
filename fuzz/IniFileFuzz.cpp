// The profile (INI) reader: any text is parsed and searched for any section and key. The names asked for are
// taken from the input itself (its section headers and keys, also in other letter cases and with
// blanks around them) so that lookups reach the values, not only the misses.
#include "FuzzSupport.h"

#include "common/IniFile.h"
#include "common/TextFile.h"
#include "common/VbText.h"
#include "common/Windows1252.h"

#include <utility>

namespace {

// Characters of a UTF-8 text: every byte that does not continue a sequence.
std::size_t characterCount(std::string_view text) {
    std::size_t n = 0;
    for (char c : text) {
        n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }
    return n;
}

std::string lowerAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orb;
    // LitINI decodes the file from Windows-1252 before it looks for the value.
    const std::string text = decodeWindows1252(fuzz::asText(data, size));

    // Up to 4 section names and 6 keys, and the empty name of each.
    std::vector<std::string> sections{""};
    std::vector<std::string> keys{""};
    for (std::string_view line : fuzz::firstLines(text, 64)) {
        if (!line.empty() && line.front() == '[') {
            const std::size_t close = line.find(']');
            if (sections.size() < 5) {
                sections.emplace_back(line.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
            }
        } else if (const std::size_t equals = line.find('='); equals != std::string_view::npos && keys.size() < 7) {
            keys.emplace_back(line.substr(0, equals));
        }
    }

    std::vector<std::pair<std::string, std::string>> asked;
    for (const std::string& section : sections) {
        for (const std::string& key : keys) {
            asked.emplace_back(section, key);
        }
    }
    // The same names in other letter cases and with blanks around them find the same values.
    const IniProfile profile = IniProfile::parse(text);
    for (std::size_t i = 0; i < asked.size(); ++i) {
        const auto& [section, key] = asked[i];
        const std::string value = profile.value(section, key);
        ORB_FUZZ_CHECK(characterCount(value) <= 254);
        ORB_FUZZ_CHECK((profile.find(section, key) != nullptr) || value.empty());
        if (i < 8) {
            ORB_FUZZ_CHECK(profile.value(toUpperAscii(section), lowerAscii(key)) == value);
            ORB_FUZZ_CHECK(profile.value(" " + section + "\t", "\t" + key + " ") == value);
        }
    }
    // Every line of the text is kept, before the first section or in one.
    std::size_t kept = profile.leadingLines().size();
    for (const IniProfile::Section& section : profile.sections()) {
        kept += 1 + section.lines.size();
    }
    ORB_FUZZ_CHECK(kept == splitLines(text).size());
    return 0;
}
