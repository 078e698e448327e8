#pragma once
// The sayings of the programme window's waiting frame Frame7: the button Command24 draws
// one-liners into TexQZ and Label17, a double click on Label16 grants fifty more.
#include "common/Clock.h"
#include "welcome/Sayings.h"

#include <QLabel>
#include <QObject>
#include <QPlainTextEdit>
#include <QPushButton>

#include <cstdint>

namespace orb {

// Works on the frame's own controls, which the window keeps; the proverb follows `clock`.
class SayingsPanel : public QObject {
    Q_OBJECT
  public:
    SayingsPanel(QPlainTextEdit* TexQZ, QLabel* Label17, QPushButton* Command24, QLabel* Label16,
                 const Clock& clock, std::uint64_t seed, QObject* parent = nullptr);

    // The proverb of today in Label17, in dark blue (what the programme operations show).
    void showProverbOfTheDay();
    // MontreDictons: the next one-liner, or the goodbye and the proverb after five.
    void Command24_Click();
    // Fifty more draws, the button enabled again; Label17 keeps what it shows.
    void Label16_DblClick();

    const SayingsSeries& series() const { return series_; }

  private:
    // Label17 and its colour, Command24's caption and state, as the series has them.
    void showSaying();
    void showButton();

    QPlainTextEdit* TexQZ_;
    QLabel* Label17_;
    QPushButton* Command24_;
    QLabel* Label16_;
    const Clock& clock_;
    SayingsSeries series_;
};

} // namespace orb
