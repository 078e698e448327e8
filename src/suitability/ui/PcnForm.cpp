// The pavement window: its controls and their places, the result grid, the aircraft details and
// the small switches (ICAO/IATA entry, "Tous / Aucun", "Fermer").
#include "common/ui/DataFileOutput.h"
#include "common/ui/FilledText.h"
#include "common/ui/QtText.h"
#include "suitability/ui/PcnForm.h"

#include "common/DataFiles.h"
#include "common/Twips.h"
#include "common/UnusableFile.h"
#include "common/ui/ControlTree.h"
#include "common/ui/FixedLinesLabel.h"
#include "common/ui/JobWindowGuard.h"
#include "common/ui/LabelClicks.h"
#include "common/ui/ListClicks.h"
#include "comparison/ui/PavementCompareFrame.h"
#include "platform/Colors.h"
#include "platform/OpenPage.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QUrl>

#include <algorithm>

namespace orb {
namespace {

void place(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

void setBold(QWidget* w, bool bold) {
    QFont font = w->font();
    font.setBold(bold);
    w->setFont(font);
}

void setPointSize(QWidget* w, double points, bool bold) {
    QFont font = w->font();
    font.setPointSizeF(points);
    font.setBold(bold);
    w->setFont(font);
}

// The aircraft details have their own room between the runway fields and the grid: the table's
// headings (Frame2) from kDetailsTop, the details (Frame1) under them.
constexpr int kDetailsTop = 1425;
constexpr int kDetailsHeight = 1095;
constexpr int kHeadingsHeight = 405;

// Grid geometry (twips).
constexpr int kGridTop = kDetailsTop + kHeadingsHeight + kDetailsHeight + 300;
constexpr int kRowStep = 240;
constexpr int kColumnLeft[4] = {2790, 4860, 6060, 7230};
constexpr int kColumnWidth[4] = {1995, 1125, 1125, 1125};
constexpr int kMarkLeft = 8490;
// The export boxes stand on their rows right of the tyre-pressure marks, which they would hide.
constexpr int kExportLeft = 10740;
constexpr int kClientWidth = 15000;
constexpr int kClientHeight = 9300;
constexpr int kExportWidth = 1500;
// The rows under the headings, with the legend and the export boxes, scroll in their own area:
// from the runway list's right edge to the left of "Comparer", from the first export box (a
// little above the first row) down to the bottom row.
constexpr int kRowsLeft = 2775;
constexpr int kRowsTop = kGridTop + kRowStep - 15;
constexpr int kRowsRight = 12480;
// The bottom row (the export's button, filter, "Stop" and summary) at the design height: it keeps
// to the window's bottom edge whatever the window's height. The filter's frame is its highest and
// lowest control.
constexpr int kBottomRowTop = 8640;
constexpr int kBottomRowHeight = 705;
constexpr int kExportButtonTop = 8880;
constexpr int kSummaryTop = 8700;
constexpr int kListHeight = 8220;
// The title bar, which the screen's room must leave.
constexpr int kTitleBarPixels = 40;

// The design's client height, made to hold the filter's frame whole (pixels).
int designHeight() {
    return std::max(twipsToPixels(kClientHeight), twipsToPixels(kBottomRowTop + kBottomRowHeight) + 2);
}

// `w` placed in the rows' area, given in the window's twips.
void placeInRows(QWidget* w, int left, int top, int width, int height) {
    place(w, left - kRowsLeft, top - kRowsTop, width, height);
}

} // namespace

PcnForm::PcnForm(SessionState& state, std::function<std::shared_ptr<const AerodromeIndex>()> aerodromes, Dialogs& dialogs,
                 char decimalSeparator, QWidget* parent)
    : QWidget(parent, Qt::Window), state_(state), aerodromes_(std::move(aerodromes)), dialogs_(dialogs),
      decimalSeparator_(decimalSeparator), openFile_(desktopFileOpener(state_)) {
    setObjectName(QStringLiteral("PCNForm"));
    setWindowTitle(QStringLiteral("Resistance de pistes."));
    if (parent) {
        setWindowIcon(parent->windowIcon());
    }
    ControlTree::setBackColor(this, kPavementWhite);
    QFont small = font(); // the main window's size: the twips layout was made for it
    small.setPointSize(8);
    setFont(small);

    // The copies of the main window's lists; ListeManex answers "is this code listed?".
    for (const auto& code : state_.lists.icaoCodes) {
        listeManex_.insert(code);
    }
    std::vector<SkippedLine> skipped;
    if (const auto file = loadAircraftPavement(dataFilePath(state_.dataFolder, kAircraftPavementFileName))) {
        aircraft_ = file->aircraft;
        skipped = file->skipped;
    }
    buildControls();
    buildGrid();
    buildDetails();
    buildExportControls();
    fitToScreen();
    slot_ = new JobSlot(this);
    new JobWindowGuard(this); // a close during the export stops it; the window goes after it
    new PavementCompareFrame(this, state_);
    QStringList problems;
    if (const auto file = resolveDataFile(state_.dataFolder, kAircraftPavementFileName);
        file && aircraft_.empty()) {
        // A file there that gives no aircraft (unreadable, empty, a header alone) opens the window
        // as a missing one does, without aircraft, and says why.
        problems << q(unusableFileHeading(kAircraftPavementFileName, unusableFile(*file)));
    }
    if (!skipped.empty()) {
        // Lines of the pavement file that belong to no aircraft are said, by number.
        QStringList numbers;
        for (const auto& line : skipped) {
            numbers << QString::number(line.lineNumber);
        }
        problems << QString::fromUtf8("%1 : ligne(s) ignorée(s) %2 (hors d'un bloc avion).")
                        .arg(QLatin1String(kAircraftPavementFileName), numbers.join(QStringLiteral(", ")));
    }
    for (const AircraftPavement& a : aircraft_) {
        // An aircraft the file does not give whole is listed but not judged; say which and why.
        if (!a.unreadable.empty()) {
            problems << QString::fromUtf8("%1, %2 ; «%3» n'est pas évalué.")
                            .arg(QLatin1String(kAircraftPavementFileName), q(a.unreadable), q(a.name));
        }
    }
    fileProblems_ = problems.join(QLatin1Char('\n'));
    if (!problems.isEmpty()) {
        showSummary(QString());
    }
    List1_->addItems([this] {
        QStringList items;
        for (const auto& code : state_.lists.icaoCodes) {
            items << q(code);
        }
        return items;
    }());
    for (const auto& code : state_.lists.iataCodes) {
        List2_->addItem(q(code));
    }
}

PcnForm::~PcnForm() = default;

void PcnForm::buildControls() {
    Text3_ = new QLineEdit(this);
    Text3_->setObjectName(QStringLiteral("Text3"));
    place(Text3_, 210, 210, 1245, 360);
    List1_ = new QListWidget(this);
    List1_->setObjectName(QStringLiteral("List1"));
    place(List1_, 195, 600, 1245, 8220);
    Text4_ = new QLineEdit(this);
    Text4_->setObjectName(QStringLiteral("Text4"));
    place(Text4_, 390, 210, 885, 360);
    ControlTree::setBackColor(Text4_, 0xC0FFC0);
    Text4_->hide();
    List2_ = new QListWidget(this);
    List2_->setObjectName(QStringLiteral("List2"));
    place(List2_, 390, 600, 885, 8220);
    ControlTree::setBackColor(List2_, 0xC0FFC0);
    List2_->hide();
    Command2_ = new QPushButton(QStringLiteral("-> IATA"), this);
    Command2_->setObjectName(QStringLiteral("Command2"));
    place(Command2_, 1650, 210, 1095, 360);
    Piste_ = new QListWidget(this);
    Piste_->setObjectName(QStringLiteral("Piste"));
    place(Piste_, 1650, 705, 1095, 2955);

    connect(Text3_, &QLineEdit::textChanged, this, [this] { Text3_Change(); });
    connect(Text4_, &QLineEdit::textChanged, this, [this] { Text4_Change(); });
    // A click on the row highlighted asks for it again (the window may show another cycle's
    // runways, or figures typed since). A selection made by code runs the handler as a click does.
    const auto byProgramToo = [](std::function<void()> click) {
        return ListHandlers{.click = std::move(click),
                            .currentRow = ClickOnCurrentRow::Runs,
                            .byProgram = SelectionByProgram::RunsHandler};
    };
    connectListHandlers(List1_, this, byProgramToo([this] { List1_Click(); }));
    connectListHandlers(List2_, this, byProgramToo([this] { List2_Click(); }));
    connectListHandlers(Piste_, this, byProgramToo([this] { Piste_Click(); }));
    connect(Command2_, &QPushButton::clicked, this, [this] { Command2_Click(); });

    // Runway fields: surface, published PCN (kept out of sight), number, size, the four letters
    // and the aerodrome's name.
    struct FieldPlace {
        int left, top, width, height;
    };
    const FieldPlace places[9] = {{2940, 210, 2145, 360},  {0, 0, 0, 0},          {5145, 210, 1095, 360},
                                  {2940, 630, 2145, 360},  {6555, 210, 510, 360}, {7275, 210, 510, 360},
                                  {8040, 210, 510, 360},   {8745, 210, 510, 360}, {2940, 1070, 3825, 315}};
    for (int i = 0; i < 9; ++i) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("RWYINF(%1)").arg(i));
        place(box, places[i].left, places[i].top, places[i].width, places[i].height);
        RWYINF_[static_cast<std::size_t>(i)] = box;
        const bool pcnPart = i == 2 || (i >= 4 && i <= 7);
        if (pcnPart) {
            ControlTree::setBackColor(box, 0x00FFFF);
            setPointSize(box, 12, true);
        } else {
            setPointSize(box, i == 8 ? 8.25 : 9.75, true);
        }
        // A text box: the box has the press and the release as well.
        connectLabelClicks(box, this,
                           {.press = [this, i] { RWYINF_MouseDown(i); },
                            .release = [this, i] { RWYINF_Click(i); },
                            .after = AfterClick::PassedOn});
        connect(box, &QLineEdit::textEdited, this, [this, i] { RWYINF_Change(i); });
    }
    RWYINF_[1]->hide();
    const char* captions[4] = {"Surface", "S/S", "Press Max", "Type Eval"};
    const char* tips[4] = {"Etat de la surface Flexible ou Rigide", "Catégorie du sous sol.",
                           "Pression maximale des pneus.", ""};
    const int lefts[4] = {6555, 7275, 8040, 8745};
    for (int i = 0; i < 4; ++i) {
        auto* caption = new QLabel(QString::fromUtf8(captions[i]), this);
        caption->setObjectName(QStringLiteral("Label1(%1)").arg(i));
        caption->setToolTip(QString::fromUtf8(tips[i]));
        place(caption, lefts[i] - 90, 0, 705, 210); // side by side, not over the next one
        setPointSize(caption, 7, false);
    }

