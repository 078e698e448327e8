// The window walk's checks (bench/WindowWalkChecks.h) on small windows made here: each check
// names the control and what breaks on a state that breaks it, and nothing on one that holds; a
// box measured before the walk answers it changes nothing the walk writes.
#include "../../../bench/WindowWalkChecks.h"
#include "../../../bench/WindowWalkInput.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <memory>
#include <sstream>

// googletest finds PrintTo by the namespace of its argument, so it must stand in QString's own.
// These macros open that namespace when Qt is built inside one and are empty otherwise.
QT_BEGIN_NAMESPACE
// The lists of breaches printed as their lines when a test fails.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace orb::walk {
namespace {

// One "control: what" line per breach, in order, so a test can compare the whole result at once;
// an empty QStringList means nothing was named.
QStringList whats(const Breaches& breaches) {
    QStringList out;
    for (const Breach& b : breaches) {
        out << b.control + QStringLiteral(": ") + b.what;
    }
    return out;
}

// The control must match exactly, the wording only in part. Other breaches are not noticed here,
// so tests check the size as well where the number matters.
bool anyHas(const Breaches& breaches, const QString& control, const QString& what) {
    for (const Breach& b : breaches) {
        if (b.control == control && b.what.contains(what)) {
            return true;
        }
    }
    return false;
}

TEST(WindowWalkChecks, AWindowLargerThanTheScreenOrAButtonOutsideItsWindowIsNamed) {
    QWidget fits;
    fits.setObjectName(QStringLiteral("Fits"));
    // Exactly the size of the screen the checks measure against, which still fits.
    fits.resize(1600, 1000);
    auto* ok = new QPushButton(QStringLiteral("OK"), &fits);
    ok->setObjectName(QStringLiteral("Ok"));
    ok->setGeometry(1500, 960, 100, 40); // its last pixel the window's last
    fits.show();
    // With false, only sizes are checked, not where the window stands; the last case of this test
    // shows the difference.
    EXPECT_EQ(whats(fitsTheScreen(&fits, false)), QStringList());

    QWidget tall;
    tall.setObjectName(QStringLiteral("Tall"));
    // One pixel too high.
    tall.resize(800, 1001);
    tall.show();
    EXPECT_TRUE(anyHas(fitsTheScreen(&tall, false), QStringLiteral("Tall"), QStringLiteral("larger than the 1600x1000")));

    QWidget cut;
    cut.setObjectName(QStringLiteral("Cut"));
    cut.resize(600, 400);
    auto* out = new QPushButton(QStringLiteral("Fermer"), &cut);
    out->setObjectName(QStringLiteral("Command6"));
    // Ends at 560 + 80 = 640, past the window's width of 600.
    out->setGeometry(560, 10, 80, 24);
    auto* unnamed = new QPushButton(QStringLiteral("Annuler"), &cut);
    // Ends at 390 + 24 = 414, past the height of 400. Having no object name, it is named by its
    // kind and text.
    unnamed->setGeometry(10, 390, 80, 24);
    auto* hidden = new QPushButton(QStringLiteral("Caché"), &cut);
    // Starts beyond the right edge, but a hidden button is not held to the window, so two breaches
    // are expected and not three.
    hidden->setGeometry(700, 10, 80, 24);
    hidden->hide();
    cut.show();
    const Breaches breaches = fitsTheScreen(&cut, false);
    EXPECT_EQ(breaches.size(), 2u) << whats(breaches).join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(anyHas(breaches, QStringLiteral("Cut/Command6"), QStringLiteral("outside its 600x400 window")));
    EXPECT_TRUE(anyHas(breaches, QStringLiteral("Cut/<button \"Annuler\">"), QStringLiteral("outside")));

    // A box is also held to where it stands on the screen.
    QWidget low;
    low.setObjectName(QStringLiteral("Low"));
    // 300x200 fits the screen, but from 900 it reaches down to 1100, past 1000. Only the check
    // that includes the position names it.
    low.setGeometry(100, 900, 300, 200);
    low.show();
    EXPECT_TRUE(fitsTheScreen(&low, false).empty());
    EXPECT_TRUE(anyHas(fitsTheScreen(&low, true), QStringLiteral("Low"), QStringLiteral("runs past the 1600x1000 screen")));
}

// What a window's widgets hear while a box is measured, and where the focus is.
class Listener : public QObject {
  public:
    int heard = 0;
    QStringList events; // "object:type" of each heard
    // Counts the events that showing a real box would cause in the window behind it: pointer,
    // focus, activation, palette and modal blocking. Other types, such as painting, are left out.
    bool eventFilter(QObject* object, QEvent* event) override {
        switch (event->type()) {
        case QEvent::Enter:
        case QEvent::Leave:
        case QEvent::FocusIn:
        case QEvent::FocusOut:
        case QEvent::WindowActivate:
        case QEvent::WindowDeactivate:
        case QEvent::PaletteChange:
        case QEvent::WindowBlocked:
        case QEvent::WindowUnblocked:
            ++heard;
            events << object->objectName() + QLatin1Char(':') + QString::number(event->type());
            break;
        default:
            break;
        }
        // Lets the event go on to its object, so listening does not alter what the window does.
        return false;
    }
};

TEST(WindowWalkChecks, ABoxTallerThanTheScreenIsNamedWithItsButtonOutOfReachAndMeasuringItChangesNothing) {
    QWidget main;
    main.setObjectName(QStringLiteral("Main"));
    main.setGeometry(0, 0, 1600, 1000);
    auto* box = new QLineEdit(&main);
    box->setObjectName(QStringLiteral("Text2(0)"));
    main.show();
    main.activateWindow();
    box->setFocus();
    // The focus must have arrived before the filters are installed; otherwise the test's own
    // FocusIn and WindowActivate would be counted as caused by the box.
    QTRY_COMPARE(QApplication::focusWidget(), box);
    Listener listener;
    main.installEventFilter(&listener);
    box->installEventFilter(&listener);

    QStringList names;
    for (int i = 1; i <= 400; ++i) {
        // The last argument is padded to three digits: i = 3 gives "ligne 21 : position illisible
        // du terrain X003".
        names << QStringLiteral("ligne %1 : position illisible du terrain X%2").arg(i * 7).arg(i, 3, 10, QLatin1Char('0'));
    }
    // The items are joined with " ; ", so the only line break is the one after the heading. The
    // box is thus named with 2 lines of text, although wrapping makes it taller than the screen.
    const Breaches tall = boxAsShown(QMessageBox::Information, QStringLiteral("Orbelins"),
                                     QStringLiteral("430 enregistrements ignorés :\n") + names.join(QStringLiteral(" ; ")),
                                     QMessageBox::Ok);
    EXPECT_TRUE(anyHas(tall, QStringLiteral("message box \"Orbelins\" (2 lines of text)"),
                       QStringLiteral("larger than the 1600x1000 screen")))
        << whats(tall).join(QLatin1Char('\n')).toStdString();
    // The button lies at the foot of the box, so a box that is too tall is reported twice: for its
    // size and for the button nobody can reach.
    EXPECT_TRUE(anyHas(tall, QStringLiteral("message box \"Orbelins\" (2 lines of text)/<button \"OK\">"),
                       QStringLiteral("out of reach")))
        << whats(tall).join(QLatin1Char('\n')).toStdString();

    // Twenty items, one per line, and a closing line: this one fits and gives no breach.
    const Breaches asked = boxAsShown(QMessageBox::Question, QStringLiteral("Orbelins"),
                                      names.mid(0, 20).join(QLatin1Char('\n')) + QStringLiteral("\n… et 380 autres."),
                                      QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(whats(asked), QStringList());
    EXPECT_EQ(whats(inputBoxAsShown(QStringLiteral("Enregistrer"), QStringLiteral("Numero de cycle ?"),
                                    QStringLiteral("2612"))),
              QStringList());
    // What a box says is read as a control's text.
    EXPECT_EQ(whats(boxAsShown(QMessageBox::Warning, QStringLiteral("Orbelins"),
                               QStringLiteral("«ÿþA\u0000v» n'est pas évalué."), QMessageBox::Ok)),
              QStringList({"message box \"Orbelins\" (1 lines of text): the text shows a NUL character: "
                           "\"«ÿþA\\0v» n'est pas évalué.\""}));

    // Covers the four boxes measured above: none of them sent the window or its field a listened
    // event.
    EXPECT_EQ(listener.heard, 0) << listener.events.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(QApplication::focusWidget(), box);
    EXPECT_EQ(QApplication::activeWindow(), &main);
    // No box may stay on the screen after it was measured; a hidden one may remain.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        EXPECT_TRUE(w == &main || !w->isVisible()) << pathOf(w).toStdString();
    }
}

TEST(WindowWalkChecks, AStatusMessageUnderAPermanentWidgetOrCutIsNamed) {
    QMainWindow window;
    window.setObjectName(QStringLiteral("Main"));
    window.resize(1600, 1000);
    auto* notices = new QLabel(&window);
    notices->setObjectName(QStringLiteral("TextNotices"));
    // A permanent widget stands at the right of the bar and stays while a message is shown, so it
    // takes room from the message.
    window.statusBar()->addPermanentWidget(notices);
    window.show();
    window.statusBar()->showMessage(QStringLiteral("Orbelins V.0.1 - Cycle: 2612"));
    // Runs the pending events, so that the bar is laid out before its message is measured.
    QTest::qWait(0);
    EXPECT_EQ(whats(statusMessageSeen(window.statusBar())), QStringList());

    // A notice as wide as the bar leaves the message no room.
    notices->setText(QString(400, QLatin1Char('x')));
    // The wider text takes effect only when the layout runs. Waiting until the label has spread to
    // the left of 300 makes sure little room is left for the message.
    QTRY_VERIFY(notices->x() < 300);
    const Breaches hidden = statusMessageSeen(window.statusBar());
    EXPECT_TRUE(anyHas(hidden, QStringLiteral("Main/<status>"), QStringLiteral("are left beside Main/TextNotices")))
        << whats(hidden).join(QLatin1Char('\n')).toStdString();

    // A message longer than the bar is cut.
    notices->hide();
    // Thirty copies are far wider than the bar. With the label hidden, the bar's own width is what
    // cuts the message.
    window.statusBar()->showMessage(QStringLiteral("Fichier StatusPPV2612.txt absent : aucun statut de flotte ").repeated(30));
    QTest::qWait(0);
    EXPECT_TRUE(anyHas(statusMessageSeen(window.statusBar()), QStringLiteral("Main/<status>"), QStringLiteral("needs")));
    window.statusBar()->clearMessage();
    // A bar without a message has nothing to hide.
    EXPECT_TRUE(statusMessageSeen(window.statusBar()).empty());
}

TEST(WindowWalkChecks, AMessageReplacedInTheStepThatSetItIsNamedOnce) {
    QMainWindow window;
    window.setObjectName(QStringLiteral("Main"));
    std::ostringstream log;
    WalkChecks checks(log);
    // Must come before the messages, since the check works from the changes it hears and not from
    // the text the bar shows at the end.
    checks.watch(window.statusBar());
    window.statusBar()->showMessage(QStringLiteral("Fichier StatusPPV2613.txt absent : aucun statut de flotte"));
    // No event is handled between the two calls, so the first message could never be seen.
    window.statusBar()->showMessage(QStringLiteral("Orbelins V.0.1 - Cycle: 2613"));
    // Asking also closes the step: what was set so far is not reported again, and the message
    // still shown may be replaced in the next step without a breach.
    const Breaches replaced = checks.messagesReplaced();
    ASSERT_EQ(replaced.size(), 1u);
    EXPECT_EQ(replaced[0].control, QStringLiteral("Main/<status>"));
    EXPECT_TRUE(replaced[0].what.startsWith(QStringLiteral("the message \"Fichier StatusPPV2613.txt absent")));
    // The next step set one message, shown to its end; one set twice is one.
    window.statusBar()->showMessage(QStringLiteral("Orbelins V.0.1 - Cycle: 2612"));
    window.statusBar()->showMessage(QStringLiteral("Orbelins V.0.1 - Cycle: 2612"));
    EXPECT_TRUE(checks.messagesReplaced().empty());
}

TEST(WindowWalkChecks, TextsReadInTheWrongEncodingAreTold) {
    // (text, what the check says: empty when it reads right)
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("Périmé, « ETOPS », 20 °C, l’équipe – révisé…"), {}},
        {QStringLiteral("BODO BODØ"), {}},
        {QStringLiteral("ÅRE ÖSTERSUND"), {}},
        {QStringLiteral("PÉRIMÉ\u00a0: fermé £"), {}},
        {QStringLiteral("PÃ©rimÃ©"), QStringLiteral("UTF-8 read as Windows-1252 \"Ã©\"")},
        {QStringLiteral("mis Ã\u00a0 jour"), QStringLiteral("UTF-8 read as Windows-1252 \"Ã\u00a0\"")},
        {QStringLiteral("1.0Â°W"), QStringLiteral("UTF-8 read as Windows-1252 \"Â°\"")},
        {QStringLiteral("Å“uvre"), QStringLiteral("UTF-8 read as Windows-1252 \"Å“\"")},
        {QStringLiteral("lâ€™équipe"), QStringLiteral("UTF-8 read as Windows-1252 \"â€™\"")},
        {QStringLiteral("100 â‚¬"), QStringLiteral("UTF-8 read as Windows-1252 \"â‚¬\"")},
        {QStringLiteral("ÿþA"), QStringLiteral("a byte-order mark read as Windows-1252 \"ÿþ\"")},
        {QStringLiteral("ï»¿Avion"), QStringLiteral("a byte-order mark read as Windows-1252 \"ï»¿\"")},
        {QString::fromUtf16(u"A\u0000v\u0000", 4), QStringLiteral("a NUL character")},
        {QStringLiteral("Dr\uFFFDme"), QStringLiteral("a replacement character (U+FFFD)")},
    };
    // The wrong rows hold UTF-8 bytes read one by one: é is C3 A9, which Windows-1252 shows as
    // "Ã©". The first four rows show that an accented capital alone proves nothing: "BODØ" passes,
    // and so does É before a no-break space, while Ã before one is told. The NUL row is built with
    // an explicit length, because the text would otherwise end at its first NUL.
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(misreadText(text), expected) << text.toStdString();
    }

    QWidget window;
    window.setObjectName(QStringLiteral("Pistes"));
    window.setWindowTitle(QStringLiteral("Résistance des chaussées"));
    auto* label = new QLabel(QStringLiteral("ÿþA"), &window);
    label->setObjectName(QStringLiteral("Label1"));
    auto* list = new QListWidget(&window);
    list->setObjectName(QStringLiteral("List1"));
    // Rows count from 0, so the wrong text is in row 1 and the line added later is row 3.
    list->addItems({QStringLiteral("A320-200"), QStringLiteral("B787-9 Ã©"), QStringLiteral("A350")});
    auto* hidden = new QLabel(QStringLiteral("Ã©"), &window);
    hidden->setObjectName(QStringLiteral("Label2"));
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(label);
    layout->addWidget(list);
    layout->addWidget(hidden);
    window.show();
    // Its text is wrong too, but a hidden control shows nothing and must not be named.
    hidden->hide();
    label->setToolTip(QStringLiteral("lâ€™avion"));
    list->addItem(QString::fromUtf16(u"A\u0000v\u0000", 4));
    const QStringList found = whats(textsReadRight(&window));
    // The order is part of what is expected: a control's tooltip comes before its text, and a list
    // gives one breach per wrong row. A NUL is printed as \0, so that the breach itself can be
    // read.
    EXPECT_EQ(found, QStringList({"Pistes/Label1: the tooltip shows UTF-8 read as Windows-1252 \"â€™\": \"lâ€™avion\"",
                                  "Pistes/Label1: the text shows a byte-order mark read as Windows-1252 \"ÿþ\": \"ÿþA\"",
                                  "Pistes/List1: row 1 shows UTF-8 read as Windows-1252 \"Ã©\": \"B787-9 Ã©\"",
                                  "Pistes/List1: row 3 shows a NUL character: \"A\\0v\\0\""}));
}

