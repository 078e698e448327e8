#pragma once
// The main window, form "Main".
#include "common/Clock.h"
#include "mainwindow/SessionState.h"

#include <QMainWindow>

class QLabel;

namespace orb {

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(std::filesystem::path dataFolder, const Clock& clock, QWidget* parent = nullptr);

    const SessionState& state() const { return state_; }

private:
    SessionState state_;
    QLabel* dataLabel_ = nullptr;
};

} // namespace orb
