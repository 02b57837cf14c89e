// Parse-and-map against parse-only of the same bytes, for the two largest replies the mappers see: the home
// page (20 rows of 20 titles and a slider) and an archive page of 500 titles. Each side starts from the reply's
// bytes in memory and ends when its result is destroyed: the parsed document, or the document and the records
// mapped from it. Timed in CPU time of this thread, in blocks that alternate between the sides (ABBA) over many
// rounds, so a change of the machine's load touches both sides alike; each round gives one ratio, and the last
// lines print the median ratio with its spread. A figure, not a test.
//   mapping_bench [rounds] [milliseconds per block]
#include "generated_replies.h"

#include "core/api/json/json_read.h"
#include "core/api/mappers/lumora_mappers.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

namespace {

using tessaro::LumoraMappers;
using tessaro::json::Json;

// What a side made, read so the compiler cannot drop the work.
volatile std::size_t sink = 0;

double threadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

Json parsed(const std::string &bytes)
{
    std::optional<Json> document = tessaro::json::parse(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    if (!document)
        std::abort();
    return std::move(*document);
}

void fail(const char *what)
{
    std::fprintf(stderr, "mapping_bench: %s\n", what);
    std::exit(1);
}

struct Side {
    const char *name;
    std::function<void()> once;
};

struct Case {
    const char *what;
    const std::string &bytes;
    Side parseOnly;
    Side parseAndMap;
    std::vector<double> parseMicroseconds, mapMicroseconds, ratios;
};

// CPU microseconds per run of the side, over the given number of runs.
double timed(const Side &side, int runs)
{
    const double start = threadCpuSeconds();
    for (int i = 0; i < runs; ++i)
        side.once();
    return (threadCpuSeconds() - start) * 1e6 / runs;
}

// How many runs of the side fill about the given CPU time.
int runsFor(const Side &side, double seconds)
{
    int runs = 1;
    for (;;) {
        const double each = timed(side, runs) * 1e-6;
        if (each * runs >= seconds / 4)
            return std::max(1, int(seconds / each));
        runs *= 2;
    }
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char **argv)
{
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 21;
    const double blockSeconds = (argc > 2 ? std::atof(argv[2]) : 40) / 1000;
    if (rounds < 1 || blockSeconds <= 0)
        fail("usage: mapping_bench [rounds] [milliseconds per block]");

    const std::string home = mapping_bench::homePageReply(20, 20);
    const std::string archive = mapping_bench::archiveReply(500);

    std::vector<Case> cases;
    cases.push_back({"home page, 20 rows of 20 titles", home,
                     {"parse only", [&] { sink = sink + parsed(home).size(); }},
                     {"parse and map", [&] {
                          const tessaro::HomePageData page = LumoraMappers::homePageFromJson(parsed(home));
                          if (page.sections().size() != 20)
                              fail("the home page lost rows");
                          sink = sink + std::size_t(page.sections().size());
                      }},
                     {}, {}, {}});
    cases.push_back({"archive page, 500 titles", archive,
                     {"parse only", [&] { sink = sink + parsed(archive).size(); }},
                     {"parse and map", [&] {
                          const Json body = parsed(archive);
                          const QList<tessaro::MediaItem> items =
                              LumoraMappers::itemsFromRows(tessaro::json::get(body, "items"), "items");
                          if (items.size() != 500)
                              fail("the archive lost items");
                          sink = sink + std::size_t(items.size());
                      }},
                     {}, {}, {}});

    // Warm-up, which also sizes each side's block to about the same CPU time.
    std::vector<std::pair<int, int>> runs;
    for (const Case &c : cases)
        runs.emplace_back(runsFor(c.parseOnly, blockSeconds), runsFor(c.parseAndMap, blockSeconds));

    for (int round = 0; round < rounds; ++round) {
        for (std::size_t k = 0; k < cases.size(); ++k) {
            Case &c = cases[k];
            const bool parseFirst = (round + int(k)) % 2 == 0;
            double parse = 0, map = 0;
            if (parseFirst) {
                parse = timed(c.parseOnly, runs[k].first);
                map = timed(c.parseAndMap, runs[k].second);
            } else {
                map = timed(c.parseAndMap, runs[k].second);
                parse = timed(c.parseOnly, runs[k].first);
            }
            c.parseMicroseconds.push_back(parse);
            c.mapMicroseconds.push_back(map);
            c.ratios.push_back(map / parse);
        }
    }

    std::printf("CPU time of the bench's thread, %d rounds of alternating blocks of about %.0f ms per side\n", rounds,
                blockSeconds * 1000);
    for (const Case &c : cases) {
        const auto [low, high] = std::minmax_element(c.ratios.begin(), c.ratios.end());
        std::printf("%s (%zu KB): parse and map %.0f us, parse only %.0f us, ratio %.2f (%.2f-%.2f)\n", c.what,
                    c.bytes.size() / 1024, median(c.mapMicroseconds), median(c.parseMicroseconds), median(c.ratios),
                    *low, *high);
    }
    return 0;
}
