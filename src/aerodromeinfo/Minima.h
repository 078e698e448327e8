#pragma once
// The approach minima files of a cycle, one per aircraft category ("MINIMA2612-C-.txt",
// "MINIMA2612-D-.txt"): the lines of each aerodrome, the lines of one runway for the minima
// panel, the panel's boxes for one line, and the short minima text of a runway.
// Line: "LFPG|09L|ILS|ILS RWY 09L|200|R550|...|Ft-250", fields numbered from 0; field 0 begins
// with the aerodrome code, field 1 is a runway designator matched as a part of the runway text.
#include "common/FileCache.h"
#include "common/TextFile.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace orb {

// "MINIMA" + cycle + "-" + category + "-.txt".
std::string minimaFileName(std::string_view cycle, char category);

// A line of the file, as a view into the index's text: valid while the index (or the shared
// pointer that holds it) lives.
struct MinimaLine {
    std::string_view text;   // the whole line
    std::string_view runway; // field 1, which every lookup of a runway compares
    // Field `i` of the line split at "|", from 0; empty when the line has fewer fields.
    std::string_view field(std::size_t i) const;
};

class MinimaIndex {
  public:
    MinimaIndex() = default;
    // Moved, never copied: a file's index is shared, not duplicated.
    MinimaIndex(MinimaIndex&&) = default;
    MinimaIndex& operator=(MinimaIndex&&) = default;
    MinimaIndex(const MinimaIndex&) = delete;
    MinimaIndex& operator=(const MinimaIndex&) = delete;

    // Reads a whole file (UTF-8 text; the caller decodes the file), lines in file order.
    static MinimaIndex parse(std::string_view text);
    // Reads a file read by the text reader; the lines are views into its text.
    static MinimaIndex read(TextFile file);
    // The lines whose first four characters are `icao`, in file order.
    std::span<const MinimaLine> linesOf(std::string_view icao) const;
    std::size_t lineCount() const { return lines_.size(); }

  private:
    struct Group {
        std::uint32_t first = 0; // into lines_
        std::uint32_t count = 0;
    };
    TextFile file_;
    std::vector<MinimaLine> lines_; // aerodrome after aerodrome, each in file order
    std::unordered_map<std::string_view, Group> byIcao_;
};

// The two minima files of the cycle in use, each indexed once and again only when it changes.
// The walks ask for the index at every aerodrome: the file's name is looked for in the folder
// once per folder and cycle, and each call only looks at the file's size and date.
class MinimaFiles {
  public:
    // The index of category 'C' or 'D' of `cycle` in `dataFolder` (names resolved without regard
    // to case, text read by the text reader), kept alive by the pointer returned even when the
    // file is read again or another cycle's replaces it; null when the file is missing or unreadable.
    std::shared_ptr<const MinimaIndex> sharedIndex(const std::filesystem::path& dataFolder, std::string_view cycle,
                                                   char category);

  private:
    struct Category {
        FileCache<MinimaIndex> cache;
        std::filesystem::path folder; // where `file` was looked for, and for which cycle
        std::string cycle;
        std::optional<std::filesystem::path> file;
    };
    Category categoryC_;
    Category categoryD_;
};

// The lines of one runway of an aerodrome, in file order: those whose field 1 occurs in
// `runway` ("09" is listed under "09L" and "09R"; an empty field 1 under every runway).
std::vector<const MinimaLine*> runwayMinima(const MinimaIndex& index, std::string_view icao,
                                            std::string_view runway);

// The boxes of the minima panel for one line: LabBox(0..7) captions and LabBox(3)'s emphasis.
struct MinimaBoxes {
    std::array<std::string, 8> captions; // LabBox(5) " -" and LabBox(7) "ft" are fixed
    bool emphasis = false;               // field 4 begins with "C"
};
MinimaBoxes minimaBoxes(const MinimaLine& line);

// The runway of a runway label's caption in approach mode (" RW09L: ILS VOR " gives "09L",
// " RW27 : - " gives "27"): from the third character of the trimmed caption up to its first
// ":", trimmed. Empty when there is no ":".
std::string runwayOfApproachCaption(std::string_view caption);

// The short minima text of a runway: `text` is the runway's approach-types line ("RW09L: ILS
// VOR ") or a caption. From the first line of the aerodrome whose field 1 occurs in the runway
// text (characters 3 up to the first ":", or the first blank without ":"):
// "ILS-200ft-RVR550-250", or for company minima (field 2 holds "ILS3") "ILS3CAT1-Company200-
// RVR550-250", blanks removed. Without a file (`index` null) or a line, the best approach type
// named in `text`, in the documentation order when `documentationOrder` (the corridor panel's
// "Tout", "PPV" or "Doc" box is ticked), else in the other order; "---" when none.
std::string shortMinimaText(const MinimaIndex* index, std::string_view icao, std::string_view text,
                            bool documentationOrder);

} // namespace orb
