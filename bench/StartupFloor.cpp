// The floor of the start-up benchmark (bench_StartupProcess): a bare Qt Widgets window of the
// main window's size (1600 x 960) in a program linked to Qt Widgets alone, shown as the program shows its
// window. Run as `bench_StartupFloor <fd> <start>`: once its first paint is done and the window
// system has taken it, it writes to `fd` the milliseconds since `start` (steady clock, nanoseconds
// since its epoch) at which the application was made and the window shown, in the line
// bench_StartupProcess reads from the program's own start, then ends.
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>

namespace {

// The processor time of this process (every thread) so far, in milliseconds.
double processorMilliseconds() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

double millisecondsSince(long long startNs) {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<double>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() - startNs) / 1e6;
}

class Window final : public QWidget {
  public:
    Window(int fd, long long startNs, double appMs) : fd_(fd), startNs_(startNs), appMs_(appMs) {}

  protected:
    bool event(QEvent* e) override {
        const bool handled = QWidget::event(e);
        if (e->type() == QEvent::Paint && !painted_) {
            painted_ = true;
            QTimer::singleShot(0, this, [this] {
                QGuiApplication::sync(); // the window system has the picture, as the program's side waits
                const std::string line = "app " + std::to_string(appMs_) + " window " + std::to_string(appMs_) +
                                         " load " + std::to_string(appMs_) + " cpu " +
                                         std::to_string(processorMilliseconds()) + " shown " +
                                         std::to_string(millisecondsSince(startNs_)) + "\n";
                (void)!::write(fd_, line.data(), line.size());
                ::close(fd_);
                QApplication::quit();
            });
        }
        return handled;
    }

  private:
    int fd_;
    long long startNs_;
    double appMs_;
    bool painted_ = false;
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        return 2;
    }
    const int fd = std::atoi(argv[1]);
    const long long startNs = std::atoll(argv[2]);
    QApplication app(argc, argv);
    const double appMs = millisecondsSince(startNs);
    Window window(fd, startNs, appMs);
    window.resize(1600, 960); // the main window's size on a screen that has room for it
    window.show();
    return QApplication::exec();
}
