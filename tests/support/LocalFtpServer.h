#pragma once
// A local FTP server on 127.0.0.1 for transfer tests (Debian's python3 with pyftpdlib): one
// account, a folder served, every command it receives logged (passwords masked by the server),
// optionally slow to greet each connection (or greeting it only once a file exists), slow to send
// files, or speaking TLS only (given a certificate and its key, PEM: a login in clear is refused;
// needs python3-openssl too).
// available() is false when that interpreter or a module is missing.
#include <QProcess>
#include <QString>

#include <filesystem>
#include <string>

namespace orb::test {

class LocalFtpServer {
  public:
    static constexpr const char* kInterpreter = "/usr/bin/python3";

    struct Options {
        double greetingDelayS = 0;              // seconds before each connection is greeted (a busy server)
        int sendBytesPerS = 0;                  // files sent at this rate (0: at once)
        std::filesystem::path certificate = {}; // with `key`: TLS required on the control connection
        std::filesystem::path key = {};
        // When set, each connection is greeted only once this file exists: a test holds a transfer
        // under way until it lets it go.
        std::filesystem::path greetOnceExists = {};
    };

    LocalFtpServer(const std::filesystem::path& root, const std::string& user, const std::string& password,
                   double greetingDelayS = 0)
        : LocalFtpServer(root, user, password, Options{.greetingDelayS = greetingDelayS}) {}

    LocalFtpServer(const std::filesystem::path& root, const std::string& user, const std::string& password,
                   const Options& options) {
        static const char* script = R"(
import logging, os, sys, time
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler, ThrottledDTPHandler
from pyftpdlib.servers import FTPServer
logging.basicConfig(stream=sys.stderr, level=logging.DEBUG, format='%(message)s')
authorizer = DummyAuthorizer()
authorizer.add_user(sys.argv[2], sys.argv[3], sys.argv[1], perm='elr')
delay = float(sys.argv[4])
rate = int(sys.argv[5])
Base = FTPHandler
if sys.argv[6]:
    from pyftpdlib.handlers import TLS_FTPHandler
    Base = TLS_FTPHandler
class Handler(Base):
    def handle(self):
        time.sleep(delay)
        while sys.argv[8] and not os.path.exists(sys.argv[8]):
            time.sleep(0.02)
        super().handle()
Handler.authorizer = authorizer
Handler.auth_failed_timeout = 0
if sys.argv[6]:
    from pyftpdlib.handlers import TLS_DTPHandler
    # libcurl starts the data connection's TLS handshake before the transfer command, which this
    # server would take for a closed connection: it waits for the command instead.
    class Data(TLS_DTPHandler):
        def readable(self):
            if not self._initialized and not self.receive:
                return self._ssl_want_read or self._ssl_accepting
            return super().readable()
    Handler.dtp_handler = Data
    Handler.certfile = sys.argv[6]
    Handler.keyfile = sys.argv[7]
    Handler.tls_control_required = True
if rate > 0:
    class Slow(ThrottledDTPHandler):
        write_limit = rate
        ac_out_buffer_size = 16
    Handler.dtp_handler = Slow
server = FTPServer(('127.0.0.1', 0), Handler)
print(server.socket.getsockname()[1], flush=True)
server.serve_forever()
)";
        if (!std::filesystem::exists(kInterpreter)) {
            return;
        }
        process_.start(QString::fromLatin1(kInterpreter),
                       {QStringLiteral("-c"), QString::fromUtf8(script),
                        QString::fromStdString(root.string()), QString::fromStdString(user),
                        QString::fromStdString(password), QString::number(options.greetingDelayS),
                        QString::number(options.sendBytesPerS),
                        QString::fromStdString(options.certificate.string()),
                        QString::fromStdString(options.key.string()),
                        QString::fromStdString(options.greetOnceExists.string())});
        // A busy machine may take a while to start the interpreter: waited for generously.
        if (process_.waitForStarted(60000) && process_.waitForReadyRead(60000)) {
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
