#pragma once
// A local HTTP server on 127.0.0.1 for transfer tests (python3's http.server): serves a folder,
// plus misbehaving names in any folder: "short" (announces 1000 bytes, sends 100 and closes),
// "reset" (sends 100 of 1000 bytes and resets the connection), "stall" (sends 10 bytes, then
// nothing for a minute), "trickle" (two bytes a second), "bigtrickle" (announces 250 MB, sends two
// bytes a second), "huge" (announces 8 GB), "endless" (a body without length or end),
// "status500", "to-http" and "to-other-host" (redirects down to http:// and to "localhost"),
// "to-same-<name>" (redirects to <name> on the same server and scheme), "slow-<name>" (the file
// <name> of the same folder, whole, in eight pieces over about three seconds), any file beside a
// file of its name and ".stall" (served as "stall" is); and "/error.html" (an HTML page with
// status 200, as a proxy's error page comes). Given a certificate and its key
// (PEM), it speaks https. The server ends with the object; port() is 0 when it did not start.
#include <QProcess>
#include <QString>

#include <filesystem>
#include <string>

namespace orb::test {

class LocalHttpServer {
  public:
    explicit LocalHttpServer(const std::filesystem::path& root, const std::filesystem::path& certificate = {},
                             const std::filesystem::path& key = {})
        : scheme_(certificate.empty() ? "http" : "https") {
        static const char* script = R"(
import http.server, os, socket, ssl, struct, sys, time
root = sys.argv[1]
scheme = 'https' if sys.argv[2] else 'http'
class H(http.server.SimpleHTTPRequestHandler):
    def __init__(s, *a, **k): super().__init__(*a, directory=root, **k)
    def log_message(s, *a): pass
    def head(s, length):
        s.send_response(200)
        if length is not None: s.send_header('Content-Length', str(length))
        s.end_headers()
    def moved(s, to):
        s.send_response(302); s.send_header('Location', to); s.send_header('Content-Length', '0'); s.end_headers()
    def do_GET(s):
        name = s.path.rsplit('/', 1)[-1]
        port = s.server.server_address[1]
        if name == 'short':
            s.head(1000); s.wfile.write(b'3' * 100); s.wfile.flush(); return
        if name == 'reset':
            s.head(1000); s.wfile.write(b'3' * 100); s.wfile.flush()
            s.connection.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack('ii', 1, 0))
            s.connection.close(); return
        if name == 'stall' or os.path.isfile(s.translate_path(s.path) + '.stall'):
            s.head(1000); s.wfile.write(b'3' * 10); s.wfile.flush(); time.sleep(60); return
        if name == 'trickle':
            s.head(1000)
            for i in range(500): s.wfile.write(b'33'); s.wfile.flush(); time.sleep(1)
            return
        if name == 'bigtrickle':
            s.head(250 << 20)
            for i in range(500): s.wfile.write(b'33'); s.wfile.flush(); time.sleep(1)
            return
        if name.startswith('slow-'):
            with open(s.translate_path(s.path.rsplit('/', 1)[0] + '/' + name[len('slow-'):]), 'rb') as f: body = f.read()
            s.head(len(body))
            step = len(body) // 8 + 1
            for at in range(0, len(body), step):
                s.wfile.write(body[at:at + step]); s.wfile.flush(); time.sleep(0.4)
            return
        if name == 'huge':
            s.head(8 << 30)
            for i in range(100): s.wfile.write(b'3' * 65536)
            return
        if name == 'endless':
            s.head(None)
            try:
                while True: s.wfile.write(b'3' * 65536)
            except Exception: return
        if name == 'status500':
            s.send_response(500); s.send_header('Content-Length', '0'); s.end_headers(); return
        if name == 'to-http':
            s.moved('http://127.0.0.1:%d/error.html' % port); return
        if name == 'to-other-host':
            s.moved('https://localhost:%d/x' % port); return
        if name.startswith('to-same-'):
            s.moved('%s://127.0.0.1:%d/%s' % (scheme, port, name[len('to-same-'):])); return

        if s.path == '/error.html':
            body = b'<html><body>Erreur du proxy</body></html>'
            s.send_response(200); s.send_header('Content-Type', 'text/html')
            s.send_header('Content-Length', str(len(body))); s.end_headers(); s.wfile.write(body); return
        super().do_GET()
server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), H)
if sys.argv[2]:
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(sys.argv[2], sys.argv[3])
    server.socket = context.wrap_socket(server.socket, server_side=True)
print(server.server_address[1], flush=True)
server.serve_forever()
)";
        process_.start(QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromUtf8(script),
                                                   QString::fromStdString(root.string()),
                                                   QString::fromStdString(certificate.string()),
                                                   QString::fromStdString(key.string())});
        // A busy machine may take a while to start the interpreter: waited for generously.
        if (process_.waitForStarted(60000) && process_.waitForReadyRead(60000)) {
            port_ = process_.readLine().trimmed().toInt();
        }
    }
    ~LocalHttpServer() {
        process_.kill();
        process_.waitForFinished(3000);
    }
    int port() const { return port_; }
    std::string url(const std::string& path) const {
        return scheme_ + "://127.0.0.1:" + std::to_string(port_) + "/" + path;
    }

  private:
    std::string scheme_;
    QProcess process_;
    int port_ = 0;
};

} // namespace orb::test
