#pragma once
// Every message box of the program goes through this interface, so that tests answer them.
#include "common/ListedText.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <vector>

namespace orb {

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // A message with an OK button.
    virtual void information(const QString& title, const QString& text) = 0;
    // The same, with details the box shows when asked (the whole list a message names in part);
    // without details, the message alone. The default leaves the details out.
    virtual void informationWithDetails(const QString& title, const QString& text, const QString& details) {
        (void)details;
        information(title, text);
    }
    // A message naming many things, bounded as listedText bounds it (common/ListedText.h): `head`,
    // the first 20 lines, then how many more, every line in the details.
    void informationListing(const QString& title, const QString& head, const QStringList& lines) {
        std::vector<std::string> all;
        all.reserve(static_cast<std::size_t>(lines.size()));
        for (const QString& line : lines) {
            all.push_back(line.toStdString());
        }
        showListed(title, listedText(head.toStdString(), all));
    }
    // A message bounded by listedText, its details given.
    void showListed(const QString& title, const ListedText& listed) {
        informationWithDetails(title, QString::fromStdString(wholeText(listed)), QString::fromStdString(listed.details));
    }
    // A failure bounded by listedText, told as warning tells it, its details given.
    void warnListed(const QString& title, const ListedText& listed) {
        warningWithDetails(title, QString::fromStdString(wholeText(listed)), QString::fromStdString(listed.details));
    }
    // A Yes/No question bounded by listedText: its list, its question under it, whole, and the
    // details. True for Yes.
    bool askListed(const QString& title, const ListedText& listed) {
        return questionWithDetails(title, QString::fromStdString(listed.text), QString::fromStdString(listed.question),
                                   QString::fromStdString(listed.details));
    }
    // A failure told with an OK button and the warning icon: something the user asked for was not
    // done.
    virtual void warning(const QString& title, const QString& text) = 0;
    // The same, with details the box shows when asked. The default leaves the details out.
    virtual void warningWithDetails(const QString& title, const QString& text, const QString& details) {
        (void)details;
        warning(title, text);
    }
    // A Yes/No question; true for Yes.
    virtual bool question(const QString& title, const QString& text) = 0;
    // A Yes/No question under a text (a list), with details the box shows when asked; the question
    // stays in view however long the text. The default asks the text and the question, without the
    // details.
    virtual bool questionWithDetails(const QString& title, const QString& text, const QString& asked,
                                     const QString& details) {
        (void)details;
        return question(title, text.isEmpty() ? asked : text + QLatin1Char('\n') + asked);
    }
    // A Yes/No question with the critical icon: the user is warned before going on. True for Yes.
    virtual bool criticalQuestion(const QString& title, const QString& text) { return question(title, text); }
    enum class Answer { Yes, No, Cancel };
    // A Yes/No/Cancel question. The default asks Yes/No (a box that cannot cancel).
    virtual Answer questionWithCancel(const QString& title, const QString& text) {
        return question(title, text) ? Answer::Yes : Answer::No;
    }
    // An input box with a default answer; nullopt for Cancel.
    virtual std::optional<QString> textInput(const QString& title, const QString& prompt, const QString& defaultText) {
        (void)title, (void)prompt, (void)defaultText;
        return std::nullopt;
    }
    // A password box: what is typed is not shown; nullopt for Cancel.
    virtual std::optional<QString> passwordInput(const QString& title, const QString& prompt) {
        (void)title, (void)prompt;
        return std::nullopt;
    }
};

} // namespace orb
