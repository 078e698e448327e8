// The credit line's reveal zone, the alternation of the hidden pictures, the hover countdown and
// the addresses of the maker's pages.
#include "welcome/HiddenPictures.h"
#include "welcome/MakerLinks.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

TEST(HiddenPictures, RevealZoneExcludesItsEdges) {
    struct Case {
        int x, y;
        bool inside;
    };
    const Case cases[] = {{1851, 0, true},  {2699, 179, true},  {2000, -10, true}, {1850, 0, false},
                          {2700, 0, false}, {2000, 180, false}, {100, 0, false},   {3000, 50, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(inRevealZone(c.x, c.y), c.inside) << c.x << "," << c.y;
    }
}

TEST(HiddenPictures, RevealsAlternateStartingWithTheSecondPicture) {
    HiddenPictureAlternation alternation;
    EXPECT_EQ(alternation.next(), 1);
    EXPECT_EQ(alternation.next(), 0);
    EXPECT_EQ(alternation.next(), 1);
}

TEST(HiddenPictures, HoverRunEndsAfter46TicksCountedFromItsFirstStart) {
    HoverCountdown countdown;
    for (int tick = 1; tick <= 45; ++tick) {
        ASSERT_FALSE(countdown.tick()) << tick;
    }
    EXPECT_TRUE(countdown.tick());
    EXPECT_EQ(countdown.count(), 0);

    // A new start while the count is 30 does not reset it: 16 ticks to go.
    for (int tick = 0; tick < 30; ++tick) {
        countdown.tick();
    }
    int remaining = 1;
    while (!countdown.tick()) {
        ++remaining;
    }
    EXPECT_EQ(remaining, 16);
}

TEST(MakerLinks, ContactPageNamesTheVersionAndHelpOpensAtTheOptions) {
    const std::string contact = makerContactPage("2.4.17");
    EXPECT_EQ(contact.rfind(makerHomePage(), 0), 0u);
    EXPECT_NE(contact.find("contacter.php?sub=Orbelin%20V2.4.17"), std::string::npos);
    EXPECT_EQ(contact.substr(contact.size() - 6), "2.4.17");
    const std::string help = onlineHelpOptionsPage();
    EXPECT_EQ(help.substr(help.size() - 5), "#opti");
}

} // namespace
} // namespace orb
