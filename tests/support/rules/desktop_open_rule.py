"""Every file, folder or address handed to the desktop (the program of a file's type, the file
manager, the browser) goes through one door, which applies the data-folder rule: a web page, or a
local file or folder that lies inside the folder it belongs to once links and ".." are resolved,
handed over by its resolved path. A call of the desktop's own opener elsewhere hands over whatever
a name leads to, such as a link planted in the data folder pointing at a file outside it."""

RULE = ("a file, folder or address reaches the desktop only through the one door that applies the "
        "data-folder rule (mayHandToDesktop) and names a local file by its resolved path")
CALL = ("openDataFile, openFolder, openPage or handToDesktop (platform/OpenPage.h), or the panels' "
        "desktopFileOpener (common/ui/DataFileOutput.h)")
PATTERNS = [
    r"\bQDesktopServices\b",
    r"\bopenUrl\s*\(",
]
HOME = ["platform/OpenPage.cpp"]
EXEMPT = {}
