// The menu labels Btn(i) of the main window, the aerodrome header frame Frame6 that holds the
// menu column, and the menu's own pop-up panels: the sub-menu, the chart-section row and the cycle
// panel. Part of MainControlsWidget.
#include "mainwindow/MainControlsWidget.h"
#include "mainwindow/ControlIcons.h"
#include "common/ui/LabelClicks.h"
#include "common/ui/PanelLayouts.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include <array>

namespace orb {
namespace {

// Colours here hold blue in the high byte and red in the low one, the reverse of Qt's 0xRRGGBB:
// 0x400000 is a dark blue and 0x40 a dark red. A value copied from a Qt or web colour needs its
// outer bytes swapped before it goes to setBackColor or setForeColor.
constexpr int kMenuRest = 0x400000;   // dark blue
constexpr int kMenuWhite = 0xFFFFFF;
constexpr int kMenuDarkRed = 0x40;    // design colour of "Chercher" and "Adéquats"
constexpr int kMenuLabelHeight = 19;

// One row of the menu table. The order of the rows matters as much as their content: menuLabels
// returns labels in table order and the builders fill their grids and rows from that list, so
// moving a row moves a label on screen.
struct MenuEntry {
    // The i of Btn(i) and the value btnClicked carries. It is not the position in the table, since
    // 23 and 72 have no row, so look it up by value and never use it as a subscript of kMenu.
    int index;
    const char* caption; // UTF-8
    const char* tip;     // UTF-8, may be empty
    // Compared as a whole string with the name a builder passes to menuLabels, so "Fraregrou(2)"
    // does not pick up the rows of "Fraregrou(22)". A misspelt name leaves the label unbuilt,
    // which checkAllMenuLabelsBuilt is there to catch.
    const char* container;
    // Hides the label at the start only. It is still created, connected and given its cell in the
    // layout, so it can be shown later without building anything.
    bool hidden;
};

// Every menu label: caption, tooltip, the frame that holds it and whether it is hidden at design.
// Index 23 does not exist. "Main" is the window itself.
constexpr std::array kMenu = {
    MenuEntry{0, "Proximité", "", "Frame6", false},
    MenuEntry{1, "Pays", "", "Frame6", false},
    MenuEntry{2, "Exporter", "", "Frame6", false},
    MenuEntry{3, "Modules", "", "Frame6", false},
    MenuEntry{4, "Chercher", "", "Frame14", false},
    MenuEntry{5, "Fermer", "", "Frame14", false},
    MenuEntry{6, "Info Aéro", "", "Frame6", false},
    MenuEntry{7, "Basculer", "", "Frame6", false},
    MenuEntry{8, "Comparaison", "Comparaisons entre cycles", "Fraregrou(8)", false},
    MenuEntry{9, "Cycle...", "", "Frame6", false},
    MenuEntry{10, "Fermer", "", "Fraregrou(22)", false},
    MenuEntry{11, "Classeurs Carto", "", "Frame2", true},
    MenuEntry{12, "Config", "", "Frame2", true},
    MenuEntry{13, "Fermer", "", "Frame2", false},
    MenuEntry{14, "Orthodromie", "", "Frame2", false},
    MenuEntry{15, "Exporter les terrains", "", "Frame8", true},
    MenuEntry{16, "Vignettes", "", "Frame8", true},
    MenuEntry{17, "Maps.Me", "", "Frame8", false},
    MenuEntry{18, "Liste Ortho", "", "Frame2", false},
    MenuEntry{19, "Liste Arpt", "", "Frame2", false},
    MenuEntry{20, "Couloir", "", "Frame2", true},
    MenuEntry{21, "Calcul", "", "FraCouloir", false},
    MenuEntry{22, "Rep Manex C", "Repertoire du rotomat virtuel et la base de données Manex C", "Fraregrou(8)",
              false},
    MenuEntry{24, "Fermer", "", "Frame24(0)", false},
    MenuEntry{25, "Programme", "", "Frame24(1)", false},
    MenuEntry{26, "Re Liste", "", "Fraregrou(22)", true},
    MenuEntry{27, "Mise A Jour", "", "FraInfo", true},
    MenuEntry{28, "Test", "", "FraInfo", true},
    MenuEntry{29, "OK", "", "Fraregrou(21)", false},
    MenuEntry{30, "STOP", "", "FraCouloir", true},
    MenuEntry{31, "OFP Lido", "", "Frame2", false},
    MenuEntry{32, "Fichier KML", "", "Fraregrou(0)", false},
    MenuEntry{33, "Fermer", "", "Fraregrou(0)", false},
    MenuEntry{34, "Couloir", "", "Fraregrou(0)", true},
    MenuEntry{35, "Exportation Données", "Exportation de données Manex", "Frame6", false},
    MenuEntry{36, "Fichier Global", "", "Frame2", false},
    MenuEntry{37, "LDA Mini", "", "Fraregrou(8)", false},
    MenuEntry{38, ">>>>>", "Plus de boutons...", "Frame6", false},
    MenuEntry{39, "Programme Dégagement", "", "Frame6", false},
    MenuEntry{40, "Excel", "Fichier Excel des LDAs et des meilleuires approches par QFU", "Fraregrou(2)", false},
    MenuEntry{41, "Cercles ETOPS", "", "Frame2", false},
    MenuEntry{42, "+", "", "FraInfo", true},
    MenuEntry{43, "Force NEXT", "Force le passage au cycle suivant.", "Fraregrou(22)", false},
    MenuEntry{44, "Notam", "", "Fraregrou(2)", false},
    MenuEntry{45, "Cercles Influence", "", "Frame2", false},
    MenuEntry{46, "Details", "", "Frame24(0)", false},
    MenuEntry{47, "QW", "", "FraInfo", true},
    MenuEntry{48, "Fichiers e-RM Lido", "", "Frame8", false},
    MenuEntry{49, "           STOP", "", "Carte", true},
    MenuEntry{50, "Tableau complet", "", "Fraregrou(3)", false},
    MenuEntry{51, "FMS", "", "Fraregrou(8)", false},
    MenuEntry{52, "Fermer", "", "Fraregrou(4)", false},
    MenuEntry{53, "Fermer", "", "Fraregrou(5)", false},
    MenuEntry{54, "eWAS", "", "Frame2", false},
    MenuEntry{55, "IGO34", "", "Main", false},
    MenuEntry{56, "Manex", "", "Main", false},
    MenuEntry{57, "ACN/PCN", "Resistance de piste", "Fraregrou(8)", false},
    MenuEntry{58, "Abréviations", "Dictionnaire des acronymes", "Fraregrou(8)", false},
    MenuEntry{59, "Kelmora", "", "Frame6", true},
    MenuEntry{60, "Approches /  Minima par QFU.", "", "Frame6", false},
    MenuEntry{61, "Stop", "", "Fraregrou(2)", true},
    MenuEntry{62, "Masquer", "Fermer ce module.", "Fraregrou(8)", true},
    MenuEntry{63, "Explorer", "", "Fraregrou(8)", false},
    MenuEntry{64, "Compare", "", "Fraregrou(2)", false},
    MenuEntry{65, "Back Office", "", "Main", true},
    MenuEntry{66, "Ok", "", "Fraregrou(9)", false},
    MenuEntry{67, "Ok", "", "Fraregrou(9)", false},
    MenuEntry{68, "Ok", "", "Fraregrou(9)", false},
    MenuEntry{69, "Ok", "", "Fraregrou(9)", false},
    MenuEntry{70, "Ok", "", "Fraregrou(9)", false},
    MenuEntry{71, "Infos Back Office", "", "Fraregrou(8)", true},
    MenuEntry{73, "Manex C", "", "Fraregrou(10)", false},
    MenuEntry{74, "Délégués", "", "Fraregrou(10)", false},
    MenuEntry{75, "IRIA", "", "Fraregrou(10)", false},
    MenuEntry{76, "SIAR", "", "Fraregrou(10)", false},
    MenuEntry{77, "Dispatch", "", "Fraregrou(10)", false},
    MenuEntry{78, "Tous", "", "Fraregrou(10)", false},
    MenuEntry{79, "Retour", "", "Fraregrou(10)", false},
    MenuEntry{80, "Cherche", "", "Fraregrou(10)", false},
    MenuEntry{81, "Perfos", "", "Fraregrou(10)", false},
    MenuEntry{82, "Ok", "", "Fraregrou(9)", false},
    MenuEntry{83, "EGPWS", "", "Fraregrou(8)", false},
    MenuEntry{84, "Adéquats", "retire de la liste les terrains non adéquats", "Frame14", false},
    MenuEntry{85, "Totale", "", "Fraregrou(11)", false},
    MenuEntry{86, "EOSID", "", "Fraregrou(11)", false},
    MenuEntry{87, "CCI", "", "Fraregrou(11)", false},
    MenuEntry{88, "AOI", "", "Fraregrou(11)", false},
    MenuEntry{89, "GND", "", "Fraregrou(11)", false},
    MenuEntry{90, "SID PT", "", "Fraregrou(11)", false},
    MenuEntry{91, "SID", "", "Fraregrou(11)", false},
    MenuEntry{92, "STAR", "", "Fraregrou(11)", false},
    MenuEntry{93, "APP", "", "Fraregrou(11)", false},
};


} // namespace

// Creates the labels of one container from the table and returns them in table order; placing them
// in a layout is left to the caller. An empty "only" means no filter, otherwise just the listed
// indices are built, which lets one container be filled in several calls. Each index should be
// asked for once over all calls, because every call creates new labels under the same Btn names. A
// container the table does not know gives an empty list.
QList<QLabel*> MainControlsWidget::menuLabels(const QString& container, QWidget* parent, const QList<int>& only) {
    QList<QLabel*> labels;
    for (const MenuEntry& entry : kMenu) {
        // The frame names are plain ASCII, so Latin-1 is enough here, while captions and tips hold
        // accented letters and have to be decoded as UTF-8 below.
        if (container != QLatin1String(entry.container) || (!only.isEmpty() && !only.contains(entry.index))) {
            continue;
        }
        QLabel* menuLabel = label(parent, {"Btn", entry.index}, QString::fromUtf8(entry.caption),
                                  QString::fromUtf8(entry.tip));
        // Lets a caller recognise a label in the returned list without relying on its caption or
        // position; buildHeaderAndMenu reads it to pick out the entries it places by hand.
        menuLabel->setProperty("menuIndex", entry.index);
        menuLabel->setAlignment(Qt::AlignCenter);
        menuLabel->setMargin(2);
        // With the fixed vertical policy below, the height is the size hint but at least 19
        // pixels. A text 13 pixels high plus the margin of 2 on both sides gives 17 and is raised
        // to 19; one of 18 gives 22 and stays 22.
        menuLabel->setMinimumHeight(kMenuLabelHeight);
        menuLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        menuLabel->setCursor(Qt::PointingHandCursor);
        setBackColor(menuLabel, entry.index == 4 || entry.index == 84 ? kMenuDarkRed : kMenuRest);
        setForeColor(menuLabel, kMenuWhite);
        // All menu labels share the one signal btnClicked, and the index copied into the lambda is
        // all that tells the receiver which label was pressed. Changing an index in the table
        // therefore changes which command the label triggers.
        connectLabelClicks(menuLabel, this,
                           {.press = [this, index = entry.index] { emit btnClicked(index); },
                            .after = AfterClick::PassedOn});
        if (entry.hidden) {
            hidden(menuLabel);
        }
        labels.push_back(menuLabel);
    }
    return labels;
}

// Goes through the whole table and asserts that Btn() finds a label for each row. It can hold only
// after the builders of every container named in the table have run, so it belongs at the end of
// construction. The container is given as the assertion text, which points straight at the frame
// whose labels are lacking. Q_ASSERT_X checks nothing in an ordinary release build.
void MainControlsWidget::checkAllMenuLabelsBuilt() const {
    for (const MenuEntry& entry : kMenu) {
        Q_ASSERT_X(Btn(entry.index), "MainControlsWidget", entry.container);
    }
}

// Builds Frame6 with the header fields on the left and the menu on the right, and returns it for
// the caller to place. The boxes and labels are created under their control names first and some
// are fetched again through T() and Label2() further down, so those lookups must stay after the
// creation.
QWidget* MainControlsWidget::buildHeaderAndMenu() {
    QGroupBox* frame6 = panel(this, "Frame6");

    // Header fields of the shown aerodrome, with their captions; T(3), the record's cycle, is
    // session state and has no box.
    auto* header = new QWidget(frame6);
    // The grid has six columns used as three pairs, a caption in 0, 2 or 4 and its field in 1, 3
    // or 5. Boxes without a caption span a whole pair, and the first and the "Lignes" rows span
    // all six.
    auto* grid = new QGridLayout(header);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(3);
    QLineEdit* icao = textBox(header, {"T", 0});
    // Starts from the box's own font so that only weight and size change; the same font is used
    // again for the name box.
    QFont bold = icao->font();
    bold.setBold(true);
    bold.setPointSize(10);
    icao->setFont(bold);
    icao->setFixedWidth(60);
    QLineEdit* iata = textBox(header, {"T", 1});
    iata->setFixedWidth(44);
    QLineEdit* name = textBox(header, {"T", 2}, QStringLiteral("- - -"));
    name->setFont(bold);
    auto* codes = new QHBoxLayout;
    codes->setSpacing(4);
    codes->addWidget(icao);
    codes->addWidget(iata);
    codes->addWidget(name, 1);
    // Three clickable icons follow the name. The third, index 8, has no tooltip and starts hidden,
    // but it is in the layout already and needs only to be shown.
    for (int i : {6, 7, 8}) {
        const QString tip = i == 6 ? QStringLiteral("Google Earth") : i == 7 ? QStringLiteral("Google Map") : QString();
        QLabel* shortcut = picture(header, {"Image5", i}, tip);
        shortcut->setPixmap(paintControlIcon(
            i == 6 ? ControlIcon::PointFile : i == 7 ? ControlIcon::OnlineMap : ControlIcon::Decoder, 16));
        shortcut->setCursor(Qt::PointingHandCursor);
        shortcut->setFixedSize(16, 16);
        codes->addWidget(i == 8 ? hidden(shortcut) : shortcut);
    }
    grid->addLayout(codes, 0, 0, 1, 6);

    grid->addWidget(textBox(header, {"T", 8}, QStringLiteral("- - -")), 1, 0, 1, 2);
    grid->addWidget(textBox(header, {"T", 9}), 1, 2, 1, 2);
    grid->addWidget(textBox(header, {"T", 10}), 1, 4, 1, 2);
    grid->addWidget(label(header, {"Label2", 0}, QStringLiteral("Var mag")), 2, 0);
    grid->addWidget(textBox(header, {"T", 4}), 2, 1);
    grid->addWidget(label(header, {"Label2", 1}, QStringLiteral("Altitude")), 2, 2);
    grid->addWidget(textBox(header, {"T", 5}), 2, 3);
    grid->addWidget(label(header, {"Label2", 2}, QStringLiteral("Navaid principal :")), 2, 4);
    grid->addWidget(textBox(header, {"T", 6}), 2, 5);
    grid->addWidget(textBox(header, {"T", 11}), 3, 0, 1, 2);
    grid->addWidget(label(header, {"Label2", 4}, QStringLiteral("DST:")), 3, 2);
    grid->addWidget(textBox(header, {"T", 12}), 3, 3);
    grid->addWidget(label(header, {"Label2", 5}, QStringLiteral("Heure locale :")), 3, 4);
    auto* localTime = new QHBoxLayout;
    QLabel* hloc = label(header, "HLoc");
    QFont boldTime = hloc->font();
    boldTime.setBold(true);
    hloc->setFont(boldTime);
    // A label normally lets its parent show through. Filling the background makes a palette
    // background colour visible behind the time.
    hloc->setAutoFillBackground(true);
    localTime->addWidget(hloc, 1);
    // The sun and the moon beside the local time: the display shows one of them.
    for (int i : {0, 1}) {
        QLabel* icon = hidden(picture(header, {"Image8", i}));
        icon->setFixedSize(16, 16);
        localTime->addWidget(icon);
    }
    localTime->addWidget(hidden(textBox(header, {"T", 7})));
    grid->addLayout(localTime, 3, 5);
    // The longest runway is written on three lines (an empty one first); its colour swatch beside.
    auto* longest = new QHBoxLayout;
    longest->setSpacing(4);
    QPlainTextEdit* longestRunway = textLines(header, {"T", 13});
    longestRunway->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    longestRunway->setMinimumWidth(100);
    // Three text lines plus 8 pixels: with a line spacing of 15 the box is 3 * 15 + 8 = 53 pixels
    // high. As the vertical scroll bar is off, a fourth line would lie out of view with nothing to
    // show that it exists.
    longestRunway->setFixedHeight(3 * longestRunway->fontMetrics().lineSpacing() + 8);
    longest->addWidget(longestRunway, 1);
    QLabel* swatch = label(header, {"Shape5", 2});
    swatch->setFixedSize(14, 14);
    swatch->setFrameShape(QFrame::Box);
    longest->addWidget(swatch, 0, Qt::AlignVCenter);
    grid->addLayout(longest, 4, 0, 1, 4);
    grid->addWidget(label(header, {"Label2", 32}, QStringLiteral("Cercle d'influence :")), 4, 4);
    auto* influence = new QHBoxLayout;
    influence->addWidget(textBox(header, {"T", 14}), 1);
    influence->addWidget(label(header, {"Label2", 33}, QStringLiteral("Nm")));
    grid->addLayout(influence, 4, 5);
    auto* lines = new QHBoxLayout;
    lines->setSpacing(12); // the count of lines stands apart from the validity dates
    lines->addWidget(label(header, {"Label2", 6}, QStringLiteral("Lignes")));
    lines->addWidget(hidden(label(header, {"Label2", 34})));
    lines->addWidget(label(header, {"Label2", 39}), 1);
    QLabel* title = label(header, "Label15"); // the aerodrome's name and country
    lines->addWidget(title, 2);
    grid->addLayout(lines, 5, 0, 1, 6);
    // Texts that change with the aerodrome take the width the header gives them, folding a long
    // name, so that the window keeps its width from one aerodrome to the next.
    for (QLabel* varying : {title, Label2(39)}) {
        varying->setWordWrap(true);
        varying->setMinimumWidth(40);
        // Ignored takes the text's own width out of the layout's calculation, so the 40 pixels set
        // above are what keeps the label from shrinking to nothing. The stretch factors given when
        // the labels were added, 1 for Label2(39) and 2 for the title, then divide the spare
        // width.
        varying->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    }
    // Only the field columns stretch, so a wider window lengthens the boxes and the captions keep
    // their natural width.
    for (int c : {1, 3, 5}) {
        grid->setColumnStretch(c, 1);
    }
    for (int i : {2, 10}) {
        T(i)->setMinimumWidth(100);
    }
    // Row 6 is empty and takes the spare height, which keeps rows 0 to 5 together at the top.
    grid->setRowStretch(6, 1);

    // The menu entries in two columns; the long view switch takes a whole row, ">>>>>" and the
    // fiche entry the last row, so the sub-menu and the chart-section row open straight below them.
    auto* menu = new QWidget(frame6);
    auto* menuGrid = new QGridLayout(menu);
    menuGrid->setContentsMargins(0, 0, 0, 0);
    menuGrid->setSpacing(2);
    // Counts the entries placed in the two-column part, filled row by row: slot 5 goes to row 5 /
    // 2 = 2, column 5 % 2 = 1. The three entries set aside below do not advance it, so they leave
    // no gap.
    int slot = 0;
    QLabel* viewSwitch = nullptr;
    QLabel* more = nullptr;
    QLabel* fiche = nullptr;
    // The pointers above are set only when this loop meets indices 60, 38 and 59, so those three
    // rows must keep "Frame6" as their container in the table.
    for (QLabel* entry : menuLabels(QStringLiteral("Frame6"), menu)) {
        const int index = entry->property("menuIndex").toInt();
        if (index == 60) {
            viewSwitch = entry;
        } else if (index == 38) {
            more = entry;
        } else if (index == 59) {
            fiche = entry;
        } else {
            menuGrid->addWidget(entry, slot / 2, slot % 2);
            ++slot;
        }
    }
    // First row below the two-column part, rounded up so that an odd last entry keeps its row. The
    // table gives nine ordinary entries, in rows 0 to 4 with the ninth alone in row 4; lastRow is
    // (9 + 1) / 2 = 5, the view switch goes there and the other two into row 6. Plain slot / 2
    // would give 4 and put the switch on top of the ninth entry.
    const int lastRow = (slot + 1) / 2;
    menuGrid->addWidget(viewSwitch, lastRow, 0, 1, 2);
    menuGrid->addWidget(more, lastRow + 1, 1);
    // The fiche entry on the last row too: the chart-section row it opens lies straight below it,
    // reached without crossing another entry.
    menuGrid->addWidget(fiche, lastRow + 1, 0);
    // The empty row after the last one absorbs the spare height, so the entries stay packed at the
    // top beside a taller header.
    menuGrid->setRowStretch(lastRow + 2, 1);
    menuGrid->setColumnStretch(0, 1);
    menuGrid->setColumnStretch(1, 1);

    auto* layout = new QHBoxLayout(frame6);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(10);
    // The header takes all the extra width and the menu keeps the width its labels ask for.
    layout->addWidget(header, 1);
    layout->addWidget(menu);
    return frame6;
}

// Builds three panels on workArea, all hidden until something opens them. The sub-menu and the
// chart-section row are overlays anchored to sectionsArea_, which must therefore exist before this
// call; the cycle panel is handed to dock() instead. Each menu label is created with its panel as
// parent, so it appears and disappears with that panel.
void MainControlsWidget::buildMenuPopups(QWidget* workArea) {
    // The sub-menu, opened by hovering ">>>>>": its labels, the documents folder box, the notes
    // search panel and the LDA panel, the last three shown on demand inside it.
    QGroupBox* subMenu = hidden(panel(workArea, {"Fraregrou", 8}));
    subMenu->setFixedWidth(300);
    QVBoxLayout* subLayout = layouts::column(subMenu, 2);
    auto* entries = new QGridLayout;
    entries->setSpacing(2);
    int slot = 0;
    for (QLabel* entry : menuLabels(QStringLiteral("Fraregrou(8)"), subMenu)) {
        // Hidden entries use up a slot too. Index 62 is the seventh label and gets slot 6, row 3,
        // column 0, so that cell is blank beside index 63 until 62 is shown. Showing or hiding an
        // entry never moves the others to another cell.
        entries->addWidget(entry, slot / 2, slot % 2);
        ++slot;
    }
    subLayout->addLayout(entries);
    subLayout->addWidget(hidden(textBox(subMenu, {"Text2", 7})));

    // This panel and the LDA panel are children of the sub-menu, so showing either has a visible
    // effect only while the sub-menu itself is open.
    QGroupBox* notesSearch = hidden(panel(subMenu, {"Fraregrou", 10}));
    auto* notesGrid = new QGridLayout(notesSearch);
    notesGrid->setContentsMargins(4, 4, 4, 4);
    notesGrid->setSpacing(2);
    notesGrid->addWidget(textBox(notesSearch, {"Text2", 8}), 0, 0);
    notesGrid->addWidget(label(notesSearch, {"Label30", 9}), 0, 1);
    // Row 0 already holds the search box and its label, so counting restarts at 2, the first cell
    // of row 1. The nine entries take slots 2 to 10, and the last one lands in row 5, column 0.
    slot = 2;
    for (QLabel* entry : menuLabels(QStringLiteral("Fraregrou(10)"), notesSearch)) {
        notesGrid->addWidget(entry, slot / 2, slot % 2);
        ++slot;
    }
    notesGrid->setColumnStretch(0, 1);
    notesGrid->setColumnStretch(1, 1);
    subLayout->addWidget(notesSearch);

    QGroupBox* lda = hidden(panel(subMenu, {"Fraregrou", 2}));
    auto* ldaGrid = new QGridLayout(lda);
    ldaGrid->setContentsMargins(4, 4, 4, 4);
    ldaGrid->setSpacing(3);
    ldaGrid->addWidget(label(lda, {"Label2", 26}, QStringLiteral("Altitude:")), 0, 0);
    ldaGrid->addWidget(textBox(lda, {"Text4", 14}), 0, 1);
    ldaGrid->addWidget(label(lda, {"Label2", 29}, QStringLiteral("'")), 0, 2);
    ldaGrid->addWidget(label(lda, {"Label2", 27}, QStringLiteral("LDA:"),
                             QStringLiteral("Double Click pour avoir les données limites.")),
                       1, 0);
    // Beside "LDA:" and "m" the retained LDA, the one a click on "LDA:" judges; the shortest
    // usable LDA ("Minimale") sits below.
    ldaGrid->addWidget(textBox(lda, {"Text4", 3}), 1, 1);
    ldaGrid->addWidget(label(lda, {"Label2", 28}, QStringLiteral("m")), 1, 2);
    ldaGrid->addWidget(label(lda, {"Label2", 38}, QStringLiteral("Limite:")), 2, 0);
    // "1500" is only the starting text of an ordinary text box; code that reads the limit has to
    // take what the box holds at that time, which may be empty or not a number.
    ldaGrid->addWidget(textBox(lda, {"Text4", 6}, QStringLiteral("1500")), 2, 1); // the threshold beside "Limite:"
    ldaGrid->addWidget(label(lda, {"Label21", 19}), 2, 2);
    ldaGrid->addWidget(textBox(lda, {"Text4", 15}), 3, 0, 1, 2);
    ldaGrid->addWidget(label(lda, {"Label2", 30}, QStringLiteral("---")), 3, 2);
    ldaGrid->addWidget(textBox(lda, {"Text4", 2}), 4, 0, 1, 2);
    auto* ldaCommands = new QHBoxLayout;
    ldaCommands->setSpacing(2);
    // These labels share one row across the three columns of the grid. Index 61 is among them but
    // hidden, so the row shows three labels at first and makes room for the fourth between "Notam"
    // and "Compare".
    for (QLabel* entry : menuLabels(QStringLiteral("Fraregrou(2)"), lda)) {
        ldaCommands->addWidget(entry);
    }
    ldaGrid->addLayout(ldaCommands, 5, 0, 1, 3);
    subLayout->addWidget(lda);
    // Same anchor and same corner as the chart-section row below, so the two would cover each
    // other if both were open.
    overlay(subMenu, sectionsArea_, Placement::TopRight);

    // The chart-section row, opened by hovering the fiche entry.
    QGroupBox* sections = hidden(panel(workArea, {"Fraregrou", 11}));
    auto* sectionRow = new QHBoxLayout(sections);
    sectionRow->setContentsMargins(4, 4, 4, 4);
    sectionRow->setSpacing(2);
    // The row follows the table from "Totale" to "APP". Nine labels of at least 44 pixels, eight
    // gaps of 2 and margins of 4 on both sides make the panel at least 396 + 16 + 8 = 420 pixels
    // wide, before any frame; a further section adds 46 or more.
    for (QLabel* entry : menuLabels(QStringLiteral("Fraregrou(11)"), sections)) {
        entry->setMinimumWidth(44);
        sectionRow->addWidget(entry);
    }
    overlay(sections, sectionsArea_, Placement::TopRight);

    // The cycle panel.
    QGroupBox* cycles = hidden(panel(workArea, {"Fraregrou", 22}));
    QVBoxLayout* cycleLayout = layouts::column(cycles, 3);
    QListWidget* cycleList = listBox(cycles, "List23");
    cycleList->setMinimumSize(140, 110);
    // The list alone has a stretch factor, so extra height goes to it and not to the codes or the
    // commands below.
    cycleLayout->addWidget(cycleList, 1);
    auto* cycleCodes = new QHBoxLayout;
    cycleCodes->addWidget(hidden(label(cycles, {"Label35", 0})));
    cycleCodes->addWidget(hidden(label(cycles, {"Label35", 1})));
    cycleLayout->addLayout(cycleCodes);
    // One label per line under the list, in table order. "Re Liste" sits between "Fermer" and
    // "Force NEXT" and takes up room only once it is shown.
    for (QLabel* entry : menuLabels(QStringLiteral("Fraregrou(22)"), cycles)) {
        cycleLayout->addWidget(entry);
    }
    dock(cycles);
}

} // namespace orb
