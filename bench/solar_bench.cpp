// One body-positions pass (eleven bodies, topocentric, equinox of date) with
// multiple angles built by angle addition, against the same pass with every
// multiple angle taken from its own sine and cosine; and the nine series alone.
// Every iteration takes a new date, so nothing computed for one date (the
// nutation of the horizon conversion included) serves the next call.
// Then the precise positions for a new date (delta T, precession-nutation,
// sidereal time, the full theories with light time) against that series
// pass, alternately in every iteration, with their ratio.
#include <benchmark/benchmark.h>

#include "sky/body_table.h"
#include "sky/precise_bodies.h"
#include "stopwatch.h"

namespace astrivo {
namespace {

constexpr double kFirstJd = 2415020.5;  // 1900
constexpr double kLastJd = 2488069.5;   // 2100
constexpr double kStepDays = 0.37;

void bodyPositionsPass(benchmark::State& state, SphericalAstro::MultipleAngles how) {
    BodyTable bodies;
    bodies.sphericalAstro().setMultipleAngles(how);
    double jd = 2451545.0;
    for (auto _ : state) {
        bodies.computeBodyPositions(jd, 0, 1, 42.33, -83.0492, 101.25f, 42.33f);
        benchmark::DoNotOptimize(bodies.bodyRecord(kMoon));
        jd += kStepDays;
        if (jd > kLastJd) jd = kFirstJd;
    }
}

void nineSeries(benchmark::State& state, SphericalAstro::MultipleAngles how) {
    SphericalAstro astro;
    astro.setMultipleAngles(how);
    using Series = void (SphericalAstro::*)(double, double&, double&, double&);
    constexpr Series kSeries[] = {
        &SphericalAstro::sunPosition,     &SphericalAstro::mercuryPosition,
        &SphericalAstro::venusPosition,   &SphericalAstro::marsPosition,
        &SphericalAstro::jupiterPosition, &SphericalAstro::saturnPosition,
        &SphericalAstro::uranusPosition,  &SphericalAstro::neptunePosition,
        &SphericalAstro::plutoPosition};
    double t = 0.0;
    for (auto _ : state) {
        for (Series series : kSeries) {
            double l, b, r;
            (astro.*series)(t, l, b, r);
            benchmark::DoNotOptimize(l);
            benchmark::DoNotOptimize(b);
            benchmark::DoNotOptimize(r);
        }
        t += kStepDays / 36525.0;
        if (t > 1.0) t = -1.0;
    }
}

BENCHMARK_CAPTURE(bodyPositionsPass, angleAddition, SphericalAstro::MultipleAngles::AngleAddition);
BENCHMARK_CAPTURE(bodyPositionsPass, naiveDirectTrig, SphericalAstro::MultipleAngles::DirectTrig);
BENCHMARK_CAPTURE(nineSeries, angleAddition, SphericalAstro::MultipleAngles::AngleAddition);
BENCHMARK_CAPTURE(nineSeries, naiveDirectTrig, SphericalAstro::MultipleAngles::DirectTrig);

// The precise body table of a new date, its apparent frame (nutation,
// sidereal time, the Earth's velocity) included, against the series pass of
// the same date; processor times, as the machine may be shared.
void preciseBodyPositionsVersusSeries(benchmark::State& state) {
    BodyTable series;
    BodyTable precise;
    const GeodeticSite site{42.33, -83.0492, 0.0};
    double jd = 2451545.0;
    double preciseCpu = 0.0, seriesCpu = 0.0;
    for (auto _ : state) {
        const bench::Stopwatch a;
        precise.computePreciseBodyPositions(apparentFrameAt(jd, site), 0, 1);
        benchmark::DoNotOptimize(precise.bodyRecord(kMoon));
        preciseCpu += a.cpuSeconds();
        const bench::Stopwatch b;
        series.computeBodyPositions(jd, 0, 1, 42.33, -83.0492, 101.25f, 42.33f);
        benchmark::DoNotOptimize(series.bodyRecord(kMoon));
        seriesCpu += b.cpuSeconds();
        jd += kStepDays;
        if (jd > kLastJd) jd = kFirstJd;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["precise_cpu_ms"] = 1000.0 * preciseCpu / n;
    state.counters["series_cpu_ms"] = 1000.0 * seriesCpu / n;
    state.counters["ratio"] = preciseCpu / seriesCpu;
}

BENCHMARK(preciseBodyPositionsVersusSeries)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace astrivo
