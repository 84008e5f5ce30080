#!/usr/bin/env python3
"""Writes the golden table that tests/sky/precise_bodies_test.cpp
compares the precise body places and the apparent diameters with: for a few
instants and places, each of the Sun, Mercury ... Pluto and the Moon as
PyEphem (Debian's python3-ephem) computes it for an observer at sea level
without refraction (pressure 0):

  ra_topo, dec_topo   the apparent topocentric place of date (degrees);
  alt, az             its altitude and azimuth (degrees, azimuth from north
                      through east);
  ra_j2000, dec_j2000 the astrometric geocentric place of J2000 (degrees);
  distance            the geocentric distance (AU);
  size                PyEphem's own apparent diameter (arcseconds), from its
                      own radii;
  iau_size            the apparent diameter 2 asin(R / distance) from the
                      equatorial radius R of the IAU (arcseconds): the Sun's
                      nominal radius of IAU 2015 Resolution B3, the others of
                      Archinal et al. (2018), Celest. Mech. Dyn. Astron. 130:22.

Each line also gives the instant as UT and as TT = UT + PyEphem's delta T,
so that the test hands the program PyEphem's own delta T.

Produced with python3-ephem 4.1.4, from the repository root:
  /usr/bin/python3 tools/gen_topocentric_golden.py > tests/data/topocentric_golden.csv
"""

import math

import ephem

# The bodies by the program's index, and PyEphem's day count.
from gen_precise_golden import BODIES, DUBLIN_JD

# Equatorial radii in kilometres by body index, as cited above.
RADIUS_KM = {0: 695700.0, 1: 2440.53, 2: 6051.8, 4: 3396.19, 5: 71492.0,
             6: 60268.0, 7: 25559.0, 8: 24764.0, 9: 1188.3, 10: 1737.4}
KM_PER_AU = 149597870.7

# (UT, latitude, longitude east): the default place in December 2026, near
# Jupiter's opposition of 2023, Mars' of 2003, Venus' inferior conjunction
# of 2020, the Moon's perigee of November 2016, and other places and times.
INSTANTS = [
    ("2026/12/17 04:00:00", 42.33, -83.0492),
    ("2026/12/16 21:30:00", 42.33, -83.0492),
    ("2023/11/03 05:00:00", 42.33, -83.0492),
    ("2003/08/28 06:00:00", -33.92, 18.42),
    ("2020/06/03 18:00:00", 35.68, 139.69),
    ("2016/11/14 11:30:00", 64.15, -21.94),
    ("1985/03/21 00:00:00", 0.0, 0.0),
    ("1999/11/01 00:00:01", 42.33, -83.0492),
    ("2010/07/11 19:00:00", -27.11, -109.35),
    ("2019/01/21 05:12:00", 51.48, 0.0),
]

def main():
    print("ut_jd,tt_jd,latitude,longitude,body,ra_topo,dec_topo,alt,az,"
          "ra_j2000,dec_j2000,distance,size,iau_size")
    for when, latitude, longitude in INSTANTS:
        observer = ephem.Observer()
        observer.lat = str(latitude)
        observer.lon = str(longitude)
        observer.elevation = 0.0
        observer.pressure = 0.0
        observer.date = ephem.Date(when)
        observer.epoch = ephem.J2000
        ut = float(observer.date) + DUBLIN_JD
        tt = ut + ephem.delta_t(observer.date) / 86400.0
        for index, make in BODIES:
            body = make()
            body.compute(observer)
            iau = 2.0 * math.asin(RADIUS_KM[index] / (body.earth_distance * KM_PER_AU))
            print("%.8f,%.8f,%.4f,%.4f,%d,%.7f,%.7f,%.7f,%.7f,%.7f,%.7f,%.10f,%.3f,%.4f" % (
                ut, tt, latitude, longitude, index,
                math.degrees(body.ra), math.degrees(body.dec),
                math.degrees(body.alt), math.degrees(body.az),
                math.degrees(body.a_ra), math.degrees(body.a_dec),
                body.earth_distance, body.size, math.degrees(iau) * 3600.0))


if __name__ == "__main__":
    main()
