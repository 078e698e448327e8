#pragma once
// The LDA notice page TableLDA.HTM: one cell per aircraft type saying whether the landing
// distance available is too short for it, and the two sentences of the notice ("trop courte
// pour", "trop courte sauf") for the user to complete with the runway ("QFU XXX").
#include "suitability/LandingDistanceDisplay.h"

#include <array>
#include <string>

namespace orb {

// Per table cell, whether the type is too short: no figure, or a figure above the LDA, for the
// LDA, altitude and table of the last landing-distance display.
using NoticeVerdicts = std::array<bool, kLengthTypeCount>;
NoticeVerdicts noticeVerdicts(const LandingJudgement& judgement);

// The page for `ldaText` metres ("2400") and the types' verdicts; ends with CR LF. The B744 and
// B74F are not on the page; the B787 has no cell but is named in the sentences.
std::string ldaNoticePage(const std::string& ldaText, const NoticeVerdicts& tooShort);

} // namespace orb
