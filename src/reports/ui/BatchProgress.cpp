/*
 * Ties the stop and pause buttons of the panel to a job slot, and shows or hides the panel around
 * a walk. The slot gets end() as its callback and a stop click calls end() as well; hiding the
 * panel twice does no harm. Controls are looked up by name when needed, and a missing one is
 * passed over.
 */
#include "reports/ui/BatchProgress.h"

#include "common/ui/ControlTree.h"

#include <QGroupBox>
#include <QPushButton>

namespace orb {
namespace {

const QString kPause = QStringLiteral("Pause");
const QString kResume = QStringLiteral("Reprendre");

} // namespace

BatchProgress::BatchProgress(ControlTree& controls, QObject* parent)
    : QObject(parent), controls_(controls), slot_(new JobSlot(this, [this] { end(); })) {
    if (auto* stop = controls_.control<QPushButton>(QStringLiteral("Command15"))) {
        connect(stop, &QPushButton::clicked, this, &BatchProgress::Command15_Click);
    }
    if (auto* pause = controls_.control<QPushButton>(QStringLiteral("Command16"))) {
        connect(pause, &QPushButton::clicked, this, &BatchProgress::Command16_Click);
        slot_->setPauseButton(pause);
    }
}

void BatchProgress::begin() {
    if (QGroupBox* panel = controls_.frame(QStringLiteral("Frame9"))) {
        // Only the horizontal place is forced; raise() then puts the panel above sibling widgets
        // that overlap it.
        panel->move(0, panel->y());
        panel->show();
        panel->raise();
    }
}

void BatchProgress::end() {
    if (QGroupBox* panel = controls_.frame(QStringLiteral("Frame9"))) {
        panel->hide();
    }
}

void BatchProgress::showCaption(const QString& caption) {
    if (QWidget* window = controls_.window()) {
        window->setWindowTitle(caption);
    }
}

void BatchProgress::Command15_Click() {
    slot_->requestStop(); // hides the panel
    end();
}

void BatchProgress::Command16_Click() {
    if (auto* pause = controls_.control<QPushButton>(QStringLiteral("Command16"))) {
        // The caption is itself the state: a text other than "Reprendre" becomes "Reprendre", and
        // that one goes back to "Pause".
        pause->setText(pause->text() != kResume ? kResume : kPause);
    }
}

} // namespace orb
