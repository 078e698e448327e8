#pragma once
// The MSA diagram in the main window: draws the decoded MSA entry into the picture label PicMSA,
// keeps the picture (the clipboard copy and the JPEG saver read it) and writes the centre's
// caption into Label12, the label over the diagram's centre that the picture does not hold.
#include "aerodromeinfo/MsaSectors.h"

#include <QImage>
#include <QObject>
#include <QPointer>

#include <string>

class QLabel;

namespace orb {

class MsaDiagramView : public QObject {
    Q_OBJECT
  public:
    MsaDiagramView(QLabel* picMsa, QLabel* centreCaption, QObject* parent = nullptr);

    // TraceMSA: redraws the whole diagram of `msa`; `magneticNorth` is the "Nord Magnétique" box,
    // `variationText` the aerodrome's magnetic variation (T(4)).
    void draw(const MsaSectorList& msa, bool magneticNorth, const std::string& variationText);
    // The persistent picture; null before the first drawing.
    const QImage& picture() const { return picture_; }
    // A right press on the diagram or its centre caption: the picture goes to the clipboard.
    void copyToClipboard() const;

  private:
    QPointer<QLabel> picMsa_;
    QPointer<QLabel> centreCaption_;
    QImage picture_;
};

} // namespace orb
