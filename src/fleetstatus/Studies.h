#pragma once
// The aerodrome studies file "IGO34.csv": "code;type;state;remark" per aerodrome and aircraft
// type after a header line. A study is unfavourable when its fields other than the remark, in
// lower case, hold "aucune étude", "périmé" or "défavorable". The type codes found there pick
// the fleet labels (labAvion and LabIGO share the index).
#include "aerodromeinfo/StatusPanelView.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace orb {

inline constexpr const char* kStudiesFileName = "IGO34.csv";

// Whether a lower-case text holds "aucune étude", "périmé" or "défavorable".
bool unfavourableStudyText(std::string_view lowerText);

struct StudyLine {
    std::vector<std::string> fields;  // as split on ";" (no quoting)
    std::string remark;               // field 3 without one leading double quote
    std::string searched;             // the fields but the remark, joined by ";", lower case
    bool favourable = true;
    std::vector<std::size_t> labels;  // fleet label indexes of the type codes found, table order
};

class StudiesFile {
  public:
    // The text decoded to UTF-8; lines end with CR LF, LF or CR.
    static StudiesFile parse(std::string_view text);
    // Reads the file's bytes through the text reader (decoded, any line end) and parses them.
    static StudiesFile parseBytes(std::string_view bytes);
    // The file's lines, decoded, the header first.
    static StudiesFile read(std::span<const std::string_view> lines);

    // The tooltip of Btn(55): field 3 of the header, empty when it is "Remarques" or missing.
    const std::string& menuToolTip() const { return menuToolTip_; }
    // The codes of field 0 of the data lines, exactly as written.
    const std::unordered_set<std::string>& codes() const { return codes_; }
    // The data lines of an aerodrome: field 0 of 4 characters equal to the ICAO code, of 3 to the
    // IATA code (case-sensitive), in file order.
    std::vector<const StudyLine*> linesOf(std::string_view icao, std::string_view iata) const;
    // Every data line, in file order.
    const std::vector<StudyLine>& lines() const { return lines_; }

  private:
    std::string menuToolTip_;
    std::unordered_set<std::string> codes_;
    std::vector<StudyLine> lines_;
};

// The study row LabIGO(0..14): red (the 220 label silver), green where a favourable study names
// the fleet; tooltip "<type>: <state>" of the last study naming it, in lower case.
std::array<StatusLabel, kFleetLabelCount> studyRow(const StudiesFile& studies, std::string_view icao,
                                                   std::string_view iata);

// The studies view of an aerodrome ("IGO34"): the panel's fleet labels green where a favourable
// study names the fleet (red otherwise, labels 1, 4, 6 and 8 kept), tooltips "OK" or
// "Pas d'IGO34", the FMS row recoloured with the family verdicts; the lines of the remarks list
// and the text of the remark box.
struct StudiesView {
    StatusPanelView panel;
    std::vector<std::string> lines;  // List10
    std::string remark;              // Text2(4)
};
StudiesView studiesView(const StudiesFile& studies, std::string_view icao, std::string_view iata,
                        const StatusPanelView& shown, bool onlyAuthorised);

} // namespace orb
