/*
 * Builds the main window's control tree on its own and checks it against tables: class, caption,
 * tooltip, container and design visibility, looked up by names such as "Btn(58)". Two helpers
 * reduce a widget to comparable text, one reading its caption and the other naming its enclosing
 * control. Later tests show the widget at a fixed size, because colours, clicks and positions
 * depend on a real layout. The panel tests call showWithItsPanel several times in a row, each step
 * starting from the order the last one left. Each test makes its own MainControlsWidget, so no
 * state passes between them.
 */
#include "mainwindow/MainControlsWidget.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace orb {
namespace {

// What the user reads on a control: caption, title or text, line ends as "\n".
QString textOf(const QWidget* widget) {
    if (auto* label = qobject_cast<const QLabel*>(widget)) {
        return label->text();
    }
    // Push buttons, check boxes and radio buttons share this branch, since all three derive from
    // QAbstractButton.
    if (auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        return button->text();
    }
    if (auto* box = qobject_cast<const QLineEdit*>(widget)) {
        return box->text();
    }
    if (auto* box = qobject_cast<const QPlainTextEdit*>(widget)) {
        return box->toPlainText();
    }
    if (auto* frame = qobject_cast<const QGroupBox*>(widget)) {
        return frame->title();
    }
    // Lists and plain containers end here. The null string compares equal to the "" in the table,
    // so a row for such a widget leaves its text empty.
    return {};
}

// The name of the nearest enclosing control, or "Main" for the window itself (the sections' area
// is a part of the window, not a container of its own).
QString containerOf(const MainControlsWidget& controls, const QWidget* widget) {
    const QStringList names = controls.controlNames();
    // Climbs from the direct parent and steps over widgets the registry does not name, such as
    // layout helpers or scroll viewports. A null parent also ends the climb, so a widget outside
    // the window gives "Main" as well.
    for (QWidget* parent = widget->parentWidget(); parent && parent != &controls; parent = parent->parentWidget()) {
        if (names.contains(parent->objectName()) && parent->objectName() != QLatin1String("Sections")) {
            return parent->objectName();
        }
    }
    return QStringLiteral("Main");
}

TEST(MainControlsWidget, ControlsHaveTheirKindCaptionAndDesignVisibility) {
    struct Case {
        const char* name;
        // Compared through inherits(), so a subclass passes too. "QWidget" in the WB row therefore
        // accepts a widget of whatever class.
        const char* qtClass;
        const char* text;
        const char* tip;
        // The control's own flag. A control can be true here and still not be on screen because a
        // panel around it is hidden.
        bool visible;
    };
    // An indexed control is named "Array(index)", a single one by its bare name. Texts are
    // compared exactly, so the leading blanks of "           STOP" and the final line end of
    // "texte\n" count.
    const Case cases[] = {
        {"Btn(58)", "QLabel", "Abréviations", "Dictionnaire des acronymes", true},
        {"Btn(38)", "QLabel", ">>>>>", "Plus de boutons...", true},
        {"Btn(60)", "QLabel", "Approches /  Minima par QFU.", "", true},
        {"Btn(62)", "QLabel", "Masquer", "Fermer ce module.", false},
        {"Btn(49)", "QLabel", "           STOP", "", false},
        {"Btn(84)", "QLabel", "Adéquats", "retire de la liste les terrains non adéquats", true},
        {"Label1", "QLabel", "12000 Terrains", "Cliquez pour basculer entre Manex et ''Monde entier''", true},
        {"Label2(20)", "QLabel", "Forcer cycle futur", "", true},
        {"Label2(27)", "QLabel", "LDA:", "Double Click pour avoir les données limites.", true},
        {"Label2(15)", "QLabel", "?", "Explication", true},
        {"Label2(41)", "QLabel", "EGPWS", "TDB EGPWS + RAAS instalée conforme ou non ?", false},
        {"Label2(37)", "QLabel", "C", "", false},
        {"Label30(3)", "QLabel", "Infra:1", "Statut PPV (Sureté et infrastructure)", true},
        {"Label14(5)", "QLabel", "Pas de Navaids dans la carte.", "", true},
        {"Label25(3)", "QLabel", "Cliquez pour ouvrir ce terrain en dehors du Manex ...", "", true},
        {"labAvion(0)", "QLabel", "772", "", true},
        {"labAvion(11)", "QLabel", "74Y", "", false},
        {"labAvion(1)", "QLabel", "B777", "", false},
        {"labAvion(4)", "QLabel", "744", "", false},
        {"labAvion(6)", "QLabel", "340", "", false},
        {"LabIGO(4)", "QLabel", "", "", false},
        {"LabPROC(1)", "QLabel", "Stars:", "", true},
        {"Ex(0)", "QLabel", "Piste > 2000 m", "", true},
        {"Ex(1)", "QLabel", "  ILS Class 1", "", true},
        {"InfoCYC", "QLabel", "-----", "", true},
        {"Label39", "QLabel", "---", "", true},
        {"Image5(9)", "QLabel", "", "Statut 1 étoile \"continuité d'exploitation\"", true},
        {"Carte", "QLabel", "", "", true},
        {"T(2)", "QLineEdit", "- - -", "", true},
        {"T(7)", "QLineEdit", "", "", false},
        {"Text2(2)", "QLineEdit", "$", "", true},
        {"Text2(3)", "QLineEdit", "", "Tapez n'importe quoi et appuyez sur entrée.", true},
        {"Text2(5)", "QLineEdit", "OACI", "", false},
        {"Text2(6)", "QPlainTextEdit", "texte\n", "", false},
        {"Text2(4)", "QPlainTextEdit", "", "", false},
        {"ARETIRER", "QPlainTextEdit", "LFPO\n", "", true},
        {"Text3", "QPlainTextEdit", "", "", true},
        {"MiniPisteDirect(0)", "QLineEdit", "1500", "", true},
        {"TCouloir", "QLineEdit", "100", "", true},
        {"Text10", "QLineEdit", "2000", "", true},
        {"Check8(8)", "QCheckBox", "Terrains du Manex C", "", true},
        {"Check(14)", "QCheckBox", "Algo LDA Mini Jul 2016", "", false},
        {"Check(12)", "QCheckBox", "Données FMS", "Etiquettes avec données FMS au lieu des données Infra.", true},
        {"Check9(1)", "QCheckBox", "Notes Back Office", "Il faut que le répertoire Manex C soit renseigné.", false},
        {"Check19", "QCheckBox", "Google Earth ", "", true},
        {"Export(1)", "QCheckBox", "Fréqs com", "", true},
        {"cbfms(5)", "QCheckBox", "ZQ5", "", false},
        {"Option6(0)", "QRadioButton", "10°", "", true},
        {"Option2(5)", "QRadioButton", "Cat C", "", true},
        {"Option3(13)", "QRadioButton", "777 -300", "", false},
        {"OP(3)", "QPushButton", "Pause", "", true},
        {"OP(8)", "QPushButton", "", "", true},
        {"Command28(0)", "QPushButton", "Imprimer", "", true},
        {"Command26", "QPushButton", "Fermer", "", true},
        {"Command39", "QPushButton", "Stop", "", false},
        {"Command36(1)", "QPushButton", "Enregistrer l'image ", "", true},
        {"List1", "QListWidget", "", "", true},
        {"ListeExc", "QListWidget", "", "", false},
        {"List28", "QListWidget", "", "", false},
        {"List9(0)", "QListWidget", "", "", true},
        {"List9(2)", "QListWidget", "", "", false},
        {"Fraregrou(100)", "QGroupBox", "", "", true},
        {"Fraregrou(200)", "QGroupBox", "", "", true},
        {"Fraregrou(5)", "QGroupBox", "Tests", "", false},
        {"Fraregrou(22)", "QGroupBox", "", "", false},
        {"FraZQ(1)", "QGroupBox", "", "", true},
        {"Frame10", "QGroupBox", "Restrictions...", "", true},
        {"FraMSA", "QGroupBox", "MSA", "", false},
        {"Frame17", "QGroupBox", "", "", false},
        {"WB", "QWidget", "", "", true},
    };
    // The window is not shown in this test, so isVisible() would be false for all rows. That is
    // why the loop reads isHidden(), which looks at the control's own flag.
    MainControlsWidget controls;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget* widget = controls.control(QString::fromLatin1(c.name));
        // Stops the whole test at the first missing control, because the checks below dereference
        // the pointer. The rows after it are then not checked.
        ASSERT_NE(widget, nullptr);
        EXPECT_TRUE(widget->inherits(c.qtClass)) << widget->metaObject()->className();
        // Captions hold accented letters and are decoded as UTF-8. The control names are plain
        // ASCII, so Latin-1 is enough for them.
        EXPECT_EQ(textOf(widget), QString::fromUtf8(c.text));
        EXPECT_EQ(widget->toolTip(), QString::fromUtf8(c.tip));
        EXPECT_EQ(!widget->isHidden(), c.visible);
    }
}

