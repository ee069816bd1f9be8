#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The periodic-table developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A test killed midway leaves nothing behind: in_front.py runs on the desktop, and is killed outright (SIGKILL, as a
# timeout kills it) once it has started the program; then no process it started, nor any that runs with its
# runtime folder, may be left, and its folders are gone.
#   leftovers.py DESKTOP PROGRAM [HELPER_DIR]
import os
import signal
import subprocess
import sys

from common import Failure, wait_for

HERE = os.path.dirname(os.path.abspath(__file__))


def processes():
    """pid: (parent pid, command line, environment) of every process that can be read."""
    found = {}
    for name in os.listdir("/proc"):
        if not name.isdigit():
            continue
        try:
            with open(f"/proc/{name}/stat") as stat:
                parent = int(stat.read().rsplit(")", 1)[1].split()[1])
            with open(f"/proc/{name}/cmdline", "rb") as cmdline:
                command = cmdline.read().replace(b"\0", b" ").decode(errors="replace")
            with open(f"/proc/{name}/environ", "rb") as environ:
                env = environ.read().split(b"\0")
        except OSError:  # gone between the listing and the look
            continue
        found[int(name)] = (parent, command, env)
    return found


def descendants(root, table):
    children = {}
    for pid, (parent, _, _) in table.items():
        children.setdefault(parent, []).append(pid)
    found, todo = set(), [root]
    while todo:
        for child in children.get(todo.pop(), []):
            found.add(child)
            todo.append(child)
    return found


def runtime_folders(pids, table):
    """The private folders the test's processes were given: their runtime folder and sway's."""
    folders = set()
    for pid in pids:
        for entry in table.get(pid, (0, "", []))[2]:
            if entry.startswith(b"XDG_RUNTIME_DIR=") and b"/periodic-" in entry:
                folders.add(entry.split(b"=", 1)[1].decode())
    return folders


def left_behind(pids, folders):
    """Of the processes given, those still running, and any process that names one of the folders."""
    table = processes()
    left = []
    for pid, (_, command, env) in table.items():
        named = any(folder in command or f"XDG_RUNTIME_DIR={folder}".encode() in env for folder in folders)
        zombie = False
        if pid in pids or named:
            try:
                with open(f"/proc/{pid}/stat") as stat:
                    zombie = stat.read().rsplit(")", 1)[1].split()[0] == "Z"
            except OSError:
                continue
            if not zombie:
                left.append(f"{pid} {' '.join(command.split())[:100]}")
    return left


def main():
    desktop, program = sys.argv[1], sys.argv[2]
    test = subprocess.Popen([sys.executable, os.path.join(HERE, "in_front.py"), *sys.argv[1:]],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    real_program = os.path.realpath(program)

    def program_running():
        def runs_program(pid):
            try:
                return os.readlink(f"/proc/{pid}/exe") == real_program
            except OSError:
                return False
        return any(map(runs_program, descendants(test.pid, processes())))

    try:
        if not wait_for(60, lambda: program_running() or test.poll() is not None) or test.poll() is not None:
            raise Failure(f"in_front.py on {desktop} never started the program (status {test.poll()})")
        # Midway: the test is held where it stands, its desktop, buses and program up, and then killed.
        test.send_signal(signal.SIGSTOP)
        table = processes()
        pids = descendants(test.pid, table)
        folders = runtime_folders(pids, table)
        if not folders:
            raise Failure("no process of the test names its runtime folder: nothing would be looked for")
        naming = len(left_behind(set(), folders))
        test.send_signal(signal.SIGKILL)
        test.wait()
        left = []
        if not wait_for(40, lambda: not left_behind(pids, folders) and not any(map(os.path.exists, folders))):
            left = left_behind(pids, folders)
            raise Failure("the killed test left behind: "
                          + "; ".join(left + [f"the folder {f}" for f in folders if os.path.exists(f)]))
        print(f"killed with {len(pids)} processes: {', '.join(sorted({table[p][1].split(' ')[0] for p in pids}))}; "
              f"{naming} processes named its folders: {' '.join(sorted(folders))}")
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        sys.exit(1)
    finally:
        if test.poll() is None:
            test.kill()
            test.wait()
    print(f"PASS: leftovers ({desktop})")


if __name__ == "__main__":
    main()
