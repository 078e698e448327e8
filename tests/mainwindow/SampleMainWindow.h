#pragma once
// The program started on a fresh copy of the sample data (two cycles, statuses with remarks,
// notes), as the window tests that follow a user's way drive it; what the desktop is asked to
// open is recorded, never opened.
#include "common/LongJob.h"
#include "common/ui/JobSlot.h"
#include "mainwindow/MainControlsWidget.h"
#include "mainwindow/MainWindow.h"
#include "support/DesktopOpens.h"
#include "support/ListEntries.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

namespace orb::test {

struct SampleMainWindow {
    // `lastShown` is the aerodrome the previous run left shown (none when null); `prepare` sets
    // the settings, changes the copied folder and may name it otherwise (`dataFolder`) before the
    // start. The window is shown at 1600×1000; `loaded` is what the start said.
    SampleMainWindow(const Clock& clock, const char* lastShown,
                     const std::function<void(SampleMainWindow&)>& prepare = {}) {
        std::filesystem::copy(ORBELINS_SAMPLE_DIR, tmp.path(), std::filesystem::copy_options::recursive);
        dataFolder = tmp.path();
        if (lastShown) {
            settings.save("data", "last", lastShown);
        }
        if (prepare) {
            prepare(*this);
        }
        window = std::make_unique<MainWindow>(dataFolder, clock, settings, dialogs);
        loaded = window->Form_Load();
        controls = window->controls();
        window->resize(1600, 1000);
        window->show();
    }
    ~SampleMainWindow() {
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    SampleMainWindow(const SampleMainWindow&) = delete;
    SampleMainWindow& operator=(const SampleMainWindow&) = delete;

    // A menu entry clicked; in a submenu it is shown first, as the pointer passes over it.
    void clickMenu(int index) const {
        QLabel* entry = controls->Btn(index);
        entry->show();
        QTest::mouseClick(entry, Qt::LeftButton);
    }
    // A control clicked as the user clicks it: a button through its click, any other under the
    // pointer.
    void click(QWidget* widget) const {
        ASSERT_NE(widget, nullptr);
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            button->click();
        } else {
            QTest::mouseClick(widget, Qt::LeftButton);
        }
    }
    // Whether the job of that name holds a slot of the window or of one of its windows.
    bool running(std::string_view job) const {
        for (const JobSlot* slot : JobSlot::slotsOf(window.get())) {
            if (slot->job() && slot->job()->name() == job) {
                return true;
            }
        }
        return false;
    }
    // The code typed in the main window's search box.
    void showInMain(const char* code) const {
        controls->Text2(0)->clear();
        QTest::keyClicks(controls->Text2(0), QString::fromLatin1(code));
    }
    // A control of the window of that object name (the main window for null); of the one shown,
    // when a window closing after its job and the one opened since both bear the name.
    template <class W = QWidget> W* in(const char* windowName, const char* name) const {
        QWidget* host = windowName ? nullptr : window.get();
        if (windowName) {
            for (QWidget* each : window->findChildren<QWidget*>(QString::fromLatin1(windowName))) {
                host = !host || each->isVisible() ? each : host;
            }
        }
        return host ? host->findChild<W*>(QString::fromLatin1(name)) : nullptr;
    }
    static QStringList entries(const QListWidget* list) { return test::listTexts(list); }

    TempDir tmp;
    std::filesystem::path dataFolder; // the copy, as the window is given it
    MemorySettings settings;
    ScriptedDialogs dialogs;
    DesktopOpens desktop;
    std::unique_ptr<MainWindow> window;
    MainControlsWidget* controls = nullptr;
    bool loaded = false;
};

} // namespace orb::test
