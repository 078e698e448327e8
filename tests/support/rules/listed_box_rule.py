# A message box that names many things is built as a list where it is said: listedText (its
# head, 20 items, "… et N autres.", every item in the details, its question kept apart and whole)
# through Dialogs::showListed, warnListed, askListed or informationListing. A box given a list
# joined into one text shows every item, however many, and the screen cuts what passes it.
RULE = ("a box's text is never a list joined into one text: a message, warning or question that "
        "names many things is built by listedText, so that its head and its question stay whole "
        "and in view, 20 items are shown and every item is in the details")
CALL = ("Dialogs::showListed, warnListed, askListed or informationListing (platform/Dialogs.h) with "
        "listedText, listedOnOneLine or listedSections (common/ListedText.h)")
# The text-taking calls of the dialog interface.
_BOX = (r"(?:\.|->)\s*(?:information|informationWithDetails|warning|warningWithDetails|question|"
        r"criticalQuestion|questionWithCancel|questionWithDetails)\s*\(")
_JOIN = r"(?:\.|->)\s*join\s*\("
PATTERNS = [
    # The list joined in the call itself.
    _BOX + r"[^;]*" + _JOIN,
    # A listing's text alone put in a box's text: its details (every item) and its question's
    # place are lost.
    _BOX + r"[^;]*\blisted(?:Text|OnOneLine|Sections)\s*\([^;]*\)\s*\.\s*text\b",
]
FLOWS = [
    # A text made of a joined list, then handed to a box.
    (r"\b(?P<var>\w+)\s*\+?=(?!=)[^;]*?" + _JOIN, _BOX + r"[^;]*\b{var}\b"),
    (r"(?<=[\w>&*])\s+(?P<var>\w+)\s*[({][^;]*?" + _JOIN, _BOX + r"[^;]*\b{var}\b"),
]
HOME = ["common/ListedText.cpp", "common/ListedText.h", "platform/Dialogs.h", "common/ui/MessageDialog.cpp"]
EXEMPT = {
    "programme/ui/AlternateWindow.cpp: dialogs_.information(q(kTitle), said.join(":
        "two paragraphs, each naming at most 10 lines of the catalogue (skippedLinesText) and how many",
    "updates/ui/RoleNotesPanel.cpp: rows.join(QStringLiteral(\", \"))":
        "at most 10 row numbers and their count, on one line inside the sentence",
    "updates/ui/RoleNotesPanel.cpp: codes.join(QStringLiteral(\", \"))":
        "at most 10 codes of 20 characters and their count, on one line inside the sentence",
}
