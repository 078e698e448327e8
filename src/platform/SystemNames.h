#pragma once
// Names of this computer and of the user running the program.
#include <string>

namespace orb {

// The host name; 250 blanks when the system cannot tell it.
std::string NomMachine();

// The login name of the user; empty when the system cannot tell it.
std::string NomUtilisateur();

} // namespace orb
