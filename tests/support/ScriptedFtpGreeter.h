#pragma once
// A misbehaving FTP peer for transfer tests: it greets, answers what it was told to, and then
// says nothing more.
#include <QProcess>
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace orb::test {

// A server on 127.0.0.1 that greets every connection with `greeting` (nothing when empty), then
// answers each of the client's next sends (a command, or whatever bytes come) with the next line
// of `replies`, and keeps the connection open for a minute. port() is 0 when it did not start.
class ScriptedFtpGreeter {
  public:
    explicit ScriptedFtpGreeter(const std::string& greeting, const std::vector<std::string>& replies = {}) {
        static const char* script = R"(
import socket, sys, threading, time
s = socket.socket(); s.bind(('127.0.0.1', 0)); s.listen(8)
print(s.getsockname()[1], flush=True)
def serve(c):
    if sys.argv[1]: c.sendall(sys.argv[1].encode() + b'\r\n')
    for reply in sys.argv[2:]:
        if not c.recv(4096): return
        c.sendall(reply.encode() + b'\r\n')
    time.sleep(60)
while True:
    c, _ = s.accept(); threading.Thread(target=serve, args=(c,), daemon=True).start()
)";
        QStringList arguments{QStringLiteral("-c"), QString::fromUtf8(script),
                              QString::fromStdString(greeting)};
        for (const std::string& reply : replies) {
            arguments << QString::fromStdString(reply);
        }
        process_.start(QStringLiteral("python3"), arguments);
        // A busy machine may take a while to start the interpreter: waited for generously.
        if (process_.waitForStarted(60000) && process_.waitForReadyRead(60000)) {
            port_ = process_.readLine().trimmed().toInt();
        }
    }
    ~ScriptedFtpGreeter() {
        process_.kill();
        process_.waitForFinished(3000);
    }
    int port() const { return port_; }

  private:
    QProcess process_;
    int port_ = 0;
};

} // namespace orb::test
