#include "aerodromeinfo/ui/PanelListClicks.h"

#include "common/ui/ControlTree.h"
#include "common/ui/ListClicks.h"

#include <QListWidget>

namespace orb {

PanelListClicks::PanelListClicks(ControlTree& controls, std::function<void()> approachClicked,
                                 QObject* parent)
    : QObject(parent), controls_(controls), approachClicked_(std::move(approachClicked)) {
    // These lists only show: an entry is never highlighted; the keys still move through them.
    for (QListWidget* list : {controls_.List7(), controls_.List10(), controls_.List12()}) {
        if (list) {
            list->setSelectionMode(QAbstractItemView::NoSelection);
            connectListHandlers(list, this, {.click = [list] { unselect(list); }});
        }
    }
    for (int i = 0; i < 3; ++i) {
        if (QListWidget* page = controls_.List9(i)) {
            page->setSelectionMode(QAbstractItemView::NoSelection);
            connectListHandlers(page, this, {.click = [this, i] { List9_Click(i); }});
        }
    }
}

void PanelListClicks::unselect(QListWidget* list) {
    list->clearSelection();
}

void PanelListClicks::List9_Click(int index) {
    if (QListWidget* page = controls_.List9(index)) {
        unselect(page);
    }
    if (index == 0 && approachClicked_) {
        // The list is still delivering the click: the display that refills it runs after.
        QMetaObject::invokeMethod(
            this, [this] { approachClicked_(); }, Qt::QueuedConnection);
    }
}

} // namespace orb
