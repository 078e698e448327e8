#pragma once
// Every message box of the program goes through this interface, so that tests answer them.
#include <QString>

namespace orb {

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // A message with an OK button.
    virtual void information(const QString& title, const QString& text) = 0;
    // A Yes/No question; true for Yes.
    virtual bool question(const QString& title, const QString& text) = 0;
};

} // namespace orb