// A main window as the aerodrome panel and the world maps show a place: the sun text in RES(0),
// the sun icon, the small map's marker, the enlarged map blinking its marker.
struct Panel {
    // Must stay the first member: members are initialised in the order they are declared, and
    // those below take it as their parent. It also deletes them when the panel goes.
    QWidget main;
    QPlainTextEdit* sun = new QPlainTextEdit(&main);
    QLabel* icon = new QLabel(&main);
    QLabel* map = new QLabel(&main);
    QWidget* enlarged = new QWidget(&main);
    // A child of the enlarged map, not of the window, which gives it the path
    // "Main/Fraregrou(6)/Shape1" and hides it whenever the map is hidden.
    QLabel* marker = new QLabel(enlarged);
    QTimer* blink = new QTimer(&main);

    // The check finds the controls by these names, so they must be those of the real window.
    Panel() {
        main.setObjectName(QStringLiteral("Main"));
        sun->setObjectName(QStringLiteral("RES(0)"));
        icon->setObjectName(QStringLiteral("Image8(0)"));
        map->setObjectName(QStringLiteral("ImMonde"));
        enlarged->setObjectName(QStringLiteral("Fraregrou(6)"));
        marker->setObjectName(QStringLiteral("Shape1"));
        blink->setObjectName(QStringLiteral("Timer2"));
        // Nothing is connected to the timer. It only has to be active or stopped, which tells the
        // check whether the marker blinks.
        blink->setInterval(500);
        main.resize(1600, 1000);
        sun->setGeometry(0, 0, 400, 100);
        icon->setGeometry(0, 120, 16, 16);
        map->setGeometry(0, 140, 233, 121);
        enlarged->setGeometry(300, 300, 1000, 500);
        marker->setGeometry(500, 100, 10, 10);
        main.show();
    }

