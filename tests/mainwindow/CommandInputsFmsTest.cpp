// The FMS content window's status tables in the command table: with "Tableau" ticked, a type label
// and "Tous les avions" write the statuses of the listed aerodromes as a page and open it.
#include "mainwindow/CommandInputsDrivers.h"

#include "support/ListClicks.h"

#include <QCheckBox>
#include <QListWidget>

namespace orb::test {
namespace {

// "Contenu FMS" opened, the cycle's content file loaded and "Tableau" ticked.
void openWithTable(SampleMainWindow& s) {
    s.clickMenu(51);
    auto* files = s.in<QListWidget>("ForFMS", "File1");
    ASSERT_NE(files, nullptr);
    clickText(files, QStringLiteral("ZQ2612.ini"));
    auto* table = s.in<QCheckBox>("ForFMS", "Check4");
    ASSERT_NE(table, nullptr);
    table->setChecked(true);
}

const RegisterCommandDriver kTypeTable("Le tableau des statuts d'un type",
                                       {.before = openWithTable, .act = [](SampleMainWindow& s) {
                                            s.click(s.in<QWidget>("ForFMS", "TypAv(0)"));
                                        }});

const RegisterCommandDriver kAllTables("Les tableaux des statuts de tous les avions",
                                       {.before = openWithTable, .act = [](SampleMainWindow& s) {
                                            s.click(s.in<QWidget>("ForFMS", "Command5"));
                                        }});

// The requirements list held against the FMS content in use; the window offers the test only when
// the list is there as it opens.
const RegisterCommandDriver
    kSimulatorCheck("Le test simu 777",
                    {.before = [](SampleMainWindow& s) { s.clickMenu(51); },
                     .act = [](SampleMainWindow& s) { s.click(s.in<QWidget>("ForFMS", "Command12")); },
                     .hiddenWithout = {"EXIGENCE_SIMU.TXT"}});

} // namespace
} // namespace orb::test
