"""Every output file is written one way: its bytes made in memory, written to a temporary file of
its own created exclusively beside the target, then renamed over the target. A file opened for
writing by its name (a picture saved on a path, a stream, a file opened with a write mode) follows
a link planted at that name, in a data folder others can write to, and leaves half a file when
the program is stopped or the disk fills. So does a file opened by the system's own open, cut to a
size where it lies, or a link made beside the outputs, which a later write by its name follows; and
a write mode is one whatever makes it, a name or an expression.

Seen by neither check: a write mode computed where the source names no mode nor cast (an open mode
handed in by a caller of another library, or a macro that builds a mode's name from pieces) on a
device then written by a call of a name the build keeps for another reason (a stream's operator, a
device's write in a file whose own write is exempted). tests/mainwindow/OutputLinksWindowTest.cpp,
which drives every output through the window with a link planted at each name it writes, is the
guard there."""

RULE = ("an output file is written whole through the atomic writer (a temporary of its own, then a "
        "rename): a file opened for writing by its name follows a link planted there")
CALL = ("writeFileAtomically (common/AtomicFile.h) on bytes made in memory, savePicture "
        "(platform/PictureFiles.h) for a picture, and makeOutputFolder (common/AtomicFile.h) for the "
        "folder that holds them")
# The read-only enumerators of an open mode, in any spelling, joined by "|".
_MODE = (r"(?:(?:(?:QIODevice(?:Base)?|QFile(?:Device)?)\s*::\s*)?(?:OpenModeFlag\s*::\s*)?"
         r"(?:ReadOnly|NotOpen|Text|Unbuffered|ExistingOnly))")
