// The one-liner draws without repeats, the proverb of every day, and the series of the waiting
// panel's button.
#include "welcome/Sayings.h"

#include <gtest/gtest.h>

#include <set>

namespace orb {
namespace {

// The number makes each text distinct, which the checks for repeats rely on.
std::vector<std::string> texts(int count) {
    std::vector<std::string> list;
    for (int i = 0; i < count; ++i) {
        list.push_back("dicton " + std::to_string(i));
    }
    return list;
}

TEST(ShuffleBag, EveryTextOnceBeforeAnyComesAgain) {
    for (std::uint64_t seed : {1u, 7u, 2026u}) {
        ShuffleBag bag(texts(9), seed);
        // Declared outside the rounds, so the last text of one round is also compared with the
        // first of the next, where a plain reshuffle could repeat it.
        std::string previous;
        for (int round = 0; round < 5; ++round) {
            std::set<std::string> seen;
            for (int i = 0; i < 9; ++i) {
                const std::string text = bag.next();
                EXPECT_TRUE(seen.insert(text).second) << "repeated within a round: " << text;
                EXPECT_NE(text, previous) << "the same text twice in a row";
                previous = text;
            }
            EXPECT_EQ(seen.size(), 9u);
        }
    }
}

TEST(ShuffleBag, EmptyAndSingleLists) {
    ShuffleBag empty({}, 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(empty.next(), "");
    }
    // With a single text, the rule against the same text twice in a row has to give way.
    ShuffleBag one({"seul"}, 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(one.next(), "seul");
    }
}

TEST(ShuffleBag, ASeedGivesTheSameDrawsAndAnotherSeedOthers) {
    ShuffleBag a(texts(30), 42), b(texts(30), 42), c(texts(30), 43);
    std::vector<std::string> drawsA, drawsB, drawsC;
    // Sixty draws from thirty texts make two full rounds, so the order after the first round must
    // depend on the seed as well.
    for (int i = 0; i < 60; ++i) {
        drawsA.push_back(a.next());
        drawsB.push_back(b.next());
        drawsC.push_back(c.next());
    }
    EXPECT_EQ(drawsA, drawsB);
    EXPECT_NE(drawsA, drawsC);
}

TEST(Sayings, EveryDayOfTheYearHasItsOwnProverb) {
    // February counts 29 days, which makes 366 dates in all.
    const int daysIn[13] = {0, 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    std::set<std::string> proverbs;
    for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= daysIn[month]; ++day) {
            const std::string proverb = DictonDuJour(day, month);
            EXPECT_FALSE(proverb.empty()) << day << "/" << month;
            proverbs.insert(proverb);
        }
        // The day after the end of a month gives an empty text, so 30 February and 31 April have
        // no proverb.
        EXPECT_EQ(DictonDuJour(daysIn[month] + 1, month), "") << month;
    }
    // A set drops duplicates, so 366 entries prove that no two days share a proverb.
    EXPECT_EQ(proverbs.size(), 366u);
    const std::pair<int, int> outside[] = {{0, 1}, {32, 1}, {1, 0}, {1, 13}, {-4, 5}, {5, 99}};
    for (const auto& [day, month] : outside) {
        EXPECT_EQ(DictonDuJour(day, month), "");
    }
    const std::set<std::string> liners(oneLiners().begin(), oneLiners().end());
    EXPECT_EQ(liners.size(), oneLiners().size()) << "duplicate one-liners";
}

TEST(SayingsSeries, FiveOneLinersThenTheGoodbyeAndTheProverb) {
    SayingsSeries series(ShuffleBag(oneLiners(), 11));
    EXPECT_EQ(series.buttonCaption(), kOneLinerButtonCaption);
    // Kept for both runs of draws: the 5 first one-liners and the 50 later ones must all differ,
    // so the list needs at least 55 texts.
    std::set<std::string> shown;
    for (int click = 1; click <= 5; ++click) {
        series.MontreDictons(29, 2);
        EXPECT_TRUE(shown.insert(series.shownText()).second);
        EXPECT_EQ(series.shownTextColour(), kOneLinerColour);
        EXPECT_EQ(series.buttonCaption(), "Un autre ?");
        EXPECT_NE(series.drawnOneLiners().find(series.shownText()), std::string::npos);
    }
    // The sixth click draws no one-liner: it shows the proverb for the day and month passed in and
    // disables the button.
    series.MontreDictons(29, 2);
    EXPECT_EQ(series.buttonCaption(), "C'est sympa, hein !!!\r\nA demain !");
    EXPECT_FALSE(series.buttonEnabled());
    EXPECT_EQ(series.shownText(), DictonDuJour(29, 2));
    EXPECT_EQ(series.shownTextColour(), kProverbColour);

    series.drawFiftyMore();
    EXPECT_EQ(series.buttonCaption(), "Encore un autre ?");
    EXPECT_TRUE(series.buttonEnabled());
    // Five draws less fifty gives -45, so the fifty clicks below bring the count back to 5, the
    // point where the first run ended. The click after them closes the series again.
    EXPECT_EQ(series.draws(), -45);
    for (int click = 1; click <= 50; ++click) {
        series.MontreDictons(29, 2);
        ASSERT_EQ(series.shownTextColour(), kOneLinerColour) << click;
        EXPECT_TRUE(shown.insert(series.shownText()).second) << "shown twice: " << series.shownText();
    }
    series.MontreDictons(29, 2);
    EXPECT_FALSE(series.buttonEnabled());
}

TEST(SayingsSeries, DrawsGoOnOnceEveryOneLinerWasShown) {
    // Two one-liners, many double clicks: the third draw cannot find a new one and repeats one
    // instead of looping; an empty list draws nothing and still ends the series.
    SayingsSeries two(ShuffleBag({"Premier.", "Second."}, 5));
    // Asked for before the first click, so that all six clicks draw. Otherwise the sixth would
    // show the proverb and only five lines would be recorded.
    two.drawFiftyMore();
    for (int click = 0; click < 6; ++click) {
        two.MontreDictons(1, 1);
    }
    EXPECT_NE(two.drawnOneLiners().find("Premier."), std::string::npos);
    EXPECT_NE(two.drawnOneLiners().find("Second."), std::string::npos);
    // Counts line ends in the record of drawn texts: each draw adds one, repeats included, so six
    // clicks give six lines although only two texts exist. Moving on by 2 steps over the pair just
    // found.
    std::size_t lines = 0;
    for (std::size_t at = two.drawnOneLiners().find("\r\n"); at != std::string::npos;
         at = two.drawnOneLiners().find("\r\n", at + 2)) {
        ++lines;
    }
    EXPECT_EQ(lines, 6u);

    // No extra draws are asked for here, so the sixth click reaches the proverb and disables the
    // button just as it does with a full list.
    SayingsSeries none(ShuffleBag({}, 5));
    for (int click = 0; click < 6; ++click) {
        none.MontreDictons(1, 1);
    }
    EXPECT_EQ(none.drawnOneLiners(), "");
    EXPECT_FALSE(none.buttonEnabled());
    EXPECT_EQ(none.shownText(), DictonDuJour(1, 1));
}

} // namespace
} // namespace orb
