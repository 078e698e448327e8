// The main window's menu commands: the table behind Btn_Click and its common step, the chart
// viewer, the aerodrome-panel label commands, the double clicks of the search column, and the
// small handlers that only show, hide or forward (wired by buildSmallHandlers).
#include "common/ui/LabelClicks.h"
#include "common/ui/ListClicks.h"
#include "common/ui/QtText.h"
#include "mainwindow/MainWindow.h"

#include "corridor/ui/CorridorPanel.h"
#include "kml/ui/KmlListExports.h"
#include "kml/ui/MapExportPanel.h"
#include "kml/ui/RoutePastePanel.h"

#include "aerodromeinfo/ui/ChartFicheButton.h"
#include "aerodromeinfo/ui/EgpwsPanel.h"
#include "aerodromeinfo/ui/PanelListClicks.h"
#include "aerodromeinfo/ui/SunPanel.h"
#include "aerodromes/ui/RadiusSearchPanel.h"
#include "batchscans/ui/BatchToolsPanel.h"
#include "comparison/ui/ComparisonWindow.h"
#include "corridor/ui/CircleCommands.h"
#include "corridor/ui/GreatCircleTool.h"
#include "cycles/ui/CyclePanel.h"
#include "cycles/ui/InventoryPanel.h"
#include "fleetstatus/ui/FleetStatusPanel.h"
#include "fleetstatus/ui/GlobalSynthesisRunner.h"
#include "mainwindow/MainControlsWidget.h"
#include "mainwindow/MenuHover.h"
#include "platform/Colors.h"
#include "platform/Companion.h"
#include "platform/OpenPage.h"
#include "platform/SettingsStore.h"
#include "platform/UrlPolicy.h"
#include "preferences/ui/PreferencesPanel.h"
#include "programme/ui/ProgrammePanel.h"
#include "reports/ui/CompanyFilesExport.h"
#include "suitability/ui/LandingDistancePanel.h"
#include "suitability/ui/RunwayExportsRunner.h"
#include "updates/ui/RoleNotesPanel.h"
#include "webpanel/ui/WebPanel.h"
#include "welcome/ui/SmallHandlers.h"
#include "worldmap/ui/WorldMapPanel.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QUrl>

