#pragma once
// The company-info file of the e-RM briefing product, "company_info.xml": one block per
// aerodrome of the status file, coloured by security level, with its remark and the status of
// every fleet in words, then the blocks of the aerodromes outside the Manex. UTF-8 declared,
// written in ASCII with numeric references.
#include "fleetstatus/SecurityList.h"
#include "fleetstatus/StatusFile.h"

#include <string>
#include <string_view>
#include <vector>

namespace orb {

inline constexpr const char* kCompanyInfoFileName = "company_info.xml";

// "XML" + cycle + ".Zip".
std::string companyInfoArchiveName(std::string_view cycle);

// The remark of a status line: the text after "REM" of the last field, or of the last but one,
// when that field begins with "REM"; cleaned (control characters and no-break spaces to blanks,
// "œ" to "oe", then cleanRemarkText) and trimmed. UTF-8, not escaped.
std::string companyInfoRemark(std::string_view statusLine);

// The remark cleaning shared by the company files: "&" to "et", "£" to a blank, "°" to "Deg",
// "î" to "i", " – " to " - ", "'" to "´", "’" to a blank, "etudiee" and a no-break space to
// "etudiée", other no-break spaces dropped. Not trimmed, not escaped.
std::string cleanRemarkText(std::string text);

// Whether an ICAO code's first two letters belong to the European zone of the company file.
bool companyInfoEuropean(std::string_view icao);

// The block of one status record, its ICAO code the record's key (UTF-8 markup with its texts
// escaped, CR LF line ends); empty for a blank line.
std::string companyInfoBlock(const StatusRecord& record, const SecurityList& security);

// The whole file: the declaration, the root, the block of each record in file order, then
// `outsideManex` (the blocks of the aerodromes outside the Manex), the whole in ASCII.
std::string companyInfoXml(const std::vector<const StatusRecord*>& records, const SecurityList& security,
                           std::string_view outsideManex);

} // namespace orb
