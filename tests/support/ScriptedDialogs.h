#pragma once
// Message boxes answered by the test: every message is recorded, questions get the answer set.
#include "platform/Dialogs.h"

#include <QStringList>

#include <deque>
#include <map>
#include <functional>

namespace orb::test {

class ScriptedDialogs final : public Dialogs {
public:
    void information(const QString& title, const QString& text) override {
        messages << title + ": " + text;
        if (onInformation) {
            onInformation(title + ": " + text);
        }
    }
    // Recorded as information is; the details, when given, in `details` beside it.
    void informationWithDetails(const QString& title, const QString& text, const QString& shownOnDemand) override {
        if (!shownOnDemand.isEmpty()) {
            details[messages.size()] = shownOnDemand;
        }
        information(title, text);
    }
    // Recorded as warning is; the details, when given, in `details` beside it.
    void warningWithDetails(const QString& title, const QString& text, const QString& shownOnDemand) override {
        if (!shownOnDemand.isEmpty()) {
            details[messages.size()] = shownOnDemand;
        }
        warning(title, text);
    }
    // Recorded in `messages` too, in their order, and shown to onInformation like them.
    void warning(const QString& title, const QString& text) override {
        warnings << title + ": " + text;
        information(title, text);
    }
    bool question(const QString& title, const QString& text) override {
        questions << title + ": " + text;
        if (!answers.empty()) {
            const bool next = answers.front();
            answers.pop_front();
            return next;
        }
        return answer;
    }
    // Recorded as question is, the text and the question under it; the details, when given, in
    // `questionDetails` beside it.
    bool questionWithDetails(const QString& title, const QString& text, const QString& asked,
                             const QString& shownOnDemand) override {
        if (!shownOnDemand.isEmpty()) {
            questionDetails[questions.size()] = shownOnDemand;
        }
        return question(title, text.isEmpty() ? asked : text + QLatin1Char('\n') + asked);
    }
    // Recorded in `questions` too, and answered like them.
    bool criticalQuestion(const QString& title, const QString& text) override {
        criticalQuestions << title + ": " + text;
        return question(title, text);
    }
    Answer questionWithCancel(const QString& title, const QString& text) override {
        questions << title + ": " + text;
        return threeWayAnswer;
    }
    std::optional<QString> textInput(const QString& title, const QString& prompt, const QString& defaultText) override {
        inputs << title + ": " + prompt + " [" + defaultText + "]";
        if (!inputAnswers.empty()) {
            const auto next = inputAnswers.front();
            inputAnswers.pop_front();
            return next;
        }
        return inputAnswer;
    }
    std::optional<QString> passwordInput(const QString& title, const QString& prompt) override {
        passwordPrompts << title + ": " + prompt;
        if (!passwordAnswers.empty()) {
            const auto next = passwordAnswers.front();
            passwordAnswers.pop_front();
            return next;
        }
        return passwordAnswer;
    }
    QStringList messages;
    std::map<qsizetype, QString> details; // by the index in `messages` of the message they belong to
    QStringList warnings; // the messages shown with the warning icon
    std::function<void(const QString& message)> onInformation; // when set, runs as each message shows
    QStringList passwordPrompts;
    std::optional<QString> passwordAnswer; // nullopt: Cancel
    std::deque<std::optional<QString>> passwordAnswers; // answered first, in order, before passwordAnswer
    QStringList inputs;
    std::optional<QString> inputAnswer; // nullopt: Cancel
    std::deque<std::optional<QString>> inputAnswers; // answered first, in order, before inputAnswer
    QStringList questions;
    std::map<qsizetype, QString> questionDetails; // by the index in `questions` of the question they belong to
    QStringList criticalQuestions;
    bool answer = false;
    std::deque<bool> answers; // answered first, in order, before answer
    Answer threeWayAnswer = Answer::Cancel;
};

} // namespace orb::test
