// The FIR list (FIRs*.txt of the decoder): any bytes give entries, at most one per line, each a
// code and a name without a field separator; a final line end changes nothing, and a line
// repeated right after itself adds nothing.
#include "FuzzSupport.h"

#include "common/VbText.h"
#include "common/Windows1252.h"
#include "webpanel/FirList.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orb;
    if (size > 64 * 1024) {
        return 0; // the list is read whole; larger inputs only slow the search
    }
    // readFirList decodes the file from Windows-1252 before reading its lines.
    const std::string text = decodeWindows1252(fuzz::asText(data, size));
    const std::vector<std::string> entries = firListEntries(text);

    std::size_t lines = 0;
    std::string doubled;
    for (const std::string& line : Split(text, "\r\n")) {
        if (!line.empty()) {
            ++lines;
            doubled += line + "\r\n" + line + "\r\n";
        }
    }
    ORB_FUZZ_CHECK(entries.size() <= lines);
    for (const std::string& entry : entries) {
        ORB_FUZZ_CHECK(entry.find('|') == std::string::npos);
        ORB_FUZZ_CHECK(entry.find(' ') != std::string::npos);
    }
    ORB_FUZZ_CHECK(firListEntries(text + "\r\n") == entries);
    ORB_FUZZ_CHECK(firListEntries(doubled) == entries);
    return 0;
}
