// The rules of one one-foot step of the depth loop (DepthStepLoop): the side
// factor (Ko, beta or alpha), the side value (psf), the unit side resistance
// f (tsf), the limits on the base resistance, and the one-foot row, after
// O'Neill and Reese (1999, FHWA-IF-99-025) and FHWA GEC10 (Brown et al.
// 2010) for drilled shafts, Coleman and Arcement and the LPC cone method for
// CFA piles. Each rule takes the step's values and returns a value or a small
// struct; only the two stores at the end write E, and they say which fields.
//
// Units: depths in ft, stresses and side values in psf, unit resistances in
// tsf (psf x 0.0005), forces in tons, angles in radians unless named degrees.
#pragma once

#include <cstdint>

namespace tarvik {

// The kind of a layer and the methods it uses, as the step rules need them.
struct StepLayerKind {
  float code;            // KSOIL, a SoilType code
  float sandMethod;      // SandMethod: 1 Ko, 2 beta, 3 GEC10 (2 for the gravels, set by their echo)
  float clayMethod;      // ClayMethod: 1 FHWA 1999, 2 GEC10
  float cfaSandMethod;   // CfaMethod: 1 Coleman and Arcement, 2 LPC, 3 O'Neill and Reese
  float cfaClayMethod;   // CfaClayMethod: 1 Coleman and Arcement, 2 LPC
  bool factorEstimated;  // MethodValueEstimated: the side factor is estimated foot by foot

