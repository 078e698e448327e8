#pragma once
// A local HTTP server on 127.0.0.1 for transfer tests (python3's http.server): serves a folder,
// plus "short" in any folder (announces 1000 bytes, sends 100 and closes) and "/error.html" (an
// HTML page with status 200, as a proxy's error page comes).
#include <QProcess>
#include <QString>

#include <filesystem>
#include <string>

namespace orb::test {

class LocalHttpServer {
  public:
    explicit LocalHttpServer(const std::filesystem::path& root) {
        static const char* script = R"(
import http.server, sys
root = sys.argv[1]
class H(http.server.SimpleHTTPRequestHandler):
    def __init__(s, *a, **k): super().__init__(*a, directory=root, **k)
    def log_message(s, *a): pass
    def do_GET(s):
        if s.path.endswith('/short'):
            s.send_response(200); s.send_header('Content-Length', '1000'); s.end_headers()
            s.wfile.write(b'3' * 100); s.wfile.flush(); return
        if s.path == '/error.html':
            body = b'<html><body>Erreur du proxy</body></html>'
            s.send_response(200); s.send_header('Content-Type', 'text/html')
            s.send_header('Content-Length', str(len(body))); s.end_headers(); s.wfile.write(body); return
        super().do_GET()
server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), H)
print(server.server_address[1], flush=True)
server.serve_forever()
)";
        process_.start(QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromUtf8(script),
                                                   QString::fromStdString(root.string())});
        if (process_.waitForStarted(5000) && process_.waitForReadyRead(10000)) {
            port_ = process_.readLine().trimmed().toInt();
        }
    }
    ~LocalHttpServer() {
        process_.kill();
        process_.waitForFinished(3000);
    }
    int port() const { return port_; }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + "/" + path; }

  private:
    QProcess process_;
    int port_ = 0;
};

} // namespace orb::test