namespace orb {
// Routes the clicks of the main window's numbered labels to the panels and tools that answer them.
// buildMenuCommands fills menuCommands_ with an action per number, and Btn_Click looks the number
// up and runs the action before or after a common step that closes a few controls. Some handlers
// call Btn_Click again with another number to reuse a whole command, common step included. Part of
// the state lives in the controls themselves: the text of Btn(38) and the hidden or shown panels
// decide what the next click does.
void MainWindow::buildMenuCommands() {
    // A command returns false to end the click before the common step (only those marked to run
    // before it can).
    const auto add = [this](std::initializer_list<int> indexes, bool beforeCommonStep,
                            std::function<bool(int)> action) {
        // Each number gets its own copy of the action and passes itself in, so one action can
        // serve several labels. Adding a number twice would keep the later action.
        for (int index : indexes) {
            menuCommands_[index] = MenuCommand{beforeCommonStep, action};
        }
    };
    const auto show = [this](const char* name, bool visible) {
        // A name that matches no control is passed over silently. A shown control is also raised,
        // or a sibling lying over it could still cover it.
        if (QWidget* w = controls_->control(QString::fromLatin1(name))) {
            w->setVisible(visible);
            if (visible) {
                w->raise();
            }
        }
    };
    // Answers whether the panel is open after the click, which callers use to prepare it on
    // opening only; a missing panel counts as closed.
    const auto toggle = [](QWidget* panel) {
        if (!panel) {
            return false;
        }
        // isHidden reads the widget's own flag. isVisible would also be false when only a parent
        // is hidden, and the toggle would then go the wrong way.
        panel->setVisible(panel->isHidden());
        if (!panel->isHidden()) {
            panel->raise();
        }
        return !panel->isHidden();
    };

    // Run before the common step.
    add({85, 86, 87, 88, 89, 90, 91, 92, 93}, true, [this](int index) {
        // True is returned even when the viewer could not be started, so the common step follows
        // in both cases.
        startChartViewer(index);
        return true;
    });
    add({79}, true, [this](int) {
        // The list's background colour serves as the flag: only at this colour are the current
        // cycle's lists rebuilt. The panel is hidden either way.
        if (MainControlsWidget::backColor(controls_->List1()) == fromWindowsColor(0xFF00FF)) {
            rebuildCurrentCycleLists(); // the aerodrome list given back; the cycle in use stays
        }
        controls_->Fraregrou(10)->hide();
        return true;
    });
    add({71}, true, [this, toggle](int) {
        toggle(controls_->Fraregrou(10));
        return true;
    });
    add({63}, true, [this](int) {
        openFolder(state_.dataFolder);
        return true;
    });
    add({38}, true, [this](int) {
        QLabel* more = controls_->Btn(38);
        // Holds the state before the click. From ">>>>>" the text becomes "+>+<+" and Btn(62)
        // appears; the next click reverses both. closeSubMenuForSelection compares the same text,
        // so the two strings must stay identical in both places.
        const bool pinned = more->text() == QLatin1String(">>>>>");
        more->setText(pinned ? QStringLiteral("+>+<+") : QStringLiteral(">>>>>"));
        controls_->Btn(62)->setVisible(pinned);
        return true;
    });
    add({62}, true, [this](int) {
        // Puts back the text and the hidden label together, whatever state Btn(38) was in, so the
        // next click on 38 starts from ">>>>>".
        controls_->Btn(38)->setText(QStringLiteral(">>>>>"));
        controls_->Btn(62)->hide();
        return true;
    });
    add({61}, true, [this](int) {
        controls_->Btn(61)->hide(); // the stop request of the runway-length tools
        return true;
    });
    add({22}, true, [this](int) {
        QLineEdit* folder = controls_->Text2(7);
        // One label does two jobs: the first click shows the field, the next one hides it and
        // stores its text as typed, in the options for this session and in the settings for later
        // ones.
        if (!folder->isHidden()) {
            folder->hide();
            state_.options.companyDocumentsFolder = folder->text().toStdString();
            settings_.save("Data", "Kelmora", state_.options.companyDocumentsFolder);
        } else {
            folder->show();
            folder->raise();
            controls_->Fraregrou(10)->hide();
        }
        return true;
    });
    add({84}, true, [this](int index) {
        radius_->Btn_Click(index);
        return true;
    });
    // The panel's own answer is passed on. This entry and 59 are the ones here that can return
    // false and so end the click before the common step.
    add({83}, true, [this](int) { return egpws_->Btn83_Click(); });
    add({59}, true, [this](int) { return fiche_->click(); });
    add({60}, true, [this](int) {
        // An option at 0 asks for the approach types, another value asks for them to be removed.
        // The aerodrome is displayed again afterwards so that the labels follow.
        setApproachTypesView(state_.options.approachTypesInRunwayLabels == 0);
        AffTerrain();
        return true;
    });

    // Run after the common step.
    add({37}, false, [this](int) {
        landing_->Btn37_Click();
        return true;
    });
    add({40}, false, [this](int) {
        runwayExports_->run(RunwayExportKind::RunwayLda);
        return true;
    });
    add({44}, false, [this](int) {
        landing_->NotamLDA();
        return true;
    });
    add({55}, false, [this](int) {
        for (int panel : {3, 9}) {
            if (QWidget* frame = controls_->Fraregrou(panel)) {
                frame->hide();
            }
        }
        fleetStatus_->Btn55_Click();
        return true;
    });
    add({50}, false, [this](int) {
        sun_->EditeHorairesSoleil();
        return true;
    });
    add({58}, false, [this](int) {
        openAbbreviations();
        return true;
    });
    add({65}, false, [this](int) {
        roleNotes_->toggleNotes();
        return true;
    });
    add({66, 67, 68, 69, 70, 82}, false, [this](int index) {
        // Labels 66 to 70 give notes 0 to 4. The sixth label is out of sequence, so 82 is mapped
        // to 5 by hand.
        roleNotes_->saveNote(index == 82 ? 5 : index - 66);
        return true;
    });
    add({73, 74, 75, 76, 77, 78, 80, 81}, false, [this](int index) {
        roleNotes_->listAerodromes(index);
        return true;
    });
    add({3}, false, [this](int) {
        Modules();
        return true;
    });
    add({35}, false, [this](int) {
        openListTool();
        return true;
    });
    add({1}, false, [this](int) {
        openCountryBrowser();
        return true;
    });
    add({39}, false, [this](int) {
        openProgrammeWindow();
        return true;
    });
    add({51}, false, [this](int) {
        openFmsContentWindow();
        return true;
    });
    add({57}, false, [this](int) {
        openPavementWindow();
        return true;
    });
    add({8}, false, [this](int) {
        openComparisonWindow();
        return true;
    });
    add({64}, false, [this](int) {
        // Opens the window as entry 8 does, then runs its Command6 at once on the window that the
        // call returns.
        openComparisonWindow()->Command6_Click();
        return true;
    });
    add({56}, false, [this](int) {
        preferences_->Label1_Click();
        return true;
    });
    add({53}, false, [this](int) {
        inventory_->close();
        return true;
    });
    add({52}, false, [show](int) {
        show("Fraregrou(4)", false);
        return true;
    });
    add({49}, false, [this](int) {
        companyFiles_->stop(); // the stop request of the e-RM export
        return true;
    });
    add({43}, false, [this](int) {
        cycles_->Btn43_ForceNext();
        return true;
    });
    add({42}, false, [this](int) {
        inventory_->AgeFichiersData(settings_.read("data", kUpdateToolKey));
        return true;
    });
    add({41}, false, [this](int) {
        circles_->Btn41_Click();
        return true;
    });
    add({45}, false, [this](int) {
        circles_->Btn45_Click();
        return true;
    });
    add({14}, false, [this](int) {
        // The file export comes first, then the pop-up closes whatever its outcome.
        greatCircles_->OrthoKML();
        if (QGroupBox* popUp = controls_->Fraregrou(2)) {
            popUp->hide();
        }
        return true;
    });
    add({18}, false, [this](int) {
        greatCircles_->Btn18_Click();
        return true;
    });
    add({33}, false, [this, toggle](int) {
        // The toggle runs first, and its answer tells openRoutePaste whether the panel has just
        // opened. Entry 31 does the same from another label.
        openRoutePaste(toggle(controls_->Fraregrou(0)));
        return true;
    });
    add({31}, false, [this, toggle](int) {
        openRoutePaste(toggle(controls_->Fraregrou(0)));
        return true;
    });
    add({21}, false, [this](int) {
        corridor_->Calcul();
        return true;
    });
    add({30}, false, [this](int) {
        corridor_->stop(); // Check15: the corridor scans stop, and the pictures drawn after them
        return true;
    });
    add({29}, false, [show](int) {
        show("Fraregrou(21)", false);
        return true;
    });
    add({26}, false, [this](int) {
        cycles_->Btn26_Reliste();
        return true;
    });
    add({12}, false, [this, toggle](int) {
        toggle(controls_->Fraregrou(21));
        return true;
    });
    add({13}, false, [this, show](int) {
        // Clears the route text and list name, which the programme window also fills when it asks
        // for a great-circle list, then closes their panel and the corridor's. The list run is
        // stopped last. The common step has already set this label's text back to "Fermer".
        show("List24(0)", false);
        controls_->Text7()->clear();
        if (auto* name = controls_->control<QLineEdit>(QStringLiteral("Text8"))) {
            name->clear();
        }
        show("Frame2", false);
        show("FraCouloir", false);
        batch_->StopListeOP();
        return true;
    });
    add({36}, false, [this](int) {
        globalSynthesis_->ExportGlobal(true);
        return true;
    });
    add({20}, false, [this, toggle](int) {
        controls_->Btn(38)->setText(QStringLiteral(">>>>>"));
        // The preparation below is done on opening only; a second click just closes the corridor
        // panel.
        if (toggle(controls_->frame(QStringLiteral("FraCouloir")))) {
            controls_->Fraregrou(23)->hide();
            controls_->List10()->show();
            // With a route loaded the variant is chosen for the user; with an empty route list the
            // present choice stays.
            if (QRadioButton* circles = controls_->Option5(4); circles && !state_.kml.routeList.empty()) {
                circles->setChecked(true); // the corridor variant that follows the route
            }
        }
        return true;
    });
    add({34}, false, [this](int) {
        // The plan is read before the nested click because entry 20 looks at the route list when
        // it opens the corridor panel. That click is a toggle, so it closes the panel if it was
        // already open, and it goes through the common step a second time.
        routePaste_->readPlanUnlessRouteExists();
        Btn_Click(20);
        return true;
    });
    add({32}, false, [this](int) {
        routePaste_->ExpRouteGoogle();
        return true;
    });
    add({17}, false, [this](int) {
        mapExport_->MontreFrame19();
        return true;
    });
    add({19}, false, [this](int) {
        kmlLists_->ExpListeTerrains();
        return true;
    });
    add({24}, false, [this](int) {
        // Frame24(1) takes the place of panels 23 and 9, which are both hidden.
        controls_->Fraregrou(23)->hide();
        controls_->Frame24(1)->show();
        controls_->Fraregrou(9)->hide();
        return true;
    });
    add({25}, false, [this](int) {
        programme_->RapportProgramme(true);
        return true;
    });
    add({46}, false, [this](int) {
        programme_->details();
        return true;
    });
    add({9}, false, [this](int) {
        cycles_->Btn9_OpenPanel();
        return true;
    });
    add({10}, false, [this](int) {
        cycles_->Btn10_Close();
        return true;
    });
    add({7}, false, [this](int) {
        cycles_->Btn7_Basculer();
        return true;
    });
    add({6}, false, [this](int) {
        web_->showInfoPage(controls_->T(0)->text());
        return true;
    });
    add({0, 4, 5}, false, [this](int index) {
        // The radius panel receives the number and tells its labels apart itself. Label 84 goes to
        // the same handler, but before the common step.
        radius_->Btn_Click(index);
        return true;
    });
}

void MainWindow::buildSmallHandlers() {
    new SmallHandlers(*controls_, settings_, dialogs_, this);
    // A click on an approach while the runway labels show dimensions: the approach types instead.
    new PanelListClicks(
        *controls_,
        [this] {
            // The aerodrome is displayed again only when the call answers true; a false answer
            // leaves the panel as it is.
            if (setApproachTypesView(true)) {
                AffTerrain();
            }
        },
        this);
    // The numbers are taken from the controls that exist, so gaps in the numbering do no harm.
    // Each handler keeps its own copy of i, as the loop variable is gone when the click comes.
    for (int i : controls_->indexes(QStringLiteral("Label6"))) {
        connectLabelClicks(controls_->element(QStringLiteral("Label6"), i), this,
                           {.press = [this, i] { Label6_Click(i); }});
    }
    // The list of the aerodromes left out closes at a double click in it, or Return.
    QListWidget* leftOut = controls_->ListeExc();
    connectListHandlers(leftOut, this, {.doubleClick = [leftOut] { leftOut->hide(); }});
}

// Closes the sub-menu after a selection when three things hold: it is shown, Fraregrou(2) is
// hidden, and Btn(38) reads "+>+<+". With ">>>>>" it stays open. The thumbnail frame is hidden in
// every case.
void MainWindow::closeSubMenuForSelection() {
    QGroupBox* subMenu = controls_->Fraregrou(8);
    if (!subMenu->isHidden() && controls_->Fraregrou(2)->isHidden() &&
        controls_->Btn(38)->text() == QLatin1String("+>+<+")) {
        // Goes through the click of 62 rather than hiding the panel alone, so that the text of
        // Btn(38) and Btn(62) are reset with it; the common step runs too.
        Btn_Click(62);
        subMenu->hide();
    }
    if (QWidget* thumbnail = controls_->frame(QStringLiteral("Frame18"))) {
        thumbnail->hide();
    }
}

// The label's number is not used: every Label6 opens the same list.
void MainWindow::Label6_Click(int) {
    QListWidget* leftOut = controls_->ListeExc();
    leftOut->show();
    leftOut->raise();
    preferences_->Command12_Click(2);
}

// Runs the command of a label around the common step. A number without an entry still gets that
// step. The iterator is used again after an early action, so an action must not add or remove
// entries of the table.
void MainWindow::Btn_Click(int index) {
    const auto it = menuCommands_.find(index);
    const bool known = it != menuCommands_.end();
    // The tests are in this order so that the action is run here only for an entry marked to go
    // first; its false answer leaves the controls below untouched.
    if (known && it->second.beforeCommonStep && !it->second.action(index)) {
        return;
    }
    // The common step of every click: the global export's label, the IGO34 remark box and the
    // sun-times options close.
    controls_->Btn(13)->setText(QStringLiteral("Fermer"));
    if (QWidget* remark = controls_->element(QStringLiteral("Text2"), 4)) {
        remark->hide();
    }
    controls_->Fraregrou(3)->hide();
    // The opposite test of the one above, so an action runs once per click, on one side of the
    // common step or the other. Its answer is ignored here.
    if (known && !it->second.beforeCommonStep) {
        it->second.action(index);
    }
}

void MainWindow::startChartViewer(int index) {
    // One argument, the code followed by the section, checked before anything starts; the viewer
    // is started directly, never through a shell.
    const auto slot = static_cast<std::size_t>(index - 85);
    // Label 85 gives slot 0 and label 93 gives slot 8. A number below 85 turns into a very large
    // unsigned value, so the one size test covers both ends and such a label passes an empty
    // section.
    const QString argument = chartViewerArgument(controls_->T(0)->text().toStdString(),
                                                 slot < kChartSections.size() ? kChartSections[slot] : "");
    const QString title = QStringLiteral("Orbelins");
    // Stops before the viewer's setting is read, so with no valid aerodrome the user hears of that
    // and not of a missing viewer.
    if (argument.isEmpty()) {
        dialogs_.information(title, QStringLiteral("Aucun terrain valide n'est affiché : la visionneuse de "
                                                   "cartes n'est pas lancée."));
        return;
    }
    const std::filesystem::path viewer = settings_.read("data", kChartViewerKey);
    if (!companionInstalled(viewer)) {
        // An empty setting and a path that leads to no usable viewer get different texts, the
        // second quoting the path. Both are followed by the hint on how to set it.
        const QString fault =
            viewer.empty() ? QStringLiteral("La visionneuse de cartes (Kelmora) n'est pas installée sur ce poste.")
                           : QStringLiteral("La visionneuse de cartes est introuvable : %1").arg(q(viewer.string()));
        dialogs_.information(title, fault + QLatin1Char('\n') + settingHint(kChartViewerKey, "/chemin/vers/Kelmora"));
        return;
    }
    const CompanionStart start =
        startCompanion("La visionneuse de cartes", viewer, {argument}, state_.dataFolder);
    // The viewer was found but did not start: the message comes from the start attempt itself.
    if (!start.started) {
        dialogs_.information(title, q(start.message));
    }
}

// Expects the answer of the panel's toggle: a click that closed the panel, or found none, changes
// nothing here.
void MainWindow::openRoutePaste(bool opened) {
    if (!opened) {
        return;
    }
    if (auto* text = controls_->Text17()) {
        // The keyboard goes to the text box at once, so a route can be pasted without clicking in
        // it.
        text->setFocus();
    }
    if (auto* hint = controls_->control(QStringLiteral("Label41"))) {
        hint->setProperty("displayFlag", true);
    }
}

void MainWindow::Label2_Click(int index) {
    switch (index) {
    // The answer is not needed here, unlike in the programme window's handler, which reopens that
    // window only when the cycle was really changed.
    case 20: cycles_->ForceCYCFUTUR(); break;
    case 24: openFolder(state_.dataFolder); break;
    case 22: {
        QGroupBox* panel = controls_->Fraregrou(27);
        panel->setVisible(panel->isHidden());
        // A second click closes the panel without storing anything; the ticks are saved by label
        // 23 alone.
        if (panel->isHidden()) {
            break;
        }
        panel->raise();
        // The layer check list: one box per layer option, only "Hors Manex" ticked.
        for (int i = 0; i <= 13; ++i) {
            QCheckBox* box = controls_->Check21(i);
            QRadioButton* layer = controls_->Option3(i);
            if (!box) {
                continue;
            }
            // The caption is taken from the layer's own option button, so both show the same
            // words; without such a button the box keeps its text.
            if (layer) {
                box->setText(layer->text());
            }
            box->setChecked(i == 12);
            box->show();
        }
        break;
    }
    case 23:
        for (int i = 0; i <= 13; ++i) {
            if (QCheckBox* box = controls_->Check21(i)) {
                // Each box is stored under its own number, "0" to "13", as 1 or 0. A box that does
                // not exist leaves its setting untouched.
                settings_.saveInt("Data", std::to_string(i), box->isChecked() ? 1 : 0);
            }
        }
        // The category and its label are set back to C together, so that the letter shown is the
        // one jobSnapshot hands to the reports.
        state_.shortMinimaCategory = 'C';
        if (QLabel* category = controls_->Label2(37)) {
            category->setText(QStringLiteral("C"));
        }
        controls_->Fraregrou(27)->hide();
        break;
    case 41: egpws_->checkShownAerodrome(); break;
    case 40: fleetStatus_->Label2_Click40(); break;
    case 4:
    case 5: sun_->AffSoleilJour(); break;
    case 15: web_->showAddress(companyInfoPageUrl(settings_)); break; // the company-information page
    default:
        // 14 and 31 (fleet KML files), 27 (runway lengths, the landing-distance panel's
        // own handler), 40 (performance file) are run by their subsystems.
        break;
    }
}

void MainWindow::Text2_DblClick(int index) {
    // The remark box is itself closed by the common step of this click, before the fleet status
    // panel's command runs.
    if (index == 4) {
        Btn_Click(55); // leave the IGO34 view
        return;
    }
    if (index != 7) {
        return;
    }
    // The company documents folder typed by the user: opened only when it is a folder.
    const QString typed = controls_->Text2(7)->text().trimmed();
    // With an error code the test does not throw: a path that is missing or cannot be read simply
    // counts as no folder. The empty text is tested first and gets the same message.
    std::error_code ec;
    if (typed.isEmpty() || !std::filesystem::is_directory(typed.toStdString(), ec)) {
        dialogs_.information(QStringLiteral("Orbelins"), QStringLiteral("Ce dossier n'existe pas : %1").arg(typed));
        return;
    }
    openFolder(typed.toStdString());
}

} // namespace orb