    // The small map with or without the aerodrome's yellow marker.
    void drawMap(bool marked) {
        // The size of the label, so the map is drawn without scaling.
        QImage image(233, 121, QImage::Format_RGB32);
        image.fill(QColor(150, 190, 230));
        QPainter painter(&image);
        painter.setBrush(QColor(255, 200, 0)); // the sun's disc, near but not the marker's yellow
        painter.drawEllipse(QPoint(20, 20), 6, 6);
        if (marked) {
            painter.setBrush(QColor(255, 255, 0));
            painter.drawEllipse(QPoint(120, 40), 3, 3);
        }
        // Ends the drawing before the image is turned into a pixmap.
        painter.end();
        map->setPixmap(QPixmap::fromImage(image));
    }
};

TEST(WindowWalkChecks, EveryPlaceShownForARefusedPositionIsNamed) {
    Panel panel;
    panel.sun->setPlainText(QStringLiteral("Le 13 Décembre à EIDW, Horaires UTC:\nLever du soleil à 05:51"));
    panel.icon->setToolTip(QStringLiteral("Soleil à 61.5° au 146°"));
    panel.drawMap(true);
    // A running blink counts as a marker shown, even at a moment when the marker itself is hidden.
    panel.blink->start();
    panel.marker->hide(); // between two blinks
    // The last argument lists what the program opened; a sun times page among it is a breach of
    // its own.
    const Breaches breaches = nothingAtARefusedPlace(&panel.main, QStringLiteral("EIDW"),
                                                     {QStringLiteral("file:///data/HorairesSoleil.html")});
    const QStringList found = whats(breaches);
    // One each for the sun text, the icon, the small map, the enlarged map and the opened page.
    EXPECT_EQ(found.size(), 5) << found.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(anyHas(breaches, QStringLiteral("Main/RES(0)"), QStringLiteral("shows sun times for EIDW")));
    EXPECT_TRUE(anyHas(breaches, QStringLiteral("Main/Image8(0)"),
                       QStringLiteral("shows the sun's place for EIDW, whose position does not read, tooltip "
                                      "\"Soleil à 61.5° au 146°\"")));
    EXPECT_TRUE(anyHas(breaches, QStringLiteral("Main/ImMonde"), QStringLiteral("marks a place for EIDW")));
    EXPECT_TRUE(anyHas(breaches, QStringLiteral("Main/Fraregrou(6)/Shape1"), QStringLiteral("(at 500,100, blinking)")));
    EXPECT_TRUE(anyHas(breaches, QStringLiteral("HorairesSoleil.html"), QStringLiteral("written and opened")));

    // Nothing at a place: no sun text (or the text of the aerodrome shown before), the icon of the
    // local hour without the sun's place, no marker on either map.
    panel.sun->setPlainText(QStringLiteral("Le 13 Décembre à LFPG, Horaires UTC:\nLever du soleil à 07:35"));
    // Naming the refused aerodrome in the tooltip is allowed; what counts is whether a place of
    // the sun is given.
    panel.icon->setToolTip(QStringLiteral("Le terrain EIDW n'a pas de position lisible dans le fichier des terrains."));
    panel.drawMap(false);
    // With the blink stopped, the marker hidden above really is absent.
    panel.blink->stop();
    EXPECT_EQ(whats(nothingAtARefusedPlace(&panel.main, QStringLiteral("EIDW"), {QStringLiteral("file:///data/x.kml")})),
              QStringList());
    // The marker is shown and blinks, but its map is hidden, so nobody sees it and nothing is
    // named.
    panel.enlarged->hide();
    panel.marker->show();
    panel.blink->start();
    EXPECT_EQ(whats(nothingAtARefusedPlace(&panel.main, QStringLiteral("EIDW"), {})), QStringList());
}

