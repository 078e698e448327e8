// The programme window's controls, named as the form names them, and their handlers' wiring.
#include "programme/ui/AlternateWindow.h"

#include "common/ui/ElidedRows.h"
#include "common/ui/LabelClicks.h"
#include "common/ui/ListBoxes.h"
#include "common/ui/ListClicks.h"
#include "common/ui/PanelLayouts.h"
#include "common/ui/QtText.h"
#include "common/ui/ScrolledColumn.h"
#include "welcome/ui/SayingsPanel.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QFontMetricsF>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QtMath>

#include <algorithm>
#include <string_view>

namespace orb {
namespace {

// Gives the widget back under its own type, so creation, naming and assignment fit in one
// expression. The name matters beyond display: connectHandlers finds most buttons by it, so a name
// changed here must change there too.
template <typename W> W* named(W* widget, const QString& name) {
    widget->setObjectName(name);
    return widget;
}

QListWidget* list(QWidget* parent, const char* name) { return named(new QListWidget(parent), QString::fromLatin1(name)); }
QLabel* label(QWidget* parent, const char* name, const QString& text = {}) {
    return named(new QLabel(text, parent), QString::fromLatin1(name));
}
// Takes the name as a QString, unlike its neighbours, and is used for buttons kept in no member:
// their parent owns them and the object name is the way back to them.
QPushButton* button(QWidget* parent, const QString& name, const QString& caption) {
    return named(new QPushButton(caption, parent), name);
}
QCheckBox* check(QWidget* parent, const char* name, const QString& caption) {
    return named(new QCheckBox(caption, parent), QString::fromLatin1(name));
}
QLineEdit* edit(QWidget* parent, const char* name) { return named(new QLineEdit(parent), QString::fromLatin1(name)); }

// The picture box of the map, 400 x 400 pixels (6000 twips).
constexpr int kMapPx = 400;
// A flight's line in the flight lists: its eleven pieces take 71 characters.
constexpr int kFlightLineColumns = 71;

// A list of fixed-pitch lines of `columns` characters, at least as wide as the whole line beside
// its frame and its vertical scroll bar, whatever font size it comes to have. The line's width is
// the one the list lays a line of that length out at, margins and all.
class FixedPitchLines : public QListWidget {
  public:
    // Only the character count is stored. The width is worked out again at each size hint, so a
    // font set later is taken into account.
    FixedPitchLines(int columns, QWidget* parent) : QListWidget(parent), columns_(columns) {
        QFont fixedPitch(QStringLiteral("Courier New"));
        fixedPitch.setStyleHint(QFont::TypeWriter); // another fixed-pitch font where this one is missing
        fixedPitch.setFixedPitch(true);
        setFont(fixedPitch);
    }

    // Lets the style measure a line of `columns_` zeros, then adds what the style does not count:
    // the overhang of the last glyph, both sides of the frame and the scroll bar. In a fixed-pitch
    // font any character would do for the measure. The height stays the one QListWidget asks for.
    QSize minimumSizeHint() const override {
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        // Without this flag the style takes the item to have no text and the measured width leaves
        // the line out.
        option.features |= QStyleOptionViewItem::HasDisplay;
        option.text = QString(columns_, QLatin1Char('0'));
        const int line = style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this).width();
        // A line's last glyph, a letter or digit of the aircraft type, may reach past its advance
        // ("77W"): the list lays that line out wider.
        const QFontMetricsF metrics(font());
        // A right bearing is negative when the glyph reaches past its advance, hence the minus
        // sign. Starting from 0 keeps positive bearings from narrowing the list. A worst bearing
        // of -0.4 gives 0.4, rounded up to one pixel below.
        qreal overhang = 0;
        for (const char c : std::string_view("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ")) {
            overhang = std::max(overhang, -metrics.rightBearing(QLatin1Char(c)));
        }
        // The scroll bar's width is counted even while it is hidden, so the line is still whole
        // when enough flights make it appear.
        const int width = line + qCeil(overhang) + 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
        return {std::max(width, QListWidget::minimumSizeHint().width()), QListWidget::minimumSizeHint().height()};
    }

  private:
    // Counted in characters, not in pixels.
    int columns_;
};

} // namespace

// The state is kept twice: as a colour for the user and as the "alarm" property, which code can
// read without parsing a style sheet. Switching the alarm off empties the widget's whole style
// sheet, so a widget with a style sheet of its own would lose it here.
void AlternateWindow::setAlarm(QWidget* widget, bool red) {
    widget->setStyleSheet(red ? QStringLiteral("background-color: rgb(255, 0, 0);") : QString());
    widget->setProperty("alarm", red);
}

