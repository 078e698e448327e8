#include "fleetstatus/ui/StatusPanelMirror.h"

#include "mainwindow/MainControlsWidget.h"

namespace orb {
namespace {

void paintLabel(QLabel* label, const StatusLabel& value) {
    if (!label) {
        return;
    }
    MainControlsWidget::setBackColor(label, value.backColour);
    label->setText(QString::fromStdString(value.caption));
    label->setToolTip(QString::fromStdString(value.toolTip));
}

} // namespace

void paintStatusPanel(MainControlsWidget& controls, const StatusPanelView& view) {
    for (std::size_t i = 0; i < kFleetLabelCount; ++i) {
        paintLabel(controls.labAvion(static_cast<int>(i)), view.fleets[i]);
    }
    for (std::size_t i = 0; i < kFmsLabelCount; ++i) {
        paintLabel(controls.LabFMS(static_cast<int>(i)), view.fms[i]);
    }
    if (QLabel* infrastructure = controls.Label30(3)) {
        infrastructure->setText(QString::fromStdString(view.infrastructure));
    }
}

} // namespace orb
