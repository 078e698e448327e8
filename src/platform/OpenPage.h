#pragma once
// Opening an address with the desktop's browser, the program's stand-in for the shell's "open".
#include <string>

namespace orb {

// Asks the desktop to open `address`; false when it could not hand it over. Callers may ignore
// the result: a missing browser shows nothing.
bool openPage(const std::string& address);

} // namespace orb