// Builds the window in three columns, of which the middle one takes the spare width. It must run
// before connectHandlers, which looks buttons up by name and uses the list pointers set here and
// in the build functions called from here. Panels that open and close are also entered in frames_
// under their object names, the keys the handlers use to show or hide them.
void AlternateWindow::buildControls() {
    auto* layout = new QHBoxLayout(this);
    // The left column scrolls when its frames ("Fichiers", "Réseau", "Delta") outgrow the
    // screen's height: the window keeps to the screen.
    auto* leftContent = new QWidget;
    auto* left = new QVBoxLayout(leftContent);
    left->setContentsMargins(0, 0, 0, 0);
    auto* middle = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    layout->addWidget(new ScrolledColumn(leftContent, this), 0);
    layout->addLayout(middle, 1);
    layout->addLayout(right, 0);

    // Left: the file frame, the period and the window's commands.
    auto* frame1 = named(new QGroupBox(QStringLiteral("Fichiers"), this), QStringLiteral("Frame1"));
    frames_[QStringLiteral("Frame1")] = frame1;
    buildFileFrame(frame1);
    // The controls are created with the window as parent, but adding them to this layout moves
    // them under leftContent. Searches by name from the window go through all descendants, so they
    // still find them.
    left->addWidget(frame1);
    Label11_ = label(this, "Label11", QStringLiteral("---"));
    Label11_->setWordWrap(true);
    left->addWidget(Label11_);
    auto* commands = new QGridLayout;
    Command18_ = button(this, QStringLiteral("Command18"), QStringLiteral("Actualiser le programme"));
    Command18_->hide();
    Command21_ = button(this, QStringLiteral("Command21"), QStringLiteral("Delta"));
    commands->addWidget(Command18_, 0, 0);
    commands->addWidget(Command21_, 0, 1);
    // The pointer is not kept: connectHandlers finds this button again by its name, as it does the
    // others added this way.
    commands->addWidget(button(this, QStringLiteral("Command6"), QStringLiteral("Fichiers")), 1, 0);
    commands->addWidget(button(this, QStringLiteral("Command4"), QStringLiteral("Réseau")), 1, 1);
    commands->addWidget(button(this, QStringLiteral("Command2"), QStringLiteral("Manex Vs Programme")), 2, 0);
    commands->addWidget(button(this, QStringLiteral("Command23"), QStringLiteral("Dossier destinations")), 2, 1);
    // The last four numbers are row, column, rows spanned and columns spanned: this button fills
    // both columns of row 3.
    commands->addWidget(button(this, QStringLiteral("Command8"), QStringLiteral("Google Earth")), 3, 0, 1, 2);
    commands->addWidget(button(this, QStringLiteral("Command7"), QStringLiteral("Aide")), 4, 0);
    commands->addWidget(button(this, QStringLiteral("Command1"), QStringLiteral("Fermer")), 4, 1);
    commands->addWidget(button(this, QStringLiteral("Command12"), QStringLiteral("Téléchargement Pruvel")), 5, 0, 1, 2);
    left->addLayout(commands);
    auto* images = new QHBoxLayout;
    images->addWidget(label(this, "Image2", QStringLiteral("BRELK")));
    images->addWidget(label(this, "Image3", QStringLiteral("ZQ")));
    left->addLayout(images);
    // The waiting panel, shown while the programme file is written or a refresh fetches: the
    // one-liners drawn (TexQZ), what the work does or the saying shown (Label17), the button that
    // draws the next one-liner (Command24) and the work's progress (Label16), whose double click
    // grants more draws. It stands under the window's commands, so that showing it moves none of
    // them ("Actualiser le programme" becomes "STOP" under the pointer that clicked it), and over
    // the network and delta frames, in sight whatever of them is open.
    Frame7_ = named(new QGroupBox(this), QStringLiteral("Frame7"));
    frames_[QStringLiteral("Frame7")] = Frame7_;
    auto* sayingsLayout = layouts::column(Frame7_);
    auto* TexQZ = named(new QPlainTextEdit(Frame7_), QStringLiteral("TexQZ"));
    TexQZ->setReadOnly(true);
    // Caps the box at about six lines of its font, so that a long text scrolls inside it and does
    // not push the frames below further down.
    TexQZ->setMaximumHeight(6 * TexQZ->fontMetrics().lineSpacing());
    Label17_ = label(Frame7_, "Label17");
    Label17_->setWordWrap(true);
    // Keeps characters such as "<" as they are: by default a label may take such text for rich
    // text.
    Label17_->setTextFormat(Qt::PlainText);
    Command24_ = button(Frame7_, QStringLiteral("Command24"), {});
    Label16_ = label(Frame7_, "Label16", QStringLiteral("----"));
    // The casts give the braced list a single element type; with four different widget classes the
    // compiler could not deduce one.
    for (QWidget* control : {static_cast<QWidget*>(TexQZ), static_cast<QWidget*>(Label17_),
                             static_cast<QWidget*>(Command24_), static_cast<QWidget*>(Label16_)}) {
        sayingsLayout->addWidget(control);
    }
    // The panel works on the four controls made above, so they must exist first. The clock's tick
    // count gives it a number that depends on the moment the window is built.
    sayings_ = new SayingsPanel(TexQZ, Label17_, Command24_, Label16_, clock_,
                                static_cast<std::uint64_t>(clock_.now().time_since_epoch().count()), this);
    Command24_->hide(); // until a programme file is written: a fetch alone offers no one-liners
    Frame7_->hide();
    left->addWidget(Frame7_);
    // This stretch must stay the last item of the column: it takes up the free height, and the
    // network and delta frames are inserted just before it further down.
    left->addStretch(1);

    // Middle: the destination view, its map and the reverse view; the network and delta panels.
    buildDestinationView(this);
    auto* views = new QHBoxLayout;
    auto* destination = new QVBoxLayout;
    auto* modes = new QHBoxLayout;
    // Radio buttons under the same parent exclude each other, so choosing one mode clears the
    // other without further code. Neither is checked here.
    Option1_[0] = named(new QRadioButton(QStringLiteral("Destinations"), this), QStringLiteral("Option1(0)"));
    Option1_[1] = named(new QRadioButton(QStringLiteral("Dégagements"), this), QStringLiteral("Option1(1)"));
    modes->addWidget(Option1_[0]);
    modes->addWidget(Option1_[1]);
    destination->addLayout(modes);
    auto* codes = new QHBoxLayout;
    codes->addWidget(Text2_);
    codes->addWidget(Text1_);
    codes->addWidget(AVDESIRE_);
    destination->addLayout(codes);
    destination->addWidget(Label1_);
    auto* position = new QHBoxLayout;
    position->addWidget(Label2_[0]);
    position->addWidget(Label2_[1]);
    destination->addLayout(position);
    auto* lists = new QHBoxLayout;
    lists->addWidget(List1_, 1);
    lists->addWidget(List2_, 1);
    destination->addLayout(lists, 1);
    destination->addWidget(List3_, 1);
    auto* coverage = named(new QGroupBox(QStringLiteral("Couverture"), this), QStringLiteral("Frame6"));
    frames_[QStringLiteral("Frame6")] = coverage;
    buildCoverageFrame(coverage);
    destination->addWidget(coverage);
    auto* reverse = new QHBoxLayout;
    auto* reverseCodes = new QVBoxLayout;
    reverseCodes->addWidget(Text3_);
    reverseCodes->addWidget(List4_, 1);
    reverse->addLayout(reverseCodes, 1);
    auto* reverseRows = new QVBoxLayout;
    reverseRows->addWidget(Label3_);
    reverseRows->addWidget(Check1_);
    reverseRows->addWidget(List5_, 1);
    reverse->addLayout(reverseRows, 1);
    destination->addLayout(reverse, 1);
    views->addLayout(destination, 1);
    auto* mapColumn = new QVBoxLayout;
    mapColumn->addWidget(Picture1_);
    mapColumn->addWidget(button(this, QStringLiteral("Image1"), QStringLiteral("Enregistrer la carte")));
    auto* network = named(new QGroupBox(QStringLiteral("Réseau"), this), QStringLiteral("Frame3"));
    frames_[QStringLiteral("Frame3")] = network;
    auto* networkLayout = layouts::grid(network);
    List11_ = list(network, "List11");
    List12_ = list(network, "List12");
    List13_ = list(network, "List13");
    Text8_ = edit(network, "Text8");
    Text9_ = edit(network, "Text9");
    Text10_ = edit(network, "Text10");
    Text10_->setPlaceholderText(QStringLiteral("Provenance (*)"));
    networkLayout->addWidget(Text8_, 0, 0);
    networkLayout->addWidget(Text9_, 0, 1);
    networkLayout->addWidget(Text10_, 0, 2);
    networkLayout->addWidget(List11_, 1, 0);
    // The columns do not follow the numbering: List13_ stands in the middle under Text9_, the box
    // whose typed code selects in it, as List11_ stands under Text8_.
    networkLayout->addWidget(List13_, 1, 1);
    networkLayout->addWidget(List12_, 1, 2);
    networkLayout->addWidget(button(network, QStringLiteral("Command5"), QStringLiteral("Retour")), 2, 2);
    // Starts closed, and hidden widgets take no room in the column. Command5, inside the frame,
    // closes it again.
    network->hide();
    auto* delta = named(new QGroupBox(QStringLiteral("Delta"), this), QStringLiteral("Frame8"));
    frames_[QStringLiteral("Frame8")] = delta;
    buildDeltaFrame(delta);
    delta->hide();
    // Takes the height left under the map and its button, so both stay at the top of their column.
    mapColumn->addStretch(1);
    views->addLayout(mapColumn, 0);
    middle->addLayout(views, 1);
    // The network and delta views under the window's commands, where they leave the destination
    // view and its map whole when both are open.
    left->insertWidget(left->count() - 1, network, 1);
    left->insertWidget(left->count() - 1, delta, 1);

    // Right: the schedule's types, stations and flights.
    auto* schedule = new QWidget(this);
    buildScheduleViews(schedule);
    right->addWidget(schedule, 1);
}

