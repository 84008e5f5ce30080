#!/usr/bin/env python3
"""Generates the reference files that ship in data/ from the files of Debian's
xplanet package (apt-get install xplanet):

  stars/BSC              Bright Star Catalogue (5th revised ed.): Dec, RA (h),
                         V magnitude, name, HR number; read only for the
                         magnitudes that decide which figure segments to keep
  arcs/constellations    constellation figures: Dec1 RA1 Dec2 RA2 (RA in h),
                         "# star1,star2"
  markers/brightStars    named bright stars: Dec, RA (h), "name"

Written files:
  data/ConLines.dat         constellation segments "ra1 dec1 ra2 dec2" in
                            degrees, at most 599, each constellation's block
                            headed by a "*" comment naming it.
  data/ConNames.dat         the 88 constellation names, each followed by the
                            centre of its figure "ra dec" in degrees.
  data/StarNames.dat        at most 99 bright star names and positions.

The condensed Bright Star catalogue is no longer made here: it is built from
the published catalogue shipped as data/BS_catalog.dat by the program's own
builder (tools/gen_condensed_bright_star.cpp, target shipped_bright_star).

Usage: python3 tools/gen_shipped_data.py [xplanet data dir] [output dir]
(defaults: /usr/share/xplanet and data/ beside this script's folder).
"""

import math
import os
import re
import sys
from collections import defaultdict

HR_COUNT = 9110
MAX_SEGMENTS = 599
MAX_NAMES = 99
NAME_CHARS = 16
LINE_CHARS = 63

# The 88 constellations: IAU abbreviation and name (at most 16 characters,
# the width of a name label).
CONSTELLATIONS = {
    "And": "Andromeda", "Ant": "Antlia", "Aps": "Apus", "Aqr": "Aquarius",
    "Aql": "Aquila", "Ara": "Ara", "Ari": "Aries", "Aur": "Auriga",
    "Boo": "Bootes", "Cae": "Caelum", "Cam": "Camelopardalis", "Cnc": "Cancer",
    "CVn": "Canes Venatici", "CMa": "Canis Major", "CMi": "Canis Minor",
    "Cap": "Capricornus", "Car": "Carina", "Cas": "Cassiopeia",
    "Cen": "Centaurus", "Cep": "Cepheus", "Cet": "Cetus", "Cha": "Chamaeleon",
    "Cir": "Circinus", "Col": "Columba", "Com": "Coma Berenices",
    "CrA": "Corona Australis", "CrB": "Corona Borealis", "Crv": "Corvus",
    "Crt": "Crater", "Cru": "Crux", "Cyg": "Cygnus", "Del": "Delphinus",
    "Dor": "Dorado", "Dra": "Draco", "Equ": "Equuleus", "Eri": "Eridanus",
    "For": "Fornax", "Gem": "Gemini", "Gru": "Grus", "Her": "Hercules",
    "Hor": "Horologium", "Hya": "Hydra", "Hyi": "Hydrus", "Ind": "Indus",
    "Lac": "Lacerta", "Leo": "Leo", "LMi": "Leo Minor", "Lep": "Lepus",
    "Lib": "Libra", "Lup": "Lupus", "Lyn": "Lynx", "Lyr": "Lyra",
    "Men": "Mensa", "Mic": "Microscopium", "Mon": "Monoceros", "Mus": "Musca",
    "Nor": "Norma", "Oct": "Octans", "Oph": "Ophiuchus", "Ori": "Orion",
    "Pav": "Pavo", "Peg": "Pegasus", "Per": "Perseus", "Phe": "Phoenix",
    "Pic": "Pictor", "Psc": "Pisces", "PsA": "Piscis Austrinus",
    "Pup": "Puppis", "Pyx": "Pyxis", "Ret": "Reticulum", "Sge": "Sagitta",
    "Sgr": "Sagittarius", "Sco": "Scorpius", "Scl": "Sculptor",
    "Sct": "Scutum", "Ser": "Serpens", "Sex": "Sextans", "Tau": "Taurus",
    "Tel": "Telescopium", "Tri": "Triangulum", "TrA": "Triangulum Aust.",
    "Tuc": "Tucana", "UMa": "Ursa Major", "UMi": "Ursa Minor", "Vel": "Vela",
    "Vir": "Virgo", "Vol": "Volans", "Vul": "Vulpecula",
}

