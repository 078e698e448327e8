#pragma once
// A self-signed certificate for 127.0.0.1 and "localhost", made by openssl when a test starts,
// valid for a day: the https test server presents it and the test trusts it as its one
// authority. available() is false when openssl is missing or failed.
#include "support/TempDir.h"

#include <QProcess>
#include <QString>
#include <QStringList>

#include <filesystem>

namespace orb::test {

class TestCertificate {
  public:
    TestCertificate() {
        QProcess openssl;
        openssl.start(QStringLiteral("openssl"),
                      {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"),
                       QStringLiteral("-nodes"), QStringLiteral("-days"), QStringLiteral("1"), QStringLiteral("-subj"),
                       QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"),
                       QStringLiteral("subjectAltName=IP:127.0.0.1,DNS:localhost"), QStringLiteral("-keyout"),
                       QString::fromStdString(key().string()), QStringLiteral("-out"),
                       QString::fromStdString(certificate().string())});
        ok_ = openssl.waitForFinished(30000) && openssl.exitStatus() == QProcess::NormalExit && openssl.exitCode() == 0 &&
              std::filesystem::exists(certificate());
    }
    bool available() const { return ok_; }
    std::filesystem::path certificate() const { return dir_.path() / "cert.pem"; }
    std::filesystem::path key() const { return dir_.path() / "key.pem"; }

  private:
    TempDir dir_;
    bool ok_ = false;
};

} // namespace orb::test