// Stacks two file choices, the schedule in File3_ and the alternates catalogue in File1_, each
// with a button for doing without. Those two buttons share one handler: the number in their name
// is the argument connectHandlers passes to Command9_Click, 0 for the schedule and 1 for the
// catalogue.
void AlternateWindow::buildFileFrame(QWidget* frame) {
    auto* layout = layouts::column(frame);
    layout->addWidget(label(frame, "Label9", QStringLiteral("Fichier SSIM (Période programme)")));
    File3_ = list(frame, "File3");
    layout->addWidget(File3_);
    // This box also changes how File3_ answers the keyboard: while it is ticked the keys only move
    // the highlight, as wired in connectHandlers.
    Check3_ = check(frame, "Check3", QStringLiteral("Suppression des lignes inutiles"));
    Check4_ = check(frame, "Check4", QStringLiteral("Suppression des avions qu'ZQ n'a pas !"));
    Check6_ = check(frame, "Check6", QStringLiteral("Suppression des vols passés."));
    for (QWidget* w : {static_cast<QWidget*>(Check3_), static_cast<QWidget*>(Check4_), static_cast<QWidget*>(Check6_)}) {
        layout->addWidget(w);
    }
    layout->addWidget(button(frame, QStringLiteral("Command9(0)"), QStringLiteral("Pas de programme")));
    layout->addWidget(label(frame, "Label9(1)", QStringLiteral("Catalogue de dégagement")));
    File1_ = list(frame, "File1");
    layout->addWidget(File1_);
    layout->addWidget(button(frame, QStringLiteral("Command9(1)"), QStringLiteral("Pas de catalogue de dégagement")));
    Check7_ = check(frame, "Check7", QStringLiteral("Garder l'ouverture automatique du meilleur fichier"));
    Check2_ = check(frame, "Check2", QStringLiteral("Ouverture automatique"));
    Check5_ = check(frame, "Check5", QStringLiteral("Destinations hors INFRA3"));
    layout->addWidget(Check7_);
    layout->addWidget(Check2_);
    layout->addWidget(Check5_);
    layout->addWidget(label(frame, "Label5"));
    layout->addWidget(label(frame, "Label6"));
    Command10_ = button(frame, QStringLiteral("Command10"), QStringLiteral("Créer un fichier Programme"));
    layout->addWidget(Command10_);
    layout->addWidget(button(frame, QStringLiteral("Command11"), QStringLiteral("Changer un des fichiers.")));
    layout->addWidget(button(frame, QStringLiteral("Command13"), QStringLiteral("Forcer cycle futur")));
    layout->addWidget(button(frame, QStringLiteral("Command22"), QStringLiteral("Fermer")));
}

