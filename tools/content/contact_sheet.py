#!/usr/bin/env python3
"""Writes a contact sheet of a world: one small headless screenshot of every
level, laid out in a grid with its number, as one PNG.

    tools/content/contact_sheet.py --world 1 --out build/world1-sheet.png

The game binary takes each picture (`--level N --world W --skip-intro`, a few
seconds in), so the sheet shows each level as a player sees it once the mission
card is gone.
Levels come from the world's level table, so a level missing its scene shows
as a red tile instead of being left out.
"""
import argparse
import csv
import pathlib
import struct
import subprocess
import sys
import tempfile
import zlib

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from make_level_tables import FAMILIES, TABLES  # noqa: E402
from make_world_maps import WORLDS  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parents[2]


def world_levels(world):
    """The level numbers of a world's map range that its level table lists."""
    info = WORLDS[world]
    table = next(name for name, suffix in FAMILIES.items() if suffix == info["suffix"])
    with open(TABLES / f"{table}.csv", newline="") as f:
        listed = {int(row["LV"]) for row in csv.DictReader(f)}
    return [n for n in range(info["first"], info["first"] + info["levels"]) if n in listed]


def read_png(path):
    """Decodes an 8-bit RGB or RGBA, non-interlaced PNG (what the game writes) to RGB rows."""
    data = path.read_bytes()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path}: not a PNG file")
    pos, idat, header = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace:
        raise ValueError(f"{path}: only 8-bit RGB/RGBA non-interlaced pictures are read")
    bpp = 3 if colour == 2 else 4
    raw = zlib.decompress(idat)
    stride = width * bpp
    rows, prev = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - bpp] if i >= bpp else 0
            up = prev[i]
            corner = prev[i - bpp] if i >= bpp else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                pred = left if pa <= pb and pa <= pc else (up if pb <= pc else corner)
                line[i] = (line[i] + pred) & 255
        rows.append(bytes(line[j] for i in range(0, stride, bpp) for j in (i, i + 1, i + 2)))
        prev = line
    return width, height, rows


def write_png(path, width, height, rows):
    raw = b"".join(b"\x00" + bytes(r) for r in rows)
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)
    path.write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
                     + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


# Digits 3x5, drawn into each tile's corner so the sheet names its levels.
DIGITS = ["111101101101111", "010110010010111", "111001111100111", "111001111001111", "101101111001001",
          "111100111001111", "111100111101111", "111001001001001", "111101111101111", "111101111001111"]


def stamp_number(tile, width, number, scale=3):
    text = str(number)
    box_w, box_h = (len(text) * 4 + 1) * scale, 7 * scale
    for y in range(box_h):
        for x in range(box_w):
            tile[y][x * 3:x * 3 + 3] = b"\x00\x00\x00"
    for n, ch in enumerate(text):
        glyph = DIGITS[int(ch)]
        for gy in range(5):
            for gx in range(3):
                if glyph[gy * 3 + gx] == "1":
                    for sy in range(scale):
                        for sx in range(scale):
                            x = (1 + n * 4 + gx) * scale + sx
                            y = (1 + gy) * scale + sy
                            tile[y][x * 3:x * 3 + 3] = b"\xff\xff\xff"


def shoot(binary, world, level, size, frames, out, prefs):
    cmd = [str(binary), "--headless", "--world", str(world), "--level", str(level), "--skip-intro",
           "--frames", str(frames), "--window", f"{size[0]}x{size[1]}", "--prefs", str(prefs),
           "--screenshot", str(out)]
    done = subprocess.run(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    if done.returncode != 0 or not out.exists():
        print(f"level {level}: no picture: {done.stderr.strip()[-300:]}", file=sys.stderr)
        return False
    return True


def halve(width, height, rows):
    """Halves a picture by averaging each 2x2 block (the game's windows start at 240 pixels a side)."""
    out = []
    for y in range(0, height - 1, 2):
        a, b = rows[y], rows[y + 1]
        out.append(bytes((a[x] + a[x + 3] + b[x] + b[x + 3]) // 4
                         for i in range(0, (width // 2) * 6, 6) for x in (i, i + 1, i + 2)))
    return width // 2, height // 2, out


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--world", type=int, default=1)
    parser.add_argument("--binary", default=str(ROOT / "build" / "release" / "tarvolo"))
    parser.add_argument("--out", required=True)
    parser.add_argument("--columns", type=int, default=8)
    parser.add_argument("--tile", default="240x135", help="tile size WxH in pixels (each level is shot at twice this)")
    parser.add_argument("--frames", type=int, default=400, help="frames played before each picture")
    args = parser.parse_args()
    tile_w, tile_h = (int(v) for v in args.tile.split("x"))
    levels = world_levels(args.world)
    if not levels:
        sys.exit(f"world {args.world} has no levels in its table")
    cols = min(args.columns, len(levels))
    rows_n = (len(levels) + cols - 1) // cols
    gap = 4
    sheet_w, sheet_h = cols * (tile_w + gap) + gap, rows_n * (tile_h + gap) + gap
    sheet = [bytearray(b"\x20\x20\x20" * sheet_w) for _ in range(sheet_h)]
    with tempfile.TemporaryDirectory() as tmp:
        tmp = pathlib.Path(tmp)
        for i, level in enumerate(levels):
            png = tmp / f"{level}.png"
            if shoot(args.binary, args.world, level, (tile_w * 2, tile_h * 2), args.frames, png, tmp / "prefs.sqlite"):
                w, h, tile = halve(*read_png(png))
                tile = [bytearray(r) for r in tile]
            else:
                w, h, tile = tile_w, tile_h, [bytearray(b"\xc0\x20\x20" * tile_w) for _ in range(tile_h)]
            stamp_number(tile, w, level)
            x0, y0 = gap + (i % cols) * (tile_w + gap), gap + (i // cols) * (tile_h + gap)
            for y in range(min(h, tile_h)):
                sheet[y0 + y][x0 * 3:(x0 + min(w, tile_w)) * 3] = tile[y][:min(w, tile_w) * 3]
    write_png(pathlib.Path(args.out), sheet_w, sheet_h, sheet)
    print(f"{args.out}: {len(levels)} levels of world {args.world}")


if __name__ == "__main__":
    main()
