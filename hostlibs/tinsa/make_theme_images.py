#!/usr/bin/env python3
"""Writes the image groups the reference theme library ships (theme/*.bmp).

Each group is one Windows bitmap (BMP, BITMAPINFOHEADER, 4 bits per pixel, 16-colour palette,
bottom-up rows) holding a strip of 16x16 cells side by side: image k is the cell whose left edge
is at x = 16 * k. The number of images is the width divided by the height. Cell k is filled with
palette colour 1 + k % 15, framed in black, with k's low four bits as dots along its top edge, so
neighbouring images differ. Run it again after changing the counts; the files are committed.
"""
import os
import struct

CELL = 16
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128),
    (0, 128, 128), (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
GROUPS = {"tree16.bmp": 8, "buttons.bmp": 36, "toolbar.bmp": 8}


def pixel(k, x, y):
    if x in (0, CELL - 1) or y in (0, CELL - 1):
        return 0
    if y == 2 and x in (3, 6, 9, 12) and (k >> ((x - 3) // 3)) & 1:
        return 15
    return 1 + k % 15


def bitmap(count):
    width = CELL * count
    row_bytes = (width // 2 + 3) & ~3
    rows = []
    for y in reversed(range(CELL)):  # bottom-up
        row = bytearray(row_bytes)
        for x in range(width):
            value = pixel(x // CELL, x % CELL, y)
            row[x // 2] |= value << (4 if x % 2 == 0 else 0)
        rows.append(bytes(row))
    pixels = b"".join(rows)
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for (r, g, b) in PALETTE)
    offset = 14 + 40 + len(palette)
    header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, width, CELL, 1, 4, 0, len(pixels), 2835, 2835, 16, 0)
    return header + info + palette + pixels


def main():
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "theme")
    os.makedirs(folder, exist_ok=True)
    for name, count in GROUPS.items():
        with open(os.path.join(folder, name), "wb") as f:
            f.write(bitmap(count))


if __name__ == "__main__":
    main()
