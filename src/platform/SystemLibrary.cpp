#include "platform/SystemLibrary.h"

#include <utility>

#include <dlfcn.h>

namespace orb {
namespace {

// The dynamic loader's last error, for this thread.
std::string loaderError() {
    const char* text = ::dlerror();
    return text ? text : "erreur inconnue";
}

} // namespace

SystemLibraryOpening::SystemLibraryOpening(std::string name, std::string kind)
    : name_(std::move(name)), kind_(std::move(kind)) {
    handle_ = ::dlopen(name_.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        error_ = "bibliothèque " + kind_ + " " + name_ + " introuvable : " + loaderError();
    }
}

SystemLibraryOpening::~SystemLibraryOpening() {
    if (handle_ && !error_.empty() && !keepLoaded_) {
        ::dlclose(handle_);
    }
}

void* SystemLibraryOpening::address(const char* symbol) {
    if (!error_.empty()) {
        return nullptr;
    }
    ::dlerror(); // forgets an earlier error
    void* found = ::dlsym(handle_, symbol);
    if (!found) {
        error_ = std::string("fonction ") + symbol + " absente de la bibliothèque " + kind_ + " " + name_ +
                 " : " + loaderError();
    }
    return found;
}

void SystemLibraryOpening::fail(const std::string& why) {
    if (error_.empty()) {
        error_ = "bibliothèque " + kind_ + " " + name_ + " " + why;
        keepLoaded_ = true;
    }
}

} // namespace orb