TEST(WindowWalkChecks, AWindowStillShownAfterTheExitIsNamed) {
    QWidget fms;
    // Never shown: the check names what it is handed, and finding the windows that are still open
    // is left to its caller.
    fms.setObjectName(QStringLiteral("ForFMS"));
    EXPECT_EQ(whats(stillShownAfterTheExit({&fms})),
              QStringList({"ForFMS: still shown after \"Quitter\": the program did not end"}));
    EXPECT_TRUE(stillShownAfterTheExit({}).empty());
}

TEST(WindowWalkChecks, ABreachIsPrintedWhereItStartsAndSummedUpWithTheStepItLastedTo) {
    std::ostringstream log;
    WalkChecks checks(log);
    const Breach hidden{QStringLiteral("Main/<status>"), QStringLiteral("the message is hidden")};
    const Breach tall{QStringLiteral("message box \"Orbelins\""), QStringLiteral("taller than the screen")};
    EXPECT_FALSE(checks.broken());
    // Held until the next endStep, which gives it its step; it is then listed before the breaches
    // found at the end of that step.
    checks.add({tall}); // found while the step was taken
    checks.endStep(1, QStringLiteral("start"), {hidden});
    // The same breach again only lengthens the one begun at step 1; nothing new is logged.
    checks.endStep(2, QStringLiteral("Main/List1: Down"), {hidden});
    // Ends the run of the hidden message, so that its return at step 4 counts as a new breach.
    checks.endStep(3, QStringLiteral("Main/List1: Up"), {});
    // Given twice in one step, it is counted once.
    checks.endStep(4, QStringLiteral("Main/Btn(9): press"), {hidden, hidden});
    EXPECT_TRUE(checks.broken());
    // "through step 2" is added only where a breach lasted beyond the step it began in.
    EXPECT_EQ(checks.summary(),
              QStringList({"step 1 (start): message box \"Orbelins\": taller than the screen",
                           "step 1 (start): Main/<status>: the message is hidden (through step 2)",
                           "step 4 (Main/Btn(9): press): Main/<status>: the message is hidden"}));
    // The log is written as each breach begins, when its end is not known, so it lacks the
    // "through" of the summary.
    EXPECT_EQ(log.str(), "check broken at step 1 (start): message box \"Orbelins\": taller than the screen\n"
                         "check broken at step 1 (start): Main/<status>: the message is hidden\n"
                         "check broken at step 4 (Main/Btn(9): press): Main/<status>: the message is hidden\n");
}

// Replaces any earlier content and writes the bytes as they are, without line end conversion, so
// the sizes told below are exact. The file is closed on return, so a check that follows reads it
// whole. ASSERT is possible because the function returns void.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST(WindowWalkChecks, AFileNamedUnreadableIsTheWordIllisibleBesideItsWholeName) {
    const struct {
        const char* text;
        bool names;
    } rows[] = {
        {"EGPWS.csv : octets nuls, fichier illisible.", true},
        {"Le fichier EGPWS.csv est absent ou illisible.", true},
        {"Fichier egpws.CSV vide ou illisible : aucune comparaison.", true},
        {"Lu.\nEGPWS.csv : octets nuls, fichier illisible.", true},
        {"EGPWS.csv : 104 terrains.\nZQ2612.ini : octets nuls, fichier illisible.", false},
        {"XEGPWS.csv : octets nuls, fichier illisible.", false},
        {"EGPWS.csv.bak : octets nuls, fichier illisible.", false},
        {"EGPWS.csv : octets nuls ignorés.", false},
    };
    // The rows hold the rules: upper and lower case are the same, the file and the word must stand
    // on one line, a longer name around the file's name is another file, and NUL bytes that were
    // merely ignored do not make it unreadable.
    for (const auto& row : rows) {
        EXPECT_EQ(namesUnreadable(QString::fromUtf8(row.text), QStringLiteral("EGPWS.csv")), row.names)
            << row.text;
    }
}

