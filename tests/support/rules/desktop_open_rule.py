"""Every file, folder or address handed to the desktop (the program of a file's type, the file
manager, the browser) goes through one door, which applies the data-folder rule: a web page, or a
local file or folder that lies inside the folder it belongs to once links and ".." are resolved,
handed over by its resolved path. A call of the desktop's own opener elsewhere hands over whatever
a name leads to, such as a link planted in the data folder pointing at a file outside it; and the
opener is a program like any other (xdg-open, gio, a file manager), so starting a program is a way
to reach it: the only other program the program starts is a companion the settings name, through
its own door."""

RULE = ("a file, folder or address reaches the desktop only through the one door that applies the "
        "data-folder rule (mayHandToDesktop) and names a local file by its resolved path; no other "
        "place starts a program (the desktop's opener is one)")
CALL = ("openDataFile, openFolder, openPage or handToDesktop (platform/OpenPage.h), or the panels' "
        "desktopFileOpener (common/ui/DataFileOutput.h); startCompanion (platform/Companion.h) for a "
        "companion program the settings name")
PATTERNS = [
    r"\bQDesktopServices\b(?!>)",
    r"\bopenUrl\s*\(",
    # Starting a program: Qt's process, the shell, the C library's.
    r"\bQProcess\b(?!>)",
    r"(?<![\w.>])(?:std\s*::\s*|::\s*)?(?:system|popen|execl|execle|execlp|execv|execve|execvp|execvpe"
    r"|posix_spawnp?)\s*\(",
]
# The same calls as the build's object files name them, whatever the source's spelling.
SYMBOLS = [
    r"QDesktopServices::.*",
    r"QProcess::(?:start|startDetached|startCommand|execute|open)\(.*",
    r"system|popen|execl|execle|execlp|execv|execve|execvp|execvpe|fexecve|posix_spawnp?",
]
HOME = ["platform/OpenPage.cpp"]
EXEMPT = {
    "platform/Companion.cpp: QProcess::startDetached(QString::fromStdString(real.string()), arguments,":
        "the companions' own door (startCompanion): the program the settings name, started by its "
        "resolved path once companionTamperRisk finds nothing, with an argument list and no shell; "
        "never a file handed to the desktop",
}
