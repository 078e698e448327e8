// The tool panels of the main window, hidden until a command opens them: list operations, route
// and KML tools, corridor, radius search, map export, progress, thumbnail, file inventory, role
// notes, picture options, preferences, and the web panel. Part of MainControlsWidget.
#include "common/ui/ElidedRows.h"
#include "common/ui/PanelLayouts.h"
#include "mainwindow/MainControlsWidget.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace orb {
namespace {

using layouts::grid;
using layouts::row;

// A label without a control name, for fixed text that other code has no need to find again;
// label() is used where the control carries a name. The parent widget owns it, so the returned
// pointer must not be deleted by the caller.
QLabel* caption(QWidget* parent, const QString& text) { return new QLabel(text, parent); }



// A bare widget that holds one group of mutually exclusive options.
QWidget* optionGroup(QWidget* parent, Qt::Orientation orientation) {
    // Qt makes radio buttons exclusive among those that share a parent widget, not a layout. The
    // group is therefore a real widget, and its options must be created with it as their parent;
    // options created on the surrounding panel would join whatever other radio buttons live there.
    auto* group = new QWidget(parent);
    QBoxLayout* layout = orientation == Qt::Horizontal ? static_cast<QBoxLayout*>(new QHBoxLayout(group))
                                                       : static_cast<QBoxLayout*>(new QVBoxLayout(group));
    // Without margins the options line up with the neighbouring controls of the panel, since the
    // group is only a container and draws nothing of its own.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    return group;
}

// The cast is unchecked, so the group must come from optionGroup(), which gives it a box layout.
// The widget should already have the group as its parent, as it does in the calls below; the
// layout then only places it.
void addTo(QWidget* group, QWidget* widget) { static_cast<QBoxLayout*>(group->layout())->addWidget(widget); }

// A picture drawn at its full size elsewhere (the saved file, the clipboard) and shown here at
// the width its place gives it, its proportions kept: full size when there is room, down to two
// thirds of it.
class ScaledPicture : public QLabel {
  public:
    // The policy has to announce height-for-width, or the layout would choose the height without
    // asking heightForWidth(). The minimum width and the maximum size bound the scaling: for a
    // full size of 382 x 426 the width stays between 254 (382 * 2 / 3, rounded down) and 382.
    ScaledPicture(QWidget* parent, QSize full) : QLabel(parent), full_(full) {
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
        setMinimumWidth(full.width() * 2 / 3);
        setMaximumSize(full);
    }
    QSize sizeHint() const override { return full_; }
    // The smallest height is derived from the smallest width, so both ends of the range keep the
    // picture's proportions. For 382 x 426 this gives 254 wide and 254 * 426 / 382 = 283 high.
    QSize minimumSizeHint() const override {
        return {full_.width() * 2 / 3, heightForWidth(full_.width() * 2 / 3)};
    }
    bool hasHeightForWidth() const override { return true; }
    // Multiplies before dividing, because the integer ratio alone would lose the fraction: 300 *
    // 426 / 382 gives 334, whereas 426 / 382 first would give 1. The full width must not be zero,
    // since it is the divisor.
    int heightForWidth(int width) const override { return width * full_.height() / full_.width(); }

  protected:
    // Replaces the drawing of QLabel altogether, so a text or a frame set on this label would not
    // appear. The background is filled before the test for a picture, which leaves a plain
    // coloured area while no pixmap is set.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), palette().color(backgroundRole()));
        const QPixmap shown = pixmap();
        if (shown.isNull()) {
            return;
        }
        // Fits the pixmap inside the widget whatever the pixmap's own size, enlarging it if it is
        // smaller. A 382 x 426 pixmap in a widget of 382 x 300 is drawn 269 x 300. The stored
        // pixmap is not changed, so code that saves or copies it still gets its full resolution.
        const QSize size = shown.size().scaled(this->size(), Qt::KeepAspectRatio);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // Centred across the width but kept at the top edge. In a widget of 382 x 300 the drawing
        // is 269 wide and starts at x = (382 - 269) / 2 = 56, while spare height stays below the
        // picture.
        painter.drawPixmap(QRect(QPoint((width() - size.width()) / 2, 0), size), shown);
    }

  private:
    // The size that the hints and the proportions are computed from. It is fixed at construction
    // and does not follow the pixmap, so a pixmap of another shape leaves blank space inside the
    // widget.
    QSize full_;
};

} // namespace

