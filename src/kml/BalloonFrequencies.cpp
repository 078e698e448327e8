/*
 * Builds an HTML fragment from the frequencies, ILS lines and navaids of an aerodrome, adding a
 * section just when its source list has entries. Frequency lines are escaped, then expanded word
 * by word from kServiceWords; the D-ATIS mark is put in last, over the finished text. DatisList is
 * a separate lookup: balloonFrequencies takes a plain flag and does not consult the list itself.
 */
#include "kml/BalloonFrequencies.h"

#include "common/TextFile.h"
#include "kml/KmlText.h"

#include <array>
#include <utility>

namespace orb::kml {
namespace {

// Keys must be three characters long, because withServiceWords looks up words of that length and
// no others. The match is case-sensitive.
constexpr std::array<std::pair<std::string_view, std::string_view>, 37> kServiceWords = {{
    {"APP", "Approche"},
    {"ARR", "Arrival"},
    {"ATI", "ATIS"},
    {"TWR", "Tower"},
    {"GND", "Ground"},
    {"RDR", "Radar"},
    {"DEP", "Departure"},
    {"CLD", "Clearance Delivery"},
    {"ACC", "Air Control Center"},
    {"AIR", "Air to Air"},
    {"ASO", "Automatic Surface observing System"},
    {"AWI", "Airport Weather"},
    {"AWO", "Automatic Weather"},
    {"AWS", "Aerodrome Weather"},
    {"CPT", "Clearance pre taxi"},
    {"CTA", "Control Area"},
    {"CTL", "Control"},
    {"EMR", "Emergency"},
    {"FSS", "Flight service station"},
    {"HEL", "Helicopters frequency"},
    {"MIL", "Military frequency"},
    {"MUL", "Multicom"},
    {"PAL", "Pilot activating lighting"},
    {"RFS", "Remote flight service station"},
    {"RSA", "Radar service area"},
    {"TCA", "Terminal control area"},
    {"TMA", "Terminal control area"},
    {"TML", "Terminal"},
    {"TRS", "Terminal Radar Service"},
    {"GCO", "Ground Communications Outlet"},
    {"GTE", "Gate Control"},
    {"INF", "Information"},
    {"OPS", "Operations"},
    {"RMP", "Ramp/Taxi Control"},
    {"UNI", "Unicom"},
    {"RDO", "Radio"},
    {"DIR", "Director"},
}};

// Bytes from 0x80 up count as letters, so the bytes of an accented UTF-8 character do not split a
// word.
bool isWordCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
           static_cast<unsigned char>(c) >= 0x80;
}

// Every whole-word `word` of `text` replaced by `replacement`.
std::string replaceWord(std::string_view text, std::string_view word, std::string_view replacement) {
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        // Both borders are tested on the source text, not on out, so a replacement is never
        // scanned again. The word must not be empty, as i would then not advance.
        if (text.compare(i, word.size(), word) == 0 && (i == 0 || !isWordCharacter(text[i - 1])) &&
            (i + word.size() >= text.size() || !isWordCharacter(text[i + word.size()]))) {
            out += replacement;
            i += word.size();
        } else {
            out += text[i++];
        }
    }
    return out;
}

} // namespace

DatisList DatisList::fromText(std::string_view text) {
    DatisList list;
    std::string word;
    // Runs one step past the end so that a last word with no separator after it is stored too:
    // "AAAA;BBBB" gives two codes.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && isWordCharacter(text[i])) {
            word += text[i];
        } else if (!word.empty()) {
            list.codes_.insert(word);
            word.clear();
        }
    }
    return list;
}

DatisList DatisList::read(const std::filesystem::path& dataFolder) {
    const std::optional<std::string> text = readTextFile(dataFolder / "DATIS.CSV");
    return text ? fromText(*text) : DatisList{};
}

std::string withServiceWords(std::string_view line) {
    // One pass over the words: no service word is itself a code of the table (they are written
    // in mixed case), so replacing each whole word once gives what the table's order would.
    std::string text;
    text.reserve(line.size() + 16);
    std::size_t i = 0;
    while (i < line.size()) {
        if (!isWordCharacter(line[i])) {
            text += line[i++];
            continue;
        }
        // Takes the whole run of word characters before any lookup, so a code inside a longer word
        // is not replaced.
        std::size_t end = i;
        while (end < line.size() && isWordCharacter(line[end])) {
            ++end;
        }
        const std::string_view word = line.substr(i, end - i);
        std::string_view replacement = word;
        if (word.size() == 3) {
            for (const auto& [code, words] : kServiceWords) {
                if (word == code) {
                    replacement = words;
                    break;
                }
            }
        }
        text += replacement;
        i = end;
    }
    return text;
}

std::string balloonFrequencies(const AerodromeDisplay& display, bool datis) {
    std::string result;
    if (!display.frequencies.empty()) {
        result = "<br/><B>Frequences COM :</B><BR/>";
        for (const FrequencyEntry& entry : display.frequencies) {
            // Escaping comes first, so the words are looked up in text that is already HTML; the
            // upper-case codes leave lower-case entity names as they are.
            result += withServiceWords(escapeHtml(entry.text)) + "<br/>";
        }
    }
    if (!display.ilsLines.empty()) {
        result += "<b>ILS:</b><br/>";
        for (const IlsLine& line : display.ilsLines) {
            // The length test keeps substr(3) from throwing on a shorter text; a line of three
            // characters or fewer leaves just the break.
            result += escapeHtml(line.text.size() > 3 ? line.text.substr(3) : std::string()) + "<br/>";
        }
    }
    if (!display.chart.navaidLines.empty()) {
        result += "<b>Navaids:</b><br/>";
        for (const std::string& line : display.chart.navaidLines) {
            // The text is searched anywhere in the line. The heading is already written, so it
            // stays even when each line is dropped, and the fallback sentence below is then not
            // used.
            if (line.find("ILS/DME") == std::string::npos) {
                result += escapeHtml(line) + "<br/>";
            }
        }
    }
    if (result.empty()) {
        return "Pas de données Frequences.";
    }
    if (datis) {
        // Has to follow the expansion: "ATI" has become "ATIS" by now, so both spellings in the
        // data get the mark.
        result = replaceWord(result, "ATIS", "<font color='#000099'><b>D-ATIS</b></font>");
    }
    return result;
}

} // namespace orb::kml
