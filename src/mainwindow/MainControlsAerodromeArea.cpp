// The aerodrome side of the main window: the search boxes and aerodrome lists, the work area with
// runway labels, frequencies, procedures, MSA and remarks, the status area with the runway chart,
// and the pop-up panels the aerodrome display opens. Part of MainControlsWidget.
#include "mainwindow/MainControlsWidget.h"
#include "mainwindow/ControlIcons.h"
#include "aerodromeinfo/StatusPanelView.h"
#include "common/Twips.h"
#include "common/ui/FixedLinesLabel.h"
#include "common/ui/PanelLayouts.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

namespace orb {
namespace {

using layouts::column;
using layouts::row;

constexpr int kWhite = 0xFFFFFF;
constexpr int kRunwayRows = 10; // runway labels per column of the runway frame

// A caption the program's rules give no name to.
QLabel* caption(QWidget* parent, const QString& text) { return new QLabel(text, parent); }

// `section` over its empty-section notice: the notice shows when the display hides the section.
QWidget* overNotice(QWidget* parent, QWidget* notice, QWidget* section) {
    auto* cell = new QWidget(parent);
    auto* grid = new QGridLayout(cell);
    grid->setContentsMargins(0, 0, 0, 0);
    notice->setParent(cell);
    section->setParent(cell);
    grid->addWidget(notice, 0, 0, Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(section, 0, 0);
    section->raise();
    // A hidden section keeps its room: the sections around and below stay in place.
    QSizePolicy policy = section->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    section->setSizePolicy(policy);
    return cell;
}

// A list wide enough for its longest usual line (`sample`), beside its scroll bar: its lines do not
// run out of view when the tool band narrows the sections.
void fitLines(QListWidget* list, const QString& sample) {
    list->setMinimumWidth(list->fontMetrics().horizontalAdvance(sample) + 2 * list->frameWidth() +
                          list->verticalScrollBar()->sizeHint().width() + 8);
}

} // namespace

QWidget* MainControlsWidget::buildSearchColumn() {
    auto* searchColumn = new QWidget(this);
    searchColumn->setFixedWidth(200);
    auto* layout = new QVBoxLayout(searchColumn);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);

    // Where the aerodrome lists come from: the header lines of the aerodrome file.
    QPlainTextEdit* source = textLines(searchColumn, "Text3");
    source->setMinimumHeight(44);
    source->setMaximumHeight(60);
    layout->addWidget(source);
    layout->addWidget(textBox(searchColumn, {"Text2", 3}, {},
                              QStringLiteral("Tapez n'importe quoi et appuyez sur entrée.")));
    auto* boxes = row();
    boxes->addWidget(textBox(searchColumn, {"Text2", 0}));
    boxes->addWidget(textBox(searchColumn, {"Text2", 1}));
    layout->addLayout(boxes);
    auto* boxCaptions = row();
    // A click on either caption runs the timed company network probe.
    boxCaptions->addWidget(label(searchColumn, {"Label3", 0}, QStringLiteral("OACI")), 1, Qt::AlignHCenter);
    boxCaptions->addWidget(label(searchColumn, {"Label3", 1}, QStringLiteral("IATA")), 1, Qt::AlignHCenter);
    layout->addLayout(boxCaptions);

    // The two aerodrome lists side by side; the excluded aerodromes, the weight-ordered codes and
    // the search result frame lie over them when shown.
    auto* lists = new QWidget(searchColumn);
    auto* listsLayout = new QHBoxLayout(lists);
    listsLayout->setContentsMargins(0, 0, 0, 0);
    listsLayout->setSpacing(3);
    listsLayout->addWidget(listBox(lists, "List1", true));
    listsLayout->addWidget(listBox(lists, "List2", true));
    List1()->setMinimumHeight(120);
    setBackColor(List1(), kWhite);
    setBackColor(List2(), kWhite);
    layout->addWidget(lists, 1);
    overlay(hidden(listBox(lists, "ListeExc", true)), lists, Placement::Fill);
    overlay(hidden(listBox(lists, "List17")), lists, Placement::Fill);
    // Thousands of codes of one line each: the lists take the height of one for every row rather
    // than measure each code's text (which made the start-up and every search lay out the whole
    // list); rows still span the list's width.
    for (QListWidget* codes : {List1(), List2(), ListeExc(), List17()}) {
        codes->setUniformItemSizes(true);
    }

    QGroupBox* results = hidden(panel(searchColumn, "Frame11"));
    QVBoxLayout* resultsLayout = column(results);
    resultsLayout->addWidget(label(results, {"Label25", 0},
                                   QStringLiteral("Ce terrain existe mais n'est pas sélectionné (Hors Manex ou "
                                                  "limitation de taille de piste).")));
    resultsLayout->addWidget(label(results, {"Label25", 1}, QStringLiteral("----")));
    resultsLayout->addWidget(label(results, {"Label25", 2}, QStringLiteral("---")));
    resultsLayout->addWidget(
        label(results, {"Label25", 3}, QStringLiteral("Cliquez pour ouvrir ce terrain en dehors du Manex ...")));
    resultsLayout->addWidget(command(results, "Command2", QStringLiteral("Fermer")), 0, Qt::AlignRight);
    for (int i = 0; i < 4; ++i) {
        Label25(i)->setWordWrap(true);
    }
    Label25(3)->setCursor(Qt::PointingHandCursor);
    overlay(results, lists, Placement::TopLeft);

