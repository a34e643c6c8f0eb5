#!/usr/bin/env python3
"""Draw the alarm split block icon and write it as a PNG.

The icon is a 30 x 30 RGBA image: a dark rounded frame holding the outline
of an alarm bell cut in two down its middle. Every pixel has the same dark
colour and only the alpha channel varies, so the icon sits on any background.

The file is padded to exactly 900 bytes with empty stored deflate blocks, so
its size stays fixed whatever the artwork compresses to.

Run from anywhere:
    python3 scripts/make-icon.py [OUTPUT.png] [--preview PREVIEW.png]

OUTPUT defaults to plugins/alarmsplitplugin/icon/alarmsplit.png under the
repository root. --preview also writes an 8x enlargement on white and grey.
"""

import argparse
import math
import os
import struct
import sys
import zlib

SIZE = 30
FILE_SIZE = 900
INK = (0x1A, 0x1A, 0x1A)
SAMPLES = 16  # per pixel side, for anti-aliasing
PIXELS_PER_METRE = 2834  # 72 dpi

FRAME_INSET = 1.5  # centre line of the frame stroke
FRAME_RADIUS = 4.5
FRAME_STROKE = 1.75
BELL_STROKE = 1.5
GAP = 2.0  # whole pixels, so the split is fully clear
CENTRE_X = SIZE / 2
DOME_Y = 13.0  # centre of the dome, where the flaring sides begin
DOME_RX, DOME_RY = 6.0, 5.5
MOUTH_HW = 8.5  # half width where the sides meet the lip
RIM_Y = 21.5
KNOB_R = 2.2
CLAPPER_Y = RIM_Y + 1.25  # clear of the rim, so the rim reads as a line
CLAPPER_RX, CLAPPER_RY = 3.3, 3.0


def bell_outline():
    """Closed polygon along the centre line of the bell's stroke."""
    right = []
    for i in range(13):  # dome, from the crown down to the shoulder
        a = math.pi / 2 * i / 12
        right.append((CENTRE_X + DOME_RX * math.sin(a), DOME_Y - DOME_RY * math.cos(a)))
    for i in range(1, 9):  # sides, flaring towards the mouth
        t = i / 8
        hw = DOME_RX + (MOUTH_HW - DOME_RX) * t * t
        right.append((CENTRE_X + hw, DOME_Y + (RIM_Y - 0.6 - DOME_Y) * t))
    right.append((CENTRE_X + MOUTH_HW + 1.0, RIM_Y))  # lip
    left = [(2 * CENTRE_X - x, y) for x, y in reversed(right[1:])]
    return right + left


def segment_distance(px, py, a, b):
    ax, ay = a
    dx, dy = b[0] - ax, b[1] - ay
    t = ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)
    t = min(1.0, max(0.0, t))
    return math.hypot(px - ax - t * dx, py - ay - t * dy)


def on_polygon(px, py, points, half_width):
    pairs = zip(points, points[1:] + points[:1])
    return any(segment_distance(px, py, a, b) <= half_width for a, b in pairs)


def on_frame(px, py):
    # Signed distance to the rounded square's centre line, folded into one quadrant.
    half = SIZE / 2 - FRAME_INSET - FRAME_RADIUS
    qx = abs(px - SIZE / 2) - half
    qy = abs(py - SIZE / 2) - half
    edge = math.hypot(max(qx, 0.0), max(qy, 0.0)) + min(max(qx, qy), 0.0) - FRAME_RADIUS
    return abs(edge) <= FRAME_STROKE / 2


def on_bell(px, py, outline):
    if abs(px - CENTRE_X) < GAP / 2:
        return False
    dx = px - CENTRE_X
    knob = math.hypot(dx, py - (DOME_Y - DOME_RY - 0.8)) <= KNOB_R
    dy = py - CLAPPER_Y
    clapper = dy > 0 and (dx / CLAPPER_RX) ** 2 + (dy / CLAPPER_RY) ** 2 <= 1
    return knob or clapper or on_polygon(px, py, outline, BELL_STROKE / 2)


def render():
    """Alpha coverage per pixel, as rows of 0..255 values."""
    outline = bell_outline()
    step = 1.0 / SAMPLES
    rows = []
    for y in range(SIZE):
        row = []
        for x in range(SIZE):
            hits = 0
            for sy in range(SAMPLES):
                py = y + (sy + 0.5) * step
                for sx in range(SAMPLES):
                    px = x + (sx + 0.5) * step
                    hits += on_frame(px, py) or on_bell(px, py, outline)
            row.append(round(255 * hits / (SAMPLES * SAMPLES)))
        rows.append(row)
    return rows


