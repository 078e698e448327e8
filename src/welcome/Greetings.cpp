/*
 * Chooses the start-up greeting from the calendar day and the time. The moment is split into date
 * and clock parts, then the rules run from general to personal, each match overwriting the message
 * of the one before.
 */
#include "welcome/Greetings.h"

#include <chrono>

namespace orb {

const std::array<PersonalGreeting, 5>& personalGreetings() {
    // Name days and the program's own birthday, kept clear of the festive weeks so that the
    // Christmas and New Year greetings are never replaced.
    static const std::array<PersonalGreeting, 5> rows = {{
        {3, 19, "Bonne fête à tous les Joseph !"},
        {6, 29, "Bonne fête aux Pierre et aux Paul !"},
        {9, 12, "Joyeux anniversaire, Orbelins !"},
        {11, 25, "Bonne fête à toutes les Catherine !"},
        {12, 6, "Bonne fête aux Nicolas !"},
    }};
    return rows;
}

std::optional<GreetingOfTheDay> MessageDuJour(LocalDateTime now) {
    using namespace std::chrono;
    const local_days date = floor<days>(now);
    const year_month_day ymd{date};
    const hh_mm_ss time{now - date};
    const int month = static_cast<int>(static_cast<unsigned>(ymd.month()));
    const int day = static_cast<int>(static_cast<unsigned>(ymd.day()));
    const int hour = static_cast<int>(time.hours().count());
    const int minute = static_cast<int>(time.minutes().count());
    const bool friday = weekday{date} == Friday;

    std::optional<GreetingOfTheDay> greeting;
    // The first match creates the greeting; later ones replace its message alone, so a start count
    // already set survives.
    const auto set = [&greeting](const char* message) {
        if (!greeting) {
            greeting.emplace();
        }
        greeting->message = message;
    };
    if (minute < 30) {
        // Together with the minute test this means 17:00 to 17:29, 18:00 to 18:29 and so on until
        // 23:29.
        if (friday && hour > 16) {
            set("C'est vendredi, bon weekend !");
        }
        if (month == 12 && day > 21) {
            set("Joyeuses fêtes !");
            greeting->bannerStartCount = BannerTicks::kChristmasStart;
        }
        if (month == 1 && day < 7) {
            set("Bonne Année !");
        }
    }
    // Runs last, outside the minute test: on a Friday 25 November at 17:10 the Catherine message
    // replaces the weekend one.
    for (const PersonalGreeting& row : personalGreetings()) {
        if (row.month == month && row.day == day) {
            set(row.message);
        }
    }
    return greeting;
}

} // namespace orb
