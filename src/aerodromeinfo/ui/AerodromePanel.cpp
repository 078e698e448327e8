/*
 * Copies an AerodromeDisplay into the numbered and named controls of a window, and turns clicks on
 * those controls into view changes or signals. Controls are looked up through ControlTree at the
 * time of use, and many are simply skipped when absent. paint runs the partial painters in an
 * order that counts, because later steps select in, or clear, lists that earlier ones filled.
 * Between calls the object itself keeps only the chosen tab, which LabPROC_Click sets and the
 * event filter reads to hold the coloured strip in place.
 */
#include "aerodromeinfo/ui/AerodromePanel.h"

#include "aerodromeinfo/ui/DayNightIcons.h"
#include "common/Twips.h"
#include "common/ui/ControlTree.h"
#include "common/ui/FilledText.h"
#include "common/ui/LabelClicks.h"
#include "common/ui/ListBoxes.h"
#include "common/ui/ListClicks.h"
#include "common/ui/QtText.h"

#include <QEvent>

namespace orb {
namespace {

// Texts written with CR LF between their lines (the tabs, the longest runway) keep their lines.
QString lines(const std::string& s) { return q(s).replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

void fill(QListWidget* list, const std::vector<std::string>& entries) { setListEntries(list, entries); }

// Takes one string from each item, in order, so that a row number in the filled list is also the
// index of its item.
template <typename T, typename F> std::vector<std::string> texts(const std::vector<T>& items, F text) {
    std::vector<std::string> out;
    out.reserve(items.size());
    for (const auto& item : items) {
        out.push_back(text(item));
    }
    return out;
}

constexpr int kIconPx = 16;

} // namespace

AerodromePanel::AerodromePanel(ControlTree& controls, QObject* parent) : QObject(parent), controls_(controls) {
    for (int i = 0; i < 3; ++i) {
        if (QLabel* tab = controls_.LabPROC(i)) {
            tab->installEventFilter(this); // its strip follows it
            tab->setCursor(Qt::PointingHandCursor);
            // The press comes first because it colours the tab, and the click then copies that
            // colour to the strip. The other way round the strip would keep the tab's former
            // colour.
            connectLabelClicks(tab, this, {.press = [this, i] {
                                   LabPROC_MouseDown(i);
                                   LabPROC_Click(i);
                               }});
        }
    }
    // The centre caption lies over the diagram and answers as the picture under it. The right
    // button copies the diagram, as the chart's does.
    for (const char* name : {"PicMSA", "Label12"}) {
        connectLabelClicks(controls_.control(QString::fromLatin1(name)), this,
                           {.press = [this] { PicMSA_MouseDown(Qt::LeftButton); },
                            .rightPress = [this] { PicMSA_MouseDown(Qt::RightButton); }});
    }
    connectLabelClicks(controls_.control(QStringLiteral("FraMSA")), this,
                       {.press = [this] { FraMSA_Click(); }});
    // A centre chosen gives its index to the MSA records (List3), whose change of row decodes and
    // draws that record: a click on the centre chosen already changes no row there, and so draws
    // nothing anew. Nothing else changes the diagram while the centre stays chosen.
    if (auto* centres = controls_.control<QListWidget>(QStringLiteral("List4"))) {
        connectListHandlers(centres, this,
                            {.click = [this] { List4_Click(); }, .currentRow = ClickOnCurrentRow::Ignored});
    }
    // The pictures are set once, here; paintLocalTime only shows or hides them and changes their
    // tooltips.
    if (QLabel* sun = controls_.element<QLabel>(QStringLiteral("Image8"), 0)) {
        sun->setPixmap(sunIcon(kIconPx));
    }
    if (QLabel* moon = controls_.element<QLabel>(QStringLiteral("Image8"), 1)) {
        moon->setPixmap(moonIcon(kIconPx));
    }
}

bool AerodromePanel::eventFilter(QObject* watched, QEvent* event) {
    // Nothing is looked up until a tab has been chosen, since chosenTab_ is -1 before that. Moves
    // of the two other tabs are ignored because the strip does not lie under them.
    if ((event->type() == QEvent::Resize || event->type() == QEvent::Move) && chosenTab_ >= 0 &&
        watched == controls_.LabPROC(chosenTab_)) {
        placeTabStrip(); // the strip follows its tab
    }
    // The event is only observed: it goes on to the base class, so the tab still handles its own
    // move or resize.
    return QObject::eventFilter(watched, event);
}

// Shows the page of the given index and hides the other two, underlining tabs by the same test. An
// index outside 0 to 2 would hide all three pages.
void AerodromePanel::LabPROC_Click(int index) {
    for (int i = 0; i < 3; ++i) {
        if (QListWidget* page = controls_.List9(i)) {
            page->setVisible(i == index);
        }
        if (QLabel* tab = controls_.LabPROC(i)) {
            QFont font = tab->font();
            font.setUnderline(i == index);
            tab->setFont(font);
        }
    }
    // Stored before the strip is placed, since placeTabStrip finds its tab through this field.
    chosenTab_ = index;
    placeTabStrip();
}

void AerodromePanel::placeTabStrip() {
    QWidget* strip = controls_.control(QStringLiteral("Picture2"));
    QLabel* tab = controls_.LabPROC(chosenTab_);
    if (!strip || !tab) {
        return;
    }
    // 10 twips in from the tab's left edge, 30 twips narrower, over its lower edge and the gap
    // down to the page, so that the tab and its page read as one.
    const QRect t = tab->geometry();
    // QRect::bottom() is the last row inside the tab. For a tab at y 10 with height 20 it is 29,
    // so the strip covers rows 28 to 31: two on the tab and two below it.
    strip->setGeometry(t.x() + twipsToPixels(10), t.bottom() - 1, t.width() - twipsToPixels(30), 4);
    QPalette palette = strip->palette();
    palette.setColor(QPalette::Window, ControlTree::backColor(tab));
    strip->setPalette(palette);
    // A plain QWidget does not paint its Window colour by itself when it is a child; without this
    // the palette set above might not show.
    strip->setAutoFillBackground(true);
    strip->show();
    // Raised above its siblings, since it overlaps both the tab and the gap under it.
    strip->raise();
}

void AerodromePanel::LabPROC_MouseDown(int index) {
    static constexpr int kTabColours[3] = {0xC0FFC0, 0xC0FFFF, 0xFFFFFF};
    // Guards the colour table, which has three entries, against an index out of range.
    if (index < 0 || index > 2) {
        return;
    }
    if (QLabel* tab = controls_.LabPROC(index)) {
        ControlTree::setBackColor(tab, kTabColours[index]);
    }
    // The colour is read back from each tab and not from the table, so pages whose tab was not
    // pressed take the colour paintProcedures gave that tab. A page without a tab, or a tab
    // without a page, is passed over.
    for (int k = 0; k < 3; ++k) {
        if (controls_.List9(k) && controls_.LabPROC(k)) {
            QPalette palette = controls_.List9(k)->palette();
            // Base is the palette role an item view fills its background with; Window would not
            // colour the rows' area.
            palette.setColor(QPalette::Base, ControlTree::backColor(controls_.LabPROC(k)));
            controls_.List9(k)->setPalette(palette);
        }
    }
}

void AerodromePanel::List4_Click() {
    if (auto* centres = controls_.control<QListWidget>(QStringLiteral("List4"))) {
        // currentRow() is -1 when no row is current; List3_Click drops that value, so no signal
        // goes out.
        List3_Click(centres->currentRow());
    }
}

void AerodromePanel::List3_Click(int index) {
    if (index >= 0) {
        emit msaCentreChosen(index);
    }
}

void AerodromePanel::PicMSA_MouseDown(Qt::MouseButton button) {
    // The right button is handled before the frame is looked up, so a copy can be asked for
    // without opening or needing the frame.
    if (button == Qt::RightButton) {
        emit msaPictureCopyAsked();
        return;
    }
    if (button != Qt::LeftButton) {
        return;
    }
    if (QWidget* values = controls_.control(QStringLiteral("FraMSA"))) {
        values->show();
        // The frame is raised as well as shown, so that a sibling control cannot cover it.
        values->raise();
    }
}

void AerodromePanel::FraMSA_Click() {
    if (QWidget* values = controls_.control(QStringLiteral("FraMSA"))) {
        values->hide();
    }
}

void AerodromePanel::paint(const AerodromeDisplay& display) {
    // The pop-ups of the previous display close: sun options, minima, IGO34 remark.
    for (QWidget* popup : {static_cast<QWidget*>(controls_.Fraregrou(3)), static_cast<QWidget*>(controls_.Fraregrou(4)),
                           controls_.element(QStringLiteral("Text2"), 4)}) {
        // Each of the three pop-ups may be absent, so each is tested before it is hidden.
        if (popup) {
            popup->hide();
        }
    }
    paintHeader(display);
    paintRunways(display);
    // Fills List4 before paintMsa selects a row in it further down; with the order reversed the
    // selection would be made among the previous aerodrome's centres.
    paintEmptiedLists(display);
    if (display.exportMode) {
        return; // a list export keeps the rest of the panel as it was
    }
    paintLocalTime(display);
    if (QLabel* counter = controls_.Label2(6)) {
        const LineCounter& c = display.header.lineCounter;
        counter->setText(q(c.text));
        ControlTree::setForeColor(counter, c.foreColour);
        QFont font = counter->font();
        font.setBold(c.alert);
        counter->setFont(font);
    }
    fill(controls_.List7(), texts(display.frequencies, [](const FrequencyEntry& f) { return f.text; }));
    paintProcedures(display);
    paintMsa(display);
    // These lines are added to what List22 already holds, as are the refusals below; nothing here
    // clears the log. An empty surface log neither adds lines nor shows the list.
    if (!display.chart.surfaceLog.empty()) {
        if (QListWidget* log = controls_.List22()) {
            for (const auto& line : display.chart.surfaceLog) {
                log->addItem(q(line));
            }
            log->show();
        }
    }
    for (const RunwayLabel& label : display.runwayLabels) {
        // A runway whose figures are refused is judged nowhere; the log says which and why.
        if (QListWidget* log = controls_.List22(); log && !label.figureRefusal.empty()) {
            log->addItem(q(refusedRunwayLogLine(display.header.icao, label.caption, label.figureRefusal)));
            log->show();
        }
    }
    // Comes after the fills because it may empty List12 again when there is no aerodrome to show.
    paintVisibility(display);
    // A negative value keeps the page now open. The call stands after paintProcedures because the
    // strip takes its colour from the tab, which that step has just coloured.
    if (display.followUps.procedurePageToOpen >= 0) {
        LabPROC_Click(display.followUps.procedurePageToOpen);
    }
}

void AerodromePanel::paintHeader(const AerodromeDisplay& display) {
    const auto fields = display.T();
    // Indexes without a QLineEdit are passed over. T(13) has its own step below as a
    // QPlainTextEdit, which can show several lines.
    for (int i = 0; i < 15; ++i) {
        if (QLineEdit* box = controls_.T(i)) {
            fillLineEdit(box, q(fields[static_cast<std::size_t>(i)]));
        }
    }
    const AerodromeHeader& h = display.header;
    if (QLineEdit* t0 = controls_.T(0)) {
        // The tag is a dynamic property holding the position text beside the visible one, so other
        // code can read it from the control.
        t0->setProperty("tag", q(display.position.arinc));
    }
    if (QLineEdit* t4 = controls_.T(4)) {
        ControlTree::setBackColor(t4, h.variationBackColour);
    }
    // White stands in when there is no longest runway; the text box and the swatch share the
    // result so that they match.
    const int longestColour = h.longestRunway ? h.longestRunway->backColour : 0xFFFFFF;
    if (auto* t13 = controls_.element<QPlainTextEdit>(QStringLiteral("T"), 13)) {
        t13->setPlainText(lines(fields[13]));
        ControlTree::setBackColor(t13, longestColour);
    }
    if (QLabel* swatch = controls_.element<QLabel>(QStringLiteral("Shape5"), 2)) {
        ControlTree::setBackColor(swatch, longestColour);
    }
    if (auto* title = controls_.control<QLabel>(QStringLiteral("Label15"))) {
        title->setText(q(h.title));
    }
}

void AerodromePanel::paintLocalTime(const AerodromeDisplay& display) {
    const LocalTimeBox& t = display.localTime;
    if (auto* hloc = controls_.control<QLabel>(QStringLiteral("HLoc"))) {
        // When no time was computed the box is emptied and turned white, so the previous
        // aerodrome's time does not stay. The tooltip is written in both cases.
        hloc->setText(t.computed ? q(t.text) : QString());
        hloc->setToolTip(q(t.toolTip));
        ControlTree::setBackColor(hloc, t.computed ? t.backColour : 0xFFFFFF);
    }
    if (QLabel* sun = controls_.element<QLabel>(QStringLiteral("Image8"), 0)) {
        sun->setVisible(t.sunIcon);
        sun->setToolTip(q(display.sunToolTip));
    }
    if (QLabel* moon = controls_.element<QLabel>(QStringLiteral("Image8"), 1)) {
        moon->setVisible(t.moonIcon);
        moon->setToolTip(q(display.sunToolTip));
    }
}

void AerodromePanel::paintRunways(const AerodromeDisplay& display) {
    const auto& labels = display.runwayLabels;
    // Goes through the labels that exist on the window and not through the runways, so that
    // surplus ones are emptied: with 4 runways, Piste 0 to 3 are written and Piste 4 is cleared. A
    // runway whose index has no Piste is not shown.
    for (int i : controls_.indexes(QStringLiteral("Piste"))) {
        QLabel* piste = controls_.Piste(i);
        QLabel* sd = controls_.SD(i);
        // Set back to centre at each paint, because the approach-type branch below leaves the
        // label aligned left.
        piste->setAlignment(Qt::AlignCenter);
        const bool used = i >= 0 && static_cast<std::size_t>(i) < labels.size();
        if (!used) {
            // Caption, tooltip and Tag are emptied; SD keeps its caption and loses its Tag.
            piste->clear();
            piste->setProperty("tag", QString());
            piste->setToolTip({});
            if (sd) {
                sd->setProperty("tag", QString());
            }
            continue;
        }
        const RunwayLabel& label = labels[static_cast<std::size_t>(i)];
        piste->setProperty("tag", q(label.tag));
        const auto& withTypes = display.approachTypes.labels;
        // withTypes is a separate list and may be shorter than labels, so it has its own bound. A
        // runway beyond its end falls back to the plain caption and tooltip.
        if (display.followUps.writeApproachTypes && static_cast<std::size_t>(i) < withTypes.size()) {
            piste->setText(q(withTypes[static_cast<std::size_t>(i)].caption));
            piste->setToolTip(q(withTypes[static_cast<std::size_t>(i)].toolTip));
            piste->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        } else {
            piste->setText(q(label.caption));
            piste->setToolTip(q(label.toolTip));
        }
        if (!label.figureRefusal.empty()) {
            // Said where the runway is, as well as in the batch tools' log.
            const QString refusal = QStringLiteral("Piste non jugée : ") + q(label.figureRefusal);
            // The tooltip was rewritten just above in either branch, so the refusal is added once
            // and does not pile up over repeated paints.
            const QString before = piste->toolTip();
            piste->setToolTip(before.isEmpty() ? refusal : before + QLatin1Char('\n') + refusal);
        }
        ControlTree::setForeColor(piste, label.foreColour);
        QFont font = piste->font();
        font.setBold(label.bold);
        piste->setFont(font);
        if (sd) {
            sd->setText(q(label.sdText));
            // The tag repeats the caption as painted, and so keeps that text if the caption is
            // changed later.
            sd->setProperty("tag", q(label.sdText));
        }
    }
    for (int k = 0; k < 5; ++k) {
        if (QLabel* ex = controls_.Ex(k)) {
            ex->setVisible(display.legend[static_cast<std::size_t>(k)]);
        }
    }
}

void AerodromePanel::paintEmptiedLists(const AerodromeDisplay& display) {
    fill(controls_.List8(), texts(display.runways, [](const RunwayDescriptor& r) { return r.line; }));
    fill(controls_.List10(), texts(display.ilsLines, [](const IlsLine& l) { return l.text; }));
    fill(controls_.List11(), texts(display.navaids, [](const NearbyNavaid& n) { return n.record; }));
    fill(controls_.List12(), display.chart.navaidLines);
    // Rows must keep the order of msaRecords: List4_Click sends the row number out as the record
    // index, and paintMsa selects by the same index.
    fill(controls_.control<QListWidget>(QStringLiteral("List4")),
         texts(display.msaRecords, [](const MsaRecord& m) { return m.centre; }));
}

void AerodromePanel::paintProcedures(const AerodromeDisplay& display) {
    for (int i = 0; i < 3; ++i) {
        const ProcedurePage& page = display.procedures.pages[static_cast<std::size_t>(i)];
        fill(controls_.List9(i), page.entries);
        if (QLabel* tab = controls_.LabPROC(i)) {
            // The caption may hold CR LF, which is turned into the plain line feed a QLabel breaks
            // lines on.
            tab->setText(lines(page.tabCaption));
            ControlTree::setBackColor(tab, page.tabBackColour);
        }
    }
}

void AerodromePanel::paintMsa(const AerodromeDisplay& display) {
    if (auto* centres = controls_.control<QListWidget>(QStringLiteral("List4"))) {
        // Selecting a row here reflects the display and is not a user's choice. With the list's
        // signals blocked until the end of this scope, its listeners do not hear of it.
        const QSignalBlocker block(centres);
        // Row -1 leaves no centre current when the display has none selected.
        centres->setCurrentRow(display.selectedMsa ? static_cast<int>(*display.selectedMsa) : -1);
    }
    // Hides a box whose text is empty unless alwaysShown is set; the text is written first either
    // way, so a hidden box holds no old figure.
    const auto setTmsa = [this](int i, const std::string& text, bool alwaysShown) {
        if (QLineEdit* box = controls_.TMSA(i)) {
            fillLineEdit(box, q(text));
            box->setVisible(alwaysShown || !text.empty());
        }
    };
    setTmsa(0, display.msa.centre, false);
    // The seven sector lines go to boxes 1 to 7, since box 0 holds the centre and box 8 the
    // aerodrome.
    for (int k = 0; k < 7; ++k) {
        setTmsa(k + 1, display.msa.sectorLines[static_cast<std::size_t>(k)], false);
    }
    setTmsa(8, display.msa.aerodrome, true);
    if (auto* north = controls_.control<QCheckBox>(QStringLiteral("Check7"))) {
        switch (display.msa.northEffect) {
        case MagneticNorthEffect::UntickAndDisable:
            // Unticked as well as disabled, since a disabled box would otherwise keep its tick.
            north->setChecked(false);
            north->setEnabled(false);
            break;
        case MagneticNorthEffect::EnableKeepTick: north->setEnabled(true); break;
        // Any other effect leaves both the tick and the enabled state as they were.
        default: break;
        }
    }
}

void AerodromePanel::paintVisibility(const AerodromeDisplay& display) {
    const PanelVisibility& v = display.visibility;
    // Names without a control are ignored, so a window lacking one of them can still be painted.
    const auto show = [this](const char* name, bool visible) {
        if (QWidget* w = controls_.control(QString::fromLatin1(name))) {
            w->setVisible(visible);
        }
    };
    show("FraAMSA", v.msaFrames);
    show("FraAMSA2", v.msaFrames);
    show("FraAfreq", v.frequencyFrame);
    show("List10", v.ilsList);
    show("FraAApp", v.procedureFrame);
    if (QWidget* runways = controls_.Fraregrou(200)) {
        runways->setVisible(v.runwayPanel);
    }
    if (QWidget* status = controls_.Fraregrou(100)) {
        status->setVisible(v.statusPanel);
    }
    // Without an aerodrome the chart and the header frame go; the chart's navaid list is empty.
    show("Carte", v.chartAndHeader);
    show("Frame6", v.chartAndHeader);
    // Undoes the fill made by paintEmptiedLists earlier in the same paint, so this must stay after
    // it.
    if (!v.chartAndHeader) {
        if (QListWidget* chartList = controls_.List12()) {
            chartList->clear();
        }
    }
    // One flag for each of the eight placeholders; both values are written, so a notice from the
    // previous aerodrome goes away.
    for (int i = 0; i < 8; ++i) {
        if (QLabel* placeholder = controls_.Label14(i)) {
            placeholder->setVisible(v.emptySectionNotices[static_cast<std::size_t>(i)]);
        }
    }
}

} // namespace orb
