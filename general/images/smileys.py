#!/usr/bin/env python3
"""Draws the small smiley pictures that the message dialogs animate.

Each is a 32x32, 24-bit BMP: a yellow face whose eyes and mouth change from
one picture to the next (A: eyes open; B: eyes closed, or a wink; C: surprise).
Run it in this folder to write the .bmp files again.
"""
import math
import struct

SIZE = 32
BACKGROUND = (240, 240, 240)
FACE = (255, 214, 0)
INK = (40, 30, 0)


def draw(eyes, mouth):
    pixels = [[BACKGROUND] * SIZE for _ in range(SIZE)]
    cx = cy = (SIZE - 1) / 2

    def put(x, y, colour):
        if 0 <= x < SIZE and 0 <= y < SIZE:
            pixels[int(y)][int(x)] = colour

    for y in range(SIZE):
        for x in range(SIZE):
            d = math.hypot(x - cx, y - cy)
            if d <= 14.5:
                put(x, y, INK if d > 13.3 else FACE)

    for side, state in zip((-1, 1), eyes):
        ex, ey = cx + side * 5, 11.5
        for y in range(SIZE):
            for x in range(SIZE):
                if state == "open" and math.hypot(x - ex, y - ey) <= 2.2:
                    put(x, y, INK)
        if state == "closed":
            for x in range(int(ex - 2.5), int(ex + 3.5)):
                put(x, 12, INK)

    if mouth == "smile":
        for step in range(60):
            a = math.pi * (0.15 + 0.7 * step / 59)
            put(round(cx + 8 * math.cos(a)), round(cy + 1 + 8 * math.sin(a)), INK)
            put(round(cx + 8 * math.cos(a)), round(cy + 2 + 8 * math.sin(a)), INK)
    else:  # surprise: a small round mouth
        for y in range(SIZE):
            for x in range(SIZE):
                if 1.6 <= math.hypot(x - cx, y - (cy + 7)) <= 3.2:
                    put(x, y, INK)
    return pixels


def write_bmp(name, pixels):
    row = SIZE * 3
    data = b"".join(
        bytes(c for (r, g, b) in pixels[y] for c in (b, g, r)) for y in reversed(range(SIZE))
    )
    header = struct.pack("<2sIHHI", b"BM", 54 + len(data), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    assert row % 4 == 0
    with open(name, "wb") as f:
        f.write(header + info + data)


PICTURES = {
    "smiley1A.bmp": (("open", "open"), "smile"),
    "smiley1B.bmp": (("closed", "closed"), "smile"),
    "smiley2A.bmp": (("open", "open"), "smile"),
    "smiley2B.bmp": (("closed", "open"), "smile"),
    "smiley3A.bmp": (("open", "open"), "smile"),
    "smiley3B.bmp": (("closed", "closed"), "smile"),
    "smiley3C.bmp": (("open", "open"), "surprise"),
}

if __name__ == "__main__":
    for name, (eyes, mouth) in PICTURES.items():
        write_bmp(name, draw(eyes, mouth))
