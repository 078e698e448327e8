/*
 * Builds a window that translates a pasted list of aerodrome codes and hands lists on to other
 * windows. Text1 holds the working list; a translation reads it once, answers from a copied lookup
 * and writes Text2 and Text5, while the sort rewrites Text1 itself. Progress lets events run, so
 * other clicks can arrive in the middle of a translation: the job slot refuses a second start, and
 * the commands that would change the list ask listBusy first. The remaining commands go to the
 * status query object or leave as signals for the owner.
 */
#include "aerodromes/ui/ListToolWindow.h"

#include "common/ui/JobWindowGuard.h"
#include "common/ui/LabelClicks.h"
#include "common/ui/QtText.h"
#include "common/ui/ScrolledColumn.h"
#include "common/ui/WindowLock.h"
#include "fleetstatus/ui/StatusQueryCommands.h"

#include <algorithm>

#include "platform/WaitCursor.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QVBoxLayout>

namespace orb {
namespace {

// Qt text boxes separate lines with a bare LF, while the list functions give CR LF. Text coming
// back from them passes through here before it is shown; listText does the opposite conversion.
QString fromCrLf(QString text) { return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

// This name fills the start of the message the user gets when a second job is refused, so it must
// read as the subject of the sentence « … est déjà en cours. ».
const LongJob kTranslation("La traduction de la liste");


// The action labels drawn as buttons: white on dark blue, greyed when their feature is off.
const QString kActionLabelStyle = QStringLiteral("QLabel { background-color: rgb(0, 0, 64); color: white; padding: 2px; }"
                                                 "QLabel:disabled { color: rgb(128, 128, 160); }");
const QString kListBoxStyle = QStringLiteral("QPlainTextEdit { background-color: rgb(224, 224, 224); }");

// Captions of Label1(0..20) in index order; 19 is shown only after a translation.
const std::map<int, QString>& actionCaptions() {
    // The map is built on the first call and its keys are the numbers that Label1_Click switches
    // on. A number added here also gets a label in buildControls, but appears in the layout only
    // if it is added to one of the columns there.
    static const std::map<int, QString> captions = {
        {0, QStringLiteral("Liste PPale")},
        {1, QStringLiteral("ETOPS")},
        {2, QStringLiteral("Security RED")},
        {3, QStringLiteral("Security Orange")},
        {4, QStringLiteral("Infra 0")},
        {5, QStringLiteral("Infra 1")},
        {6, QStringLiteral("Infra 2")},
        {7, QStringLiteral("Infra 3")},
        {8, QString::fromUtf8("Sélectionner")},
        {9, QString::fromUtf8("Sélectionner")},
        {10, QStringLiteral("Reco B")},
        {11, QStringLiteral("Reco C")},
        {12, QString::fromUtf8("Appui O²")},
        {13, QStringLiteral("Envoyer dans liste KML Orbelin")},
        {14, QStringLiteral("Fermer")},
        {15, QStringLiteral("GO")},
        {16, QStringLiteral("Envoyer dans liste Principale ")},
        {17, QStringLiteral("CLS")},
        {18, QString::fromUtf8("Dossier d'étiquettes")},
        {19, QStringLiteral("Affichage")},
        {20, QStringLiteral("*")},
    };
    return captions;
}

// The picture that starts a translation: a list turning into a second list.
QPixmap translatePicture() {
    QPixmap pixmap(80, 71);
    // A new pixmap has undefined content, so it is cleared before painting; the transparent fill
    // lets the window's background show around the drawing.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 0, 64), 2));
    // Draws four lines on each side, at y = 14, 28, 42 and 56, leaving x from 22 to 58 free for
    // the arrow, which spans 28 to 54 and is symmetric about y = 35.
    for (int y = 14; y <= 56; y += 14) {
        painter.drawLine(6, y, 22, y);
        painter.drawLine(58, y, 74, y);
    }
    QPainterPath arrow;
    arrow.moveTo(28, 30);
    arrow.lineTo(42, 30);
    arrow.lineTo(42, 22);
    arrow.lineTo(54, 35);
    arrow.lineTo(42, 48);
    arrow.lineTo(42, 40);
    arrow.lineTo(28, 40);
    arrow.closeSubpath();
    painter.fillPath(arrow, QColor(0, 128, 0));
    return pixmap;
}

} // namespace

ListToolWindow::ListToolWindow(const SessionState& state, std::function<const AerodromeIndex&()> aerodromes,
                               Dialogs& dialogs, QWidget* parent)
    : QWidget(parent, Qt::Window), state_(state), aerodromes_(std::move(aerodromes)), dialogs_(dialogs) {
    setObjectName(QStringLiteral("NomTerrain"));
    setWindowTitle(QString::fromUtf8("Exportation des données"));
    // The controls come first: the stop callback of the slot ticks ChSTOP_ and showCycle writes
    // Label6_, and both pointers are null until buildControls has run.
    buildControls();
    slot_ = new JobSlot(this, [this] { ChSTOP_->setChecked(true); });
    new JobWindowGuard(this); // a close during a translation stops it; the window goes after it
    showCycle();
}

void ListToolWindow::showCycle() { Label6_->setText(QStringLiteral("Cycle ") + q(state_.currentCycle)); }

// Makes a label that works as a button. The command runs on the mouse press, not on the release.
// The label starts as a child of the window; adding it to the layout of a frame moves it into that
// frame.
QLabel* ListToolWindow::clickLabel(const QString& name, const QString& caption, std::function<void()> onClick) {
    auto* label = new QLabel(caption, this);
    label->setObjectName(name);
    label->setCursor(Qt::PointingHandCursor);
    connectLabelClicks(label, this, {.press = std::move(onClick)});
    return label;
}

void ListToolWindow::buildControls() {
    // The action labels. "Affichage" (19) has no command: it stays disabled, hidden until a
    // translation shows it.
    for (const auto& [index, caption] : actionCaptions()) {
        // The handler keeps its own copy of the number, since the structured binding ends with
        // each turn of the loop while the handler lives as long as the label.
        QLabel* label = clickLabel(QStringLiteral("Label1(%1)").arg(index), caption, [this, i = index] { Label1_Click(i); });
        label->setStyleSheet(kActionLabelStyle);
        label->setAlignment(Qt::AlignCenter);
        const auto& queries = StatusQueryCommands::indexes();
        // A label is enabled only when Label1_Click has a case for it or the status query lists
        // its number. A new case in the switch therefore also needs its number here, or the click
        // is dropped by the enabled test.
        label->setEnabled(index == 8 || index == 9 || index == 13 || index == 14 || index == 16 || index == 18 ||
                          std::find(queries.begin(), queries.end(), index) != queries.end());
        Label1_[index] = label;
    }
    Label1_[19]->hide();
    Label1_[20]->setToolTip(QString::fromUtf8("Statuts 1 étoile"));

    QLabel* label8 = clickLabel(QStringLiteral("Label8"), QStringLiteral("Statut / Avion"), [this] { Label8_Click(); });
    // The FMS data sets and the programme lists are built by their own features.
    QLabel* label5 = clickLabel(QStringLiteral("Label5"), QStringLiteral("Nav Database"), [this] { emit navDatabaseAsked(); });
    label5->setToolTip(QStringLiteral("FMS / AMM / ZIRPEL"));
    QLabel* label3 = clickLabel(QStringLiteral("Label3"), QStringLiteral("Programme"), [this] { emit programmeListsAsked(); });
    for (QLabel* label : {label8, label5, label3}) {
        label->setStyleSheet(kActionLabelStyle);
        label->setAlignment(Qt::AlignCenter);
    }

    // Text1 is the working list of the window: the translation reads it, the sort replaces it, and
    // the hand-over commands send its content. Its lines do not wrap, so one line on screen is one
    // entry.
    Text1_ = new QPlainTextEdit(this);
    Text1_->setObjectName(QStringLiteral("Text1"));
    Text1_->setStyleSheet(kListBoxStyle);
    Text1_->setLineWrapMode(QPlainTextEdit::NoWrap);
    Text1_->setFixedWidth(90);
    Label2_ = new QLabel(QStringLiteral("---"), this);
    Label2_->setObjectName(QStringLiteral("Label2"));
    Label6_ = new QLabel(this);
    Label6_->setObjectName(QStringLiteral("Label6"));

    // Option1: the modes, shown top to bottom as the window lays them out; 4 is never shown.
    for (int i = 0; i <= 4; ++i) {
        // The button number is the numeric value of the ListToolMode it stands for, and mode() and
        // setMode() cast between the two. Reordering that enumeration would change which mode each
        // button selects.
        auto* option = new QRadioButton(q(std::string(listToolModeCaption(static_cast<ListToolMode>(i)))), this);
        option->setObjectName(QStringLiteral("Option1(%1)").arg(i));
        Option1_[i] = option;
    }
    // Hidden but still a member of the exclusive group, so setMode can check it. A click on a
    // visible mode then unchecks it, as radio buttons under one parent exclude each other.
    Option1_[4]->hide();
    Option1_[1]->setChecked(true);

    Image1_ = clickLabel(QStringLiteral("Image1"), QString(), [this] { Image1_Click(); });
    Image1_->setPixmap(translatePicture());
    Image1_->setToolTip(QStringLiteral("Traduire la liste"));
    ChSTOP_ = new QCheckBox(QStringLiteral("Stop"), this);
    ChSTOP_->setObjectName(QStringLiteral("ChSTOP"));

    Text2_ = new QPlainTextEdit(this);
    Text2_->setObjectName(QStringLiteral("Text2"));
    Text5_ = new QPlainTextEdit(this);
    Text5_->setObjectName(QStringLiteral("Text5"));
    // Both output boxes share one cell of the output grid, so they are styled alike and one is
    // hidden whenever the other is shown. Text2 is the one seen at the opening.
    for (QPlainTextEdit* box : {Text2_, Text5_}) {
        box->setStyleSheet(kListBoxStyle);
        box->setLineWrapMode(QPlainTextEdit::NoWrap);
        box->setMinimumWidth(243);
    }
    Text5_->hide();

    QLabel* trier = clickLabel(QStringLiteral("Label7(1)"), QStringLiteral("Trier"), [this] { Label7_Click(); });
    trier->setStyleSheet(kActionLabelStyle);
    trier->setAlignment(Qt::AlignCenter);
    // This list is never placed in a layout nor shown here; the sort fills it with the same
    // entries it writes to Text1.
    List2_ = new QListWidget(this);
    List2_->setObjectName(QStringLiteral("List2"));
    List2_->hide();

    auto* check2 = new QCheckBox(QStringLiteral("Ajouter"), this);
    check2->setObjectName(QStringLiteral("Check2"));
    auto* titles = new QVBoxLayout;
    for (int i = 0; i < 2; ++i) {
        auto* title = new QLineEdit(this);
        title->setObjectName(QStringLiteral("Text4(%1)").arg(i));
        titles->addWidget(title);
    }

    // Frame4: the status query's aircraft types and status kinds (StatusQueryCommands).
    Frame4_ = new QGroupBox(this);
    Frame4_->setObjectName(QStringLiteral("Frame4"));
    auto* frame4 = new QVBoxLayout(Frame4_);
    static const std::map<int, const char*> kTypes = {{0, "318"}, {1, "319"}, {2, "320"}, {3, "321"}, {4, "330"},
                                                      {5, ""},    {6, "787"}, {7, ""},    {8, "772"}, {9, "773"},
                                                      {10, "77F"}, {11, ""},  {12, "350"}};
    // The order of this list is the order on screen, while the number in the object name
    // identifies the type: 12 (« 350 ») comes between 4 and 6. The numbers 5, 7 and 11 have no
    // caption and stay hidden, but boxes with their names exist. Each number used must be a key of
    // kTypes, because at() throws otherwise.
    for (const int i : {0, 1, 2, 3, 4, 12, 6, 8, 9, 10, 5, 7, 11}) {
        auto* box = new QCheckBox(QString::fromLatin1(kTypes.at(i)), Frame4_);
        box->setObjectName(QStringLiteral("ChAvion(%1)").arg(i));
        box->setVisible(i != 5 && i != 7 && i != 11);
        frame4->addWidget(box);
    }
    // Adding the label to this layout makes Frame4 its parent, so « GO », and « CLS » further
    // down, appear and disappear with the panel although they were created as children of the
    // window.
    frame4->addWidget(Label1_[15]);
    static const std::map<int, const char*> kKinds = {{0, "Infra 0"}, {1, "Infra 1"}, {2, "Infra 2"}, {3, "Infra 3"},
                                                      {4, "IGO34"},   {5, "RCF"},     {6, "ERA"}};
    for (const int i : {3, 2, 5, 6, 1, 0, 4}) {
        auto* box = new QCheckBox(QString::fromLatin1(kKinds.at(i)), Frame4_);
        box->setObjectName(QStringLiteral("Chstatus(%1)").arg(i));
        frame4->addWidget(box);
    }
    frame4->addWidget(Label1_[17]);
    Frame4_->hide();
    // Created only now, when the list, the action labels, Check2 and the boxes of Frame4 exist,
    // because it receives the window itself and works on its controls.
    queries_ = new StatusQueryCommands(*this, state_, dialogs_, this);

    // Frame1 and Frame2: the programme lists by aircraft type and role.
    Frame1_ = new QGroupBox(this);
    Frame1_->setObjectName(QStringLiteral("Frame1"));
    auto* frame1 = new QVBoxLayout(Frame1_);
    static const std::map<int, const char*> kSlots = {{0, "777 300"}, {1, "777 Cgo"}, {2, "777 200"}, {3, "787"},
                                                      {4, "744 Cgo"}, {5, "318"},     {6, "319"},     {7, "320"},
                                                      {8, "321"},     {9, "332"},     {10, "343"},    {11, "388"},
                                                      {12, "359"}};
    // As in Frame4, position and number are separate: the first button is TypeAV(2), « 777 200 ».
    // The numbers 4, 10 and 11 are built but hidden. Having Frame1 as parent keeps these buttons
    // in an exclusive group apart from the translation modes and from the roles of Frame2.
    for (const int i : {2, 0, 1, 3, 5, 6, 7, 8, 9, 12, 4, 10, 11}) {
        auto* option = new QRadioButton(QString::fromLatin1(kSlots.at(i)), Frame1_);
        option->setObjectName(QStringLiteral("TypeAV(%1)").arg(i));
        option->setVisible(i != 4 && i != 10 && i != 11);
        frame1->addWidget(option);
    }
    Frame1_->hide();
    Frame2_ = new QGroupBox(this);
    Frame2_->setObjectName(QStringLiteral("Frame2"));
    auto* frame2 = new QVBoxLayout(Frame2_);
    const char* roles[] = {"Destination", "Deg 1+2", "Deg 3+4", "Deg 5+"};
    for (int i = 0; i < 4; ++i) {
        auto* option = new QRadioButton(QString::fromLatin1(roles[i]), Frame2_);
        option->setObjectName(QStringLiteral("TypeARP(%1)").arg(i));
        frame2->addWidget(option);
    }
    QLabel* label4 = clickLabel(QStringLiteral("Label4"), QStringLiteral("GO"), [this] { emit programmeGoAsked(); });
    // clickLabel made the label a child of the window; it moves into Frame2 so that it is hidden
    // and shown with the role buttons.
    label4->setParent(Frame2_);
    auto* check1 = new QCheckBox(QStringLiteral("Ajouter"), Frame2_);
    check1->setObjectName(QStringLiteral("Check1"));
    frame2->addWidget(label4);
    frame2->addWidget(check1);
    Frame2_->hide();
    // Frame3: the FMS data sets, filled by their own feature.
    Frame3_ = new QGroupBox(this);
    Frame3_->setObjectName(QStringLiteral("Frame3"));
    auto* frame3 = new QVBoxLayout(Frame3_);
    auto* btnData = new QLabel(QStringLiteral("BO"), Frame3_);
    btnData->setObjectName(QStringLiteral("BTNDATA(0)"));
    auto* dataList = new QListWidget(Frame3_);
    dataList->setObjectName(QStringLiteral("List1(0)"));
    dataList->hide();
    frame3->addWidget(btnData);
    frame3->addWidget(dataList);
    Frame3_->hide();
    // The per-type programme columns, one per aircraft type, never shown.
    auto* slotBox = new QLineEdit(this);
    slotBox->setObjectName(QStringLiteral("Text3"));
    slotBox->hide();
    // The numbers 0 to 12 are those of the TypeAV buttons. Each gets four lists and four text
    // boxes, 104 hidden widgets in all, with no member pointing to them: they can only be reached
    // by object name, such as DESTI(3) or TDeg12(3), so the names must not change.
    for (int i = 0; i <= 12; ++i) {
        for (const char* name : {"DESTI", "DEG12", "DEG34", "DEG5"}) {
            auto* list = new QListWidget(this);
            list->setObjectName(QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i));
            list->hide();
        }
        for (const char* name : {"TDesti", "TDeg12", "TDeg34", "TDEG5"}) {
            auto* box = new QPlainTextEdit(this);
            box->setObjectName(QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i));
            box->hide();
        }
    }

