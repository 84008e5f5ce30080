#!/usr/bin/env python3
"""Writes the golden values that tests/controller/body_listing_test.cpp
compares the chart maker's body listing (astrivo-chart --list-bodies) with:
for a few instants and places, each body's topocentric apparent right
ascension and declination of date, its altitude and azimuth without
refraction, and for the planets their heliocentric ecliptic longitude and
latitude of date and distance from the Sun, all from PyEphem (Debian's
python3-ephem, an implementation of its own: VSOP87, its lunar theory,
precession, nutation, aberration and parallax for an observer at sea level).

The Earth's line of the listing tells where the Earth's centre lies from
the observer: straight down, at the right ascension of the local sidereal
time plus 12 hours (PyEphem's apparent sidereal time) and the declination
minus the latitude. Its heliocentric place is the one PyEphem gives with
the Sun. Values a line does not have are "nan".

Produced with python3-ephem 4.1.4, from the repository root:
  /usr/bin/python3 tools/gen_listing_golden.py > tests/data/body_listing_golden.csv
"""

import math

import ephem

# year, month, day, hour, minute (UT), latitude (north), longitude (east).
# The instants lie near 2000, where the default series' horizon places
# (taken from J2000 places) are off by little precession, except the last,
# when Pluto's heliocentric longitude passes 360 degrees in Meeus' series.
CASES = [
    (2003, 8, 27, 10, 0, 42.33, -83.0492),
    (1999, 11, 1, 0, 0, 42.33, -83.0492),
    (2001, 3, 20, 18, 30, -33.9, 151.2),
    (2002, 6, 21, 4, 15, 51.48, 0.0),
    (1998, 12, 31, 23, 59, 0.0, -78.5),
    (2004, 9, 10, 13, 45, -70.0, 40.0),
    (2000, 1, 1, 12, 0, 64.1, -21.9),
    (2005, 5, 5, 5, 5, 19.8, -155.5),
    (2095, 7, 1, 0, 0, 42.33, -83.0492),
]

# The program's body indexes (the Earth, 3, is not a body of PyEphem).
from gen_precise_golden import BODIES  # noqa: E402

NAN = float("nan")


def main():
    print("year,month,day,hour,minute,latitude,longitude,body,ra_hours,dec_degrees,"
          "altitude_degrees,azimuth_degrees,helio_longitude_degrees,helio_latitude_degrees,"
          "helio_distance_au")
    for year, month, day, hour, minute, lat, lon in CASES:
        observer = ephem.Observer()
        observer.lat = str(lat)
        observer.lon = str(lon)
        observer.elevation = 0.0
        observer.pressure = 0.0  # no refraction
        observer.date = ephem.Date((year, month, day, hour, minute, 0))
        observer.epoch = observer.date
        when = "%d,%d,%d,%d,%d,%.4f,%.4f" % (year, month, day, hour, minute, lat, lon)

        def line(index, ra, dec, alt, az, hlon, hlat, hdist):
            print("%s,%d,%.8f,%.8f,%.8f,%.8f,%.8f,%.8f,%.9f" %
                  (when, index, ra, dec, alt, az, hlon, hlat, hdist))

        for index, make in BODIES:
            body = make()
            body.compute(observer)
            planet = index not in (0, 10)
            line(index, math.degrees(body.ra) / 15.0, math.degrees(body.dec),
                 math.degrees(body.alt), math.degrees(body.az),
                 math.degrees(body.hlon) if planet else NAN,
                 math.degrees(body.hlat) if planet else NAN,
                 body.sun_distance if planet else NAN)
            if index == 0:
                nadir = (math.degrees(observer.sidereal_time()) / 15.0 + 12.0) % 24.0
                line(3, nadir, -lat, -90.0, NAN, math.degrees(body.hlon),
                     math.degrees(body.hlat), body.earth_distance)


if __name__ == "__main__":
    main()
