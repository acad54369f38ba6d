#!/usr/bin/env python3
"""Measures what floods and idle connections cost the reference analytics collector.

Opt-in, not part of the test suite:
    tools/collector-starvation.py --collector build/tools/analytics-collector/analytics-collector

Starts the collector on a loopback port of its own and prints, as one JSON object:
- its resident memory (peak sampled every 10 ms, and the kernel's high-water mark) while three
  unauthenticated 1 GiB PUTs are pushed at it in parallel, and then three with the right key;
- how long a valid event PUT takes with 0, 14, 64 and 128 idle half-open connections (connected, the
  request line sent, the headers never finished) held open beside it;
- how long it takes beside 150 connections that sent their headers and trickle the body one byte a
  second (the body deadline drops them).
"""
import argparse
import json
import os
import re
import socket
import subprocess
import sys
import tempfile
import threading
import time

KEY = "starvation-key"
GIB = 1 << 30
CHUNK = b"[" * (1 << 20)
VALID_BODY = json.dumps({
    "ev_name": "START", "user_id": "bench", "p_user_id": "bench-device", "app_version": "1.0",
    "device_model": "Linux", "os_version": "bench", "vendor_identifier": None, "params": None,
}).encode()


def memory_kib(pid, field):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith(field + ":"):
                return int(line.split()[1])
    return 0


def huge_put(port, key, outcome):
    """Streams a 1 GiB body until the collector answers or hangs up; notes what happened."""
    sent = 0
    with socket.create_connection(("127.0.0.1", port)) as connection:
        headers = (f"PUT /events HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n"
                   f"Content-Length: {GIB}\r\n" + (f"x-api-key: {key}\r\n" if key else "") + "\r\n")
        connection.sendall(headers.encode())
        try:
            while sent < GIB:
                connection.sendall(CHUNK)
                sent += len(CHUNK)
        except (BrokenPipeError, ConnectionResetError):
            pass
        connection.settimeout(10)
        try:
            reply = connection.recv(4096).split(b"\r\n", 1)[0].decode(errors="replace")
        except (OSError, socket.timeout):
            reply = "no reply"
    outcome.append({"sent_mib": sent >> 20, "reply": reply})


def flood(pid, port, key):
    outcomes = []
    peak = memory_kib(pid, "VmRSS")
    puts = [threading.Thread(target=huge_put, args=(port, key, outcomes)) for _ in range(3)]
    started = time.monotonic()
    for put in puts:
        put.start()
    while any(put.is_alive() for put in puts):
        peak = max(peak, memory_kib(pid, "VmRSS"))
        time.sleep(0.01)
    return {"seconds": round(time.monotonic() - started, 2), "peak_rss_mib": round(peak / 1024, 1),
            "rss_after_mib": round(memory_kib(pid, "VmRSS") / 1024, 1), "puts": outcomes}


def valid_put_seconds(port):
    started = time.monotonic()
    with socket.create_connection(("127.0.0.1", port), timeout=60) as connection:
        connection.sendall((f"PUT /events HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n"
                            f"x-api-key: {KEY}\r\nContent-Length: {len(VALID_BODY)}\r\nConnection: close\r\n\r\n"
                            ).encode() + VALID_BODY)
        reply = connection.recv(4096).split(b"\r\n", 1)[0].decode(errors="replace")
    return round(time.monotonic() - started, 3), reply


def latency_beside_idle(port, idle_count):
    idle = []
    for _ in range(idle_count):
        connection = socket.create_connection(("127.0.0.1", port))
        connection.sendall(b"PUT /events HTTP/1.1\r\n")
        idle.append(connection)
    time.sleep(0.2)  # the collector has taken them up
    seconds, reply = valid_put_seconds(port)
    for connection in idle:
        connection.close()
    time.sleep(0.2)
    return {"idle_connections": idle_count, "valid_put_seconds": seconds, "reply": reply}


def latency_beside_trickles(port, count):
    stop = threading.Event()
    trickles = []
    lock = threading.Lock()

    # Runs from before the first connection, so none waits longer than a second for its byte.
    def trickle():
        while not stop.wait(1.0):
            with lock:
                for connection in trickles:
                    try:
                        connection.send(b"[")
                    except OSError:
                        pass

    thread = threading.Thread(target=trickle)
    thread.start()
    for _ in range(count):
        connection = socket.create_connection(("127.0.0.1", port))
        connection.sendall((f"PUT /events HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n"
                            f"x-api-key: {KEY}\r\nContent-Length: 1000000\r\n\r\n").encode())
        with lock:
            trickles.append(connection)
    time.sleep(1.5)  # the collector has taken them up and read their first bytes
    seconds, reply = valid_put_seconds(port)
    stop.set()
    thread.join()
    for connection in trickles:
        connection.close()
    return {"trickled_bodies": count, "valid_put_seconds": seconds, "reply": reply}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--collector", default="build/tools/analytics-collector/analytics-collector")
    arguments = parser.parse_args()
    with tempfile.TemporaryDirectory(prefix="vd-starve-") as folder:
        collector = subprocess.Popen([arguments.collector, "--db", os.path.join(folder, "events.sqlite"),
                                      "--port", "0", "--key", KEY], stdout=subprocess.PIPE, text=True)
        try:
            port = int(re.search(r":(\d+)/", collector.stdout.readline()).group(1))
            figures = {"rss_at_start_mib": round(memory_kib(collector.pid, "VmRSS") / 1024, 1),
                       "unauthenticated_1gib_puts": flood(collector.pid, port, None),
                       "authenticated_1gib_puts": flood(collector.pid, port, KEY),
                       "rss_high_water_mib": round(memory_kib(collector.pid, "VmHWM") / 1024, 1),
                       "latency": [latency_beside_idle(port, n) for n in (0, 14, 64, 128)],
                       "beside_trickles": latency_beside_trickles(port, 150)}
        finally:
            collector.terminate()
            collector.wait()
    print(json.dumps(figures, indent=1))
    return 0


if __name__ == "__main__":
    sys.exit(main())
