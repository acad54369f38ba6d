#!/usr/bin/env python3
"""Kills the game at random moments while it saves, then checks what it left behind.

scripts/test runs a short campaign; a long one by hand:
    tools/kill-campaign.py --binary build/viredodeza --kills 500

Each round starts a bot that plays and saves after every drop (`viredodeza simulate`) on one
data folder, waits until it has saved a move, kills it with SIGKILL a random 0-400 ms later, and
checks the store: SQLite's integrity check passes, every key is unique, every stored game is
whole JSON, and the next start neither sets the store aside nor keeps a record as ".corrupt".
Prints the figures at the end and exits 1 when any round found damage, or did not test what it
should: a bot that ended before the kill, or one that saved nothing.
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


def saved_game(folder):
    """The stored classic game of `folder`, or None."""
    path = os.path.join(folder, "prefs.sqlite")
    if not os.path.exists(path):
        return None
    try:
        db = sqlite3.connect(f"file:{path}?mode=ro", uri=True)
        try:
            row = db.execute("SELECT value FROM prefs WHERE key = 'ViredOdeza'").fetchone()
        finally:
            db.close()
    except sqlite3.Error:
        return None  # not made yet, or busy: asked again
    return row[0] if row else None


def wait_for_a_save(bot, folder, before, seconds):
    """True once the running bot has stored a game other than `before`."""
    end = time.monotonic() + seconds
    while time.monotonic() < end and bot.poll() is None:
        if saved_game(folder) not in (None, before):
            return True
        time.sleep(0.002)
    return False


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--binary", default="build/viredodeza")
    parser.add_argument("--kills", type=int, default=500)
    parser.add_argument("--seed", type=int, default=1)
    arguments = parser.parse_args()
    random.seed(arguments.seed)
    damaged = 0
    not_run = 0
    saved_nothing = 0
    with tempfile.TemporaryDirectory(prefix="vd-kill-") as folder:
        base = [arguments.binary, "simulate", "--data-dir", folder, "--policy", "greedy"]
        for round_number in range(1, arguments.kills + 1):
            before = saved_game(folder)
            bot = subprocess.Popen(base + ["--games", "1000000", "--seed", str(round_number)],
                                   stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
            saved = wait_for_a_save(bot, folder, before, seconds=30)
            time.sleep(random.uniform(0, 0.4))
            bot.send_signal(signal.SIGKILL)
            errors = bot.communicate()[1]
            problems = []
            if bot.returncode != -signal.SIGKILL:
                not_run += 1
                problems.append(f"the bot ended by itself (exit {bot.returncode}): {errors.strip()[:200]}")
            elif not saved:
                saved_nothing += 1
                problems.append("the bot saved no move before it was killed")
            problems += check_store(folder)
            # The next start reads what the killed one left.
            subprocess.run(base + ["--games", "1", "--max-drops", "1"], stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL, check=False)
            problems += [f"next start kept {name}" for name in set_aside_or_corrupt(folder)]
            if problems:
                damaged += 1
                print(f"round {round_number}: " + "; ".join(problems), file=sys.stderr)
    print(json.dumps({"kills": arguments.kills, "failed_rounds": damaged,
                      "rounds_not_run": not_run, "rounds_that_saved_nothing": saved_nothing,
                      "rounds_killed_while_saving": arguments.kills - not_run - saved_nothing}))
    return 1 if damaged else 0


if __name__ == "__main__":
    sys.exit(main())