void AlternateWindow::buildDestinationView(QWidget* area) {
    List1_ = list(area, "List1");
    List2_ = list(area, "List2");
    List3_ = list(area, "List3(1)");
    // "LFOE Evreux-fauville (ba 105) Air Base (123Nm)": the name gives way, the code and the
    // distance ("(?Nm)" when unknown) stay whole.
    elideRows(List3_, 5, QRegularExpression(QStringLiteral(" \\((\\d+|\\?)Nm\\)")));
    List4_ = list(area, "List4");
    List5_ = list(area, "List5");
    // A fixed-pitch font keeps columns padded with spaces in line from one row to the next.
    List5_->setFont(QFont(QStringLiteral("Courier New")));
    List5_->hide();
    Label1_ = label(area, "Label1");
    Label2_[0] = label(area, "Label2(0)");
    Label2_[1] = label(area, "Label2(1)");
    Label3_ = label(area, "Label3");
    AVDESIRE_ = label(area, "AVDESIRE");
    Text1_ = edit(area, "Text1");
    Text2_ = edit(area, "Text2");
    Text3_ = edit(area, "Text3");
    Text2_->setPlaceholderText(QStringLiteral("Destination"));
    Text3_->setPlaceholderText(QStringLiteral("Dégagement"));
    Check1_ = check(area, "Check1", QStringLiteral("Type Avion"));
    Picture1_ = label(area, "Picture1");
    // The label has the size of the image, so a point of the map has the same coordinates in both.
    Picture1_->setFixedSize(kMapPx, kMapPx);
    map_ = QImage(kMapPx, kMapPx, QImage::Format_RGB32);
    // A new QImage holds whatever was in memory, so it has to be painted before it is first shown.
    map_.fill(Qt::white);
    // The pixmap is a copy of the image. Drawing in map_ later changes nothing on screen until a
    // new pixmap is set.
    Picture1_->setPixmap(QPixmap::fromImage(map_));
    // As a child of Picture1_ the red square is placed in map coordinates, moves with the map and
    // is cut off at its edges. It is a widget over the picture, so showing or hiding it leaves
    // map_ untouched.
    Shape1_ = named(new QFrame(Picture1_), QStringLiteral("Shape1"));
    Shape1_->setFrameShape(QFrame::Box);
    Shape1_->setStyleSheet(QStringLiteral("border: 2px solid red;"));
    Shape1_->setFixedSize(16, 16);
    Shape1_->hide();
}

