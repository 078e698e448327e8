#pragma once
// The addresses of the maker's pages that the credit, help and splash labels open.
#include <functional>
#include <string>
#include <string_view>

namespace orb {

// Opens an address in the user's browser; the result is not checked (no browser, no page).
using PageOpener = std::function<void(const std::string& address)>;

// The maker's home page.
std::string makerHomePage();

// The contact page, its subject naming the program and its version: "sub" is "Orbelin V"
// followed by `version` ("2.4.17"), the blank written %20.
std::string makerContactPage(std::string_view version);

// The online help at its options section.
std::string onlineHelpOptionsPage();

} // namespace orb
