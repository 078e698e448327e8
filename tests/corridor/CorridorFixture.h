/*
 * Turns aerodromes given in signed degrees into aerodrome-file text, a heading and then one line
 * each, so a test can place them where it needs them. The sink keeps the percentages it is sent
 * and can ask for a stop after a set number.
 */
#pragma once
// Small aerodrome and status files for the corridor tests, and a progress sink that can stop.
#include "aerodromes/AerodromeFile.h"
#include "common/JobRunner.h"
#include "fleetstatus/StatusFile.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace orb::test {

// "N4900460E002330000"-style ARINC text of signed degrees (hundredths of a second rounded).
inline std::string arinc(double latDeg, double lonDeg) {
    auto field = [](double value, char pos, char neg, int degreeDigits) {
        const char hemisphere = value < 0 ? neg : pos;
        // Rounding the total once, before it is split, carries into minutes and degrees, so the
        // seconds never read 60. For 49.0128: 17644608 hundredths, 49 degrees, 0 minutes, 4608
        // left, giving N49004608.
        long long hundredths = std::llround(std::fabs(value) * 360000.0);
        const long long degrees = hundredths / 360000;
        hundredths %= 360000;
        const long long minutes = hundredths / 6000;
        hundredths %= 6000;
        char text[32];
        std::snprintf(text, sizeof text, "%c%0*lld%02lld%02lld%02lld", hemisphere, degreeDigits, degrees, minutes,
                      hundredths / 100, hundredths % 100);
        return std::string(text);
    };
    return field(latDeg, 'N', 'S', 2) + field(lonDeg, 'E', 'W', 3);
}

struct FixtureAerodrome {
    std::string icao;
    double latDeg;
    double lonDeg;
    std::string name = "TERRAIN";
};

inline std::string aerodromeFileText(const std::vector<FixtureAerodrome>& aerodromes) {
    std::string text = "Fichier test 2612\r\n";
    for (const FixtureAerodrome& a : aerodromes) {
        text += "li" + a.icao + "iaXXXcy2612no" + a.name + "@1.0M-0Wal10'hoCA00Ylr9000po" + arinc(a.latDeg, a.lonDeg) +
                "\r\n";
    }
    return text;
}

class TestSink : public ProgressSink {
public:
    explicit TestSink(int stopAfter = -1) : stopAfter_(stopAfter) {}
    void progress(int percent) override { percents.push_back(percent); }
    // -1 means never; with 3 the stop is asked for once three percentages have come in, with 0 at
    // the first question.
    bool stopRequested() override { return stopAfter_ >= 0 && static_cast<int>(percents.size()) >= stopAfter_; }
    void waitWhilePaused() override {}
    std::vector<int> percents;

private:
    int stopAfter_;
};

} // namespace orb::test