    layout->addWidget(caption(searchColumn, QStringLiteral("Ville Aéroport")));
    // The name search: the box, its search button Command3 and the picture Image10 beside it.
    auto* nameRow = row();
    nameRow->addWidget(textBox(searchColumn, {"Text2", 2}, QStringLiteral("$")), 1);
    QPushButton* search = command(searchColumn, "Command3", QStringLiteral("Chercher"));
    search->setToolTip(QStringLiteral("Chercher le nom suivant"));
    nameRow->addWidget(search);
    QLabel* image10 = picture(searchColumn, "Image10", QStringLiteral("Chercher le nom suivant"));
    image10->setCursor(Qt::PointingHandCursor);
    nameRow->addWidget(image10);
    layout->addLayout(nameRow);

    auto* count = row();
    QLabel* label1 = label(searchColumn, "Label1", QStringLiteral("12000 Terrains"),
                           QStringLiteral("Cliquez pour basculer entre Manex et ''Monde entier''"));
    label1->setCursor(Qt::PointingHandCursor);
    QFont bold = label1->font();
    bold.setBold(true);
    label1->setFont(bold);
    count->addWidget(label1, 1);
    QLabel* image7 = hidden(picture(searchColumn, "Image7", QStringLiteral("Cliquez pour passer en monde entier.")));
    image7->setFixedSize(16, 16);
    count->addWidget(image7);
    for (QLabel* entry : menuLabels(QStringLiteral("Main"), searchColumn, {56})) {
        entry->setMinimumWidth(60);
        count->addWidget(entry);
    }
    layout->addLayout(count);

    auto* commands = row();
    commands->addWidget(command(searchColumn, {"Command12", 0}, QStringLiteral("Configuration  Aide")), 1);
    commands->addWidget(command(searchColumn, {"Command12", 1}, QStringLiteral("Quitter")));
    layout->addLayout(commands);
    QLabel* tools = label(searchColumn, "Label26", QStringLiteral("Outils listes..."));
    tools->setCursor(Qt::PointingHandCursor);
    layout->addWidget(tools);
    layout->addWidget(label(searchColumn, "InfoCYC", QStringLiteral("-----")));
    // The update status line: two lines whatever the update writes there, so that the commands
    // above it stay under the pointer while a run reports its progress.
    auto* status = new FixedLinesLabel(2, QStringLiteral("---"), searchColumn);
    add(status, "Label39");
    layout->addWidget(status);
    return searchColumn;
}

QWidget* MainControlsWidget::buildWorkArea() {
    // The aerodrome sections, and at their right the band of the tool panels, hidden until one
    // of them opens.
    auto* work = new QWidget(this);
    auto* workLayout = new QHBoxLayout(work);
    workLayout->setContentsMargins(0, 0, 0, 0);
    workLayout->setSpacing(4);
    auto* workArea = new QWidget(work);
    sectionsArea_ = workArea;
    add(workArea, "Sections"); // the area the sections share, beside the tool band
    workLayout->addWidget(workArea, 1);
    toolBand_ = new QWidget(work);
    auto* bandLayout = new QVBoxLayout(toolBand_);
    bandLayout->setContentsMargins(0, 0, 0, 0);
    bandLayout->setSpacing(4);
    subMenuPlace_ = new QWidget(toolBand_);
    bandLayout->addWidget(subMenuPlace_);
    toolScroll_ = new QScrollArea(toolBand_);
    toolScroll_->setWidgetResizable(true);
    toolScroll_->setFrameShape(QFrame::NoFrame);
    toolScroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded); // only past the room the window has
    auto* stack = new QWidget(toolScroll_);
    toolStack_ = new QVBoxLayout(stack);
    toolStack_->setContentsMargins(0, 0, 0, 0);
    toolStack_->setSpacing(4);
    toolStack_->addStretch(0);
    toolScroll_->setWidget(stack);
    stack->installEventFilter(this);
    bandLayout->addWidget(toolScroll_, 1);
    workLayout->addWidget(toolBand_);
    subMenuPlace_->hide();
    toolBand_->hide();