// Builds the panels in the work area one after the other, each with its own grid or column. The
// controls are created with their panel, or a widget inside it, as parent, which gives them their
// owner; the layouts only arrange them. A panel is handed to dock() or overlay() once its content
// is complete.
void MainControlsWidget::buildToolPanels(QWidget* workArea) {
    // List-operation tools: one column of commands, the progress, and the result list taking the
    // band's height.
    QGroupBox* listTools = hidden(panel(workArea, {"Fraregrou", 12}));
    QVBoxLayout* toolColumn = layouts::column(listTools, 2);
    // The position in this list is the number of the button: "Fermer" is OP(1) and "GlobPavo" is
    // OP(16). The two empty captions hold places 8 and 9, so that "En NDB mais pas au Manex" stays
    // OP(10). Removing or inserting a caption renumbers the buttons after it.
    const QStringList opCaptions = {QStringLiteral("Erreurs Aéroport"),
                                    QStringLiteral("Fermer"),
                                    QStringLiteral("Export"),
                                    QStringLiteral("Pause"),
                                    QStringLiteral("Stop"),
                                    QStringLiteral("Fichier Info.txt"),
                                    QStringLiteral("Fichier global"),
                                    QStringLiteral("Au Manex, Inconnu LIDO"),
                                    QString(),
                                    QString(),
                                    QStringLiteral("En NDB mais pas au Manex"),
                                    QStringLiteral("Force Cycle Futur"),
                                    QStringLiteral("Explorer"),
                                    QStringLiteral("Tableau QMT"),
                                    QStringLiteral("Avenza"),
                                    QStringLiteral("eRM egg"),
                                    QStringLiteral("GlobPavo")};
    for (int i = 0; i < opCaptions.size(); ++i) {
        toolColumn->addWidget(command(listTools, {"OP", i}, opCaptions[i]));
    }
    // The row is created without a parent widget, and belongs to the panel once addLayout() below
    // has taken it. Labels put into it are created on the panel itself.
    auto* progress = row(8);
    progress->addWidget(label(listTools, "Label29", QStringLiteral("0%")));
    QLabel* scanCaption = label(listTools, "Label31", QStringLiteral("---"));
    // The wrapped caption with the stretch takes the width left between the two short labels, so a
    // long text folds instead of widening the panel.
    scanCaption->setWordWrap(true);
    progress->addWidget(scanCaption, 1);
    progress->addWidget(label(listTools, {"Label21", 15}));
    toolColumn->addLayout(progress);
    QListWidget* results = listBox(listTools, "List18");
    results->setMinimumHeight(90);
    toolColumn->addWidget(results, 1);
    // Both lists have a stretch of 1. A hidden widget takes no room in a Qt layout, so List18 has
    // the whole height while List22 is hidden, and the two share it once List22 is shown.
    toolColumn->addWidget(hidden(listBox(listTools, "List22")), 1);
    toolColumn->addWidget(hidden(textBox(listTools, {"Text2", 5}, QStringLiteral("OACI"))));
    toolColumn->addWidget(hidden(textLines(listTools, {"Text2", 6}, QStringLiteral("texte\r\n"))));
    toolColumn->addWidget(checkBox(listTools, {"Check", 11}, QStringLiteral("Carto QGIS")));
    toolColumn->addWidget(
        hidden(checkBox(listTools, {"Check", 14}, QStringLiteral("Algo LDA Mini Jul 2016"))));
    dock(listTools, Docked::TakesHeight);

    // File inventory.
    QGroupBox* inventory = hidden(panel(workArea, {"Fraregrou", 5}, QStringLiteral("Tests")));
    QGridLayout* inventoryGrid = grid(inventory);
    // LabTEST(0..2): the three cycles; LabTEST(3r + k): the file of row r (1 to 7) for cycle k,
    // hidden until the inventory first runs.
    for (int i = 0; i < 24; ++i) {
        // The row is i / 3 and the column i % 3, the reverse of 3r + k. LabTEST(14) is the file of
        // row 4 for cycle 2: 14 / 3 = 4 and 14 % 3 = 2. The last cell, 23, falls in row 7, which
        // is why the text box below starts at row 8.
        QLabel* cell = label(inventory, {"LabTEST", i});
        cell->setAlignment(Qt::AlignCenter);
        inventoryGrid->addWidget(i < 3 ? cell : hidden(cell), i / 3, i % 3);
    }
    // The file ages under the table, so that the panel fits the tool band.
    QPlainTextEdit* ages = textLines(inventory, {"Text4", 5});
    ages->setMinimumSize(260, 160);
    inventoryGrid->addWidget(ages, 8, 0, 1, 3);
    // The entries go to one and the same cell, row 9 across the three columns, so this loop fits a
    // menu of one entry. A second one would be laid over the first and would need a row or column
    // of its own.
    for (QLabel* entry : menuLabels(QStringLiteral("Fraregrou(5)"), inventory)) {
        inventoryGrid->addWidget(entry, 9, 0, 1, 3);
    }
    dock(inventory);

    // Role notes: one note per role under its heading, each with its own "Ok" over its right end.
    QGroupBox* notes = hidden(panel(workArea, {"Fraregrou", 9}));
    QGridLayout* notesGrid = grid(notes, 2);
    notesGrid->setVerticalSpacing(1);
    const QList<QLabel*> saves = menuLabels(QStringLiteral("Fraregrou(9)"), notes); // 66..70, 82
    // A role takes two grid rows, the heading on 2 * role and the note on 2 * role + 1, and its
    // control numbers start at 7. Role 3 therefore has LabNote(10) on row 6 and Text4(10) on row
    // 7.
    for (int role = 0; role < 6; ++role) {
        QLabel* heading = label(notes, {"LabNote", 7 + role});
        // The font is copied, changed and set again because font() returns it as a constant; the
        // size and family of the label are kept.
        QFont bold = heading->font();
        bold.setBold(true);
        heading->setFont(bold);
        auto* headingRow = row(3);
        headingRow->addWidget(heading);
        headingRow->addStretch(1);
        // The "Ok" labels are matched to the roles by their place in the list, not by their menu
        // number, so the order of the menu entries must follow that of the roles. value() gives a
        // null pointer rather than failing when the list is short.
        headingRow->addWidget(saves.value(role)); // over its box's right end
        notesGrid->addLayout(headingRow, 2 * role, 0);
        // Text4 is one numbered series spread over several panels and two kinds of widget: 5 and 7
        // to 12 are multi-line boxes, while 0 and 1 in the route panel and 4 in the web panel are
        // single-line ones. Code that fetches one by number must ask for the right type.
        QPlainTextEdit* note = textLines(notes, {"Text4", 7 + role});
        note->setMinimumWidth(300); // a note folds its lines to the band's width
        notesGrid->addWidget(note, 2 * role + 1, 0);
    }
    dock(notes);

    // Picture options of the reports.
    QGroupBox* pictures = hidden(panel(workArea, {"Fraregrou", 21}));
    QGridLayout* pictureGrid = grid(pictures);
    pictureGrid->addWidget(checkBox(pictures, "Check11", QStringLiteral("Insérer les cartes.")), 0, 0, 1, 3);
    pictureGrid->addWidget(checkBox(pictures, "Check12", QStringLiteral("Image rétrécie à:")), 1, 0);
    // The scale for the pictures, in percent as the label after it says; it starts at 100, which
    // is no reduction. The fixed width keeps the box and its percent sign close to the check box.
    QLineEdit* shrink = textBox(pictures, "Text14", QStringLiteral("100"));
    shrink->setFixedWidth(40);
    pictureGrid->addWidget(shrink, 1, 1);
    pictureGrid->addWidget(label(pictures, "Label32", QStringLiteral("%")), 1, 2);
    pictureGrid->addWidget(checkBox(pictures, "Check13", QStringLiteral("Noms Courts")), 2, 0, 1, 3);
    pictureGrid->addWidget(label(pictures, "Label34", QStringLiteral("Terrains retirés des cartes")), 3, 0, 1, 3);
    QPlainTextEdit* removed = textLines(pictures, "ARETIRER", QStringLiteral("LFPO\r\n"));
    removed->setMinimumSize(160, 60);
    pictureGrid->addWidget(removed, 4, 0, 1, 3);
    for (QLabel* entry : menuLabels(QStringLiteral("Fraregrou(21)"), pictures)) {
        pictureGrid->addWidget(entry, 5, 0, 1, 3);
    }
    dock(pictures);

    // Progress of the long exports.
    QGroupBox* progressPanel = hidden(panel(workArea, "Frame9"));
    QGridLayout* progressGrid = grid(progressPanel);
    // The picture spans both rows, beside the text on the first and the two buttons on the second.
    // The text in turn spans the two button columns, so a long one does not push a single button
    // aside.
    progressGrid->addWidget(picture(progressPanel, "Image6"), 0, 0, 2, 1);
    progressGrid->addWidget(label(progressPanel, "Label37"), 0, 1, 1, 2);
    progressGrid->addWidget(command(progressPanel, "Command15", QStringLiteral("STOP")), 1, 1);
    progressGrid->addWidget(command(progressPanel, "Command16", QStringLiteral("Pause")), 1, 2);
    progressPanel->setMinimumWidth(260);
    // This panel goes through overlay() at the top left of the work area, unlike the others of
    // this method, which are docked.
    overlay(progressPanel, workArea, Placement::TopLeft);

    // Runway thumbnail: the picture at the band's width, the buttons under it.
    QGroupBox* thumbnail = hidden(panel(workArea, "Frame18"));
    QGridLayout* thumbnailGrid = grid(thumbnail);
    // A twip is 1/1440 inch, so at 96 dots per inch a pixel is 15 twips: 5730 / 15 = 382 and 6390
    // / 15 = 426. The widget is made with new because no helper builds this type, and receives its
    // control name through add() below.
    QLabel* vignette = new ScaledPicture(thumbnail, QSize(382, 426)); // 5730 x 6390 twips
    add(vignette, "CarteVignette");
    setBackColor(vignette, 0xFFFFFF);
    thumbnailGrid->addWidget(vignette, 0, 0, 1, 2);
    // The list is a child of the picture and belongs to no layout, so it needs the explicit
    // geometry. It lies over the top left corner of the picture and keeps its size and place when
    // the picture is scaled.
    QListWidget* vignetteList = hidden(listBox(vignette, "List21"));
    vignetteList->setGeometry(4, 4, 80, 60);
    const QStringList thumbnailCommands = {QStringLiteral("Retour"), QStringLiteral("Enregistrer l'image "),
                                           QStringLiteral("Copier dans le Presse Papier")};
    for (int i = 0; i < 3; ++i) {
        // Three buttons in two columns: 0 and 1 share row 1, and 2 goes to row 2 (1 + 2 / 2) with
        // a span of both columns, because its caption is the longest.
        thumbnailGrid->addWidget(command(thumbnail, {"Command36", i}, thumbnailCommands[i]), 1 + i / 2, i % 2,
                                 1, i == 2 ? 2 : 1);
    }
    dock(thumbnail);
}

