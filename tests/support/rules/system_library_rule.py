"""A library's functions are found by their names one way: the platform layer's library loader
(SystemLibraryOpening, platform/SystemLibrary.h) opens a library by its name and takes the functions
a caller lists, each by its name, so that the places that load a library are few and named below. A
function found by its name elsewhere (dlsym, Qt's QLibrary) is a call no other rule sees: the source
names it in a string, and the build names the lookup, not the function (the C library's own system
or fopen, taken by name, passes every other check).

Seen by neither check: a second library or function a macro names in a file exempted below (its
object names the opening once for both), and a library's symbol table read as a file and walked by
hand. The exemptions name the few files that open a library, each with the library it opens, and
tests/platform/SystemLibraryTest.cpp holds the layer itself: they are the guard there."""

RULE = ("a library's function is found by its name only through the platform layer's library loader "
        "(SystemLibraryOpening), by the places named below: a function found by its name elsewhere is "
        "a call no other rule can see")
CALL = "SystemLibraryOpening (platform/SystemLibrary.h), from a place EXEMPT names with the library it opens"
PATTERNS = [
    # The dynamic loader's own lookups and openings.
    r"(?<![\w.>])(?:::\s*)?(?:dlsym|dlvsym|dlopen|dlmopen|dlinfo|dl_iterate_phdr)\s*\(",
    # Qt's: a library, a plugin.
    r"\bQ(?:Library|PluginLoader)\b(?!>)",
    # The layer itself, opened by a place of its own: each place names its library below.
    r"\bSystemLibraryOpening\b(?!>)",
]
# The same lookups as the build's object files name them, whatever the source's spelling.
SYMBOLS = [
    r"dlsym|dlvsym|dlopen|dlmopen|dlinfo|dl_iterate_phdr",
    r"QLibrary::(?:QLibrary|load|resolve|setFileName|setFileNameAndVersion)\(.*",
    r"QPluginLoader::(?:QPluginLoader|load|instance|setFileName)\(.*",
    r"orb::SystemLibraryOpening::SystemLibraryOpening\(.*",
]
HOME = ["platform/SystemLibrary.cpp", "platform/SystemLibrary.h"]
EXEMPT = {
    "platform/CurlLibrary.cpp: SystemLibraryOpening opening(name, \"de transfert\")":
        "libcurl, opened at the first transfer: its functions are the ones CurlFunctions lists",
    "platform/ZipLibrary.cpp: SystemLibraryOpening opening(name, \"d'archives zip\")":
        "libzip, opened at the first archive: its functions are the ones ZipFunctions lists",
    "platform/FontsAhead.cpp: ::dlopen(\"libfontconfig.so.1\", RTLD_NOW | RTLD_NOLOAD)":
        "the toolkit's font library, looked up among those already loaded (never loaded here)",
    "platform/FontsAhead.cpp: ::dlsym(library, \"FcInit\")":
        "the font library's own set-up, run ahead on a thread of its own",
    "webpanel/ui/WebPanel.cpp: QLibrary library(place);":
        "the program's own browser library, from the program's folder (or the build's, for the "
        "tests), whole, and its one entry point kMakeBrowserSymbol",
}
# The browser library's opening and lookup, which the object names apart from the statement that
# made the QLibrary.
OBJECT_EXEMPT = {
    "webpanel/ui/WebPanel.cpp: load": "the browser library's opening (QLibrary library, above)",
    "webpanel/ui/WebPanel.cpp: resolve": "the browser library's entry point (QLibrary library, above)",
}
