#pragma once
// The one way a window hears that the user chose a row of one of its list boxes, so that the row a
// list highlights is the row its window shows, whether the user clicked, dragged or used the keys.
#include <functional>

class QListWidget;
class QObject;

namespace orb {

// A click on the row that is already current: some handlers show it again (what they show may
// have changed since), others have nothing to add.
enum class ClickOnCurrentRow { Runs, Ignored };

// Whether the program's own selections run the handler. Most windows select a row and show it
// themselves, or fill a list without wanting anything shown; a few are written for a list that
// runs its handler whenever its selection changes, whoever changed it (emptying it excepted).
enum class SelectionByProgram { Silent, RunsHandler };

struct ListHandlers {
    // Runs once for every change of the current row the user makes, after the list has made it:
    // a click or drag of the left button (when it is released, on the row then current), an arrow,
    // Home, End or Page key or a typed letter, a space that highlights the current row; and for a
    // left click on the current row when `currentRow` says so. Not run while the list empties, nor
    // for the rows the handler itself selects in its own list (a choice it refuses, put back), nor
    // when the list takes the focus (the row Qt then makes current is a cursor, not a choice). The
    // right and middle buttons choose nothing: the list does not even see them.
    std::function<void()> click = {};
    // Runs at the second press of a double click in the list, and for Return or Enter in it.
    std::function<void()> doubleClick = {};
    // While this answers true (a list whose handler writes a file in some mode), a key that moves
    // the current row only highlights it: the handler runs for a mouse click, or for Return or
    // Enter on the highlighted row when the list has no double-click handler. Unset: keys choose.
    std::function<bool()> keysOnlyHighlight = {};
    // Runs when the mouse buttons pressed over the list are released, after `click`.
    std::function<void()> mouseUp = {};
    ClickOnCurrentRow currentRow = ClickOnCurrentRow::Runs;
    SelectionByProgram byProgram = SelectionByProgram::Silent;
};

// Connects `list` to its handlers until `context` (the object the handlers use) or the list goes.
// One call per list. A handler that hides the list and shows it again leaves it the focus it had.
void connectListHandlers(QListWidget* list, QObject* context, ListHandlers handlers);

} // namespace orb
