#pragma once
// Message boxes answered by the test: every message is recorded, questions get the answer set.
#include "platform/Dialogs.h"

#include <QStringList>

namespace orb::test {

class ScriptedDialogs final : public Dialogs {
public:
    void information(const QString& title, const QString& text) override { messages << title + ": " + text; }
    bool question(const QString& title, const QString& text) override {
        questions << title + ": " + text;
        return answer;
    }
    QStringList messages;
    QStringList questions;
    bool answer = false;
};

} // namespace orb::test
