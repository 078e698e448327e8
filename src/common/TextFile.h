#pragma once
// The one way the program reads outside text files: raw bytes, then the text as every reader
// takes it (Windows-1252 decoded to UTF-8, a UTF-8 byte order mark dropped, one form of line end),
// then its lines. Files come from Windows tools, mail and hand editing: CR LF, LF only and lone CR
// line ends, with or without a byte order mark, all give a reader the same lines.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orb {

// The whole file as bytes; nullopt when it cannot be opened or read.
std::optional<std::string> readFileBytes(const std::filesystem::path& path);

// The bytes without the UTF-8 byte order mark in front, if any: for the readers that take a file
// by byte positions (the schedule's fixed columns) or match its bytes as they are.
std::string_view withoutUtf8Bom(std::string_view bytes);

// The characters of an outside file's bytes as UTF-8, line ends untouched. A UTF-8 byte order
// mark in front is dropped and the rest read as UTF-8 when it is valid UTF-8 (as Windows-1252
// otherwise); without the mark the bytes are Windows-1252.
std::string decodeTextBytes(std::string_view bytes);

// decodeTextBytes, then every line end (CR LF, LF or lone CR) written CR LF: the text every
// reader of an outside file starts from.
std::string decodeTextFile(std::string_view bytes);

// Splits on CR LF, LF or lone CR; the last line is kept even without a line end, and a final
// line end does not add an empty line.
std::vector<std::string> splitLines(std::string_view text);

// Splits at the text's own line end, one for the whole text: CR LF when the text holds one, else
// the more frequent of LF and CR (LF when as frequent). Other CR and LF characters stay inside
// their record. Like splitLines, a final line end adds no empty record.
std::vector<std::string> splitRecords(std::string_view text);

// The decoded text of a file (decodeTextFile); nullopt when the file cannot be read.
std::optional<std::string> readTextFile(const std::filesystem::path& path);

// The file's lines (decodeTextFile, then splitLines); nullopt when the file cannot be read.
std::optional<std::vector<std::string>> readTextLines(const std::filesystem::path& path);

} // namespace orb
