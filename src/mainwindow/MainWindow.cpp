#include "mainwindow/MainWindow.h"

#include "aerodromes/AbbreviationsWindow.h"
#include "common/Airac.h"
#include "common/DataFiles.h"

#include <QLabel>
#include <QMenuBar>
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
    // Without a file for the calendar's cycle, the newest cycle of the folder is used.
    if (!FileExiste(state_.RepData / aerodromeFileName(state_.CYC_ACTUEL))) {
        if (const std::string newest = newestAerodromeCycle(state_.RepData); !newest.empty()) {
            state_.CYC_ACTUEL = newest;
        }
    }

    auto* tools = menuBar()->addMenu(QStringLiteral("Outils"));
    auto* glossary = tools->addAction(QStringLiteral("Abréviations"));
    glossary->setObjectName(QStringLiteral("Btn(58)"));
    glossary->setToolTip(QStringLiteral("Dictionnaire des acronymes"));
    connect(glossary, &QAction::triggered, this, [this] { openAbbreviations(); });

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    cycleLabel_ = new QLabel(central);
    cycleLabel_->setObjectName(QStringLiteral("InfoCYC"));
    layout->addWidget(cycleLabel_);
    layout->addStretch(1);
    setCentralWidget(central);
    showCycle();
}

const AerodromeIndex& MainWindow::aerodromes() { return cycleFiles_.aerodromes(state_.RepData, state_.CYC_ACTUEL); }

const NavaidIndex& MainWindow::navaids() { return cycleFiles_.navaids(state_.RepData, state_.CYC_ACTUEL); }

void MainWindow::showCycle() {
    const AerodromeIndex& index = aerodromes();
    const QString cycle = QString::fromStdString(state_.CYC_ACTUEL);
    cycleLabel_->setText(QStringLiteral("Cycle AIRAC %1 : %2 terrains").arg(cycle).arg(index.size()));
    cycleLabel_->setToolTip(QString::fromStdString(ValiditeCycle(state_.CYC_ACTUEL)));
    if (!index.loadError().empty()) {
        statusBar()->showMessage(QString::fromStdString(index.loadError()));
    } else {
        statusBar()->showMessage(QStringLiteral("Données : %1").arg(QString::fromStdString(state_.RepData.string())));
    }
}

AbbreviationsWindow* MainWindow::openAbbreviations() {
    if (abbreviations_) {
        abbreviations_->raise();
        abbreviations_->activateWindow();
        return abbreviations_;
    }
    abbreviations_ = new AbbreviationsWindow(state_.RepData, this);
    abbreviations_->setAttribute(Qt::WA_DeleteOnClose);
    connect(abbreviations_, &AbbreviationsWindow::closedByUser, this, [this] {
        raise();
        activateWindow();
    });
    abbreviations_->show();
    return abbreviations_;
}

} // namespace orb
