#pragma once
// The queries of the list tool over the status file, the studies file and the security list:
// each gives, in file order, the codes it takes that are not yet in the list. A code is "in the
// list" when it stands anywhere in the list's text; ListCodes answers that without reading the
// text again for each line.
#include "fleetstatus/SecurityList.h"
#include "fleetstatus/StatusFile.h"
#include "fleetstatus/Studies.h"

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace orb {

class ListCodes {
  public:
    // The list's text, lines ended by CR LF or LF.
    explicit ListCodes(std::string_view text);
    // Whether the code stands anywhere in a line of the list (a code of 3 or 4 characters).
    bool contains(std::string_view code) const;
    // A code added as a line of its own.
    void add(std::string_view code);

  private:
    void addPieces(std::string_view line);
    std::unordered_set<std::string> pieces_; // every run of 3 and 4 characters of a line
};

// The records holding the text anywhere ("|PPV3", "(*)", "ST772-E").
std::vector<std::string> recordsHolding(const StatusFileIndex& status, std::string_view text, ListCodes& list);
// The study lines of that type (exact) whose state is neither missing, out of date nor
// unfavourable (in any letter case); their code as written in the file.
std::vector<std::string> favourableStudies(const StudiesFile& studies, std::string_view type, ListCodes& list);
// "Security RED": the codes the security list holds red; "Security Orange": those it holds
// orange; file order, each once.
std::vector<std::string> securityCodes(const SecurityList& security, bool orange, ListCodes& list);

} // namespace orb
