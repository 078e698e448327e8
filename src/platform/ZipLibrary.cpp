/*
 * Opens libzip by name at run time and fills a ZipFunctions table with the address of each
 * function the archives call. load performs one such opening, from the library's name to the
 * finished result; zipLibrary passes it to loadOnce, which keeps that result for later callers.
 */
#include "platform/ZipLibrary.h"

namespace orb {
namespace {

ZipLibrary load(const std::string& name) {
    SystemLibraryOpening opening(name, "d'archives zip");
    ZipFunctions f;
    // The symbol is plain text that the compiler cannot check against the field. A new function
    // needs both its field in ZipFunctions and its line here, naming the same libzip function;
    // without the line its pointer stays null.
    opening.resolve("zip_open", f.open);
    opening.resolve("zip_open_from_source", f.openFromSource);
    opening.resolve("zip_close", f.close);
    opening.resolve("zip_discard", f.discard);
    opening.resolve("zip_get_num_entries", f.getNumEntries);
    opening.resolve("zip_stat_init", f.statInit);
    opening.resolve("zip_stat_index", f.statIndex);
    opening.resolve("zip_file_get_external_attributes", f.fileGetExternalAttributes);
    opening.resolve("zip_fopen_index", f.fopenIndex);
    opening.resolve("zip_fread", f.fread);
    opening.resolve("zip_fclose", f.fclose);
    opening.resolve("zip_file_add", f.fileAdd);
    opening.resolve("zip_error_init", f.errorInit);
    opening.resolve("zip_error_fini", f.errorFini);
    opening.resolve("zip_source_buffer", f.sourceBuffer);
    opening.resolve("zip_source_buffer_create", f.sourceBufferCreate);
    opening.resolve("zip_source_keep", f.sourceKeep);
    opening.resolve("zip_source_free", f.sourceFree);
    opening.resolve("zip_source_open", f.sourceOpen);
    opening.resolve("zip_source_seek", f.sourceSeek);
    opening.resolve("zip_source_tell", f.sourceTell);
    opening.resolve("zip_source_read", f.sourceRead);
    opening.resolve("zip_source_close", f.sourceClose);
    return opening.result(f);
}

} // namespace

const ZipLibrary& zipLibrary(const std::string& name) {
    return loadOnce(name, &load);
}

} // namespace orb
