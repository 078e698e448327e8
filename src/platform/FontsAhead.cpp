#include "platform/FontsAhead.h"

#include <dlfcn.h>

namespace orb {

std::jthread loadFontConfigurationAhead() {
    // The library the toolkit's text rendering loads with the program: looked up, never loaded here.
    void* library = ::dlopen("libfontconfig.so.1", RTLD_NOW | RTLD_NOLOAD);
    if (library == nullptr) {
        return {};
    }
    using Init = int (*)();
    const auto init = reinterpret_cast<Init>(::dlsym(library, "FcInit"));
    if (init == nullptr) {
        ::dlclose(library);
        return {};
    }
    // The configuration it loads is the library's current one, which the toolkit then uses; a
    // toolkit that asks for it before this ends loads it itself, as it would have anyway.
    return std::jthread([library, init] {
        init();
        ::dlclose(library);
    });
}

} // namespace orb
