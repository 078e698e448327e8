#include "platform/CurlLibrary.h"

#include <map>
#include <mutex>

#include <dlfcn.h>

namespace orb {
namespace {

// The dynamic loader's last error, for this thread.
std::string loaderError() {
    const char* text = ::dlerror();
    return text ? text : "erreur inconnue";
}

// Sets `function` to `symbol` in `handle`, or `error` when the library lacks it.
template <typename Function>
void resolve(void* handle, const std::string& name, const char* symbol, Function& function,
             std::string& error) {
    if (!error.empty()) {
        return;
    }
    ::dlerror(); // forgets an earlier error
    function = reinterpret_cast<Function>(::dlsym(handle, symbol));
    if (!function) {
        error = std::string("fonction ") + symbol + " absente de la bibliothèque de transfert " + name +
                " : " + loaderError();
    }
}

CurlLibrary load(const std::string& name) {
    CurlLibrary library;
    void* handle = ::dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        library.error = "bibliothèque de transfert " + name + " introuvable : " + loaderError();
        return library;
    }
    decltype(&::curl_global_init) globalInit = nullptr;
    CurlFunctions& f = library.functions;
    resolve(handle, name, "curl_global_init", globalInit, library.error);
    resolve(handle, name, "curl_easy_init", f.easyInit, library.error);
    resolve(handle, name, "curl_easy_setopt", f.easySetopt, library.error);
    resolve(handle, name, "curl_easy_perform", f.easyPerform, library.error);
    resolve(handle, name, "curl_easy_getinfo", f.easyGetinfo, library.error);
    resolve(handle, name, "curl_easy_strerror", f.easyStrerror, library.error);
    resolve(handle, name, "curl_easy_cleanup", f.easyCleanup, library.error);
    if (!library.error.empty()) {
        library.functions = {};
        ::dlclose(handle);
        return library;
    }
    if (globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        library.functions = {}; // set up in part: stays loaded
        library.error = "bibliothèque de transfert " + name + " impossible à initialiser";
    }
    return library;
}

} // namespace

const CurlLibrary& curlLibrary(const std::string& name) {
    static std::mutex guard;
    static std::map<std::string, CurlLibrary> loaded; // by name; a node never moves
    const std::lock_guard lock(guard);
    auto found = loaded.find(name);
    if (found == loaded.end()) {
        found = loaded.emplace(name, load(name)).first;
    }
    return found->second;
}

} // namespace orb
