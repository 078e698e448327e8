/*
 * Sleeps in slices of at most 50 ms up to a deadline; for 0 or less no slice is slept and only the
 * events run.
 */
#include "platform/Pause.h"

#include <QCoreApplication>

#include <chrono>
#include <thread>

namespace orb {

void Pause(int seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds > 0 ? seconds : 0);
    while (std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_until(std::min(deadline, std::chrono::steady_clock::now() + std::chrono::milliseconds(50)));
    }
    QCoreApplication::processEvents();
}

} // namespace orb
