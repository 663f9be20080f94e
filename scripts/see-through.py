#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Mnemo Cards developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The alignment sheet as its user sees it held against the light: the front page and
the back page (both rendered by pdftoppm as 8-bit grey PGM files of the same size) laid
over each other, the back turned over the sheet's long edge and paler, as the light shows
it through the paper. Writes a grey PNG of the region given, in pixels.

    see-through.py FRONT.pgm BACK.pgm OUT.png X Y WIDTH HEIGHT
"""
import struct
import sys
import zlib


def read_pgm(path):
    with open(path, "rb") as file:
        data = file.read()
    magic, width, height, maximum, pixels = data.split(maxsplit=4)
    if magic != b"P5" or int(maximum) != 255:
        sys.exit(f"{path}: not an 8-bit grey PGM file")
    return int(width), int(height), pixels


def write_png(path, width, rows):
    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body +
                struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))
    raw = b"".join(b"\x00" + bytes(row) for row in rows)
    header = struct.pack(">IIBBBBB", width, len(rows), 8, 0, 0, 0, 0)
    with open(path, "wb") as file:
        file.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                   chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main():
    front_path, back_path, out_path = sys.argv[1:4]
    left, top, width, height = (int(value) for value in sys.argv[4:8])
    front_width, _, front = read_pgm(front_path)
    back_width, _, back = read_pgm(back_path)
    rows = []
    for y in range(top, top + height):
        row = []
        for x in range(left, left + width):
            seen_back = back[y * back_width + (back_width - 1 - x)]
            seen_back = 255 - (255 - seen_back) * 45 // 100
            row.append(min(front[y * front_width + x], seen_back))
        rows.append(row)
    write_png(out_path, width, rows)


main()