// Builds the right column from top to bottom: types, stations, search by flight number, calendar,
// then the flight lists. Several parts are created hidden and take no room until a handler shows
// them, which leaves the height to the visible lists according to their stretch factors.
void AlternateWindow::buildScheduleViews(QWidget* area) {
    auto* layout = layouts::column(area);
    layout->addWidget(new QLabel(QStringLiteral("Types du programme"), area));
    List6_ = list(area, "List6");
    layout->addWidget(List6_, 1);
    auto* stations = new QHBoxLayout;
    List7_ = list(area, "List7");
    List8_ = list(area, "List8");
    stations->addWidget(List7_);
    stations->addWidget(List8_);
    layout->addLayout(stations, 1);
    auto* number = new QHBoxLayout;
    Text11_ = edit(area, "Text11");
    Text11_->setPlaceholderText(QStringLiteral("Numéro de vol ZQ"));
    number->addWidget(Text11_);
    number->addWidget(button(area, QStringLiteral("Command14"), QStringLiteral("Vol")));
    number->addWidget(button(area, QStringLiteral("Command15"), QStringLiteral("Ortho")));
    layout->addLayout(number);
    List14_ = list(area, "List14");
    List15_ = list(area, "List15");
    List14_->hide();
    List15_->hide();
    layout->addWidget(List14_, 1);
    layout->addWidget(List15_, 1);
    auto* calendar = new QHBoxLayout;
    Command17_ = button(area, QStringLiteral("Command17"), QStringLiteral("Jour"));
    Command28_ = button(area, QStringLiteral("Command28"), QStringLiteral("Prochain Vol"));
    calendar->addWidget(Command17_);
    calendar->addWidget(Command28_);
    layout->addLayout(calendar);
    auto* calendarFrame = named(new QGroupBox(area), QStringLiteral("FraCAL"));
    frames_[QStringLiteral("FraCAL")] = calendarFrame;
    auto* calendarLayout = layouts::grid(calendarFrame);
    const char* headings[] = {"Jour", "Mois", "Année"};
    for (int i = 0; i < 3; ++i) {
        // The heading "Année" has a character outside ASCII, so the source text is read as UTF-8.
        calendarLayout->addWidget(named(new QLabel(QString::fromUtf8(headings[i]), calendarFrame), QStringLiteral("Label15(%1)").arg(i)), 0, i);
        // The index fixes the meaning: 0 is the day, 1 the month and 2 the year, and List16_Click
        // builds its date in that order. The lists stay empty until Command17_Click first fills
        // them.
        List16_[i] = named(new QListWidget(calendarFrame), QStringLiteral("List16(%1)").arg(i));
        List16_[i]->setMaximumHeight(90);
        calendarLayout->addWidget(List16_[i], 1, i);
    }
    LabWD_ = label(calendarFrame, "LabWD", QStringLiteral("---"));
    Label14_ = label(calendarFrame, "Label14");
    calendarLayout->addWidget(LabWD_, 2, 0);
    calendarLayout->addWidget(Label14_, 2, 1, 1, 2);
    // Command17_Click decides between opening and closing from the frame's visibility, so the
    // first click opens it.
    calendarFrame->hide();
    layout->addWidget(calendarFrame);
    Check2M_ = check(area, "Check2M", QStringLiteral("Analyser seulement les vols prévus dans les 2 prochains  mois"));
    layout->addWidget(Check2M_);
    Label10_ = label(area, "Label10");
    Label10_->setWordWrap(true);
    layout->addWidget(Label10_);
    // This list and DayList_ share the same width rule, so the column keeps its minimum width when
    // the day's flights appear below the full list.
    List10_ = named(new FixedPitchLines(kFlightLineColumns, area), QStringLiteral("List10(1)"));
    layout->addWidget(List10_, 2);
    DayList_ = named(new FixedPitchLines(kFlightLineColumns, area), QStringLiteral("List10(3)"));
    // showDayFlights brings it into view and forgetListedFlights hides it again.
    DayList_->hide();
    layout->addWidget(DayList_, 2);
    List9_ = list(area, "List9");
    List9_->hide();
    layout->addWidget(List9_);
    auto* counts = new QHBoxLayout;
    Label22_ = label(area, "Label22");
    Label24_ = label(area, "Label24");
    counts->addWidget(Label22_);
    counts->addWidget(Label24_);
    layout->addLayout(counts);
}