// Arrays with gaps are compared index by index, arrays without gaps only by size and ends. The
// last part then walks the real widget tree and compares it with the registry in both directions.
TEST(MainControlsWidget, ArraysHaveTheirIndexesAndNamesAreUnique) {
    MainControlsWidget controls;
    // Lists must be ascending, since they are compared element by element. An index counts
    // whatever the class of its widget: Text2 includes 4, although that one is multi-line and the
    // Text2() accessor does not return it.
    const std::map<QString, std::vector<int>> arrays = {
        {"T", {0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}}, // the record's cycle T(3) is state
        {"Check", {0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
        {"Check8", {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        {"Export", {0, 1, 2, 3, 4, 5, 6}},
        {"Label30", {0, 1, 2, 3, 4, 5, 6, 9}},
        {"Fraregrou", {0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 21, 22, 23, 27, 100, 200}},
        {"Text2", {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        {"Command28", {0, 1, 2, 3, 4}},
        {"MiniPisteDirect", {0, 1, 2}},
    };
    for (const auto& [name, expected] : arrays) {
        SCOPED_TRACE(name.toStdString());
        const QList<int> found = controls.indexes(name);
        EXPECT_EQ(std::vector<int>(found.begin(), found.end()), expected);
    }
    // Arrays whose every index from 0 exists.
    const std::map<QString, int> counts = {{"Label2", 43}, {"labAvion", 15}, {"LabIGO", 15}, {"LabFMS", 9},
                                           {"Piste", 20},  {"SD", 20},       {"Ex", 5},      {"Label14", 8},
                                           {"OP", 17},     {"List9", 3},     {"LabPROC", 3}, {"RES", 3},
                                           {"Option3", 14}, {"cbfms", 13},   {"TMSA", 9}};
    for (const auto& [name, count] : counts) {
        SCOPED_TRACE(name.toStdString());
        const QList<int> found = controls.indexes(name);
        // Must hold before the next two lines, since front() and back() are invalid on an empty
        // list.
        ASSERT_EQ(found.size(), count);
        EXPECT_EQ(found.front(), 0);
        // With distinct, ascending indexes, size n, first 0 and last n - 1 leave no room for a
        // gap. Label2 has 43 entries and so runs from 0 to 42.
        EXPECT_EQ(found.back(), count - 1);
    }
    // An index that does not exist gives null rather than a new or neighbouring control, so
    // callers have to test the result.
    EXPECT_EQ(controls.T(3), nullptr);
    EXPECT_EQ(controls.Check(6), nullptr);
    EXPECT_EQ(controls.Text2(4), nullptr); // multi-line: element<QPlainTextEdit>
    // The same name and index as above, asked for with the right class: the widget exists, only
    // the accessor's type differs.
    EXPECT_NE(controls.element<QPlainTextEdit>(QStringLiteral("Text2"), 4), nullptr);
    EXPECT_EQ(controls.control(QStringLiteral("CYC_ACTUEL")), nullptr);

    // Every named widget is the one the registry gives, under one name only.
    std::set<QString> seen;
    // The search is recursive and returns widgets only, so the named timers are not part of this
    // count.
    for (QWidget* widget : controls.findChildren<QWidget*>()) {
        const QString name = widget->objectName();
        // Qt gives its own inner widgets names beginning with "qt_", such as the viewport of a
        // scroll area. Those repeat from one list to the next and are not controls.
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_"))) {
            continue;
        }
        // insert() reports false when the name is already in the set, which is how a duplicate
        // shows up.
        EXPECT_TRUE(seen.insert(name).second) << name.toStdString();
        EXPECT_EQ(controls.control(name), widget) << name.toStdString();
    }
    // The loop has shown that each name found is registered. Equal sizes then mean the registry
    // holds no name without a widget in the tree.
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(controls.controlNames().size()));
}

TEST(MainControlsWidget, MenuLabelsLieInTheirContainersWithTheirDesignVisibility) {
    const std::map<QString, std::vector<int>> containers = {
        {"Frame6", {0, 1, 2, 3, 6, 7, 9, 35, 38, 39, 59, 60}},
        {"Frame14", {4, 5, 84}},
        {"Fraregrou(8)", {8, 22, 37, 51, 57, 58, 62, 63, 71, 83}},
        {"Fraregrou(22)", {10, 26, 43}},
        {"Frame2", {11, 12, 13, 14, 18, 19, 20, 31, 36, 41, 45, 54}},
        {"Frame8", {15, 16, 17, 48}},
        {"FraCouloir", {21, 30}},
        {"Frame24(0)", {24, 46}},
        {"Frame24(1)", {25}},
        {"FraInfo", {27, 28, 42, 47}},
        {"Fraregrou(21)", {29}},
        {"Fraregrou(0)", {32, 33, 34}},
        {"Fraregrou(2)", {40, 44, 61, 64}},
        {"Carte", {49}},
        {"Fraregrou(3)", {50}},
        {"Fraregrou(4)", {52}},
        {"Fraregrou(5)", {53}},
        {"Main", {55, 56, 65}},
        {"Fraregrou(9)", {66, 67, 68, 69, 70, 82}},
        {"Fraregrou(10)", {73, 74, 75, 76, 77, 78, 79, 80, 81}},
        {"Fraregrou(11)", {85, 86, 87, 88, 89, 90, 91, 92, 93}},
    };
    // Entries hidden by their own flag, whatever their container does. Adding or removing a label
    // means changing this set, the table above and the total below.
    const std::set<int> hiddenAtDesign = {11, 12, 15, 16, 20, 26, 27, 28, 30, 34, 42, 47, 49, 59, 61, 62, 65, 71};
    MainControlsWidget controls;
    std::set<int> expected;
    for (const auto& [container, indexes] : containers) {
        for (int i : indexes) {
            SCOPED_TRACE("Btn(" + std::to_string(i) + ")");
            // Collected from the table as it is walked, so that the registry can be compared with
            // the whole table after the loop.
            expected.insert(i);
            QLabel* entry = controls.Btn(i);
            ASSERT_NE(entry, nullptr);
            EXPECT_EQ(containerOf(controls, entry), container);
            // Tests the label's own flag. Btn(10) counts as not hidden here although its container
            // Fraregrou(22) is hidden at design.
            EXPECT_EQ(entry->isHidden(), hiddenAtDesign.count(i) == 1);
        }
    }
    const QList<int> found = controls.indexes(QStringLiteral("Btn"));
    // Catches a label that exists but is missing from the table, which the loop cannot see.
    EXPECT_EQ(std::set<int>(found.begin(), found.end()), expected);
    // Indexes 0 to 93 make 94, less the two absent ones, 23 and 72. The table also has 92 entries,
    // so one listed under two containers would lower this count.
    EXPECT_EQ(expected.size(), 92u);
    EXPECT_EQ(expected.count(23), 0u);
    EXPECT_EQ(controls.Btn(23), nullptr);
    EXPECT_EQ(controls.Btn(72), nullptr); // a dead label with no command: not built
}

TEST(MainControlsWidget, APressOnAnEnabledMenuLabelEmitsItsIndex) {
    MainControlsWidget controls;
    controls.resize(1366, 768);
    controls.show();
    QSignalSpy clicked(&controls, &MainControlsWidget::btnClicked);

    QTest::mouseClick(controls.Btn(0), Qt::LeftButton);
    controls.Fraregrou(8)->show(); // a label of the sub-menu, once the sub-menu is open
    QTest::mouseClick(controls.Btn(58), Qt::LeftButton);
    // Checked before at() is used, which needs both records to exist.
    ASSERT_EQ(clicked.count(), 2);
    // The first at() picks the emission, the second its argument. The signal carries the label's
    // index as its only checked value.
    EXPECT_EQ(clicked.at(0).at(0).toInt(), 0);
    EXPECT_EQ(clicked.at(1).at(0).toInt(), 58);

    // Neither the right button, nor a disabled label (the window is locked), nor another label.
    QTest::mouseClick(controls.Btn(7), Qt::RightButton);
    // Qt drops mouse events sent to a disabled widget, so locking the window needs no test in the
    // click code itself.
    controls.Btn(7)->setEnabled(false);
    QTest::mouseClick(controls.Btn(7), Qt::LeftButton);
    QTest::mouseClick(controls.Label1(), Qt::LeftButton);
    QTest::mouseClick(controls.Label2(20), Qt::LeftButton);
    // The spy keeps counting from the start of the test, so 2 means the four clicks above added
    // nothing.
    EXPECT_EQ(clicked.count(), 2);
}

TEST(MainControlsWidget, MenuLabelsRestWhiteOnDarkBlueUnderAHandCursor) {
    MainControlsWidget controls;
    controls.resize(1366, 768);
    controls.show();
    const QColor darkBlue(0, 0, 64);
    for (int i : controls.indexes(QStringLiteral("Btn"))) {
        SCOPED_TRACE(i);
        QLabel* entry = controls.Btn(i);
        // Windows colour numbers keep red in the lowest byte. &H40 is 64 and gives QColor(64, 0,
        // 0), a dark red, while the dark blue of the other entries would be &H400000.
        const QColor expected = i == 4 || i == 84 ? QColor(64, 0, 0) : darkBlue; // design colour &H40
        EXPECT_EQ(MainControlsWidget::backColor(entry), expected);
        EXPECT_EQ(MainControlsWidget::foreColor(entry), QColor(Qt::white));
        // A QLabel does not paint its background colour unless this is on. The palette could hold
        // the right colour and the screen still show the parent's.
        EXPECT_TRUE(entry->autoFillBackground());
        EXPECT_EQ(entry->cursor().shape(), Qt::PointingHandCursor);
    }
    // And that is what the screen shows, text aside.
    const QImage menu = controls.Btn(0)->grab().toImage();
    // One pixel in from the corner, away from the caption. Btn(0) is not one of the two dark red
    // entries.
    EXPECT_EQ(QColor(menu.pixel(1, 1)), darkBlue);
}

// Each kind of widget paints its background from a palette role of its own. The colour is
// therefore read back from the palette and also from rendered pixels, which would expose a colour
// stored on the wrong role.
TEST(MainControlsWidget, BackColorsLandOnTheRoleEachKindPaints) {
    MainControlsWidget controls;
    controls.resize(1366, 768);
    controls.show();
    // The notes mode paints the aerodrome list magenta (&HFF00FF); a status label turns red (255).
    MainControlsWidget::setBackColor(controls.List1(), 0xFF00FF);
    MainControlsWidget::setBackColor(controls.labAvion(3), 255);
    // T(13) is a multi-line box, so it is fetched by class rather than through T().
    QWidget* longestRunway = controls.element<QPlainTextEdit>(QStringLiteral("T"), 13); // multi-line
    // 65280 is &HFF00: the middle byte is green, hence QColor(0, 255, 0) below.
    MainControlsWidget::setBackColor(longestRunway, 65280);
    // &HFF0000 has only its highest byte set, which is blue in this order. Read as an ordinary RGB
    // number it would be red.
    MainControlsWidget::setForeColor(controls.InfoCYC(), 0xFF0000);
    EXPECT_EQ(MainControlsWidget::backColor(controls.List1()), QColor(255, 0, 255));
    EXPECT_EQ(MainControlsWidget::foreColor(controls.InfoCYC()), QColor(0, 0, 255));
    const struct {
        QWidget* widget;
        QColor shown;
    } painted[] = {{controls.List1()->viewport(), QColor(255, 0, 255)},
                   {controls.labAvion(3), QColor(255, 0, 0)},
                   {longestRunway, QColor(0, 255, 0)}};
    for (const auto& each : painted) {
        SCOPED_TRACE(each.widget->objectName().toStdString());
        // For the list it is the viewport that is grabbed, since a list paints its entries and
        // their background there and not on its frame.
        const QImage image = each.widget->grab().toImage();
        // Middle of the width, four pixels above the bottom edge: clear of the border and of text
        // that starts at the top.
        EXPECT_EQ(QColor(image.pixel(image.width() / 2, image.height() - 4)), each.shown);
    }
}

TEST(MainControlsWidget, SortedListBoxesKeepTheOrderTheyAreGiven) {
    // Entries arrive in list-box order (case-insensitive, duplicates kept); Qt's own sorting would
    // put every capital before every small letter under the "C" locale.
    MainControlsWidget controls;
    for (QListWidget* list : {controls.List1(), controls.List2(), controls.ListeExc(), controls.List28()}) {
        SCOPED_TRACE(list->objectName().toStdString());
        // A mark only: whoever fills the list must add the entries already in order.
        EXPECT_TRUE(list->property("sortedListBox").toBool());
        // With sorting on, Qt would move entries as they are added. The sample below would come
        // out as ABD, B, Zulu, abc, b, b under the "C" locale.
        EXPECT_FALSE(list->isSortingEnabled());
        const QStringList ordered = {"abc", "ABD", "b", "B", "b", "Zulu"};
        list->addItems(ordered);
        QStringList shown;
        for (int row = 0; row < list->count(); ++row) {
            shown << list->item(row)->text();
        }
        EXPECT_EQ(shown, ordered);
    }
    // The counterpart, a list without the mark. A property that was not set reads as false too.
    EXPECT_FALSE(controls.List18()->property("sortedListBox").toBool());
}

TEST(MainControlsWidget, AnimationTimersAreNamedAndStopped) {
    MainControlsWidget controls;
    const struct {
        QTimer* timer;
        const char* name;
        int intervalMs;
    } timers[] = {{controls.Timer1(), "Timer1", 200}, {controls.Timer2(), "Timer2", 500}, {controls.Timer4(), "Timer4", 50}};
    for (const auto& each : timers) {
        ASSERT_NE(each.timer, nullptr);
        EXPECT_EQ(each.timer->objectName(), QString::fromLatin1(each.name));
        EXPECT_EQ(each.timer->interval(), each.intervalMs);
        // The interval is set in advance, but the timer runs only after a start() call.
        EXPECT_FALSE(each.timer->isActive());
    }
}

// The names of `panels` in the order they stand from the band's top down.
std::vector<std::string> panelsFromTheTop(MainControlsWidget& controls,
                                          const std::vector<std::pair<const char*, QWidget*>>& panels) {
    // Lets pending show and layout events run first, otherwise the positions read below could be
    // those from before the last change.
    QApplication::processEvents();
    std::vector<std::pair<int, std::string>> at;
    for (const auto& [name, panel] : panels) {
        // Forces the parent's layout to place its children now. The panel's parent must have a
        // layout, as the result is used without a test.
        panel->parentWidget()->layout()->activate();
        // Converted to window coordinates, so that panels with different parents can be compared.
        at.emplace_back(panel->mapTo(&controls, QPoint(0, 0)).y(), name);
    }
    // Sorts by height first and by name when two panels have the same y, so panels side by side
    // come out alphabetically.
    std::sort(at.begin(), at.end());
    std::vector<std::string> names;
    for (const auto& each : at) {
        names.push_back(each.second);
    }
    return names;
}

// A panel shown beside another one (the log's list tools above the corridor's results) stands away
// from its place only while it is the one moved: another panel shown beside another one sends the
// first back to its place, the band's top for the list tools.
TEST(MainControlsWidget, APanelMovedBesideAnotherGoesBackWhenAnotherOneIsMoved) {
    MainControlsWidget controls;
    controls.resize(1600, 1000);
    controls.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&controls));
    const std::vector<std::pair<const char*, QWidget*>> panels = {
        {"list tools", controls.control(QStringLiteral("Fraregrou(12)"))},
        {"route tools", controls.control(QStringLiteral("Frame2"))},
        {"corridor", controls.control(QStringLiteral("FraCouloir"))},
        {"radius search", controls.control(QStringLiteral("Frame14"))},
    };
    for (const auto& [name, panel] : panels) {
        ASSERT_NE(panel, nullptr) << name;
        // With one argument the panel opens at its own place, which gives the starting order
        // checked next.
        controls.showWithItsPanel(panel);
    }
    const auto order = [&controls, &panels] { return panelsFromTheTop(controls, panels); };
    using Order = std::vector<std::string>;
    ASSERT_EQ(order(), (Order{"list tools", "route tools", "corridor", "radius search"}));
    // The two controls stand for the panels around them. The list tools leave the top and land
    // directly above the corridor, while the other panels keep their order.
    controls.showWithItsPanel(controls.control(QStringLiteral("List22")), controls.control(QStringLiteral("List24(1)")));
    EXPECT_EQ(order(), (Order{"route tools", "list tools", "corridor", "radius search"}));
    // One call does two things: the list tools return to the top, and the radius search moves from
    // the end to directly above the route tools.
    controls.showWithItsPanel(controls.control(QStringLiteral("Text10")), controls.control(QStringLiteral("Text7")));
    EXPECT_EQ(order(), (Order{"list tools", "radius search", "route tools", "corridor"}));
}

// A moved panel closed goes back to its own place, the first panel of the band included: the cycle
// panel moved below and closed opens again at the band's top, above the list tools that follow it.
TEST(MainControlsWidget, TheBandsFirstPanelMovedAndClosedOpensAgainAtTheTop) {
    MainControlsWidget controls;
    controls.resize(1600, 1000);
    controls.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&controls));
    const std::vector<std::pair<const char*, QWidget*>> panels = {
        {"cycles", controls.control(QStringLiteral("Fraregrou(22)"))},
        {"list tools", controls.control(QStringLiteral("Fraregrou(12)"))},
        {"corridor", controls.control(QStringLiteral("FraCouloir"))},
    };
    for (const auto& [name, panel] : panels) {
        ASSERT_NE(panel, nullptr) << name;
        controls.showWithItsPanel(panel);
    }
    const auto order = [&controls, &panels] { return panelsFromTheTop(controls, panels); };
    using Order = std::vector<std::string>;
    ASSERT_EQ(order(), (Order{"cycles", "list tools", "corridor"}));
    controls.showWithItsPanel(controls.control(QStringLiteral("List23")), controls.control(QStringLiteral("List24(1)")));
    // Proves that the move took place. Without it the last check could pass on a panel that had
    // stayed at the top.
    ASSERT_EQ(order(), (Order{"list tools", "cycles", "corridor"}));
    panels[0].second->hide();
    // Shown with no second control, the panel must forget where it was moved to and take its own
    // place again.
    controls.showWithItsPanel(panels[0].second);
    EXPECT_EQ(order(), (Order{"cycles", "list tools", "corridor"}));
}

