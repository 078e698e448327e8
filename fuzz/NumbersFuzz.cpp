// Numbers written with either decimal separator, and the casing of names: any text reads as a
// number (never NaN), and a name comes back with its slashes widened and no blanks at its ends.
#include "FuzzSupport.h"

#include "common/Numbers.h"

#include <cmath>

namespace {

void readText(std::string_view text) {
    using namespace orb;
    ORB_FUZZ_CHECK(!std::isnan(ValLocale(text)));
    ORB_FUZZ_CHECK(ValLocale(std::optional<std::string>(text)).has_value());

    ORB_FUZZ_CHECK(toLowerLatin(text).size() == text.size());
    for (bool keepFleetWords : {false, true}) {
        std::string name(text);
        const std::string cased = Polonaise(name, keepFleetWords);
        ORB_FUZZ_CHECK(cased.empty() || (cased.front() != ' ' && cased.back() != ' '));
        for (std::size_t i = name.find('/'); i != std::string::npos; i = name.find('/', i + 1)) {
            ORB_FUZZ_CHECK(i > 0 && name[i - 1] == ' ' && i + 1 < name.size() && name[i + 1] == ' ');
        }
    }
    PolonaiseSimple(std::string(text));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = orb::fuzz::asText(data, size);
    readText(text);
    for (std::string_view line : orb::fuzz::firstLines(text, 32)) {
        readText(line);
    }
    return 0;
}