TEST(WindowWalkChecks, AFileThatHoldsNothingOrWasNamedUnreadableIsNeverWritten) {
    QTemporaryDir data;
    const QString dir = data.path() + QLatin1Char('/');
    writeFile(dir + QStringLiteral("BrokenFacts2612.txt"),
              "nul bytes|EGPWS.csv|4 NUL bytes\r\nstray nul|ZQ2611 - Copie.ini|one NUL\r\n"
              "header alone|IGO34.csv|Code;Type\r\nempty|APT2613.txt|no byte\r\n");
    // The size is given because the content is NULs, which a plain string could not hold.
    writeFile(dir + QStringLiteral("EGPWS.csv"), QByteArray(4, '\0'));
    // 5 + 5 + 1 = 11 bytes: two lines and the NUL. The length keeps the NUL, which a C string
    // would lose.
    writeFile(dir + QStringLiteral("ZQ2611 - Copie.ini"), QByteArray("[A]\r\nB=1\r\n\0", 11));
    writeFile(dir + QStringLiteral("IGO34.csv"), "Code;Type\r\n");
    writeFile(dir + QStringLiteral("APT2613.txt"), "");
    writeFile(dir + QStringLiteral("ZQ2612.ini"), "[A]\r\n");
    UnreadFiles files;
    // Reads the facts and notes how each watched file stands, so the files must be in place before
    // it.
    files.start(data.path().toStdString());
    EXPECT_EQ(whats(files.changed()), QStringList());

    // Files that hold nothing: from the start; a file the facts do not list may be written.
    writeFile(dir + QStringLiteral("EGPWS.csv"), "ICAO\r\n");
    writeFile(dir + QStringLiteral("APT2613.txt"), "");
    writeFile(dir + QStringLiteral("ZQ2612.ini"), "[B]\r\n");
    // A removed file counts as changed, like a written one.
    QFile::remove(dir + QStringLiteral("IGO34.csv"));
    // Two of the four changes are named. APT2613.txt was rewritten as empty as it was, and
    // ZQ2612.ini is neither in the facts nor emptied.
    EXPECT_EQ(
        whats(files.changed()),
        QStringList(
            {"EGPWS.csv: written though it holds nothing (nul bytes): 4 bytes at the start, 6 bytes now",
             "IGO34.csv: written though it holds nothing (header alone): 11 bytes at the start, gone now"}));

    // A file the program must see through: written before it was named unreadable, then named so.
    writeFile(dir + QStringLiteral("ZQ2611 - Copie.ini"), "[B]\r\n");
    // Still the two from above: a file with one stray NUL may be written as long as the program
    // has not called it unreadable.
    EXPECT_EQ(files.changed().size(), 2u);

    // Files only a refused line of the update list would bring: absent from the start, and named
    // once they are there, beside the data folder or in it.
    QTemporaryDir beside;
    // The data folder lies one level down, so that "../evil.zip" still falls inside the temporary
    // folder.
    ASSERT_TRUE(QDir(beside.path()).mkdir(QStringLiteral("data")));
    writeFile(
        beside.path() + QStringLiteral("/data/BrokenFacts2612.txt"),
        "never downloaded|../evil.zip|a refused line names it\r\nnever downloaded|evil.txt|in evil.zip\r\n");
    UnreadFiles update;
    update.start((beside.path() + QStringLiteral("/data")).toStdString());
    // Absent as they should be: nothing to name yet.
    EXPECT_EQ(whats(update.changed()), QStringList());
    writeFile(beside.path() + QStringLiteral("/evil.zip"), "PK\x05\x06");
    writeFile(beside.path() + QStringLiteral("/data/evil.txt"), "evil\r\n");
    EXPECT_EQ(
        whats(update.changed()),
        QStringList({"../evil.zip: written though it is never downloaded (a refused line names it): absent "
                     "at the start, 4 bytes now",
                     "evil.txt: written though it is never downloaded (in evil.zip): absent at the start, 6 "
                     "bytes now"}));
    QFile::remove(beside.path() + QStringLiteral("/evil.zip"));
    QFile::remove(beside.path() + QStringLiteral("/data/evil.txt"));
    // The files are compared with their state at the start on each call, so once they are gone
    // again no breach is left.
    EXPECT_EQ(whats(update.changed()), QStringList());

    // "ZQ2611.ini" is not "ZQ2611 - Copie.ini", so the message changes nothing for the watched
    // file.
    files.heard(QStringLiteral("ZQ2611.ini : octets nuls, fichier illisible."));
    EXPECT_EQ(files.changed().size(), 2u);
    files.heard(
        QStringLiteral("EGPWS.csv : 104 terrains.\nZQ2611 - Copie.ini : octets nuls, fichier illisible."));
    // The message came after the write, yet the write is named: both are looked at when changed()
    // is called. The breach is the second because the order is that of the facts, where this file
    // follows EGPWS.csv. The whole message is quoted, with its line break shown as \n.
    EXPECT_EQ(
        whats(files.changed())[1],
        QStringLiteral(
            "ZQ2611 - Copie.ini: written though it named unreadable: \"EGPWS.csv : 104 terrains.\\nZQ2611 - "
            "Copie.ini : octets nuls, fichier illisible.\": 11 bytes at the start, 5 bytes now"));

    // A folder without facts watches none of its files by name.
    QTemporaryDir sample;
    const QString other = sample.path() + QLatin1Char('/');
    writeFile(other + QStringLiteral("EGPWS.csv"), QByteArray(4, '\0'));
    writeFile(other + QStringLiteral("ZQ2612.ini"), "[A]\r\nB=1\r\n");
    writeFile(other + QStringLiteral("SSIM.txt"), "1AIRLINE\r\n");
    writeFile(other + QStringLiteral("Liste.txt"), "\r\n");
    UnreadFiles none;
    // Without facts no file is known as broken, but the content at the start is still noted for
    // the check on emptied files.
    none.start(sample.path().toStdString());
    // A message has no effect on a file the facts do not list, so writing EGPWS.csv below is
    // allowed.
    none.heard(QStringLiteral("EGPWS.csv : octets nuls, fichier illisible."));
    writeFile(other + QStringLiteral("EGPWS.csv"), "ICAO\r\n");
    writeFile(other + QStringLiteral("SSIM.txt"), "2AIRLINE\r\n");
    // It held only a line end at the start, so making it empty takes nothing away.
    writeFile(other + QStringLiteral("Liste.txt"), "");
    EXPECT_EQ(whats(none.changed()), QStringList());
    // But a file that held something is never written holding nothing (its line ends, NULs, a mark).
    for (const QByteArray& nothing :
         {QByteArray("\r\n"), QByteArray(), QByteArray("\xEF\xBB\xBF\r\n\0 ", 7)}) {
        // Each of the three contents holds nothing: a line end, no byte at all, and a byte-order
        // mark, a line end, a NUL and a space, 3 + 2 + 1 + 1 = 7 bytes. The file began with two
        // lines of 5 bytes, the 10 told in the breach.
        writeFile(other + QStringLiteral("ZQ2612.ini"), nothing);
        const Breaches emptied = none.changed();
        ASSERT_EQ(emptied.size(), 1u);
        EXPECT_EQ(emptied[0].control, QStringLiteral("ZQ2612.ini"));
        EXPECT_TRUE(emptied[0].what.startsWith(
            QStringLiteral("written holding nothing: 10 bytes at the start, %1 now").arg(nothing.size())))
            << emptied[0].what.toStdString();
    }
    // Shorter than at the start but not without content, so the breach is gone.
    writeFile(other + QStringLiteral("ZQ2612.ini"), "[A]\r\n");
    EXPECT_EQ(whats(none.changed()), QStringList());
}

