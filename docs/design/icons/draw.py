#!/usr/bin/env python3
"""Draws the program's icon at 256 and 64 pixels: a room's L-shaped floor in the light room
fill on an accent-blue tile, with one seam across it in the pick colour. Colours are the look's
own (docs/design/tokens.json: chalk, room-fill, canary, graphite). Standard library only; run it
from any folder to rewrite icon-256.png and icon-64.png beside it."""

import os
import struct
import zlib

CHALK = (0x1F, 0x5C, 0x99)
ROOM = (0xEC, 0xE3, 0xCC)
CANARY = (0xE3, 0xB3, 0x41)
GRAPHITE = (0x1D, 0x23, 0x29)

# The mark on a 1 by 1 square, y downward.
TILE_INSET, TILE_RADIUS = 0.04, 0.19
L_SHAPE = [(0.22, 0.22), (0.78, 0.22), (0.78, 0.78), (0.50, 0.78), (0.50, 0.52), (0.22, 0.52)]
WALL = 0.035  # the outline's half width
SEAM_X, SEAM_HALF = 0.62, 0.022


def in_tile(x, y):
    lo, hi, r = TILE_INSET, 1 - TILE_INSET, TILE_RADIUS
    if not (lo <= x <= hi and lo <= y <= hi):
        return False
    cx = min(max(x, lo + r), hi - r)
    cy = min(max(y, lo + r), hi - r)
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def in_polygon(x, y, pts):
    inside = False
    for i, (ax, ay) in enumerate(pts):
        bx, by = pts[i - 1]
        if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
            inside = not inside
    return inside


def near_outline(x, y, pts):
    for i, (ax, ay) in enumerate(pts):
        bx, by = pts[i - 1]
        dx, dy = bx - ax, by - ay
        t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
        px, py = ax + t * dx, ay + t * dy
        if (x - px) ** 2 + (y - py) ** 2 <= WALL * WALL:
            return True
    return False


def colour_at(x, y):
    """The colour of one sample, or None outside the tile."""
    if not in_tile(x, y):
        return None
    if near_outline(x, y, L_SHAPE):
        return GRAPHITE
    if in_polygon(x, y, L_SHAPE):
        if abs(x - SEAM_X) <= SEAM_HALF:
            return CANARY
        return ROOM
    return CHALK


def render(size, grid=4):
    rows = []
    for py in range(size):
        row = bytearray()
        for px in range(size):
            r = g = b = a = 0
            for sy in range(grid):
                for sx in range(grid):
                    c = colour_at((px + (sx + 0.5) / grid) / size, (py + (sy + 0.5) / grid) / size)
                    if c is not None:
                        r, g, b, a = r + c[0], g + c[1], b + c[2], a + 1
            n = grid * grid
            # Straight alpha: the colour is the mean of the covered samples.
            row += bytes((r // a, g // a, b // a, (a * 255 + n // 2) // n) if a else (0, 0, 0, 0))
        rows.append(bytes(row))
    return rows


def png(size, rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    raw = b"".join(b"\x00" + row for row in rows)
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9))
            + chunk(b"IEND", b""))


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    for size in (256, 64):
        with open(os.path.join(here, f"icon-{size}.png"), "wb") as f:
            f.write(png(size, render(size)))
