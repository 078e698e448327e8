#pragma once
// The main window, form "Main".
#include "aerodromes/CycleFiles.h"
#include "common/Clock.h"
#include "mainwindow/SessionState.h"

#include <QMainWindow>
#include <QPointer>

class QLabel;

namespace orb {

class AbbreviationsWindow;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(std::filesystem::path dataFolder, const Clock& clock, QWidget* parent = nullptr);

    const SessionState& state() const { return state_; }
    // The aerodrome and navaid indexes of the current cycle.
    const AerodromeIndex& aerodromes();
    const NavaidIndex& navaids();

    // Opens the abbreviations glossary (a new window each time; one at a time).
    AbbreviationsWindow* openAbbreviations();

private:
    void showCycle();

    SessionState state_;
    CycleFiles cycleFiles_;
    QLabel* cycleLabel_ = nullptr;
    QPointer<AbbreviationsWindow> abbreviations_;
};

} // namespace orb