TEST(WindowWalkChecks, ABoxWhoseVisibleTextLacksItsHeadOrItsQuestionIsNamed) {
    QStringList comments;
    for (int i = 1; i <= 20; ++i) {
        // Each line is over a hundred characters long, so the joined list is far higher than the
        // fields it is put in below.
        comments << QStringLiteral("; commentaire %1 ").arg(i) + QString(100, QLatin1Char('x'));
    }
    const QString head = QStringLiteral("Le fichier ZQ2612.ini a changé depuis sa lecture :");
    const QString question = QStringLiteral("Enregistrer quand même ?");
    // What the box was asked to say. The check takes its first and last lines from this text and
    // looks for them in what the box shows.
    const QString asked =
        head + QLatin1Char('\n') + comments.join(QLatin1Char('\n')) + QLatin1Char('\n') + question;
    const QString what = QStringLiteral("message box \"Orbelins\"");

    // Shortened at a line break, the rest in the details: the question is hidden.
    QMessageBox cut(QMessageBox::Question, QStringLiteral("Orbelins"),
                    head + QLatin1Char('\n') + comments.mid(0, 12).join(QLatin1Char('\n')) +
                        QStringLiteral("\n…"),
                    QMessageBox::Yes | QMessageBox::No);
    // The details stay folded behind a button, so the question they hold does not count as
    // visible.
    cut.setDetailedText(asked);
    const Breaches noQuestion = headAndQuestionShown(&cut, what, asked);
    ASSERT_EQ(noQuestion.size(), 1u);
    EXPECT_EQ(noQuestion[0].control, what);
    // The quoted visible text has its line breaks turned into spaces, which keeps a breach on one
    // line.
    EXPECT_TRUE(noQuestion[0].what.startsWith(
        QStringLiteral("its last line \"Enregistrer quand même ?\" is not in its visible text (\"Le fichier "
                       "ZQ2612.ini a changé depuis sa "
                       "lecture : ; commentaire 1 xxx")))
        << noQuestion[0].what.toStdString();
    // Its head gone, the question kept.
    QMessageBox headless(QMessageBox::Question, QStringLiteral("Orbelins"),
                         comments.mid(0, 3).join(QLatin1Char('\n')) + QStringLiteral("\n…\n") + question,
                         QMessageBox::Yes | QMessageBox::No);
    headless.setDetailedText(asked);
    const Breaches noHead = headAndQuestionShown(&headless, what, asked);
    ASSERT_EQ(noHead.size(), 1u);
    EXPECT_TRUE(noHead[0].what.startsWith(QStringLiteral("its first line \"Le fichier ZQ2612.ini")))
        << noHead[0].what.toStdString();

    // Whole, or its items in a field that scrolls between a head and a question that stay: kept.
    QMessageBox whole(QMessageBox::Question, QStringLiteral("Orbelins"), asked,
                      QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(whats(headAndQuestionShown(&whole, what, asked)), QStringList());
    QDialog listed;
    auto* layout = new QVBoxLayout(&listed);
    layout->addWidget(new QLabel(head));
    auto* items = new QPlainTextEdit(comments.join(QLatin1Char('\n')));
    // Far too low for twenty lines, so the field has to scroll.
    items->setFixedHeight(80);
    layout->addWidget(items);
    auto* asks = new QLabel(question);
    layout->addWidget(asks);
    listed.show();
    // The scroll bar gets its range only when the dialog is laid out; a range above 0 proves that
    // part of the text is out of view.
    QTRY_VERIFY(items->verticalScrollBar()->maximum() > 0);
    EXPECT_EQ(whats(headAndQuestionShown(&listed, what, asked)), QStringList());
    // The question only at the end of the field that scrolls: hidden.
    asks->hide();
    // Moves the question from its own label to the end of the field, below the part in view.
    items->setPlainText(comments.join(QLatin1Char('\n')) + QLatin1Char('\n') + question);
    const Breaches scrolled = headAndQuestionShown(&listed, what, asked);
    ASSERT_EQ(scrolled.size(), 1u);
    EXPECT_TRUE(scrolled[0].what.startsWith(QStringLiteral("its last line \"Enregistrer quand même ?\"")));
    // The same in a label inside a scroll area: seen while the area need not scroll.
    QDialog area;
    auto* areaLayout = new QVBoxLayout(&area);
    areaLayout->addWidget(new QLabel(head));
    auto* scroll = new QScrollArea;
    auto* rest = new QLabel(comments.join(QLatin1Char('\n')) + QLatin1Char('\n') + question);
    // The area takes ownership of the label, and the dialog's layout takes the area.
    scroll->setWidget(rest);
    scroll->setFixedHeight(80);
    areaLayout->addWidget(scroll);
    area.show();
    QTRY_VERIFY(scroll->verticalScrollBar()->maximum() > 0);
    EXPECT_EQ(headAndQuestionShown(&area, what, asked).size(), 1u);
    // High enough for the whole label: the range falls to 0, and the same text now counts as seen.
    scroll->setFixedHeight(900);
    // Lets the dialog grow with the area; otherwise its old size could keep the area small.
    area.adjustSize();
    QTRY_COMPARE(scroll->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(whats(headAndQuestionShown(&area, what, asked)), QStringList());
    // The whole text in a label that scrolls from its first line: its head is in view, the
    // question at its end is not.
    QDialog fromTheTop;
    auto* fromTheTopLayout = new QVBoxLayout(&fromTheTop);
    auto* whole2 = new QScrollArea;
    whole2->setWidget(new QLabel(asked));
    whole2->setFixedHeight(120);
    fromTheTopLayout->addWidget(whole2);
    fromTheTop.show();
    QTRY_VERIFY(whole2->verticalScrollBar()->maximum() > 0);
    const Breaches topOnly = headAndQuestionShown(&fromTheTop, what, asked);
    // One breach: the head lies in the part in view at the top.
    ASSERT_EQ(topOnly.size(), 1u) << whats(topOnly).join('\n').toStdString();
    EXPECT_TRUE(topOnly[0].what.startsWith(QStringLiteral("its last line \"Enregistrer quand même ?\"")));
    // Scrolled to its end: the question in view, the head not.
    whole2->verticalScrollBar()->setValue(whole2->verticalScrollBar()->maximum());
    // The same dialog gives the opposite answer after scrolling, so what counts is the part in
    // view at the moment of the call.
    const Breaches endOnly = headAndQuestionShown(&fromTheTop, what, asked);
    ASSERT_EQ(endOnly.size(), 1u) << whats(endOnly).join('\n').toStdString();
    EXPECT_TRUE(endOnly[0].what.startsWith(QStringLiteral("its first line")))
        << endOnly[0].what.toStdString();
    // A list told without a question: its last line is an item, which may scroll; its head is held.
    EXPECT_EQ(whats(headAndQuestionShown(&cut, what, asked, false)), QStringList());
    // The last argument drops only the demand on the last line; the missing head is still named.
    EXPECT_EQ(headAndQuestionShown(&headless, what, asked, false).size(), 1u);

    // A list of two sections: the head of each in view (the update's failures and its list's
    // refused lines). Cut at a line break after the first section's items: the second head is
    // hidden with the refused lines, the last of them named too.
    QStringList failures;
    for (int i = 1; i <= 45; ++i) {
        failures
            << QStringLiteral("Absent%1.zip : le serveur répond 404. Aucune copie n'était en place.").arg(i);
    }
    const QString refusedHead = QStringLiteral(
        "3 ligne(s) de la liste des mises à jour refusée(s), rien n'a été téléchargé pour elles :");
    const QString refused = QStringLiteral("Maj.txt, ligne 1 (Liste du 01/12/2026) : moins de trois champs\n"
                                           "Maj.txt, ligne 22 (../evil.zip) : nom de fichier refusé\n"
                                           "Maj.txt, ligne 48 (APT2613.zip) : date illisible");
    // The blank line makes two paragraphs, and that is what turns the second heading into a first
    // line to be held. 45 failures with 20 listed leave the "25 autres".
    const QString sections =
        QStringLiteral("45 fichier(s) non mis à jour :\n") + failures.mid(0, 20).join(QLatin1Char('\n')) +
        QStringLiteral("\n… et 25 autres.\n\n") + refusedHead + QLatin1Char('\n') + refused;
    const QString update = QStringLiteral("message box \"Mise à jour\"");
    QMessageBox both(QMessageBox::Warning, QStringLiteral("Mise à jour"), sections, QMessageBox::Ok);
    EXPECT_EQ(whats(headAndQuestionShown(&both, update, sections)), QStringList());
    // Keeps the first section only, so its heading is in view and cannot be among the breaches.
    QMessageBox firstOnly(QMessageBox::Warning, QStringLiteral("Mise à jour"),
                          QStringLiteral("45 fichier(s) non mis à jour :\n") +
                              failures.mid(0, 20).join(QLatin1Char('\n')) + QStringLiteral("\n…"),
                          QMessageBox::Ok);
    const Breaches cut2 = headAndQuestionShown(&firstOnly, update, sections);
    // The second heading and the last refused line; the lines between them are items and are not
    // named.
    ASSERT_EQ(cut2.size(), 2u);
    EXPECT_TRUE(
        cut2[0].what.startsWith(QStringLiteral("its paragraph's first line \"3 ligne(s) de la liste")))
        << cut2[0].what.toStdString();
    EXPECT_TRUE(cut2[1].what.startsWith(QStringLiteral("its last line \"Maj.txt, ligne 48 (APT2613.zip)")))
        << cut2[1].what.toStdString();
    // Its second head alone left out: named alone.
    QMessageBox noSecondHead(QMessageBox::Warning, QStringLiteral("Mise à jour"),
                             QString(sections).remove(refusedHead + QLatin1Char('\n')), QMessageBox::Ok);
    // The refused lines are all still there, the last one included, so only their heading is
    // missed.
    const Breaches headless2 = headAndQuestionShown(&noSecondHead, update, sections);
    ASSERT_EQ(headless2.size(), 1u);
    EXPECT_TRUE(headless2[0].what.startsWith(QStringLiteral("its paragraph's first line")))
        << headless2[0].what.toStdString();
    // Told without a question, each head is held all the same.
    EXPECT_EQ(headAndQuestionShown(&firstOnly, update, sections, false).size(), 1u);
    // The complete box passes whether or not its last line is held.
    EXPECT_EQ(whats(headAndQuestionShown(&both, update, sections, false)), QStringList());
}

TEST(WindowWalkChecks, TheProgramsBoxIsCaughtMeasuredAndAnsweredWithoutBlockingTheWindow) {
    QWidget main;
    main.setObjectName(QStringLiteral("Main"));
    main.setGeometry(0, 0, 1600, 1000);
    auto* box = new QLineEdit(&main);
    main.show();
    main.activateWindow();
    box->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), box);
    Listener listener;
    main.installEventFilter(&listener);
    box->installEventFilter(&listener);

    // Both answers are tried, so a catcher that pressed the same button each time would fail one
    // round.
    for (const QMessageBox::StandardButton answer : {QMessageBox::Yes, QMessageBox::No}) {
        QString seen;
        bool visibleWhenRead = false;
        // Made before exec(), which does not return until the box is answered. The callback runs
        // while the box is open, and the captured values are checked afterwards.
        BoxCatcher catcher(answer, [&](QDialog& shown) {
            seen = visibleBoxText(&shown);
            visibleWhenRead = shown.isVisible();
        });
        QMessageBox asked(QMessageBox::Question, QStringLiteral("Orbelins"),
                          QStringLiteral("Quitter quand même ?"), QMessageBox::Yes | QMessageBox::No, &main);
        // exec() returns the button that was pressed, so this proves the answer went through the
        // box itself.
        EXPECT_EQ(asked.exec(), answer);
        EXPECT_TRUE(catcher.caught);
        EXPECT_TRUE(visibleWhenRead);
        EXPECT_TRUE(seen.contains(QStringLiteral("Quitter quand même ?"))) << seen.toStdString();
        // With this attribute Qt treats the box as shown without putting it on the screen, which
        // is how it can be visible when read and still leave the window behind it undisturbed.
        EXPECT_TRUE(asked.testAttribute(Qt::WA_DontShowOnScreen));
    }
    // Covers both rounds: a modal box with this window as its parent would normally block it and
    // take its focus.
    EXPECT_EQ(listener.heard, 0) << listener.events.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(QApplication::focusWidget(), box);
}

