/*
 * Opens a shared library by name at run time, looks up its functions and words what went wrong in
 * French. The constructor loads it, address is then called for each function, and fail records a
 * reason found by the caller. All share error_, which keeps the first failure and stops later
 * lookups.
 */
#include "platform/SystemLibrary.h"

#include <fstream>
#include <regex>
#include <utility>
#include <vector>

#include <dlfcn.h>
#include <link.h>

namespace orb {
namespace {

// The dynamic loader's last error, for this thread.
std::string loaderError() {
    // dlerror forgets the error once read, so each failure must be read just once, and it returns
    // null when none is pending.
    const char* text = ::dlerror();
    return text ? text : "erreur inconnue";
}

} // namespace

// Returns the first file named in the text other than the library itself. For "libY.so.1", the
// text "/usr/lib/libX.so.6: version ... not found" gives "libX.so.6"; for "libX.so.6" the same
// text gives an empty string, meaning that the library itself is at fault.
std::string dependencyAtFault(const std::string& library, const std::string& loaderText) {
    // The loader names the file it could not use before a colon ("libX.so.6: cannot open shared
    // object file", "/usr/lib/libX.so.6: version `Qt_6.5' not found"), whatever its language.
    static const std::regex named(R"(([^\s:()'"`]+\.so(\.[0-9]+)*) ?:)");
    const std::string own = std::filesystem::path(library).filename().string();
    for (std::sregex_iterator it(loaderText.begin(), loaderText.end(), named), end; it != end; ++it) {
        const std::string file = std::filesystem::path((*it)[1].str()).filename().string();
        if (file != own) {
            return file;
        }
    }
    return {};
}

// Checks, without loading it, that the file is a shared object of this process's word size and
// that the program header table and every segment lie within its length, which a truncated copy
// fails.
bool isWholeLibraryFile(const std::filesystem::path& path) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    std::ifstream in(path, std::ios::binary);
    ElfW(Ehdr) header{};
    if (ec || !in.read(reinterpret_cast<char*>(&header), sizeof header)) {
        return false;
    }
    constexpr unsigned char ownClass = sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32;
    // The offset is compared with the size before the subtraction, which would otherwise wrap
    // around; adding offset and length instead could overflow.
    if (std::char_traits<char>::compare(reinterpret_cast<const char*>(header.e_ident), ELFMAG, SELFMAG) !=
            0 ||
        header.e_ident[EI_CLASS] != ownClass || header.e_type != ET_DYN ||
        header.e_phentsize != sizeof(ElfW(Phdr)) || header.e_phoff > size ||
        std::uintmax_t{header.e_phnum} * sizeof(ElfW(Phdr)) > size - header.e_phoff) {
        return false;
    }
    std::vector<ElfW(Phdr)> segments(header.e_phnum);
    in.seekg(static_cast<std::streamoff>(header.e_phoff));
    if (!in.read(reinterpret_cast<char*>(segments.data()),
                 static_cast<std::streamsize>(segments.size() * sizeof(ElfW(Phdr))))) {
        return false;
    }
    for (const ElfW(Phdr) & segment : segments) {
        // With a size of 1000, a segment at 800 may hold at most 200 bytes; one of 300 is refused.
        if (segment.p_offset > size || segment.p_filesz > size - segment.p_offset) {
            return false;
        }
    }
    return true;
}

SystemLibraryOpening::SystemLibraryOpening(std::string name, std::string kind)
    : name_(std::move(name)), kind_(std::move(kind)) {
    // RTLD_NOW resolves the functions at once, so an unusable dependency shows here and not at a
    // first call; RTLD_LOCAL keeps the library's symbols out of the lookups of others.
    handle_ = ::dlopen(name_.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        const std::string loaderText = loaderError();
        const std::string dependency = dependencyAtFault(name_, loaderText);
        error_ = dependency.empty()
                     ? "bibliothèque " + kind_ + " " + name_ + " introuvable : " + loaderText
                     : "bibliothèque " + kind_ + " " + name_ + " inutilisable : la bibliothèque " +
                           dependency + " dont elle dépend est absente ou d'une autre version";
    }
}

SystemLibraryOpening::~SystemLibraryOpening() {
    // Closed only after a failed lookup. With no error the library stays loaded, so the addresses
    // handed out remain valid after this object; after fail it stays loaded too.
    if (handle_ && !error_.empty() && !keepLoaded_) {
        ::dlclose(handle_);
    }
}

void* SystemLibraryOpening::address(const char* symbol) {
    // This also covers a failed load, where handle_ is null.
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
    // A reason given after an earlier failure is dropped, and keepLoaded_ then stays as it was.
    if (error_.empty()) {
        error_ = "bibliothèque " + kind_ + " " + name_ + " " + why;
        keepLoaded_ = true;
    }
}

} // namespace orb
