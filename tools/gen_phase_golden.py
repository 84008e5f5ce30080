#!/usr/bin/env python3
"""Writes the golden table that tests/sky/body_phase_test.cpp compares the
phases of the Moon and the planets with: for a few instants from 1950 to
2050, each of Mercury ... Pluto and the Moon as PyEphem (Debian's
python3-ephem) gives it for the Earth's centre:

  fraction     the illuminated fraction of the disc, 0..1 (PyEphem's
               `phase`, percent illuminated, over 100);
  phase_angle  the angle Sun - body - Earth (degrees) that lights that
               fraction, acos(2 fraction - 1).

Each line gives the instant as UT calendar fields (year, month, day, hour,
minute), as the program's sky state takes them.

Produced with python3-ephem 4.1.4, from the repository root:
  /usr/bin/python3 tools/gen_phase_golden.py > tests/data/phase_golden.csv
"""

import math

import ephem

# The bodies by the program's index, the Sun left out (always full).
from gen_precise_golden import BODIES

# UT instants: every season and every phase of the Moon, Venus near its
# inferior conjunction of 2020 and its greatest brilliancy of 2023, Mars at
# quadrature, Mercury near its greatest elongations.
INSTANTS = [
    (1950, 3, 21, 6, 0),
    (1962, 8, 4, 18, 30),
    (1977, 11, 30, 2, 15),
    (1985, 3, 21, 0, 0),
    (1999, 11, 1, 12, 0),
    (2004, 6, 8, 8, 20),
    (2010, 7, 11, 19, 0),
    (2016, 11, 14, 11, 30),
    (2020, 6, 3, 18, 0),
    (2023, 7, 7, 0, 0),
    (2026, 12, 17, 4, 0),
    (2031, 5, 21, 7, 45),
    (2038, 2, 9, 22, 0),
    (2044, 9, 30, 13, 10),
    (2050, 1, 1, 0, 0),
]


def main():
    print("year,month,day,hour,minute,body,fraction,phase_angle")
    for year, month, day, hour, minute in INSTANTS:
        when = ephem.Date((year, month, day, hour, minute, 0))
        for index, make in BODIES:
            if index == 0:
                continue
            body = make()
            body.compute(when)
            fraction = body.phase / 100.0
            angle = math.degrees(math.acos(max(-1.0, min(1.0, 2.0 * fraction - 1.0))))
            print("%d,%d,%d,%d,%d,%d,%.7f,%.5f" % (year, month, day, hour, minute, index,
                                                  fraction, angle))


if __name__ == "__main__":
    main()
