#!/usr/bin/env python3
"""Plays a whole-game script against a village-rpg-service started for it on a free
loopback port, with a fresh data folder and a fresh service database, then checks the
ranking rows the service stores.

Usage: run_online.py GAME SERVICE SCRIPT WORK

The scripts in the folder NAME/ beside NAME.online.vrs (in name order) are played afterwards
as later starts of the game on the same data folder and service.

Lines "# service-holds: ROW" in the script name ranking rows (the whole row text) that the
service must hold once the script has been played; lines "# service-fish-record: KIND LENGTH
HOLDER" set a fish record in the service before the game starts. Like the offline runner, the phone's
language is fixed; the network is a local area network pointed at the service.
"""
import os
import re
import shutil
import sqlite3
import subprocess
import sys


def later_starts(script):
    folder = script[:-len(".online.vrs")]
    if not os.path.isdir(folder):
        return []
    return [os.path.join(folder, n) for n in sorted(os.listdir(folder)) if n.endswith(".vrs")]


def main():
    game, service, script, work = sys.argv[1:5]
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    database = os.path.join(work, "service.sqlite")
    expected = []
    fish_records = []
    with open(script, encoding="utf-8") as f:
        for line in f:
            if line.startswith("# service-holds: "):
                expected.append(line[len("# service-holds: "):].rstrip("\n"))
            if line.startswith("# service-fish-record: "):
                kind, length, holder = line[len("# service-fish-record: "):].rstrip("\n").split(" ", 2)
                fish_records.append((int(length), holder, int(kind)))

    with open(os.path.join(work, "service.log"), "w") as log:
        server = subprocess.Popen([service, "--port", "0", "--db", database],
                                  stdout=subprocess.PIPE, stderr=log, text=True)
        try:
            first = server.stdout.readline()
            found = re.search(r"http://127\.0\.0\.1:(\d+)/", first)
            if not found:
                sys.exit("village-rpg-service did not start: " + first)
            host = "http://127.0.0.1:%s/" % found.group(1)
            if fish_records:
                # The service has made and seeded its tables before it says where it listens.
                seeding = sqlite3.connect(database)
                seeding.executemany("UPDATE fish_record SET length = ?, holder = ? WHERE kind = ?", fish_records)
                seeding.commit()
                seeding.close()
            for played in [script] + later_starts(script):
                rc = subprocess.call([game, "run-script", played, "--data-dir", os.path.join(work, "data"),
                                      "--seed", "1", "--system-language", "en", "--reachability", "lan",
                                      "--service-host", host])
                if rc != 0:
                    sys.exit("script %s failed (exit %d)" % (played, rc))
        finally:
            server.terminate()
            server.wait(timeout=30)

    connection = sqlite3.connect(database)
    rows = [r[0] for r in connection.execute("SELECT row_text FROM ranking ORDER BY id")]
    connection.close()
    for row in expected:
        if row not in rows:
            sys.exit("the service does not hold the ranking row %s; it holds:\n%s" % (row, "\n".join(rows)))


if __name__ == "__main__":
    main()