TEST(MainControlsWidget, FitsA1366By768ScreenAndShowsEachPanelInFrontInside) {
    MainControlsWidget controls;
    // The minimum hint decides how small the window may get, the size hint how large it opens.
    // Both are read before the resize and must fit the screen.
    EXPECT_LE(controls.minimumSizeHint().width(), 1366);
    EXPECT_LE(controls.minimumSizeHint().height(), 768);
    EXPECT_LE(controls.sizeHint().width(), 1366);
    EXPECT_LE(controls.sizeHint().height(), 768);
    controls.resize(1366, 768);
    controls.show();
    QApplication::processEvents();

    // Nothing visible sticks out of the window at rest.
    for (QWidget* widget : controls.findChildren<QWidget*>()) {
        // The window is shown now, so isVisible() is right here: it also leaves out controls whose
        // panel is hidden.
        if (widget->isVisible() && !widget->objectName().isEmpty()) {
            const QRect rect(widget->mapTo(&controls, QPoint(0, 0)), widget->size());
            EXPECT_TRUE(controls.rect().contains(rect)) << widget->objectName().toStdString();
        }
    }

    // Each pop-up or tool panel, opened alone, lies inside the window and in front of what it
    // covers.
    const char* panels[] = {"Fraregrou(0)",  "Fraregrou(3)",  "Fraregrou(4)",  "Fraregrou(5)", "Fraregrou(6)",
                            "Fraregrou(8)",  "Fraregrou(9)",  "Fraregrou(11)", "Fraregrou(12)", "Fraregrou(21)",
                            "Fraregrou(22)", "Fraregrou(23)", "Fraregrou(27)", "Frame2",       "Frame9",
                            "Frame11",       "Frame14",       "Frame17",       "Frame18",      "Frame19",
                            "FraCouloir",    "FraInfo",       "FraMSA",        "ListeExc",     "List17"};
    for (const char* name : panels) {
        SCOPED_TRACE(name);
        QWidget* panel = controls.control(QString::fromLatin1(name));
        ASSERT_NE(panel, nullptr);
        panel->show();
        // The layout is recomputed in the event loop, so the geometry read next would be stale
        // without this.
        QApplication::processEvents();
        const QRect rect(panel->mapTo(&controls, QPoint(0, 0)), panel->size());
        // A tool panel larger than its band scrolls in it (on this screen, narrower than the
        // program's 1600 pixels, sideways too): the part in view lies inside.
        QRect shown = rect;
        // Cuts the panel down to what each ancestor lets through, up to the window. A panel 500
        // wide in a 300 wide viewport, both starting at the same x, leaves 300 in view.
        for (QWidget* w = panel->parentWidget(); w != &controls; w = w->parentWidget()) {
            shown &= QRect(w->mapTo(&controls, QPoint(0, 0)), w->size());
        }
        // Cutting can leave an empty rectangle, so a minimum of 40 by 30 pixels proves that a
        // usable part is in view.
        EXPECT_GE(shown.width(), 40);
        EXPECT_GE(shown.height(), 30);
        EXPECT_TRUE(controls.rect().contains(shown));
        // Uses the full rectangle, not the cut one: a panel too large for its band has to scroll,
        // not be squeezed below its minimum.
        EXPECT_GE(rect.size().width(), panel->minimumSizeHint().width());
        EXPECT_GE(rect.size().height(), panel->minimumSizeHint().height());
        // childAt() gives the innermost visible widget at that point. The panel is in front if
        // this is the panel itself or something inside it.
        QWidget* atCentre = controls.childAt(shown.center());
        EXPECT_TRUE(atCentre == panel || panel->isAncestorOf(atCentre))
            << (atCentre ? atCentre->objectName().toStdString() : "nothing");
        // Closed again so that the next panel is also tested alone and is not covered by this one.
        panel->hide();
    }
}

} // namespace
} // namespace orb
