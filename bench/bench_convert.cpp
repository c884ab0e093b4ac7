// SPDX-License-Identifier: GPL-3.0-or-later
// One result converted and formatted, and beside it the floor: the same arithmetic done with
// nothing but the standard library's fastest conversions, in the same binary. It ends with the
// ratio of each of the program's figures to its floor.
#include "convert/catalogue.h"
#include "convert/format.h"
#include "convert/numeric.h"

#include <benchmark/benchmark.h>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <string>

namespace {

// What Calculate does for one input once the text is read: convert and format.
void convertAndFormat(benchmark::State& state)
{
    const QString pattern = convert::defaultResultPattern();
    const QLocale locale = QLocale::c();
    double x = 12;
    for (auto _ : state) {
        const std::optional<double> result = convert::compute(200, 5, x);
        benchmark::DoNotOptimize(convert::formatResult(result, pattern, locale));
        x += 0.25;
    }
}
BENCHMARK(convertAndFormat);

// Its floor: a multiply and std::to_chars with as many places as the pattern has ("#.####;;0").
void multiplyToChars(benchmark::State& state)
{
    const double factor = *convert::compute(200, 5, 1.0);
    double x = 12;
    char text[64];
    for (auto _ : state) {
        const std::to_chars_result written
            = std::to_chars(text, text + sizeof text, x * factor, std::chars_format::fixed, 4);
        benchmark::DoNotOptimize(written.ptr);
        benchmark::ClobberMemory();
        x += 0.25;
    }
}
BENCHMARK(multiplyToChars);

// The whole of Calculate's arithmetic: read the text, convert, format.
void readConvertAndFormat(benchmark::State& state)
{
    const QString pattern = convert::resultPatterns().last();
    const QLocale locale = QLocale::c();
    const QString text = QStringLiteral("1234.5678");
    for (auto _ : state) {
        const convert::NumberReading reading = convert::readNumber(text, locale);
        const std::optional<double> result = convert::compute(100, 7, reading.value);
        benchmark::DoNotOptimize(convert::formatResult(result, pattern, locale));
    }
}
BENCHMARK(readConvertAndFormat);

// Its floor: std::from_chars, a multiply and std::to_chars with as many places as the pattern.
void fromCharsMultiplyToChars(benchmark::State& state)
{
    const double factor = *convert::compute(100, 7, 1.0);
    const int places = 7; // as the last pattern, "#.#######;;0"
    const char input[] = "1234.5678";
    char text[64];
    for (auto _ : state) {
        double value = 0;
        std::from_chars(input, input + std::strlen(input), value);
        const std::to_chars_result written = std::to_chars(text, text + sizeof text, value * factor,
                                                           std::chars_format::fixed, places);
        benchmark::DoNotOptimize(written.ptr);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(fromCharsMultiplyToChars);

// Reports as the console does, and keeps each benchmark's CPU time an iteration: the median of
// its repetitions when it is repeated (--benchmark_repetitions).
class KeepingReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.error_occurred)
                continue;
            const std::string name = run.run_name.str();
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medians.insert(name);
            else if (run.run_type != Run::RT_Iteration || medians.count(name))
                continue;
            nanoseconds[name] = run.GetAdjustedCPUTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }

    std::map<std::string, double> nanoseconds;
    std::set<std::string> medians;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    KeepingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const auto ratio = [&](const char* program, const char* floor) {
        const auto p = reporter.nanoseconds.find(program);
        const auto f = reporter.nanoseconds.find(floor);
        if (p != reporter.nanoseconds.end() && f != reporter.nanoseconds.end() && f->second > 0)
            std::printf("%-22s / %-26s %6.2f\n", program, floor, p->second / f->second);
    };
    std::printf("\nCPU time against the floor, in this run:\n");
    ratio("convertAndFormat", "multiplyToChars");
    ratio("readConvertAndFormat", "fromCharsMultiplyToChars");
    return 0;
}