// Builds the route, corridor, radius and map export panels and docks them in that order. Two
// panels it does not build, Fraregrou(0) and Fraregrou(27), are fetched by number and docked in
// between and at the end, so the order of the dock() calls matters as much as that of the building
// code.
void MainControlsWidget::buildRoutePanels(QWidget* workArea) {
    // Route and KML tools.
    QGroupBox* route = hidden(panel(workArea, "Frame2"));
    QGridLayout* routeGrid = grid(route);
    routeGrid->addWidget(textBox(route, {"Text4", 0}), 0, 0);
    routeGrid->addWidget(textBox(route, {"Text4", 1}), 0, 1);
    QPlainTextEdit* typed = textLines(route, "Text7");
    typed->setMinimumSize(200, 90);
    routeGrid->addWidget(typed, 1, 0, 3, 2);
    QLineEdit* listName = textBox(route, "Text8");
    setBackColor(listName, 0xFFFFFF); // red while a list export runs
    routeGrid->addWidget(listName, 4, 0, 1, 2);
    auto* icons = row(2);
    for (int i = 0; i < 10; ++i) {
        // These are labels that serve as buttons. A label gives no sign that it can be clicked, so
        // the box frame and the hand cursor provide it. The picture after the loop has neither,
        // since it only shows the choice.
        QLabel* icon = picture(route, {"PT", i});
        icon->setFixedSize(20, 20);
        icon->setFrameShape(QFrame::Box);
        icon->setCursor(Qt::PointingHandCursor);
        icons->addWidget(icon);
    }
    QLabel* chosenIcon = picture(route, "Image3"); // the icon chosen in the row
    chosenIcon->setFixedSize(20, 20);
    icons->addWidget(chosenIcon);
    icons->addStretch(1);
    routeGrid->addLayout(icons, 5, 0, 1, 2);
    auto* colours = row(2);
    for (int i = 0; i < 7; ++i) {
        // The colour swatches follow the same pattern as the icons above. They are empty labels,
        // so without the fixed size they would shrink to almost nothing.
        QLabel* swatch = label(route, {"Label22", i});
        swatch->setFixedSize(20, 14);
        swatch->setFrameShape(QFrame::Box);
        swatch->setCursor(Qt::PointingHandCursor);
        colours->addWidget(swatch);
    }
    colours->addWidget(label(route, "Label23"), 1);
    routeGrid->addLayout(colours, 6, 0, 1, 2);
    // The progress of the scans that write here, under the colours rather than beside them.
    routeGrid->addWidget(hidden(label(route, "Label20")), 10, 0, 1, 2);
    // In a grid the row number decides the place, not the order of the calls: rows 7 and 8 hold
    // the options, row 9 the commands added further down, and row 10 the hidden label added just
    // before.
    routeGrid->addWidget(
        checkBox(route, {"Check", 13}, QStringLiteral("Polygones"), QStringLiteral("Polygones plein en google earth")),
        7, 0);
    routeGrid->addWidget(checkBox(route, {"Check9", 2}, QStringLiteral("Monopistes STS3 LC")), 7, 1);
    routeGrid->addWidget(checkBox(route, "Check5", QStringLiteral("Affiche en Google Earth")), 8, 0);
    routeGrid->addWidget(checkBox(route, "Check6", QStringLiteral("Afficher les terrains")), 8, 1);
    // The commands under the route boxes and options, two a row.
    auto* routeCommands = new QGridLayout;
    routeCommands->setSpacing(3);
    int slot = 0;
    for (QLabel* entry : menuLabels(QStringLiteral("Frame2"), route)) {
        routeCommands->addWidget(entry, slot / 2, slot % 2);
        ++slot;
    }
    routeGrid->addLayout(routeCommands, 9, 0, 1, 2);
    dock(route);

    // Corridor analysis, one block under the other: fleet filter, track, width and end circles,
    // options, counts, ETOPS counts, progress, commands, and the result lists taking the band's
    // height.
    QGroupBox* corridor = hidden(panel(workArea, "FraCouloir"));
    QVBoxLayout* corridorColumn = layouts::column(corridor, 4);
    // The position in the list is the number in the cbfms series. The captions that are not
    // offered keep their place here, because dropping one would shift the number of the fleets
    // after it.
    const QStringList fleets = {"Tout", "777", "PPV", "320", "787", "ZQ5", "Doc",
                                "dummy", "380", "330", "340", "772", "773"};
    auto* fleetGrid = new QGridLayout;
    fleetGrid->setSpacing(2);
    fleetGrid->addWidget(label(corridor, {"Label21", 12}, QStringLiteral("Avion:")), 0, 0);
    int fleetSlot = 0;
    for (int i = 0; i < fleets.size(); ++i) {
        QCheckBox* fleet = checkBox(corridor, {"cbfms", i}, fleets[i]);
        const bool shown = !(i == 1 || (i >= 5 && i <= 7)); // 777, ZQ5, Doc and dummy are never offered
        // The slot advances only for a box that is shown, so the visible ones close up four to a
        // row behind the "Avion:" caption. "PPV" (2) takes slot 1 although "777" (1) was put in
        // that cell too, and "380" (8) takes slot 4, row 1. A hidden box needs no room, but
        // showing one would lay it over its neighbour.
        fleetGrid->addWidget(shown ? fleet : hidden(fleet), fleetSlot / 4, 1 + fleetSlot % 4);
        fleetSlot += shown ? 1 : 0;
    }
    corridorColumn->addLayout(fleetGrid);
    // The five modes are children of this widget and so exclude one another, although a grid
    // inside its layout places them. The grid is nested because optionGroup() itself can only give
    // a single row or column.
    QWidget* modes = optionGroup(corridor, Qt::Vertical);
    add(modes, "Frame25");
    auto* modeGrid = new QGridLayout;
    modeGrid->setContentsMargins(0, 0, 0, 0);
    modeGrid->setSpacing(2);
    static_cast<QBoxLayout*>(modes->layout())->addLayout(modeGrid);
    const QStringList modeCaptions = {QStringLiteral("Déviation Droite"), QStringLiteral("Déviation Gauche"),
                                      QStringLiteral("Orthodromie"), QStringLiteral("Brevanta"),
                                      QStringLiteral("Cercles Influence")};
    for (int i = 0; i < modeCaptions.size(); ++i) {
        QRadioButton* mode = option(modes, {"Option5", i}, modeCaptions[i]);
        // The great circle, index 2, is the mode selected at the start. Exactly one mode is
        // checked here, so code that looks for the selected one finds it from the beginning.
        mode->setChecked(i == 2);
        modeGrid->addWidget(mode, i / 2, i % 2);
    }
    // A second group inside the first. The angle options have this widget as parent and not the
    // mode group; otherwise choosing "25°" would clear the chosen mode. Being one widget, the two
    // options and the box can be shown or hidden together.
    QWidget* angles = hidden(optionGroup(modes, Qt::Horizontal));
    add(angles, "Frame26");
    QRadioButton* narrow = option(angles, {"Option6", 0}, QStringLiteral("10°"));
    narrow->setChecked(true);
    addTo(angles, narrow);
    addTo(angles, option(angles, {"Option6", 1}, QStringLiteral("25°")));
    // Starts at the same value as the option checked above, 10 degrees, so that the box and the
    // options agree when they first appear.
    QLineEdit* angle = textBox(angles, "Text16", QStringLiteral("10"));
    angle->setFixedWidth(40);
    addTo(angles, angle);
    static_cast<QBoxLayout*>(angles->layout())->addStretch(1);
    addTo(modes, angles);
    corridorColumn->addWidget(modes);
    // There are no options in this group: it serves as a plain row without margins. As a named
    // widget, FraTCOULOIR, it keeps the caption, the box and the unit together as one control,
    // which a bare layout could not offer.
    QWidget* widthFrame = optionGroup(corridor, Qt::Horizontal);
    add(widthFrame, "FraTCOULOIR");
    addTo(widthFrame, label(widthFrame, {"Label21", 4}, QStringLiteral("Largeur du couloir :")));
    QLineEdit* corridorWidth = textBox(widthFrame, "TCouloir", QStringLiteral("100"));
    corridorWidth->setFixedWidth(50);
    addTo(widthFrame, corridorWidth);
    addTo(widthFrame, label(widthFrame, {"Label21", 5}, QStringLiteral("Nm")));
    static_cast<QBoxLayout*>(widthFrame->layout())->addStretch(1);
    corridorColumn->addWidget(widthFrame);
    auto* endCircles = new QGridLayout;
    endCircles->setSpacing(2);
    endCircles->addWidget(label(corridor, {"Label21", 13}, QStringLiteral("Dégagement au départ:")), 0, 0);
    QLineEdit* departure = textBox(corridor, "CerclDep", QStringLiteral("50"));
    departure->setFixedWidth(50);
    endCircles->addWidget(departure, 0, 1);
    endCircles->addWidget(label(corridor, {"Label21", 16}, QStringLiteral("Nm")), 0, 2);
    endCircles->addWidget(label(corridor, {"Label21", 14}, QStringLiteral("Dégagement à destination:")), 1, 0);
    QLineEdit* destination = textBox(corridor, "CerclDes", QStringLiteral("150"));
    destination->setFixedWidth(50);
    endCircles->addWidget(destination, 1, 1);
    endCircles->addWidget(label(corridor, {"Label21", 17}, QStringLiteral("Nm")), 1, 2);
    // Column 3 holds nothing. It absorbs the spare width, so that the boxes and their units stay
    // next to the captions rather than being spread over the band.
    endCircles->setColumnStretch(3, 1);
    corridorColumn->addLayout(endCircles);
    auto* options = new QGridLayout;
    options->setSpacing(2);
    options->addWidget(checkBox(corridor, "Check18", QStringLiteral("Critères ETOPS")), 0, 0);
    options->addWidget(checkBox(corridor, "Check16", QStringLiteral("Largeur évolutive")), 0, 1);
    options->addWidget(checkBox(corridor, "Check19", QStringLiteral("Google Earth ")), 1, 0);
    options->addWidget(checkBox(corridor, {"Check", 8}, QStringLiteral("Afficher les cercles")), 1, 1);
    // As wide as its caption: a click on the blank beside a check box does not tick it.
    options->addWidget(checkBox(corridor, "Check14", QStringLiteral("Dossier")), 2, 0, Qt::AlignLeft);
    corridorColumn->addLayout(options);
    auto* counts = row(3);
    counts->addWidget(label(corridor, {"Label21", 6}, QStringLiteral("Terrains adéquats:")));
    counts->addWidget(label(corridor, "Label27"), 1);
    corridorColumn->addLayout(counts);
    QLabel* country = label(corridor, {"Label21", 7});
    country->setWordWrap(true);
    corridorColumn->addWidget(country);
    // The ETOPS counts, one line per time: the count and the aerodromes of the current point.
    auto* etops = new QGridLayout;
    etops->setSpacing(2);
    const QStringList times = {"60'", "120'", "180'", "207'"};
    for (int k = 0; k < 4; ++k) {
        // One grid row for a time k: the caption Label21(8 + k), the count Label33(k) and the
        // names Label33b(k). The 207 minute line, k = 3, has Label21(11). The Label21 numbers are
        // shared with the rest of this panel and with Label21(15) in the list tools, so a fifth
        // time could not simply take the next number, 12.
        etops->addWidget(label(corridor, {"Label21", 8 + k}, times[k]), k, 0);
        QLabel* count = label(corridor, {"Label33", k});
        // A label normally lets its parent show through. With this flag it paints its own
        // background, which is needed for a background colour given to the count to be visible.
        count->setAutoFillBackground(true);
        count->setAlignment(Qt::AlignCenter);
        // Room for four digits and a margin of 6 pixels, measured in the label's font, so the
        // names beside it do not shift as the count goes from one digit to four.
        count->setMinimumWidth(count->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 6);
        etops->addWidget(count, k, 1);
        QLabel* names = label(corridor, {"Label33b", k});
        names->setWordWrap(true);
        etops->addWidget(names, k, 2);
    }
    etops->setColumnStretch(2, 1);
    corridorColumn->addLayout(etops);
    auto* corridorProgress = row(3);
    // The bar takes the spare width through its stretch, and while it is hidden the percentage
    // label has the row to itself. An empty picture has no size of its own, hence the fixed height
    // and the minimum width.
    QLabel* bar = hidden(picture(corridor, "Picture5"));
    bar->setFixedHeight(14);
    bar->setMinimumWidth(200);
    corridorProgress->addWidget(bar, 1);
    corridorProgress->addWidget(label(corridor, "Label36"));
    corridorColumn->addLayout(corridorProgress);
    auto* corridorCommands = row(3);
    for (QLabel* entry : menuLabels(QStringLiteral("FraCouloir"), corridor)) {
        entry->setMinimumWidth(90);
        corridorCommands->addWidget(entry);
    }
    corridorCommands->addStretch(1);
    corridorColumn->addLayout(corridorCommands);
    auto* results = row(3);
    // The result lines ("Distance: 3148 Nm", " ** Sortie ETOPS ** ") beside the listed aerodromes.
    QListWidget* corridorResult = hidden(listBox(corridor, {"List24", 0}));
    // The width is measured from the marker line in the list's own font, with 24 pixels added
    // beyond the text, so that this line can be read without scrolling whatever font the system
    // uses.
    corridorResult->setMinimumWidth(corridorResult->fontMetrics().horizontalAdvance(QStringLiteral(" ** Sortie ETOPS ** ")) + 24);
    corridorResult->setMinimumHeight(120);
    results->addWidget(corridorResult, 1);
    QListWidget* names = listBox(corridor, {"List24", 1});
    elideRows(names); // a long name gives way rather than scroll sideways
    results->addWidget(names, 1);
    results->addWidget(hidden(listBox(corridor, {"List25", 0}, true)));
    results->addWidget(hidden(listBox(corridor, {"List25", 1}, true)));
    // The lists are the one part of the column added with a stretch, so they receive the extra
    // height while the blocks above keep theirs.
    corridorColumn->addLayout(results, 1);
    // Below the route panel and the route paste panel, whose route the corridor reads and the
    // user still types in.
    dock(Fraregrou(0));
    dock(corridor, Docked::TakesHeight);

    // Radius search around the aerodrome or a typed position: the radius, the position on two
    // lines, the directions beside the result list, which takes the band's height.
    QGroupBox* radius = hidden(panel(workArea, "Frame14"));
    QGridLayout* radiusGrid = grid(radius);
    auto* radiusRow = row(3);
    radiusRow->addWidget(label(radius, {"Label2", 7}, QStringLiteral("Rayon")));
    QLineEdit* radiusBox = textBox(radius, "Text10", QStringLiteral("2000"));
    radiusBox->setFixedWidth(50);
    radiusRow->addWidget(radiusBox);
    radiusRow->addWidget(label(radius, {"Label2", 8}, QStringLiteral("Nm")));
    radiusRow->addStretch(1);
    radiusGrid->addLayout(radiusRow, 0, 0, 1, 2);
    // Option1 is one series of four, but N and S have one parent and W and E another, which makes
    // two independent choices. On a common parent, picking W would clear N. The longitude pair
    // starts with west: 2 is W and 3 is E.
    QWidget* latitude = optionGroup(radius, Qt::Horizontal);
    addTo(latitude, option(latitude, {"Option1", 0}, QStringLiteral("N")));
    addTo(latitude, option(latitude, {"Option1", 1}, QStringLiteral("S")));
    QWidget* longitude = optionGroup(radius, Qt::Horizontal);
    addTo(longitude, option(longitude, {"Option1", 2}, QStringLiteral("W")));
    addTo(longitude, option(longitude, {"Option1", 3}, QStringLiteral("E")));
    auto* position = new QGridLayout;
    position->setSpacing(3);
    position->addWidget(latitude, 0, 0);
    position->addWidget(longitude, 1, 0);
    for (int i = 0; i < 4; ++i) {
        // Degrees and minutes: three digits each.
        QLineEdit* part = textBox(radius, {"Text9", i}, QStringLiteral("---"));
        part->setFixedWidth(part->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12);
        position->addWidget(part, i / 2, 1 + i % 2);
    }
    position->setColumnStretch(3, 1);
    radiusGrid->addLayout(position, 1, 0, 1, 2);
    QWidget* directions = optionGroup(radius, Qt::Vertical);
    const QStringList directionCaptions = {QStringLiteral("Ttes directions"), QStringLiteral("Nord"),
                                           QStringLiteral("Est"), QStringLiteral("Sud"), QStringLiteral("Ouest")};
    for (int i = 0; i < directionCaptions.size(); ++i) {
        QRadioButton* direction = option(directions, {"Option2", i}, directionCaptions[i]);
        // The first entry, which sets no limit on the direction, is selected at the start; the
        // numbers that follow run clockwise from north.
        direction->setChecked(i == 0);
        addTo(directions, direction);
    }
    static_cast<QBoxLayout*>(directions->layout())->addStretch(1);
    radiusGrid->addWidget(directions, 2, 0);
    QListWidget* found = listBox(radius, "List20");
    found->setMinimumSize(150, 120);
    radiusGrid->addWidget(found, 2, 1);
    // Row 2, which holds the directions and the result list, takes the extra height, and column 1
    // the extra width. The growth goes to the list, as the stretch at the end of the directions
    // keeps the options together at the top.
    radiusGrid->setRowStretch(2, 1);
    radiusGrid->setColumnStretch(1, 1);
    radiusGrid->addWidget(label(radius, "Label28"), 3, 1);
    auto* radiusCommands = row(3);
    for (QLabel* entry : menuLabels(QStringLiteral("Frame14"), radius)) {
        entry->setMinimumWidth(80);
        radiusCommands->addWidget(entry);
    }
    radiusGrid->addLayout(radiusCommands, 4, 0, 1, 2);
    dock(radius, Docked::TakesHeight);

    // Map export: layers, label contents and progress.
    QGroupBox* mapExport = hidden(panel(workArea, "Frame19"));
    QGridLayout* mapGrid = grid(mapExport);
    QWidget* viewers = optionGroup(mapExport, Qt::Horizontal);
    addTo(viewers, option(viewers, {"Option4", 0}, QStringLiteral("Google Earth")));
    addTo(viewers, option(viewers, {"Option4", 1}, QStringLiteral("Maps.Me")));
    mapGrid->addWidget(viewers, 0, 0, 1, 2);
    QWidget* layers = hidden(optionGroup(mapExport, Qt::Vertical));
    const QStringList layerCaptions = {"777-200 Accessible", "777 Toutes Procédures", "747-400 Toutes Proc",
                                       "747-400 Accessible", "320 Toutes Proc", "330 340 Avec procedures",
                                       "A 380 Toutes Proc", "Statut PPV", "ETOPS", "777-200  FMS", "747-400 FMS",
                                       "Longueur de piste", "Hors Manex", "777 -300"};
    for (int i = 0; i < layerCaptions.size(); ++i) {
        // The options are hidden one by one and so is the group that holds them. Showing the group
        // alone reveals nothing: a child that was hidden explicitly stays hidden when its parent
        // is shown, so the wanted options must be shown as well.
        addTo(layers, hidden(option(layers, {"Option3", i}, layerCaptions[i])));
    }
    mapGrid->addWidget(layers, 1, 0, 1, 2);
    const QStringList labelCaptions = {"Plus longue piste + PPV", "Nbre d'ILS", "Code IATA", "Nom complet",
                                       "de QFUs", "OACI"};
    auto* labelContents = new QGridLayout;
    for (int i = 0; i < labelCaptions.size(); ++i) {
        // Check is another series shared between panels: 0 to 5 and 12 are here, 8 in the
        // corridor, 9 and 15 in the preferences, 11 and 14 in the list tools and 13 in the route
        // panel. A new box must take a number that none of them uses.
        labelContents->addWidget(hidden(checkBox(mapExport, {"Check", i}, labelCaptions[i])), i / 2, i % 2);
    }
    mapGrid->addLayout(labelContents, 2, 0, 1, 2);
    mapGrid->addWidget(checkBox(mapExport, {"Check", 12}, QStringLiteral("Données FMS"),
                                QStringLiteral("Etiquettes avec données FMS au lieu des données Infra.")),
                       3, 0, 1, 2);
    QLabel* limit = label(mapExport, {"Label2", 17}, QStringLiteral("Limiter aux terrains commencant par"));
    limit->setWordWrap(true);
    mapGrid->addWidget(limit, 4, 0);
    QLineEdit* prefix = textBox(mapExport, "Text11");
    prefix->setFixedWidth(60);
    mapGrid->addWidget(prefix, 4, 1, Qt::AlignTop);
    // The commands two a row, the pictures on the last row.
    auto* mapCommands = new QGridLayout;
    mapCommands->setSpacing(4);
    int mapSlot = 0;
    // These are control numbers, not positions, and the last caption serves any number without a
    // branch of its own, so a number added to this list needs its caption too.
    for (int i : {11, 12, 16, 20, 22}) {
        QLabel* entry = label(mapExport, {"Label2", i},
                              QString::fromUtf8(i == 11   ? "Créer le Fichier"
                                                : i == 12 ? "Afficher..."
                                                : i == 16 ? "Fichier..."
                                                : i == 20 ? "Forcer cycle futur"
                                                          : "Faire tous les fichiers"));
        entry->setCursor(Qt::PointingHandCursor);
        // Here a hidden entry keeps its cell, unlike in the fleet boxes above, because the slot
        // advances for all five. Entry 16 has row 1, column 0, and 20 stands beside it in column
        // 1, so showing 16 later covers nothing.
        mapCommands->addWidget(i == 20 || i == 22 ? entry : hidden(entry), mapSlot / 2, mapSlot % 2);
        ++mapSlot;
    }
    auto* pictures = row(6);
    QLabel* createPicture = hidden(picture(mapExport, {"Image11", 0}));
    createPicture->setFixedSize(20, 20);
    createPicture->setCursor(Qt::PointingHandCursor);
    pictures->addWidget(createPicture);
    pictures->addStretch(1);
    QLabel* image12 = picture(mapExport, "Image12");
    image12->setFixedSize(20, 20);
    image12->setCursor(Qt::PointingHandCursor);
    pictures->addWidget(image12);
    // Rounds up to the first row that is free: five entries fill slots 0 to 4, and (5 + 1) / 2 = 3
    // is the row after the half-filled row 2.
    mapCommands->addLayout(pictures, (mapSlot + 1) / 2, 0, 1, 2);
    mapGrid->addLayout(mapCommands, 5, 0, 1, 2);
    // The frame is a widget with a layout of its own, and the three labels are its children.
    // Showing or hiding Picture4 therefore acts on the percentage, the layer name and the last
    // label at once.
    auto* progressBox = hidden(new QFrame(mapExport));
    add(progressBox, "Picture4");
    progressBox->setFrameShape(QFrame::Box);
    auto* progressRow = new QHBoxLayout(progressBox);
    progressRow->setContentsMargins(4, 2, 4, 2);
    progressRow->addWidget(label(progressBox, {"Label2", 18}, QStringLiteral("-- %")));
    QLabel* layerName = label(progressBox, {"Label2", 19}, QStringLiteral("---"));
    layerName->setWordWrap(true);
    progressRow->addWidget(layerName, 1);
    progressRow->addWidget(label(progressBox, {"Label2", 21}));
    mapGrid->addWidget(progressBox, 6, 0, 1, 2);
    // What the last layer file holds: its aerodromes and those left out without a position.
    QLabel* layerResult = label(mapExport, "LabCarteResultat");
    layerResult->setWordWrap(true);
    // Row 8 lies under the row of the closing buttons, which is added afterwards on row 7. The
    // text wraps and may take several lines, and from there it grows without pushing the buttons
    // down.
    mapGrid->addWidget(layerResult, 8, 0, 1, 2);
    auto* closeRow = row(3);
    closeRow->addStretch(1);
    closeRow->addWidget(hidden(command(mapExport, "Command39", QStringLiteral("Stop"))));
    closeRow->addWidget(command(mapExport, "Command38", QStringLiteral("Fermer")));
    mapGrid->addLayout(closeRow, 7, 0, 1, 2);
    dock(mapExport);
    dock(Fraregrou(27)); // the batch of layer files, opened from the map export
}

