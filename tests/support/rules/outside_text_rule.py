# Outside text is read one way: the bytes of a file a user or the company edits are decoded by the
# text reader's line rule (each line as UTF-8 or as Windows-1252, decodeLineByLine), through the
# text reader's doors, which also name a file whose lines mix both. A place that decodes a file's
# bytes itself (as Windows-1252 whole, through Qt's or the system's converters, a stream that
# reads lines, or bytes read raw by a device, fread or readTextBytes and then decoded by Qt, in
# the same statement or a later one) reads a file saved as UTF-8 as other characters. So does a
# reader that decodes by a rule of its own kind: Qt's settings on a file of their own format, Qt's
# XML readers (the encoding the file declares, or UTF-8), the system's reads on a descriptor, a
# data stream's raw reads, a stream's bytes taken whole through its buffer.
#
# Seen by neither check: a stream handed in by its caller and read through its buffer's iterator
# under a name a macro builds (the iterator and the buffer are the standard library's inline code,
# the stream was made elsewhere), and a macro that builds a read's name in a file whose own read of
# that name is exempted (its object names the function once for both).
# tests/common/OutsideTextReadersTest.cpp, which holds every reader to the same result on each
# encoding of its file, is the guard there.
RULE = ("an outside text file's bytes are read and decoded by the text reader (common/TextFile.h), "
        "whose one line rule reads each line as UTF-8 or as Windows-1252, never by a decoding of "
        "their own")
CALL = ("TextFile::read, readTextLines or readTextFile (a file), readTextBytes then TextFile::ofBytes, "
        "decodeTextFile or decodeTextBytes (bytes a reader takes itself), LineRule::decode (a piece "
        "of a fixed-column line) (common/TextFile.h)")
# Reading a file's bytes raw: the text reader's readTextBytes hands them out to be decoded by
# decodeTextFile or TextFile::ofBytes; a device's or a stream's read (but the settings store's, and
# a read of a key named by a literal), readFileBytes, the C library's fread.
_RAW_READ = (r"(?:\b(?:readTextBytes|readFileBytes)\s*\(|(?<![\w.>])(?:std\s*::\s*|::\s*)?fread\s*\("
             r"|(?<![sS]ettings_)(?<![sS]ettings)(?:\.|->)\s*(?:read|readAll|readLine|peek)\s*\(\s*(?!\"))")
# Decoding bytes into text by a rule of one's own: Qt's converters (Latin-1, the locale's, UTF-8
# taken whole), q(), a string view of bytes as characters.
_DECODER = (r"(?:\bQString::from(?:Latin1|Local8Bit|Utf8|StdString|Ucs4|Utf16|RawData)"
            r"|\bq|\bQ(?:Latin1|Utf8|Any)String(?:View)?|\bQString)\s*[({]")
