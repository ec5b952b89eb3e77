#!/usr/bin/env python3
"""Runs a command, passing on what it prints, and fails if it warned.

Usage: without_warnings.py COMMAND [ARGUMENT...]

The link of the page launches through this (CXX_LINKER_LAUNCHER). Binaryen
only warns when a function that Asyncify is told may wait does not exist,
and the build would go on: the name may be a function that waits under
another name now, left without the instrumentation and stopping the game at
its first wait there. So any line with "warning:" fails the link.
"""
import subprocess
import sys


def main():
    run = subprocess.run(sys.argv[1:], stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                         check=False)
    output = run.stdout.decode("utf-8", "replace")
    sys.stdout.write(output)
    warned = [line for line in output.splitlines() if "warning:" in line]
    if run.returncode != 0:
        return run.returncode
    if warned:
        sys.stderr.write(f"{sys.argv[0]}: the link warned {len(warned)} times\n")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
