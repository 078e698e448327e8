# A control that acts when clicked without being a button or a list (a caption, a picture, a frame,
# a field) hears its clicks through one helper, which lets only the left button act on it. A press,
# a release, a double click or a context menu (the right button's, the menu key's) heard elsewhere
# gives a button the helper does not let act a meaning of its own.
RULE = ("a label, picture, frame or field that acts when clicked hears its clicks through "
        "connectLabelClicks, which lets only the left button act (a right-button meaning is "
        "given there, by name)")
CALL = "connectLabelClicks (common/ui/LabelClicks.h)"
PATTERNS = [
    # QEvent::MouseButtonPress, QEvent::Type::MouseButtonDblClick, NonClientAreaMouseButtonRelease…
    r"MouseButton(?:Press|Release|DblClick)\b",
    r"\bmouse(?:Press|Release|DoubleClick)Event\b",
    # The context menu: its event, its signal, the policies that give the right button a menu.
    r"\bcontextMenuEvent\b",
    r"\bQContextMenuEvent\b(?!>)",
    r"\bcustomContextMenuRequested\b",
    r"::\s*ContextMenu\b",
    r"\b(?:Custom|Actions)ContextMenu\b",
    # The same event types by their numbers (2 a press, 3 a release, 4 a double click, 82 the
    # context menu; 173 to 176 the non-client area's).
    r"\btype\s*\(\s*\)\s*(?:==|!=)\s*(?:QEvent\s*::\s*Type\s*\(\s*)?(?:2|3|4|82|17[3-6])\b",
    r"\b(?:2|3|4|82|17[3-6])\s*(?:==|!=)\s*[\w.>-]*\btype\s*\(\s*\)",
    r"\bQEvent\s*::\s*Type\s*\(\s*(?:2|3|4|82|17[3-6])\s*\)",
]
# The context menu as the build's object files name it, whatever the source's spelling: its signal
# connected, its event read. (A widget's mouse handlers are no sign: every widget's table of virtual
# functions names its base's.)
SYMBOLS = [
    r"QWidget::customContextMenuRequested\(.*",
    r"QContextMenuEvent::.*",
]
HOME = ["common/ui/LabelClicks.cpp"]
EXEMPT = {
    "common/ui/ListClicks.cpp: QEvent::MouseButton":
        ("the list boxes' own helper (connectListHandlers): a list box is no label, and its rows "
         "are chosen by the left button only there", 5),
}
