// The astrometry hot paths against ERFA doing the same work, side by side:
// the 1980 IAU nutation series (ten library calls plus angle addition against
// one trigonometric pair per term), one horizon conversion at a date whose
// nutation is cached, and the distance and position angle of one star seen
// from the view centre.
#include <benchmark/benchmark.h>
#include <erfa.h>

#include <chrono>
#include <random>
#include <vector>

#include "astrometry/novas.h"
#include "sky/sky_geometry.h"

namespace astrivo {
namespace {

constexpr double kJ2000 = 2451545.0;
constexpr double kStepDays = 0.37;
constexpr double kD2r = 3.141592653589793 / 180.0;

void BM_NutationAngles_Novas(benchmark::State& state) {
    Novas novas;
    double t = -4.0;
    for (auto _ : state) {
        double dpsi, deps;
        novas.nutationAngles(t, dpsi, deps);
        benchmark::DoNotOptimize(dpsi);
        benchmark::DoNotOptimize(deps);
        t += kStepDays / 36525.0;
        if (t > 2.0) t = -4.0;
    }
}
BENCHMARK(BM_NutationAngles_Novas);

void BM_NutationAngles_ErfaNut80(benchmark::State& state) {
    double jd = kJ2000 - 4.0 * 36525.0;
    for (auto _ : state) {
        double dpsi, deps;
        eraNut80(jd, 0.0, &dpsi, &deps);
        benchmark::DoNotOptimize(dpsi);
        benchmark::DoNotOptimize(deps);
        jd += kStepDays;
        if (jd > kJ2000 + 2.0 * 36525.0) jd = kJ2000 - 4.0 * 36525.0;
    }
}
BENCHMARK(BM_NutationAngles_ErfaNut80);

// Both series over the same dates in alternating blocks; reports the time of
// each per call and how many times faster ours is.
void BM_NutationAngles_SpeedRatio(benchmark::State& state) {
    constexpr int kBlock = 2000;
    Novas novas;
    double oursNs = 0.0, erfaNs = 0.0, sink = 0.0;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        const auto start = Clock::now();
        for (int i = 0; i < kBlock; ++i) {
            double dpsi, deps;
            novas.nutationAngles((i * kStepDays) / 36525.0, dpsi, deps);
            sink += dpsi + deps;
        }
        const auto middle = Clock::now();
        for (int i = 0; i < kBlock; ++i) {
            double dpsi, deps;
            eraNut80(kJ2000 + i * kStepDays, 0.0, &dpsi, &deps);
            sink += dpsi + deps;
        }
        const auto end = Clock::now();
        oursNs += std::chrono::duration<double, std::nano>(middle - start).count();
        erfaNs += std::chrono::duration<double, std::nano>(end - middle).count();
    }
    benchmark::DoNotOptimize(sink);
    const double calls = static_cast<double>(state.iterations()) * kBlock;
    state.counters["novas_ns"] = oursNs / calls;
    state.counters["erfa_ns"] = erfaNs / calls;
    state.counters["erfa_over_novas"] = erfaNs / oursNs;
}
BENCHMARK(BM_NutationAngles_SpeedRatio);

// One conversion per iteration at one date: the nutation cache serves every call.
void BM_EquatorialToHorizon_CachedDate(benchmark::State& state) {
    Novas novas;
    const SiteLocation site{42.33, -83.0492, 0.0, 10.0, 1010.0};
    double ra = 0.0, dec = -80.0;
    for (auto _ : state) {
        double zd, az, raR, decR;
        novas.equatorialToHorizon(kJ2000, 0.0, 0.0, 0.0, site, ra, dec, kNoRefraction, zd, az, raR,
                                  decR);
        benchmark::DoNotOptimize(zd);
        benchmark::DoNotOptimize(az);
        ra += 0.013;
        if (ra >= 24.0) ra -= 24.0;
        dec += 0.7;
        if (dec > 80.0) dec = -80.0;
    }
}
BENCHMARK(BM_EquatorialToHorizon_CachedDate);

// Baseline: a new date on every call, so the series runs every time.
void BM_EquatorialToHorizon_NewDateEachCall(benchmark::State& state) {
    Novas novas;
    const SiteLocation site{42.33, -83.0492, 0.0, 10.0, 1010.0};
    double jd = kJ2000, ra = 0.0;
    for (auto _ : state) {
        double zd, az, raR, decR;
        novas.equatorialToHorizon(jd, 0.0, 0.0, 0.0, site, ra, 20.0, kNoRefraction, zd, az, raR,
                                  decR);
        benchmark::DoNotOptimize(zd);
        jd += 0.001;
        ra += 0.013;
        if (ra >= 24.0) ra -= 24.0;
    }
}
BENCHMARK(BM_EquatorialToHorizon_NewDateEachCall);

// Baseline: ERFA's hour angle to azimuth and elevation, sidereal time known.
void BM_EquatorialToHorizon_ErfaHd2ae(benchmark::State& state) {
    const double gast = eraGmst82(kJ2000, 0.0) + eraEqeq94(kJ2000, 0.0);
    double ra = 0.0, dec = -80.0;
    for (auto _ : state) {
        double az, el;
        eraHd2ae(gast - 83.0492 * kD2r - ra * 15.0 * kD2r, dec * kD2r, 42.33 * kD2r, &az, &el);
        benchmark::DoNotOptimize(az);
        benchmark::DoNotOptimize(el);
        ra += 0.013;
        if (ra >= 24.0) ra -= 24.0;
        dec += 0.7;
        if (dec > 80.0) dec = -80.0;
    }
}
BENCHMARK(BM_EquatorialToHorizon_ErfaHd2ae);

std::vector<SkyPoint> randomStars(int count) {
    std::mt19937 rng(1);
    std::uniform_real_distribution<float> ra(0.0f, 360.0f), dec(-90.0f, 90.0f);
    std::vector<SkyPoint> stars(count);
    for (SkyPoint& s : stars) s = {ra(rng), dec(rng), 5.0f};
    return stars;
}

constexpr int kStars = 100000;

// Per star: distance and position angle from the view centre.
void BM_SeparationAndAngle_PerStar(benchmark::State& state) {
    const std::vector<SkyPoint> stars = randomStars(kStars);
    const SkyPoint centre{101.25f, 42.33f, 0.0f};
    for (auto _ : state) {
        for (const SkyPoint& s : stars) benchmark::DoNotOptimize(separationAndAngle(centre, s));
    }
    state.SetItemsProcessed(state.iterations() * kStars);
}
BENCHMARK(BM_SeparationAndAngle_PerStar)->Unit(benchmark::kMillisecond);

// Baseline per star: ERFA's separation and position angle of the same pairs.
void BM_SeparationAndAngle_PerStarErfaSepsPas(benchmark::State& state) {
    const std::vector<SkyPoint> stars = randomStars(kStars);
    const double ra0 = 101.25 * kD2r, dec0 = 42.33 * kD2r;
    for (auto _ : state) {
        for (const SkyPoint& s : stars) {
            benchmark::DoNotOptimize(eraSeps(ra0, dec0, s.ra * kD2r, s.dec * kD2r));
            benchmark::DoNotOptimize(eraPas(ra0, dec0, s.ra * kD2r, s.dec * kD2r));
        }
    }
    state.SetItemsProcessed(state.iterations() * kStars);
}
BENCHMARK(BM_SeparationAndAngle_PerStarErfaSepsPas)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace astrivo