  // Clay by FHWA 1999: its alpha may be negative.
  bool FhwaClay() const;
  // Sand by GEC10: its method value is the exponent m of the
  // preconsolidation stress, not a side factor.
  bool Gec10Sand() const;
  // Codes 4 to 7 (strong, decomposed and weak rock, strong rock with side and
  // base): the side comes from the lower of the rock and concrete strengths,
  // over the socket.
  bool RockLayer() const;
  // Decomposed and weak rock: side and base from the rock routines.
  bool RockRoutineLayer() const;
  // CFA sand by the Coleman and Arcement depth charts.
  bool CfaSandChart() const;
  // CFA sand or clay by the LPC cone method.
  bool LpcCone() const;
};

// ---- Side factor -----------------------------------------------------------

struct SideFactorInputs {
  float previous;  // the factor the layer's last step left (StepSideFactor)
  float givenTop;  // the layer's method-value pair (MethodValueTop, MethodValueBottom)
  float givenBottom;
  float givenAtStep;           // that pair at the step
  float stepDepthFeet;         // z: depth of the step's bottom below the ground surface
  float absoluteDepthFeet;     // the layer's top as walked plus the step's depth in the layer: z
  float blowCount;             // N at the step
  float undrainedStrengthPsf;  // cu at the step
  float cfaSoilKind;           // Coleman and Arcement sand chart at the step (1 or 2)
  float coneResistancePsf;     // qc at the step
};

// Side factor K of a soil step. A pair given at either end (|K| > 1e-5 for
// FHWA clay, K > 1e-5 otherwise) gives its value at the step, linear between
// the two ends as given, a 0 at one end included; else the previous step's
// stands. A factor estimated foot by foot is beta of sand (at
// z, N / 15 divided) for sand by beta and CFA sand by O'Neill and Reese, is
// then held to [0.25, 1.2], and is the gravels' own beta for gravelly sand
// and gravel. CFA clay by Coleman and Arcement takes its chart factor of cu;
// CFA sand by Coleman and Arcement its chart factor at the absolute depth
// (other chart numbers keep K); by the LPC method K = fs(qc) / qc, 0 for a
// cone resistance of 0 or less. Rock layers take theirs from
// StrongRockSideTerms.
float SideFactor(const StepLayerKind& kind, const SideFactorInputs& in);

// ---- Rock layers (codes 4 to 7) --------------------------------------------

struct RockSideTerms {
  float strengthPsf;          // the lower of the rock and concrete strengths
  float cohesionPsf;          // the cohesion term of the side value
  float sideFactor;           // K
  float socketPerimeterFeet;  // DiameterRatio x pi x socket diameter
};

// Above 40320 psf (280 psi) the side is 2.5 sqrt(q) (q in psi) and at or
// below it 0.15 q: cohesion 144 sqrt(q / 144) psf with K = 2.5, or q with
// K = 0.15. Strong rock (code 4) under compression above 144000 psf (1000 psi)
// carries by its base alone: no cohesion term. Strengths in psf.
RockSideTerms StrongRockSideTerms(const StepLayerKind& kind, float rockStrengthPsf, float concreteStrengthPsf,
                                  bool compression, float diameterRatio, float pi, float socketDiameterFeet);

// Strong rock (code 4) at or below this strength gives no base.
constexpr float kBaseOnlyRockStrengthPsf = 144000.0f;  // 1000 psi

// ---- Warnings of the step values ---------------------------------------------

struct StepValueWarnings {
  bool sandStrengthMissing;  // a sand step with neither N (< 0.001) nor friction angle (< 0.001 rad)
  bool unitWeightMissing;    // a soil or decomposed-rock step lighter than 50 pcf
};
StepValueWarnings WarningsOfStepValues(const StepLayerKind& kind, float blowCount, float frictionAngleRadians,
                                       float unitWeightPcf);

// ---- Side value ------------------------------------------------------------

struct SideValueInputs {
  float cohesionPsf;            // cu, the CIUC-equivalent strength of GEC10 clay, or the rock term
  float effectiveStressPsf;     // sigma'v at the step
  float interfaceAngleRadians;  // delta of the step (StepInterfaceAngle; 0 for all but sand)
  float frictionAngleRadians;   // phi of the step (StepFrictionAngle)
  float sideFactor;             // K
  float coneResistancePsf;      // qc
  float blowCount;              // N
  float undrainedStrengthPsf;   // cu
  float rockSidePsf;            // side of the decomposed- or weak-rock routine
};

struct SideValue {
  float sidePsf;
  float frictionAngleRadians;  // the step's, or from N for a sand without one
  bool clayFromBlowCount;      // a clay side taken from N: the driver warns once per case
};

// Side value of the step: c + sigma'v tan(delta); CFA sand by its chart
// sigma'v K (the factor applied here, once); LPC qc + sigma'v tan(delta);
// decomposed and weak rock the routine's side. A sand without a friction
// angle (< 1e-5 rad) takes phi from N (closed form for GEC10, else the chart)
// and gives tan(phi) sigma'v + cu. Clay without cu (< 1e-5) gives 200 N and
// clay shale 37.73585 N.
SideValue SideValueOfStep(const StepLayerKind& kind, const SideValueInputs& in);

// ---- Unit side resistance ----------------------------------------------------

struct UnitSideInputs {
  float sidePsf;
  float sideFactor;                    // K
  float effectiveStressPsf;            // sigma'v at the step
  float frictionAngleRadians;          // phi after SideValueOfStep
  float blowCount;                     // N
  bool preconsolidationExponentGiven;  // either end of the GEC10 exponent pair above 0
  float preconsolidationExponent;      // m at the step
  float ocrAtStep;                     // the OCR pair at the step
  float kOverKoAtStep;                 // the K/Ko pair at the step
  float unitWeightPcf;                 // unit weight that moves sigma'v to mid-step (EffectiveStressAtStep)
  bool belowWaterTable;                // the step's absolute depth lies below the water table
  float userSideTsf;                   // a user-defined layer's unit side resistance
  float maxLoadTransferTsf;            // the step's cap on f
  bool uplift;
  float upliftReductionFactor;
  float baseDiameterRatio;  // Db / D, a bell when above 1
  bool negativeSide;        // downdrag run, step at or above the downdrag depth
  float pi;                 // the run's pi (3.142)
};

struct UnitSide {
  bool takesPart;     // the step adds to QS: K > 0, or any K of FHWA clay and GEC10 sand
  float unitSideTsf;  // f, 0 when the step takes no part
  bool gec10;         // GEC10 sand: ocr and kOverKo are the step's values to store
  float ocr;
  float kOverKo;
  bool betaPath;  // beta method: midStepStressPsf is the step's stress to store
  float midStepStressPsf;
};

// f of the step. In uplift the side value is reduced by the uplift factor
// (and multiplied by Db / D for a bell), except on the beta path, whose beta
// alone is reduced by the uplift factor. Sand by Ko: K side / 2000; GEC10
// sand: (K/Ko) side min(Kp, Ko) / 2000 with Ko = (1 - sin phi) OCR^sin(phi),
// Kp = tan^2(pi/4 + phi/2), OCR from N and m (994.37897 N^m / sigma'v, 1
// without stress or N) or the OCR pair, at least 1; beta method (sand by
// beta, the gravels, CFA sand by O'Neill and Reese): K sigma'v / 2000 with
// sigma'v moved to mid-step, capped at 2.1 tsf for sand by beta and gravelly
// sand; a user-defined layer its own value; decomposed and weak rock side /
// 2000; CFA sand by chart side / 2000; others K side / 2000. Then f is capped
// by the maximum load transfer, and turned negative above the downdrag depth.
UnitSide UnitSideOfStep(const StepLayerKind& kind, const UnitSideInputs& in);

// The effective stress moved from the step's bottom to its middle: less half
// the unit weight, plus half of 62.4 pcf below the water table.
float MidStepStressPsf(float effectiveStressPsf, float unitWeightPcf, bool belowWaterTable);

// ---- Base resistance -------------------------------------------------------

// Base resistance (tons) under the step's end-bearing limit (tsf): a negative
// limit imposes its magnitude; a unit base above the limit is cut to its
// magnitude; in uplift there is no base.
float LimitedBaseTons(float baseTons, float limitTsf, float baseAreaSqFt, bool uplift);

// ---- The one-foot row --------------------------------------------------------

struct ShaftVolume {
  bool groupPass;            // the pile-group pass: the block's volume
  float groupBlockAreaSqFt;  // the block's plan area
  float bellHeightFeet;
  float volumePerFootCubicYards;  // the shaft's area / 27
  float bellVolumeCubicYards;
};

// Volume (cubic yards) of a shaft whose base lies at `row` ft: the block's
// row x area / 27, or the stem above the bell plus the bell.
float RowVolumeCubicYards(int row, const ShaftVolume& v);

struct OneFootRow {
  float unitSideTsf;
  float lrfdSideTons;
  float dragSideTons;  // the part of QS from the steps at or above the downdrag depth
  float unitBaseTsf;
  float baseTons;
  float sideTons;
  float depthFeet;
  float volumeCubicYards;
  float weightFlag;  // 1 when the row takes part in the base averaging
};

// The row of a base at `row` ft: f, the running side QS, its LRFD value and
// its drag (the side of the downdrag steps, tons), the base QB and QB / area,
// the row's depth and volume; rows below the run's first strong-rock base
// take no part in the base averaging.
OneFootRow RowOfStep(int row, float unitSideTsf, float sideTons, float lrfdSideTons, float dragSideTons, float baseTons,
                     float baseAreaSqFt, float volumeCubicYards, bool belowStrongRockBase);

// ---- Stores of a step (write E) --------------------------------------------

// Writes the row into the depth results (UnitSide, LrfdSide, DragSide,
// UnitBase, BaseResistance, SideResistance, Depth, Volume, WeightFlag) and the
// unit side into the side-resistance profile (RowSideResistance). A row
// outside the stores is an engine fault: throws StoreIndexError.
void StoreOneFootRow(int row, const OneFootRow& values);

// Per-layer summaries that the load-transfer and rock methods read.
struct LayerStepSummary {
  float baseDepthFeet;  // the row's depth (ignored bottom, step and bell)
  int32_t typeCode;     // the layer's load-transfer type code
  float sideTons;       // QS
  float stepDepthFeet;  // z
  float unitSideTsf;    // f
  float unitBaseTsf;    // QB / area
};

// At the layer's last step writes ProfileLayerDepth, ProfileLayerType and
// ProfileCumulativeSide (TipProfile) and LastStepDepth, LastStepSideResistance,
// LastStepUnitBase and LastStepTypeCode (Transfer); at its first step
// FirstStepDepth, FirstStepTypeCode, FirstStepSideResistance and
// FirstStepUnitBase (Transfer), all of element `layer`.
void StoreLayerSummaries(int layer, const LayerStepSummary& step, bool firstStep, bool lastStep);

}  // namespace tarvik
