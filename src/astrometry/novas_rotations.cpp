// Greenwich sidereal time (IAU 1982) and the rotations between the
// Earth-fixed frame, the true equator and equinox of date and the mean
// equator and equinox of J2000 (IAU 1976 precession, Lieske et al. 1977).

#include <cmath>

#include "astrometry/novas.h"

namespace astrivo {

double Novas::siderealTime(double jdHigh, double jdLow, double equationOfEquinoxes) const {
    const double tHigh = (jdHigh - constants_.j2000) / 36525.0;
    const double tLow = jdLow / 36525.0;
    const double t = tHigh + tLow;
    const double t2 = t * t;
    const double t3 = t2 * t;
    // Seconds of time, summed in this order.
    const double st = equationOfEquinoxes - 6.2e-6 * t3 + 0.093104 * t2 + 67310.54841 +
                      8640184.812866 * tLow + 3155760000.0 * tLow + 8640184.812866 * tHigh +
                      3155760000.0 * tHigh;
    double gst = std::fmod(st / 3600.0, 24.0);
    if (gst < 0.0) gst += 24.0;
    if (gst >= 24.0) gst = 0.0;  // a tiny negative remainder raised by 24 rounds to 24
    return gst;
}

void Novas::precess(double tjd1, const NovasVector& pos, double tjd2, NovasVector& pos2) const {
    const double t = (tjd2 - tjd1) / 36525.0;
    const double t1 = (tjd1 - constants_.j2000) / 36525.0;
    const double t2 = t * t;
    const double t3 = t2 * t;
    const double base = 2306.2181 + 1.39656 * t1 - 0.000139 * t1 * t1;
    const double zeta =
        (base * t + (0.30188 - 0.000344 * t1) * t2 + 0.017998 * t3) / constants_.arcsecPerRadian;
    const double z =
        (base * t + (1.09468 + 0.000066 * t1) * t2 + 0.018203 * t3) / constants_.arcsecPerRadian;
    const double theta = ((2004.3109 - 0.8533 * t1 - 0.000217 * t1 * t1) * t +
                          (-0.42665 - 0.000217 * t1) * t2 - 0.041833 * t3) /
                         constants_.arcsecPerRadian;
    const double cZeta = std::cos(zeta), sZeta = std::sin(zeta);
    const double cZ = std::cos(z), sZ = std::sin(z);
    const double cTheta = std::cos(theta), sTheta = std::sin(theta);

    const double x = pos[0], y = pos[1], w = pos[2];
    pos2[0] = (cZeta * cTheta * cZ - sZeta * sZ) * x + (-sZeta * cTheta * cZ - cZeta * sZ) * y -
              sTheta * cZ * w;
    pos2[1] = (cZeta * cTheta * sZ + sZeta * cZ) * x + (-sZeta * cTheta * sZ + cZeta * cZ) * y -
              sTheta * sZ * w;
    pos2[2] = cZeta * sTheta * x - sZeta * sTheta * y + cTheta * w;
}

void Novas::applyNutation(double tjd, std::int16_t direction, const NovasVector& pos,
                          NovasVector& pos2) const {
    double meanObliquity, trueObliquity, equationOfEquinoxes, dpsi, deps;
    obliquityAndNutation(tjd, meanObliquity, trueObliquity, equationOfEquinoxes, dpsi, deps);
    const double psi = dpsi / constants_.arcsecPerRadian;
    const double cm = std::cos(meanObliquity * constants_.degToRad);
    const double sm = std::sin(meanObliquity * constants_.degToRad);
    const double ct = std::cos(trueObliquity * constants_.degToRad);
    const double st = std::sin(trueObliquity * constants_.degToRad);
    const double cp = std::cos(psi);
    const double sp = std::sin(psi);

    const double n[3][3] = {
        {cp, -sp * cm, -sp * sm},
        {sp * ct, cp * cm * ct + sm * st, cp * sm * ct - cm * st},
        {sp * st, cp * cm * st - sm * ct, cp * sm * st + cm * ct},
    };
    const bool meanToTrue = direction == constants_.forwardDirection;
    for (int i = 0; i < 3; ++i) {
        double sum = 0.0;
        for (int j = 0; j < 3; ++j) sum += (meanToTrue ? n[i][j] : n[j][i]) * pos[j];
        pos2[i] = sum;
    }
}

void Novas::rotateBySiderealTime(double st, const NovasVector& pos, NovasVector& pos2) const {
    const double angle = st * 15.0 * constants_.degToRad;
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    pos2[0] = c * pos[0] - s * pos[1];
    pos2[1] = s * pos[0] + c * pos[1];
    pos2[2] = pos[2];
}

void Novas::applyPolarMotion(double x, double y, const NovasVector& pos, NovasVector& pos2) const {
    const double xp = x / constants_.arcsecPerRadian;
    const double yp = y / constants_.arcsecPerRadian;
    pos2[0] = pos[0] - xp * pos[2];
    pos2[1] = pos[1] + yp * pos[2];
    pos2[2] = xp * pos[0] - yp * pos[1] + pos[2];
}

void Novas::earthFixedToSpace(double tjd, double gast, double x, double y, const NovasVector& vece,
                              NovasVector& vecs) const {
    NovasVector wobbled = vece;
    if (x != 0.0 || y != 0.0) applyPolarMotion(x, y, vece, wobbled);
    NovasVector rotated = wobbled;
    if (gast != 0.0) rotateBySiderealTime(gast, wobbled, rotated);
    if (tjd == 0.0) {
        vecs = rotated;
        return;
    }
    double tt, tdbMinusTt;
    ttFromTdb(tjd, tt, tdbMinusTt);
    const double tdb = tjd + tdbMinusTt / 86400.0;
    NovasVector mean;
    applyNutation(tdb, constants_.inverseDirection, rotated, mean);
    precess(tdb, mean, constants_.j2000, vecs);
}

}  // namespace astrivo