# Constellation of each star that the figure file names by a proper name
# only (spelled as in that file).
PROPER_NAMES = {
    "Achernar": "Eri", "Acrux": "Cru", "Adara": "CMa", "Albireo": "Cyg",
    "Aldebaran": "Tau", "Alderamin": "Cep", "Algenib": "Peg", "Algol": "Per",
    "Alioth": "UMa", "Alnath": "Tau", "Alphecca": "CrB", "Alpheratz": "And",
    "Alphirk": "Cep", "Alrai": "Cep", "Altair": "Aql", "Alwaid": "Dra",
    "Antares": "Sco", "Arcturus": "Boo", "Baten": "Cet", "Bellatrix": "Ori",
    "Benetnasch": "UMa", "Betelgeuse": "Ori", "Canopus": "Car",
    "Capella": "Aur", "Caph": "Cas", "Castor": "Gem", "Cursa": "Eri",
    "Deneb": "Cyg", "Deneb Algiedi": "Cap", "Denebola": "Leo",
    "Diphda": "Cet", "Dubhe": "UMa", "Eniph": "Peg", "Fomalhaut": "PsA",
    "Gomeisa": "CMi", "Hadar (Agena)": "Cen", "Hamal": "Ari", "Homam": "Peg",
    "Kaitain": "Psc", "Kaus Australis": "Sgr", "Kelb al Rai": "Oph",
    "Kocab": "UMi", "Kornephoros": "Her", "MEbsuta": "Gem", "Markab": "Peg",
    "Megrez": "UMa", "Mekab": "Cet", "Menkalinan": "Aur", "Merak": "UMa",
    "Mira": "Cet", "Mirach": "And", "Mirfak": "Per", "Mirzam": "CMa",
    "Mizar": "UMa", "Muphrid": "Boo", "Nekkar": "Boo", "Phakt": "Col",
    "Phecda": "UMa", "Polaris": "UMi", "Pollux": "Gem", "Procyon": "CMi",
    "Pulcherrima": "Boo", "Ras Alhague": "Oph", "Rastaban": "Dra", "Regulus": "Leo", "Rigel": "Ori",
    "Rigil Kentaurus": "Cen", "Rotanev": "Del", "Sadachbia": "Aqr",
    "Sadalmelik": "Aqr", "Sadalsud": "Aqr", "Schedar": "Cas", "Shaula": "Sco",
    "Sheliak": "Lyr", "Sheratan": "Ari", "Sirius": "CMa", "Spica": "Vir",
    "Sulaphat": "Lyr", "Svalocin": "Del", "Talitha": "UMa", "Tarazed": "Aql",
    "Thuban": "Dra", "Unukalhay": "Ser", "Vega": "Lyr", "Vindemiatrix": "Vir",
    "Wasat": "Gem", "Zaurak": "Eri", "Zawijah": "Vir", "Zozca": "Leo",
    "Zuben el Chamali": "Lib",
}

GREEK_LETTERS = {
    "α": "Alpha", "β": "Beta", "γ": "Gamma", "δ": "Delta", "ε": "Epsilon",
    "ζ": "Zeta", "η": "Eta", "θ": "Theta", "ι": "Iota", "κ": "Kappa",
    "λ": "Lambda", "μ": "Mu", "ν": "Nu", "ξ": "Xi", "ο": "Omicron", "π": "Pi",
    "ρ": "Rho", "σ": "Sigma", "τ": "Tau", "υ": "Upsilon", "φ": "Phi",
    "χ": "Chi", "ψ": "Psi", "ω": "Omega",
}


def data_lines(path):
    """The lines of an xplanet data file without comments and blank lines."""
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.strip() and not line.lstrip().startswith("#"):
                yield line.rstrip("\n")


