# An aerodrome's position text (the text after "po") is read by one rule: whether it reads at all
# and where it is. readArincPosition takes the first 9 characters as the latitude field and the
# last 10 as the longitude field, each well formed, and every reader of a position calls it; a
# place that cuts the text itself, judges it by its length or converts it raw reads it by a rule
# of its own, and refuses what the others place (or places what they refuse). So does one that
# scans it by the C library's field widths.
#
# Seen by neither check: a cut whose call a macro or a template builds (the string cuts are inline
# code the build names no symbol for), a field's length held in an enumerator (its value is declared
# inside the enumeration's braces, where the check's values end) or computed ("3 * 3"), a number of
# characters handed in by a caller. tests/mainwindow/PositionReadersWindowTest.cpp, which runs every
# place that reads a position on the eight shapes of text, its rows held to the rule's callers, is
# the guard there.
RULE = ("an ARINC position is cut, judged and converted only by readArincPosition: a place that "
        "cuts a position text (the first 9, the last 10, the first 19 characters, with substr or Qt's "
        "left, right, mid…, or sscanf's field widths), judges it by its length or hands it or a piece "
        "of it to a converter reads it by a rule of its own")
CALL = "readArincPosition (common/Arinc.h), and the converters only on its text()"
# A text named as a position: "po", "pos", "position", "…Position", "…Arinc…" (as a word; a
# position's other texts are read by the rule, or exempted below).
_POSITION = r"\b(?:po|pos|\w*[pP]osition(?:Text)?|\w*[aA]rinc\w*)\s*(?:\.|->)\s*"
_CUT = r"(?:\.|->)\s*"
PATTERNS = [
    # Cutting the fields out of a position text, with std::string's cuts and Qt's: the first 9 or
    # 19 characters, from the 10th on, the last 10.
    _CUT + r"substr\(\s*0\s*,\s*(?:9|19)\s*\)",
    # Nineteen characters cut from wherever they start ("po" and its blank skipped).
    _CUT + r"(?:substr|mid|sliced)\([^;]*,\s*19\s*\)",
    _CUT + r"substr\(\s*9\s*[,)]",
    _CUT + r"(?:left|first|truncate)\(\s*(?:9|19)\s*\)",
    _CUT + r"(?:mid|sliced)\(\s*(?:0\s*,\s*(?:9|19)\s*\)|9\s*[,)])",
    _CUT + r"(?:right|last|chopped|chop|remove_suffix)\(\s*10\s*\)",
    _CUT + r"remove_prefix\(\s*9\s*\)",
    r"\bLeft\([^;]*,\s*(?:9|19)\s*\)",
    r"\bRight\([^;]*,\s*10\s*\)",
    r"\bMid\([^;]*,\s*10\b",
    r"\b(?:size|length|count|ssize)\s*\([^()]*\)\s*-\s*10\b",
    r"\bend\s*\(\s*\)\s*-\s*10\b|\bbegin\s*\(\s*\)\s*\+\s*(?:9|19)\b",
    # Judging a position by its length.
    r"\b(?:size|length|count|ssize)\s*\([^()]*\)\s*(?:<|>|<=|>=|==|!=)\s*19\b",
    r"\b19\s*(?:<|>|<=|>=|==|!=)\s*[\w.>-]*\b(?:size|length|count|ssize)\s*\(",
    # Any cut or measure of a text named as a position (its degrees read by std::stod or
    # toDouble on a piece of it, its length taken).
    _POSITION + r"(?:substr|left|right|mid|first|last|sliced|chopped|chop|truncate|remove_prefix|"
                r"remove_suffix|size|length|count)\s*\(",
    # The rule's own field cutters.
    r"\b(?:latitudeField|longitudeField)\s*\(",
    # The C library's scanner, whose field widths cut a text ("%c%2d%2d%2d%2d"): the project reads
    # no text with it, so any call is a position cut by a rule of its own until exempted.
    r"(?<![\w.>])(?:std\s*::\s*|::\s*)?v?sscanf\s*\(",
    # The raw converters, on anything but the text of a position the rule has read.
    r"\b(?:ConvertLatARINC|ConvertLonARINC|ConvertCooARINC2Dec|FormateCooARINC|isArincPosition)\s*\("
    r"(?!\s*[\w.]+(?:->|\.)text\(\)\s*\))",
    # The KML converters of one field, on anything but a field of a position the rule has read.
    r"\barinc(?:Latitude|Longitude)Text\s*\((?!\s*\w+(?:->|\.)(?:latitude|longitude)(?:Text)?\s*\))",
]
# A position's length (19), its latitude field's (9) or its longitude field's (10) held in a named
# constant, any declarator of its declaration ("kLat = 9, kLon = 10"), then used to cut a text: the
# first 19 or 9 characters or from the 10th on, nineteen from anywhere, the last 10.
_CONSTANT = r"\b(?:constexpr|const)\b[^;(]*?\b(?P<var>\w+)\s*(?:=\s*|\{{\s*){n}\s*\}}?\s*[;,]"
_CUTS = r"(?:substr|left|right|mid|first|last|sliced|chopped|chop|truncate|remove_prefix|remove_suffix)"
FLOWS = [
    (_CONSTANT.format(n=19), r"(?:\.|->)\s*" + _CUTS + r"\s*\([^;]*\b{var}\b"),
    (_CONSTANT.format(n=9), r"(?:\.|->)\s*(?:substr\(\s*(?:0\s*,\s*)?|left\(|first\(|truncate\(|remove_prefix\(|"
                            r"mid\(|sliced\()\s*{var}\b|\bbegin\s*\(\s*\)\s*\+\s*{var}\b"),
    (_CONSTANT.format(n=10), r"(?:\.|->)\s*(?:right|last|chopped|chop|remove_suffix)\(\s*{var}\s*\)"
                             r"|(?:\.|->)\s*(?:substr|mid|sliced)\(\s*[\w.>-]*\b(?:size|length|count|ssize)\s*\([^()]*\)"
                             r"\s*-\s*{var}\b|\bend\s*\(\s*\)\s*-\s*{var}\b"),
]
# The converters as the build's object files name them, whatever the source's spelling (a pointer to
# one, a macro or a template around it): only the rule's home and the places exempted below call
# them.
SYMBOLS = [
    r"orb::(?:ConvertLatARINC|ConvertLonARINC|ConvertCooARINC2Dec|FormateCooARINC|isArincPosition)\(.*",
    r"orb::(?:latitudeField|longitudeField)\(.*",
    r"orb::kml::arinc(?:Latitude|Longitude)Text(?:\[abi:cxx11\])?\(.*",
    # The C library's scanner, by the names the C library gives it (an exempted scan names it as
    # OBJECT_EXEMPT "path: __isoc99_sscanf" as well).
    r"(?:__isoc(?:99|23)_)?v?sscanf",
]
HOME = ["common/Arinc.cpp", "common/Arinc.h", "kml/KmlText.cpp", "kml/KmlText.h"]
EXEMPT = {
    # Navaids and runway thresholds: positions of the navaid file and of the runway lines, not an
    # aerodrome's; their readers keep the converters' own leniency (a navaid's fields 1 and 2, a
    # threshold read for its degrees and minutes), and the navaid index squares by the first
    # characters of each field.
    "aerodromeinfo/NearbyNavaids.cpp: n.latDeg = ConvertLatARINC(position);":
        "a navaid's position: fields 1 and 2 of its record, not an aerodrome's position text",
    "aerodromeinfo/NearbyNavaids.cpp: n.lonDeg = ConvertLonARINC(position);":
        "a navaid's position: fields 1 and 2 of its record, not an aerodrome's position text",
    "aerodromeinfo/NearbyNavaids.cpp: n.dmeLatDeg = ConvertLatARINC(dmeLat + dmeLon);":
        "a navaid's DME position: fields 7 and 8 of its record, checked 9 and 10 characters long",
    "aerodromeinfo/NearbyNavaids.cpp: n.dmeLonDeg = ConvertLonARINC(dmeLat + dmeLon);":
        "a navaid's DME position: fields 7 and 8 of its record, checked 9 and 10 characters long",
    "aerodromeinfo/RunwayLabels.cpp: r.thresholdLatDeg = ConvertLatARINC(r.thresholdArinc);":
        "a runway threshold's position from its runway line, not the aerodrome's position",
    "aerodromeinfo/RunwayLabels.cpp: r.thresholdLonDeg = ConvertLonARINC(r.thresholdArinc);":
        "a runway threshold's position from its runway line, not the aerodrome's position",
    "charts/RunwayChartLayout.cpp: const std::string_view lon = text.substr(text.size() - 10, 6);":
        "a runway threshold's position (thresholdPosition); the reference point reads by the rule",
    "charts/RunwayChartLayout.cpp: return GeoPoint{ConvertLatARINC(text), ConvertLonARINC(text)};":
        "a runway threshold's position (thresholdPosition); the reference point reads by the rule",
    "aerodromeinfo/ui/MinimaPanel.cpp: tag.left(9), tag.right(10)":
        "a runway threshold's position (the runway label's tag, its runway line's threshold), not the "
        "aerodrome's: handed as its two fields to the runway end's point file",
    "aerodromes/NavaidFile.cpp: const int lon = band(Mid(positionText, 10, 4), 'E', 'W', 3)":
        "the navaid index's square of the 19-character text of a position the rule has read "
        "(ChargeNavaidsProches hands it the text())",
    "comparison/DifferenceReport.cpp: Mid(s, 10, 1) + \" \" + Mid(s, 11, 3)":
        "a runway line's threshold written as the comparison reads it in the file, readable or not: "
        "a report of what changed, not a place",
    # A point the user typed: built from the boxes, checked there (degrees, minutes), its half
    # minute past 90° or 180° read as the pole or the date line, which the rule would refuse.
    "aerodromes/TypedPosition.cpp: point.latDeg = ConvertLatARINC(text);":
        "a typed point built and range-checked by readTypedPosition, not a record's position",
    "aerodromes/TypedPosition.cpp: point.lonDeg = ConvertLonARINC(text);":
        "a typed point built and range-checked by readTypedPosition, not a record's position",
    "updates/UpdateList.cpp: const bool withSeconds = text.size() == 19;":
        "a date of the update list, not a position",
    # Other formats of a position, named so: not an ARINC text.
    "kml/RouteKml.cpp: position.size() != 15":
        "a flight plan's waypoint in degrees and tenths of minutes (N4843.6E00222.9, 15 characters), "
        "read by readPlanPosition",
    "kml/RouteKml.cpp: number(position.substr(":
        ("a flight plan's waypoint in degrees and tenths of minutes (N4843.6E00222.9, 15 characters), "
         "read by readPlanPosition", 4),
    "aerodromeinfo/ZoneTabFile.cpp: angle(position.substr(":
        ("the time-zone table's coordinates in ISO 6709 (+DDMM+DDDMM), cut at the longitude's sign", 2),
}
# The KML converters of one field, called on the fields of a position the rule has read (their
# statements pass the source check: a field of a read position).
OBJECT_EXEMPT = {
    "corridor/CircleFiles.cpp: arincLatitudeText": "the latitude field of the position readArincPosition read",
    "corridor/CircleFiles.cpp: arincLongitudeText": "the longitude field of the position readArincPosition read",
    "corridor/GreatCircle.cpp: arincLatitudeText": "the latitude field of a route's end, read by the rule",
    "corridor/GreatCircle.cpp: arincLongitudeText": "the longitude field of a route's end, read by the rule",
    "kml/ui/KmlToolsPanel.cpp: arincLatitudeText": "the latitude field of the position readArincPosition read",
    "kml/ui/KmlToolsPanel.cpp: arincLongitudeText": "the longitude field of the position readArincPosition read",
}