    TexProg_ = new QLineEdit(QStringLiteral("Destination: "), this);
    TexProg_->setObjectName(QStringLiteral("TexProg"));
    TexProg_->setReadOnly(true);
    place(TexProg_, 6840, 1070, 7485, 315);
    ControlTree::setBackColor(TexProg_, kPavementBlue);
    ControlTree::setForeColor(TexProg_, 0xC0FFFF);

    LabnotinMan_ = new QLabel(QStringLiteral("Pas dans le Manex !!!!"), this);
    LabnotinMan_->setObjectName(QStringLiteral("LabnotinMan"));
    place(LabnotinMan_, 9660, 30, 5145, 360);
    ControlTree::setBackColor(LabnotinMan_, kCoulRouge);
    ControlTree::setForeColor(LabnotinMan_, 0x00FFFF);
    LabnotinMan_->hide();

    LabLim_ = new QLabel(QStringLiteral("/!\\ Pression Roues /!\\ "), this);
    LabLim_->setObjectName(QStringLiteral("LabLim"));
    place(LabLim_, 8745, 615, 1695, 225);
    // As wide as its caption in the window's font; the row has room on its right.
    LabLim_->resize(std::max(LabLim_->width(), LabLim_->fontMetrics().horizontalAdvance(LabLim_->text()) + 2),
                    LabLim_->height());
    ControlTree::setBackColor(LabLim_, kCoulRouge);
    ControlTree::setForeColor(LabLim_, 0x00FFFF);
    LabLim_->hide();

