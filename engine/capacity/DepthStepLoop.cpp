// Depth step loop of one case: walks the layers from the top in one-foot
// steps, takes each step's depth as the bottom of the side-resisting part of
// a trial shaft, and stores per base depth (in whole feet) the unit side
// resistance, the running side resistance QS, the base resistance QB of a
// base placed there, the volume and the LRFD side resistance. At the first
// and last step of every layer it also fills the per-layer summaries that the
// load-transfer and rock methods read.
//
// The driver reads the step's values from E, calls the rules of a step
// (capacity/DepthStep.h) and the base and rock routines, and stores what they
// return; the warnings the rules raise come back as flags that it writes.
//
// Units: lengths in ft, stresses in psf while a side value is built, unit
// resistances in tsf (x 0.0005) once formed, forces in tons.
#include <cmath>

#include "capacity/DepthStep.h"
#include "capacity/LengthTable.h"
#include "capacity/Phases.h"
#include "correlations/BearingFactors.h"
#include "correlations/Correlations.h"
#include "rock/RockMethods.h"
#include "run/ChannelTable.h"
#include "storage/EngineCommon.h"
#include "storage/LayerValue.h"
#include "storage/UnitFactors.h"

namespace tarvik {

namespace {

// Nearest whole number, halves away from zero.
int NearestWhole(float x) { return static_cast<int>(std::round(x)); }

// A one-foot row must lie inside the per-foot stores. The input reader
// refuses profiles too deep for them; a row outside is a fault of the engine.
int CheckedFootRow(int row) {
  if (row < 1 || row > kFootRows) ThrowStoreIndexError("one-foot rows of the depth loop", row, kFootRows);
  return row;
}

const RecordFormat& SandStrengthMissing() {
  static const RecordFormat f(
      "(/,/,'*********************ERROR**********************',/,"
      "'PLEASE INPUT EITHER THE N-VALUE FROM STANDARD PENETRATION TESTS',/,"
      "'OR THE INTERNAL FRICTION ANGLE FOR SAND LAYERS',/,/)");
  return f;
}

const RecordFormat& UnitWeightMissing() {
  static const RecordFormat f(
      "(/,/,'*********************ERROR**********************',/,"
      "'PLEASE INPUT THE TOTAL UNIT WEIGHT FOR THE SOIL.  THE PROGRAM',/,"
      "'WILL CONSIDER THE SUBMERGED UNIT WEIGHT INTERNALLY IF THE SOIL',/,"
      "'IS BELOW THE WATER TABLE WHICH SHOULD BE ENTERED BY THE USER',/,/)");
  return f;
}

const RecordFormat& ClaySideFromBlowCount() {
  static const RecordFormat f(
      "('                     WARNING MESSAGE                ',/,"
      "'   ------------------------------------------------------------',/,"
      "'THE PREDICTED LOAD TRANSFER IN CLAY BASED ON THE N-VALUE',/,"
      "'FROM STANDARD PENETRATION TESTS IS NOT RECOMMENDED FOR',/,"
      "'THE FINAL DESIGN.  PLEASE INPUT THE UNDRAINED SHEAR',/,"
      "'STRENGTH FOR CLAY LAYERS IN THE FINAL DESIGN.',/,/)");
  return f;
}

const RecordFormat& ProfileTooShort() {
  static const RecordFormat f(
      "(/,TR7,'INCREASE THE SOIL DEPTH TO GIVE ENOUGH LENGTH FOR',/,"
      "TR7,'COMPUTING THE BASE RESISTANCE- AT LEAST TWO DIAMETER')");
  return f;
}

// The case's settings that every step uses.
struct CaseWalk {
  float pi;
  bool groupPass;
  bool uplift;
  bool compression;
  bool loadMode;
  bool downdrag;
  // A profile with an FHWA 1999 clay layer may carry a negative side
  // resistance (negative alpha) from step to step; so may a downdrag run,
  // whose side resistance above the downdrag depth is negative and must
  // reduce QS. Every other run floors the carried value at 1e-10.
  bool carryUnfloored;
  float perimeterFeet;  // the shaft's, or the group block's
  ShaftVolume volume;
};

// One layer of the walk: its depths as the walk rounds them to whole feet,
// kind and steps. Its top is the bottom of the layer above as the walk
// rounded it, so that a step's depth below the layer's top and its depth
// below the surface agree: a boundary read at 19.685 ft is walked at 20 ft,
// and the layer's values run from its top value at 20 ft to its bottom value
// at its rounded bottom. The walk starts below the ignored top portion of
// the shaft, so the first steps of the layer holding its end count from there.
struct LayerWalk {
  int index;     // I
  float top;     // XTOP rounded, ft
  float bottom;  // XBOT rounded, ft
  StepLayerKind kind;
  int32_t typeCode;    // load-transfer type code
  float runningDepth;  // depth the layer's steps count from, ft
  int steps;
};

// Where a step lies.
struct StepPlace {
  float depthInLayer;  // s = z - the layer's top, ft
  float stepDepth;     // z, ft
  float baseDepth;     // ignored bottom + z + bell height, ft
  int row;             // the one-foot row of that base depth
};

// The layer's values at the step (end values beyond the layer), psf, pcf,
// degrees and ft as read, tsf where named.
struct StepValues {
  float absoluteDepth;  // the layer's top + s: z, ft
  float methodValue;
  float blowCount;
  float frictionAngleDegrees;
  float interfaceAngleRadians;  // refreshed for sand; other layers keep theirs
  float undrainedStrength;
  float cohesion;  // cu, or the CIUC-equivalent strength of GEC10 clay
  float coneResistance;
  float unitWeight;
  float cfaSoilKind;
  float maxLoadTransferTsf;
  float endBearingLimitTsf;
  float userSideTsf;
  float userEndBearingTsf;
  float rockStrength;      // not below both end values
  float concreteStrength;  // not below both end values
  float socketDiameter;
  bool preconsolidationExponentGiven;
  float preconsolidationExponent;
  float ocr;
  float kOverKo;
};

CaseWalk ReadCaseWalk() {
  const CaseGeometry& g = E.Geometry;
  CaseWalk w{};
  w.pi = E.Run.Pi;
  w.groupPass = OnGroupPass();
  w.uplift = E.Problem.LoadDirection == Uplift;
  w.compression = E.Problem.LoadDirection == Compression;
  w.loadMode = E.Problem.DesignControl == 1;
  w.downdrag = E.Switches.DowndragSwitch > 0;
  w.carryUnfloored = w.downdrag;
  for (int i = 2; i <= E.BoundaryCount; ++i)
    if (E.Layer.KSOIL(i) == SoilType::Clay && E.Layer.ClayMethod(i) == 1.0f) w.carryUnfloored = true;
  w.perimeterFeet = w.groupPass ? E.Switches.GroupBlock(3) : w.pi * g.ShaftDiameter;
  w.volume = ShaftVolume{w.groupPass, E.Switches.GroupBlock(1), g.BellHeight, E.Case.ShaftArea / kCubicFeetPerCubicYard,
                         E.Case.BellVolume};
  return w;
}

// Rounds the layer's bottom to whole feet in place and reads its kind; its
// top is the bottom of the layer above as the walk rounds it.
LayerWalk ReadLayerWalk(int i, float runningDepth) {
  LayerTable& L = E.Layer;
  L.XBOT(i) = WholeFootDepth(L.XBOT(i));
  LayerWalk w{};
  w.index = i;
  w.top = WholeFootDepth(L.XTOP(i));
  w.bottom = L.XBOT(i);
  w.kind = StepLayerKind{L.KSOIL(i),     L.SandMethod(i),    L.ClayMethod(i),
                         L.CfaMethod(i), L.CfaClayMethod(i), L.MethodValueEstimated(i) == 1};
  w.typeCode = LayerTransferTypeCode(i);
  w.runningDepth = runningDepth;
  w.steps = static_cast<int>(w.bottom) - static_cast<int>(runningDepth);
  return w;
}

// The j-th step of the layer: its depth z and its depth below the layer's
// top, s = z - top. Below a walked layer s = j; in the layer where the
// ignored top portion ends the steps count from there.
StepPlace PlaceOfStep(const LayerWalk& layer, int j) {
  const CaseGeometry& g = E.Geometry;
  StepPlace p{};
  p.stepDepth = layer.runningDepth + static_cast<float>(j);
  p.depthInLayer = p.stepDepth - layer.top;
  p.baseDepth = g.IgnoredBottomLength + p.stepDepth + g.BellHeight;
  p.row = CheckedFootRow(NearestWhole(p.baseDepth));
  return p;
}

// Reads the layer's pairs at the step. Reads E only.
StepValues ReadStepValues(const LayerWalk& layer, const StepPlace& place) {
  const LayerTable& L = E.Layer;
  const int i = layer.index;
  const float code = layer.kind.code;
  auto at = [&](const LayerReal& top, const LayerReal& bottom) {
    return LayerValueAtDepth(top(i), bottom(i), place.depthInLayer, layer.bottom - layer.top, BeyondLayer::EndValue);
  };
  auto notBelowBothEnds = [&](const LayerReal& top, const LayerReal& bottom) {
    return TopValueIfBelowBothEnds(at(top, bottom), top(i), bottom(i));
  };
  StepValues v{};
  v.absoluteDepth = layer.top + place.depthInLayer;
  v.methodValue = at(L.MethodValueTop, L.MethodValueBottom);
  v.blowCount = at(L.BlowCountTop, L.BlowCountBottom);
  v.frictionAngleDegrees = at(L.FrictionAngleTop, L.FrictionAngleBottom);
  v.interfaceAngleRadians = L.StepInterfaceAngle(i);
  if (code == SoilType::Sand) {
    // Only a sand layer refreshes its interface angle, so the friction term
    // of the side value is zero for every other layer.
    float delta = at(L.InterfaceFrictionAngleTop, L.InterfaceFrictionAngleBottom);
    if (delta <= 0.0f) delta = v.frictionAngleDegrees;
    v.interfaceAngleRadians = delta * kRadiansPerDegree;
  }
  v.undrainedStrength = at(L.UndrainedStrengthTop, L.UndrainedStrengthBottom);
  // GEC10 clay takes the CIUC-equivalent strength that its entered (UU or
  // UC) strength converts to: alpha is estimated from it and the layer's base
  // uses it, so the side is alpha x s.
  v.cohesion = code == SoilType::Clay && layer.kind.clayMethod == 2.0f ? at(L.CiucStrengthTop, L.CiucStrengthBottom)
                                                                       : v.undrainedStrength;
  v.coneResistance = at(L.ConeResistanceTop, L.ConeResistanceBottom);
  v.unitWeight = at(L.UnitWeightTop, L.UnitWeightBottom);
  if (layer.kind.CfaSandChart()) v.cfaSoilKind = at(L.CfaSoilKindTop, L.CfaSoilKindBottom);
  v.maxLoadTransferTsf = at(L.MaxLoadTransferTop, L.MaxLoadTransferBottom) * kTsfPerPsf;
  v.endBearingLimitTsf = at(L.MaxTipResistanceTop, L.MaxTipResistanceBottom) * kTsfPerPsf;
  v.userSideTsf = at(L.UnitSideFrictionTop, L.UnitSideFrictionBottom) * kTsfPerPsf;
  v.userEndBearingTsf = at(L.UnitEndBearingTop, L.UnitEndBearingBottom) * kTsfPerPsf;
  // The values of one kind of layer only; they stay 0 for the others, which
  // never read them.
  if (layer.kind.RockLayer()) {
    v.rockStrength = notBelowBothEnds(L.RockStrengthTop, L.RockStrengthBottom);
    v.concreteStrength = notBelowBothEnds(L.ConcreteStrengthTop, L.ConcreteStrengthBottom);
    v.socketDiameter = at(L.SocketDiameterTop, L.SocketDiameterBottom);
  }
  if (code == SoilType::Sand && layer.kind.sandMethod == 3.0f) {
    v.preconsolidationExponentGiven =
        L.PreconsolidationExponentTop(i) > 0.0f || L.PreconsolidationExponentBottom(i) > 0.0f;
    v.preconsolidationExponent = at(L.PreconsolidationExponentTop, L.PreconsolidationExponentBottom);
    v.ocr = at(L.OcrTop, L.OcrBottom);
    v.kOverKo = at(L.KOverKoTop, L.KOverKoBottom);
  }
  return v;
}

// The step values the base routines and the rock methods read from E.
void StoreStepValues(const LayerWalk& layer, const StepPlace& place, const StepValues& v) {
  LayerTable& L = E.Layer;
  const int i = layer.index;
  E.Step.StepDepthInLayer = place.depthInLayer;
  E.Step.StepAbsoluteDepth = v.absoluteDepth;
  E.Step.StepLayerTop = layer.top;
  L.StepBlowCount(i) = v.blowCount;
  L.StepMaxLoadTransfer(i) = v.maxLoadTransferTsf;
  L.StepEndBearingLimit(i) = v.endBearingLimitTsf;
  L.StepUserSideFriction(i) = v.userSideTsf;
  L.StepUserEndBearing(i) = v.userEndBearingTsf;
  L.StepInterfaceAngle(i) = v.interfaceAngleRadians;
  L.StepFrictionAngle(i) = v.frictionAngleDegrees * kRadiansPerDegree;
  L.StepNc(i) = ShallowBaseNcByRatio(NcByStrength(v.undrainedStrength), place.baseDepth / E.Geometry.BaseDiameter);
}

void WriteStepValueWarnings(const StepValueWarnings& w) {
  if (w.sandStrengthMissing) WriteRecord(RuntimeFile, SandStrengthMissing());
  if (w.unitWeightMissing) WriteRecord(RuntimeFile, UnitWeightMissing());
}

// Side (psf) and base (tons) of a decomposed- or weak-rock step from the rock
// routines: decomposed rock at the step's own effective stress, weak rock at
// the step's absolute depth and the shaft length. In load mode the layer's
// mid-depth (below the ignored top) stands for the shaft length, which the
// weak-rock socket reads, and stays in CurrentLength. Reads and writes E as
// those routines do.
struct RockRoutineResistance {
  float sidePsf;
  float baseTons;
};
RockRoutineResistance DecomposedOrWeakRockStep(const LayerWalk& layer, float s, bool loadMode) {
  StepState& S = E.Step;
  const float top = layer.top;
  const float bottom = layer.bottom;
  if (loadMode) E.Switches.CurrentLength = (top + bottom) * 0.5f + E.Geometry.IgnoredTopLength;
  if (layer.kind.code == SoilType::DecomposedRock) {
    DecomposedRockResistance();
  } else {
    WeakRockResistance(top + s, E.Switches.CurrentLength);
  }
  return {S.StepSideResistance, S.StepBaseResistance};
}

// Base resistance (tons) of a base below the step, before the end-bearing
// limit, from the base routine of the layer's kind; a kind without one keeps
// StepBaseResistance as the step found it. LPC: 0.375 qc (sand) and 0.15 qc
// (clay), psf to tsf. A granular base reads its friction angle in degrees:
// StepFrictionAngle is turned to degrees in place. Reads and writes E as the
// base routines do; notes the case's first strong-rock base.
float BaseBelowStep(const LayerWalk& layer, const StepValues& v, float rockStrengthPsf, float rockBaseTons) {
  LayerTable& L = E.Layer;
  const int i = layer.index;
  const float code = layer.kind.code;
  float qb = E.Step.StepBaseResistance;
  if (code == SoilType::Clay || code == SoilType::ClayShale) {
    qb = CohesiveTipResistance();
  } else if (code == SoilType::StrongRock || code == SoilType::StrongRockSideAndBase) {
    qb = RockTipResistance();
    E.Case.StrongRockBaseSeen = 1;
    if (code == SoilType::StrongRock && rockStrengthPsf <= kBaseOnlyRockStrengthPsf) qb = 0.0f;
  } else if (code == SoilType::Sand || code == SoilType::GravellySand || code == SoilType::Gravel) {
    L.StepFrictionAngle(i) = L.StepFrictionAngle(i) * kDegreesPerRadian;
    qb = GranularTipResistance();
  } else if (code == SoilType::CfaSand) {
    if (layer.kind.cfaSandMethod == 2.0f) {
      qb = E.Geometry.BaseArea * 1.875e-4f * v.coneResistance;
    } else {
      L.StepFrictionAngle(i) = L.StepFrictionAngle(i) * kDegreesPerRadian;
      qb = GranularTipResistance();
    }
  } else if (code == SoilType::CfaClay) {
    if (layer.kind.cfaClayMethod == 2.0f) {
      qb = v.coneResistance * 7.5e-5f * E.Geometry.BaseArea;
    } else {
      qb = CohesiveTipResistance();
    }
  } else if (code == SoilType::UserDefinedLayer) {
    qb = std::fabs(v.userEndBearingTsf) * E.Geometry.BaseArea;
  } else if (layer.kind.RockRoutineLayer()) {
    qb = rockBaseTons;
  }
  return qb;
}

UnitSideInputs UnitSideInputsOf(const CaseWalk& walk, const StepValues& v, const SideValue& side, float k,
                                const StepStress& stress) {
  UnitSideInputs in{};
  in.sidePsf = side.sidePsf;
  in.sideFactor = k;
  in.effectiveStressPsf = stress.effectiveStressPsf;
  in.frictionAngleRadians = side.frictionAngleRadians;
  in.blowCount = v.blowCount;
  in.preconsolidationExponentGiven = v.preconsolidationExponentGiven;
  in.preconsolidationExponent = v.preconsolidationExponent;
  in.ocrAtStep = v.ocr;
  in.kOverKoAtStep = v.kOverKo;
  in.unitWeightPcf = stress.unitWeightPcf;
  in.belowWaterTable = v.absoluteDepth > E.Problem.WaterTableDepth;
  in.userSideTsf = v.userSideTsf;
  in.maxLoadTransferTsf = v.maxLoadTransferTsf;
  in.uplift = walk.uplift;
  in.upliftReductionFactor = E.Problem.UpliftReductionFactor;
  in.baseDiameterRatio = E.Problem.BaseDiameterRatio;
  in.negativeSide = walk.downdrag && v.absoluteDepth <= E.Switches.DowndragDepth;
  in.pi = walk.pi;
  return in;
}

// What the side part of a step hands on to QS and the base.
struct StepSide {
  bool takesPart;             // the step adds to QS
  bool drag;                  // a downdrag step: f is negative, a load on the shaft
  float unitSideTsf;          // f
  float perimeterFeet;        // over which f acts
  float rockStrengthPsf;      // lower of rock and concrete (rock layers)
  float rockRoutineBaseTons;  // base of the decomposed- or weak-rock routine
};

// The side of a step: the side factor (the rock terms for rock layers), the
// effective stress, the rock routines, the side value and f, with the step
// values they leave in E. Writes the warnings of the step values to the
// runtime file, and the one on a clay side from N once per case
// (clayWarningWritten) to the case's warning file.
StepSide SideOfStep(const CaseWalk& walk, const LayerWalk& layer, const StepPlace& place, const StepValues& v,
                    bool& clayWarningWritten) {
  LayerTable& L = E.Layer;
  const int I = layer.index;
  const StepLayerKind& kind = layer.kind;
  float k = SideFactor(kind, {.previous = L.StepSideFactor(I),
                              .givenTop = L.MethodValueTop(I),
                              .givenBottom = L.MethodValueBottom(I),
                              .givenAtStep = v.methodValue,
                              .stepDepthFeet = place.stepDepth,
                              .absoluteDepthFeet = v.absoluteDepth,
                              .blowCount = v.blowCount,
                              .undrainedStrengthPsf = v.undrainedStrength,
                              .cfaSoilKind = v.cfaSoilKind,
                              .coneResistancePsf = v.coneResistance});
  WriteStepValueWarnings(WarningsOfStepValues(kind, v.blowCount, L.StepFrictionAngle(I), v.unitWeight));

  // Rock: the lower of the rock and concrete strengths gives the cohesion
  // term and the factor; the socket gives the perimeter.
  StepSide out{};
  out.perimeterFeet = walk.perimeterFeet;
  float cohesion = v.cohesion;
  if (kind.RockLayer()) {
    const RockSideTerms rock = StrongRockSideTerms(kind, v.rockStrength, v.concreteStrength, walk.compression,
                                                   E.Geometry.DiameterRatio, walk.pi, v.socketDiameter);
    E.Case.LastRockStrengthPsi = rock.strengthPsf / kPsfPerPsi;
    E.Case.RockStepSeen = 1;
    cohesion = rock.cohesionPsf;
    k = rock.sideFactor;
    out.rockStrengthPsf = rock.strengthPsf;
    if (rock.socketPerimeterFeet >= 0.001f) out.perimeterFeet = rock.socketPerimeterFeet;
  }
  L.StepSideFactor(I) = k;

  const StepStress stress = EffectiveStressAtStep(v.absoluteDepth, I, v.unitWeight);
  E.Step.StepEffectiveStress = stress.effectiveStressPsf;
  L.LastStepEffectiveStress(I) = stress.effectiveStressPsf;

  RockRoutineResistance rockRoutine{};
  if (kind.RockRoutineLayer()) rockRoutine = DecomposedOrWeakRockStep(layer, place.depthInLayer, walk.loadMode);
  out.rockRoutineBaseTons = rockRoutine.baseTons;

  const SideValue side = SideValueOfStep(kind, {.cohesionPsf = cohesion,
                                                .effectiveStressPsf = stress.effectiveStressPsf,
                                                .interfaceAngleRadians = v.interfaceAngleRadians,
                                                .frictionAngleRadians = L.StepFrictionAngle(I),
                                                .sideFactor = k,
                                                .coneResistancePsf = v.coneResistance,
                                                .blowCount = v.blowCount,
                                                .undrainedStrengthPsf = v.undrainedStrength,
                                                .rockSidePsf = rockRoutine.sidePsf});
  L.StepFrictionAngle(I) = side.frictionAngleRadians;
  if (side.clayFromBlowCount && !clayWarningWritten) {
    WriteRecord(ScratchWarningWrite, ClaySideFromBlowCount());
    clayWarningWritten = true;
  }

  const UnitSideInputs unitInputs = UnitSideInputsOf(walk, v, side, k, stress);
  const UnitSide unit = UnitSideOfStep(kind, unitInputs);
  if (unit.gec10) {
    L.StepOcr(I) = unit.ocr;
    L.StepKOverKo(I) = unit.kOverKo;
  }
  if (unit.betaPath) L.LastStepEffectiveStress(I) = unit.midStepStressPsf;
  out.takesPart = unit.takesPart;
  out.drag = unitInputs.negativeSide;
  out.unitSideTsf = unit.unitSideTsf;
  return out;
}

// One one-foot step: its side, the running side resistances QS and LRFD QS
// and the running drag (tons), the base, the row and the layer's summaries.
// Flattened: the steps it calls are taken inline (see engine/CMakeLists.txt).
[[gnu::flatten]] void WalkStep(const CaseWalk& walk, const LayerWalk& layer, int j, bool& clayWarningWritten,
                               float& dragTons) {
  StepState& S = E.Step;
  CaseValues& C = E.Case;
  const CaseGeometry& G = E.Geometry;
  const int I = layer.index;
  const StepPlace place = PlaceOfStep(layer, j);
  const StepValues v = ReadStepValues(layer, place);
  StoreStepValues(layer, place, v);

  const StepSide side = SideOfStep(walk, layer, place, v, clayWarningWritten);
  const float f = side.unitSideTsf;
  float& qs = C.StepAccumulator1;
  float& lrfdQs = C.StepAccumulator2;
  if (side.takesPart) {
    const float p = side.perimeterFeet;
    qs = qs + p * f;
    // The drag of a downdrag step is a load on the shaft, not a resistance:
    // it enters LRFD QS whole, not times the resistance factor, and the
    // length table takes it whole into QDN.
    if (side.drag) {
      dragTons = dragTons + p * f;
      lrfdQs = lrfdQs + p * f;
    } else {
      lrfdQs = lrfdQs + E.Layer.LrfdSideFactor(I) * (p * f);
    }
  }
  // The side above the weak rock, for its load-settlement: QS down to the
  // case's first weak-rock step, this step included.
  if (layer.kind.code == SoilType::WeakRock && S.WeakRockSideAbove < 1e-5f) S.WeakRockSideAbove = qs;
  S.StepSideResistance = f;

  C.ReachDepth = 2.0f * G.BaseDiameter + G.IgnoredBottomLength + place.depthInLayer + G.BellHeight;
  float qb = BaseBelowStep(layer, v, side.rockStrengthPsf, side.rockRoutineBaseTons);
  const float area = G.BaseArea;
  qb = LimitedBaseTons(qb, v.endBearingLimitTsf, area, walk.uplift);
  S.StepBaseResistance = qb;

  const int row = place.row;
  const float volume = RowVolumeCubicYards(row, walk.volume);
  StoreOneFootRow(row, RowOfStep(row, f, qs, lrfdQs, dragTons, qb, area, volume, C.StrongRockBaseSeen != 0));
  // A strong-rock base: the rows of the base averaging are 2 Db = 2 sqrt(4 A / pi) of its socket.
  if (layer.kind.code == SoilType::StrongRock || layer.kind.code == SoilType::StrongRockSideAndBase)
    C.TwiceBaseDiameterRows = static_cast<int32_t>(2.0f * std::sqrt(area * 1.2732366f));
  C.LastRowWalked = row;
  StoreLayerSummaries(I,
                      {.baseDepthFeet = place.baseDepth,
                       .typeCode = layer.typeCode,
                       .sideTons = qs,
                       .stepDepthFeet = place.stepDepth,
                       .unitSideTsf = f,
                       .unitBaseTsf = qb / area},
                      j == 1, j == layer.steps);

  if (!walk.carryUnfloored && qs < 1e-10f) qs = 1e-10f;
}

// Hand-over to the length table: its first and last rows. The base of the
// last row must have two base diameters of walked rows below it.
void SetTableRows(bool loadMode) {
  const CaseGeometry& G = E.Geometry;
  CaseValues& C = E.Case;
  const int i0 = static_cast<int>(G.IgnoredBottomLength + G.BellHeight);
  C.FirstTableRow = NearestWhole(G.IgnoredBottomLength + G.BellHeight + G.IgnoredTopLength) + 1;
  const int deepest =
      loadMode && E.BoundaryCount >= 1 ? static_cast<int>(E.Layer.XBOT(E.BoundaryCount)) : C.LastRowWalked;
  C.LastTableRow = deepest - C.TwiceBaseDiameterRows - i0 - 1;
  if (C.LastTableRow < 0) WriteRecord(RuntimeFile, ProfileTooShort());
}

}  // namespace

void DepthStepLoop() {
  WritePredictedResultsHeading();

  CaseGeometry& G = E.Geometry;
  StepState& S = E.Step;
  G.IgnoredBottomLength = static_cast<float>(NearestWhole(G.IgnoredBottomLength));
  E.Switches.IgnoredTopInches = G.IgnoredTopLength * kInchesPerFoot;
  const CaseWalk walk = ReadCaseWalk();
  bool clayWarningWritten = false;
  float dragTons = 0.0f;  // side of the case's downdrag steps so far
  E.Case.LastRowWalked = 0;

  float runningDepth = G.IgnoredTopLength;
  for (int I = S.CurrentLayer; I <= E.BoundaryCount; ++I) {
    S.CurrentLayer = I;
    if (I < 2) continue;  // boundary 1 is the ground surface, never a layer
    if (!(E.Layer.XBOT(I) > G.IgnoredTopLength)) continue;
    const LayerWalk layer = ReadLayerWalk(I, runningDepth);
    for (int j = 1; j <= layer.steps; ++j) WalkStep(walk, layer, j, clayWarningWritten, dragTons);
    runningDepth = layer.bottom > G.IgnoredTopLength ? layer.bottom : G.IgnoredTopLength;
  }
  S.CurrentLayer = E.BoundaryCount + 1;
  SetTableRows(walk.loadMode);
}

}  // namespace tarvik
