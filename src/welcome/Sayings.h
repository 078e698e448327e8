#pragma once
// The waiting panel's light reading: one-liners drawn at random without repeats, the proverb of
// each calendar day, and the series of draws that the button "Un autre ?" runs.
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace orb {

// Text colours of Label17: a one-liner in dark red, the proverb of the day in dark blue.
inline constexpr int kOneLinerColour = 128;
inline constexpr int kProverbColour = 8388608;

// The built-in one-liners.
const std::vector<std::string>& oneLiners();

// The proverb of a calendar day (day 1-31, month 1-12, 29 February included); an empty text for
// a day the month does not have and for any index outside those ranges.
std::string DictonDuJour(int day, int month);

// Draws the texts of a list in a random order: each text once before any comes again. A new
// round never starts with the text that ended the round before (lists of two or more).
class ShuffleBag {
  public:
    ShuffleBag(std::vector<std::string> texts, std::uint64_t seed);

    // The next text; an empty text when the list is empty.
    std::string next();
    std::size_t size() const { return texts_.size(); }

  private:
    void newRound();

    std::vector<std::string> texts_;
    std::vector<std::size_t> order_;
    std::size_t position_ = 0;
    std::mt19937_64 random_;
};

// The button caption that offers the one-liners instead of the proverb.
inline constexpr const char* kOneLinerButtonCaption = "Plutôt une blague ?";

// The one-liner series of the waiting panel, what its controls show after each action:
// TexQZ collects the one-liners drawn, Label17 shows the last one or the proverb, Command24
// draws the next one and counts the draws (its Tag).
class SayingsSeries {
  public:
    static constexpr int kDrawsBeforeGoodbye = 5;
    static constexpr int kExtraDraws = 50;

    explicit SayingsSeries(ShuffleBag oneLiners) : bag_(std::move(oneLiners)) {}

    // The proverb of the day in Label17, as the programme operations show it while they work.
    void showProverbOfTheDay(int day, int month);
    // A click on Command24: after five draws, the goodbye caption, the button disabled and the
    // proverb of `day`/`month`; otherwise the next one-liner not yet in TexQZ. Once every
    // one-liner is in TexQZ the draws start again from the whole list.
    void MontreDictons(int day, int month);
    // A double click on Label16: fifty more draws, the button enabled again.
    void drawFiftyMore();

    // Every one-liner drawn, each followed by CR LF (TexQZ).
    const std::string& drawnOneLiners() const { return drawnOneLiners_; }
    // The text shown, the last one-liner or the proverb, and its colour (Label17).
    const std::string& shownText() const { return shownText_; }
    int shownTextColour() const { return shownTextColour_; }
    // Caption and state of the draw button (Command24).
    const std::string& buttonCaption() const { return buttonCaption_; }
    bool buttonEnabled() const { return buttonEnabled_; }
    // The draws counted so far (below 0 after a double click early in the series).
    int draws() const { return draws_; }

  private:
    std::string drawNotYetShown();

    ShuffleBag bag_;
    std::string drawnOneLiners_;
    std::string shownText_;
    int shownTextColour_ = kProverbColour;
    std::string buttonCaption_ = kOneLinerButtonCaption;
    bool buttonEnabled_ = true;
    int draws_ = 0;
};

} // namespace orb
