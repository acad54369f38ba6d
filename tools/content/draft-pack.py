#!/usr/bin/env python3
"""Drafts the levels of a pack source from board patterns, for a designer to edit afterwards.

    tools/content/draft-pack.py KEY PICTURE_FILE COLOURS [REISSUE_KEY:SHIFT ...] > content/packs/KEY.json

PICTURE_FILE holds the picture's text rows (top first); COLOURS the letters the pack's quests
and boards use, main colour first. Level k of n gets a board that grows from two nearly full
lines to five (gaps walking across, colour stripes, a checker of the quest colour), a quest that
alternates between Score and Collect (two colours late in the pack), difficulty and
maxHiddenCount rising with k, and the hard mark on every eighth level and the last.
"""
import json
import sys


def board(k, n, colours):
    t = k / max(n - 1, 1)
    rows = [["."] * 8 for _ in range(8)]
    full_rows = 2 + round(3 * t)
    pattern = k % 4
    for r in range(full_rows):
        y = 7 - r  # bottom up
        gap = (k * 3 + r * 5) % 8
        for x in range(8):
            if pattern == 0:
                colour = colours[r % len(colours)]
            elif pattern == 1:
                colour = colours[(x // 2) % len(colours)]
            elif pattern == 2:
                colour = colours[0] if (x + r) % 2 == 0 else colours[1 % len(colours)]
            else:
                colour = colours[(x + r) % len(colours)]
            rows[y][x] = colour
        rows[y][gap] = "."
        if r >= 3:  # upper lines need two moves
            rows[y][(gap + 4) % 8] = "."
    # a column nearly full on the right side in the second half
    if t >= 0.5:
        column = 7 - (k % 3)
        for y in range(8 - full_rows - 3, 8 - full_rows):
            rows[y][column] = colours[-1]
    return ["".join(row) for row in rows]


def quests(k, n, colours):
    t = k / max(n - 1, 1)
    if k % 3 == 0:
        return [{"score": int(round((150 + 450 * t) / 10) * 10)}]
    count = int(8 + 22 * t)
    quest = [{"collect": colours[k % len(colours)], "count": count}]
    if t >= 0.6 and len(colours) > 1:
        quest.append({"collect": colours[(k + 1) % len(colours)], "count": count // 2})
    return quest


def main():
    key, picture_file, colours = sys.argv[1], sys.argv[2], sys.argv[3]
    picture = [line.rstrip("\n") for line in open(picture_file) if line.strip()]
    n = sum(1 for row in picture for cell in row if cell != ".")
    levels = []
    for k in range(n):
        t = k / max(n - 1, 1)
        levels.append({
            "board": board(k, n, colours),
            "quests": quests(k, n, colours),
            "difficulty": round(0.1 + 0.8 * t, 2),
            "maxHiddenCount": 1 + round(3 * t),
            "isHardMode": k == n - 1 or k % 8 == 7,
        })
    reissues = []
    for spec in sys.argv[4:]:
        reissue_key, shift = spec.split(":")
        reissues.append({"key": reissue_key, "colourShift": int(shift)})
    source = {"key": key, "picture": picture, "levels": levels, "reissues": reissues}
    text = json.dumps(source, indent=4)
    print(text)


main()
