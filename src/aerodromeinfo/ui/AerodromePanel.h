#pragma once
// Paints the display value object of the shown aerodrome into the main window's aerodrome panel:
// header fields, runway labels, frequencies, ILS, procedures, MSA, navaids, local time and what
// the runway chart handed back; and runs the panel's own clicks (procedure tabs, MSA centres,
// the numeric MSA frame).
#include "aerodromeinfo/AerodromeDisplay.h"

#include <QObject>

namespace orb {

class ControlTree;

class AerodromePanel : public QObject {
    Q_OBJECT
public:
    explicit AerodromePanel(ControlTree& controls, QObject* parent = nullptr);

    // Opens procedure page `index` (0 approaches, 1 STARs, 2 SIDs) under its underlined tab.
    void LabPROC_Click(int index);
    // A press on a tab gives it its colour, and every page takes the colour of its tab.
    void LabPROC_MouseDown(int index);

    // Writes every control the display fills. In export mode the header, the runway labels and
    // the lists the display empties are written; the rest keeps the previous aerodrome's.
    void paint(const AerodromeDisplay& display);
    // The MSA centres with the one chosen, and its record decoded (TMSA, Check7).
    void paintMsa(const AerodromeDisplay& display);

    // A centre chosen in List4 chooses the MSA record of the same index (List3, the display
    // object's records), whose click asks for that record to be decoded.
    void List4_Click();
    void List3_Click(int index);
    // A left press on the MSA diagram (or its centre caption Label12) opens the numeric MSA frame,
    // a right press asks for the picture to be copied; a click on the frame closes it.
    void PicMSA_MouseDown(Qt::MouseButton button);
    void FraMSA_Click();

signals:
    // The MSA record `index` is to be decoded and shown (List3_Click).
    void msaCentreChosen(int index);
    // A right press on the MSA diagram: its picture is to go to the clipboard.
    void msaPictureCopyAsked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void paintHeader(const AerodromeDisplay& display);
    void paintRunways(const AerodromeDisplay& display);
    void paintEmptiedLists(const AerodromeDisplay& display);
    void paintLocalTime(const AerodromeDisplay& display);
    void paintProcedures(const AerodromeDisplay& display);
    void paintVisibility(const AerodromeDisplay& display);
    // Lays the strip Picture2 under the chosen tab, in its colour.
    void placeTabStrip();

    ControlTree& controls_;
    int chosenTab_ = -1; // the procedure page shown, -1 before the first
};

} // namespace orb
