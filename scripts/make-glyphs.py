#!/usr/bin/env python3
"""Draws the dark theme's check-box and radio-button glyphs into resources/glyphs/.

    python3 scripts/make-glyphs.py

Twenty palette PNGs with a transparency chunk: CHECK_ON_, CHECK_OFF_, RADIO_ON_ and
RADIO_OFF_ at 16, 20, 24, 28 and 32 pixels. Check boxes are rounded squares, radio buttons
discs, both filling their square with soft edges: unchecked a grey face, checked a blue face
with a white tick or dot, each with a darker rim. The PNGs are committed; the build does
not run this script.
"""
import math
import os
import struct
import zlib

SIZES = (16, 20, 24, 28, 32)
GREY_FACE, GREY_RIM = (96, 96, 96), (66, 66, 66)
BLUE_FACE, BLUE_RIM = (0, 112, 201), (0, 80, 150)
WHITE = (255, 255, 255)
SAMPLES = 8  # per pixel and axis
MIX_STEPS = 8  # rim and mark weights are kept in eighths, alpha in sixteenths
ALPHA_STEPS = 16


def rounded_square_distance(x, y, size):
    """Signed distance to a rounded square filling size x size (negative inside)."""
    half = size / 2 - 0.5
    radius = size * 0.22
    qx = abs(x - size / 2) - (half - radius)
    qy = abs(y - size / 2) - (half - radius)
    outside = math.hypot(max(qx, 0), max(qy, 0))
    return outside + min(max(qx, qy), 0) - radius


def disc_distance(x, y, size):
    return math.hypot(x - size / 2, y - size / 2) - (size / 2 - 0.5)


def segment_distance(x, y, a, b):
    ax, ay = a
    bx, by = b
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(x - ax - t * dx, y - ay - t * dy)


def tick(x, y, size):
    points = [(0.27 * size, 0.52 * size), (0.43 * size, 0.68 * size), (0.74 * size, 0.34 * size)]
    half_width = max(1.0, size * 0.065)
    return min(segment_distance(x, y, points[0], points[1]),
               segment_distance(x, y, points[1], points[2])) <= half_width


def dot(x, y, size):
    return math.hypot(x - size / 2, y - size / 2) <= size * 0.2


def pixel(shape, mark, size, px, py):
    """(rim weight, mark weight, alpha) of one pixel, each a fraction of the pixel."""
    rim_width = size / 16
    inside = rim = marked = 0
    for sy in range(SAMPLES):
        for sx in range(SAMPLES):
            x = px + (sx + 0.5) / SAMPLES
            y = py + (sy + 0.5) / SAMPLES
            d = shape(x, y, size)
            if d > 0:
                continue
            inside += 1
            if mark and mark(x, y, size):
                marked += 1
            elif d > -rim_width:
                rim += 1
    if inside == 0:
        return 0, 0, 0
    return rim / inside, marked / inside, inside / (SAMPLES * SAMPLES)


def colour(face, rim_colour, rim, marked, alpha):
    rim = round(rim * MIX_STEPS) / MIX_STEPS
    marked = round(marked * MIX_STEPS) / MIX_STEPS
    alpha = round(alpha * ALPHA_STEPS) / ALPHA_STEPS
    if alpha == 0:
        return (0, 0, 0, 0)
    face_weight = max(0.0, 1 - rim - marked)
    rgb = tuple(round(face[i] * face_weight + rim_colour[i] * rim + WHITE[i] * marked) for i in range(3))
    return rgb + (min(255, round(alpha * 255)),)


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def palette_png(rows):
    """A palette PNG of rows of RGBA tuples, translucent entries first for a short tRNS."""
    colours = sorted({c for row in rows for c in row}, key=lambda c: (c[3] == 255, c))
    assert len(colours) <= 256, len(colours)
    index = {c: i for i, c in enumerate(colours)}
    depth = next(d for d in (1, 2, 4, 8) if len(colours) <= 1 << d)
    raw = bytearray()
    for row in rows:
        raw.append(0)  # no filter
        bits = 0
        count = 0
        for c in row:
            bits = (bits << depth) | index[c]
            count += depth
            if count == 8:
                raw.append(bits)
                bits = count = 0
        if count:
            raw.append(bits << (8 - count))
    width, height = len(rows[0]), len(rows)
    translucent = [c[3] for c in colours if c[3] != 255]
    return (b"\x89PNG\r\n\x1a\n"
            + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, depth, 3, 0, 0, 0))
            + chunk(b"PLTE", b"".join(bytes(c[:3]) for c in colours))
            + chunk(b"tRNS", bytes(translucent))
            + chunk(b"IDAT", zlib.compress(bytes(raw), 9))
            + chunk(b"IEND", b""))


def glyph(shape, mark, face, rim_colour, size):
    return [[colour(face, rim_colour, *pixel(shape, mark, size, x, y)) for x in range(size)]
            for y in range(size)]


def main():
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "glyphs")
    os.makedirs(folder, exist_ok=True)
    kinds = {
        "CHECK_ON_": (rounded_square_distance, tick, BLUE_FACE, BLUE_RIM),
        "CHECK_OFF_": (rounded_square_distance, None, GREY_FACE, GREY_RIM),
        "RADIO_ON_": (disc_distance, dot, BLUE_FACE, BLUE_RIM),
        "RADIO_OFF_": (disc_distance, None, GREY_FACE, GREY_RIM),
    }
    for prefix, (shape, mark, face, rim_colour) in kinds.items():
        for size in SIZES:
            path = os.path.join(folder, f"{prefix}{size}.png")
            with open(path, "wb") as out:
                out.write(palette_png(glyph(shape, mark, face, rim_colour, size)))


if __name__ == "__main__":
    main()
