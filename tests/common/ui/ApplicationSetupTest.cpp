// The program's Qt application before its first window: numbers with a full stop, settings under
// the program's name, Qt's own dialogs in French.
#include "common/ui/ApplicationSetup.h"

#include <QApplication>
#include <QCoreApplication>

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <string>

namespace orb {
namespace {

TEST(ApplicationSetup, FullStopNumbersSettingsNameAndQtsFrenchTexts) {
    // A desktop locale Qt may have handed to the C library (French where installed).
    const char* desktop = std::setlocale(LC_NUMERIC, "fr_FR.UTF-8");
    if (!desktop) {
        desktop = std::setlocale(LC_NUMERIC, "C.UTF-8");
    }
    ASSERT_NE(desktop, nullptr);
    ASSERT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancel");

    prepareApplication(*qApp);

    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    char written[32];
    std::snprintf(written, sizeof written, "%.2f", 2.5);
    EXPECT_EQ(std::string(written), "2.50");
    EXPECT_EQ(QCoreApplication::organizationName(), "Orbelins");
    EXPECT_EQ(QCoreApplication::applicationName(), "Orbelins");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Annuler");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), "&Oui");
}

} // namespace
} // namespace orb
