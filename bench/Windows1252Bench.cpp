// The one encoder of every output written in Windows-1252, on what the exports hand it: the
// sample's aerodrome file as the program holds it (almost all ASCII), and French report text
// where accents, curly quotes and dashes stand every few letters, with a few characters the code
// page lacks (names in Polish and Turkish, the narrow no-break space).
#include "common/TextFile.h"
#include "common/Windows1252.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>
#include <string>

namespace {

const std::string& sampleAerodromeText() {
    static const std::string text = [] {
        const auto file = orb::readTextFile(std::string(ORBELINS_SAMPLE_DIR) + "/APT2612.txt");
        if (!file) {
            std::cerr << "APT2612.txt missing from " << ORBELINS_SAMPLE_DIR << "\n";
            std::exit(1);
        }
        return *file;
    }();
    return text;
}

const std::string& frenchReportText() {
    static const std::string text = [] {
        const std::string paragraph =
            "Piste contaminée fréquente l’hiver\u202F: consulter le NOTAM — freinage médiocre signalé à "
            "Łódź et à İzmir ; dégagement éloigné, prévoir l’autocar «\u00A0Gdańsk\u00A0» (voir € et °C).\r\n";
        std::string out;
        while (out.size() < 1'000'000) {
            out += paragraph;
        }
        return out;
    }();
    return text;
}

void encode(benchmark::State& state, const std::string& text) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(orb::encodeWindows1252(text));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void BM_EncodeWindows1252_SampleAerodromeFile(benchmark::State& state) { encode(state, sampleAerodromeText()); }
BENCHMARK(BM_EncodeWindows1252_SampleAerodromeFile)->Unit(benchmark::kMillisecond);

void BM_EncodeWindows1252_FrenchReport(benchmark::State& state) { encode(state, frenchReportText()); }
BENCHMARK(BM_EncodeWindows1252_FrenchReport)->Unit(benchmark::kMillisecond);

} // namespace
