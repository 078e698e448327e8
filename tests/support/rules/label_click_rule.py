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
]
HOME = ["common/ui/LabelClicks.cpp"]
EXEMPT = {
    "common/ui/ListClicks.cpp: QEvent::MouseButton":
        "the list boxes' own helper (connectListHandlers): a list box is no label, and its rows "
        "are chosen by the left button only there",
}
