// The message boxes on screen: French standard buttons, the icon each kind of box carries, and
// Qt's own French texts loaded for the other dialogs.
#include "common/ui/FrenchTranslation.h"
#include "common/ui/MessageDialog.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QInputDialog>
#include <QLabel>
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

// No box is taller than the screen: a message that names 6,872 records, given as it is, scrolls
// inside the box from its first line, whole; one bounded by the listing rule names 20 and how many
// more, every one in its details. Both stand inside the 1600 x 1000 screen with their buttons,
// their details opened too; the details button is not captioned as a standard button.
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
        QString text;
        QString details;
    } cases[] = {
        {"a message given whole",
         [&] { dialogs.information("Orbelins", head + "\n" + records.join('\n')); },
         head + "\n" + records.join('\n'), {}},
        {"a message bounded by the listing rule",
         [&] { dialogs.informationListing("Orbelins", head, records); },
         head + "\n" + records.mid(0, 20).join('\n') + QString::fromUtf8("\n… et 6852 autres."),
         records.join('\n')},
        {"a long listing with its last line a single long paragraph",
         [&] { dialogs.information("Orbelins", head + "\n" + records.join(" ; ")); },
         head + "\n" + records.join(" ; "), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Shown seen = lookAt(c.show);
        EXPECT_EQ(seen.screen, QRect(0, 0, 1600, 1000));
        EXPECT_TRUE(seen.screen.contains(seen.box)) << seen.box.y() << " " << seen.box.height();
        ASSERT_TRUE(seen.buttons.count("OK"));
        EXPECT_TRUE(seen.box.contains(seen.buttons.at("OK")));
        if (!c.details.isEmpty()) {
            EXPECT_TRUE(seen.screen.contains(seen.afterDetailsOpened)) << seen.afterDetailsOpened.height();
        }
        EXPECT_EQ(seen.buttons.size(), c.details.isEmpty() ? 1u : 2u); // OK, and the details when there are some
        if (!c.details.isEmpty()) {
            EXPECT_TRUE(seen.buttons.count(QString::fromUtf8("Montrer les détails...")));
        }
        EXPECT_EQ(seen.text, c.text);
        EXPECT_EQ(seen.details, c.details);
    }

    // A box that fits is shown as it is, without details.
    const Shown small = lookAt([&] { dialogs.information("Orbelins", head + "\n" + records.mid(0, 20).join('\n')); });
    EXPECT_EQ(small.text, head + "\n" + records.mid(0, 20).join('\n'));
    EXPECT_EQ(small.details, QString());
    EXPECT_EQ(small.buttons.size(), 1u);
}

// What a box kept in view each time it laid itself out: shown, laid out again, its details opened,
// closed.
struct Bounded {
    QString text, asked, details;
    std::vector<QRect> frames;        // the box at each look
    std::vector<bool> buttonsInside;  // its buttons inside it at each look
    std::vector<bool> askedInView;    // the question's line above the buttons, inside the box
    std::vector<bool> headInView;     // the text's first line inside the box's visible part
    std::vector<bool> textShown;      // the text's label shown, and the field that scrolls it
};

bool inside(const QWidget* widget, const QRect& frame) {
    return frame.contains(QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()));
}

Bounded lookAtBound(const std::function<void()>& show) {
    Bounded seen;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen.text = box->text();
        seen.asked = box->informativeText();
        seen.details = box->detailedText();
        QAbstractButton* answer = nullptr;
        QAbstractButton* detailsButton = nullptr;
        for (QAbstractButton* button : box->buttons()) {
            const auto role = box->standardButton(button);
            (role == QMessageBox::NoButton ? detailsButton : answer) = button;
        }
        ASSERT_NE(answer, nullptr);
        const auto record = [&] {
            QCoreApplication::processEvents();
            const QRect frame = box->frameGeometry();
            seen.frames.push_back(frame);
            bool buttons = true;
            for (QAbstractButton* button : box->buttons()) {
                buttons = buttons && (!button->isVisible() || inside(button, frame));
            }
            seen.buttonsInside.push_back(buttons);
            const auto* asked = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"));
            seen.askedInView.push_back(!asked || (asked->isVisible() && inside(asked, frame) &&
                                                  asked->mapToGlobal(QPoint(0, asked->height())).y() <=
                                                      answer->mapToGlobal(QPoint(0, 0)).y()));
            const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            const QRect firstLine(label->mapToGlobal(QPoint(0, 0)), QSize(label->width(), label->fontMetrics().height()));
            const auto* area = box->findChild<QAbstractScrollArea*>(QStringLiteral("MessageText"));
            const QRect visible = area ? QRect(area->viewport()->mapToGlobal(QPoint(0, 0)), area->viewport()->size())
                                       : frame;
            seen.headInView.push_back(frame.contains(firstLine.topLeft()) && visible.contains(firstLine.topLeft()) &&
                                      visible.contains(firstLine.bottomLeft()));
            seen.textShown.push_back(label->isVisible() && (!area || area->isVisible()));
        };
        record();
        QCoreApplication::postEvent(box, new QEvent(QEvent::LayoutRequest));
        box->setFont(QFont(box->font().family(), box->font().pointSize() + 1));
        record();
        if (detailsButton) {
            detailsButton->click();
            record();
            detailsButton->click();
            record();
        }
        answer->click();
    });
    show();
    return seen;
}

