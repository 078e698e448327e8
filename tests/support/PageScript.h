#pragma once
// Waiting on a page of the embedded browser: a script is asked again, one question at a time
// (a flood of scripts keeps the page from loading), until its answer is the one awaited.
#include <QString>
#include <QTest>
#include <QVariant>
#include <QWebEnginePage>
#include <QWebEngineScript>

#include <functional>

namespace orb::test {

// True once `script`'s answer, as text, satisfies `awaited`, within `timeoutMs`; `answer` (when
// given) receives the last answer. The script runs in the program's own world, apart from the
// page's scripts, so it also reads pages that run none.
inline bool waitForScript(QWebEnginePage* page, const QString& script,
                          const std::function<bool(const QString&)>& awaited, QString* answer = nullptr,
                          int timeoutMs = 30000) {
    QString last;
    bool asking = false;
    bool seen = false;
    const bool done = QTest::qWaitFor(
        [&] {
            if (seen && awaited(last)) {
                return true;
            }
            if (!asking) {
                asking = true;
                page->runJavaScript(script, QWebEngineScript::ApplicationWorld, [&](const QVariant& v) {
                    last = v.toString();
                    seen = true;
                    asking = false;
                });
            }
            return false;
        },
        timeoutMs);
    if (answer) {
        *answer = last;
    }
    return done;
}

} // namespace orb::test
