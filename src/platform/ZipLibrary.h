#pragma once
// libzip, loaded at the first archive written or unpacked instead of with the program: it and the
// cryptography library it needs cost start-up time on every run, and most sessions touch no
// archive. The libzip header still gives the types and constants.
#include "platform/SystemLibrary.h"

#include <zip.h>

#include <string>

namespace orb {

// The libzip functions the archives call, resolved in the loaded library.
struct ZipFunctions {
    decltype(&::zip_open) open = nullptr;
    decltype(&::zip_open_from_source) openFromSource = nullptr;
    decltype(&::zip_close) close = nullptr;
    decltype(&::zip_discard) discard = nullptr;
    decltype(&::zip_get_num_entries) getNumEntries = nullptr;
    decltype(&::zip_stat_init) statInit = nullptr;
    decltype(&::zip_stat_index) statIndex = nullptr;
    decltype(&::zip_file_get_external_attributes) fileGetExternalAttributes = nullptr;
    decltype(&::zip_fopen_index) fopenIndex = nullptr;
    decltype(&::zip_fread) fread = nullptr;
    decltype(&::zip_fclose) fclose = nullptr;
    decltype(&::zip_file_add) fileAdd = nullptr;
    decltype(&::zip_error_init) errorInit = nullptr;
    decltype(&::zip_error_fini) errorFini = nullptr;
    decltype(&::zip_source_buffer) sourceBuffer = nullptr;
    decltype(&::zip_source_buffer_create) sourceBufferCreate = nullptr;
    decltype(&::zip_source_keep) sourceKeep = nullptr;
    decltype(&::zip_source_free) sourceFree = nullptr;
    decltype(&::zip_source_open) sourceOpen = nullptr;
    decltype(&::zip_source_seek) sourceSeek = nullptr;
    decltype(&::zip_source_tell) sourceTell = nullptr;
    decltype(&::zip_source_read) sourceRead = nullptr;
    decltype(&::zip_source_close) sourceClose = nullptr;
};

using ZipLibrary = LoadedLibrary<ZipFunctions>;

// The standard name of libzip's run-time library.
inline constexpr const char* kZipLibraryName = "libzip.so.4";

// `name` loaded (dlopen, its own symbols kept local) and its functions resolved the first time it
// is asked for; later calls, from any thread, return that same result, a failure included. The
// library is never unloaded once it serves.
const ZipLibrary& zipLibrary(const std::string& name = kZipLibraryName);

} // namespace orb