// The controls named Label19 to Label23 are push buttons in spite of their names. connectHandlers
// searches for them as QPushButton, so making one a QLabel would keep it from being found.
void AlternateWindow::buildDeltaFrame(QWidget* frame) {
    auto* layout = layouts::column(frame);
    Label18_ = label(frame, "Label18");
    Label18_->setWordWrap(true);
    layout->addWidget(Label18_);
    // The commands on two rows, in the width of the window's command column.
    auto* actions = new QGridLayout;
    // Row 0 is spanned over three columns, so the long caption gets the width of the three short
    // buttons below it.
    Label19_ = button(frame, QStringLiteral("Label19"), QStringLiteral("Regrouper la famille 320"));
    actions->addWidget(Label19_, 0, 0, 1, 3);
    actions->addWidget(button(frame, QStringLiteral("Label20"), QStringLiteral("Masquer")), 1, 0);
    actions->addWidget(button(frame, QStringLiteral("Label21"), QStringLiteral("Tester")), 1, 1);
    auto* exportButton = button(frame, QStringLiteral("Label23"), QStringLiteral("Exp"));
    exportButton->setToolTip(QStringLiteral("Export"));
    exportButton->hide(); // shown once the new flights were checked
    actions->addWidget(exportButton, 1, 2);
    layout->addLayout(actions);
    List17_ = list(frame, "List17");
    List18_ = list(frame, "List18");
    List19_ = list(frame, "List19");
    layout->addWidget(List17_);
    layout->addWidget(List18_);
    layout->addWidget(List19_);
}

