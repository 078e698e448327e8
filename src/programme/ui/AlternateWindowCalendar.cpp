// "Jour" and "Prochain Vol": the flights of the last flight list on one calendar day.
#include "programme/ui/AlternateWindow.h"

#include "common/FrenchDate.h"
#include "programme/FlightsOfDay.h"

#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>

namespace orb {
namespace {

using namespace std::chrono;

// Rounds down to midnight, so 23:59 still belongs to the day it is on.
year_month_day dayOf(LocalDateTime at) { return year_month_day{floor<days>(at)}; }

} // namespace

void AlternateWindow::Command17_Click() {
    if (listedRecords_.empty() && List10_->count() == 0) {
        return;
    }
    const year_month_day today = dayOf(clock_.now());
    // The three lists are filled on first use only, and the years then run from last year to next
    // year: 2023, 2024 and 2025 when filled in 2024.
    if (List16_[0]->count() == 0) {
        const QSignalBlocker b0(List16_[0]), b1(List16_[1]), b2(List16_[2]);
        for (int d = 1; d <= 31; ++d) {
            List16_[0]->addItem(QString::number(d));
        }
        for (int m = 1; m <= 12; ++m) {
            List16_[1]->addItem(QString::number(m));
        }
        const int year = static_cast<int>(today.year());
        for (int y = year - 1; y <= year + 1; ++y) {
            List16_[2]->addItem(QString::number(y));
        }
    }
    {
        // The lists run List16_Click on a selection made by the program too. Unblocked, each of
        // the three calls would show a date only partly set.
        const QSignalBlocker b0(List16_[0]), b1(List16_[1]), b2(List16_[2]);
        // Rows count from 0, so the 15th is row 14; the same holds for the month.
        List16_[0]->setCurrentRow(static_cast<int>(static_cast<unsigned>(today.day())) - 1);
        List16_[1]->setCurrentRow(static_cast<int>(static_cast<unsigned>(today.month())) - 1);
        List16_[2]->setCurrentRow(1);
    }
    // The blocked signals ran no handler, so the day is shown by hand. This also shows DayList_,
    // which is why its visibility is set last, to follow the calendar's.
    List16_Click();
    QWidget* calendar = frames_[QStringLiteral("FraCAL")];
    calendar->setVisible(!calendar->isVisible());
    DayList_->setVisible(calendar->isVisible());
}

void AlternateWindow::List16_Click() {
    LabWD_->setText(QStringLiteral("---"));
    Label14_->clear();
    if (!List16_[0]->currentItem() || !List16_[1]->currentItem() || !List16_[2]->currentItem()) {
        return;
    }
    const year_month_day day{year{List16_[2]->currentItem()->text().toInt()},
                             month{static_cast<unsigned>(List16_[1]->currentItem()->text().toInt())},
                             std::chrono::day{static_cast<unsigned>(List16_[0]->currentItem()->text().toInt())}};
    // For example 31/4 stops here with "---" as the weekday and an empty date label.
    if (!day.ok()) {
        return; // 31 in a 30-day month: the previous day's list stays
    }
    showDayFlights(day);
}

void AlternateWindow::showDayFlights(year_month_day day) {
    LabWD_->setText(QString::number(weekdayNumber(day)));
    Label14_->setText(QString::fromStdString(longFrenchDay(day)));
    const std::vector<std::string> lines = flightsOfDay(schedule_.index, listedRecords_, listedArrivals_, day);
    DayList_->clear();
    for (const std::string& line : lines) {
        DayList_->addItem(QString::fromStdString(line));
    }
    // Label14_ must already hold the long date, which is reused here. The station and the date go
    // in with one call, so a percent sign in the station's name is not taken for a place marker.
    Label10_->setText(QStringLiteral("%1%2%3 le %4")
                          .arg(lines.size())
                          .arg(listedArrivals_ ? QStringLiteral(" vols à destination de ") : QStringLiteral(" vols au départ de "))
                          .arg(QString::fromStdString(listedStation_), Label14_->text()));
    DayList_->show();
}

// With the records emptied, Command28_Click does nothing until flights are listed again.
void AlternateWindow::forgetListedFlights() {
    listedRecords_.clear();
    listedArrivals_ = false;
    listedStation_.clear();
    DayList_->clear();
    DayList_->hide();
    frames_[QStringLiteral("FraCAL")]->hide();
}

void AlternateWindow::Command28_Click() {
    if (listedRecords_.empty()) {
        return;
    }
    const year_month_day today = dayOf(clock_.now());
    const auto ahead = daysToNextFlight(schedule_.index, listedRecords_, listedArrivals_, today);
    if (!ahead) {
        DayList_->clear();
        Label10_->setText(QStringLiteral("Aucun vol prévu dans les 301 prochains jours."));
        return;
    }
    // Adding through sys_days carries over month ends: 3 days from 30 April give 3 May.
    const year_month_day found{sys_days{today} + days{*ahead}};
    showDayFlights(found);
    // Must follow showDayFlights, which writes its own count into Label10_. One day reads "dans 1
    // jour", two read "dans 2 jours".
    Label10_->setText(QStringLiteral("Prochain vol prévu le %1 (dans %2 jour%3)")
                          .arg(QString::fromStdString(frenchShortDate(found)))
                          .arg(*ahead)
                          .arg(*ahead > 1 ? QStringLiteral("s") : QString()));
}

} // namespace orb