// Every message that lists things, as a question or as a message, on a 1600 x 1000 screen: the box,
// its buttons and its question stay inside the screen however often it lays itself out (shown,
// laid out again, a larger font, its details opened and closed), its head is in view, and every
// item is in its text or its details.
TEST(MessageDialog, AListingKeepsItsHeadItsQuestionAndItsButtonsInViewAndEveryItemInReach) {
    ASSERT_TRUE(installQtFrenchTranslation(*QCoreApplication::instance()));
    const auto many = [](int count, const std::function<std::string(int)>& item) {
        std::vector<std::string> out;
        for (int i = 1; i <= count; ++i) {
            out.push_back(item(i));
        }
        return out;
    };
    const std::string words(150 - 12, 'x');
    std::string sentence;
    while (sentence.size() < 140) {
        sentence += "mot long ";
    }
    const std::vector<std::string> failures = many(45, [](int i) {
        return "FICHIER" + std::to_string(i) + ".zip : téléchargement impossible (délai dépassé) ; la copie en place "
               "est gardée.";
    });
    const std::vector<std::string> refused = {"ligne 3 : ../evil.zip (nom refusé)", "ligne 9 : illisible",
                                              "ligne 12 : MAJ.TXT (fichier du programme)"};
    const struct {
        const char* name;
        std::vector<ListedSection> sections;
    } lists[] = {
        {"60 short lines", {{"60 enregistrements ignorés :", many(60, [](int i) { return "ligne " + std::to_string(i); })}}},
        {"20 lines of 150 characters",
         {{"20 lignes changeront :", many(20, [&](int i) { return std::to_string(100 + i) + " " + sentence.substr(0, 146); })}}},
        {"20 runs of 150 characters without a blank",
         {{"20 lignes changeront :", many(20, [&](int i) { return std::to_string(100000000000 + i) + words; })}}},
        {"one line of 900 codes",
         {{"900 Erreurs", many(900, [](int i) { return "Z" + std::to_string(100 + i % 900); })}}},
        {"45 failures and 3 refused lines",
         {{"45 fichier(s) non mis à jour :", failures},
          {"3 ligne(s) de la liste des mises à jour refusée(s), rien n'a été téléchargé pour elles :", refused}}},
    };
    MessageDialog dialogs;
    for (const auto& list : lists) {
        for (const bool question : {true, false}) {
            SCOPED_TRACE(std::string(list.name) + (question ? ", question" : ", message"));
            const ListedText listed =
                listedSections(list.sections, question ? "Enregistrer quand même ?" : "");
            const Bounded seen = lookAtBound([&] {
                if (question) {
                    dialogs.askListed("Orbelins", listed);
                } else {
                    dialogs.showListed("Orbelins", listed);
                }
            });
            ASSERT_FALSE(seen.frames.empty());
            for (std::size_t i = 0; i < seen.frames.size(); ++i) {
                SCOPED_TRACE(i);
                EXPECT_TRUE(QRect(0, 0, 1600, 1000).contains(seen.frames[i]))
                    << seen.frames[i].width() << "x" << seen.frames[i].height() << " at " << seen.frames[i].y();
                EXPECT_TRUE(seen.buttonsInside[i]);
                EXPECT_TRUE(seen.headInView[i]);
                EXPECT_TRUE(seen.textShown[i]);
                if (question) {
                    EXPECT_TRUE(seen.askedInView[i]);
                }
            }
            EXPECT_TRUE(seen.text.startsWith(QString::fromStdString(list.sections.front().head)))
                << seen.text.left(100).toStdString();
            EXPECT_EQ(seen.asked, question ? QString::fromUtf8("Enregistrer quand même ?") : QString());
            for (const ListedSection& section : list.sections) {
                EXPECT_TRUE(seen.text.contains(QString::fromStdString(section.head)));
                for (const std::string& item : section.items) {
                    const QString line = QString::fromStdString(item);
                    ASSERT_TRUE(seen.text.split('\n').contains(line) || seen.details.split('\n').contains(line))
                        << item;
                }
            }
        }
    }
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
