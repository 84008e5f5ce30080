#!/usr/bin/env python3
"""Writes the golden ephemeris that tests/sky/precise_bodies_test.cpp
compares the precise body positions with: apparent geocentric places of
date of the Sun, Mercury ... Pluto and the Moon from PyEphem (Debian's
python3-ephem, its own VSOP87, lunar theory, light time, aberration,
precession and nutation), with the geocentric distance.

Each line gives a Julian date as Terrestrial Time, the body index of the
program, the right ascension and declination in degrees and the distance in
AU. Delta T cancels out: PyEphem takes Universal Time and adds its own delta
T, so each instant is handed to it as TT minus PyEphem's delta T (solved by
iteration), and the test hands the same TT to the program directly.

Produced with python3-ephem 4.1.4, from the repository root:
  /usr/bin/python3 tools/gen_precise_golden.py > tests/data/precise_ephemeris_golden.csv
"""

import math

import ephem

BODIES = [
    (0, ephem.Sun),
    (1, ephem.Mercury),
    (2, ephem.Venus),
    (4, ephem.Mars),
    (5, ephem.Jupiter),
    (6, ephem.Saturn),
    (7, ephem.Uranus),
    (8, ephem.Neptune),
    (9, ephem.Pluto),
    (10, ephem.Moon),
]

# 1900 January 1.0 to 2100 January 1.0 in 232 steps of about 315 days, so
# that the dates fall at every season and every phase of the Moon.
FIRST_JD = 2415020.5
LAST_JD = 2488069.5
STEPS = 232
DUBLIN_JD = 2415020.0  # PyEphem counts days from 1899 December 31.5


def universal_time_for(tt_jd):
    """PyEphem's date whose UT plus PyEphem's delta T is the TT given."""
    date = tt_jd - DUBLIN_JD
    for _ in range(5):
        date = tt_jd - DUBLIN_JD - ephem.delta_t(ephem.Date(date)) / 86400.0
    return ephem.Date(date)


def main():
    print("jd_tt,body,ra,dec,distance")
    for i in range(STEPS + 1):
        jd = FIRST_JD + i * (LAST_JD - FIRST_JD) / STEPS
        when = universal_time_for(jd)
        for index, make in BODIES:
            body = make()
            body.compute(when)
            print("%.6f,%d,%.8f,%.8f,%.9f" % (jd, index, math.degrees(body.g_ra),
                                              math.degrees(body.g_dec), body.earth_distance))


if __name__ == "__main__":
    main()
