/*
 * Splits the frequency, ILS and MSA lines of an aerodrome record into fields and composes the
 * texts shown for them. frequencyEntries and ilsLine each take a single line, while msaRecords
 * searches the whole record text. msaCentreToSelect then works on a list of such records and
 * returns an index into it.
 */
#include "aerodromeinfo/RadioAndMsaLists.h"

#include "aerodromeinfo/RecordFields.h"
#include "common/VbText.h"

namespace orb {

std::vector<FrequencyEntry> frequencyEntries(std::string_view coLine) {
    std::vector<FrequencyEntry> out;
    for (std::string part : barEntries(coLine)) {
        FrequencyEntry e;
        // The "H" comes off before the split, so "TWR 118.70H" gives the frequency 118.70 and the
        // text "TWR 118.70 (H24)".
        if (!part.empty() && part.back() == 'H') {
            part.pop_back();
            e.h24 = true;
        }
        const std::size_t blank = part.find(' ');
        e.service = part.substr(0, blank);
        e.frequencyMHz = blank == std::string::npos ? std::string() : part.substr(blank + 1);
        e.text = e.h24 ? part + " (H24)" : part;
        out.push_back(std::move(e));
    }
    return out;
}

std::optional<IlsLine> ilsLine(std::string_view line) {
    const std::vector<std::string> f = Split(line, "|");
    if (f.size() < 5) {
        return std::nullopt;
    }
    IlsLine out;
    out.runway = Mid(f[0], 6);
    out.ident = f[1];
    out.courseMagDeg = Val(f[2]);
    out.frequencyMHz = f[4];
    const std::string head =
        " " + out.runway + " (" + f[4] + "/" + f[1] + ") - " + formatNumber(out.courseMagDeg, "000") + "°";
    // An empty field 3 leaves glidePathDeg unset, which stays distinct from a glide path of 0.
    if (f[3].empty()) {
        out.text = "LOC" + head;
    } else {
        out.glidePathDeg = Val(f[3]);
        out.text = "ILS" + head + " GP = " + formatNumber(*out.glidePathDeg, "0.00") + "°";
    }
    return out;
}

std::vector<MsaRecord> msaRecords(std::string_view recordText) {
    std::vector<MsaRecord> out;
    for (std::string_view text : taggedLines(recordText, "msa")) {
        if (out.size() == kMaxMsaRecords) {
            break;
        }
        MsaRecord r;
        r.text = std::string(text);
        // The tag is already off the text, so column 1 is the character just after "msa".
        r.centre = Mid(r.text, 14, 5);
        out.push_back(std::move(r));
    }
    return out;
}

std::optional<std::size_t> msaCentreToSelect(const std::vector<MsaRecord>& records,
                                             std::string_view mainNavaid) {
    if (records.empty()) {
        return std::nullopt;
    }
    const std::string_view navaid = trim(mainNavaid);
    // Without this test an empty navaid would match the first blank centre instead of falling back
    // to index 0.
    if (!navaid.empty()) {
        for (std::size_t i = 0; i < records.size(); ++i) {
            if (trim(records[i].centre) == navaid) {
                return i;
            }
        }
    }
    return 0;
}

} // namespace orb
