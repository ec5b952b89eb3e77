#!/usr/bin/env python3
"""Renders the desktop icons from the title screen's red V.

Runs the replay tool up to the title screen, takes the V of the VIZER
lettering (screen columns 70 to 190, rows 120 to 240) from its screenshot,
centres it on a black square and scales that by area averaging to each icon
size: 32, 48 and 128 pixels for the desktop, 192 for the browser page
installed as an app. The output is the same, byte for byte, on every run, so
the committed icons change only when the title does.

    tools/make_icon.py BUILD/vizer-replay [OUTPUT-DIR]    # default data/icons

Writes OUTPUT-DIR/vizer-SIZE.png for each size of the desktop's icons, and
OUTPUT-DIR/vizer.ico with the sizes Windows shows at every display scale for
the .exe: bitmaps up to 64 pixels, which every reader of icons takes (wine
shows a small PNG entry with red and blue swapped), and a PNG at 256, the
size Windows stores compressed. Standard library only.
"""

import os
import struct
import subprocess
import sys
import tempfile
import zlib

SIZES = (32, 48, 128, 192)
WINDOWS_SIZES = (16, 20, 24, 32, 40, 48, 64, 256)
PNG_ONLY_FROM = 256  # smaller entries of vizer.ico are bitmaps
V_LEFT, V_TOP, V_SIDE = 70, 120, 121  # the V's square on the title screen
LETTERING = 4  # colour number of the lettering
TILE_SIDE = 151  # the V fills about four fifths of the icon


