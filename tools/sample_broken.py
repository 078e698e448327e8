"""The broken twin of the sample: the sample's cycle as a user's folder holds it after a bad copy or
a foreign editor.

Derived from a written sample folder (data/sample), byte for byte the same run after run:

    EGPWS.csv               NUL bytes only, as many as the sample's file has bytes
    APT<next>.txt           empty: the next cycle's aerodrome file holds nothing
    PISTES<next>.csv        NUL bytes only: a landing-distance export of the next cycle lost
    alter<cycle>_copie.csv  a programme catalogue of NUL bytes beside the real one
    ZQ<cycle> - Copie.ini   the FMS content file with one NUL byte after its last line
    ZQ<before>.ini          the FMS content file in UTF-16 (little-endian) without its mark
    StatusPPV<cycle>.txt    the status file with one NUL byte after its last line
    IGO34.csv               the studies (the remarks) file: its header alone
    abrev.csv               the abbreviations file: a header line alone
    Facts<cycle>.txt,       left out: they describe the sample
    Differences<cycle>-<next>.txt
    BrokenFacts<cycle>.txt  what the twin holds, one file a line, "kind|file|detail"
    README.md               what differs from the sample
    UpdateSite/             the update web site the window walk serves (not a file of the data
                            folder: the walk leaves it out of the copy it walks): an update list
                            naming 45 files the site does not have, and 3 lines the list reader
                            refuses, one of them "../evil.zip"; the site holds the files the
                            refused lines name, so that a reader taking one would download it

The kinds of BrokenFacts: "nul bytes", "empty" and "header alone" hold nothing a reader can take;
"stray nul", "trailing nul" and "utf-16 without mark" hold the sample's text in a shape a reader
must see through; "never downloaded" names, by its path from the data folder, a file only a
refused line of the site's update list would bring (absent from the twin, and to stay so). Every
other file is the sample's. Wholly synthetic, like the sample; not for operational use.
"""

import io
import os
import shutil
import zipfile

from sample_next_cycle import next_cycle

# The FMS content files, named so that the FMS window lists them under its filter of the cycle
# ("ZQ261"), where the window walk loads the first three files in turn: the file of the cycle
# before the previous one saved in UTF-16 by another editor (listed first), and a copy of the
# cycle's file with a stray NUL (listed third, the last the walk loads, just before the cycle's
# own file).
STRAY_NUL_FMS = "ZQ2612 - Copie.ini"
UTF16_FMS = "ZQ2610.ini"
# The bytes of a lost landing-distance export (no sample file to copy the size of).
LOST_EXPORT_BYTES = 4096
# The headers a foreign editor leaves alone in a file.
STUDIES_HEADER = "Code;Type;Etat;Remarques"
ABBREVIATIONS_HEADER = "Abr\u00e9viation;Signification;Source"
# Kinds of BrokenFacts whose file holds nothing a reader can take.
HOLDS_NOTHING = ("nul bytes", "empty", "header alone")
# The update web site of the twin, in its own folder, and the site's update folder in it (the
# program adds it to the site's address).
SITE = "UpdateSite"
UPDATE_FOLDER = "Velanor/MajDravik"
# The files the update list names and the site does not have.
ABSENT_FILES = 45
# The date of the list's entries, and of the archives' entries.
LIST_DATE = "01/12/2026"
ZIP_TIME = (2026, 12, 1, 0, 0, 0)


def _read_bytes(path):
    with open(path, "rb") as f:
        return f.read()


def _write_bytes(path, data):
    tmp = path + ".tmp"
    with open(tmp, "wb") as f:
        f.write(data)
    os.replace(tmp, path)
    return len(data)


def catalogue_copy_name(cycle):
    """The name of a copy of the catalogue, listed by the programme window ("alter*.csv", by name)
    between the catalogue and alternateOrbelinsForZQ.csv: the row before the last, which the
    window walk clicks when the last is current."""
    return "alter%s_copie.csv" % cycle


