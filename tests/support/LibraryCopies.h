#pragma once
// Shared libraries that the loader cannot use, made from real ones: a copy that looks for a
// library it depends on under a name no system has, and a copy cut short.
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <filesystem>
#include <string>

namespace orb::test {

// The file of the loaded library that holds `address` (a function of it).
inline std::filesystem::path libraryHolding(const void* address) {
    Dl_info info{};
    if (::dladdr(address, &info) == 0 || !info.dli_fname) {
        ADD_FAILURE() << "no library holds that address";
        return {};
    }
    return std::filesystem::canonical(info.dli_fname);
}

// The file of the system library `name` ("libz.so.1"), found through one of its functions.
inline std::filesystem::path systemLibraryFile(const char* name, const char* function) {
    void* handle = ::dlopen(name, RTLD_NOW | RTLD_LOCAL);
    void* address = handle ? ::dlsym(handle, function) : nullptr;
    if (!address) {
        ADD_FAILURE() << name << " or its " << function << " is missing";
        return {};
    }
    return libraryHolding(address);
}

// Writes at `copy` the library `library` asking for `absent` in place of the library it depends on,
// `dependency` (both names of one length, so that the file keeps its layout).
inline void copyWithDependencyRenamed(const std::filesystem::path& library, const std::filesystem::path& copy,
                                      const std::string& dependency, const std::string& absent) {
    ASSERT_EQ(dependency.size(), absent.size());
    std::string bytes = readFile(library);
    const std::string wanted = dependency + '\0';
    std::size_t replaced = 0;
    for (std::size_t at = bytes.find(wanted); at != std::string::npos; at = bytes.find(wanted, at)) {
        bytes.replace(at, absent.size(), absent);
        ++replaced;
    }
    ASSERT_GT(replaced, 0u) << library << " does not name " << dependency;
    std::filesystem::create_directories(copy.parent_path());
    std::ofstream(copy, std::ios::binary) << bytes;
}

// Writes at `copy` the first `length` bytes of the library `library`, as an interrupted copy leaves it.
inline void copyCutShort(const std::filesystem::path& library, const std::filesystem::path& copy,
                         std::size_t length) {
    const std::string bytes = readFile(library);
    ASSERT_LT(length, bytes.size());
    std::filesystem::create_directories(copy.parent_path());
    std::ofstream(copy, std::ios::binary) << bytes.substr(0, length);
}

} // namespace orb::test
