#pragma once
// The form in which two cycles' records of one aerodrome are compared: the stamps a new cycle
// renews on every record (its "cy" cycle code, the serial and cycle at the end of each MSA line)
// are taken out, so that equal texts mean an unchanged aerodrome.
#include <string>
#include <string_view>

namespace orb {

// The record from its first "ia" on (whole when it holds none), with every occurrence of the six
// characters "cy<cycle>" of its first "cy" removed (nothing when it holds no "cy"), with every
// occurrence of the ten characters that start 125 characters after each "msa" removed (fewer
// when the text ends sooner, nothing when none is left there), and without blanks at either end
// (line ends stay). Letter case is significant throughout.
std::string normaliseRecord(std::string_view recordText);

} // namespace orb
