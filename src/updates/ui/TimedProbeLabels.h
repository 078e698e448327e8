#pragma once
// The captions "OACI" and "IATA" over the aerodrome boxes (Label3(0), Label3(1)): a click runs the
// company network probe and writes its result and duration into the header field T(2).
#include <QObject>

namespace orb {

class CompanyFtpAccess;
class ControlTree;

class TimedProbeLabels : public QObject {
    Q_OBJECT
  public:
    TimedProbeLabels(ControlTree& controls, CompanyFtpAccess& ftp, QObject* parent = nullptr);

    // T(2) gets "OK " or "Pas de connexion " and the seconds the probe took ("0.000", the
    // locale's decimal separator), timed on the steady clock so it is never negative. A password
    // asked first is not counted.
    void Label3_Click(int index);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    ControlTree& controls_;
    CompanyFtpAccess& ftp_;
};

} // namespace orb