// Builds the preferences panel from three inner group boxes and a free column of options. The
// blocks are created in another order than they are seen: the grid rows are restrictions 0,
// exports 1, options 2, server 3 and the closing buttons 4. Moving a block means changing its row
// number, not the place of its code.
void MainControlsWidget::buildOptionPanels(QWidget* workArea) {
    // One column: restrictions, exports, options, company server, so that the panel fits the
    // tool band.
    QGroupBox* preferences = hidden(panel(workArea, "FraInfo"));
    QGridLayout* preferencesGrid = grid(preferences, 6);

    // Categories of aerodromes kept in the lists.
    QGroupBox* restrictions = panel(preferences, "Frame10", QStringLiteral("Restrictions..."));
    QGridLayout* restrictionGrid = grid(restrictions, 2);
    const QStringList categories = {QStringLiteral("Terrains Civils"),
                                    QStringLiteral("Terrains Militaires"),
                                    QStringLiteral("Terrains Privés"),
                                    QStringLiteral("Terrains non définis"),
                                    QStringLiteral("Terrains Mixtes"),
                                    QStringLiteral("Chiffres dans code"),
                                    QStringLiteral("Terrains avec piste supérieure à"),
                                    QStringLiteral("Terrains Abandonnés"),
                                    QStringLiteral("Terrains du Manex C")};
    // The row of a category is its index, and the length box further down relies on this: it sits
    // on row 6, column 1, to complete "Terrains avec piste supérieure à" with a number and
    // "mètres.". Reordering the categories would leave the box beside the wrong caption.
    for (int i = 0; i < categories.size(); ++i) {
        restrictionGrid->addWidget(checkBox(restrictions, {"Check8", i}, categories[i]), i, 0);
    }
    auto* length = row(3);
    QLineEdit* lengthBox = textBox(restrictions, "TextLR");
    lengthBox->setFixedWidth(50);
    length->addWidget(lengthBox);
    // A click on the caption shows the aerodromes the filter leaves out.
    length->addWidget(label(restrictions, {"Label6", 0}, QStringLiteral("mètres."),
                            QStringLiteral("Cliquez pour voir les terrains exclus des listes.")));
    length->addStretch(1);
    restrictionGrid->addLayout(length, 6, 1);
    preferencesGrid->addWidget(restrictions, 0, 0);

    // The company FTP server: host, port and user are settings; the password goes to the keyring.
    QGroupBox* ftp = panel(preferences, "FraFtp", QStringLiteral("Serveur FTP de la compagnie"));
    // Four columns, so that the server and the port can share the first row. The longer fields
    // below span columns 1 to 3, and the two check boxes, whose captions are long, span all four.
    QGridLayout* ftpGrid = grid(ftp, 2);
    ftpGrid->addWidget(caption(ftp, QStringLiteral("Serveur")), 0, 0);
    ftpGrid->addWidget(textBox(ftp, "FtpHote"), 0, 1);
    ftpGrid->addWidget(caption(ftp, QStringLiteral("Port")), 0, 2);
    // The third argument, the initial text, is left empty and the fourth is a help text. The box
    // therefore starts blank rather than with 21, and code that reads it must expect an empty
    // string.
    QLineEdit* port = textBox(ftp, "FtpPort", {}, QStringLiteral("21 si vide"));
    port->setFixedWidth(50);
    ftpGrid->addWidget(port, 0, 3);
    ftpGrid->addWidget(caption(ftp, QStringLiteral("Compte")), 1, 0);
    ftpGrid->addWidget(textBox(ftp, "FtpUtilisateur"), 1, 1, 1, 3);
    ftpGrid->addWidget(caption(ftp, QStringLiteral("Mot de passe")), 2, 0);
    QLineEdit* password = textBox(ftp, "FtpMotDePasse", {}, QStringLiteral("Gardé dans le trousseau du système, jamais dans un fichier."));
    // Masks the characters on the screen. The text of the box is still what the user typed, and
    // nothing in this method fills it in.
    password->setEchoMode(QLineEdit::Password);
    ftpGrid->addWidget(password, 2, 1);
    ftpGrid->addWidget(command(ftp, "FtpEnregistrer", QStringLiteral("Enregistrer")), 2, 2, 1, 2);
    ftpGrid->addWidget(caption(ftp, QStringLiteral("Intranet")), 3, 0);
    ftpGrid->addWidget(textBox(ftp, "IntranetProgramme", {}, QStringLiteral("Adresse de la page du programme des vols")), 3, 1, 1, 3);
    // Clear FTP and a plain-http update site: the user's own choices, off by default.
    ftpGrid->addWidget(checkBox(ftp, "FtpSansChiffrement", QStringLiteral("Autoriser la connexion sans chiffrement"),
                                QStringLiteral("Le compte et le mot de passe passeraient en clair sur le réseau. "
                                               "Une confirmation est demandée à chaque session.")),
                       4, 0, 1, 4);
    ftpGrid->addWidget(caption(ftp, QStringLiteral("Site de mise à jour")), 5, 0);
    ftpGrid->addWidget(textBox(ftp, "SiteMaj", {}, QStringLiteral("Adresse https:// du site de mise à jour")), 5, 1, 1, 3);
    ftpGrid->addWidget(checkBox(ftp, "SiteMajHttp", QStringLiteral("Accepter un site en http://"),
                                QStringLiteral("Sans chiffrement, les fichiers reçus pourraient être falsifiés en "
                                               "chemin. Un avertissement est donné à chaque mise à jour.")),
                       6, 0, 1, 4);
    preferencesGrid->addWidget(ftp, 3, 0);

    // Sections and thumbnails of the briefing exports.
    QGroupBox* exports = panel(preferences, "Frame8");
    QGridLayout* exportGrid = grid(exports, 2);
    const QStringList sections = {QStringLiteral("MSA"),        QStringLiteral("Fréqs com"), QStringLiteral("Navaids"),
                                  QStringLiteral("Pistes"),     QStringLiteral("ILS"),       QStringLiteral("Procédures"),
                                  QStringLiteral("Carte")};
    for (int i = 0; i < sections.size(); ++i) {
        // Seven sections in two columns end on row 3, column 0 (6 / 2 = 3, 6 % 2 = 0). That leaves
        // the cell beside "Carte" for the two labels below; an eighth section would land on top of
        // them.
        exportGrid->addWidget(checkBox(exports, {"Export", i}, sections[i]), i / 2, i % 2);
    }
    // "Tout" and "Rien": every section box ticked or cleared.
    exportGrid->addWidget(label(exports, {"Label10", 5}, QStringLiteral("Tout")), 3, 1, Qt::AlignLeft);
    exportGrid->addWidget(label(exports, {"Label10", 9}, QStringLiteral("Rien")), 3, 1, Qt::AlignRight);
    auto* thumbnails = row(3);
    const QStringList thumbnailDefaults = {QStringLiteral("1500"), QStringLiteral("1200"), QStringLiteral("30")};
    for (int i = 0; i < thumbnailDefaults.size(); ++i) {
        // The number in the series is the position in the list of defaults, so the three values
        // must keep their order.
        QLineEdit* value = textBox(exports, {"MiniPisteDirect", i}, thumbnailDefaults[i]);
        value->setFixedWidth(46);
        thumbnails->addWidget(value);
    }
    thumbnails->addStretch(1);
    exportGrid->addLayout(thumbnails, 4, 0, 1, 2);
    int slot = 0;
    for (QLabel* entry : menuLabels(QStringLiteral("Frame8"), exports)) {
        // The menu entries start on row 5, under the three value boxes. After the loop the slot
        // equals the number of entries, and the picture takes the next cell. It stands beside the
        // last entry only when their number is odd: with three, the last is at row 6, column 0 and
        // the picture at row 6, column 1.
        exportGrid->addWidget(entry, 5 + slot / 2, slot % 2);
        ++slot;
    }
    QLabel* mapsPicture = picture(exports, {"Image11", 1}); // beside "Maps.Me": the map-export panel
    mapsPicture->setFixedSize(20, 20);
    mapsPicture->setCursor(Qt::PointingHandCursor);
    exportGrid->addWidget(mapsPicture, 5 + slot / 2, slot % 2);
    preferencesGrid->addWidget(exports, 1, 0);

    // Runway threshold and the company options.
    auto* options = new QVBoxLayout;
    options->setSpacing(2);
    auto* threshold = row(3);
    threshold->addWidget(caption(preferences, QStringLiteral("Piste mini (m) :")));
    QLineEdit* minimum = textBox(preferences, "Minipiste");
    minimum->setFixedWidth(50);
    threshold->addWidget(minimum);
    threshold->addStretch(1);
    options->addLayout(threshold);
    options->addWidget(checkBox(preferences, {"Check", 9}, QStringLiteral("Ne présenter que les IGO34 autorisées.")));
    options->addWidget(checkBox(preferences, {"Check", 15}, QStringLiteral("IGO34"),
                                QStringLiteral("Affiche l'IGO34 à la volée sur la fenetre principale.")));
    options->addWidget(hidden(checkBox(preferences, {"Check9", 0}, QStringLiteral("Informations compagnie"))));
    options->addWidget(hidden(checkBox(preferences, {"Check9", 1}, QStringLiteral("Notes Back Office"),
                                       QStringLiteral("Il faut que le répertoire Manex C soit renseigné."))));
    options->addWidget(hidden(checkBox(preferences, "Check1", QStringLiteral("Reseau ZQ"))));
    options->addWidget(checkBox(preferences, "Check17", QStringLiteral("Kml auto Open")));
    options->addWidget(hidden(checkBox(preferences, "Check20", QStringLiteral("Reset"),
                                       QStringLiteral("En cas de dysfonctionnements, assurez vous de votre connexion "
                                                      "internet, cochez cette case et relancez une mise à jour !"))));
    auto* updates = row(2);
    for (QLabel* entry : menuLabels(QStringLiteral("FraInfo"), preferences)) {
        // Entry 42 may be narrow, 24 pixels, while the others get at least 60. The number is read
        // from a property of the label; on a label without that property toInt() gives 0, and the
        // wide minimum applies.
        entry->setMinimumWidth(entry->property("menuIndex").toInt() == 42 ? 24 : 60);
        updates->addWidget(entry);
    }
    updates->addStretch(1);
    options->addLayout(updates);
    options->addStretch(1);
    preferencesGrid->addLayout(options, 2, 0);

    auto* leave = row(6);
    // The stretch comes first and pushes the two buttons to the right. Their numbers run against
    // their places: Command12(3) stands to the left of Command12(2).
    leave->addStretch(1);
    leave->addWidget(command(preferences, {"Command12", 3}, QStringLiteral("Aide détaillée")));
    leave->addWidget(command(preferences, {"Command12", 2}, QStringLiteral("Retour")));
    preferencesGrid->addLayout(leave, 4, 0);
    dock(preferences);
}

