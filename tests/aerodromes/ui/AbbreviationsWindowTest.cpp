/*
 * Drives the abbreviations window as a user would, with key and mouse events sent straight to its
 * widgets. The window loads its entries from a folder, the text box narrows the list, and the
 * chosen entry fills two labels with its second and third fields. Controls are found by object
 * name, so those names are part of what the tests hold fixed.
 */
#include "aerodromes/ui/AbbreviationsWindow.h"

#include "support/ListEntries.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <gtest/gtest.h>

namespace orb {
namespace {

// Types `text` one key at a time, as the user would.
void typeInto(QWidget* widget, const QString& text) {
    // sendEvent delivers at once, so the window has reacted to one character before the next is
    // sent, and the events can live on the stack. The key code can stay 0 because the line edit
    // inserts the text the event carries.
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
    }
}

void clickAt(QWidget* widget, const QPoint& pos) {
    const QPointF local(pos);
    const QPointF global(widget->mapToGlobal(pos));
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    // The last two button arguments differ from the press: Left is the button that changed, and
    // NoButton says that none is held any more.
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QApplication::sendEvent(widget, &release);
}

TEST(AbbreviationsWindow, FiltersAsTheUserTypesAndShowsTheChosenMeaning) {
    const test::TempDir tmp;
    // The bytes are Latin-1, F4 for ô and E9 for é, and have to reach the labels as proper
    // accents. The blank line must not become an entry.
    tmp.write("Abrev.csv", "ATC;Contr\xF4le de la circulation a\xE9rienne;OACI\r\n"
                           "ATCC;Centre de contr\xF4le r\xE9gional;OACI\r\n"
                           "\r\n"
                           "ATIS;Information automatique de r\xE9gion terminale;Compagnie\r\n");
    AbbreviationsWindow window(tmp.path());
    window.show();
    EXPECT_EQ(window.objectName(), "ForAbrev");
    EXPECT_EQ(window.windowTitle(), QString::fromUtf8("Abréviations"));

    auto* text1 = window.findChild<QLineEdit*>("Text1");
    auto* list1 = window.findChild<QListWidget*>("List1");
    auto* label1 = window.findChild<QLabel*>("Label1");
    auto* label3 = window.findChild<QLabel*>("Label3");
    ASSERT_TRUE(text1 && list1 && label1 && label3);
    ASSERT_TRUE(window.findChild<QLabel*>("Label2(0)") && window.findChild<QLabel*>("Label2(1)"));
    EXPECT_EQ(test::listTexts(list1), (QStringList{"ATC", "ATCC", "ATIS"}));

    typeInto(text1, "a");
    EXPECT_EQ(test::listTexts(list1), (QStringList{"ATC", "ATCC", "ATIS"}));
    // One letter narrows nothing here, and no meaning is shown yet.
    EXPECT_TRUE(label1->text().isEmpty());

    typeInto(text1, "tc");
    // The box now holds atc, and case does not matter. ATC and ATCC both begin with it, and the
    // meaning shown is that of ATC.
    EXPECT_EQ(test::listTexts(list1), (QStringList{"ATC", "ATCC"}));
    EXPECT_EQ(label1->text(), QString::fromUtf8("Contrôle de la circulation aérienne"));
    EXPECT_EQ(label3->text(), "OACI");

    typeInto(text1, "c");
    EXPECT_EQ(test::listTexts(list1), QStringList{"ATCC"});
    EXPECT_EQ(list1->currentRow(), 0);
    EXPECT_EQ(label1->text(), QString::fromUtf8("Centre de contrôle régional"));

    // A click on an entry after the empty line shows that entry's own meaning.
    text1->clear();
    // clear() sends no key event, so the list and the labels have to follow the text itself and
    // not just the keys.
    EXPECT_TRUE(label1->text().isEmpty());
    ASSERT_EQ(list1->count(), 3);
    // visualItemRect answers in the coordinates of the viewport, so the click has to go there and
    // not to the list.
    const QRect rect = list1->visualItemRect(list1->item(2));
    clickAt(list1->viewport(), rect.center());
    EXPECT_EQ(label1->text(), QString::fromUtf8("Information automatique de région terminale"));
    EXPECT_EQ(label3->text(), "Compagnie");
}

TEST(AbbreviationsWindow, FermerClosesAndTellsTheOwner) {
    const test::TempDir tmp; // no abrev.csv: an empty list, no message
    AbbreviationsWindow window(tmp.path());
    window.show();
    EXPECT_EQ(window.findChild<QListWidget*>("List1")->count(), 0);
    int closed = 0;
    // Counts how often the owner is told; the same counter serves for both ways of closing.
    QObject::connect(&window, &AbbreviationsWindow::closedByUser, [&closed] { ++closed; });
    auto* fermer = window.findChild<QPushButton*>("Command1");
    ASSERT_NE(fermer, nullptr);
    EXPECT_EQ(fermer->text(), "Fermer");
    // click() runs the connected slots before it returns, so the hiding and the signal can be
    // checked right after it.
    fermer->click();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(closed, 1);

    window.show();
    window.close(); // the title bar's close does not bring the main window forward
    EXPECT_EQ(closed, 1);
}

} // namespace
} // namespace orb
