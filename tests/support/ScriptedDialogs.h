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
    Answer questionWithCancel(const QString& title, const QString& text) override {
        questions << title + ": " + text;
        return threeWayAnswer;
    }
    std::optional<QString> textInput(const QString& title, const QString& prompt, const QString& defaultText) override {
        inputs << title + ": " + prompt + " [" + defaultText + "]";
        return inputAnswer;
    }
    QStringList messages;
    QStringList inputs;
    std::optional<QString> inputAnswer; // nullopt: Cancel
    QStringList questions;
    bool answer = false;
    Answer threeWayAnswer = Answer::Cancel;
};

} // namespace orb::test
