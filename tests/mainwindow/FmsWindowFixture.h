/*
 * Starts the main window on a temporary folder of sample files, clicks its button 51 and hands
 * each test the window that opens. Files and the saved setting must be in place before Form_Load,
 * and the click comes after it. The helpers look controls up by object name under form and drive
 * them with Qt test events, so the window's own handlers run.
 */
#pragma once
// The FMS content window opened from "FMS" on a small data folder (cycle 2612), with helpers to
// find its controls, load a file and type a code.
#include "fmscontent/ui/FmsContentWindow.h"
#include "mainwindow/MainControlsWidget.h"
#include "mainwindow/MainWindow.h"
#include "support/ListEntries.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <fstream>

namespace orb::test {

// Fixed, so that the cycle chosen at start-up does not depend on the day the tests run.
inline const FixedClock kDec13(makeLocalDateTime(2026, 12, 13, 10, 45, 50));
inline const std::filesystem::path kFixtures = std::filesystem::path(ORBELINS_FIXTURE_DIR) / "suitability";

inline std::string readBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// LFPG stands in three sections and KJFK in two; one value is 0, [772-De1] is empty and the last
// entry has no spaces around its equals sign.
inline constexpr const char* kContent = "; office copy\r\n"
                                 "[320-All]\r\n"
                                 "LFPO = 1\r\n"
                                 "LFPG = 1\r\n"
                                 "LFML = 0\r\n"
                                 "[320-RWY]\r\n"
                                 "LFBO = 1\r\n"
                                 "[KIVO]\r\n"
                                 "LFPG = 1\r\n"
                                 "[772-Des]\r\n"
                                 "KJFK = 1\r\n"
                                 "[772-De1]\r\n"
                                 "[AMM77Lin]\r\n"
                                 "KJFK = 1\r\n"
                                 "[350-Desti]\r\n"
                                 "LFPG=1\r\n";

class FmsWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        std::filesystem::copy_file(kFixtures / "APT2612.txt", tmp.path() / "APT2612.txt");
        tmp.write("ZQ2612.ini", kContent);
        tmp.write("ZQ2611.ini", "[380-All]\r\nLFPG = 1\r\n");
        tmp.write("ZQ2512.ini", "[380-All]\r\n");
        settings.save("data", "last", "LFPO");
        window = std::make_unique<MainWindow>(tmp.path(), kDec13, settings, dialogs);
        ASSERT_TRUE(window->Form_Load());
        controls = window->controls();
        window->show();
        QTest::mouseClick(controls->Btn(51), Qt::LeftButton);
        form = window->findChild<FmsContentWindow*>(QStringLiteral("ForFMS"));
        ASSERT_NE(form, nullptr);
        ASSERT_TRUE(form->isVisible());
    }
    // Closes the window and opens a new one from "FMS" (what it finds at opening is read again).
    void reopen() {
        form->close();
        // A deletion posted by the close would wait for an event loop; sending it now keeps the
        // findChild below from returning the old window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTest::mouseClick(controls->Btn(51), Qt::LeftButton);
        form = window->findChild<FmsContentWindow*>(QStringLiteral("ForFMS"));
        ASSERT_NE(form, nullptr);
    }
    // ASSERT needs a function returning void, so a control that is missing or of another type is
    // recorded as a failure and null is returned.
    template <typename T = QWidget> T* w(const QString& name) const {
        T* found = form->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    QPushButton* lab(int i) const { return w<QPushButton>(QStringLiteral("LAB(%1)").arg(i)); }
    QListWidget* lis(int i) const { return w<QListWidget>(QStringLiteral("Lis(%1)").arg(i)); }
    static QStringList entries(const QListWidget* list) { return test::listTexts(list); }
    // The item's rectangle is in viewport coordinates, hence the click on the viewport. A failed
    // check leaves only this helper; the test itself goes on.
    void load(const QString& name) {
        auto* files = w<QListWidget>(QStringLiteral("File1"));
        const auto found = files->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        const QRect at = files->visualItemRect(found.front());
        QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, at.center());
    }
    // Sends one key event per character: for LFPG the box passes through L, LF and LFP, as under a
    // user's hands.
    void typeCode(const QString& code) {
        auto* box = w<QLineEdit>(QStringLiteral("Text1"));
        box->clear();
        QTest::keyClicks(box, code);
    }
    static QColor back(const QWidget* widget) { return MainControlsWidget::backColor(widget); }

    // Members are destroyed in reverse order, so window goes before the dialogs, settings and
    // folder it was built with. The raw pointers below it own nothing.
    TempDir tmp;
    MemorySettings settings;
    ScriptedDialogs dialogs;
    std::unique_ptr<MainWindow> window;
    MainControlsWidget* controls = nullptr;
    FmsContentWindow* form = nullptr;
};

} // namespace orb::test
