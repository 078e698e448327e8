#pragma once
// The reason a file or folder operation failed, in French, for the messages the user reads: the
// system's own texts are English ("Is a directory").
#include <string>
#include <system_error>

namespace orb {

// The reason for an errno value: the common cases in plain French (no such file, permission,
// disk full, not a folder, a folder where a file was expected, read-only medium); any other one
// as "erreur système <n>" followed by the system's text in parentheses.
std::string systemErrorText(int errnoValue);

// The same for an error code of the system or generic category; another category's own message.
std::string systemErrorText(const std::error_code& error);

} // namespace orb
