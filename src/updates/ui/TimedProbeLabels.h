#pragma once
// The captions "OACI" and "IATA" over the aerodrome boxes (Label3(0), Label3(1)): a click runs the
// company network probe and writes its result and duration into the header field T(2) when it
// answers; the window stays in use meanwhile and "Quitter" ends the probe at once.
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
    // asked first is not counted. The probe runs in the background; a click while one runs waits
    // for its answer.
    void Label3_Click(int index);
    bool probing() const { return probing_; }

  private:
    ControlTree& controls_;
    CompanyFtpAccess& ftp_;
    bool probing_ = false;
};

} // namespace orb