    auto* layout = new QVBoxLayout(workArea);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);

    // Runway labels in two columns with the chart legend, and beside them their data, hidden.
    QGroupBox* runways = panel(workArea, {"Fraregrou", 200});
    auto* runwayGrid = new QGridLayout(runways);
    runwayGrid->setContentsMargins(4, 4, 4, 4);
    runwayGrid->setHorizontalSpacing(8);
    runwayGrid->setVerticalSpacing(0);
    for (int i = 0; i < 20; ++i) {
        QLabel* runway = label(runways, {"Piste", i});
        // Every row keeps its line, empty or not: the sections below stay in place from one
        // aerodrome to the next.
        runway->setMinimumHeight(runway->fontMetrics().height());
        runwayGrid->addWidget(runway, i % kRunwayRows, i / kRunwayRows);
    }
    auto* legend = row(8);
    legend->addWidget(label(runways, {"Ex", 0}, QStringLiteral("Piste > 2000 m")));
    legend->addWidget(label(runways, {"Ex", 1}, QStringLiteral("  ILS Class 1")));
    legend->addWidget(label(runways, {"Ex", 2}, QStringLiteral("  ILS Class 2")));
    legend->addWidget(label(runways, {"Ex", 3}, QStringLiteral("  ILS Class 3")));
    legend->addWidget(label(runways, {"Ex", 4}, QStringLiteral("Piste < 2000m")));
    legend->addStretch(1);
    legend->addWidget(label(runways, {"Label10", 0})); // the runway-length threshold, written at start
    // Under the runway labels and the surface legend both, so that it does not widen the columns.
    runwayGrid->addLayout(legend, kRunwayRows, 0, 1, 3);
    // The surface legend: each name Line1(k) lies over its two swatches Line1(k + 11) and
    // Line1(k + 22), which the initialisation colours.
    auto* surfaces = new QGridLayout;
    surfaces->setSpacing(1);
    for (int k = 0; k < 11; ++k) {
        auto* entry = new QWidget(runways);
        auto* cell = new QGridLayout(entry);
        cell->setContentsMargins(0, 0, 0, 0);
        cell->setSpacing(0);
        cell->addWidget(label(entry, {"Line1", k + 11}), 0, 0);
        cell->addWidget(label(entry, {"Line1", k + 22}), 0, 1);
        QLabel* name = label(entry, {"Line1", k});
        name->setAlignment(Qt::AlignCenter);
        cell->addWidget(name, 0, 0, 1, 2);
        name->raise();
        surfaces->addWidget(entry, k % 6, k / 6);
    }
    // Under the surface legend, the sun-times options while the sun times show: beside the
    // runway labels rather than over them.
    auto* legendColumn = new QVBoxLayout;
    legendColumn->setSpacing(2);
    legendColumn->addLayout(surfaces);
    QGroupBox* sunOptions = hidden(panel(runways, {"Fraregrou", 3}));
    QVBoxLayout* sunLayout = column(sunOptions, 1);
    sunLayout->addWidget(option(sunOptions, {"Option7", 0}));
    sunLayout->addWidget(option(sunOptions, {"Option7", 1}));
    for (QLabel* entry : menuLabels(QStringLiteral("Fraregrou(3)"), sunOptions)) {
        sunLayout->addWidget(entry);
    }
    legendColumn->addWidget(sunOptions);
    legendColumn->addStretch(1);
    runwayGrid->addLayout(legendColumn, 0, 2, kRunwayRows, 1);
    runwayGrid->setColumnStretch(0, 1);
    runwayGrid->setColumnStretch(1, 1);

    QGroupBox* runwayData = hidden(panel(workArea, {"Fraregrou", 1}));
    auto* dataColumn = new QVBoxLayout(runwayData);
    dataColumn->setContentsMargins(4, 4, 4, 4);
    dataColumn->setSpacing(0);
    for (int i = 0; i < 20; ++i) {
        dataColumn->addWidget(label(runwayData, {"SD", i}));
    }
    auto* runwayNotices = new QWidget(workArea);
    auto* noticeColumn = new QVBoxLayout(runwayNotices);
    noticeColumn->setContentsMargins(4, 4, 4, 4);
    noticeColumn->addWidget(label(runwayNotices, {"Label14", 3}, QStringLiteral("Pas d'info Pistes")));
    noticeColumn->addWidget(label(runwayNotices, {"Label14", 7}, QStringLiteral("Pas d'ILS")));
    auto* runwayRow = row(4);
    runwayRow->addWidget(overNotice(workArea, runwayNotices, runways), 1);
    runwayRow->addWidget(runwayData);
    layout->addLayout(runwayRow);

    // Frequencies, navaid DME lines and the MSA panel.
    QGroupBox* frequencies = panel(workArea, "FraAfreq");
    QVBoxLayout* frequencyLayout = column(frequencies, 2);
    frequencyLayout->addWidget(label(frequencies, {"Label2", 3}, QStringLiteral("Frequences com")));
    QListWidget* frequencyList = listBox(frequencies, "List7");
    fitLines(frequencyList, QStringLiteral("ATIS 888.888 (H24)"));
    frequencyLayout->addWidget(frequencyList, 1);

    QGroupBox* dmeFrame = panel(workArea, "Frame3");
    QListWidget* dmeList = listBox(dmeFrame, "List12");
    fitLines(dmeList, QStringLiteral("VOR DME WWW (888.88)"));
    column(dmeFrame, 2)->addWidget(dmeList, 1);

    QGroupBox* msa = panel(workArea, "FraAMSA");
    auto* msaLayout = new QHBoxLayout(msa);
    msaLayout->setContentsMargins(4, 4, 4, 4);
    msaLayout->setSpacing(3);
    QLabel* picMsa = picture(msa, "PicMSA", QStringLiteral("Clic Gauche : Données chiffrées / Clic droit : Copier"));
    picMsa->setFixedSize(194, 138); // the diagram is drawn for this size
    setBackColor(picMsa, kWhite);
    // Laid over the diagram, seen on screen only: the centre's caption at the centre, and a white
    // label hiding the "Centré sur" captions that the picture prints on the right.
    QLabel* centreCaption = label(picMsa, "Label12", QStringLiteral("CTR"));
    centreCaption->setAlignment(Qt::AlignCenter);
    // Centred where the design's 345 x 195 twips box is (930, 930), wide enough for a
    // five-letter identifier: the design box shows only three letters.
    {
        const QSize caption(centreCaption->fontMetrics().horizontalAdvance(QStringLiteral("WWWWW")) + 4,
                            centreCaption->fontMetrics().height() + 2);
        const QPoint designCentre(62 + 23 / 2, 62 + 13 / 2);
        centreCaption->setGeometry(QRect(QPoint(0, 0), caption).translated(designCentre - QPoint(caption.width() / 2, caption.height() / 2)));
    }
    setBackColor(centreCaption, kWhite);
    auto* captionCover = new QLabel(picMsa);
    // From (2130, 660) to the picture's right edge and 1425 down, begun 2 pixels further left so
    // that the first letter of "Centré sur" (printed from 2110) is hidden too.
    captionCover->setGeometry(140, 44, 54, 51);
    setBackColor(captionCover, kWhite);
    captionCover->setAttribute(Qt::WA_TransparentForMouseEvents); // a click there is on the diagram
    centreCaption->raise();
    msaLayout->addWidget(picMsa);
    QListWidget* centres = listBox(msa, "List4");
    centres->setMinimumWidth(64);
    msaLayout->addWidget(centres);
    // The decoded MSA lines over the diagram: centre and aerodrome, then one line per sector.
    QGroupBox* msaValues = hidden(panel(msa, "FraMSA", QStringLiteral("MSA")));
    auto* msaValueGrid = new QGridLayout(msaValues);
    msaValueGrid->setContentsMargins(4, 2, 4, 2);
    msaValueGrid->setSpacing(1);
    // "Aéroport" over the aerodrome and "Centré sur" over the MSA centre, the sector lines beside.
    msaValueGrid->addWidget(caption(msaValues, QStringLiteral("Aéroport")), 0, 0);
    msaValueGrid->addWidget(caption(msaValues, QStringLiteral("Centré sur")), 2, 0);
    for (int i = 0; i <= 8; ++i) {
        QLineEdit* value = textBox(msaValues, {"TMSA", i});
        value->setFrame(false);
        value->setFixedHeight(14);
        if (i == 0 || i == 8) {
            value->setFixedWidth(60);
            setBackColor(value, 0xC0FFFF); // light yellow
            msaValueGrid->addWidget(value, i == 8 ? 1 : 3, 0);
        } else {
            value->setMinimumWidth(170);
            msaValueGrid->addWidget(value, i - 1, 1);
        }
    }
    msaValueGrid->setRowStretch(7, 1);
    overlay(msaValues, msa, Placement::TopLeft);

    QGroupBox* msaOptions = panel(workArea, "FraAMSA2");
    QCheckBox* magneticNorth = checkBox(msaOptions, "Check7", QStringLiteral("Nord Magnétique"));
    magneticNorth->setChecked(true);
    column(msaOptions)->addWidget(magneticNorth);

    auto* sections = row(4);
    sections->addWidget(
        overNotice(workArea, label(workArea, {"Label14", 1}, QStringLiteral("Pas d'info fréquences")), frequencies), 3);
    sections->addWidget(
        overNotice(workArea, label(workArea, {"Label14", 5}, QStringLiteral("Pas de Navaids dans la carte.")), dmeFrame),
        2);
    auto* msaColumn = new QVBoxLayout;
    msaColumn->setSpacing(2);
    msaColumn->addWidget(overNotice(workArea, label(workArea, {"Label14", 0}, QStringLiteral("Pas d'info MSA")), msa));
    msaColumn->addWidget(
        overNotice(workArea, label(workArea, {"Label14", 6}, QStringLiteral("Pas d'info MSA")), msaOptions));
    sections->addLayout(msaColumn, 0);
    layout->addLayout(sections);

    // Procedure pages with their tabs, one page shown at a time, and the remarks.
    QGroupBox* procedures = panel(workArea, "FraAApp");
    auto* procedureLayout = new QGridLayout(procedures);
    procedureLayout->setContentsMargins(4, 4, 4, 4);
    procedureLayout->setSpacing(2);
    auto* tabs = row(2);
    const QStringList tabCaptions = {QStringLiteral("App:"), QStringLiteral("Stars:"), QStringLiteral("Sids:")};
    for (int i = 0; i < 3; ++i) {
        QLabel* tab = label(procedures, {"LabPROC", i}, tabCaptions[i]);
        tab->setFrameShape(QFrame::Panel);
        tab->setAlignment(Qt::AlignCenter);
        tab->setCursor(Qt::PointingHandCursor);
        tabs->addWidget(tab, 1);
    }
    procedureLayout->addLayout(tabs, 0, 0);
    // The strip that joins the chosen tab to its page; the procedure panel places it.
    auto* tabStrip = hidden(new QFrame(procedures));
    add(tabStrip, "Picture2");
    tabStrip->setAutoFillBackground(true);
    for (int i = 0; i < 3; ++i) {
        QListWidget* page = listBox(procedures, {"List9", i});
        fitLines(page, QStringLiteral("RNAV RNP (AR) 88LZ"));
        procedureLayout->addWidget(i == 0 ? page : hidden(page), 1, 0);
    }
    procedureLayout->setRowStretch(1, 1);

    // The remarks column, with the programme and remarks panel lying over it when shown.
    auto* remarksColumn = new QWidget(workArea);
    auto* remarks = new QVBoxLayout(remarksColumn);
    remarks->setContentsMargins(0, 0, 0, 0);
    remarks->setSpacing(2);
    auto* remarkCommands = row(3);
    QGroupBox* programmeButton = panel(remarksColumn, {"Frame24", 1});
    auto* programmeLayout = new QHBoxLayout(programmeButton);
    programmeLayout->setContentsMargins(0, 0, 0, 0);
    for (QLabel* entry : menuLabels(QStringLiteral("Frame24(1)"), programmeButton)) {
        entry->setMinimumWidth(80);
        programmeLayout->addWidget(entry);
    }
    remarkCommands->addWidget(programmeButton);
    // The row keeps the programme button's height when the menu entries show instead of it, so
    // the remarks list below stays in its place from one aerodrome to the next.
    const int commandsHeight = programmeButton->sizeHint().height();
    programmeButton->setFixedHeight(commandsHeight);
    for (QLabel* entry : menuLabels(QStringLiteral("Main"), remarksColumn, {55, 65})) {
        entry->setMinimumWidth(80);
        entry->setFixedHeight(commandsHeight);
        remarkCommands->addWidget(entry);
    }
    remarkCommands->addStretch(1);
    remarkCommands->addWidget(hidden(listBox(remarksColumn, "List8")));
    remarkCommands->addWidget(hidden(listBox(remarksColumn, "List11")));
    remarks->addLayout(remarkCommands);
    auto* remarksBox = new QWidget(remarksColumn);
    auto* remarksBoxLayout = new QVBoxLayout(remarksBox);
    remarksBoxLayout->setContentsMargins(0, 0, 0, 0);
    QListWidget* list10 = listBox(remarksBox, "List10");
    setBackColor(list10, kWhite);
    remarksBoxLayout->addWidget(list10, 1);
    remarks->addWidget(remarksBox, 1);
    // The remark of the aerodrome's studies, under their lines (which it must not hide), while
    // the IGO34 view shows.
    auto* igoRemark = hidden(textLines(remarksBox, {"Text2", 4}));
    igoRemark->setFixedHeight(4 * igoRemark->fontMetrics().lineSpacing() + 10);
    remarksBoxLayout->addWidget(igoRemark);

    QGroupBox* programme = hidden(panel(workArea, {"Fraregrou", 23}));
    auto* programmeGrid = new QGridLayout(programme);
    programmeGrid->setContentsMargins(4, 4, 4, 4);
    programmeGrid->setSpacing(3);
    programmeGrid->addWidget(label(programme, "Label38"), 0, 0);
    for (int i = 0; i < 3; ++i) {
        QPlainTextEdit* result = textLines(programme, {"RES", i});
        result->setMinimumSize(240, 44);
        result->setReadOnly(true);
        if (i == 2) {
            // The listing's columns line up in a fixed-pitch font, one row per line: its 62-column
            // title and its rows are never folded, and the box is wide enough for them.
            QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
            fixed.setPointSize(8);
            result->setFont(fixed);
            result->setLineWrapMode(QPlainTextEdit::NoWrap);
            const int columns = QFontMetrics(fixed).horizontalAdvance(QString(62, QLatin1Char('0')));
            result->setMinimumWidth(columns + 2 * static_cast<int>(result->document()->documentMargin()) +
                                    2 * result->frameWidth() +
                                    result->verticalScrollBar()->sizeHint().width() + 2);
        }
        programmeGrid->addWidget(i == 2 ? hidden(result) : result, i + 1, 0, 1, 2);
    }
    programmeGrid->addWidget(hidden(listBox(programme, "List26")), 1, 2, 2, 1);
    // The panel's commands in a row beside the title, over the texts, which keep the panel's
    // whole width.
    QGroupBox* programmeCommands = panel(programme, {"Frame24", 0});
    auto* commandRow = new QHBoxLayout(programmeCommands);
    commandRow->setContentsMargins(0, 0, 0, 0);
    commandRow->setSpacing(3);
    for (QLabel* entry : menuLabels(QStringLiteral("Frame24(0)"), programmeCommands)) {
        entry->setMinimumWidth(70);
        commandRow->addWidget(entry);
    }
    programmeGrid->addWidget(programmeCommands, 0, 1, Qt::AlignRight);
    programmeGrid->setColumnStretch(0, 1);
    // In the place of the remarks list, which it shares with the panel ("Fermer" and "Programme"
    // switch between them), and nothing else.
    overlay(programme, remarksBox, Placement::Fill);
    // The panel fits its place whole, in its first view (the two texts) as with the listing's 62
    // columns (which replace them); its hidden list takes no room.
    control(QStringLiteral("List26"))->hide();
    QWidget* listing = RES(2);
    listing->hide();
    programme->layout()->invalidate();
    const QMargins margins = programmeGrid->contentsMargins();
    remarksBox->setMinimumSize(programme->minimumSizeHint().expandedTo(
        QSize(listing->minimumWidth() + margins.left() + margins.right(), 0)));

    auto* pages = row(4);
    pages->addWidget(
        overNotice(workArea, label(workArea, {"Label14", 2}, QStringLiteral("Pas d'info Procédures")), procedures), 1);
    pages->addWidget(remarksColumn, 1);
    layout->addLayout(pages, 1);
    return work;
}

