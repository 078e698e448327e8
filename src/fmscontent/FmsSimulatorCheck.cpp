/*
 * Grades how an aerodrome is coded for an aircraft type and lists the required aerodromes that
 * fall short for the 777-300. Each type has an ordered table of categories and values, and the
 * grade is the value of the last category that codes the aerodrome. The shortfall check grades
 * each code of the requirements text as "B773", and the report turns the result into a message.
 */
#include "fmscontent/FmsSimulatorCheck.h"

#include "common/TextFile.h"
#include "common/VbText.h"

#include <utility>
#include <vector>

namespace orb {
namespace {

constexpr int kNone = 255;
using Step = std::pair<std::string, std::optional<int>>; // category, value (nullopt: destination mark)

std::vector<Step> b777(const std::string& prefix) {
    // The two arrays are read by the same index, so a level added here needs its value at the same
    // place and a higher loop bound.
    const char* levels[] = {"-Des", "-De1", "-De4", "-TecDiv1", "-TecDiv2", "-TecDiv3", "-SpeNeed1", "-DestiRCF"};
    const std::optional<int> values[] = {std::nullopt, 12632064, 65535, 33023, 16512, 16728319, 12582912, 12632064};
    std::vector<Step> steps;
    for (int i = 0; i < 8; ++i) {
        steps.emplace_back(prefix + levels[i], values[i]);
    }
    return steps;
}

const std::vector<Step>* stepsOf(std::string_view type) {
    // The tables are built once, on the first call, so the pointers handed out stay valid.
    static const std::vector<Step> k772 = b777("772");
    static const std::vector<Step> k773 = b777("773");
    static const std::vector<Step> k340 = {{"340-All", std::nullopt}, {"340-Rwy", 33023}};
    static const std::vector<Step> k380 = {{"380-All", std::nullopt}, {"380-Rwy", 33023}};
    static const std::vector<Step> k787 = {{"787-All", std::nullopt}, {"787-Rwy", 33023}};
    static const std::vector<Step> k320 = {{"320-All", std::nullopt}, {"320-Rwy", 33023}};
    static const std::vector<Step> k744 = {
        {"744-Des", std::nullopt}, {"744-Alt", 12632064}, {"744-Div", 65535}, {"744-App", 12632256}, {"744-Eme", 33023}};
    if (type == "B772") return &k772;
    if (type == "B773" || type == "B77F") return &k773;
    if (type == "A330" || type == "A340") return &k340;
    if (type == "A380") return &k380;
    if (type == "B787") return &k787;
    if (type == "A318" || type == "A319" || type == "A320" || type == "A321") return &k320;
    if (type == "744") return &k744;
    return nullptr;
}

} // namespace

std::optional<int> fmsSimulatorCoverage(const FmsContent& content, std::string_view code, std::string_view type) {
    // A later match overwrites an earlier one, the destination mark included: a code in both
    // "773-Des" and "773-De4" gets 65535.
    std::optional<int> value = kNone;
    if (const std::vector<Step>* steps = stepsOf(type)) {
        for (const auto& [category, v] : *steps) {
            if (content.isCoded(category, code)) {
                value = v;
            }
        }
    }
    return value;
}

std::vector<std::string> simulatorRequirementCodes(std::string_view requirementsText) {
    std::vector<std::string> codes;
    for (const std::string& line : splitLines(requirementsText)) {
        if (std::string code(trim(line)); !code.empty()) {
            codes.push_back(std::move(code));
        }
    }
    return codes;
}

std::vector<std::string> simulatorShortfalls(const FmsContent& content, std::string_view requirementsText) {
    std::vector<std::string> missing;
    for (const std::string& code : simulatorRequirementCodes(requirementsText)) {
        const std::optional<int> value = fmsSimulatorCoverage(content, code, "B773");
        // A destination (no value) passes, as do "-De1", "-DestiRCF" and "-SpeNeed1". A code in
        // "773-De1" and "773-TecDiv1" ends at 33023 and is listed.
        if (value && *value != 12632064 && *value != 12582912) {
            missing.push_back(code);
        }
    }
    return missing;
}

std::string simulatorReport(const std::vector<std::string>& shortfalls) {
    if (shortfalls.empty()) {
        return "Pas de problèmes pour la liste enregistrée.";
    }
    std::string text = "Terrains insuffisants pour les simus B777:\r\n";
    for (const std::string& code : shortfalls) {
        text += code + "\r\n";
    }
    return text;
}

} // namespace orb
