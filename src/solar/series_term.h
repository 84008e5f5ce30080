#pragma once

namespace astrivo {

// One periodic term of a planetary perturbation series: the argument is
// p times the body's own mean anomaly plus q times the perturber's, and a row
// with k = 1, 2 or 3 is the T, T^2 or T^3 part of the row just before it.
// Coefficients are in arcseconds for longitude and latitude and in the
// series' radius unit (1e-6 or 1e-5 AU) for the radius.
struct SeriesTerm {
    int p;
    int q;
    int k;
    double dLc;  // times the cosine, longitude
    double dLs;  // times the sine, longitude
    double dRc;  // times the cosine, radius
    double dRs;  // times the sine, radius
    double dBc;  // times the cosine, latitude
    double dBs;  // times the sine, latitude
};

}  // namespace astrivo