QWidget* MainControlsWidget::buildStatusArea() {
    QGroupBox* status = panel(this, {"Fraregrou", 100});
    status->setFixedWidth(400);
    QVBoxLayout* layout = column(status, 3);

    // Fleet status: one label per aircraft type, the FMS coverage per fleet, the IGO34 states.
    QGroupBox* fleets = panel(status, {"FraZQ", 0});
    auto* fleetGrid = new QGridLayout(fleets);
    fleetGrid->setContentsMargins(4, 4, 4, 4);
    fleetGrid->setHorizontalSpacing(1);
    fleetGrid->setVerticalSpacing(2);
    fleetGrid->addWidget(label(fleets, {"Label2", 25}, QStringLiteral("Statut:")), 0, 0);
    fleetGrid->addWidget(label(fleets, {"Label2", 13}, QStringLiteral("FMS:")), 1, 0);
    fleetGrid->addWidget(hidden(label(fleets, {"Label2", 42}, QStringLiteral("IGO34:"))), 2, 0);
    const QStringList types = {"772", "B777", "77W", "320", "744", "330", "340", "318",
                               "220", "319",  "321", "74Y", "77F", "787", "350"};
    // The fleet columns from left to right, families side by side so that one FMS cell can span
    // a family. Labels 1 ("B777"), 4 ("744"), 6 ("340") and 11 ("74Y") only hold values: never in
    // view.
    const int columns[] = {0, 2, 12, 7, 9, 3, 10, 5, 13, 14, 8};
    for (int i = 0; i < 15; ++i) {
        QLabel* type = label(fleets, {"labAvion", i}, types[i]);
        type->setAlignment(Qt::AlignCenter);
        type->setFrameShape(QFrame::Box);
        // "RCF" or "ERA" over the label of the same index, in front of it; hidden when empty.
        QLineEdit* box = hidden(textBox(fleets, {"TERA", i}));
        // No higher than the label it lies over: the row, and the chart below, stay in place
        // whether the aerodrome has "RCF" statuses or not.
        box->setFixedHeight(type->sizeHint().height());
        box->setReadOnly(true);
        box->setAlignment(Qt::AlignCenter);
        box->setFrame(false);
        box->setMinimumWidth(22);
        setBackColor(box, 0xFFFF);
        QLabel* igo = hidden(label(fleets, {"LabIGO", i}));
        igo->setAlignment(Qt::AlignCenter);
        if (!fleetLabelInView(static_cast<std::size_t>(i))) {
            hidden(type); // the status panel never shows these four
            continue;
        }
        const int column = 1 + static_cast<int>(std::find(std::begin(columns), std::end(columns), i) - std::begin(columns));
        fleetGrid->addWidget(type, 0, column);
        fleetGrid->addWidget(box, 0, column);
        fleetGrid->addWidget(igo, 2, column);
    }
    // The FMS coverage row under the fleets, each cell over its fleet's column: 772, 77W and the
    // whole 777 family (both columns), the 318-321 family, 330 and 340 (one database), 787, 350,
    // 220. Cell 4 (the 744) is never in view.
    struct FmsCell {
        int index, column, span;
    };
    for (const FmsCell& cell : {FmsCell{0, 1, 1}, FmsCell{2, 2, 1}, FmsCell{1, 1, 2}, FmsCell{3, 4, 4},
                                FmsCell{5, 8, 1}, FmsCell{6, 9, 1}, FmsCell{7, 10, 1}, FmsCell{8, 11, 1}}) {
        QLabel* fms = label(fleets, {"LabFMS", cell.index});
        if (cell.index == 1) {
            hidden(fms); // shown by the status panel only in place of the 772 and 77W cells
        }
        fms->setAlignment(Qt::AlignCenter);
        fms->setFrameShape(QFrame::Box);
        fms->setMinimumHeight(15);
        fleetGrid->addWidget(fms, 1, cell.column, 1, cell.span);
    }
    QLabel* fms744 = hidden(label(fleets, {"LabFMS", 4}));
    fms744->setFrameShape(QFrame::Box);
    for (int column = 1; column <= 11; ++column) {
        fleetGrid->setColumnStretch(column, 1);
    }
    QLabel* help = label(fleets, {"Label2", 15}, QStringLiteral("?"), QStringLiteral("Explication"));
    help->setAlignment(Qt::AlignCenter);
    help->setCursor(Qt::PointingHandCursor);
    help->setMinimumWidth(14);
    fleetGrid->addWidget(help, 0, 12);
    layout->addWidget(fleets);

    // Status badges of the aerodrome: placed by the status panel (packed from the right of the
    // chart's width), on two lines.
    QGroupBox* badges = panel(status, {"FraZQ", 1});
    badges->setFixedHeight(40);
    struct Badge {
        int index;
        const char* caption;
        const char* tip;
        int widthTwips;
    };
    const Badge badgeTable[] = {{6, "O2", "Appui Panne pressu / Panne moteur", 720},
                                {4, "Reco:B", "", 750},
                                {2, "Etops", "", 600},
                                {3, "Infra:1", "Statut PPV (Sureté et infrastructure)", 750},
                                {5, "EAM", "", 1110},
                                {0, "EAM", "Doc à bord", 600},
                                {1, "P5", "Terminal Charts", 600}};
    for (const Badge& badge : badgeTable) {
        QLabel* tag = label(badges, {"Label30", badge.index}, QString::fromUtf8(badge.caption),
                            QString::fromUtf8(badge.tip));
        tag->setFrameShape(QFrame::Box);
        tag->setAlignment(Qt::AlignCenter);
        tag->setGeometry(0, badge.index <= 1 ? 20 : 1, badge.widthTwips / 15, 14);
        if (badge.index == 5) {
            hidden(tag);
        }
    }
    QLabel* star = picture(badges, {"Image5", 9}, QStringLiteral("Statut 1 étoile \"continuité d'exploitation\""));
    star->setPixmap(paintControlIcon(ControlIcon::OneStar, 15));
    star->setGeometry(0, 1, 15, 15);
    layout->addWidget(badges);

    // The runway chart, with what lies over it: the minima panel, the stop label of the e-RM
    // export, the hover picture and the security marks.
    QLabel* chart = picture(status, "Carte");
    chart->setMinimumSize(365, 340); // room for the minima panel (5415 x 5055 twips) over it
    chart->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    chart->setFrameShape(QFrame::Box);
    setBackColor(chart, kWhite);
    layout->addWidget(overNotice(status, label(status, {"Label14", 4}, QStringLiteral("Pas d'info Pistes")), chart), 1);

    auto* chartOptions = row(6);
    chartOptions->addWidget(label(status, {"Label2", 10}, QStringLiteral("Zoom: ")));
    // The zoom of the chart and of the thumbnail, factor = value / 1000.
    auto* zoom = new QScrollBar(Qt::Horizontal, status);
    add(zoom, "HScroll1");
    zoom->setRange(100, 3000);
    zoom->setSingleStep(50);
    zoom->setPageStep(200);
    zoom->setValue(800);
    zoom->setFixedWidth(60);
    zoom->setToolTip(QStringLiteral("Zoom de la carte des pistes"));
    chartOptions->addWidget(zoom);
    chartOptions->addWidget(checkBox(status, "Check2"));
    chartOptions->addStretch(1);
    // The thumbnail button: a small sketch of a runway sheet.
    QLabel* thumbnailButton = picture(status, "Image9", QStringLiteral("Vignette de l'aérodrome"));
    QPixmap sketch(20, 20);
    sketch.fill(Qt::white);
    {
        QPainter painter(&sketch);
        painter.setPen(QPen(Qt::black, 1));
        painter.drawRect(0, 0, 19, 19);
        painter.setPen(QPen(QColor(90, 90, 90), 3));
        painter.drawLine(4, 15, 15, 4);
        painter.fillRect(2, 2, 7, 2, QColor(0, 0, 192));
    }
    thumbnailButton->setPixmap(sketch);
    thumbnailButton->setFixedSize(22, 22);
    chartOptions->addWidget(thumbnailButton);
    chartOptions->addWidget(
        hidden(label(status, {"Label2", 40}, QStringLiteral("Perfo"), QStringLiteral("En ZIRPEL ou pas ?"))));
    chartOptions->addWidget(hidden(label(status, {"Label2", 41}, QStringLiteral("EGPWS"),
                                         QStringLiteral("TDB EGPWS + RAAS instalée conforme ou non ?"))));
    layout->addLayout(chartOptions);
    // On a line of its own: its caption is longer than the room the zoom row leaves.
    layout->addWidget(checkBox(status, "Check4", QStringLiteral("Approches /  Minima par QFU.")));

    // The small world map: the frame Frame1 at its design size and its picture ImMonde, which
    // spans the whole frame so that the overlay, placed in the frame's twips, is painted around
    // the map as well as on it.
    auto* mapFrame = new QFrame(status);
    add(mapFrame, "Frame1");
    mapFrame->setFixedSize(233, 121); // 3495 x 1815 twips
    QLabel* map = picture(mapFrame, "ImMonde");
    map->setGeometry(0, 0, 233, 121);
    map->setCursor(Qt::PointingHandCursor);
    layout->addWidget(mapFrame, 0, Qt::AlignHCenter);
    return status;
}

