// The chart viewer's command line: one argument, built only from a plain code and a known section;
// and a companion program started only when nobody else could have changed it or its folders.
#include "platform/Companion.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace orb {
namespace {

TEST(Companion, ChartViewerArgumentIsTheCodeFollowedByTheSection) {
    const struct {
        const char* code;
        const char* section;
        const char* argument; // empty: refused
    } cases[] = {
        {"LFPG", "ALL", "LFPGALL"},
        {"EGLL", "APP", "EGLLAPP"},
        {"K2J3", "SPT", "K2J3SPT"},
        {"", "ALL", ""},        // no aerodrome shown
        {"lfpg", "ALL", ""},    // not as the file writes codes
        {"LFP", "ALL", ""},
        {"LFPGX", "ALL", ""},
        {"LF G", "ALL", ""},
        {"-rf ", "ALL", ""},
        {"LF;G", "ALL", ""},
        {"LFPG", "all", ""},    // sections as the viewer knows them
        {"LFPG", "XYZ", ""},
        {"LFPG", "", ""},
        {"LFPG", "ALL ", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(chartViewerArgument(c.code, c.section).toStdString(), c.argument) << c.code << "/" << c.section;
    }
    for (std::string_view section : kChartSections) {
        EXPECT_EQ(chartViewerArgument("LFPO", section).size(), 7) << section;
    }
}

// The path is made canonical, then the program and every folder above it are examined: a link
// in a safe folder to a program in a folder others can write, or a program under such a folder
// further up, is refused and named; a sticky folder of this user or root (as /tmp) is not.
TEST(Companion, TamperRiskLooksAtTheRealFileAndEveryFolderAbove) {
    const test::TempDir tmp; // under /tmp: sticky, root's
    const auto tool = [&](const std::string& relative) {
        const auto path = tmp.write(relative, "#!/bin/sh\n");
        ::chmod(path.c_str(), 0755);
        return path;
    };
    const auto safe = tool("sur/outil/MajDravik");
    const auto underOpen = tool("ouvert/bin/outil/MajDravik");
    const auto inOpen = tool("ouvert2/MajDravik");
    const auto inSticky = tool("collant/MajDravik");
    const auto groupWritable = tool("sur/autre/MajDravik");
    ::chmod(groupWritable.c_str(), 0775);
    ::chmod((tmp.path() / "ouvert").c_str(), 0777);
    ::chmod((tmp.path() / "ouvert2").c_str(), 0777);
    ::chmod((tmp.path() / "collant").c_str(), 01777);
    std::filesystem::create_symlink(inOpen, tmp.path() / "sur" / "lien");
    std::filesystem::create_symlink("../../ouvert2/MajDravik", tmp.path() / "sur" / "outil" / "relatif");
    struct Case {
        std::filesystem::path program;
        std::string named; // empty: safe
    };
    const Case cases[] = {
        {safe, ""},
        {inSticky, ""},
        {tmp.path() / "sur" / "lien",
         "le dossier " + (tmp.path() / "ouvert2").string() + " peut être modifié"},
        {tmp.path() / "sur" / "outil" / "relatif", "le dossier " + (tmp.path() / "ouvert2").string()},
        {tmp.path() / "sur" / "outil" / ".." / ".." / "ouvert2" / "MajDravik",
         "le dossier " + (tmp.path() / "ouvert2").string()},
        {underOpen, "le dossier " + (tmp.path() / "ouvert").string() + " peut être modifié"},
        {groupWritable, "le programme " + groupWritable.string() + " peut être modifié"},
    };
    for (const Case& c : cases) {
        const std::string risk = companionTamperRisk(c.program);
        if (c.named.empty()) {
            EXPECT_EQ(risk, "") << c.program;
        } else {
            EXPECT_NE(risk.find(c.named), std::string::npos) << c.program << ": " << risk;
        }
    }
    // A folder above that belongs to another user (as root, the test can give it away).
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown((tmp.path() / "sur").c_str(), 65534, 65534), 0);
        EXPECT_NE(companionTamperRisk(safe).find("appartient à un autre utilisateur"), std::string::npos);
    }
    // The refusal says which program and why, and nothing starts.
    const CompanionStart start =
        startCompanion("L'outil de mise à jour", tmp.path() / "sur" / "lien", {}, tmp.path());
    EXPECT_FALSE(start.started);
    EXPECT_NE(start.message.find("n'est pas lancé"), std::string::npos) << start.message;
}

} // namespace
} // namespace orb
