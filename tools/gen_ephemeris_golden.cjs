#!/usr/bin/env node
// Writes the golden ephemeris that tests/sky/body_ephemeris_test.cpp compares
// the body positions with: geocentric places of the Sun, Mercury ... Pluto and
// the Moon from the independent npm package astronomy-engine (VSOP87 / ELP
// based, with its own light time, aberration, precession and nutation).
//
// For each date and body it gives
//   ra_date, dec_date:   apparent place, true equator and equinox of date
//                        (light time, aberration, IAU 2000B nutation);
//   ra_j2000, dec_j2000: astrometric place, mean equator and equinox of J2000
//                        (light time only);
// in degrees. Dates are Julian dates taken as Terrestrial Time, because the
// program uses its Julian date unchanged wherever dynamical time is asked for.
// Body numbers are the program's body indices (the Earth, 3, is left out).
//
// Produced with (astronomy-engine 2.1.19, node 20), from the repository root:
//   mkdir -p /tmp/ae && (cd /tmp/ae && npm install astronomy-engine@2.1.19)
//   NODE_PATH=/tmp/ae/node_modules node tools/gen_ephemeris_golden.cjs \
//       > tests/data/solar_ephemeris_golden.csv

'use strict';

const Astronomy = require('astronomy-engine');

const BODIES = [
  [0, Astronomy.Body.Sun],
  [1, Astronomy.Body.Mercury],
  [2, Astronomy.Body.Venus],
  [4, Astronomy.Body.Mars],
  [5, Astronomy.Body.Jupiter],
  [6, Astronomy.Body.Saturn],
  [7, Astronomy.Body.Uranus],
  [8, Astronomy.Body.Neptune],
  [9, Astronomy.Body.Pluto],
  [10, Astronomy.Body.Moon],
];

// 1900 January 1.0 to 2100 January 1.0 in 232 steps of about 315 days, so
// that the dates fall at every season and every phase of the Moon.
const FIRST_JD = 2415020.5;
const LAST_JD = 2488069.5;
const STEPS = 232;
const J2000 = 2451545.0;

function place(vector) {
  const equ = Astronomy.EquatorFromVector(vector);
  return [equ.ra * 15.0, equ.dec];
}

const lines = ['jd,body,ra_date,dec_date,ra_j2000,dec_j2000'];
for (let i = 0; i <= STEPS; ++i) {
  const jd = FIRST_JD + (i * (LAST_JD - FIRST_JD)) / STEPS;
  const time = Astronomy.AstroTime.FromTerrestrialTime(jd - J2000);
  const toDate = Astronomy.Rotation_EQJ_EQD(time);
  for (const [index, body] of BODIES) {
    const apparent = Astronomy.GeoVector(body, time, true);
    const [raDate, decDate] = place(Astronomy.RotateVector(toDate, apparent));
    const [raJ2000, decJ2000] = place(Astronomy.GeoVector(body, time, false));
    lines.push([jd.toFixed(6), index, raDate.toFixed(8), decDate.toFixed(8),
                raJ2000.toFixed(8), decJ2000.toFixed(8)].join(','));
  }
}
process.stdout.write(lines.join('\n') + '\n');
