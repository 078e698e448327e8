// The sun beside the local time of the aerodrome panel: the sun and moon icons tell where the sun
// stands, seen from the aerodrome shown, at the clock's instant; the map's reference point stays
// the aerodrome's position.
#include "mainwindow/MainControlsWidget.h"
#include "mainwindow/MainWindow.h"
#include "platform/TimeZone.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <gtest/gtest.h>

namespace orb {
namespace {

// LFPO placed at 48°43'12"N 2°21'E; YSSY at Sydney.
const char* kCycle2612 =
    "Fichier terrains 2612\r\n"
    "liLFPOiaORYcy2612noPARIS ORLY@1°Eal291'hoCA00Ylr11975poN48431200E002210000\r\n"
    "liYSSYiaSYDcy2612noSYDNEY KINGSFORD SMITH@12°Eal21'hoCA00Nlr12999poS33564600E151103800\r\n";

// The computer's wall-clock reading of a UTC instant, whatever zone the test machine runs in.
LocalDateTime localAt(int year, int month, int day, int hour, int minute) {
    const UtcDateTime utc{makeLocalDateTime(year, month, day, hour, minute).time_since_epoch()};
    return TimeZone::computer().GMTVersLocale(utc);
}

class SunWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        tmp.write("APT2612.txt", kCycle2612);
        window = std::make_unique<MainWindow>(tmp.path(), clock, settings, dialogs);
        ASSERT_TRUE(window->Form_Load());
        controls = window->controls();
    }
    void choose(const char* code) {
        const auto items = controls->List1()->findItems(QString::fromLatin1(code), Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << code;
        controls->List1()->setCurrentItem(items.front());
        ASSERT_EQ(controls->T(0)->text(), QString::fromLatin1(code));
    }
    QLabel* icon(int index) const { return controls->element<QLabel>(QStringLiteral("Image8"), index); }

    FixedClock clock{makeLocalDateTime(2026, 12, 13, 10, 45, 50)};
    test::TempDir tmp;
    MemorySettings settings;
    test::ScriptedDialogs dialogs;
    std::unique_ptr<MainWindow> window;
    MainControlsWidget* controls = nullptr;
};

TEST_F(SunWindow, SunIconsTellTheSunsPlaceSeenFromTheAerodromeShown) {
    struct Case {
        const char* code;
        LocalDateTime at;
        const char* toolTip;
        const char* positionTag; // T(0)'s tag: the aerodrome's own position
    };
    const Case cases[] = {
        {"LFPO", localAt(2026, 3, 20, 12, 0), "Soleil à 41.2° au 181°", "N48431200E002210000"},
        {"LFPO", localAt(2026, 12, 21, 3, 50), "Soleil à -36.7° au 084°", "N48431200E002210000"},
        {"YSSY", localAt(2026, 12, 21, 3, 50), "Soleil à 62.4° au 285°", "S33564600E151103800"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        clock.set(c.at);
        choose(c.code == std::string("LFPO") ? "YSSY" : "LFPO"); // the other one first
        choose(c.code);
        ASSERT_NE(icon(0), nullptr);
        ASSERT_NE(icon(1), nullptr);
        EXPECT_EQ(icon(0)->toolTip().toStdString(), c.toolTip);
        EXPECT_EQ(icon(1)->toolTip().toStdString(), c.toolTip);
        EXPECT_EQ(controls->T(0)->property("tag").toString().toStdString(), c.positionTag);
    }
}

} // namespace
} // namespace orb