def broken_files(sample_dir, cycle):
    """The files of the broken twin that differ from the sample's, in the order of BrokenFacts:
    [(name, bytes, kind, detail)]."""
    following = next_cycle(cycle)
    fms = _read_bytes(os.path.join(sample_dir, "ZQ%s.ini" % cycle))
    status = _read_bytes(os.path.join(sample_dir, "StatusPPV%s.txt" % cycle))
    egpws_size = os.path.getsize(os.path.join(sample_dir, "EGPWS.csv"))
    catalogue_size = os.path.getsize(os.path.join(sample_dir, "alter%s.csv" % cycle))
    return [
        ("EGPWS.csv", b"\0" * egpws_size, "nul bytes", "%d NUL bytes" % egpws_size),
        ("APT%s.txt" % following, b"", "empty", "no byte"),
        ("PISTES%s.csv" % following, b"\0" * LOST_EXPORT_BYTES, "nul bytes", "%d NUL bytes" % LOST_EXPORT_BYTES),
        (catalogue_copy_name(cycle), b"\0" * catalogue_size, "nul bytes",
         "%d NUL bytes, beside alter%s.csv" % (catalogue_size, cycle)),
        (STRAY_NUL_FMS, fms + b"\0", "stray nul", "ZQ%s.ini and one NUL byte after its last line" % cycle),
        (UTF16_FMS, fms.decode("cp1252").encode("utf-16-le"), "utf-16 without mark",
         "ZQ%s.ini in UTF-16 (little-endian) without its mark" % cycle),
        ("StatusPPV%s.txt" % cycle, status + b"\0", "trailing nul", "one NUL byte after its last line"),
        ("IGO34.csv", (STUDIES_HEADER + "\r\n").encode("cp1252"), "header alone", STUDIES_HEADER),
        ("abrev.csv", (ABBREVIATIONS_HEADER + "\r\n").encode("cp1252"), "header alone", ABBREVIATIONS_HEADER),
    ]


def _zip_of(name, data):
    """The bytes of a zip archive holding `name` with `data`, the same run after run."""
    out = io.BytesIO()
    with zipfile.ZipFile(out, "w", zipfile.ZIP_DEFLATED) as archive:
        archive.writestr(zipfile.ZipInfo(name, date_time=ZIP_TIME), data)
    return out.getvalue()


def update_site(cycle):
    """The update web site of the twin: [(path in the site folder, bytes)], then the facts of the
    files only its refused lines would bring [(kind, path from the data folder, detail)].

    Its list (Maj.txt, CR LF) names ABSENT_FILES archives of this program ("QV") the site does not
    have, and three lines the list reader refuses: a title line of fewer than three fields (first),
    a name that climbs out of the site's folder, "../evil.zip" (after the 20th absent file), and
    the next cycle's aerodrome archive with a date it cannot read (last). The site holds the two
    archives those names reach (evil.zip one folder up, holding evil.txt; APT<next>.zip, holding a
    text for the empty APT<next>.txt), so that a reader that took either line would write them."""
    following = next_cycle(cycle)
    absent = ["Absent%02d.zip|%s|QV" % (i, LIST_DATE) for i in range(1, ABSENT_FILES + 1)]
    lines = (["Liste du %s" % LIST_DATE] + absent[:20] + ["../evil.zip|%s|QV" % LIST_DATE] + absent[20:] +
             ["APT%s.zip|2026-12-01|QV" % following])
    aerodromes = "APT%s.zip" % following
    files = [
        ("%s/Maj.txt" % UPDATE_FOLDER, ("\r\n".join(lines) + "\r\n").encode("ascii")),
        ("%s/evil.zip" % os.path.dirname(UPDATE_FOLDER), _zip_of("evil.txt", b"evil\r\n")),
        ("%s/%s" % (UPDATE_FOLDER, aerodromes),
         _zip_of("APT%s.txt" % following, ("Fichier terrains %s\r\n" % following).encode("ascii"))),
    ]
    refused = "a refused line of the site's update list names it"
    facts = [
        ("never downloaded", "../evil.zip", refused),
        ("never downloaded", "evil.txt", "the site's evil.zip holds it"),
        ("never downloaded", aerodromes, refused),
    ]
    return files, facts