    LabPcnNote_ = new QLabel(this);
    LabPcnNote_->setObjectName(QStringLiteral("LabPcnNote"));
    LabPcnNote_->setTextFormat(Qt::PlainText); // it quotes the aerodrome file
    // To the window's right edge: a refused runway's note names its figure in full. Only
    // LabLim stands in that row, and never with a note of a runway that nothing judged.
    place(LabPcnNote_, 5145, 630, 9700, 360);
    ControlTree::setForeColor(LabPcnNote_, kCoulRouge);
    LabPcnNote_->hide();

    Command1_ = new QPushButton(QStringLiteral("Fermer"), this);
    Command1_->setObjectName(QStringLiteral("Command1"));
    place(Command1_, 13770, 8070, 1140, 1125);
    connect(Command1_, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

void PcnForm::buildGrid() {
    const char* headings[4] = {"Avion", "MRW", "Masse Max", "Marge OACI"};
    for (int c = 0; c < 4; ++c) {
        auto* heading = new QLabel(QString::fromUtf8(headings[c]), this);
        heading->setObjectName(QStringLiteral("LAB(%1)").arg(c));
        place(heading, kColumnLeft[c], kGridTop, kColumnWidth[c], 210);
        connectLabelClicks(heading, this, {.release = [this, c] { LAB_Click(c); }});
        LAB_[c] = heading;
    }
    LAB_[1]->setToolTip(QStringLiteral("Max Ramp Weight"));
    LAB_[3]->setToolTip(QString::fromUtf8("Marge admise par l'OACI en pratique."));
    LAB_[0]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label3_ = new QLabel(QStringLiteral("-- %"), this);
    Label3_->setObjectName(QStringLiteral("Label3"));
    place(Label3_, 8370, kGridTop, 600, 210); // right of the "Marge OACI" heading, which ends at 8355

    // The area of the rows; what it holds is placed in it below and in buildDetails and
    // buildExportControls, and it is sized once they are.
    GridRows_ = new QScrollArea(this);
    GridRows_->setObjectName(QStringLiteral("GridRows"));
    GridRows_->setFrameShape(QFrame::NoFrame);
    GridRows_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    GridRows_->setAutoFillBackground(false);
    GridRows_->viewport()->setAutoFillBackground(false);
    rows_ = new QWidget;
    rows_->setAutoFillBackground(false);
    GridRows_->setWidget(rows_);

    const int rows = static_cast<int>(aircraft_.size());
    for (int r = 0; r < rows; ++r) {
        const int top = kGridTop + kRowStep * (r + 1);
        for (int c = 0; c < 4; ++c) {
            const int k = 4 * r + 4 + c;
            auto* cell = new QLabel(rows_);
            cell->setObjectName(QStringLiteral("LAB(%1)").arg(k));
            placeInRows(cell, kColumnLeft[c], top, kColumnWidth[c], 210);
            if (c == 0) {
                cell->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            }
            ControlTree::setBackColor(cell, kPavementWhite);
            connectLabelClicks(cell, this, {.release = [this, k] { LAB_Click(k); }});
            LAB_[k] = cell;
        }
        auto* mark = new QLabel(QStringLiteral("Limitation Pression Roues"), rows_);
        mark->setObjectName(QStringLiteral("PR(%1)").arg(r));
        placeInRows(mark, kMarkLeft, top, 2200, 210);
        ControlTree::setBackColor(mark, kCoulRouge);
        ControlTree::setForeColor(mark, 0x00FFFF);
        mark->hide();
        PR_.push_back(mark);
    }

    FraHLP_ = new QGroupBox(rows_);
    FraHLP_->setObjectName(QStringLiteral("FraHLP"));
    // Under the last row's tyre mark; at the top of the rows' area when there is no aircraft.
    const int legendTop = rows > 0 ? kGridTop + kRowStep * rows + 500 : kRowsTop;
    placeInRows(FraHLP_, 6060, legendTop, 2835, 1185);
    const int legendBacks[5] = {kCoulVert, 0xFFFF80, kCoulJaune, kCoulOrange, kCoulRouge};
    const int legendTops[5] = {0, 225, 450, 660, 870};
    for (int i = 0; i < 5; ++i) {
        auto* entry = new QLabel(QString::fromUtf8(kPavementLegend[static_cast<std::size_t>(i)]), FraHLP_);
        entry->setObjectName(QStringLiteral("Label2(%1)").arg(i));
        // 225 twips high, down to the next entry's top: the entries lie one under the other.
        const int height = i < 4 ? std::min(225, legendTops[i + 1] - legendTops[i]) : 225;
        place(entry, 30, legendTops[i] + 60, 2775, height);
        ControlTree::setBackColor(entry, legendBacks[i]);
        if (i == 4) {
            ControlTree::setForeColor(entry, kPavementWhite);
        }
        Label2_[static_cast<std::size_t>(i)] = entry;
    }
    FraHLP_->hide();
}

void PcnForm::buildDetails() {
    // The reference table at the right of the window: one mass box sized for "999.9" (tonnes),
    // then four flexible and four rigid ACN boxes sized for "999".
    const QFontMetrics boxes(font());
    QFont headingFont = font();
    headingFont.setPointSizeF(7);
    const QFontMetrics headings(headingFont);
    const int massWidth = std::max(boxes.horizontalAdvance(QStringLiteral("999.9")) + 14,
                                   headings.horizontalAdvance(QStringLiteral("Masses Ref")) + 4);
    const int acnWidth = boxes.horizontalAdvance(QStringLiteral("999")) + 14;
    const int gap = 1;
    const int tableWidth = massWidth + gap + 8 * (acnWidth + gap);
    const int tableLeft = twipsToPixels(kClientWidth) - 8 - tableWidth; // in the window
    const int detailsLeft = twipsToPixels(2820);
    const int detailsTop = twipsToPixels(kDetailsTop + kHeadingsHeight);
    const int boxHeight = twipsToPixels(330);

    Frame1_ = new QGroupBox(this);
    Frame1_->setObjectName(QStringLiteral("Frame1"));
    Frame1_->setGeometry(detailsLeft, detailsTop, twipsToPixels(kClientWidth) - 4 - detailsLeft,
                         twipsToPixels(kDetailsHeight));
    ControlTree::setBackColor(Frame1_, kPavementWhite);
    // Name, MRW and tyre pressure side by side; the OEW apart at the far left; the three
    // reference rows (mass, four flexible, four rigid ACN) under the headings of Frame2.
    const auto box = [this, boxHeight](int index, int left, int top, int width) {
        auto* b = new QLineEdit(Frame1_);
        b->setObjectName(QStringLiteral("DataAvion(%1)").arg(index));
        b->setReadOnly(true);
        b->setGeometry(left, top, width, boxHeight);
        DataAvion_[static_cast<std::size_t>(index)] = b;
    };
    box(0, twipsToPixels(1100), 2, twipsToPixels(2300));
    box(1, twipsToPixels(3450), 2, twipsToPixels(800));
    box(2, twipsToPixels(4300), 2, twipsToPixels(700));
    box(30, 0, twipsToPixels(720), twipsToPixels(1000));
    const int tableInFrame = tableLeft - detailsLeft;
    for (int r = 0; r < 3; ++r) {
        const int top = 2 + (boxHeight + 1) * r;
        box(r == 0 ? 3 : (r == 1 ? 12 : 21), tableInFrame, top, massWidth);
        for (int i = 0; i < 8; ++i) {
            const int index = 9 * r + 4 + i;
            box(index, tableInFrame + massWidth + gap + (acnWidth + gap) * i, top, acnWidth);
            if (i < 4) {
                ControlTree::setBackColor(DataAvion_[static_cast<std::size_t>(index)], 0xC0E0FF);
            }
        }
    }
    Text1_ = new QPlainTextEdit(Frame1_);
    Text1_->setObjectName(QStringLiteral("Text1"));
    Text1_->setReadOnly(true);
    const int textLeft = twipsToPixels(1100);
    Text1_->setGeometry(textLeft, twipsToPixels(390), tableInFrame - 6 - textLeft, twipsToPixels(690));
    Frame1_->hide();

    Frame2_ = new QGroupBox(this);
    Frame2_->setObjectName(QStringLiteral("Frame2"));
    Frame2_->setGeometry(tableLeft, twipsToPixels(kDetailsTop), tableWidth, twipsToPixels(kHeadingsHeight));
    const auto heading = [this, &headingFont](std::map<int, QLabel*>& array, const char* name, int index,
                                              const QString& caption, int left, int top, int width) {
        auto* l = new QLabel(caption, Frame2_);
        l->setObjectName(QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index));
        l->setFont(headingFont);
        l->setGeometry(left, top, width, twipsToPixels(195));
        array[index] = l;
    };
    const int acnLeft = massWidth + gap;
    heading(Label4_, "Label4", 4, QStringLiteral("Masses Ref"), 0, 0, massWidth);
    heading(Label4_, "Label4", 0, QStringLiteral("ACN Piste Souple"), acnLeft, 0, 4 * (acnWidth + gap));
    heading(Label4_, "Label4", 1, QStringLiteral("ACN Piste Rigide"), acnLeft + 4 * (acnWidth + gap), 0,
            4 * (acnWidth + gap));
    for (int i = 0; i < 8; ++i) {
        heading(Labl_, "Labl", 4 + i, QString(QChar('A' + i % 4)), acnLeft + (acnWidth + gap) * i,
                twipsToPixels(200), acnWidth);
        Labl_[4 + i]->setAlignment(Qt::AlignCenter);
    }

    Label6_ = new QLabel(QStringLiteral("OACI Annexe 14, Revision juil 2016."), this);
    Label6_->setObjectName(QStringLiteral("Label6"));
    // Under the details, at the right.
    Label6_->setGeometry(Frame1_->geometry().right() - twipsToPixels(3195), Frame1_->geometry().bottom() + 2,
                         twipsToPixels(3195), twipsToPixels(225));
    Label6_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ControlTree::setForeColor(Label6_, 0xC0C0C0);
    Label6_->hide();
    // Beside the rows, right of their area, so that it is in view wherever the rows are scrolled:
    // the details' place at (10500, 1980) is taken, and the rows' area holds the export boxes.
    LabTol_ = new FixedLinesLabel(
        4, QString::fromUtf8("La tolérance peut être demandée pour une masse inférieure à ..."), this);
    LabTol_->setObjectName(QStringLiteral("LabTol"));
    LabTol_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const int tolLeft = twipsToPixels(kRowsRight + 60);
    LabTol_->setGeometry(tolLeft, twipsToPixels(kRowsTop), twipsToPixels(kClientWidth - 60) - tolLeft,
                         LabTol_->height());
    ControlTree::setBackColor(LabTol_, kCoulOrange);
    LabTol_->hide();
}

void PcnForm::buildExportControls() {
    auto* first = new QCheckBox(QStringLiteral("Export"), rows_);
    first->setObjectName(QStringLiteral("ChExport(0)"));
    first->setChecked(true);
    placeInRows(first, kExportLeft, kRowsTop, kExportWidth, 225);
    first->hide();
    ChExport_.push_back(first);

    LabTousAucun_ = new QLabel(QStringLiteral("Tous / Aucun"), rows_);
    LabTousAucun_->setObjectName(QStringLiteral("LabTousAucun"));
    placeInRows(LabTousAucun_, kExportLeft, kRowsTop, 1185, 225); // under the last row once prepared
    ControlTree::setBackColor(LabTousAucun_, 0x800000);
    ControlTree::setForeColor(LabTousAucun_, kPavementWhite);
    connectLabelClicks(LabTousAucun_, this, {.release = [this] { LabTousAucun_Click(); }});
    LabTousAucun_->hide();

    Command3_ = new QPushButton(QStringLiteral("Exporter"), this);
    Command3_->setObjectName(QStringLiteral("Command3"));
    place(Command3_, 210, kExportButtonTop, 1215, 375);
    Command3_->hide();
    connect(Command3_, &QPushButton::clicked, this, [this] { Command3_Click(); });

    ChSTOP_ = new QCheckBox(QStringLiteral("Stop"), this);
    ChSTOP_->setObjectName(QStringLiteral("ChSTOP"));
    place(ChSTOP_, 4860, kExportButtonTop, 765, 375);
    ChSTOP_->hide();

    FraEXP_ = new QGroupBox(this);
    FraEXP_->setObjectName(QStringLiteral("FraEXP"));
    place(FraEXP_, 1500, kBottomRowTop, 3300, kBottomRowHeight);
    Check1_ = new QCheckBox(QString::fromUtf8("ne pas étudier si inférieure à..."), FraEXP_);
    Check1_->setObjectName(QStringLiteral("Check1"));
    place(Check1_, 60, 30, 3200, 240);
    Text5_[0] = new QLineEdit(QStringLiteral("1500"), FraEXP_);
    Text5_[0]->setObjectName(QStringLiteral("Text5(0)"));
    place(Text5_[0], 60, 300, 900, 330);
    auto* by = new QLabel(QStringLiteral("X"), FraEXP_);
    by->setObjectName(QStringLiteral("Label5"));
    place(by, 1050, 330, 200, 240);
    Text5_[1] = new QLineEdit(QStringLiteral("30"), FraEXP_);
    Text5_[1]->setObjectName(QStringLiteral("Text5(1)"));
    place(Text5_[1], 1350, 300, 900, 330);
    FraEXP_->hide();

    // The export's progress and summary, and what the pavement file lacks, right of "Stop" (which
    // stays clickable while they change) and left of "Comparer".
    // Its lines scroll up and down in their place when they are more than it holds (one problem
    // of the pavement file a line); the view shows and hides with the label.
    LabBilanView_ = new QScrollArea(this);
    LabBilanView_->setObjectName(QStringLiteral("LabBilanView"));
    LabBilanView_->setFrameShape(QFrame::NoFrame);
    LabBilanView_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    LabBilanView_->setWidgetResizable(true);
    LabBilan_ = new QLabel;
    LabBilan_->setObjectName(QStringLiteral("LabBilan"));
    LabBilan_->setWordWrap(true);
    LabBilan_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LabBilanView_->setWidget(LabBilan_);
    place(LabBilanView_, 5700, kSummaryTop, 6780, 600);
    LabBilanView_->setAutoFillBackground(false);
    LabBilanView_->viewport()->setAutoFillBackground(false);
    LabBilan_->hide();
    LabBilanView_->hide();
    LabBilan_->installEventFilter(this);
}

void PcnForm::fitToScreen() {
    // The rows' area holds every row, the legend under them, and the "Tous / Aucun" label at its
    // lowest place, under the last row.
    const int bottom =
        std::max(FraHLP_->geometry().bottom(),
                 PR_.empty() ? 0 : PR_.back()->geometry().bottom() + 20 + LabTousAucun_->height());
    rows_->resize(twipsToPixels(kRowsRight - kRowsLeft) - GridRows_->verticalScrollBar()->sizeHint().width(),
                  bottom + 1);
    // The window takes the height its rows need, at least its design height, and at most what the
    // screen leaves under the title bar: a long fleet scrolls in the rows' area.
    const int needed = twipsToPixels(kRowsTop) + rows_->height() + twipsToPixels(kBottomRowHeight) + 4;
    int height = std::max(designHeight(), needed);
    const QWidget* parent = parentWidget();
    if (QScreen* shown = parent ? parent->screen() : QGuiApplication::primaryScreen()) {
        height = std::min(height, shown->availableGeometry().height() - kTitleBarPixels);
    }
    resize(twipsToPixels(kClientWidth), height);
    placeToHeight();
}

void PcnForm::placeToHeight() {
    // What stands on the bottom row keeps its distance to the window's bottom edge; the lists and
    // the rows' area take the height between.
    const int shift = height() - designHeight();
    const auto down = [shift](QWidget* w, int designTop) {
        w->move(w->x(), twipsToPixels(designTop) + shift);
    };
    down(Command3_, kExportButtonTop);
    down(ChSTOP_, kExportButtonTop);
    down(FraEXP_, kBottomRowTop);
    down(LabBilanView_, kSummaryTop);
    for (QListWidget* list : {List1_, List2_}) {
        list->resize(list->width(), std::max(0, twipsToPixels(kListHeight) + shift));
    }
    const int rowsTop = twipsToPixels(kRowsTop);
    GridRows_->setGeometry(twipsToPixels(kRowsLeft), rowsTop, twipsToPixels(kRowsRight - kRowsLeft),
                           std::max(0, FraEXP_->y() - 2 - rowsTop));
}

void PcnForm::standBeside(QWidget* frame) {
    beside_ = frame;
    frame->move(twipsToPixels(kClientWidth), frame->y());
    frame->installEventFilter(this);
    fitWidth();
}

void PcnForm::fitWidth() {
    const int width = beside_ && !beside_->isHidden() ? beside_->geometry().right() + 1 + twipsToPixels(60)
                                                      : twipsToPixels(kClientWidth);
    if (width == this->width()) {
        return;
    }
    resize(width, height());
    if (!isVisible() || !screen()) {
        return;
    }
    const QRect room = screen()->availableGeometry();
    const QRect outer = frameGeometry();
    if (outer.right() > room.right()) {
        move(std::max(room.left(), outer.left() - (outer.right() - room.right())), outer.top());
    }
}

void PcnForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (GridRows_) {
        placeToHeight();
    }
}

