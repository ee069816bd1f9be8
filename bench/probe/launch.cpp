// SPDX-FileCopyrightText: 2026 The periodic-table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Notes the moment of exec in the probe's log, then becomes the program: `bench-launch PROGRAM [ARGS...]`.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench-launch PROGRAM [ARGS...]\n");
        return 2;
    }
    if (const char *path = std::getenv("BENCH_PROBE_LOG")) {
        const int fd = open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        if (fd >= 0) {
            // std::chrono::steady_clock is CLOCK_MONOTONIC on Linux, as in the probe.
            const auto now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                std::chrono::steady_clock::now().time_since_epoch());
            char line[64];
            const int n = std::snprintf(line, sizeof line, "exec %lld\n", static_cast<long long>(now.count()));
            if (write(fd, line, std::size_t(n)) != n)
                std::perror("bench-launch: log");
            close(fd);
        }
    }
    execv(argv[1], argv + 1);
    std::perror("bench-launch: exec");
    return 127;
}
