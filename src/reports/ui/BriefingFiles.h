#pragma once
// The files of one briefing page in a folder: the MSA picture, the chart picture with its overlay
// (drawn on a copy, the chart shown stays as it is) and the page, each written whole. The pictures
// of a walk over many aerodromes are drawn off screen from the aerodrome's display.
#include "charts/RunwayChart.h"
#include "common/AtomicFile.h"
#include "reports/BriefingPage.h"
#include "reports/ChartOverlay.h"

#include <QImage>
#include <QStringList>

#include <filesystem>
#include <vector>

namespace orb {

struct BriefingPictures {
    QImage chart; // the runway chart as drawn
    QImage msa;   // the MSA diagram as drawn
    OverlayInputs overlay;
};

struct BriefingFilesResult {
    std::filesystem::path page;                // the page written; empty when it was not
    std::vector<std::filesystem::path> written; // every file written, pictures included
    QStringList problems;                       // French, one line per file not written
};

// Writes the page of `page` (named after its code T(0), which must be an aerodrome code) and the
// pictures it refers to into the folder `folderName` of `dataFolder`, created when missing
// (makeOutputFolder). A picture that cannot be written is said in `problems`; the page is still
// written. `flush` says when the files reach the disk (see writeFileAtomically).
BriefingFilesResult writeBriefingFiles(const std::filesystem::path& dataFolder, const std::string& folderName,
                                       const BriefingPage& page, const BriefingPictures& pictures,
                                       FileFlush flush = FileFlush::Now);

// The chart picture with the overlay drawn over a copy of it, made in `copy`: a copy that already
// has the chart's size and format keeps its memory, so a thread reuses one for every page.
void chartWithOverlay(const QImage& chart, const OverlayInputs& overlay, QImage& copy);

// Off-screen drawings of an aerodrome's chart and MSA diagram at their window sizes, on `picture`:
// cleared and drawn where it is when it already has that size (a walk's thread draws every
// aerodrome on the same two pictures), made anew otherwise. Every pixel is painted, so a reused
// picture shows nothing of the aerodrome before.
void drawChartPicture(QImage& picture, const AerodromeDisplay& display, const ChartOptions& options);
void drawMsaPicture(QImage& picture, const AerodromeDisplay& display, bool magneticNorth);

} // namespace orb
