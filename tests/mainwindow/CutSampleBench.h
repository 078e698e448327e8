#pragma once
// The main window started on two cycles of the sample cut down to some 120 aerodromes: every one
// the next cycle (2613) changes, adds or removes, and a few along LFPG - KJFK. Each Bench is a
// fresh copy of that data and a fresh window; what the desktop is asked to open is recorded.
#include "common/TextFile.h"
#include "kml/ui/KmlFileWriter.h"
#include "mainwindow/SampleMainWindow.h"
#include "support/SampleDifferences.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace orb::test {

namespace fs = std::filesystem;

inline const FixedClock kBenchClock(makeLocalDateTime(2026, 12, 13, 10, 45, 50));

// The aerodromes of the test's cycles: every one the next cycle changes, adds or removes, and a
// few along LFPG - KJFK for the corridor.
inline const std::set<std::string>& chosenCodes() {
    static const std::set<std::string> codes = [] {
        std::set<std::string> out = {"LFPG", "LFPO", "LFML", "LFMN", "LFBO", "KJFK", "KBOS", "EGLL", "EINN",
                                     "BIKF", "CYYT", "CYQX", "LPPT", "DAAG", "VAPO", "EGKK", "LFOB", "CYUL",
                                     "DAAK", "DAAP", "DTTI", "EBSP", "EBZH"};
        for (const auto& [kind, details] : sampleDifferences()) {
            for (const auto& [detail, set] : details) {
                out.insert(set.begin(), set.end());
            }
        }
        return out;
    }();
    return codes;
}

// A sample file cut down to the lines of the chosen aerodromes (the aerodrome file by record, the
// line files by their first four characters); the lines before the first record stay.
inline std::string cutDown(const std::string& name) {
    const auto bytes = readFileBytes(fs::path(ORBELINS_SAMPLE_DIR) / name);
    if (!bytes) {
        return {};
    }
    const bool records = name.rfind("APT", 0) == 0;
    std::string out;
    bool keep = true;
    bool seenRecord = false;
    std::size_t at = 0;
    while (at < bytes->size()) {
        std::size_t end = bytes->find('\n', at);
        end = end == std::string::npos ? bytes->size() : end + 1;
        const std::string line = bytes->substr(at, end - at);
        if (records) {
            if (line.rfind("li", 0) == 0) {
                seenRecord = true;
                keep = chosenCodes().contains(line.substr(2, 4));
            }
            if (keep || !seenRecord) {
                out += line;
            }
        } else if (at == 0 || chosenCodes().contains(line.substr(0, 4))) {
            out += line;
        }
        at = end;
    }
    return out;
}

// The sample files the bench cuts down, with their cut bytes (cut once per run).
inline const std::map<std::string, std::string>& cutSampleFiles() {
    static const std::map<std::string, std::string> cut = [] {
        std::map<std::string, std::string> files;
        for (const char* name : {"APT2612.txt", "APT2613.txt", "StatusPPV2612.txt", "StatusPPV2613.txt",
                                 "MINIMA2612-C-.txt", "MINIMA2612-D-.txt", "EGPWS.csv"}) {
            files[name] = cutDown(name);
        }
        return files;
    }();
    return cut;
}

// One start of the program on a fresh copy of the test's data, LFPG shown.
class Bench : public SampleMainWindow {
  public:
    Bench()
        : SampleMainWindow(kBenchClock, "LFPG", [](SampleMainWindow& s) {
              for (const auto& [name, bytes] : cutSampleFiles()) {
                  s.tmp.write(name, bytes);
              }
              for (const char* name : {"SSIMOLD.txt", "SSIM-export.txt"}) {
                  fs::remove(s.tmp.path() / name);
              }
          }) {
        window->kmlWriter().setOpener([this](const fs::path& file) {
            desktop.opened << QUrl::fromLocalFile(QString::fromStdString(file.string())).toString();
            return true;
        });
    }

    // The files of the data folder, by name, with their bytes.
    std::map<std::string, std::string> files() const {
        std::map<std::string, std::string> out;
        for (const auto& entry : fs::recursive_directory_iterator(tmp.path())) {
            if (entry.is_regular_file()) {
                out[fs::relative(entry.path(), tmp.path()).string()] = readFileBytes(entry.path()).value_or("");
            }
        }
        return out;
    }
};

// Runs `start` with `during` done at the first turn of the window's events it lets run.
inline void startWith(Bench& b, const std::function<void()>& start, std::function<void()> during) {
    QTimer::singleShot(0, b.window.get(), std::move(during));
    start();
}

// A file of the bench's data folder, or "<absent>".
inline std::string fileIn(const Bench& b, const std::string& name) {
    return readFileBytes(b.tmp.path() / name).value_or("<absent>");
}

} // namespace orb::test