// Connects the controls to their handlers. It has to run once, after buildControls: before it
// there is nothing to find, and a second run would connect the buttons again and make each click
// act twice.
void AlternateWindow::connectHandlers() {
    // Finds the button by name and connects it with the window as context, so the connection ends
    // with the window. A name that matches no button is passed over without a message, so a
    // misspelt one shows only as a button that does nothing.
    auto click = [this](const QString& name, auto handler) {
        if (auto* b = findChild<QPushButton*>(name)) {
            connect(b, &QPushButton::clicked, this, handler);
        }
    };
    click(QStringLiteral("Command6"), [this] { Command6_Click(); });
    click(QStringLiteral("Command22"), [this] { frames_[QStringLiteral("Frame1")]->hide(); });
    click(QStringLiteral("Command9(0)"), [this] { Command9_Click(0); });
    click(QStringLiteral("Command9(1)"), [this] { Command9_Click(1); });
    click(QStringLiteral("Command11"), [this] { Command11_Click(); });
    click(QStringLiteral("Command10"), [this] { Command10_Click(); });
    click(QStringLiteral("Command7"), [this] { Command7_Click(); });
    click(QStringLiteral("Command13"), [this] { Command13_Click(); });
    click(QStringLiteral("Command1"), [this] { close(); });
    click(QStringLiteral("Command2"), [this] { emit auditRequested(); });
    click(QStringLiteral("Command8"), [this] {
        const std::string destination = selectedText(List1_).toStdString();
        QStringList alternates;
        for (const PlannedAlternate& a : plannedAlternates(catalogue_, destination, selectedText(List2_).toStdString())) {
            alternates << QString::fromStdString(a.code);
        }
        // Only the destination is required here. One without planned alternates still sends the
        // request, with an empty list, whereas Command23 refuses that case.
        if (destination.empty()) {
            dialogs_.information(QStringLiteral("Programme"), QStringLiteral("Choisissez d'abord une destination."));
            return;
        }
        emit alternatesKmlRequested(QString::fromStdString(destination), alternates);
    });
    click(QStringLiteral("Command23"), [this] {
        const std::string destination = selectedText(List1_).toStdString();
        const std::string type = selectedText(List2_).toStdString();
        QString codes;
        for (const PlannedAlternate& a : plannedAlternates(catalogue_, destination, type)) {
            // Each code is followed by a bar, the last one included: two codes give "LFPO|LFOB|".
            // An empty string therefore means that no alternate was found, which is what the test
            // below relies on.
            codes += QString::fromStdString(a.code) + QLatin1Char('|');
        }
        if (destination.empty() || codes.isEmpty()) {
            dialogs_.information(QStringLiteral("Programme"),
                                 QStringLiteral("Choisissez d'abord une destination et un type qui ont des dégagements."));
            return;
        }
        emit destinationFolderRequested(codes, QStringLiteral("Degagements de %1 en %2")
                                                   .arg(QString::fromStdString(destination), QString::fromStdString(type)));
    });
    click(QStringLiteral("Command4"), [this] { Command4_Click(); });
    click(QStringLiteral("Command17"), [this] { Command17_Click(); });
    click(QStringLiteral("Command28"), [this] { Command28_Click(); });
    // The window's lists run their handler when the window selects a row too, as the user does,
    // and for a click on the row already chosen: what that row shows may have been replaced since
    // by another view of the window (a destination chosen in List1 after a station of the network).
    const auto byProgramToo = [](std::function<void()> click) {
        return ListHandlers{.click = std::move(click),
                            .currentRow = ClickOnCurrentRow::Runs,
                            .byProgram = SelectionByProgram::RunsHandler};
    };
    for (QListWidget* l : List16_) {
        connectListHandlers(l, this, byProgramToo([this] { List16_Click(); }));
    }
    click(QStringLiteral("Command5"), [this] { frames_[QStringLiteral("Frame3")]->hide(); });
    click(QStringLiteral("Command14"), [this] { Command14_Click(); });
    click(QStringLiteral("Command15"), [this] { Command15_Click(); });
    click(QStringLiteral("Command18"), [this] { Command18_Click(); });
    click(QStringLiteral("Command12"), [this] { Command12_Click(); });
    click(QStringLiteral("Command21"), [this] { DeltaSSIM(); });
    // The labels and the picture of the form drawn as buttons: a double click is one click.
    const auto labelButton = [this](const QString& name, std::function<void()> handler) {
        connectLabelButton(findChild<QPushButton*>(name), this, std::move(handler));
    };
    labelButton(QStringLiteral("Image1"), [this] { Image1_Click(); });
    labelButton(QStringLiteral("Label19"), [this] { Label19_Click(); });
    labelButton(QStringLiteral("Label20"), [this] { frames_[QStringLiteral("Frame8")]->hide(); });
    labelButton(QStringLiteral("Label21"), [this] { Label21_Click(); });
    labelButton(QStringLiteral("Label23"), [this] { Label23_Click(); });
    // Turns a handler that wants a file name into one without arguments. The current row is read
    // when the click comes, not when it is wired, and no current row means no call. The list and
    // the handler are captured by value because this function's parameters are gone by then.
    const auto fileClick = [](QListWidget* files, auto handler) {
        return [files, handler] {
            if (const QListWidgetItem* file = files->currentItem()) {
                handler(file->text());
            }
        };
    };
    connectListHandlers(File1_, this,
                        {.click = fileClick(File1_, [this](const QString& name) { File1_Click(name); })});
    // While the cleaner is ticked a schedule chosen is cleaned into SSIM.txt: the keys only move
    // the highlight to the file meant, and a click or Return cleans it.
    connectListHandlers(File3_, this,
                        {.click = fileClick(File3_, [this](const QString& name) { File3_Click(name); }),
                         .keysOnlyHighlight = [this] { return Check3_->isChecked(); }});
    // Unticked, the list leaves the file the keys highlighted for the schedule in use.
    connect(Check3_, &QCheckBox::toggled, this, [this](bool ticked) {
        // Ticking the box leaves the highlight where it is; only unticking brings it back to the
        // file named in scheduleName_.
        if (!ticked) {
            highlightEntry(File3_, q(scheduleName_));
        }
    });
    // Pairs each list with its member function, for lists that need nothing beyond the common
    // options. Those with extra behaviour, such as List2_ or File3_, are wired separately.
    const std::pair<QListWidget*, void (AlternateWindow::*)()> withTheirHandler[] = {
        {List1_, &AlternateWindow::List1_Click},   {List3_, &AlternateWindow::List3_Click},
        {List4_, &AlternateWindow::List4_Click},   {List5_, &AlternateWindow::List5_Click},
        {List6_, &AlternateWindow::List6_Click},   {List7_, &AlternateWindow::List7_Click},
        {List8_, &AlternateWindow::List8_Click},   {List11_, &AlternateWindow::List11_Click},
        {List12_, &AlternateWindow::List12_Click}, {List13_, &AlternateWindow::List13_Click},
        {List14_, &AlternateWindow::List14_Click}, {List17_, &AlternateWindow::List17_Click}};
    for (const auto& [list, handler] : withTheirHandler) {
        // The capture "handler = handler" makes a copy under the same name. A name from a
        // structured binding cannot be captured directly before C++20, and the copy outlives the
        // loop.
        connectListHandlers(list, this, byProgramToo([this, handler = handler] { (this->*handler)(); }));
    }
    // A type the user picks with the mouse is the one in view: the type list is no longer in alarm.
    ListHandlers types = byProgramToo([this] { List2_Click(); });
    // Tied to the mouse alone: a type selected by the program runs List2_Click as well but leaves
    // the alarm on.
    types.mouseUp = [this] { setAlarm(List2_, false); };
    connectListHandlers(List2_, this, types);
    for (QListWidget* flights : {List10_, DayList_}) {
        // A click on a flight only removes the red square from the map. These lists do not get the
        // common options, so filling them or selecting in them from code is not asked to run
        // anything.
        connectListHandlers(flights, this, {.click = [this] { Shape1_->hide(); }});
    }
    connectListHandlers(List19_, this, {.click = [this] {
                            // Looks for the same line in List17_ by its whole text, case included,
                            // and takes the first when several are equal. Without a current row,
                            // or without a match, List17_ keeps its selection.
                            const QListWidgetItem* flight = List19_->currentItem();
                            const QList<QListWidgetItem*> found =
                                flight ? List17_->findItems(flight->text(), Qt::MatchExactly)
                                       : QList<QListWidgetItem*>();
                            if (!found.isEmpty()) {
                                List17_->setCurrentItem(found.first()); // runs List17_Click
                            }
                        }});
    // textChanged also fires when code sets the text, so wantedType_ follows the box in both
    // cases. The capitals go into the stored value only; the box keeps what was typed.
    connect(Text1_, &QLineEdit::textChanged, this, [this](const QString& text) { wantedType_ = text.toUpper().toStdString(); });
    connect(Text2_, &QLineEdit::textChanged, this, [this] { Text2_Change(); });
    connect(Text3_, &QLineEdit::textChanged, this, [this] { Text3_Change(); });
    connect(Text11_, &QLineEdit::returnPressed, this, [this] { Command14_Click(); });
    connect(Check1_, &QCheckBox::toggled, this, [this] {
        // Lists the chosen station again under the new setting. With no station chosen there is
        // nothing to refresh.
        if (List4_->currentItem()) {
            List4_Click();
        }
    });
    // A code typed whole chooses its station, which is shown again when it is the one chosen
    // already, as a click on its highlighted row shows it.
    auto typed = [this](QLineEdit* box, QListWidget* target, int length, void (AlternateWindow::*handler)()) {
        // textEdited fires for the user's typing only. The setText below, or one from elsewhere in
        // the window, does not come back in here.
        connect(box, &QLineEdit::textEdited, this, [this, box, target, length, handler](const QString& text) {
            // Shorter or longer text selects nothing and leaves the current row as it was; only
            // the alarm below is worked out again.
            if (text.size() == length) {
                const QString upper = text.toUpper();
                if (upper != text) {
                    box->setText(upper);
                }
                const QList<QListWidgetItem*> found = target->findItems(upper, Qt::MatchExactly);
                // Setting the current row to the one it already is changes nothing and so runs no
                // handler. The handler is therefore called directly, after the highlight is put
                // back.
                if (!found.isEmpty() && target->currentItem() == found.first()) {
                    found.first()->setSelected(true);
                    (this->*handler)();
                } else if (!found.isEmpty()) {
                    // A different row is enough here: the target list runs its handler for
                    // selections made by the program.
                    target->setCurrentItem(found.first());
                }
            }
            // Judged after each edit, against the box's text as it stands after the change to
            // capitals. With "ORY" selected, "OR" turns the box red, and "ory" becomes "ORY" and
            // clears it. An emptied box is red as well.
            setAlarm(box, !(target->currentItem() && target->currentItem()->text() == box->text()));
        });
    };
    // Codes of three characters are looked up in List11_ and codes of four in List13_. The handler
    // given here must be the one connected to that list above, so that typing and clicking show
    // the same thing.
    typed(Text8_, List11_, 3, &AlternateWindow::List11_Click);
    typed(Text9_, List13_, 4, &AlternateWindow::List13_Click);
}

} // namespace orb
