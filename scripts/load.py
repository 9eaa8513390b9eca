#!/usr/bin/env python3
"""Makes this machine busy, for a while, to show that the tests hold beside other programs.

Busy loops on every core (twice over by default), and a loopback churn: many short connections to a listener of
its own, from 127.0.0.1 and other loopback addresses, that walk through the ephemeral ports. --hard adds more loops
and a writer that syncs a file over and over. It touches loopback only and ends by itself after --seconds; Ctrl+C
ends it sooner. Not for CI.

    scripts/load.py --seconds 600 &
    ./test.sh -R .
"""

import argparse
import multiprocessing
import os
import signal
import socket
import tempfile
import time

IP_BIND_ADDRESS_NO_PORT = 24  # From Linux's in.h; Python does not name it.


def spin(until):
    while time.monotonic() < until:
        for _ in range(100_000):
            pass


def listen(port_out, until):
    server = socket.socket()
    server.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    server.bind(("127.0.0.1", 0))
    server.listen(4096)
    server.settimeout(0.5)
    port_out.value = server.getsockname()[1]
    while time.monotonic() < until:
        try:
            connection, _ = server.accept()
        except OSError:
            continue
        connection.close()


def churn(port, source, until, counter):
    """Connects and closes as fast as it can; the closed ends wait in TIME_WAIT, so each connect takes a new port."""
    made = 0
    while time.monotonic() < until:
        client = socket.socket()
        try:
            # The port is chosen by the connect, from the ephemeral range, as for a client that binds nothing.
            client.setsockopt(socket.IPPROTO_IP, IP_BIND_ADDRESS_NO_PORT, 1)
            client.bind((source, 0))
            client.connect(("127.0.0.1", port))
            made += 1
        except OSError:
            pass  # Out of ports for a moment, or the listener's queue is full: try again.
        finally:
            client.close()
        if made == 500:
            with counter.get_lock():
                counter.value += made
            made = 0
    with counter.get_lock():
        counter.value += made


def sync_writes(until):
    with tempfile.TemporaryFile() as file:
        while time.monotonic() < until:
            file.write(os.urandom(64 * 1024))
            file.flush()
            os.fsync(file.fileno())
            if file.tell() > 64 * 1024 * 1024:
                file.seek(0)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--seconds", type=float, default=300, help="how long it lasts (at most an hour)")
    parser.add_argument("--loops", type=int, default=2 * os.cpu_count(), help="busy processes (twice the cores)")
    parser.add_argument("--churners", type=int, default=4, help="processes that connect and close")
    parser.add_argument("--hard", action="store_true", help="three loops a core, and a writer that syncs")
    arguments = parser.parse_args()
    seconds = min(arguments.seconds, 3600)
    loops = 3 * os.cpu_count() if arguments.hard else arguments.loops
    until = time.monotonic() + seconds

    port = multiprocessing.Value("i", 0)
    made = multiprocessing.Value("q", 0)
    workers = [multiprocessing.Process(target=listen, args=(port, until))]
    workers[0].start()
    while port.value == 0:
        time.sleep(0.01)
    sources = ["127.0.0.1", "127.0.0.1", "127.0.0.2", "127.0.0.3"]
    workers += [
        multiprocessing.Process(target=churn, args=(port.value, sources[i % len(sources)], until, made))
        for i in range(arguments.churners)
    ]
    workers += [multiprocessing.Process(target=spin, args=(until,)) for _ in range(loops)]
    if arguments.hard:
        workers.append(multiprocessing.Process(target=sync_writes, args=(until,)))
    for worker in workers[1:]:
        worker.start()
    print(f"load: {loops} loops, {arguments.churners} churners on port {port.value}"
          f"{', a syncing writer' if arguments.hard else ''}, for {seconds:.0f} s", flush=True)

    def stop(*_):
        for worker in workers:
            if worker.is_alive():
                worker.terminate()

    signal.signal(signal.SIGTERM, stop)
    signal.signal(signal.SIGINT, stop)
    start = last = time.monotonic()
    counted = 0
    try:
        while any(worker.is_alive() for worker in workers):
            time.sleep(min(10, max(until - time.monotonic(), 0.1)))
            with open("/proc/loadavg") as average:
                load = average.read().split()[0]
            now = time.monotonic()
            rate = (made.value - counted) / (now - last)
            counted, last = made.value, now
            print(f"load: {now - start:.0f} s, load average {load}, {rate:.0f} connections a second", flush=True)
    finally:
        stop()
        for worker in workers:
            worker.join()


if __name__ == "__main__":
    main()