    // Layout: actions, the list, the modes and the picture, the outputs, the side panels.
    auto* actions = new QVBoxLayout;
    // The other action labels are placed elsewhere: 15 and 17 in Frame4, 9 over the list, 13, 16,
    // 18 and 19 under the modes, 8 over the output and 14 under the side panels. Together these
    // places hold each of the 21 labels once.
    for (const int i : {0, 1, 2, 3, 4, 5, 6, 7, 10, 11, 12, 20}) {
        actions->addWidget(Label1_[i]);
    }
    actions->addSpacing(12);
    for (QLabel* label : {label8, label5, label3}) {
        actions->addWidget(label);
    }
    actions->addStretch(1);
    actions->addWidget(check2);
    actions->addWidget(trier);

    auto* listColumn = new QVBoxLayout;
    listColumn->addWidget(Label1_[9]);
    listColumn->addLayout(titles);
    listColumn->addWidget(Text1_, 1);
    listColumn->addWidget(Label2_);

    auto* modeColumn = new QVBoxLayout;
    modeColumn->addWidget(Label6_);
    modeColumn->addSpacing(24);
    for (const int i : {3, 0, 2, 1, 4}) {
        modeColumn->addWidget(Option1_[i]);
    }
    modeColumn->addSpacing(12);
    modeColumn->addWidget(Image1_, 0, Qt::AlignHCenter);
    modeColumn->addWidget(ChSTOP_, 0, Qt::AlignHCenter);
    modeColumn->addStretch(1);
    for (const int i : {13, 16, 18, 19}) {
        modeColumn->addWidget(Label1_[i]);
    }

