// The message boxes on screen: French standard buttons, the icon each kind of box carries, and
// Qt's own French texts loaded for the other dialogs.
#include "common/ui/FrenchTranslation.h"
#include "common/ui/MessageDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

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

TEST(MessageDialog, QtsOwnDialogsReadInFrenchOnceTheTranslationIsInstalled) {
    ASSERT_TRUE(installQtFrenchTranslation(*QCoreApplication::instance()));
    // The captions Qt gives the standard buttons of its own dialogs (file, input, colour dialogs).
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Annuler");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), "&Oui");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&No"), "&Non");
}

} // namespace
} // namespace orb