void MainControlsWidget::buildAerodromePopups(QWidget* workArea) {
    QWidget* status = Fraregrou(100);
    QLabel* chart = Carte();

    // The minima panel at its design size, each control at its design place (twips, inside the
    // panel): heading and cycle, the titles, the chosen line's fields, the category options.
    QGroupBox* minima = hidden(panel(chart, {"Fraregrou", 4}));
    minima->setFixedSize(twipsToPixels(5415), twipsToPixels(5055));
    const auto at = [](QWidget* widget, int left, int top, int width, int height) {
        widget->setGeometry(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
        return widget;
    };
    // The heading row: the cycle at its right end, the heading (the runway, or the name of a
    // minima file that is missing) in the rest of the row, where a file's name shows whole.
    QLabel* heading = label(minima, {"Label2", 9});
    QLabel* cycle = label(minima, {"Label2", 35}, QStringLiteral("cycle"));
    const int rowTop = twipsToPixels(120);
    const int rowHeight = twipsToPixels(345);
    const int cycleWidth = cycle->fontMetrics().horizontalAdvance(QStringLiteral("Cycle:0000")) + 4;
    cycle->setGeometry(twipsToPixels(330 + 4845) - cycleWidth, rowTop, cycleWidth, rowHeight);
    cycle->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    const int headingLeft = twipsToPixels(330);
    heading->setGeometry(headingLeft, rowTop, cycle->x() - twipsToPixels(120) - headingLeft, rowHeight);
    at(listBox(minima, {"List25", 2}), 330, 540, 4845, 1200);
    at(hidden(listBox(minima, {"List25", 3})), 330, 540, 4845, 1200); // the whole lines, kept
    struct BoxPlace {
        int index, left, top, width, height;
    };
    // The design's boxes overlap by a pixel or two (their captions were transparent); each is
    // trimmed to end where the next begins.
    for (const BoxPlace& place : {BoxPlace{6, 1830, 2625, 1860, 270}, BoxPlace{4, 1830, 2895, 1860, 585},
                                  BoxPlace{2, 585, 3435, 960, 330}, BoxPlace{7, 585, 3765, 960, 255},
                                  BoxPlace{0, 1815, 3480, 600, 255}, BoxPlace{5, 2415, 3495, 135, 240},
                                  BoxPlace{1, 2565, 3480, 1125, 255}, BoxPlace{3, 1815, 3735, 1875, 270}}) {
        at(label(minima, {"LabBox", place.index}), place.left, place.top, place.width, place.height);
    }
    element<QLabel>(QStringLiteral("LabBox"), 7)->setText(QStringLiteral("ft"));
    element<QLabel>(QStringLiteral("LabBox"), 5)->setText(QStringLiteral(" -"));
    element<QLabel>(QStringLiteral("LabBox"), 4)->setWordWrap(true); // the title, on two lines
    {
        QLabel* mark = element<QLabel>(QStringLiteral("LabBox"), 3);
        QFont bold = mark->font();
        bold.setBold(true);
        bold.setPointSizeF(9.75);
        mark->setFont(bold);
    }
    at(option(minima, {"Option2", 5}, QStringLiteral("Cat C")), 4005, 2925, 1065, 225);
    at(option(minima, {"Option2", 6}, QStringLiteral("Cat D")), 4005, 3195, 1065, 225);
    for (QLabel* entry : menuLabels(QStringLiteral("Fraregrou(4)"), minima)) {
        at(entry, 2970, 4530, 2325, 330);
    }
    overlay(minima, chart, Placement::TopLeft);

    for (QLabel* entry : menuLabels(QStringLiteral("Carte"), chart)) {
        QFont large = entry->font();
        large.setPointSize(14);
        large.setBold(true);
        entry->setFont(large);
        entry->setMinimumSize(200, 60);
        overlay(entry, chart, Placement::Centre);
    }
    QLabel* hoverPicture = hidden(picture(chart, {"Image5", 3}));
    hoverPicture->setMinimumSize(120, 90);
    overlay(hoverPicture, chart, Placement::TopLeft);
    // The AMM and sister-airline labels in the lower right corner, stacked by the status panel.
    const char* ammCaptions[] = {"AMM B777", "AMM B787", "OANS A380", "FMS KIVO", "AMM Lido"};
    for (int i = 0; i < 5; ++i) {
        QLabel* amm = hidden(label(chart, {"Label108", i}, QString::fromUtf8(ammCaptions[i])));
        amm->setAlignment(Qt::AlignCenter);
        amm->setFixedSize(std::max(60, amm->sizeHint().width()), 14); // 900 twips, or the caption's width
        setBackColor(amm, i <= 2 ? 0xC000 : i == 3 ? 0xC00000 : 0xC0C000);
        if (i == 3) {
            amm->setToolTip(QStringLiteral("Database commune 320/340 KIVO"));
            setForeColor(amm, 0xFFFFFF);
        }
    }
    // The security icons side by side in the top right corner: a code on both lists shows both.
    auto* securityIcons = new QWidget(chart);
    auto* iconRow = new QHBoxLayout(securityIcons);
    iconRow->setContentsMargins(0, 0, 0, 0);
    iconRow->setSpacing(2);
    for (int i : {4, 5}) {
        QLabel* security = hidden(picture(securityIcons, {"Image5", i}));
        security->setPixmap(paintControlIcon(i == 4 ? ControlIcon::SecurityRed : ControlIcon::SecurityOrange, 24));
        security->setCursor(Qt::PointingHandCursor);
        security->setFixedSize(24, 24);
        iconRow->addWidget(security);
    }
    overlay(securityIcons, chart, Placement::TopRight);

    // The route paste panel and the fleet-file panel, docked in the tool band with the route
    // tools and the map export that open them (buildRoutePanels).
    QGroupBox* routePaste = hidden(panel(status, {"Fraregrou", 0}));
    QVBoxLayout* pasteLayout = column(routePaste);
    QLabel* hint = label(routePaste, "Label41",
                         QStringLiteral("Coller ici la section WPT COORDINATES de l'OFP Lido ou d'Dravik Decoder"));
    hint->setWordWrap(true);
    pasteLayout->addWidget(hint);
    pasteLayout->addWidget(textLines(routePaste, "Text17"), 1);
    auto* routeLists = row();
    routeLists->addWidget(listBox(routePaste, {"List27", 0}));
    routeLists->addWidget(hidden(listBox(routePaste, {"List27", 1})));
    pasteLayout->addLayout(routeLists, 1);
    auto* routeOptions = row();
    routeOptions->addWidget(checkBox(routePaste, {"Check", 7}, QStringLiteral("Route seule")));
    routeOptions->addStretch(1);
    QLabel* routeHelp = label(routePaste, {"Label21", 18}, QStringLiteral("Aide ?"));
    routeHelp->setCursor(Qt::PointingHandCursor);
    routeOptions->addWidget(routeHelp);
    pasteLayout->addLayout(routeOptions);
    auto* pasteCommands = row();
    for (QLabel* entry : menuLabels(QStringLiteral("Fraregrou(0)"), routePaste)) {
        pasteCommands->addWidget(entry);
    }
    pasteLayout->addLayout(pasteCommands);
    routePaste->setMinimumSize(280, 300);

    QGroupBox* fleetFiles = hidden(panel(status, {"Fraregrou", 27}));
    auto* fleetGrid = new QGridLayout(fleetFiles);
    fleetGrid->setContentsMargins(4, 4, 4, 4);
    fleetGrid->setSpacing(3);
    fleetGrid->addWidget(label(fleetFiles, {"Label2", 31}, QStringLiteral("Manex (Cat C)")), 0, 0);
    fleetGrid->addWidget(label(fleetFiles, {"Label2", 36}, QStringLiteral("Manex (Cat D)")), 0, 1);
    fleetGrid->addWidget(label(fleetFiles, {"Label2", 14}, QStringLiteral("Hors Manex")), 1, 0);
    fleetGrid->addWidget(hidden(label(fleetFiles, {"Label2", 37}, QStringLiteral("C"))), 1, 1);
    fleetGrid->addWidget(checkBox(fleetFiles, {"Check", 10}, QStringLiteral("Couleurs simplifiées")), 2, 0, 1, 2);
    // The layer check list, one box per layer option, captioned and shown when the panel opens.
    for (int i = 0; i <= 13; ++i) {
        fleetGrid->addWidget(hidden(checkBox(fleetFiles, {"Check21", i})), 3 + i % 7, i / 7);
    }
    fleetGrid->addWidget(label(fleetFiles, {"Label21", 20}), 10, 0);
    fleetGrid->addWidget(label(fleetFiles, {"Label21", 21}, QStringLiteral("----")), 10, 1);
    fleetGrid->addWidget(label(fleetFiles, {"Label2", 24}, QStringLiteral("Explorer")), 11, 0);
    fleetGrid->addWidget(label(fleetFiles, {"Label2", 23}, QStringLiteral("Fermer")), 11, 1);
    for (int i : {14, 23, 24, 31, 36}) {
        Label2(i)->setCursor(Qt::PointingHandCursor);
    }

    // The world map.
    // The enlarged world map, its blinking marker Shape1 (200 x 200 twips) lying on the picture.
    QGroupBox* worldMap = hidden(panel(workArea, {"Fraregrou", 6}));
    QLabel* map = picture(worldMap, {"Image8", 2});
    map->setMinimumSize(480, 240);
    map->setCursor(Qt::PointingHandCursor);
    column(worldMap)->addWidget(map);
    QLabel* marker = label(map, "Shape1");
    marker->setFixedSize(13, 13);
    // Laid over the work area: a picture looked at while it is open, closed by a click on it.
    overlay(worldMap, workArea, Placement::TopLeft);
}

} // namespace orb
