#pragma once
// A system library opened at its first use instead of with the program (dlopen), and the
// functions taken from it, with a French reason when it cannot serve: the libraries a session
// may never use (transfers, archives) then cost nothing at start-up.
#include <filesystem>
#include <map>
#include <mutex>
#include <string>

namespace orb {

// The library that `loaderText` (the dynamic loader's words on a failed opening of `library`, a
// name or a path) names as missing or unusable when it is not `library` itself: the file name of a
// library it depends on; empty when the loader names none but `library`.
std::string dependencyAtFault(const std::string& library, const std::string& loaderText);

// Whether the file at `path` is whole as a shared library of this machine: its ELF header and
// every segment the loader maps lie within the file. Checked before a library of the program's own
// is opened: the loader maps a truncated library's segments past the file's end, and the process
// dies at their first use.
bool isWholeLibraryFile(const std::filesystem::path& path);

// A library opened at its first use: its functions, or why it cannot serve.
template <typename Functions> struct LoadedLibrary {
    Functions functions; // all set when `error` is empty
    std::string error;   // French, names the library: why it cannot be used
};

// One library being opened: resolve() each function, then error() says whether it serves. A
// library that lacks a function is closed when this object goes; any other stays loaded for the
// life of the process (its functions are kept elsewhere).
class SystemLibraryOpening {
  public:
    // Opens `name` (its symbols kept local); `kind` names it in messages ("de transfert" gives
    // "bibliothèque de transfert libcurl.so.4 introuvable : …", or, when the loader names a
    // library it depends on, "… inutilisable : la bibliothèque libnghttp2.so.14 dont elle dépend
    // est absente ou d'une autre version").
    SystemLibraryOpening(std::string name, std::string kind);
    ~SystemLibraryOpening();
    SystemLibraryOpening(const SystemLibraryOpening&) = delete;
    SystemLibraryOpening& operator=(const SystemLibraryOpening&) = delete;

    // Sets `function` to `symbol`, or to null with the error when the library lacks it.
    template <typename Function> void resolve(const char* symbol, Function& function) {
        function = reinterpret_cast<Function>(address(symbol));
    }
    // Marks the library as unusable after all (its set-up failed): `why` follows its name. It
    // stays loaded, since its set-up may have left something behind.
    void fail(const std::string& why);
    // Empty while the library serves, else why not (French, names the library).
    const std::string& error() const { return error_; }
    // What the opening gives: `functions` when the library serves, else none and the reason.
    template <typename Functions> LoadedLibrary<Functions> result(const Functions& functions) const {
        return error_.empty() ? LoadedLibrary<Functions>{functions, {}}
                              : LoadedLibrary<Functions>{{}, error_};
    }

  private:
    void* address(const char* symbol);

    std::string name_;
    std::string kind_;
    void* handle_ = nullptr;
    bool keepLoaded_ = false;
    std::string error_;
};

// `load(name)` run once per name, the first time it is asked for; later calls, from any thread,
// return that same result, a failure included.
template <typename Library>
const Library& loadOnce(const std::string& name, Library (*load)(const std::string&)) {
    static std::mutex guard;
    static std::map<std::string, Library> loaded; // a node never moves
    const std::lock_guard lock(guard);
    auto found = loaded.find(name);
    if (found == loaded.end()) {
        found = loaded.emplace(name, load(name)).first;
    }
    return found->second;
}

} // namespace orb
