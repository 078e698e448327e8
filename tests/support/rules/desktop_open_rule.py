"""Every file, folder or address handed to the desktop (the program of a file's type, the file
manager, the browser) goes through one door, which applies the data-folder rule: a web page, or a
local file or folder that lies inside the folder it belongs to once links and ".." are resolved,
handed over by its resolved path. A call of the desktop's own opener elsewhere hands over whatever
a name leads to, such as a link planted in the data folder pointing at a file outside it; and the
opener is a program like any other (xdg-open, gio, a file manager), so starting a program is a way
to reach it: the only other program the program starts is a companion the settings name, through
its own door. Qt follows a link by the same opener when it is let: a label or a browser told to
open links (setOpenExternalLinks, a QTextBrowser's anchors), and a text given as markup (a message
box's own label opens the links of its text): a link is a control whose click calls openPage.

Seen by the source check only: a text format, a value (the object names setTextFormat whatever the
format), so Qt::RichText built by a macro, or a format handed in by a caller, is seen by neither;
tests/mainwindow/PlainTextWindowTest.cpp, which finds every label of the window showing plain
text, and tests/mainwindow/OutputLinksWindowTest.cpp, which finds that what reaches the desktop
lies in the data folder, are the guard there."""

RULE = ("a file, folder or address reaches the desktop only through the one door that applies the "
        "data-folder rule (mayHandToDesktop) and names a local file by its resolved path; no other "
        "place starts a program (the desktop's opener is one), nor lets Qt follow a link by itself")
CALL = ("openDataFile, openFolder, openPage or handToDesktop (platform/OpenPage.h), or the panels' "
        "desktopFileOpener (common/ui/DataFileOutput.h), plain text and a control whose click calls "
        "them for a link; startCompanion (platform/Companion.h) for a companion program the settings "
        "name")
PATTERNS = [
    r"\bQDesktopServices\b(?!>)",
    r"\bopenUrl\s*\(",
    # Starting a program: Qt's process, the shell, the C library's.
    r"\bQProcess\b(?!>)",
    r"(?<![\w.>])(?:std\s*::\s*|::\s*)?(?:system|popen|execl|execle|execlp|execv|execve|execvp|execvpe"
    r"|posix_spawnp?)\s*\(",
    # Qt's own link followers: a label or a browser told to open links, a browser's anchors.
    r"\bsetOpenExternalLinks\s*\((?!\s*false\s*\))",
    r"\bQTextBrowser\b(?!>)",
    # A text shown as markup (rich text, Markdown; a format made or cast from a value): its links
    # are followed by Qt's opener in a message box.
    r"(?<![\w.>])(?:RichText|MarkdownText)\b",
    r"\bTextFormat\s*(?:>\s*)?[({](?!\s*(?:Qt\s*::\s*)?(?:TextFormat\s*::\s*)?PlainText\s*[)}])",
]
# The same calls as the build's object files name them, whatever the source's spelling.
SYMBOLS = [
    r"QDesktopServices::.*",
    r"QProcess::(?:start|startDetached|startCommand|execute|open)\(.*",
    r"system|popen|execl|execle|execlp|execv|execve|execvp|execvpe|fexecve|posix_spawnp?",
    r"Q\w+::setOpenExternalLinks\(bool\)|QTextBrowser::QTextBrowser\(.*",
]
HOME = ["platform/OpenPage.cpp"]
EXEMPT = {
    "platform/Companion.cpp: QProcess::startDetached(QString::fromStdString(real.string()), arguments,":
        "the companions' own door (startCompanion): the program the settings name, started by its "
        "resolved path once companionTamperRisk finds nothing, with an argument list and no shell; "
        "never a file handed to the desktop",
}
