#pragma once
// Message boxes on screen, their standard buttons in French ("Oui", "Non", "Annuler"), none taller
// than the screen whenever they lay themselves out: a text that would run past it scrolls inside
// the box, its question and buttons in view.
#include "platform/Dialogs.h"

class QWidget;

namespace orb {

class MessageDialog final : public Dialogs {
public:
    explicit MessageDialog(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }
    void information(const QString& title, const QString& text) override;
    void informationWithDetails(const QString& title, const QString& text, const QString& details) override;
    void warning(const QString& title, const QString& text) override;
    void warningWithDetails(const QString& title, const QString& text, const QString& details) override;
    bool question(const QString& title, const QString& text) override;
    bool questionWithDetails(const QString& title, const QString& text, const QString& asked,
                             const QString& details) override;
    bool criticalQuestion(const QString& title, const QString& text) override;
    Answer questionWithCancel(const QString& title, const QString& text) override;
    std::optional<QString> textInput(const QString& title, const QString& prompt, const QString& defaultText) override;
    std::optional<QString> passwordInput(const QString& title, const QString& prompt) override;

private:
    QWidget* parent_;
};

} // namespace orb
