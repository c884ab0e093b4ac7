// SPDX-License-Identifier: GPL-3.0-or-later
#include "convert/catalogue.h"
#include "convert/format.h"
#include "convert/numeric.h"

#include <benchmark/benchmark.h>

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

} // namespace

BENCHMARK_MAIN();
