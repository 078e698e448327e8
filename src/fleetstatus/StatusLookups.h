#pragma once
// The status lookups of the programme window's audits and destination view: one table from an
// aircraft type (ICAO type, programme code, destination code) to its status key, and one
// aerodrome's status as a colour, a number or a study verdict. A type without key is unknown:
// it never reads another fleet's status.
#include "fleetstatus/StatusFile.h"
#include "fleetstatus/Studies.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orb {

// "A359" gives "ST350"; empty for a type without key ("a320", "B744").
std::string PP2ATT(std::string_view icaoType);
// The schedule's codes and groups: "FAM777" gives "ST772", "744" "ST744"; empty for "77F".
std::string CodeProg2ST(std::string_view programmeCode);
// The destination check's codes: "77F" and "77X" give "ST77F", "773" "ST773"; empty for "32A".
std::string destinationKey(std::string_view programmeCode);
// The key the destination check reads for a schedule code: its own codes first, then the
// schedule's ("77W" gives "ST773", "32A" "ST320", "744" "ST744"); empty for a code neither knows.
std::string destinationCheckKey(std::string_view programmeCode);

// The colour of a key's status on the aerodrome's record (last of 0, 1, 2, R, E, 3); red (255)
// without file, record or code.
int CouleurStatut(const StatusFileIndex* status, std::string_view icao, std::string_view key);
// The same for an ICAO type (last of 0, 1, 2, E, R, 3); red for a type without key.
int StatutTypeChoisi(const StatusFileIndex* status, std::string_view icao, std::string_view icaoType);
// The status 0 to 3 (E counts 2, R 3) of an ICAO type, or of a status key passed as is; `type`
// becomes the key when the type has one. nullopt without record, code or key.
std::optional<int> StatutTypeOACI(const StatusFileIndex* status, std::string_view icao, std::string& type);
// The product of the two aerodromes' statuses (R and E count 2) for a programme code, read
// under its destinationCheckKey; 0 when either has none or the code has no key.
int StatutDestination(const StatusFileIndex* status, std::string_view icao1, std::string_view icao2,
                      std::string_view programmeCode);
// The state of the study of a station and a programme type ("32A" reads "320", in `type` too): the
// first row keyed by the station's IATA code, else the first keyed by its ICAO code (the file keys
// a row by either); "Absente" without one. An empty code finds nothing.
std::string StatutIGO34(const StudiesFile* studies, std::string_view iata, std::string_view icao,
                        std::string& type);
// The codes of the records with level 3, in file order (the "Infra 3" query's set).
std::vector<std::string> ListePPV3(const StatusFileIndex& status);

} // namespace orb