# ---- Bright Star magnitudes -------------------------------------------------

BSC_LINE = re.compile(r'^\s*(-?\d+\.\d+)\s+(-?\d+\.\d+)\s+(-?\d+\.\d+)\s+"[^"]*"\s+(\d+)\s')


def bright_stars(xplanet):
    """The stars of xplanet's BSC as (magnitude, ra, dec), ra in degrees."""
    stars = {}
    for line in data_lines(os.path.join(xplanet, "stars", "BSC")):
        m = BSC_LINE.match(line)
        if not m:
            sys.exit("unreadable BSC line: " + line)
        dec, ra_hours, mag, hr = float(m[1]), float(m[2]), float(m[3]), int(m[4])
        if not 1 <= hr <= HR_COUNT or hr in stars:
            sys.exit("unexpected HR number in BSC: " + line)
        stars[hr] = (mag, ra_hours * 15.0, dec)
    return list(stars.values())


# ---- Constellation figures --------------------------------------------------

def constellation_of(star):
    first = star.split()[0] if star.split() else ""
    if first in CONSTELLATIONS:
        return first
    if star in PROPER_NAMES:
        return PROPER_NAMES[star]
    sys.exit("star of unknown constellation in the figure file: %r" % star)


def read_segments(xplanet):
    """Segments (abbreviation, ra1, dec1, ra2, dec2) in degrees, file order."""
    segments = []
    for line in data_lines(os.path.join(xplanet, "arcs", "constellations")):
        numbers, _, comment = line.partition("#")
        dec1, ra1, dec2, ra2 = (float(v) for v in numbers.split()[:4])
        names = [n.strip() for n in comment.split(",")]
        if len(names) != 2:
            sys.exit("figure line without two star names: " + line)
        first, second = constellation_of(names[0]), constellation_of(names[1])
        # A segment between stars of two constellations (a figure passing a
        # star over the border, or sharing one like Alpheratz) belongs to the
        # figure the file is listing, that of the segment before it.
        owner = first if first == second or not segments else segments[-1][0]
        segments.append((owner, ra1 * 15.0, dec1, ra2 * 15.0, dec2))
    return segments


def point(ra, dec):
    return (round(ra, 3), round(dec, 3))


class Magnitudes:
    """Visual magnitude of the catalogue star nearest a figure's end point."""

    def __init__(self, stars):
        self.known = {}
        self.cells = defaultdict(list)
        for mag, ra, dec in stars:
            self.cells[(int(dec), int(ra / 15))].append((ra, dec, mag))

    def at(self, ra, dec):
        if (ra, dec) not in self.known:
            self.known[(ra, dec)] = self.nearest(ra, dec)
        return self.known[(ra, dec)]

    def nearest(self, ra, dec):
        best, found = 0.05, 9.99
        for cell_dec in (int(dec) - 1, int(dec), int(dec) + 1):
            for cell_ra in range(24):
                for sra, sdec, mag in self.cells.get((cell_dec, cell_ra), ()):
                    dra = ((sra - ra + 180.0) % 360.0 - 180.0) * math.cos(math.radians(dec))
                    d = math.hypot(dra, sdec - dec)
                    if d < best:
                        best, found = d, mag
        return found


