#pragma once

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <unistd.h>

namespace tessaro::platform {

// Marks of the way from exec to the first frame, written to standard error when TESSARO_STARTUP_TRACE
// is set and costing one environment read otherwise. Times count from the process's start as the
// kernel records it (a clock tick, 10 ms, of resolution), so the cost of exec and of loading the
// shared libraries before main shows too; the gaps between marks are exact.
class StartupTrace {
public:
    static void mark(const char *step)
    {
        static const bool enabled = std::getenv("TESSARO_STARTUP_TRACE") != nullptr;
        if (!enabled)
            return;
        static const double start = processStartMs();
        std::fprintf(stderr, "startup %8.1f ms  %s\n", nowMs() - start, step);
    }

private:
    static double nowMs()
    {
        timespec now{};
        clock_gettime(CLOCK_BOOTTIME, &now);
        return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6;
    }

    // Field 22 of /proc/self/stat: clock ticks since boot. The command name before it may hold blanks,
    // so the fields are counted from its closing parenthesis.
    static double processStartMs()
    {
        std::FILE *stat = std::fopen("/proc/self/stat", "r");
        if (!stat)
            return nowMs();
        char line[1024] = {};
        const size_t read = std::fread(line, 1, sizeof line - 1, stat);
        std::fclose(stat);
        line[read] = '\0';
        const char *field = nullptr;
        for (const char *c = line; *c; ++c)
            if (*c == ')')
                field = c + 1;
        if (!field)
            return nowMs();
        // After the parenthesis come field 3 (state) onwards; 22 is the twentieth of them.
        unsigned long long ticks = 0;
        int index = 3;
        for (const char *c = field; *c && index <= 22; ++c) {
            if (*c != ' ')
                continue;
            const char *value = c + 1;
            if (index == 22) {
                ticks = std::strtoull(value, nullptr, 10);
                break;
            }
            ++index;
        }
        const long perSecond = sysconf(_SC_CLK_TCK);
        return perSecond > 0 ? double(ticks) * 1000.0 / double(perSecond) : nowMs();
    }
};

} // namespace tessaro::platform
