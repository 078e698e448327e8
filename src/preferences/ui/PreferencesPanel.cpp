/*
 * Ties the widgets of the preferences panel to the options in the shared SessionState: a change by
 * the user goes into memory at once, and savePreferences writes the main ones to the settings.
 * Command12_Click drives the panel: 0 opens it and clears filterChanged_, 2 leaves it and asks for
 * new lists if that flag was set meanwhile, 1 quits and 3 opens the help page. The category boxes
 * also obey a rule between them, kept by Check8_MouseUp.
 */
#include "preferences/ui/PreferencesPanel.h"

#include "fleetstatus/ui/StatusPanelMirror.h"

#include "aerodromeinfo/AerodromeDisplay.h"
#include "common/VbText.h"
#include "common/ui/ControlTree.h"
#include "platform/OpenPage.h"
#include "common/ui/LabelClicks.h"
#include "platform/UrlPolicy.h"

#include <QUrl>

namespace orb {
namespace {

// Three states, so isChecked would not do: it is also true for a partly checked box, which must
// give 2 and not 1.
int valueOf(const QCheckBox* box) {
    return box->checkState() == Qt::Checked ? 1 : box->checkState() == Qt::PartiallyChecked ? 2 : 0;
}

} // namespace

PreferencesPanel::PreferencesPanel(ControlTree& controls, SessionState& state, Settings& settings,
                                   Dialogs& dialogs, QObject* parent)
    : QObject(parent), controls_(controls), state_(state), settings_(settings), dialogs_(dialogs) {
    // A control the tree does not have comes back null and is skipped. Passing `this` as the
    // context ends the connections with the panel, so the lambdas cannot run on a destroyed one.
    for (int i = 0; i < 4; ++i) {
        if (auto* button = controls_.Command12(i)) {
            connect(button, &QPushButton::clicked, this, [this, i] { Command12_Click(i); });
        }
    }
    for (int i = 0; i < 9; ++i) {
        if (auto* box = controls_.Check8(i)) {
            // A click by the user: the box's value, the filter marked changed, then the rule of
            // the company documentation box.
            connect(box, &QCheckBox::clicked, this, [this, i, box] {
                // The value must be stored before Check8_MouseUp runs, since that method reads it
                // back from the options. The clicked signal is not sent by setChecked, so boxes
                // changed by the program do not mark the filter changed.
                state_.options.categoryFilter[static_cast<std::size_t>(i)] = valueOf(box);
                filterChanged_ = true;
                Check8_MouseUp(i);
            });
        }
    }
    for (int i = 0; i < 7; ++i) {
        if (auto* box = controls_.Export(i)) {
            // toggled, unlike clicked, is also sent when the program changes the box, so the
            // option follows a setChecked made elsewhere.
            connect(box, &QCheckBox::toggled, this,
                    [this, i, box] { state_.options.briefingSections[static_cast<std::size_t>(i)] = valueOf(box); });
        }
    }
    for (int i = 0; i < 3; ++i) {
        if (auto* box = controls_.Check9(i)) {
            connect(box, &QCheckBox::toggled, this,
                    [this, i, box] { state_.options.companyInfoBoxes[static_cast<std::size_t>(i)] = valueOf(box); });
        }
    }
    // The indexes are asked of the control tree instead of counted, and each becomes a key of the
    // optionBoxes map.
    for (int i : controls_.indexes(QStringLiteral("Check"))) {
        if (auto* box = controls_.Check(i)) {
            connect(box, &QCheckBox::toggled, this, [this, i, box] { state_.options.optionBoxes[i] = valueOf(box); });
        }
    }
    if (auto* box = controls_.control<QCheckBox>(QStringLiteral("Check19"))) {
        connect(box, &QCheckBox::toggled, this, [this, box] { state_.options.corridorToGoogleEarth = valueOf(box); });
    }
    if (auto* box = controls_.control<QCheckBox>(QStringLiteral("Check17"))) {
        // Saved at once, as the box is released.
        connect(box, &QCheckBox::clicked, this, [this, box] {
            state_.options.openWrittenKml = valueOf(box);
            settings_.saveInt("Data", "C17", state_.options.openWrittenKml);
        });
    }
    if (auto* lr = controls_.TextLR()) {
        // textEdited is sent for typing, not for setText. Each keystroke is saved: typing 1800
        // stores "1", "18", "180", then "1800".
        connect(lr, &QLineEdit::textEdited, this, [this](const QString& text) {
            filterChanged_ = true;
            state_.options.filterMinRunwayM = text.toStdString();
            settings_.save("data", "LR", state_.options.filterMinRunwayM);
        });
    }
    // Minipiste is held and named by the runway-suitability tools (MinimumRunwayLength).
    for (QWidget* toggle :
         {static_cast<QWidget*>(controls_.Label1()), static_cast<QWidget*>(controls_.Image7())}) {
        connectLabelClicks(toggle, this, {.press = [this] { Label1_Click(); }});
    }
    // The width stays in memory here; it reaches the settings through savePreferences.
    if (auto* corridor = controls_.TCouloir()) {
        connect(corridor, &QLineEdit::textEdited, this,
                [this](const QString& text) { state_.options.corridorWidthNm = text.toStdString(); });
    }
}

// Signals are blocked while the box is set, so no handler copies the value into the options: the
// caller must set the option itself, as Check8_MouseUp does. A null box is ignored.
void PreferencesPanel::tick(QCheckBox* box, bool on) {
    if (box) {
        const QSignalBlocker block(box);
        box->setChecked(on);
    }
}

// Turning entry 8 on forces 0 to 5 and 7 on and 6 off, in the options and on the boxes alike.
// Turning it off leaves the others as they are. The caller must have stored the new value of entry
// 8 first.
void PreferencesPanel::Check8_MouseUp(int index) {
    filterChanged_ = true;
    if (index == 8 && state_.options.categoryFilter[8] == 1) {
        for (int i : {0, 1, 2, 3, 4, 5, 7}) {
            state_.options.categoryFilter[static_cast<std::size_t>(i)] = 1;
            tick(controls_.Check8(i), true);
        }
        state_.options.categoryFilter[6] = 0;
        tick(controls_.Check8(6), false);
    }
    if (auto* b = controls_.Btn(20)) {
        b->show();
    }
}

void PreferencesPanel::savePreferences() {
    const Options& o = state_.options;
    for (std::size_t i = 0; i < o.briefingSections.size(); ++i) {
        settings_.saveInt("Data", "Export" + std::to_string(i), o.briefingSections[i]);
    }
    settings_.save("data", "Minipiste", o.shortRunwayThresholdM);
    // The comparison is on the exact text. When it is skipped, the width saved earlier stays in
    // the settings.
    if (o.corridorWidthNm != "840") { // the width forced by the ETOPS criteria is never stored
        settings_.save("data", "Couloir", o.corridorWidthNm);
    }
    for (std::size_t i = 0; i < o.categoryFilter.size(); ++i) {
        settings_.saveInt("Data", "Terrains" + std::to_string(i), o.categoryFilter[i]);
    }
}

void PreferencesPanel::Command12_Click(int index) {
    if (auto* remark = controls_.element(QStringLiteral("Text2"), 4)) {
        remark->hide();
    }
    if (auto* sun = controls_.Fraregrou(3)) {
        sun->hide();
    }
    // Index 0 opens the panel, so there is nothing to save yet. Every other index saves before its
    // own action, so the settings are written before a quit is requested.
    if (index > 0) {
        savePreferences();
    }
    switch (index) {
    case 0: {
        clearEraRcfBoxes(controls_); // EffaceTERA
        controls_.frame(QStringLiteral("FraInfo"))->show();
        controls_.frame(QStringLiteral("FraInfo"))->raise();
        if (auto* procedures = controls_.control(QStringLiteral("FraAApp"))) {
            procedures->show();
        }
        // A new visit starts here: only changes made from now on make index 2 rebuild the lists.
        filterChanged_ = false;
        for (int i : {12, 22, 9, 8, 23}) {
            if (auto* panel = controls_.Fraregrou(i)) {
                panel->hide();
            }
        }
        for (const char* name : {"Frame14", "Frame2", "List24(0)", "FraCouloir"}) {
            if (auto* w = controls_.control(QString::fromLatin1(name))) {
                w->hide();
            }
        }
        break;
    }
    case 1:
        // Set before the signal, because a directly connected slot runs inside the emit and must
        // already see the request.
        state_.stopRequested = true;
        emit quitRequested();
        break;
    case 2:
        controls_.frame(QStringLiteral("FraInfo"))->hide();
        if (auto* frame = controls_.Frame24(1)) {
            frame->show();
        }
        // The old count and rows are cleared before the signal, so that a directly connected
        // rebuild fills empty lists. With an untouched filter the lists stay as they are and
        // nothing is recomputed.
        if (filterChanged_) {
            controls_.Label1()->setText(QStringLiteral("..."));
            ControlTree::setForeColor(controls_.Label1(), 0);
            controls_.List1()->clear();
            controls_.List2()->clear();
            emit rebuildListsRequested();
        }
        break;
    case 3: {
        const PageAddress help = helpPageUrl(settings_, state_.options.companyInfoBoxes[0] == 1);
        // A non-empty error is shown in place of the page; the address is used only when there is
        // none.
        if (!help.error.isEmpty()) {
            dialogs_.information(QStringLiteral("Orbelins"), help.error);
            break;
        }
        openPage(help.url);
        break;
    }
    default: break;
    }
}

// Does by hand what a click on box 8 would do, because tick blocks the signals: the option is
// flipped, the box follows, Check8_MouseUp applies the rule and marks the filter changed. Index 2
// then saves and, as the flag is now set, always asks for the lists to be rebuilt.
void PreferencesPanel::Label1_Click() {
    state_.options.categoryFilter[8] = state_.options.categoryFilter[8] == 1 ? 0 : 1;
    tick(controls_.Check8(8), state_.options.categoryFilter[8] == 1);
    Check8_MouseUp(8);
    Command12_Click(2);
}

} // namespace orb
