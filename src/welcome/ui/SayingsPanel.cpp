/*
 * Joins a series of sayings to four controls that the window keeps: the series decides text,
 * colour, caption and button state, and the panel copies them over. Each action changes the series
 * first and then reads it back through showSaying or showButton, so reversing that order would
 * display the previous state.
 */
#include "welcome/ui/SayingsPanel.h"

#include "common/ui/LabelClicks.h"
#include "platform/Colors.h"

#include <QTextCursor>

#include <chrono>
#include <utility>

namespace orb {
namespace {

QString displayed(const std::string& text) {
    return QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// Day of the month and month number of a local date.
std::pair<int, int> dayAndMonth(LocalDateTime at) {
    // floor drops the time of day, so 31 December at 23:59 gives {31, 12}.
    const std::chrono::year_month_day ymd{std::chrono::floor<std::chrono::days>(at)};
    return {static_cast<int>(static_cast<unsigned>(ymd.day())),
            static_cast<int>(static_cast<unsigned>(ymd.month()))};
}

} // namespace

// The clock is kept by reference and the controls as plain pointers, so they must stay alive as
// long as the panel uses them.
SayingsPanel::SayingsPanel(QPlainTextEdit* TexQZ, QLabel* Label17, QPushButton* Command24, QLabel* Label16,
                           const Clock& clock, std::uint64_t seed, QObject* parent)
    : QObject(parent), TexQZ_(TexQZ), Label17_(Label17), Command24_(Command24), Label16_(Label16),
      clock_(clock), series_(ShuffleBag(oneLiners(), seed)) {
    Command24_->setText(displayed(series_.buttonCaption()));
    connect(Command24_, &QPushButton::clicked, this, &SayingsPanel::Command24_Click);
    connectLabelClicks(Label16_, this, {.doubleClick = [this] { Label16_DblClick(); }});
}

void SayingsPanel::showProverbOfTheDay() {
    const auto [day, month] = dayAndMonth(clock_.now());
    series_.showProverbOfTheDay(day, month);
    showSaying();
}

void SayingsPanel::Command24_Click() {
    // The date is read at each click, so a panel left open past midnight takes the new day.
    const auto [day, month] = dayAndMonth(clock_.now());
    series_.MontreDictons(day, month);
    TexQZ_->setPlainText(displayed(series_.drawnOneLiners()));
    // setPlainText replaces the whole text and puts the cursor back at the start, so this move has
    // to follow it.
    TexQZ_->moveCursor(QTextCursor::End); // the one-liner drawn last in view
    showSaying();
    showButton();
}

void SayingsPanel::Label16_DblClick() {
    // Only the button: Label17 keeps what it shows (a programme operation's status, a saying).
    series_.drawFiftyMore();
    showButton();
}

void SayingsPanel::showSaying() {
    Label17_->setText(displayed(series_.shownText()));
    QPalette palette = Label17_->palette();
    palette.setColor(QPalette::WindowText, fromWindowsColor(series_.shownTextColour()));
    Label17_->setPalette(palette);
}

void SayingsPanel::showButton() {
    Command24_->setText(displayed(series_.buttonCaption()));
    Command24_->setEnabled(series_.buttonEnabled());
}

} // namespace orb
