#pragma once
// The named controls of the main window, form "Main": aerodrome lists and search boxes, the
// aerodrome panel, the menu labels, the status area and the pop-up panels, each named as the
// program's rules name it ("List1", "Btn(7)", "T(0)", "Fraregrou(22)") so that features and tests
// find it by name. This is what panels see of the window: finding a control by object name or by
// array element, and the colours of a control. The main window builds, places and registers the
// controls (mainwindow/MainControlsWidget.h).
#include <QCheckBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QListWidget>
#include <QMap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QWidget>

namespace orb {

// Control arrays are maps from index to widget: a missing index (a gap, such as Btn(23) or
// Check(6)) gives nullptr. Controls that only hold a value and are never shown (the cycle codes,
// the record text, the sort lists, the stop flags...) are not widgets: SessionState keeps them.
//
// Sorted list boxes (List1, List2, ListeExc, List28) carry the property "sortedListBox" = true
// but do not sort themselves: Qt orders by the process locale (case-sensitive under "C"), while
// the list-box order is case-insensitive with duplicates kept, so their entries arrive ordered.
class ControlTree : public QWidget {
    Q_OBJECT
  public:
    // Any control by object name ("List1", "Btn(7)"); nullptr when there is none.
    QWidget* control(const QString& objectName) const;
    template <class W> W* control(const QString& objectName) const {
        return qobject_cast<W*>(control(objectName));
    }
    // One element of a control array ("Label2", 6); nullptr for a gap or another class.
    QWidget* element(const QString& arrayName, int index) const;
    template <class W> W* element(const QString& arrayName, int index) const {
        return qobject_cast<W*>(element(arrayName, index));
    }
    // The indexes of a control array in ascending order; empty for an unknown name.
    QList<int> indexes(const QString& arrayName) const;
    // Every object name, singletons and array elements alike.
    QStringList controlNames() const;

    // Shows `control` where the user looks: with the panels that hold it, which open with it, and
    // in front of its neighbours. Used for the batch tools' log List22, which lies in the list
    // tools' panel. `reading` is what the user reads meanwhile (a job's results in another
    // panel): the two are then brought into view together.
    void showWithItsPanel(QWidget* control, QWidget* reading = nullptr);

    // Colours given as Windows colour values (&HBBGGRR), set on the palette role the widget paints
    // its background (or text) with: the window for labels and frames, the base for text and list
    // boxes. backColor and foreColor read the same roles back.
    static void setBackColor(QWidget* widget, int bgr);
    static void setForeColor(QWidget* widget, int bgr);
    static QColor backColor(const QWidget* widget);
    static QColor foreColor(const QWidget* widget);

    // Menu labels Btn(0..93), no 23: labels drawn as buttons, white on dark blue at rest.
    QLabel* Btn(int i) const { return element<QLabel>(QStringLiteral("Btn"), i); }

    // Aerodrome header and panel.
    // No T(3); T(13) is multi-line: element<QPlainTextEdit>.
    QLineEdit* T(int i) const { return element<QLineEdit>(QStringLiteral("T"), i); }
    QLabel* Label2(int i) const { return element<QLabel>(QStringLiteral("Label2"), i); }
    QLabel* Label14(int i) const { return element<QLabel>(QStringLiteral("Label14"), i); }
    QLabel* Label21(int i) const { return element<QLabel>(QStringLiteral("Label21"), i); }
    QLabel* Label30(int i) const { return element<QLabel>(QStringLiteral("Label30"), i); }
    QLabel* labAvion(int i) const { return element<QLabel>(QStringLiteral("labAvion"), i); }
    QLabel* LabFMS(int i) const { return element<QLabel>(QStringLiteral("LabFMS"), i); }
    QLabel* LabIGO(int i) const { return element<QLabel>(QStringLiteral("LabIGO"), i); }
    QLabel* LabPROC(int i) const { return element<QLabel>(QStringLiteral("LabPROC"), i); }
    QLabel* Piste(int i) const { return element<QLabel>(QStringLiteral("Piste"), i); }
    QLabel* SD(int i) const { return element<QLabel>(QStringLiteral("SD"), i); }
    QLabel* Ex(int i) const { return element<QLabel>(QStringLiteral("Ex"), i); }
    QLabel* Image5(int i) const { return element<QLabel>(QStringLiteral("Image5"), i); }
    QListWidget* List9(int i) const { return element<QListWidget>(QStringLiteral("List9"), i); }
    QPlainTextEdit* RES(int i) const { return element<QPlainTextEdit>(QStringLiteral("RES"), i); }
    QLineEdit* TMSA(int i) const { return element<QLineEdit>(QStringLiteral("TMSA"), i); }

