/*
 * Resolves libcurl's functions by name into one table and runs the library's global set-up before
 * that table is handed out, with loadOnce standing between load and the callers.
 */
#include "platform/CurlLibrary.h"

namespace orb {
namespace {

CurlLibrary load(const std::string& name) {
    SystemLibraryOpening opening(name, "de transfert");
    decltype(&::curl_global_init) globalInit = nullptr;
    CurlFunctions f;
    opening.resolve("curl_global_init", globalInit);
    opening.resolve("curl_easy_init", f.easyInit);
    opening.resolve("curl_easy_setopt", f.easySetopt);
    opening.resolve("curl_easy_perform", f.easyPerform);
    opening.resolve("curl_easy_getinfo", f.easyGetinfo);
    opening.resolve("curl_easy_strerror", f.easyStrerror);
    opening.resolve("curl_easy_cleanup", f.easyCleanup);
    // The set-up is called only when no error is recorded, since globalInit may still be null
    // after a failed resolve.
    if (opening.error().empty() && globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        opening.fail("impossible à initialiser");
    }
    return opening.result(f);
}

} // namespace

const CurlLibrary& curlLibrary(const std::string& name) {
    return loadOnce(name, &load);
}

} // namespace orb
