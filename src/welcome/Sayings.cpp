#include "welcome/Sayings.h"

#include <algorithm>
#include <numeric>

namespace orb {

ShuffleBag::ShuffleBag(std::vector<std::string> texts, std::uint64_t seed)
    : texts_(std::move(texts)), random_(seed) {
    order_.resize(texts_.size());
    std::iota(order_.begin(), order_.end(), std::size_t{0});
    position_ = order_.size(); // the first draw starts a round
}

void ShuffleBag::newRound() {
    const bool repeatPossible = order_.size() > 1 && position_ > 0;
    const std::size_t previous = repeatPossible ? order_[position_ - 1] : 0;
    // Fisher-Yates with the generator's own output, so a seed gives the same order everywhere.
    for (std::size_t i = order_.size(); i > 1; --i) {
        const std::size_t j = static_cast<std::size_t>(random_() % i);
        std::swap(order_[i - 1], order_[j]);
    }
    if (repeatPossible && order_.front() == previous) {
        std::swap(order_.front(), order_.back());
    }
    position_ = 0;
}

std::string ShuffleBag::next() {
    if (texts_.empty()) {
        return {};
    }
    if (position_ >= order_.size()) {
        newRound();
    }
    return texts_[order_[position_++]];
}

void SayingsSeries::showProverbOfTheDay(int day, int month) {
    shownText_ = DictonDuJour(day, month);
    shownTextColour_ = kProverbColour;
}

std::string SayingsSeries::drawNotYetShown() {
    // A full round of the bag gives every one-liner once, so one round finds a new one if any is
    // left; when none is, the last drawn comes again rather than the loop running forever.
    std::string text;
    for (std::size_t tries = 0; tries < bag_.size(); ++tries) {
        text = bag_.next();
        if (drawnOneLiners_.find(text) == std::string::npos) {
            break;
        }
    }
    return text;
}

void SayingsSeries::MontreDictons(int day, int month) {
    if (draws_ >= kDrawsBeforeGoodbye) {
        buttonCaption_ = "C'est sympa, hein !!!\r\nA demain !";
        buttonEnabled_ = false;
        showProverbOfTheDay(day, month);
        return;
    }
    const std::string text = drawNotYetShown();
    shownText_ = text;
    shownTextColour_ = kOneLinerColour;
    if (!text.empty()) {
        drawnOneLiners_ += text + "\r\n";
    }
    buttonCaption_ = "Un autre ?";
    ++draws_;
}

void SayingsSeries::drawFiftyMore() {
    buttonCaption_ = "Encore un autre ?";
    draws_ -= kExtraDraws;
    buttonEnabled_ = true;
}

} // namespace orb
