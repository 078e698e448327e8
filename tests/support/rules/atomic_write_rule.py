"""Every output file is written one way: its bytes made in memory, written to a temporary file of
its own created exclusively beside the target, then renamed over the target. A file opened for
writing by its name (a picture saved on a path, a stream, a file opened with a write mode) follows
a link planted at that name, in a data folder others can write to, and leaves half a file when
the program is stopped or the disk fills."""

RULE = ("an output file is written whole through the atomic writer (a temporary of its own, then a "
        "rename): a file opened for writing by its name follows a link planted there")
CALL = ("writeFileAtomically (common/AtomicFile.h) on bytes made in memory, savePicture "
        "(platform/PictureFiles.h) for a picture, and makeOutputFolder (common/AtomicFile.h) for the "
        "folder that holds them")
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
    # An open mode made from its number (2 is WriteOnly).
    r"\bOpenMode(?:Flag)?\s*[({]\s*(?:0[xX][0-9a-fA-F]+|\d+)",
    r"\bstatic_cast\s*<\s*(?:QIODevice(?:Base)?|QFile(?:Device)?)\s*::\s*OpenMode(?:Flag)?\s*>",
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
    "platform/ZipArchive.cpp: std::filesystem::create_directory(at, ec)":
        "a folder an archive holds is created only where nothing, not even a link, bears its name, "
        "and removed again when the unpacking fails",
    "platform/NotesStore.cpp: sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE":
        "the role notes database is an existing file that SQLite changes in place and keeps whole "
        "through its own journal; the program never replaces it",
}
