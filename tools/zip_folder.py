#!/usr/bin/env python3
"""Packs files into a zip that depends on nothing but their bytes.

Each entry carries the date given and the mode of an ordinary file (or of a
program, for .exe and .com files) and nothing else: no owner, no access or
change time, no extra fields, which other zip tools take from the files on
disk and so differ from build to build. The entries come in the order
given. The Windows build packs its zip with it.

    tools/zip_folder.py OUT.zip YYYY-MM-DD BASE-DIR PATH...

Each PATH is relative to BASE-DIR and is stored under that name.
"""

import os
import sys
import zipfile


def main(argv):
    if len(argv) < 5:
        sys.exit("usage: tools/zip_folder.py OUT.zip YYYY-MM-DD BASE-DIR PATH...")
    out, date, base, paths = argv[1], argv[2], argv[3], argv[4:]
    year, month, day = (int(part) for part in date.split("-"))
    with zipfile.ZipFile(out, "w", compression=zipfile.ZIP_DEFLATED, compresslevel=9) as archive:
        for path in paths:
            entry = zipfile.ZipInfo(path, date_time=(year, month, day, 0, 0, 0))
            entry.compress_type = zipfile.ZIP_DEFLATED
            program = path.endswith((".exe", ".com"))
            entry.external_attr = (0o100755 if program else 0o100644) << 16
            with open(os.path.join(base, path), "rb") as f:
                archive.writestr(entry, f.read(), compresslevel=9)


if __name__ == "__main__":
    main(sys.argv)