def read_indexed_png(path):
    """Returns (width, height, rows of colour numbers, palette) of an indexed PNG."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path}: not a PNG file")
    pos, idat, palette = 8, b"", []
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos : pos + 8])
        body = data[pos + 8 : pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            width, height, depth, colour_type, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if colour_type != 3 or depth not in (1, 2, 4, 8) or interlace != 0:
                raise ValueError(f"{path}: expected a non-interlaced indexed PNG")
        elif kind == b"PLTE":
            palette = [tuple(body[i : i + 3]) for i in range(0, length, 3)]
        elif kind == b"IDAT":
            idat += body
    raw = zlib.decompress(idat)
    stride = (width * depth + 7) // 8
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        row = unfilter(raw[start], bytearray(raw[start + 1 : start + 1 + stride]), previous)
        per_byte = 8 // depth
        mask = (1 << depth) - 1
        pixels = [
            (row[x // per_byte] >> (8 - depth * (x % per_byte + 1))) & mask for x in range(width)
        ]
        rows.append(pixels)
        previous = row
    return width, height, rows, palette


def unfilter(kind, row, previous):
    # Indexed pictures step one byte back whatever their bit depth.
    for i in range(len(row)):
        left = row[i - 1] if i > 0 else 0
        up = previous[i]
        corner = previous[i - 1] if i > 0 else 0
        if kind == 1:
            row[i] = (row[i] + left) & 0xFF
        elif kind == 2:
            row[i] = (row[i] + up) & 0xFF
        elif kind == 3:
            row[i] = (row[i] + (left + up) // 2) & 0xFF
        elif kind == 4:
            p = left + up - corner
            pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
            nearest = left if pa <= pb and pa <= pc else up if pb <= pc else corner
            row[i] = (row[i] + nearest) & 0xFF
        elif kind != 0:
            raise ValueError(f"unknown PNG filter {kind}")
    return row


def rgb_png(side, rows):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    raw = b"".join(b"\x00" + bytes(channel for pixel in row for channel in pixel) for row in rows)
    return (
        b"\x89PNG\r\n\x1a\n"
        + chunk(b"IHDR", struct.pack(">IIBBBBB", side, side, 8, 2, 0, 0, 0))
        + chunk(b"IDAT", zlib.compress(raw, 9))
        + chunk(b"IEND", b"")
    )


def icon_bitmap(side, rows):
    """An icon entry as a bitmap: its header (of twice the height, for the
    mask), the 32-bit BGRA pixels from the bottom row up, all opaque, then
    the transparency mask, one bit a pixel, all clear."""
    header = struct.pack("<IiiHHIIiiII", 40, side, 2 * side, 1, 32, 0, 0, 0, 0, 0, 0)
    pixels = b"".join(bytes((b, g, r, 255)) for row in reversed(rows) for r, g, b in row)
    mask_row = (side + 31) // 32 * 4
    return header + pixels + bytes(mask_row * side)


def icon_file(pictures):
    """An .ico of (side, bits a pixel, entry bytes) pictures: a header, a
    directory entry each, the pictures."""
    header = struct.pack("<HHH", 0, 1, len(pictures))
    offset = len(header) + 16 * len(pictures)
    entries, data = b"", b""
    for side, bits, picture in pictures:
        # A side of 256 is written as 0.
        entries += struct.pack(
            "<BBBBHHII", side % 256, side % 256, 0, 0, 1, bits, len(picture), offset
        )
        offset += len(picture)
        data += picture
    return header + entries + data


def area_weights(source, target):
    """For each target pixel, the (source pixel, share of it) pairs it covers."""
    scale = source / target
    weights = []
    for t in range(target):
        begin, end = t * scale, (t + 1) * scale
        covered = []
        s = int(begin)
        while s < end and s < source:
            share = min(end, s + 1) - max(begin, s)
            if share > 0:
                covered.append((s, share / scale))
            s += 1
        weights.append(covered)
    return weights


def scaled(tile, side):
    weights = area_weights(len(tile), side)
    across = [[sum(row[s] * w for s, w in cover) for cover in weights] for row in tile]
    return [[sum(across[s][x] * w for s, w in cover) for x in range(side)] for cover in weights]


def title_screenshot(replay, work):
    result = subprocess.run(
        [replay, "--dir", work, "--out", work, "-e", "<Shot title>"], capture_output=True, text=True
    )
    # Status 3: the script ran out at the title's key, as intended.
    if result.returncode not in (0, 3):
        raise RuntimeError(f"{replay} failed ({result.returncode}): {result.stderr.strip()}")
    return os.path.join(work, "title.png")


def main(argv):
    if len(argv) not in (2, 3):
        sys.exit("usage: tools/make_icon.py BUILD/vizer-replay [OUTPUT-DIR]")
    replay = argv[1]
    here = os.path.dirname(os.path.abspath(__file__))
    out = argv[2] if len(argv) == 3 else os.path.normpath(os.path.join(here, "..", "data", "icons"))
    with tempfile.TemporaryDirectory() as work:
        _, _, rows, palette = read_indexed_png(title_screenshot(replay, work))
    margin = (TILE_SIDE - V_SIDE) // 2
    tile = [[0.0] * TILE_SIDE for _ in range(TILE_SIDE)]
    for y in range(V_SIDE):
        for x in range(V_SIDE):
            colour = rows[V_TOP + y][V_LEFT + x]
            if colour not in (0, LETTERING):
                raise RuntimeError(f"unexpected colour {colour} at ({V_LEFT + x},{V_TOP + y})")
            tile[margin + y][margin + x] = 1.0 if colour == LETTERING else 0.0
    red, black = palette[LETTERING], palette[0]

    def icon_pixels(side):
        coverage = scaled(tile, side)
        return [
            [tuple(round(b + (r - b) * v) for r, b in zip(red, black)) for v in row]
            for row in coverage
        ]

    def icon_png(side):
        return rgb_png(side, icon_pixels(side))

    def windows_entry(side):
        if side >= PNG_ONLY_FROM:
            return side, 24, icon_png(side)
        return side, 32, icon_bitmap(side, icon_pixels(side))

    os.makedirs(out, exist_ok=True)
    for side in SIZES:
        path = os.path.join(out, f"vizer-{side}.png")
        with open(path, "wb") as f:
            f.write(icon_png(side))
        print(path)
    path = os.path.join(out, "vizer.ico")
    with open(path, "wb") as f:
        f.write(icon_file([windows_entry(side) for side in WINDOWS_SIZES]))
    print(path)

if __name__ == "__main__":
    main(sys.argv)
