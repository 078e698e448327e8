#include "common/SystemErrors.h"

#include "common/AtomicFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <future>

namespace orb {
namespace {

TEST(SystemErrors, CommonReasonsAreInFrench) {
    const struct {
        int err;
        const char* text;
    } cases[] = {
        {ENOENT, "fichier ou dossier introuvable"},
        {EACCES, "permission refusée"},
        {EPERM, "permission refusée"},
        {ENOSPC, "disque plein"},
        {ENOTDIR, "un élément du chemin n'est pas un dossier"},
        {EISDIR, "c'est un dossier, pas un fichier"},
        {EROFS, "support en lecture seule"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(systemErrorText(c.err), c.text) << c.err;
        // std::filesystem reports the system's own category on this system, errno values both.
        EXPECT_EQ(systemErrorText(std::error_code(c.err, std::generic_category())), c.text) << c.err;
        EXPECT_EQ(systemErrorText(std::error_code(c.err, std::system_category())), c.text) << c.err;
    }
    // An error of another kind keeps its own words: its value is not an errno value.
    const std::error_code other = std::make_error_code(std::future_errc::broken_promise);
    EXPECT_EQ(systemErrorText(other), other.message());
    // A rare one keeps its number and the system's words, so it can still be looked up.
    const std::string rare = "erreur système " + std::to_string(EXDEV) + " (";
    EXPECT_EQ(systemErrorText(EXDEV).substr(0, rare.size()), rare);
}

// The messages of a failed write name the reason in French, never the system's English.
TEST(SystemErrors, AFailedWriteSaysWhyInFrench) {
    const test::TempDir tmp;
    tmp.write("fichier.txt", "x");
    std::filesystem::create_directories(tmp.path() / "dossier");
    const struct {
        std::filesystem::path target;
        const char* reason;
    } cases[] = {
        {tmp.path() / "dossier", "c'est un dossier, pas un fichier"},
        {tmp.path() / "fichier.txt" / "x.csv", "un élément du chemin n'est pas un dossier"},
        {tmp.path() / "absent" / "x.csv", "fichier ou dossier introuvable"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(writeFileAtomically(c.target, "data", &error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        for (const char* english : {"Is a directory", "Not a directory", "No such file"}) {
            EXPECT_EQ(error.find(english), std::string::npos) << error;
        }
    }
}

} // namespace
} // namespace orb