def rgba_scanlines(alpha_rows):
    lines = []
    for row in alpha_rows:
        line = bytearray()
        for a in row:
            line += bytes(INK + (a,)) if a else bytes(4)
        lines.append(bytes(line))
    return lines


def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def filter_line(kind, line, prev, bpp):
    out = bytearray()
    for i, v in enumerate(line):
        a = line[i - bpp] if i >= bpp else 0
        b = prev[i]
        c = prev[i - bpp] if i >= bpp else 0
        pred = (0, a, b, (a + b) // 2, paeth(a, b, c))[kind]
        out.append((v - pred) & 0xFF)
    return bytes([kind]) + bytes(out)


def filtered(lines, bpp=4):
    """Pick per row the filter with the smallest sum of signed residues."""
    prev = bytes(len(lines[0]))
    data = bytearray()
    for line in lines:
        options = [filter_line(k, line, prev, bpp) for k in range(5)]
        data += min(options, key=lambda f: sum(min(v, 256 - v) for v in f[1:]))
        prev = line
    return bytes(data)


EMPTY_STORED = b"\x00\x00\x00\xff\xff"  # BFINAL=0 BTYPE=00, LEN=0, NLEN=~0


def stored_final(data):
    return b"\x01" + struct.pack("<HH", len(data), len(data) ^ 0xFFFF) + data


def zlib_stream(raw, length):
    """A zlib stream of exactly `length` bytes that inflates to `raw`.

    Empty stored blocks pad in steps of five bytes, so look for a compression
    setting that leaves a multiple of five. Should none do, moving a few
    trailing bytes into the final stored block shifts the remainder.
    """
    adler = struct.pack(">I", zlib.adler32(raw))
    for tail in range(5):
        head, final = raw[:len(raw) - tail], stored_final(raw[len(raw) - tail:])
        for strategy in (zlib.Z_DEFAULT_STRATEGY, zlib.Z_FILTERED):
            for level in range(9, 0, -1):
                comp = zlib.compressobj(level, zlib.DEFLATED, -15, 9, strategy)
                body = comp.compress(head) + comp.flush(zlib.Z_FULL_FLUSH)
                spare = length - 2 - len(body) - len(final) - len(adler)
                if spare >= 0 and spare % len(EMPTY_STORED) == 0:
                    padding = EMPTY_STORED * (spare // len(EMPTY_STORED))
                    return b"\x78\xda" + body + padding + final + adler
    sys.exit("cannot pad the image data to %d bytes" % length)


def chunk(kind, payload):
    crc = zlib.crc32(kind + payload)
    return struct.pack(">I", len(payload)) + kind + payload + struct.pack(">I", crc)


def png(width, height, colour_type, idat):
    ihdr = struct.pack(">IIBBBBB", width, height, 8, colour_type, 0, 0, 0)
    phys = struct.pack(">IIB", PIXELS_PER_METRE, PIXELS_PER_METRE, 1)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr) + chunk(b"pHYs", phys)
            + chunk(b"IDAT", idat) + chunk(b"IEND", b""))


def icon_png(alpha_rows):
    raw = filtered(rgba_scanlines(alpha_rows))
    overhead = len(png(SIZE, SIZE, 6, b""))
    return png(SIZE, SIZE, 6, zlib_stream(raw, FILE_SIZE - overhead))


def preview_png(alpha_rows, scale=8):
    """RGB enlargement: the icon over white beside the icon over mid-grey."""
    raw = bytearray()
    for row in alpha_rows:
        line = bytearray()
        for back in (255, 128):
            for a in row:
                line += bytes(round((c * a + back * (255 - a)) / 255) for c in INK) * scale
        raw += (b"\x00" + bytes(line)) * scale
    return png(2 * SIZE * scale, SIZE * scale, 2, zlib.compress(bytes(raw), 9))


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    default = os.path.join(root, "plugins", "alarmsplitplugin", "icon", "alarmsplit.png")
    parser = argparse.ArgumentParser(description="Write the alarm split block icon.")
    parser.add_argument("output", nargs="?", default=default)
    parser.add_argument("--preview", metavar="FILE",
                        help="also write an 8x enlargement on white and grey")
    args = parser.parse_args()

    alpha = render()
    os.makedirs(os.path.dirname(os.path.abspath(args.output)), exist_ok=True)
    with open(args.output, "wb") as f:
        f.write(icon_png(alpha))
    if args.preview:
        with open(args.preview, "wb") as f:
            f.write(preview_png(alpha))


if __name__ == "__main__":
    main()
