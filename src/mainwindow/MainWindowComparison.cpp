// The main window's opening of the cycle comparison window.
#include "mainwindow/MainWindow.h"

#include "aerodromes/ui/SearchPanel.h"
#include "common/ui/JobWindowGuard.h"
#include "comparison/ui/ComparisonWindow.h"
#include "mainwindow/MainControlsWidget.h"

#include <QLabel>
#include <QLineEdit>
#include <optional>
#include <unordered_set>

namespace orb {

// Shows the cycle comparison window, building it on first use and raising the existing one
// afterwards. The data folder and cycle are taken when the window is built, while the company code
// list is read through a callback each time it is asked for. A search requested in the window goes
// back to the main window's search panel.
ComparisonWindow* MainWindow::openComparisonWindow() {
    // Has to come before the null test, which decides between reusing the window and building a
    // new one.
    forgetIfClosing(comparisonWindow_);
    if (!comparisonWindow_) {
        ComparisonWindow::Inputs inputs;
        inputs.dataFolder = state_.dataFolder;
        inputs.currentCycle = state_.currentCycle;
        QLabel* image7 = controls_->Image7();
        // In company mode only the aerodromes of the list are compared.
        inputs.companyCodes = [this]() -> std::optional<std::unordered_set<std::string>> {
            QLabel* picture = controls_->Image7();
            // No value means no restriction, which differs from an empty set. isHidden() reports
            // an explicit hide, so a picture whose parent is merely not shown still counts as
            // company mode.
            if (!picture || picture->isHidden()) {
                return std::nullopt;
            }
            const auto& codes = state_.lists.icaoCodes;
            return std::unordered_set<std::string>(codes.begin(), codes.end());
        };
        if (image7) {
            inputs.companyPicture = image7->pixmap();
        }
        comparisonWindow_ = new ComparisonWindow(std::move(inputs), dialogs_, this);
        comparisonWindow_->setAttribute(Qt::WA_DeleteOnClose);
        connect(comparisonWindow_, &ComparisonWindow::searchRequested, this,
                [this](const QString& code) { search_->searchIcao(code); });
    }
    comparisonWindow_->show();
    comparisonWindow_->raise();
    return comparisonWindow_;
}

} // namespace orb
