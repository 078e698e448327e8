#pragma once
// A command's check of its files (common/CommandInputs.h) said in the window the user is in.
#include "common/CommandInputs.h"

#include <QString>

namespace orb {

class Dialogs;

// Says the check's stop message in an information box titled `title` when the command cannot go
// on; true then, and the caller returns before it computes, writes or opens anything.
bool stoppedByInputs(const InputsCheck& answer, Dialogs& dialogs, const QString& title);

// The lines the command puts first in what it shows, each file it goes on without and why, each
// ended by a line end; empty when it lacks none.
QString lackingFilesHead(const InputsCheck& answer);

} // namespace orb