TEST(WindowWalkChecks, ABoxSaidAgainForAnUnchangedFileByAnotherCommandIsNamed) {
    QTemporaryDir data;
    const QString dir = data.path() + QLatin1Char('/');
    writeFile(dir + QStringLiteral("APT2612.txt"), "li");
    writeFile(dir + QStringLiteral("EGPWS.csv"), QByteArray(4, '\0'));
    // Notes the files of the data folder, the names looked for in what a box says.
    RepeatedBoxes boxes;
    boxes.start(data.path().toStdString());
    const QString said = QStringLiteral("Orbelins: 400 enregistrements de APT2612.txt ignorés.");
    // The arguments are the text, the command that led to the box and the step. A first time is
    // never a breach, but it is remembered.
    EXPECT_EQ(whats(boxes.said(said, QStringLiteral("start"), 1)), QStringList());
    // The same command again answers that command; a box naming no file of the data is no notice.
    EXPECT_EQ(whats(boxes.said(said, QStringLiteral("start"), 2)), QStringList());
    EXPECT_EQ(whats(boxes.said(QStringLiteral("Orbelins: Calcul fait."), QStringLiteral("Main/Btn(1)"), 3)),
              QStringList());
    EXPECT_EQ(whats(boxes.said(QStringLiteral("Orbelins: Calcul fait."), QStringLiteral("Main/Btn(2)"), 4)),
              QStringList());
    // Same text, same file content, another command: this is the repetition looked for. The breach
    // gives the step and the command of the first time.
    EXPECT_EQ(
        whats(boxes.said(said, QStringLiteral("Main/Label2(3)"), 5)),
        QStringList(
            {"box \"Orbelins: 400 enregistrements de APT2612.txt ignorés.\": said again for APT2612.txt "
             "unchanged, by Main/Label2(3) (first at step 1, by start)"}));
    // Another version of the file: said once more; a new run of the program: said anew.
    writeFile(dir + QStringLiteral("APT2612.txt"), "li\r\n");
    // The file was rewritten since, so the same words are news again.
    EXPECT_EQ(whats(boxes.said(said, QStringLiteral("Main/Btn(43)"), 6)), QStringList());
    // A new start forgets what was said before, so the next box counts as a first one.
    boxes.start(data.path().toStdString());
    EXPECT_EQ(whats(boxes.said(said, QStringLiteral("Main/Label2(3)"), 7)), QStringList());
    // A longer name is another file.
    EXPECT_EQ(whats(boxes.said(QStringLiteral("Orbelins: XEGPWS.csv illisible."), QStringLiteral("a"), 8)),
              QStringList());
    // Two commands say the same, but XEGPWS.csv is not in the folder, and EGPWS.csv inside the
    // longer name does not count.
    EXPECT_EQ(whats(boxes.said(QStringLiteral("Orbelins: XEGPWS.csv illisible."), QStringLiteral("b"), 9)),
              QStringList());
}

