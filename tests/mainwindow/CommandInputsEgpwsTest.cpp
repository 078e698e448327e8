// The EGPWS commands in the command table: the check of the aerodrome shown and the batch over
// the list, reached from the aerodrome panel's label and the menu.
#include "mainwindow/CommandInputsDrivers.h"

#include <QPlainTextEdit>

namespace orb::test {
namespace {

// EGLL is not in the sample's EGPWS list: the check of it always has something to report.
const RegisterCommandDriver kCheck(
    "La vérification EGPWS du terrain affiché",
    {.before = [](SampleMainWindow& s) { s.showInMain("EGLL"); },
     .act = [](SampleMainWindow& s) { s.click(s.controls->Label2(41)); },
     .firstLine = [](SampleMainWindow& s) { return s.controls->RES(1)->toPlainText().section('\n', 0, 0); },
     .hiddenWithout = {"EGPWS.csv"}});

const RegisterCommandDriver kBatch("La vérification EGPWS de la liste",
                                   {.act = [](SampleMainWindow& s) { s.clickMenu(83); },
                                    .hiddenWithout = {"EGPWS.csv"}});

} // namespace
} // namespace orb::test
