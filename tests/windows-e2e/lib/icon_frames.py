#!/usr/bin/env python3
"""Prints the entries of an .ico file as SIDE KIND pairs (bmp or png) on one
line, and fails when a bitmap entry's V is not red: the brightest pixel of
each must be red, with neither green nor blue in it.

    icon_frames.py FILE.ico
"""

import struct
import sys


def main(path):
    with open(path, "rb") as f:
        data = f.read()
    _, kind, count = struct.unpack("<HHH", data[:6])
    if kind != 1:
        sys.exit(f"{path}: no icon file")
    frames = []
    for i in range(count):
        side, _, _, _, _, _, size, offset = struct.unpack("<BBBBHHII", data[6 + 16 * i : 22 + 16 * i])
        side = side or 256
        picture = data[offset : offset + size]
        if picture.startswith(b"\x89PNG"):
            frames.append(f"{side} png")
            continue
        _, width, _, _, bits = struct.unpack("<IiiHH", picture[:16])
        if bits != 32 or width != side:
            sys.exit(f"{side}-pixel entry: {width} pixels wide, {bits} bits a pixel")
        pixels = picture[40 : 40 + 4 * side * side]
        brightest = max((pixels[i : i + 4] for i in range(0, len(pixels), 4)), key=lambda p: sum(p[:3]))
        blue, green, red, _ = brightest
        if red < 128 or green or blue:
            sys.exit(f"{side}-pixel entry: its V is (red {red}, green {green}, blue {blue})")
        frames.append(f"{side} bmp")
    print(" ".join(frames))


if __name__ == "__main__":
    main(sys.argv[1])