void PcnForm::showSummary(const QString& summary) {
    // Under the summary's first line (the export's progress or its counts), the problems of the
    // pavement file, then the rest of the summary: every runway it refused.
    QStringList lines;
    if (!summary.isEmpty()) {
        lines = summary.split(QLatin1Char('\n'));
    }
    if (!fileProblems_.isEmpty()) {
        lines.insert(std::min<qsizetype>(1, lines.size()), fileProblems_);
    }
    LabBilan_->setText(lines.join(QLatin1Char('\n')));
    LabBilan_->setVisible(!lines.isEmpty());
}

void PcnForm::paintCell(QLabel* label, const PavementCell& cell) {
    label->setText(q(cell.caption));
    ControlTree::setBackColor(label, cell.backColour);
    ControlTree::setForeColor(label, cell.textColour);
    setBold(label, cell.bold);
    label->setProperty("tag", q(cell.tag));
}

void PcnForm::LAB_Click(int index) {
    const int row = index / 4 - 1;
    Frame1_->show();
    Label6_->show();
    Frame2_->show();
    LabTol_->hide();
    if (row < 0 || row >= static_cast<int>(aircraft_.size())) {
        return;
    }
    showAircraftDetails(row);
    const QColor back = ControlTree::backColor(LAB_.at(4 * row + 7));
    LabTol_->setVisible(back == fromWindowsColor(kCoulJaune) || back == fromWindowsColor(kCoulOrange));
}

