#!/usr/bin/env python3
"""Kills the game at random moments while it saves, then checks what it left behind.

Opt-in, not part of the test suite:  tools/kill-campaign.py --binary build/viredodeza --kills 500

Each round starts a bot that plays and saves after every drop (`viredodeza simulate`) on one
data folder, kills it with SIGKILL after a random 5-400 ms, and checks the store: SQLite's
integrity check passes, every key is unique, every stored game is whole JSON, and the next start
neither sets the store aside nor keeps a record as ".corrupt". Prints the figures at the end and
exits 1 when any round found damage.
"""
import argparse
import json
import os
import random
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time


def check_store(folder):
    """The problems found in the store of `folder`; empty when it is sound."""
    path = os.path.join(folder, "prefs.sqlite")
    if not os.path.exists(path):
        return []
    problems = []
    db = sqlite3.connect(f"file:{path}?mode=ro", uri=True)
    try:
        verdict = db.execute("PRAGMA integrity_check").fetchall()
        if verdict != [("ok",)]:
            problems.append(f"integrity check: {verdict[:3]}")
        if not db.execute("SELECT 1 FROM sqlite_master WHERE name = 'prefs'").fetchone():
            return problems  # killed before the first start made its table
        total, distinct = db.execute("SELECT COUNT(*), COUNT(DISTINCT key) FROM prefs").fetchone()
        if total != distinct:
            problems.append(f"{total - distinct} duplicate keys")
        for key, value in db.execute("SELECT key, value FROM prefs WHERE key IN ('ViredOdeza', 'UserProgress')"):
            try:
                json.loads(value)
            except ValueError as error:
                problems.append(f"{key} is not JSON: {error}")
    except sqlite3.DatabaseError as error:
        problems.append(f"unreadable: {error}")
    finally:
        db.close()
    return problems


def set_aside_or_corrupt(folder):
    names = [n for n in os.listdir(folder) if n.startswith("prefs.damaged-")]
    path = os.path.join(folder, "prefs.sqlite")
    if os.path.exists(path):
        db = sqlite3.connect(f"file:{path}?mode=ro", uri=True)
        names += [k for (k,) in db.execute("SELECT key FROM prefs WHERE key LIKE '%.corrupt%'")]
        db.close()
    return names


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--binary", default="build/viredodeza")
    parser.add_argument("--kills", type=int, default=500)
    parser.add_argument("--seed", type=int, default=1)
    arguments = parser.parse_args()
    random.seed(arguments.seed)
    damaged = 0
    saved_games = 0
    with tempfile.TemporaryDirectory(prefix="vd-kill-") as folder:
        base = [arguments.binary, "simulate", "--data-dir", folder, "--headless", "--policy", "greedy"]
        for round_number in range(1, arguments.kills + 1):
            bot = subprocess.Popen(base + ["--games", "1000000", "--seed", str(round_number)],
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            time.sleep(random.uniform(0.005, 0.4))
            bot.send_signal(signal.SIGKILL)
            bot.wait()
            problems = check_store(folder)
            # The next start reads what the killed one left.
            subprocess.run(base + ["--games", "1", "--max-drops", "1"], stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL, check=False)
            problems += [f"next start kept {name}" for name in set_aside_or_corrupt(folder)]
            if os.path.exists(os.path.join(folder, "prefs.sqlite")):
                db = sqlite3.connect(os.path.join(folder, "prefs.sqlite"))
                saved_games += db.execute("SELECT COUNT(*) FROM prefs WHERE key = 'ViredOdeza'").fetchone()[0]
                db.close()
            if problems:
                damaged += 1
                print(f"round {round_number}: " + "; ".join(problems), file=sys.stderr)
    print(json.dumps({"kills": arguments.kills, "damaged_rounds": damaged,
                      "rounds_with_a_saved_game": saved_games}))
    return 1 if damaged else 0


if __name__ == "__main__":
    sys.exit(main())
