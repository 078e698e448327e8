// The message boxes on screen: French standard buttons, the icon each kind of box carries, and
// Qt's own French texts loaded for the other dialogs.
#include "common/ui/FrenchTranslation.h"
#include "common/ui/MessageDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace orb {
namespace {

struct Seen {
    QStringList buttons;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Runs `show` and, once its box is up, records the box's buttons and icon and presses the button
// captioned `press`.
Seen look(const std::function<void()>& show, const QString& press) {
    Seen seen;
    QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            seen.icon = box->icon();
        }
        for (QPushButton* button : modal->findChildren<QPushButton*>()) {
            seen.buttons << button->text();
            if (button->text() == press) {
                button->click();
            }
        }
    });
    show();
    seen.buttons.sort();
    return seen;
}

TEST(MessageDialog, StandardButtonsReadInFrenchAndTheAnswerFollowsThem) {
    MessageDialog dialogs;
    bool yes = false;
    Seen seen = look([&] { yes = dialogs.question("Titre", "Continuer ?"); }, "Oui");
    EXPECT_EQ(seen.buttons, QStringList({"Non", "Oui"}));
    EXPECT_EQ(seen.icon, QMessageBox::Question);
    EXPECT_TRUE(yes);

    Dialogs::Answer answer = Dialogs::Answer::Yes;
    seen = look([&] { answer = dialogs.questionWithCancel("Titre", "Enregistrer ?"); }, "Annuler");
    EXPECT_EQ(seen.buttons, QStringList({"Annuler", "Non", "Oui"}));
    EXPECT_EQ(answer, Dialogs::Answer::Cancel);

    seen = look([&] { dialogs.information("Titre", "Fini."); }, "OK");
    EXPECT_EQ(seen.buttons, QStringList({"OK"}));
    EXPECT_EQ(seen.icon, QMessageBox::Information);

    std::optional<QString> typed = QStringLiteral("x");
    seen = look([&] { typed = dialogs.textInput("Titre", "Code ?", "LFPG"); }, "Annuler");
    EXPECT_EQ(seen.buttons, QStringList({"Annuler", "OK"}));
    EXPECT_EQ(typed, std::nullopt);
}

TEST(MessageDialog, TheCriticalQuestionCarriesTheCriticalIconAndDefaultsToNo) {
    MessageDialog dialogs;
    bool yes = true;
    Seen seen = look([&] { yes = dialogs.criticalQuestion("Sharepoint !", "Ouvrir malgré tout ???"); }, "Non");
    EXPECT_EQ(seen.icon, QMessageBox::Critical);
    EXPECT_EQ(seen.buttons, QStringList({"Non", "Oui"}));
    EXPECT_FALSE(yes);
}

// What a box showed: where it stood, on which screen, its text and its details, and its buttons
// by caption, each where it stood.
struct Shown {
    QRect box;
    QRect screen;
    QString text;
    QString details;
    std::map<QString, QRect> buttons;
    QRect afterDetailsOpened; // the box once its details are shown
};

Shown lookAt(const std::function<void()>& show) {
    Shown seen;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen.box = box->frameGeometry();
        seen.screen = box->screen()->availableGeometry();
        seen.text = box->text();
        seen.details = box->detailedText();
        QAbstractButton* ok = nullptr;
        QAbstractButton* details = nullptr;
        for (QAbstractButton* button : box->buttons()) {
            if (button->isVisible()) {
                seen.buttons[button->text()] = QRect(button->mapToGlobal(QPoint(0, 0)), button->size());
            }
            (box->standardButton(button) == QMessageBox::Ok ? ok : details) = button;
        }
        if (details) {
            details->click();
            QCoreApplication::processEvents();
            seen.afterDetailsOpened = box->frameGeometry();
        }
        ASSERT_NE(ok, nullptr);
        ok->click();
    });
    show();
    return seen;
}

// No box is taller than the screen: a message that names 6,872 records, given as it is, keeps the
// lines that fit and holds them all in its details; one bounded by the listing rule names 20 and
// how many more, every one in its details. Both stand inside the 1600 x 1000 screen with their
// buttons, their details opened too; the details button is not captioned as a standard button.
TEST(MessageDialog, NoBoxIsTallerThanTheScreenAndEveryLineIsInReach) {
    ASSERT_TRUE(installQtFrenchTranslation(*QCoreApplication::instance()));
    QStringList records;
    for (int i = 1; i <= 6872; ++i) {
        records << QStringLiteral("ligne %1 : position illisible pour X%2").arg(i + 1).arg(i, 3, 10, QLatin1Char('0'));
    }
    const QString head = QStringLiteral("Le fichier APT2612.txt : 6872 enregistrements ignorés ou incomplets :");
    MessageDialog dialogs;
    const struct {
        const char* name;
        std::function<void()> show;
        QString details;
    } cases[] = {
        {"a message given whole",
         [&] { dialogs.information("Orbelins", head + "\n" + records.join('\n')); },
         head + "\n" + records.join('\n')},
        {"a message bounded by the listing rule",
         [&] { dialogs.informationListing("Orbelins", head, records); },
         records.join('\n')},
        {"a long listing with its last line a single long paragraph",
         [&] { dialogs.information("Orbelins", head + "\n" + records.join(" ; ")); },
         head + "\n" + records.join(" ; ")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Shown seen = lookAt(c.show);
        EXPECT_EQ(seen.screen, QRect(0, 0, 1600, 1000));
        EXPECT_TRUE(seen.screen.contains(seen.box)) << seen.box.y() << " " << seen.box.height();
        EXPECT_TRUE(seen.screen.contains(seen.afterDetailsOpened)) << seen.afterDetailsOpened.height();
        ASSERT_TRUE(seen.buttons.count("OK"));
        EXPECT_TRUE(seen.box.contains(seen.buttons.at("OK")));
        EXPECT_EQ(seen.buttons.size(), 2u); // OK and the details
        EXPECT_TRUE(seen.buttons.count(QString::fromUtf8("Montrer les détails...")));
        EXPECT_TRUE(seen.text.startsWith(head)) << seen.text.left(200).toStdString();
        EXPECT_EQ(seen.details, c.details);
    }
    const Shown listed = lookAt(cases[1].show);
    EXPECT_EQ(listed.text, head + "\n" + records.mid(0, 20).join('\n') + QString::fromUtf8("\n… et 6852 autres."));

    // A box that fits is shown as it is, without details.
    const Shown small = lookAt([&] { dialogs.information("Orbelins", head + "\n" + records.mid(0, 20).join('\n')); });
    EXPECT_EQ(small.text, head + "\n" + records.mid(0, 20).join('\n'));
    EXPECT_EQ(small.details, QString());
    EXPECT_EQ(small.buttons.size(), 1u);
}

TEST(MessageDialog, QtsOwnDialogsReadInFrenchOnceTheTranslationIsInstalled) {
    ASSERT_TRUE(installQtFrenchTranslation(*QCoreApplication::instance()));
    // The captions Qt gives the standard buttons of its own dialogs (file, input, colour dialogs).
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Annuler");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), "&Oui");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&No"), "&Non");
}

} // namespace
} // namespace orb
