// The one bound on a message that names many things.
#include "common/ListedText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orb {
namespace {

// The one bound on a message naming many things: 20 lines, then how many more, every one in the
// details.
TEST(ListedText, TwentyLinesThenHowManyMoreEveryOneInTheDetails) {
    const auto lines = [](int count) {
        std::vector<std::string> out;
        for (int i = 1; i <= count; ++i) {
            out.push_back("ligne " + std::to_string(i));
        }
        return out;
    };
    const auto joined = [](int from, int to) {
        std::string out;
        for (int i = from; i <= to; ++i) {
            out += "\nligne " + std::to_string(i);
        }
        return out;
    };
    const struct {
        int lines;
        std::string text; // after the head
        bool detailed;
    } cases[] = {
        {0, "", false},
        {1, joined(1, 1), false},
        {20, joined(1, 20), false},
        {21, joined(1, 20) + "\n… et 1 autre.", true},
        {22, joined(1, 20) + "\n… et 2 autres.", true},
        {400, joined(1, 20) + "\n… et 380 autres.", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        const ListedText listed = listedText("Tête :", lines(c.lines));
        EXPECT_EQ(listed.text, "Tête :" + c.text);
        EXPECT_EQ(listed.details, c.detailed ? joined(1, c.lines).substr(1) : "");
    }
    EXPECT_EQ(listedText("", lines(2)).text, "ligne 1\nligne 2"); // no head: no empty first line
}

} // namespace
} // namespace orb
