#pragma once
// A local FTP server on 127.0.0.1 for transfer tests (Debian's python3 with pyftpdlib, without
// TLS): one account, a folder served, every command it receives logged (passwords masked by the
// server), optionally slow to greet each connection. available() is false when that interpreter
// or module is missing.
#include <QProcess>
#include <QString>

#include <filesystem>
#include <string>

namespace orb::test {

class LocalFtpServer {
  public:
    static constexpr const char* kInterpreter = "/usr/bin/python3";

    // `greetingDelayS`: seconds the server waits before it greets a connection (a busy server).
    LocalFtpServer(const std::filesystem::path& root, const std::string& user, const std::string& password,
                   double greetingDelayS = 0) {
        static const char* script = R"(
import logging, sys, time
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer
logging.basicConfig(stream=sys.stderr, level=logging.DEBUG, format='%(message)s')
authorizer = DummyAuthorizer()
authorizer.add_user(sys.argv[2], sys.argv[3], sys.argv[1], perm='elr')
delay = float(sys.argv[4])
class Handler(FTPHandler):
    def handle(self):
        time.sleep(delay)
        super().handle()
Handler.authorizer = authorizer
Handler.auth_failed_timeout = 0
server = FTPServer(('127.0.0.1', 0), Handler)
print(server.socket.getsockname()[1], flush=True)
server.serve_forever()
)";
        if (!std::filesystem::exists(kInterpreter)) {
            return;
        }
        process_.start(QString::fromLatin1(kInterpreter),
                       {QStringLiteral("-c"), QString::fromUtf8(script), QString::fromStdString(root.string()),
                        QString::fromStdString(user), QString::fromStdString(password),
                        QString::number(greetingDelayS)});
        if (process_.waitForStarted(5000) && process_.waitForReadyRead(10000)) {
            port_ = process_.readAllStandardOutput().trimmed().toInt();
        }
    }
    ~LocalFtpServer() {
        process_.kill();
        process_.waitForFinished(3000);
    }
    bool available() const { return port_ > 0; }
    int port() const { return port_; }
    // Every line the server logged so far: "<- USER name", "<- PASS ******", replies.
    std::string log() {
        process_.waitForReadyRead(200);
        log_ += process_.readAllStandardError().toStdString();
        return log_;
    }

  private:
    QProcess process_;
    int port_ = 0;
    std::string log_;
};

} // namespace orb::test

// Skips the running test, saying why, when `server` (a LocalFtpServer) could not start.
#define SKIP_WITHOUT_FTP_SERVER(server)                                                                         \
    if (!(server).available())                                                                                 \
    GTEST_SKIP() << "needs " << ::orb::test::LocalFtpServer::kInterpreter << " with pyftpdlib"
