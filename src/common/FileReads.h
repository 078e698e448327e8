#pragma once
// Who hears each outside file the text reader opens: a test that holds a command to the files it
// declares (common/CommandInputs.h). Costs one atomic load a read while nobody listens.
#include <filesystem>
#include <functional>

namespace orb {

// The reader opens `path` (TextFile::read, readFileBytes): handed to the observer, if any, on the
// reader's thread.
void noteFileRead(const std::filesystem::path& path);

// Sets who hears the reads (an empty function stops the hearing). The observer may be called from
// several threads at once (files read ahead); it is called under a lock, one read at a time.
void setFileReadObserver(std::function<void(const std::filesystem::path& path)> observer);

} // namespace orb