void PcnForm::showAircraftDetails(int row) {
    const AircraftPavement& a = aircraft_[static_cast<std::size_t>(row)];
    for (QLineEdit* b : DataAvion_) {
        b->clear();
        setBold(b, false);
    }
    const auto set = [this](int i, const std::string& text) {
        fillLineEdit(DataAvion_[static_cast<std::size_t>(i)], q(text));
    };
    set(0, a.name);
    set(1, a.mrwT);
    set(2, a.tyrePressureMpa);
    set(30, a.oewT);
    const PavementRow* rows[3] = {&a.row1, &a.row2, &a.row3};
    for (int r = 0; r < 3; ++r) {
        if (r == 2 && !a.threeRows) {
            break;
        }
        if (r != 1) {
            set(9 * r + 3, rows[r]->massT);
        }
        for (int i = 0; i < 8; ++i) {
            set(9 * r + 4 + i, rows[r]->acn[static_cast<std::size_t>(i)]);
        }
    }
    DataAvion_[12]->setProperty("tag", q(a.row2.massT)); // the row-2 mass list, as written
    DataAvion_[12]->setToolTip(q(a.row2.massT));
    for (auto& [i, l] : Labl_) {
        setBold(l, false);
    }
    setBold(Label4_[0], false);
    setBold(Label4_[1], false);

    if (!a.unreadable.empty()) {
        Text1_->setPlainText(q(std::string(kAircraftPavementFileName) + ", " + a.unreadable + " : non évalué."));
        return; // the block is not whole: nothing is computed on it
    }
    const PavementClassification runway = classification();
    if (runway.number.empty()) {
        return; // no classification: the record only
    }
    const WeightLimit limit = CalculeLimitePCN(a, runway, tyreLimit_, decimalSeparator_);
    tyreLimit_ = limit.tyreLimitText;
    set(12, limit.segmentLowerMassText);
    Text1_->setPlainText(q(limit.summary).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    LabLim_->setVisible(limit.tyreWarning);
    LabTol_->setText(q(limit.notice));
    if (limit.boldPavement >= 0) {
        setBold(Label4_[limit.boldPavement], true);
        if (limit.boldSubgrade >= 0) {
            const int column = 4 * limit.boldPavement + limit.boldSubgrade;
            setBold(Labl_[4 + column], true);
            for (int r = 0; r < 3; ++r) {
                setBold(DataAvion_[static_cast<std::size_t>(9 * r + 4 + column)], true);
            }
        }
    }
}

void PcnForm::LabTousAucun_Click() {
    for (QCheckBox* box : ChExport_) {
        box->setChecked(!box->isChecked());
    }
}

void PcnForm::Command1_Click() { close(); }

void PcnForm::Command2_Click() {
    const bool iata = Text4_->isHidden();
    Text4_->setVisible(iata);
    List2_->setVisible(iata);
    Text3_->setVisible(!iata);
    List1_->setVisible(!iata);
    Command2_->setText(iata ? QStringLiteral("-> OACI") : QStringLiteral("-> IATA"));
}

bool PcnForm::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == LabBilan_ && (type == QEvent::ShowToParent || type == QEvent::HideToParent)) {
        LabBilanView_->setVisible(!LabBilan_->isHidden());
    }
    if (watched == beside_ && (type == QEvent::ShowToParent || type == QEvent::HideToParent)) {
        fitWidth();
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace orb
