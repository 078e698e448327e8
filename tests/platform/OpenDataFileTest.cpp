// Written files are handed to the desktop only when they lie in the data folder.
#include "platform/OpenPage.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

TEST(OpenDataFile, FilesOutsideTheDataFolderOrMissingAreRefused) {
    test::TempDir data;
    test::TempDir elsewhere;
    const auto outside = elsewhere.write("x.kml", "<kml/>");
    EXPECT_FALSE(openDataFile(outside, data.path()));
    EXPECT_FALSE(openDataFile(data.path() / "missing.kml", data.path()));
    EXPECT_FALSE(openDataFile(data.path() / ".." / elsewhere.path().filename() / "x.kml", data.path()));
}

} // namespace
} // namespace orb