def choose_figures(segments, magnitudes):
    """Each constellation's segments, at most MAX_SEGMENTS in all. Segments go
    only from the end of a limb (a spur: one end touching no other segment of
    the figure), faintest end star first, and no constellation loses more
    than half its segments: every figure keeps its bright skeleton."""
    figures = defaultdict(list)
    for s in segments:
        figures[s[0]].append(s)
    missing = set(CONSTELLATIONS) - set(figures)
    if missing:
        sys.exit("constellations without a figure: " + ", ".join(sorted(missing)))
    floor = {c: (len(segs) + 1) // 2 for c, segs in figures.items()}
    total = len(segments)
    while total > MAX_SEGMENTS:
        candidates = []
        for c, segs in figures.items():
            if len(segs) <= floor[c]:
                continue
            ends = defaultdict(int)
            for s in segs:
                ends[point(s[1], s[2])] += 1
                ends[point(s[3], s[4])] += 1
            for i, s in enumerate(segs):
                for ra, dec in ((s[1], s[2]), (s[3], s[4])):
                    if ends[point(ra, dec)] == 1:
                        candidates.append((magnitudes.at(ra, dec), c, i))
        if not candidates:
            sys.exit("cannot bring the figures down to %d segments" % MAX_SEGMENTS)
        _, c, i = max(candidates)
        del figures[c][i]
        total -= 1
    return figures


def unit_vector(ra, dec):
    r, d = math.radians(ra), math.radians(dec)
    return (math.cos(d) * math.cos(r), math.cos(d) * math.sin(r), math.sin(d))


def centre(figure):
    """Direction of the mean of the figure's distinct end points."""
    points = {}
    for s in figure:
        points[(round(s[1], 3), round(s[2], 3))] = (s[1], s[2])
        points[(round(s[3], 3), round(s[4], 3))] = (s[3], s[4])
    x = y = z = 0.0
    for ra, dec in points.values():
        u = unit_vector(ra, dec)
        x, y, z = x + u[0], y + u[1], z + u[2]
    ra = math.degrees(math.atan2(y, x)) % 360.0
    dec = math.degrees(math.atan2(z, math.hypot(x, y)))
    return ra, dec


# ---- Star names --------------------------------------------------------------

MARKER_LINE = re.compile(r'^\s*(-?\d+\.\d+)\s+(-?\d+\.\d+)\s+"([^"]*)"')


def star_name_entries(xplanet):
    entries = []
    for line in data_lines(os.path.join(xplanet, "markers", "brightStars")):
        m = MARKER_LINE.match(line)
        if not m:
            sys.exit("unreadable marker line: " + line)
        name = m[3].strip()
        if not name:
            continue  # a marker without a name gives no label
        for letter, spelled in GREEK_LETTERS.items():
            name = name.replace(letter, spelled)
        if not name.isascii() or len(name) > NAME_CHARS:
            sys.exit("star name does not fit a label: %r" % name)
        entries.append((name, float(m[2]) * 15.0, float(m[1])))
    return entries[:MAX_NAMES]


# ---- Output ------------------------------------------------------------------

def write(path, lines):
    for line in lines:
        if len(line.rstrip("\n")) > LINE_CHARS:
            sys.exit("line too long for the reader: %r" % line)
    with open(path, "w", encoding="ascii", newline="\n") as f:
        f.writelines(lines)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    xplanet = sys.argv[1] if len(sys.argv) > 1 else "/usr/share/xplanet"
    out = sys.argv[2] if len(sys.argv) > 2 else os.path.join(here, "..", "data")
    os.makedirs(out, exist_ok=True)

    stars = bright_stars(xplanet)
    all_segments = read_segments(xplanet)
    figures = choose_figures(all_segments, Magnitudes(stars))
    order = sorted(figures, key=lambda c: CONSTELLATIONS[c])
    lines = []
    for c in order:
        lines.append("* %s (%s)\n" % (CONSTELLATIONS[c], c))
        lines += ["%.4f %.4f %.4f %.4f\n" % s[1:] for s in figures[c]]
    write(os.path.join(out, "ConLines.dat"), lines)

    names = []
    for c in order:
        ra, dec = centre(figures[c])
        names += ["%s\n" % CONSTELLATIONS[c], "%.4f %.4f\n" % (ra, dec)]
    write(os.path.join(out, "ConNames.dat"), names)

    star_names = star_name_entries(xplanet)
    write(os.path.join(out, "StarNames.dat"),
          [t for n, ra, dec in star_names for t in ("%s\n" % n, "%.4f %.4f\n" % (ra, dec))])

    segments = sum(len(f) for f in figures.values())
    print("ConLines.dat: %d of %d segments, %d constellations"
          % (segments, len(all_segments), len(figures)))
    print("ConNames.dat: %d names" % len(order))
    print("StarNames.dat: %d names" % len(star_names))


if __name__ == "__main__":
    main()