    auto* outputColumn = new QGridLayout;
    outputColumn->addWidget(Label1_[8], 0, 0);
    // Text2 and Text5 occupy the same cell on purpose; showing both at once would draw one over
    // the other.
    outputColumn->addWidget(Text2_, 1, 0);
    outputColumn->addWidget(Text5_, 1, 0);
    outputColumn->setRowStretch(1, 1);

    // The side panels scroll up and down in their column when they outgrow the window's height (a
    // cycle's FMS data sets are one line each); "Fermer" stays under them.
    auto* sidePanels = new QWidget;
    auto* panels = new QVBoxLayout(sidePanels);
    panels->setContentsMargins(0, 0, 0, 0);
    // The frames were created as children of the window and move into the scrolled widget here.
    // Label8_Click still reaches them through the member pointers.
    for (QGroupBox* frame : {Frame4_, Frame1_, Frame2_, Frame3_}) {
        frame->setParent(sidePanels);
        panels->addWidget(frame);
    }
    panels->addStretch(1);
    auto* sideColumn = new QVBoxLayout;
    sideColumn->addWidget(new ScrolledColumn(sidePanels, this), 1);
    sideColumn->addWidget(Label1_[14]);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(actions);
    layout->addLayout(listColumn);
    layout->addLayout(modeColumn);
    // Only the output column has a stretch factor, so it takes the extra width when the window is
    // enlarged.
    layout->addLayout(outputColumn, 1);
    layout->addLayout(sideColumn);
    resize(1003, 622);
}

