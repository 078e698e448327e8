/*
 * Turns the answer of an input check into what the user reads: a message box when the command must
 * stop, or lines heading its output.
 */
#include "common/ui/CommandInputsCheck.h"

#include "common/ui/QtText.h"
#include "platform/Dialogs.h"

namespace orb {

bool stoppedByInputs(const InputsCheck& answer, Dialogs& dialogs, const QString& title) {
    if (!answer.stops()) {
        return false;
    }
    dialogs.information(title, q(answer.stopMessage()));
    return true;
}

QString lackingFilesHead(const InputsCheck& answer) {
    const std::string lines = answer.lackingLines();
    return lines.empty() ? QString() : q(lines) + QLatin1Char('\n');
}

} // namespace orb
