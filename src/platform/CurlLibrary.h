#pragma once
// libcurl, loaded at the first transfer instead of with the program: the library and the two
// dozen it needs (TLS, Kerberos, LDAP, SSH…) cost start-up time on every run, and many sessions
// transfer nothing. The curl headers still give the types and constants.
#include "platform/SystemLibrary.h"

#include <curl/curl.h>

#include <string>

namespace orb {

// The libcurl functions the transfers call, resolved in the loaded library.
struct CurlFunctions {
    decltype(&::curl_easy_init) easyInit = nullptr;
    decltype(&::curl_easy_setopt) easySetopt = nullptr; // variadic, as in curl.h
    decltype(&::curl_easy_perform) easyPerform = nullptr;
    decltype(&::curl_easy_getinfo) easyGetinfo = nullptr; // variadic, as in curl.h
    decltype(&::curl_easy_strerror) easyStrerror = nullptr;
    decltype(&::curl_easy_cleanup) easyCleanup = nullptr;
};

using CurlLibrary = LoadedLibrary<CurlFunctions>;

// The standard name of libcurl's run-time library.
inline constexpr const char* kCurlLibraryName = "libcurl.so.4";

// `name` loaded (dlopen, its own symbols kept local), its functions resolved and libcurl set up
// (curl_global_init) the first time it is asked for; later calls, from any thread, return that
// same result, a failure included. The library is never unloaded.
const CurlLibrary& curlLibrary(const std::string& name = kCurlLibraryName);

} // namespace orb
