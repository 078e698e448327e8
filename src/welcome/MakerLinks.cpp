#include "welcome/MakerLinks.h"

namespace orb {
namespace {

// The maker's site; every page of the program hangs from it. The real address is set when the
// program is packaged for an airline; this reserved name never reaches anyone's server.
constexpr std::string_view kMakerSite = "https://orbelins.invalid/";

} // namespace

std::string makerHomePage() {
    return std::string(kMakerSite);
}

std::string makerContactPage(std::string_view version) {
    return std::string(kMakerSite) + "contacter.php?sub=Orbelin%20V" + std::string(version);
}

std::string onlineHelpOptionsPage() {
    return std::string(kMakerSite) + "aide.html#opti";
}

} // namespace orb
