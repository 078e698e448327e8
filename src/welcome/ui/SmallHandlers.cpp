/*
 * Connects three controls found through the ControlTree to small actions: a label press opens the
 * help page, a pointer move hides the result label, and a press on the bare panel hides that
 * panel. Presses arrive through connectLabelClicks and moves through an event filter. The tree,
 * settings and dialogs are held by reference and must outlive this object.
 */
#include "welcome/ui/SmallHandlers.h"

#include "common/ui/ControlTree.h"
#include "platform/OpenPage.h"
#include "common/ui/LabelClicks.h"
#include "platform/UrlPolicy.h"

#include <QEvent>

namespace orb {

SmallHandlers::SmallHandlers(ControlTree& controls, const Settings& settings, Dialogs& dialogs,
                             QObject* parent)
    : QObject(parent), controls_(controls), settings_(settings), dialogs_(dialogs),
      openPage_([](const QUrl& url) { return openPage(url); }) {
    setObjectName(QStringLiteral("SmallHandlers"));
    connectLabelClicks(controls_.Label21(18), this, {.press = [this] { Label21_Click(18); }});
    if (QWidget* result = controls_.control(QStringLiteral("Label20"))) {
        result->setMouseTracking(true); // moves without a button pressed reach the label
        result->installEventFilter(this);
    }
    // A press on the minima panel itself, not one that a control inside it passed on.
    if (QWidget* minima = controls_.Fraregrou(4)) {
        connectLabelClicks(minima, this, {.pressAt = [this, minima](QPoint at) {
                               // childAt gives null only where no visible child lies under the
                               // point, so a press on a control in the panel leaves the panel
                               // open.
                               if (!minima->childAt(at)) {
                                   Fraregrou_Click(4);
                               }
                           }});
    }
}

bool SmallHandlers::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove && watched == controls_.control(QStringLiteral("Label20"))) {
        Label20_MouseMove();
    }
    // The move is acted on but not consumed, since the base filter returns false.
    return QObject::eventFilter(watched, event);
}

void SmallHandlers::Label21_Click(int index) {
    if (index != 18) {
        return;
    }
    PageAddress help = helpPageUrl(settings_, false);
    // An error text means the address is not used: the message is shown and no page is opened.
    if (!help.error.isEmpty()) {
        dialogs_.information(QStringLiteral("Orbelins"), help.error);
        return;
    }
    help.url.setFragment(QStringLiteral("opti")); // the options section
    openPage_(help.url);
}

void SmallHandlers::Label20_MouseMove() {
    if (QWidget* result = controls_.control(QStringLiteral("Label20"))) {
        result->hide();
    }
}

void SmallHandlers::Fraregrou_Click(int index) {
    if (index != 4) {
        return;
    }
    if (QWidget* minima = controls_.Fraregrou(4)) {
        minima->hide();
    }
}

} // namespace orb
