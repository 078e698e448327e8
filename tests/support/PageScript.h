#pragma once
// Waiting on a page of the embedded browser: a script is asked again, one question at a time
// (a flood of scripts keeps the page from loading), until its answer is the one awaited.
#include "webpanel/ui/Browser.h"

#include <QElapsedTimer>
#include <QString>
#include <QTest>

#include <functional>
#include <memory>

namespace orb::test {

inline constexpr qint64 kAskAgainMs = 2000;

// True once `script`'s answer, as text, satisfies `awaited`, within `timeoutMs`; `answer` (when
// given) receives the last answer. The script runs in the program's own world, apart from the
// page's scripts, so it also reads pages that run none. A question lost to a navigation (the
// browser drops it with the old document) is asked again after a while.
inline bool waitForScript(Browser* browser, const QString& script,
                          const std::function<bool(const QString&)>& awaited, QString* answer = nullptr,
                          int timeoutMs = 30000) {
    // The state outlives this call: an answer still on its way when the wait ends lands here,
    // not in a finished frame.
    struct State {
        QString last;
        bool asking = false;
        bool seen = false;
        QElapsedTimer askedAt;
    };
    const auto state = std::make_shared<State>();
    const bool done = QTest::qWaitFor(
        [&] {
            if (state->seen && awaited(state->last)) {
                return true;
            }
            if (!state->asking || state->askedAt.hasExpired(kAskAgainMs)) {
                state->asking = true;
                state->askedAt.start();
                browser->runScript(script, [state](const QString& v) {
                    state->last = v;
                    state->seen = true;
                    state->asking = false;
                });
            }
            return false;
        },
        timeoutMs);
    if (answer) {
        *answer = state->last;
    }
    return done;
}

} // namespace orb::test
