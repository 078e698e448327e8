#include "mainwindow/MainWindow.h"

#include "common/Airac.h"

#include <QLabel>
#include <QStatusBar>
#include <QVBoxLayout>

namespace orb {

MainWindow::MainWindow(std::filesystem::path dataFolder, const Clock& clock, QWidget* parent)
    : QMainWindow(parent) {
    setObjectName(QStringLiteral("Main"));
    setWindowTitle(QStringLiteral("Orbelins"));
    resize(1280, 720);

    state_.RepData = std::move(dataFolder);
    const CycleCodes cycles = CalculeCycles(clock.now());
    state_.CYC_PREC = cycles.previous;
    state_.CYC_ACTUEL = cycles.current;
    state_.CYC_FUT = cycles.next;

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    dataLabel_ = new QLabel(central);
    dataLabel_->setObjectName(QStringLiteral("InfoCYC"));
    dataLabel_->setText(QStringLiteral("Cycle AIRAC %1").arg(QString::fromStdString(state_.CYC_ACTUEL)));
    dataLabel_->setToolTip(QString::fromStdString(ValiditeCycle(state_.CYC_ACTUEL)));
    layout->addWidget(dataLabel_);
    layout->addStretch(1);
    setCentralWidget(central);
    statusBar()->showMessage(QStringLiteral("Données : %1").arg(QString::fromStdString(state_.RepData.string())));
}

} // namespace orb