// Asks for the index anew at each call, so a single lookup follows a change of cycle at once,
// whereas a running translation keeps the copy it started with.
std::string ListToolWindow::NomAPT(std::string_view code) const { return listToolAnswer(aerodromes_(), code, mode()); }

ListToolMode ListToolWindow::mode() const {
    for (const auto& [index, option] : Option1_) {
        if (option->isChecked()) {
            return static_cast<ListToolMode>(index);
        }
    }
    // Reached only if no mode button is checked; the constructor checks one and the exclusive
    // group keeps one checked afterwards.
    return ListToolMode::IcaoToName;
}

void ListToolWindow::setMode(ListToolMode mode) {
    // A value with no button changes nothing. Checking the button found unchecks the previous one
    // through the exclusive group. This also works while a translation runs, which is unaffected
    // because it took its mode at the start.
    const auto it = Option1_.find(static_cast<int>(mode));
    if (it != Option1_.end()) {
        it->second->setChecked(true);
    }
}

QString ListToolWindow::listText() const {
    // Turns the LF of the text box into the CR LF used by the list functions and the hand-over
    // signals: "LFPG" and "LFPO" on two lines give "LFPG\r\nLFPO". No line end is added after the
    // last line.
    return Text1_->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

// Text4(0) comes first here, so boxes holding "A" and "B" give "A B"; the folder title in
// Label1_Click gives "B A". Two empty boxes give a single blank, not an empty title.
QString ListToolWindow::queryTitle() const {
    const auto* first = findChild<QLineEdit*>(QStringLiteral("Text4(0)"));
    const auto* second = findChild<QLineEdit*>(QStringLiteral("Text4(1)"));
    return (first ? first->text() : QString()) + QLatin1Char(' ') + (second ? second->text() : QString());
}

void ListToolWindow::Image1_Click() {
    const std::optional<JobSlot::Hold> hold = slot_->take(kTranslation, dialogs_);
    if (!hold) {
        return; // one translation at a time: a second start is refused, not interleaved
    }
    // The list and the mode stay those the answers come from.
    std::optional<WindowLock> lock;
    // Locking makes Text1 read-only, so it can still be scrolled and copied, and puts the picture
    // and the mode buttons under a WindowLock that lasts until reset. The « Stop » box is left out
    // because it must stay usable during the run.
    const auto lockInputs = [this, &lock](bool locked) {
        Text1_->setReadOnly(locked);
        if (!locked) {
            lock.reset();
            return;
        }
        std::vector<QWidget*> inputs = {Image1_};
        for (const auto& [index, option] : Option1_) {
            inputs.push_back(option);
        }
        lock.emplace(inputs);
    };
    lockInputs(true);
    // A tick left by an earlier stop or by « Fermer » would end this translation at its first
    // progress call.
    ChSTOP_->setChecked(false);
    Text5_->hide();
    Text2_->show();

    ListTranslation result;
    bool read = false;
    {
        const WaitCursor wait;
        // The upper-case text is written back to Text1 before listText() reads it, so the list on
        // screen is the one translated and "lfpg" is looked up as "LFPG".
        Text1_->setPlainText(Text1_->toPlainText().toUpper());
        const AerodromeIndex& index = aerodromes_();
        if (index.loadError().empty()) {
            read = true;
            // The lookup keeps its own copy: a cycle reload while the events run cannot pull the
            // index from under the translation.
            const ListToolLookup lookup(index);
            // The mode is taken once, so a setMode call from another window while events run
            // cannot mix two modes in one result.
            const ListToolMode chosen = mode();
            // Starts below any percentage so that 0 is displayed too. The box is rewritten and
            // events run only when the number changes: calls reporting 12, 12, 13 update it twice.
            // A click on « Stop » is received during those event runs, and the return value then
            // ends the translation.
            int shown = -1;
            result = translateList(lookup, listText().toStdString(), chosen, [&](int percent) {
                if (percent != shown) {
                    shown = percent;
                    Text2_->setPlainText(QStringLiteral("%1%").arg(percent));
                    hold->letEventsRun();
                }
                return hold->stopAsked() || ChSTOP_->isChecked();
            });
        } else {
            dialogs_.information(windowTitle(), q(index.loadError()));
        }
    }
    // When the index could not be loaded, the output boxes, the count and label 19 keep what they
    // had. Otherwise the answers replace the percentage, and a stopped translation shows what it
    // had produced.
    if (read) {
        Text2_->setPlainText(fromCrLf(q(result.answers)));
        Text5_->setPlainText(fromCrLf(q(result.codedAnswers)));
        Label2_->setText(QString::number(result.codes));
        Text5_->hide();
        Text2_->show();
        if (!Text2_->toPlainText().isEmpty()) {
            Label1_[19]->show();
        }
    }
    // The inputs are released before the signal, so a receiver finds the list and the modes usable
    // again.
    lockInputs(false);
    emit translationFinished(result.stopped);
}

void ListToolWindow::Label7_Click() {
    // Sorting replaces Text1 and its count, which would no longer match the answers of a running
    // translation; listBusy has already told the user why nothing happens.
    if (listBusy()) {
        return;
    }
    const SortedList sorted = sortCodeList(listText().toStdString());
    List2_->clear();
    const QString text = fromCrLf(q(sorted.sortedLines));
    // A text such as "LFPG\nLFPO\n" splits into three pieces, the last one empty. An empty text
    // still gives one empty piece, so there is always one to remove.
    QStringList entries = text.split(QLatin1Char('\n'));
    entries.removeLast(); // the line end after the last entry
    List2_->addItems(entries);
    Text1_->setPlainText(text);
    Label2_->setText(QString::number(sorted.count));
}

void ListToolWindow::Label8_Click() {
    // isHidden() tells whether the panel itself was hidden, whatever the state of its window, so
    // the toggle also works while the window is not on screen. Opening this panel closes the three
    // others; closing it reopens none.
    Frame4_->setVisible(Frame4_->isHidden());
    if (!Frame4_->isHidden()) {
        Frame1_->hide();
        Frame2_->hide();
        Frame3_->hide();
    }
}

void ListToolWindow::Label1_Click(int index) {
    const auto it = Label1_.find(index);
    // Repeats the enabled test for calls made from code, which do not pass through the mouse
    // handling that disables a label.
    if (it == Label1_.end() || !it->second->isEnabled()) {
        return;
    }
    switch (index) {
    case 8: {
        // Selects the output box currently shown in the shared cell, ready to be copied.
        QPlainTextEdit* box = Text2_->isHidden() ? Text5_ : Text2_;
        box->setFocus();
        box->selectAll();
        break;
    }
    case 9:
        Text1_->setFocus();
        Text1_->selectAll();
        break;
    case 18: {
        // The folder's title names the query boxes the other way round from the KML list's name.
        QStringList title;
        for (int i : {1, 0}) {
            const auto* box = findChild<QLineEdit*>(QStringLiteral("Text4(%1)").arg(i));
            title << (box ? box->text() : QString());
        }
        emit labelsFolderAsked(Text1_->toPlainText(), title.join(QLatin1Char(' ')));
        break;
    }
    case 14:
        // A translation sees the stop at its next code; the window closes after it.
        ChSTOP_->setChecked(true);
        fermerAsked_ = true;
        close();
        break;
    case 13:
        emit kmlListHandedOver(listText(), queryTitle());
        break;
    case 16: {
        const QStringList pieces = listText().split(QStringLiteral("\r\n"));
        // The first line alone decides for the whole list: "CDG" has three characters and marks it
        // as IATA, "LFPG" does not. split() gives at least one piece even for an empty text, so
        // front() is valid.
        const bool iataList = pieces.front().trimmed().size() == 3;
        QStringList entries;
        for (const QString& piece : pieces) {
            if (!piece.isEmpty()) {
                entries << piece;
            }
        }
        emit mainListHandedOver(entries, iataList);
        break;
    }
    default:
        // The remaining enabled labels belong to the status query, which can replace the working
        // list, hence the refusal during a translation.
        if (!listBusy()) {
            queries_->run(index);
        }
        break;
    }
}

void ListToolWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    // The flag is cleared before the signal, so a later close by the title bar does not emit it
    // again.
    if (fermerAsked_) {
        fermerAsked_ = false;
        emit closedByFermer();
    }
}

} // namespace orb