TEST(WindowWalkChecks, ADoubleClickThatActsTwiceIsNamedAndOneThatActsOnceIsNot) {
    QWidget window;
    window.setObjectName(QStringLiteral("Alternate"));
    auto* count = new QLabel(QStringLiteral("0"), &window);
    count->setObjectName(QStringLiteral("Count"));
    // A push button named as a label: a double click clicks it twice.
    auto* button = new QPushButton(QStringLiteral("Regrouper la famille 320"), &window);
    button->setObjectName(QStringLiteral("Label19"));
    button->setGeometry(0, 30, 200, 30);
    // The label counts the actions, so its text is the state compared before and after the second
    // half of the double click.
    QObject::connect(button, &QPushButton::clicked, count,
                     [count] { count->setText(QString::number(count->text().toInt() + 1)); });
    // A label that acts on its press: once.
    auto* label = new QLabel(QStringLiteral("Exp"), &window);
    label->setObjectName(QStringLiteral("Label23"));
    label->setGeometry(0, 70, 200, 30);
    struct Press : QObject {
        QLabel* count;
        bool eventFilter(QObject*, QEvent* event) override {
            // Qt sends the second press of a double click as MouseButtonDblClick, not as
            // MouseButtonPress, so a control that acts here acts once.
            if (event->type() == QEvent::MouseButtonPress) {
                count->setText(QString::number(count->text().toInt() + 1));
            }
            return false;
        }
    } press;
    press.count = count;
    label->installEventFilter(&press);
    window.resize(300, 120);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // The order matters: the state is read after a single click has settled, then only the rest of
    // the double click is sent. Any difference between the two states is thus the work of the
    // second half.
    const auto doubleClick = [&](QWidget* w) {
        click(w);
        settle();
        const QStringList afterClick{count->text()};
        secondHalfOfADoubleClick(w);
        settle();
        return actedOnce(pathOf(w), afterClick, {count->text()});
    };
    // The button is clicked by the second half too: 0 becomes 1 on the click and 2 on the double
    // click.
    EXPECT_EQ(whats(doubleClick(button)), QStringList({"Alternate/Label19: a double click acts twice: after "
                                                       "one click \"1\", after the double click \"2\""}));
    EXPECT_EQ(count->text(), QStringLiteral("2"));
    // The first press takes the count from 2 to 3 and the second half leaves it there, so the two
    // states are equal.
    EXPECT_EQ(whats(doubleClick(label)), QStringList());
    EXPECT_EQ(count->text(), QStringLiteral("3"));
    // What a second action adds to the state is named too.
    EXPECT_EQ(whats(actedOnce(QStringLiteral("Alternate/Image1"), {QStringLiteral("a")},
                              {QStringLiteral("a"), QStringLiteral("opened <data>/carte.jpg")})),
              QStringList(
                  {"Alternate/Image1: a double click acts twice: after one click (nothing), after the double "
                   "click \"opened <data>/carte.jpg\""}));
}

} // namespace
} // namespace orb::walk
