#pragma once
// Every message box of the program goes through this interface, so that tests answer them.
#include <QString>
#include <QStringList>

#include <optional>

namespace orb {

// A message whose lines may run long (one per file a walk could not write): the first 20 lines,
// then how many more there are.
inline QString cutMessageLines(const QStringList& lines) {
    constexpr qsizetype kShown = 20;
    QStringList shown = lines.mid(0, kShown);
    if (lines.size() > shown.size()) {
        shown << QStringLiteral("… et %1 autres.").arg(lines.size() - shown.size());
    }
    return shown.join(QLatin1Char('\n'));
}

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // A message with an OK button.
    virtual void information(const QString& title, const QString& text) = 0;
    // A failure told with an OK button and the warning icon: something the user asked for was not
    // done.
    virtual void warning(const QString& title, const QString& text) = 0;
    // A Yes/No question; true for Yes.
    virtual bool question(const QString& title, const QString& text) = 0;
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
