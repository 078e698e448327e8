/*
 * Finds the nearest aerodrome of a chosen set for the nodes of a latitude and longitude grid, and
 * writes a table and, on request, a KML file. One method leads the whole run: it takes the list
 * slot and a snapshot of the files, asks its questions, walks the grid, then writes the results,
 * which stay in memory until the walk ends. During the walk GridSink carries the percentage to the
 * label and brings pause and stop back from the list tools.
 */
#include "corridor/ui/NearestGridTool.h"

#include "aerodromes/AerodromeFile.h"
#include "common/Arinc.h"
#include "common/AtomicFile.h"
#include "common/DataFiles.h"
#include "common/VbText.h"
#include "common/ui/ControlTree.h"
#include "common/ui/QtText.h"
#include "corridor/GridCategories.h"
#include "corridor/NearestGrid.h"
#include "platform/Dialogs.h"
#include "platform/WaitCursor.h"

#include <QPlainTextEdit>

#include <cmath>
#include <tuple>

#include <unordered_set>

namespace orb {
namespace {

const QString kTitle = QStringLiteral("Fichiers QMT");
const LongJob kNearestGrid("Le tableau QMT");
// The walk lets the window's events run once every this many nodes.
constexpr std::size_t kGridEventsEvery = 16;

// Progress into Label29; pause and stop from the list tools.
class GridSink final : public ProgressSink {
public:
    GridSink(QLabel* label, JobProgress lists) : label_(label), lists_(std::move(lists)) {}
    void progress(int percent) override {
        if (label_) {
            label_->setText(QStringLiteral("%1%").arg(percent));
        }
    }
    // Counts its own calls: the first 15 answer false at once, the 16th looks at the pause and the
    // stop, and so on. A stop may therefore take up to 16 calls to be seen.
    bool stopRequested() override {
        // Window events run every few nodes: the pause and stop commands stay live.
        if (++calls_ % kGridEventsEvery != 0) {
            return false;
        }
        // The pause comes first, so a stop given while paused is seen as soon as the wait ends.
        lists_.waitWhilePaused();
        return lists_.stopRequested();
    }
    // Empty because stopRequested already waits out the pause.
    void waitWhilePaused() override {}

private:
    QLabel* label_;
    JobProgress lists_;
    std::size_t calls_ = 0;
};

// Accepts a comma or a point as decimal sign, so "0,5" and "0.5" both read as 0.5.
double readNumber(const QString& answer) {
    std::string text = answer.trimmed().toStdString();
    for (char& c : text) {
        if (c == ',') {
            c = '.';
        }
    }
    return Val(text);
}

// The icon of a band as the data folder spells it, so the map viewer finds it beside the file.
std::string iconName(const std::filesystem::path& folder, const std::string& name) {
    // A file that is not found keeps the name it was given.
    const auto found = resolveDataFile(folder, name);
    return found ? found->filename().string() : name;
}

} // namespace

NearestGridTool::NearestGridTool(ControlTree& controls, SessionState& state, Dialogs& dialogs,
                                 CorridorHooks hooks, JobSlot& listSlot,
                                 std::function<JobProgress(const JobSlot::Hold&)> listProgress, QObject* parent)
    : QObject(parent), controls_(controls), state_(state), dialogs_(dialogs), hooks_(std::move(hooks)),
      listSlot_(listSlot), listProgress_(std::move(listProgress)) {}

// Nullopt means Cancel and nothing else; an empty answer still comes back as a number.
std::optional<double> NearestGridTool::askNumber(const QString& prompt, const QString& defaultText) {
    const auto answer = dialogs_.textInput(kTitle, prompt, defaultText);
    if (!answer) {
        return std::nullopt;
    }
    return readNumber(*answer);
}

std::optional<std::pair<double, double>> NearestGridTool::askLimits(const QString& highPrompt, const QString& highDefault,
                                                                    const QString& lowPrompt, const QString& lowDefault) {
    for (;;) {
        const auto high = askNumber(highPrompt, highDefault);
        // Cancelling the first question skips the second, and one test then covers both.
        const auto low = high ? askNumber(lowPrompt, lowDefault) : std::nullopt;
        if (!low) {
            return std::nullopt;
        }
        // Equal limits are refused as well: 80 and 80 ask both questions again.
        if (*low < *high) {
            return std::pair{*high, *low};
        }
    }
}

bool NearestGridTool::writeFile(const std::string& name, const std::string& bytes, bool quiet) {
    const std::filesystem::path file = dataFilePath(state_.dataFolder, name);
    std::string error;
    if (!writeFileAtomically(file, bytes, &error)) {
        if (quiet) {
            return false;
        }
        dialogs_.information(QStringLiteral("Orbelins"), QStringLiteral("Le fichier %1 n'a pas pu être écrit : %2")
                                                             .arg(QString::fromStdString(name), QString::fromStdString(error)));
        return false;
    }
    // Only a file that was really written is recorded as created.
    state_.createdFiles.insert(file);
    return true;
}

void NearestGridTool::GrilleTerrainsProches() {
    const std::optional<JobSlot::Hold> hold = listSlot_.take(kNearestGrid, dialogs_);
    if (!hold) {
        return;
    }
    const JobSnapshot snapshot = hooks_.snapshot(); // the files as the tool starts
    // The header goes out before any question, so a table that cannot be written ends the tool
    // before the user has answered anything. A later Cancel leaves the file with its header alone.
    if (!writeFile(kGridTableFile, gridTableHeader())) {
        return;
    }
    // The category: Cancel, an empty answer or 0 ends the tool; a number outside 1..18 asks again.
    const GridCategory* category = nullptr;
    while (!category) {
        const auto answer = dialogs_.textInput(QString(), QString::fromStdString(gridCategoryQuestion()), QString());
        if (!answer) {
            return;
        }
        const double number = readNumber(*answer);
        if (number == 0) {
            return;
        }
        // Only whole numbers are looked up: 2.5 asks again and is not cut to 2.
        category = number == std::floor(number) ? gridCategory(static_cast<int>(number)) : nullptr;
    }
    std::vector<std::string> codes;
    if (category->number == kTypedListCategory) {
        codes = typedListCodes(controls_.Text7()->toPlainText().toStdString());
        if (codes.empty()) {
            dialogs_.information(QStringLiteral("Orbelins"), QStringLiteral("Rien dans dans liste !!!"));
            return;
        }
    } else if (snapshot.status) {
        codes = gridCategoryCodes(category->number, *snapshot.status);
    }
    // The set drops codes listed twice, and the sites follow the order of the aerodrome file, not
    // that of the list.
    const std::unordered_set<std::string> chosen(codes.begin(), codes.end());
    std::vector<AerodromeSite> sites;
    for (const AerodromeRecord& record : snapshot.aerodromes->records()) {
        if (!chosen.count(record.icao)) {
            continue;
        }
        if (const auto position = readArincPosition(record.position)) {
            // Single precision, as the grid has always taken the positions.
            sites.push_back({record.icao, position->latSingle, position->lonSingle});
        }
    }
    // Left empty when no KML file is wanted, which also skips the question about arcs below.
    std::optional<GridKmlOptions> kml;
    if (dialogs_.question(kTitle, QStringLiteral("Fichier KML ??"))) {
        kml = GridKmlOptions{};
        kml->tag = category->tag;
        for (auto& icon : kml->icons) {
            icon = iconName(state_.dataFolder, icon);
        }
    }
    GridLimits limits;
    const auto upperLower = askLimits(QStringLiteral("Limite Haute latitude"), QStringLiteral("80"),
                                      QStringLiteral("Limite Basse latitude"), QStringLiteral("-80"));
    // Asked only if the latitudes were not cancelled, so the single test below covers both pairs.
    const auto eastWest = upperLower ? askLimits(QStringLiteral("Limite Est longitude"), QStringLiteral("180"),
                                                 QStringLiteral("Limite Ouest longitude"), QStringLiteral("-180"))
                                     : std::nullopt;
    if (!eastWest) {
        return;
    }
    // askLimits gives the high limit first, hence upper before lower and east before west.
    std::tie(limits.upperLatDeg, limits.lowerLatDeg) = *upperLower;
    std::tie(limits.eastLonDeg, limits.westLonDeg) = *eastWest;
    // A step that is not a positive number, or one that makes the grid too large, is asked again.
    for (;;) {
        const auto step = askNumber(QStringLiteral("Pas entre points (en degrés)"), QStringLiteral("1"));
        if (!step) {
            return;
        }
        limits.stepDeg = *step;
        // The sign is tested first, so gridNodeCount is never called with a step of zero or less.
        if (limits.stepDeg > 0 && gridNodeCount(limits) <= kMaxGridNodes) {
            break;
        }
    }
    if (kml) {
        kml->arcs = dialogs_.question(kTitle, QStringLiteral("Fichier KML avec arcs ?"));
    }

    // Cleared after the last question, so a stop request left from before does not carry over into
    // the walk.
    state_.stopRequested = false;
    const NearestAerodromeIndex index(std::move(sites));
    GridSink sink(controls_.Label29(), listProgress_(*hold));
    GridFiles files;
    {
        // The block ends the wait cursor before writeFile can show a message.
        const WaitCursor wait;
        // The window caption follows the walk: the node's longitude and latitude, written as often
        // as the window's events run.
        QWidget* window = controls_.window();
        std::size_t nodes = 0;
        files = walkNearestGrid(index, limits, kml, sink, [window, &nodes](double lonDeg, double latDeg) {
            // Counting from 0, the caption changes at nodes 0, 16, 32 and so on.
            if (window && nodes++ % kGridEventsEvery == 0) {
                window->setWindowTitle(q(formatDoubleShort(lonDeg) + " " + formatDoubleShort(latDeg)));
            }
        });
        if (window) {
            window->setWindowTitle(QStringLiteral("Orbelins"));
        }
    }
    // Runs after a stop too, with what the walk returned. The KML file follows only when the table
    // was written, so one run reports at most one failure here.
    if (writeFile(kGridTableFile, files.table, hold->quiet()) && files.kml) {
        writeFile(category->tag + ".kml", *files.kml, hold->quiet());
    }
    // After a stop the label keeps the last percentage reached.
    if (QLabel* label = controls_.Label29(); label && !files.stopped) {
        label->setText(QStringLiteral("100%"));
    }
}

} // namespace orb
