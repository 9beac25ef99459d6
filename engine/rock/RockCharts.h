// Design charts of the weak-rock socket method (O'Neill, Townsend, Hassan and
// Buller 1996; FHWA-IF-99-025, 1999): the factor M of the lateral pressure of
// fluid concrete, the adhesion factor alpha, and the factor n that caps the
// side factor of a rough socket. Each chart is read by linear interpolation
// along its rows and between its columns; none reads or writes E.
#pragma once

namespace tarvik {

// Factor M (-, 0.35 to 1.0 on the chart) by which the lateral pressure of the
// fluid concrete falls short of its full hydrostatic value, from the slump
// (inches) and the depth below the top of the concrete (ft). Slumps below 5.0
// in read as 5.0 and above 8.86 in as 8.86; a depth below 0 takes the 26.25 ft
// column, a depth beyond 39.37 ft extends the 26.25 to 39.37 ft segment.
float ConcretePressureFactorM(float slumpInches, float depthFeet);

// Adhesion factor alpha (-, 0.066 to 0.50 on the chart) of the socket's side,
// from the normal stress of the fluid concrete over atmospheric pressure (-,
// 1 to 7 on the chart) and the uniaxial compressive strength qu (psf). qu is
// held to 10415..104150 psf; a stress ratio below 1 takes the column of 6, one
// beyond 7 extends the 6 to 7 segment.
float AdhesionFactorAlpha(float normalStressRatio, float rockStrengthPsf);

// Factor n (-, 0 to 0.5) that caps the side factor K of a rough socket, from
// the rock-mass modulus over the normal stress (-, 400 to 4000 on the chart)
// and qu over atmospheric pressure (-). The strength ratio is held to 5..48; a
// modulus ratio below 400 takes the column of 3000, one beyond 4000 extends
// the 3000 to 4000 segment. n is held at 0 or above: that extension falls
// below 0 for the stronger rocks (n(5000, 24) would be -0.075).
float SideCapFactorN(float modulusToStressRatio, float strengthRatio);

}  // namespace tarvik