    // Text boxes. Text2(4) and Text2(6) are multi-line (element<QPlainTextEdit>), as are Text4(5)
    // and Text4(7..12); these accessors give the single-line ones.
    QLineEdit* Text2(int i) const { return element<QLineEdit>(QStringLiteral("Text2"), i); }
    QLineEdit* Text4(int i) const { return element<QLineEdit>(QStringLiteral("Text4"), i); }
    QLineEdit* MiniPisteDirect(int i) const { return element<QLineEdit>(QStringLiteral("MiniPisteDirect"), i); }
    QScrollBar* HScroll1() const { return control<QScrollBar>(QStringLiteral("HScroll1")); }
    QLineEdit* Minipiste() const { return control<QLineEdit>(QStringLiteral("Minipiste")); }
    QLineEdit* TextLR() const { return control<QLineEdit>(QStringLiteral("TextLR")); }
    QLineEdit* TCouloir() const { return control<QLineEdit>(QStringLiteral("TCouloir")); }
    QPlainTextEdit* Text7() const { return control<QPlainTextEdit>(QStringLiteral("Text7")); }
    QPlainTextEdit* Text17() const { return control<QPlainTextEdit>(QStringLiteral("Text17")); }

    // Check boxes and options.
    QCheckBox* Check(int i) const { return element<QCheckBox>(QStringLiteral("Check"), i); } // no 6
    QCheckBox* Check8(int i) const { return element<QCheckBox>(QStringLiteral("Check8"), i); }
    QCheckBox* Check9(int i) const { return element<QCheckBox>(QStringLiteral("Check9"), i); }
    QCheckBox* Check21(int i) const { return element<QCheckBox>(QStringLiteral("Check21"), i); }
    QCheckBox* Export(int i) const { return element<QCheckBox>(QStringLiteral("Export"), i); }
    QCheckBox* cbfms(int i) const { return element<QCheckBox>(QStringLiteral("cbfms"), i); }
    QRadioButton* Option1(int i) const { return element<QRadioButton>(QStringLiteral("Option1"), i); }
    QRadioButton* Option2(int i) const { return element<QRadioButton>(QStringLiteral("Option2"), i); }
    QRadioButton* Option3(int i) const { return element<QRadioButton>(QStringLiteral("Option3"), i); }
    QRadioButton* Option4(int i) const { return element<QRadioButton>(QStringLiteral("Option4"), i); }
    QRadioButton* Option5(int i) const { return element<QRadioButton>(QStringLiteral("Option5"), i); }
    QRadioButton* Option6(int i) const { return element<QRadioButton>(QStringLiteral("Option6"), i); }
    QRadioButton* Option7(int i) const { return element<QRadioButton>(QStringLiteral("Option7"), i); }

    // Command buttons.
    QPushButton* OP(int i) const { return element<QPushButton>(QStringLiteral("OP"), i); }
    QPushButton* Command12(int i) const { return element<QPushButton>(QStringLiteral("Command12"), i); }
    QPushButton* Command28(int i) const { return element<QPushButton>(QStringLiteral("Command28"), i); }
    QPushButton* Command36(int i) const { return element<QPushButton>(QStringLiteral("Command36"), i); }
    QPushButton* Command2() const { return control<QPushButton>(QStringLiteral("Command2")); }
    QPushButton* Command26() const { return control<QPushButton>(QStringLiteral("Command26")); }

