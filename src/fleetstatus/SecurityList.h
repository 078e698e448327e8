#pragma once
// The security list "Surete.txt": an ICAO code alone on a line is level red, the code followed
// by "-OR" level orange; an entry with anything else is never found. Read at start-up.
// The performance list "ACMS<cycle>.txt": per fleet line "A320|LFPG|LFPO", the aerodromes the
// performance-data system holds.
#include "aerodromeinfo/StatusPanelView.h"

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace orb {

inline constexpr const char* kSecurityFileName = "Surete.txt";

// "ACMS" + cycle + ".txt".
std::string performanceFileName(std::string_view cycle);

class SecurityList {
  public:
    // Lines end with CR LF, LF or CR; the last one counts without a line end.
    static SecurityList parse(std::string_view text);
    // Decodes the file's bytes (decodeTextFile) and parses them.
    static SecurityList parseBytes(std::string_view bytes);
    // Orange has the last word when a code is listed both ways.
    SecurityLevel levelOf(std::string_view icao) const;
    // The codes listed red, and those listed orange, each once in file order.
    const std::vector<std::string>& redCodes() const { return redInOrder_; }
    const std::vector<std::string>& orangeCodes() const { return orangeInOrder_; }
    // Whether the code stands on the red list, also when it stands on the orange one too: the
    // red icon Image5(4) shows then beside the orange one.
    bool onRedList(std::string_view icao) const;

  private:
    std::unordered_set<std::string> red_, orange_;
    std::vector<std::string> redInOrder_, orangeInOrder_;
};

// One line of the performance list: the text before its first "|" (the fleet), the fields after it
// (the aerodrome codes, in order, empty ones kept), and the line as written.
struct PerformanceLine {
    std::string fleet;
    std::vector<std::string> codes;
    std::string line;
};
// The performance list's lines (the file decoded; any line end, the last line counted without a
// line end too); empty lines give none. The one reader of the file: the status panel's view and
// the export window's data sets both read it here.
std::vector<PerformanceLine> readPerformanceList(std::string_view acmsText);

// The performance view of an aerodrome over the panel shown: per fleet line whose first four
// characters name a fleet and that holds the code, its FMS cells green ("Perfo: OK", "OK"),
// else silver ("No Perfo", "No", "Perfo:"); the fleet labels of the family take the colour.
struct PerformanceView {
    StatusPanelView panel;
    std::string fmsCaption = "ZIRPEL:";   // Label2(13)
    std::string statusCaption = "Perfos"; // Label2(25)
};
PerformanceView performanceView(std::string_view acmsText, std::string_view icao, const StatusPanelView& shown);

} // namespace orb