// Builds the web panel as a toolbar above a body, and lays it over the whole main area instead of
// docking it like the tool panels. Its parent is the main area too, so it is independent of the
// tool band.
void MainControlsWidget::buildWebPanel(QWidget* mainArea) {
    QGroupBox* web = hidden(panel(mainArea, "Frame17"));
    auto* layout = new QVBoxLayout(web);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(3);
    auto* toolbar = row(3);
    const QStringList tools = {QStringLiteral("Imprimer"), QStringLiteral("Aide"), QStringLiteral("Navigateur"),
                               QStringLiteral("Notam"), QStringLiteral("FIRs")};
    for (int i = 0; i < tools.size(); ++i) {
        toolbar->addWidget(command(web, {"Command28", i}, tools[i]));
        // The code box is inserted right after the "Notam" button, number 3, and before "FIRs".
        // The test is on the index, so it must change with the list if a button is added before
        // it.
        if (i == 3) {
            QLineEdit* code = textBox(web, {"Text4", 4});
            code->setFixedWidth(60);
            toolbar->addWidget(code);
        }
    }
    toolbar->addStretch(1);
    toolbar->addWidget(command(web, "Command26", QStringLiteral("Fermer")));
    layout->addLayout(toolbar);
    auto* body = row(3);
    // The browser itself is added by the web panel; this is its place.
    auto* browserPlace = add(new QWidget(web), "WB");
    browserPlace->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    body->addWidget(browserPlace, 1);
    QListWidget* firs = hidden(listBox(web, "List28", true));
    // The fixed width, without a stretch, means that the list takes its 220 pixels from the
    // browser's side when it is shown and gives them back when it is hidden.
    firs->setFixedWidth(220);
    body->addWidget(firs);
    layout->addLayout(body, 1);
    overlay(web, mainArea, Placement::Fill);
}

} // namespace orb