    // Lists.
    QListWidget* List1() const { return control<QListWidget>(QStringLiteral("List1")); }
    QListWidget* List2() const { return control<QListWidget>(QStringLiteral("List2")); }
    QListWidget* ListeExc() const { return control<QListWidget>(QStringLiteral("ListeExc")); }
    QListWidget* List7() const { return control<QListWidget>(QStringLiteral("List7")); }
    QListWidget* List8() const { return control<QListWidget>(QStringLiteral("List8")); }
    QListWidget* List10() const { return control<QListWidget>(QStringLiteral("List10")); }
    QListWidget* List11() const { return control<QListWidget>(QStringLiteral("List11")); }
    QListWidget* List12() const { return control<QListWidget>(QStringLiteral("List12")); }
    QListWidget* List17() const { return control<QListWidget>(QStringLiteral("List17")); }
    QListWidget* List18() const { return control<QListWidget>(QStringLiteral("List18")); }
    QListWidget* List22() const { return control<QListWidget>(QStringLiteral("List22")); }
    QListWidget* List23() const { return control<QListWidget>(QStringLiteral("List23")); }
    QListWidget* List28() const { return control<QListWidget>(QStringLiteral("List28")); }

    // Single labels and pictures.
    QLabel* Label1() const { return control<QLabel>(QStringLiteral("Label1")); }
    QLabel* InfoCYC() const { return control<QLabel>(QStringLiteral("InfoCYC")); }
    QLabel* Label39() const { return control<QLabel>(QStringLiteral("Label39")); }
    QLabel* Label29() const { return control<QLabel>(QStringLiteral("Label29")); }
    QLabel* Label31() const { return control<QLabel>(QStringLiteral("Label31")); }
    QLabel* Label35(int i) const { return element<QLabel>(QStringLiteral("Label35"), i); }
    QLabel* Label25(int i) const { return element<QLabel>(QStringLiteral("Label25"), i); }
    QLabel* Carte() const { return control<QLabel>(QStringLiteral("Carte")); } // runway chart
    QLabel* Image7() const { return control<QLabel>(QStringLiteral("Image7")); }

    // Panels.
    QGroupBox* Fraregrou(int i) const { return element<QGroupBox>(QStringLiteral("Fraregrou"), i); }
    QGroupBox* FraZQ(int i) const { return element<QGroupBox>(QStringLiteral("FraZQ"), i); }
    QGroupBox* Frame24(int i) const { return element<QGroupBox>(QStringLiteral("Frame24"), i); }
    QGroupBox* frame(const QString& name) const { return control<QGroupBox>(name); } // "Frame6", "FraInfo"...
    // The place of the embedded browser in the web panel Frame17.
    QWidget* WB() const { return control(QStringLiteral("WB")); }

    // Animation timers, stopped: Timer1 200 ms, Timer2 500 ms, Timer4 50 ms.
    QTimer* Timer1() const { return timer1_; }
    QTimer* Timer2() const { return timer2_; }
    QTimer* Timer4() const { return timer4_; }

  protected:
    explicit ControlTree(QWidget* parent = nullptr);

    // How the window brings a control just shown into view with what the user reads (see
    // showWithItsPanel); nothing here.
    virtual void showTogether(QWidget* /*control*/, QWidget* /*reading*/) {}

    // Names `widget` and registers it: "Btn(7)" for element 7 of the array "Btn" (with the
    // property "index" = 7), the plain name otherwise. A name is registered once.
    void registerControl(QWidget* widget, const QString& name, int index = -1);

  private:
    QTimer* timer1_;
    QTimer* timer2_;
    QTimer* timer4_;
    QHash<QString, QWidget*> byName_;
    QHash<QString, QMap<int, QWidget*>> arrays_;
};

} // namespace orb
