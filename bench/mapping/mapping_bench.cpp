// Parse-and-map against parse-only of the same bytes, for the two largest replies the mappers see.
#include "generated_replies.h"

#include "core/api/json/json_read.h"
#include "core/api/mappers/lumora_mappers.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <unistd.h>
#include <map>

namespace {

using tessaro::LumoraMappers;
using tessaro::json::Json;

const std::string &homeBytes()
{
    static const std::string bytes = mapping_bench::homePageReply(20, 20);
    return bytes;
}

const std::string &archiveBytes()
{
    static const std::string bytes = mapping_bench::archiveReply(500);
    return bytes;
}

Json parsed(const std::string &bytes)
{
    std::optional<Json> document = tessaro::json::parse(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    if (!document)
        std::abort();
    return std::move(*document);
}

void homeParseOnly(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(parsed(homeBytes()));
}

void homeParseAndMap(benchmark::State &state)
{
    for (auto _ : state) {
        const tessaro::HomePageData page = LumoraMappers::homePageFromJson(parsed(homeBytes()));
        if (page.sections().size() != 20)
            state.SkipWithError("the home page lost rows");
        benchmark::DoNotOptimize(page);
    }
}

void archiveParseOnly(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(parsed(archiveBytes()));
}

void archiveParseAndMap(benchmark::State &state)
{
    for (auto _ : state) {
        const Json body = parsed(archiveBytes());
        const QList<tessaro::MediaItem> items = LumoraMappers::itemsFromRows(tessaro::json::get(body, "items"), "items");
        if (items.size() != 500)
            state.SkipWithError("the archive lost items");
        benchmark::DoNotOptimize(items);
    }
}

BENCHMARK(homeParseOnly)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(homeParseAndMap)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(archiveParseOnly)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(archiveParseAndMap)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

// Prints the usual table, and keeps each benchmark's time per iteration for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_Defaults : OO_Tabular) {}

    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (!run.error_occurred && run.run_type == Run::RT_Iteration)
                microseconds[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
    }

    void printRatio(const char *what, std::size_t bytes, const std::string &mapped, const std::string &parseOnly) const
    {
        const auto a = microseconds.find(mapped), b = microseconds.find(parseOnly);
        if (a == microseconds.end() || b == microseconds.end() || b->second <= 0)
            return;
        std::printf("%s (%zu KB): parse and map %.0f us, parse only %.0f us, ratio %.2f\n", what, bytes / 1024,
                    a->second, b->second, a->second / b->second);
    }

    std::map<std::string, double> microseconds;
};

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    reporter.printRatio("home page, 20 rows of 20 titles", homeBytes().size(), "homeParseAndMap", "homeParseOnly");
    reporter.printRatio("archive page, 500 titles", archiveBytes().size(), "archiveParseAndMap", "archiveParseOnly");
    return 0;
}