README = """# The sample broken: cycle {cycle}

Generated by `python3 tools/make_sample_data.py --broken` from the bundled sample, never committed.
It is the sample as a user's folder holds it after a bad copy or a foreign editor, for the window
walk (`tools/window-walk-compare --data broken`) and the tests that need it. Every file not named
here is the sample's; `BrokenFacts{cycle}.txt` says, one file a line, what each holds
(`kind|file|detail`; the kinds `nul bytes`, `empty` and `header alone` hold nothing a reader can
take).

| file | what it holds |
|---|---|
{rows}
| `Facts{cycle}.txt`, `Differences{cycle}-{next}.txt` | absent: they describe the sample |

`{site}/` is the update web site the window walk serves while it walks this twin, and leaves out of
the copy of the data folder it walks: its list `{site}/{update}/Maj.txt` names {absent} files the
site does not have and holds 3 lines the list reader refuses (a title line, `../evil.zip`, and
`APT{next}.zip` with a date it cannot read). The site holds what those two names reach; the facts
of kind `never downloaded` name, from the data folder, the files they would write.

Wholly synthetic, like the sample. **Not for operational use.**
"""


def write_broken_twin(sample_dir, out_dir, cycle):
    """Writes the broken twin of the sample folder `sample_dir` (cycle `cycle`) into `out_dir`,
    whole (made beside it, then put in its place). Report lines."""
    following = next_cycle(cycle)
    out_dir = os.path.abspath(out_dir)
    work = out_dir + ".making"
    if os.path.exists(work):
        shutil.rmtree(work)
    shutil.copytree(sample_dir, work)
    for name in ("Facts%s.txt" % cycle, "Differences%s-%s.txt" % (cycle, following)):
        path = os.path.join(work, name)
        if os.path.exists(path):
            os.remove(path)
    files = broken_files(sample_dir, cycle)
    for name, data, _, _ in files:
        _write_bytes(os.path.join(work, name), data)
    site, never = update_site(cycle)
    for path, data in site:
        os.makedirs(os.path.dirname(os.path.join(work, SITE, path)), exist_ok=True)
        _write_bytes(os.path.join(work, SITE, path), data)
    facts = ["%s|%s|%s" % (kind, name, detail) for name, _, kind, detail in files]
    facts += ["%s|%s|%s" % fact for fact in never]
    _write_bytes(os.path.join(work, "BrokenFacts%s.txt" % cycle), ("\r\n".join(facts) + "\r\n").encode("cp1252"))
    rows = "\n".join("| `%s` | %s: %s |" % (name, kind, detail) for name, _, kind, detail in files)
    _write_bytes(os.path.join(work, "README.md"),
                 README.format(cycle=cycle, next=following, rows=rows, site=SITE, update=UPDATE_FOLDER,
                               absent=ABSENT_FILES).encode("utf-8"))

    if os.path.exists(out_dir):
        old = out_dir + ".old"
        if os.path.exists(old):
            shutil.rmtree(old)
        os.replace(out_dir, old)
        os.replace(work, out_dir)
        shutil.rmtree(old)
    else:
        os.makedirs(os.path.dirname(out_dir), exist_ok=True)
        os.replace(work, out_dir)
    return ["%s: the broken twin of %s" % (out_dir, sample_dir)] + [
        "  %-28s %s: %s" % (name, kind, detail) for name, _, kind, detail in files] + [
        "  %-28s the update site: %d files absent, 3 lines refused" % (SITE + "/", ABSENT_FILES)]
