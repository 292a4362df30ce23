#!/usr/bin/env python3
"""Draws the game's icon at every size the web app asks for.

    make_icons.py MANIFEST OUT_DIR

Writes each icon the manifest lists (its "src", relative to OUT_DIR) and,
beside them, icons/apple-touch-icon.png (180x180) and favicon.ico (16, 32
and 48 pixels). The picture: the ship inside a glowing rift on the game's
night blue. A "maskable" icon fills its whole square and keeps the picture
inside the middle 80 %, the part every launcher's mask shows.

Shapes are drawn as distances to their edges, so every size is sharp
without drawing it larger first; only the standard library is used.
"""
import json
import math
import pathlib
import struct
import sys
import zlib

NIGHT_TOP = (0x10, 0x1c, 0x33)
NIGHT_BOTTOM = (0x05, 0x07, 0x0D)
CYAN = (0x3F, 0xD0, 0xFF)
PURPLE = (0xB4, 0x6C, 0xFF)
SHIP = (0xE8, 0xF4, 0xFF)
FLAME = (0xFF, 0x9A, 0x3C)

# The ship, pointing up, in a unit square (y down): nose, right wing, notch, left wing.
SHIP_OUTLINE = [(0.5, 0.31), (0.635, 0.665), (0.5, 0.595), (0.365, 0.665)]
FLAME_OUTLINE = [(0.47, 0.615), (0.53, 0.615), (0.5, 0.70)]
RING_RADIUS = 0.335
RING_HALF_WIDTH = 0.032


def mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def coverage(distance, pixel):
    """How much of a pixel a shape covers, its edge `distance` away (negative inside)."""
    return min(1.0, max(0.0, 0.5 - distance / pixel))


def polygon_distance(px, py, points):
    """Signed distance to a simple polygon: negative inside."""
    best = float("inf")
    inside = False
    n = len(points)
    for i in range(n):
        ax, ay = points[i]
        bx, by = points[(i + 1) % n]
        ex, ey = bx - ax, by - ay
        wx, wy = px - ax, py - ay
        t = max(0.0, min(1.0, (wx * ex + wy * ey) / (ex * ex + ey * ey)))
        dx, dy = wx - ex * t, wy - ey * t
        best = min(best, dx * dx + dy * dy)
        if (ay > py) != (by > py) and px < ax + (py - ay) * ex / ey:
            inside = not inside
    d = math.sqrt(best)
    return -d if inside else d


def rounded_square_distance(px, py, radius):
    qx = abs(px - 0.5) - (0.5 - radius)
    qy = abs(py - 0.5) - (0.5 - radius)
    outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
    return outside + min(max(qx, qy), 0.0) - radius


def over(dst, colour, alpha):
    """Paints `colour` at `alpha` over the premultiplied pixel `dst`."""
    r, g, b, a = dst
    return (r * (1 - alpha) + colour[0] * alpha, g * (1 - alpha) + colour[1] * alpha,
            b * (1 - alpha) + colour[2] * alpha, a * (1 - alpha) + alpha)


def draw(size, maskable):
    pixel = 1.0 / size
    # A maskable icon keeps the picture inside its safe middle.
    scale = 0.8 if maskable else 1.0
    rows = []
    for y in range(size):
        row = bytearray()
        for x in range(size):
            u, v = (x + 0.5) * pixel, (y + 0.5) * pixel
            # Picture coordinates: the same unit square, shrunk about the middle.
            pu, pv = 0.5 + (u - 0.5) / scale, 0.5 + (v - 0.5) / scale
            pp = pixel / scale
            backdrop = mix(NIGHT_TOP, NIGHT_BOTTOM, v)
            if maskable:
                px = (*backdrop, 1.0)
            else:
                a = coverage(rounded_square_distance(u, v, 0.22), pixel)
                px = (backdrop[0] * a, backdrop[1] * a, backdrop[2] * a, a)
            # The rift: a ring from cyan to purple round its circle, with a glow.
            r = math.hypot(pu - 0.5, pv - 0.5)
            ring = abs(r - RING_RADIUS) - RING_HALF_WIDTH
            turn = (math.atan2(pv - 0.5, pu - 0.5) + math.pi * 0.75) % (2 * math.pi) / (2 * math.pi)
            hue = mix(CYAN, PURPLE, 0.5 - 0.5 * math.cos(turn * 2 * math.pi))
            glow = 0.45 * math.exp(-(max(ring, 0.0) / 0.045) ** 2)
            inner = 0.18 * math.exp(-((r / 0.24) ** 2))  # a faint light inside the rift
            base = px[3]
            if base > 0:
                px = over(px, CYAN, inner * base)
                px = over(px, hue, glow * base)
                px = over(px, hue, coverage(ring, pp) * base)
                px = over(px, FLAME, coverage(polygon_distance(pu, pv, FLAME_OUTLINE), pp) * base)
                px = over(px, SHIP, coverage(polygon_distance(pu, pv, SHIP_OUTLINE), pp) * base)
            red, green, blue, alpha = px
            if alpha > 0:
                red, green, blue = red / alpha, green / alpha, blue / alpha
            row += bytes((round(red), round(green), round(blue), round(alpha * 255)))
        rows.append(bytes(row))
    return rows


def png(rows, size):
    raw = b"".join(b"\x00" + r for r in rows)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def ico(images):
    """An icon file holding PNG images (every browser reads these)."""
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    body = b""
    for size, data in images:
        out += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
        body += data
    return out + body


def main():
    manifest, out = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    made = {}

    def icon(size, maskable=False):
        key = (size, maskable)
        if key not in made:
            made[key] = png(draw(size, maskable), size)
        return made[key]

    wanted = [(i["src"], int(i["sizes"].split("x")[0]), i.get("purpose") == "maskable")
              for i in json.loads(manifest.read_text(encoding="utf-8"))["icons"]]
    wanted.append(("icons/apple-touch-icon.png", 180, True))  # shown with square corners: filled whole
    for src, size, maskable in wanted:
        path = out / src
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(icon(size, maskable))
    (out / "favicon.ico").write_bytes(ico([(s, icon(s)) for s in (16, 32, 48)]))
    print(f"make_icons: {len(wanted)} icons and favicon.ico in {out}")


if __name__ == "__main__":
    main()