_READ_ONLY_MODES = r"\s*(?:" + _MODE + r"\s*(?:\|\s*" + _MODE + r"\s*)*)?"
PATTERNS = [
    # QImage::save or QPixmap::save on a path (a QPainter's save() takes no argument; the settings
    # store's save is no file of the program's own).
    r"(?<![sS]ettings_)(?<![sS]ettings)(?:\.|->)\s*save\s*\(\s*[^)\s]",
    r"\bQ(?:Image|Pdf)Writer\b(?!>)",
    r"\bsetOutputFileName\s*\(",  # a printer writing a file by its name
    # Every spelling of a write mode: QIODevice::, QIODeviceBase::, QFileDevice::, QFile::, their
    # OpenModeFlag:: and OpenMode::, and a stream's std::ios::out, app or trunc.
    r"::\s*(?:WriteOnly|ReadWrite|Append|Truncate|NewOnly)\b",
    # The same enumerators bare, after a "using enum" or a "using" of the enumeration.
    r"(?<![\w:.>])(?:WriteOnly|ReadWrite|Append|Truncate|NewOnly)\b",
    # An open mode made from its number (2 is WriteOnly) or computed by an expression: made, or a
    # variable of its type given a value, from anything but read-only enumerators joined by "|" (a
    # variable, a number, a shift or a sum of enumerators, QFlags<…OpenModeFlag>, fromInt); cast
    # from another type; an int made a flag in an open mode or an opening; a read-only enumerator
    # turned over by "~".
    r"\bOpenMode(?:Flag)?\s*(?:>\s*)?(?:::\s*fromInt\b|[({](?!" + _READ_ONLY_MODES + r"\s*[)}]))",
    r"\bOpenMode(?:Flag)?\s*(?:>\s*)?\s\s*\w+\s*(?:=\s*|[({])(?!" + _READ_ONLY_MODES + r"\s*[;,)}])",
    r"\b(?:\w+_cast|bit_cast)\s*<[^<>;]*\bOpenMode(?:Flag)?\s*>|\(\s*(?:QIODevice(?:Base)?|QFile(?:Device)?)\s*"
    r"::\s*OpenMode(?:Flag)?\s*\)\s*[\w(]",
    r"(?:\bOpenMode\w*|(?:\.|->)\s*open\s*\()[^;]*\bQFlag\s*[({]|\bQFlag\s*[({][^;]*\bOpenMode",
    r"~\s*(?:(?:QIODevice(?:Base)?|QFile(?:Device)?)\s*::\s*(?:OpenModeFlag\s*::\s*)?(?:ReadOnly|NotOpen|Text|"
    r"Unbuffered|ExistingOnly)|(?:ReadOnly|NotOpen|Unbuffered|ExistingOnly))\b",
    # Other writers that take a file's name: a document's, a page printed to a file, a stream's
    # buffer, the database's own opener, a link made or a file cut to a size in place.
    r"\bQTextDocumentWriter\b(?!>)",
    r"\bprintToPdf\s*\(\s*[^)\s]",
    r"\b(?:basic_)?w?filebuf\b(?!\s*[&*>])",
    r"\bsqlite3_open(?:_v2|16)?\b",
    r"\bQFile(?:Device)?\s*::\s*(?:link|resize)\b",
    r"(?:\.|->)\s*link\s*\(",
    r"\bios(?:_base)?\s*::\s*(?:out|app|trunc)\b",
    r"\bQ(?:Save|Temporary)File\b(?!>)",
    r"\bsetStandard(?:Output|Error)File\b",  # a process's output written into a file by its name
    r"\b(?:basic_)?w?o?fstream\b(?!>)",  # a stream that writes; its header alone is no offence
    r"\b(?:fopen|fopen64|fdopen|freopen|freopen64|creat|creat64|open64|openat|openat64)\b",
    r"\bO_(?:WRONLY|RDWR|CREAT|TRUNC|APPEND)\b",
    r"\b(?:copy_file|copy_symlink)\b|\bQFile::copy\b|\b(?:filesystem|fs)::copy\b",
    r"\bSQLITE_OPEN_(?:READWRITE|CREATE)\b",
    # The system's own open by its global name (any mode: the atomic writer opens a file by its
    # descriptor); a file cut to a size in place; a link made, which a later write would follow.
    r"(?<![\w:>])::\s*open\s*\(",
    r"(?:(?<![\w.>:])::\s*|(?<![\w.>:]))f?truncate(?:64)?\s*\(",
    r"\bresize_file\s*\(",
    r"\bcreate_(?:directory_)?(?:symlink|hard_link)\s*\(",
    r"(?:(?<![\w.>:])::\s*|(?<![\w.>:]))(?:symlink|symlinkat|link|linkat)\s*\(",
    # A folder made for output files: through a link planted at its name they would land elsewhere.
    r"\bcreate_director(?:y|ies)\b|\bmkdir(?:at)?\s*\(|\bmkpath\s*\(",
]
# The same calls as the build's object files name them, whatever the source's spelling: the C
# library's openers and folder makers, the streams that write, the copies, Qt's writers (a picture
# or a page saved on a file name; an encoder into a device in memory is exempted by its place), a
# process's output file, a printer's file.
SYMBOLS = [
    r"(?:fopen|fopen64|freopen|freopen64|fdopen|creat|creat64|open|open64|openat|openat64)",
    r"__(?:open|open64|openat|openat64)_2",
    r"mkdir|mkdirat",
    r"std::(?:__cxx11::)?basic_o?fstream<.*",
    r"std::filesystem::(?:copy|copy_file|copy_symlink|create_directory|create_directories)\(.*",
    r"QSaveFile::.*|QTemporaryFile::.*",
    r"QImageWriter::QImageWriter\(.*|QImageWriter::setFileName\(.*",
    r"Q(?:Image|Pixmap|Picture)::save\(QString const&.*",
    r"QPdfWriter::QPdfWriter\(.*",
    r"QPrinter::setOutputFileName\(.*",
    r"QFile::copy\(.*",
    r"QDir::(?:mkdir|mkpath)\(.*",
    r"QProcess::setStandard(?:Output|Error)File\(.*",
    r"QTextDocumentWriter::.*",
    r"QWebEnginePage::printToPdf\(QString const&.*",
    r"sqlite3_open(?:_v2|16)?",
    r"QFile::link\(.*|QFile(?:Device)?::resize\(.*",
    # A file cut in place, a link made: the system's and the standard library's.
    r"truncate|truncate64|ftruncate|ftruncate64|symlink|symlinkat|link|linkat",
    r"std::filesystem::(?:resize_file|create_symlink|create_hard_link|create_directory_symlink)\(.*",
    # A device written: whatever its open mode was made of (a mode computed by an expression, or
    # built by a macro, reaches the build as the write it allows).
    r"QIODevice::(?:write|putChar)\(.*",
]
HOME = ["common/AtomicFile.cpp"]
EXEMPT = {
    "platform/PictureFiles.cpp: buffer.open(QIODevice::WriteOnly)":
        "the picture is encoded into a buffer in memory, which writeFileAtomically then writes",
    "platform/PictureFiles.cpp: QImageWriter writer(&buffer":
        "Qt's encoder writes into that buffer in memory, not into a file",
    "platform/Transfers.cpp: ::fdopen(fd, \"wb\")":
        "a download streams into a temporary of its own that createTemporaryBeside (common/AtomicFile.h) "
        "created exclusively, renamed over the target once whole and checked: a body of any size is "
        "not held in memory",
    "platform/ZipArchive.cpp: ::open(planned.staged.c_str(), O_WRONLY | O_CREAT | O_EXCL":
        "an archive's entries stream into a staging folder of the unpacking's own, each file created "
        "exclusively, and are renamed into place only once every entry was read whole",
    "updates/ui/RoleNotesPanel.cpp: store_->save(":
        "a note saved into the role notes database through its store, not a file the program writes",
    "platform/Transfers.cpp: ::ftruncate(::fileno(sink.file), 0)":
        "empties the download's own temporary (created exclusively, see above) when a redirect's answer "
        "wrote into it, before the next address is asked",
    "platform/ZipArchive.cpp: std::filesystem::create_directory(at, ec)":
        "a folder an archive holds is created only where nothing, not even a link, bears its name, "
        "and removed again when the unpacking fails",
    "platform/NotesStore.cpp: sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE":
        "the role notes database is an existing file that SQLite changes in place and keeps whole "
        "through its own journal; the program never replaces it",
}