PATTERNS = [
    # Windows-1252 decoding of bytes, whole, outside the reader.
    r"\bdecodeWindows1252\s*\(",
    r"\bputWindows1252AsUtf8\s*\(",
    # A file's bytes read raw (the text reader's readTextBytes says when a file mixes both).
    r"\breadFileBytes\s*\(",
    r"(?<![\w.>])(?:std\s*::\s*|::\s*)?(?:fread|fgets|fgetc|fscanf|getc)\s*\(",
    # Qt's and the system's ways of reading or converting text.
    r"\bQTextStream\b",
    r"\bQTextCodec\b",
    r"\bQString(?:Decoder|Converter)\b",
    r"\.readAll\s*\(",
    r"\.readLine\s*\(",
    # Bytes read raw and decoded in the same statement.
    _DECODER + r"[^;]*?" + _RAW_READ,
    r"\b(?:basic_)?w?ifstream\b",
    r"\b(?:basic_)?w?filebuf\b",
    # A file mapped into memory, its bytes then taken as text by whatever reads them.
    r"(?:\.|->)\s*map\s*\(\s*\d|\bmmap\s*\(",
    r"\bgetline\s*\(",
    r"\biconv(?:_open)?\s*\(",
    r"\b(?:codecvt|wstring_convert)\b",
    # The system's reads on a descriptor: "::read", or a bare read of three arguments whose first is
    # a value (a descriptor, then a buffer and a count; a declaration's first parameter names its
    # type), pread and the vector reads.
    r"(?<![\w:>])::\s*read\s*\(",
    r"(?<![\w.>:])read\s*\(\s*[\w.:>-]+(?:\([^()]*\))?\s*,[^,()]*(?:\([^()]*\)[^,()]*)*,",
    r"(?:(?<![\w.>:])::\s*|(?<![\w.>:]))(?:pread|pread64|readv|preadv|preadv2)\s*\(",
    # A file outside the settings store read by Qt's settings (a file name given a format, or the
    # store's folder moved): their own decoding, and a write in place when a value is set.
    r"\bQSettings\s*::\s*(?:\w*Format\w*|setPath|registerFormat)\b",
    # Qt's XML readers, which decode bytes by the encoding the file declares, or UTF-8.
    r"\bQ(?:XmlStreamReader|DomDocument)\b(?!>)",
    # A data stream's raw reads.
    r"(?:\.|->)\s*(?:readRawData|readBytes)\s*\(",
    # A stream that reads and writes, and a stream's bytes taken whole (its buffer's iterator, the
    # buffer itself).
    r"\b(?:basic_)?w?fstream\b(?!>)",
    r"\bistreambuf_iterator\b",
    r"(?:\.|->)\s*rdbuf\s*\(\s*\)",
]
# Bytes read raw into a variable, then decoded by a later statement of the same block.
_DECODED = _DECODER + r"\s*[*&]?\s*{var}\b"
FLOWS = [
    (r"\b(?P<var>\w+)\s*=(?!=)[^;]*?" + _RAW_READ, _DECODED),
    (r"(?<=[\w>&*])\s+(?P<var>\w+)\s*[({][^;]*?" + _RAW_READ, _DECODED),
    (r"(?<![\w.>])(?:std\s*::\s*|::\s*)?fread\s*\(\s*(?P<var>\w+)", _DECODED),
    (r"(?<![sS]ettings_)(?<![sS]ettings)(?:\.|->)\s*read\s*\(\s*(?:reinterpret_cast\s*<[^>]*>\s*\(\s*)?&?\s*"
     r"(?P<var>\w+)(?:\s*(?:\.|->)\s*data\s*\(\s*\))?\s*\)?\s*,", _DECODED),
]
# The same reads as the build's object files name them, whatever the source's spelling (a macro, a
# lambda or a pointer around a device's read): bytes read raw or mapped, the streams and converters
# that decode, the Windows-1252 decoding whole.
SYMBOLS = [
    r"QIODevice::(?:read|readAll|readLine|peek|readData|readLineData)\(.*",
    r"QFileDevice::map\(.*",
    r"fread|fread_unlocked|__fread_chk|fgets|__fgets_chk|fgetc|getc|_IO_getc|fscanf|__isoc99_fscanf|getline|getdelim",
    r"mmap|mmap64|iconv|iconv_open",
    r"std::(?:__cxx11::)?basic_i?fstream<.*|std::(?:__cxx11::)?basic_filebuf<.*>::open\(.*",
    r"read|__read_chk|pread|pread64|__pread_chk|__pread64_chk|readv|preadv|preadv64|preadv2|preadv64v2",
    r"QSettings::QSettings\(QString const&, QSettings::Format.*|QSettings::(?:setPath|registerFormat)\(.*",
    r"QXmlStreamReader::QXmlStreamReader\((?!\)).+|QXmlStreamReader::(?:setDevice|addData)\(.*",
    r"QDomDocument::setContent\(.*",
    r"QDataStream::(?:readRawData|readBytes)\(.*",
    r"QTextStream::.*|QStringDecoder::.*|QStringConverter::.*|QTextCodec::.*",
    r"orb::decodeWindows1252\(.*|orb::putWindows1252AsUtf8\(.*|orb::readFileBytes\(.*",
]
HOME = [
    "common/TextFile.h",
    "common/TextRead.cpp",
    "common/TextLineRule.cpp",
    "common/TextLineRule.h",
    "common/TextColumns.cpp",
    "common/TextRefusal.cpp",
    "common/TextRefusal.h",
    "common/TextUtf16.cpp",
    "common/TextUtf16.h",
    "common/TextSplit.cpp",
    "common/TextByteScan.cpp",
    "common/TextByteScan.h",
    "common/Windows1252.cpp",
    "common/Windows1252.h",
]
EXEMPT = {
    "fleetstatus/StatusFile.cpp: const auto bytes = readFileBytes(path);":
        ("the status file's bytes go to decodeStatusFile (the line rule), which names a file of both "
         "encodings among the file's problems, where its readers report them", 2),
    "comparison/ui/StatusComparePanel.cpp: const auto bytes = readFileBytes(*file);":
        "a status file's bytes for comparedStatusText (decodeStatusFile), which says a file of both "
        "encodings before the count",
    "cycles/ui/CyclePanel.cpp: readFileBytes(*current)":
        "copies the current aerodrome file to the next cycle's name, byte for byte",
    "programme/ui/AlternateWindowRefresh.cpp: const auto bytes = readFileBytes(temporary);":
        "the schedule just downloaded, checked by the schedule reader (LineRule) before it is kept; "
        "nothing is said of a temporary file",
    "programme/ui/AlternateWindowRefresh.cpp: readFileBytes(current)":
        "copies SSIM.txt to SSIMOLD.txt byte for byte",
    "reports/ui/BriefingWalks.cpp: readFileBytes(*logo)":
        "a picture, copied into the pages' folder",
    "platform/SystemLibrary.cpp: std::ifstream in(path, std::ios::binary);":
        "reads the ELF header of a library the program loads, not text",
    "updates/ui/UpdateRun.cpp: std::ifstream in(file, std::ios::binary);":
        "the first bytes of a download, matched as bytes to tell a web page from a file",
    "platform/ZoneDatabase.cpp: const QByteArray bytes = file.readAll();":
        "the system's time-zone table, ASCII by its format, not a file a user or the company edits",
    "platform/WorldMapImage.cpp: const QByteArray text = file.readAll();":
        "the program's own land outlines, built into it",
    "platform/SettingsStore.cpp: QSettings::IniFormat":
        ("the program's own settings file (the user's, or the one a test names), which only the "
         "settings store reads and writes", 2),
    "reports/MarkupText.cpp: decodeWindows1252(":
        "a stray byte of the program's own text, escaped for a page, not a file's bytes",
}
# The stream's opening and end, which the object names apart from the statement that made it: an
# optimised build inlines the constructor and names its open, a sanitizer build the constructor.
OBJECT_EXEMPT = {
    "platform/SystemLibrary.cpp: open | basic_ifstream": "the ELF header's stream (std::ifstream in, above)",
    "platform/SystemLibrary.cpp: ~basic_ifstream": "the ELF header's stream (std::ifstream in, above)",
    "updates/ui/UpdateRun.cpp: open | basic_ifstream": "the download's first bytes' stream (std::ifstream in, above)",
    "updates/ui/UpdateRun.cpp: ~basic_ifstream": "the download's first bytes' stream (std::ifstream in, above)",
}
