// Value blocks of rock layers in the soil information echo: strong rock
// (also the strong rock with side and base resistance), decomposed rock with
// its stored K/Ko and delta/phi defaults and its printed modulus estimate,
// and weak rock; and the one-time conversion of an SI run's rock strengths
// and lengths to English units at the end of each layer's echo.
#include <cmath>

#include "capacity/echo/SoilEcho.h"
#include "run/ChannelTable.h"
#include "storage/EngineCommon.h"
#include "storage/UnitFactors.h"

namespace tarvik::soilecho {
namespace {

// This strength label is shared by the strong-rock and weak-rock blocks.
const EchoLabelPair kRockStrength{"UNIAXIAL COMPRESSION STRENGTH OF ROCK,LB/SQ FT    =",
                                  "UNIAXIAL COMPRESSION STRENGTH OF ROCK,KN/SQ M     ="};
const EchoLabelPair kRockModulus{"ELASTIC MODULUS FOR THE INTACT ROCK, LB/SQ IN.    =",
                                 "ELASTIC MODULUS FOR THE INTACT ROCK, KN/SQ M      ="};
// RQD is a percentage, so a single label serves both unit systems.
const EchoLabel kRqd("ROCK QUALITY DESIGNATION (RQD) %                  =");

// ------------------------------------------------------------- strong rock

void StrongRockBlock(int layer, LayerEnd end) {
  static const EchoLabelPair kSocket{"DIAMETER OF SOCKET, FT                            =",
                                     "DIAMETER OF SOCKET,M                              ="};
  static const EchoLabelPair kSpacing{"SPACING OF DISCONTINUITIES,FT                     =",
                                      "SPACING OF DISCONTINUITIES,M                      ="};
  static const EchoLabelPair kThickness{"THICKNESS OF INDIVIDUAL DISCONTINUITIES,FT        =",
                                        "THICKNESS OF INDIVIDUAL DISCONTINUITIES,M         ="};
  static const EchoLabelPair kConcreteStrength{"UNIAXIAL COMPRESSION STRENGTH OF CONCRETE,LB/SQ FT=",
                                               "UNIAXIAL COMPRESSION STRENGTH OF CONCRETE,KN/SQ M ="};
  auto& L = E.Layer;
  // The values print as stored; the SI strengths and lengths here are still in kN/sq m and m,
  // because ConvertRockValuesToEnglish runs only after the layer's echo.
  EchoValueLine(PickLabel(kSocket), AtEnd(L.SocketDiameterTop, L.SocketDiameterBottom, end, layer));
  EchoValueLine(PickLabel(kSpacing), AtEnd(L.DiscontinuitySpacingTop, L.DiscontinuitySpacingBottom, end, layer));
  EchoValueLine(PickLabel(kThickness), AtEnd(L.DiscontinuityThicknessTop, L.DiscontinuityThicknessBottom, end, layer));
  EchoValueLine(PickLabel(kRockStrength), AtEnd(L.RockStrengthTop, L.RockStrengthBottom, end, layer));
  EchoValueLine(PickLabel(kConcreteStrength), AtEnd(L.ConcreteStrengthTop, L.ConcreteStrengthBottom, end, layer));
  EchoValueLine(PickLabel(kRockModulus), AtEnd(L.RockModulusTop, L.RockModulusBottom, end, layer));
  EchoValueLine(kRqd, AtEnd(L.RqdTop, L.RqdBottom, end, layer));
  EchoValueLine(PickLabel(kUnitWeightLabels), AtEnd(L.UnitWeightTop, L.UnitWeightBottom, end, layer));
  // The strong-rock block prints no maximum-load-transfer line; after the unit weight it goes
  // straight to the depth and two blank lines.
  EchoDepthLine(end == LayerEnd::Top ? L.XTOP(layer) : L.XBOT(layer), 2);
}

// --------------------------------------------------------------- weak rock

void WeakRockBlock(int layer, LayerEnd end) {
  static const EchoLabelPair kSocket{"DIAMETER OF SOCKET, FT                            =",
                                     "DIAMETER OF SOCKET, M                             ="};
  static const EchoLabelPair kSlump{"SLUMP OF CONCRETE, IN                             =",
                                    "SLUMP OF CONCRETE, M                              ="};
  static const EchoLabel kInterfaceAngle("ANGLE OF INTERFACE FRICTION, DEG.                 =");
  auto& L = E.Layer;
  // The weak-rock block prints the socket, slump, interface angle, strength, modulus, RQD and unit
  // weight; it has no load-transfer line.
  EchoValueLine(PickLabel(kSocket), AtEnd(L.SocketDiameterTop, L.SocketDiameterBottom, end, layer));
  EchoValueLine(PickLabel(kSlump), AtEnd(L.SlumpTop, L.SlumpBottom, end, layer));
  EchoValueLine(kInterfaceAngle, AtEnd(L.InterfaceFrictionAngleTop, L.InterfaceFrictionAngleBottom, end, layer));
  EchoValueLine(PickLabel(kRockStrength), AtEnd(L.RockStrengthTop, L.RockStrengthBottom, end, layer));
  EchoValueLine(PickLabel(kRockModulus), AtEnd(L.RockModulusTop, L.RockModulusBottom, end, layer));
  EchoValueLine(kRqd, AtEnd(L.RqdTop, L.RqdBottom, end, layer));
  EchoValueLine(PickLabel(kUnitWeightLabels), AtEnd(L.UnitWeightTop, L.UnitWeightBottom, end, layer));
  EchoDepthLine(end == LayerEnd::Top ? L.XTOP(layer) : L.XBOT(layer), 2);
}

// ---------------------------------------------------------- decomposed rock

// The six note cells shared by every decomposed-rock layer.
enum DecomposedCell : int {
  // The cells run from 1 to 6 without gaps, because DecomposedRockBlocks clears them by counting
  // from ModulusTopCell to DeltaOverPhiBottomCell.
  ModulusTopCell = 1,
  ModulusBottomCell,
  KOverKoTopCell,
  KOverKoBottomCell,
  DeltaOverPhiTopCell,
  DeltaOverPhiBottomCell
};

// Any value below this, including zero and negatives, counts as not given.
constexpr float kNotGiven = 0.001f;

void MarkDecomposedEstimate(DecomposedCell cell) {
  E.Notes.DecomposedRock(cell).Assign("(*)");
  // EstimateFlag is set for the whole run and nothing here clears it.
  E.Run.EstimateFlag = 1;
}

// A K/Ko or delta/phi factor below 0.001 is replaced by its default and
// stays so for the decomposed-rock methods.
void ApplyFactorDefault(float& factor, float defaultValue, DecomposedCell cell) {
  // The factor is a reference into the layer table, so the default is stored; for example, a top
  // K/Ko of 0 becomes 0.75 and cell 3 shows "(*)".
  if (factor < kNotGiven) {
    factor = defaultValue;
    MarkDecomposedEstimate(cell);
  }
}

// The modulus shown for one end: as read, or, when below 0.001, estimated
// from the blow count of that end (printed only; the stored modulus keeps
// the value read).
float ModulusForPrinting(float modulus, float blowCount, DecomposedCell cell) {
  if (modulus < kNotGiven) {
    const float coefficient = UsesEnglishLabels() ? 323.4f : 2228.6f;  // lb/sq in or kN/sq m
    // With a blow count of 10, 10^0.82 is about 6.607, so the English estimate is about 2137 lb/sq
    // in and the SI estimate about 14720 kN/sq m.
    modulus = coefficient * std::pow(blowCount, 0.82f);
    MarkDecomposedEstimate(cell);
  }
  return modulus;
}

void DecomposedValueLineWithCell(const EchoLabel& label, float value, DecomposedCell cell) {
  // This prints the same value line as EchoValueLine, then two blanks and the decomposed-rock note
  // cell text.
  static const RecordFormat kValueLineWithCell("(TR7,A,1P,E10.3,'  ',A)");
  WriteRecord(OutputReport, kValueLineWithCell, label.text, value, E.Notes.DecomposedRock(cell).Full());
}

void DecomposedRockBlock(int layer, LayerEnd end, float printedModulus) {
  static const EchoLabelPair kModulus{"ELASTIC MODULUS OF GRAVEL, LB/SQ IN               =",
                                      "ELASTIC MODULUS OF GRAVEL, KN/SQ M                ="};
  static const EchoLabel kPoisson("POISSON RATIO OF GRAVEL                           =");
  static const EchoLabel kKOverKo("K/Ko FACTOR                                       =");
  static const EchoLabel kDeltaOverPhi("DELTA/PHI FACTOR                                  =");
  auto& L = E.Layer;
  const bool top = end == LayerEnd::Top;
  // The modulus line shows the printedModulus argument, which may be an estimate, rather than the
  // stored modulus.
  DecomposedValueLineWithCell(PickLabel(kModulus), printedModulus, top ? ModulusTopCell : ModulusBottomCell);
  EchoValueLine(kPoisson, AtEnd(L.PoissonRatioTop, L.PoissonRatioBottom, end, layer));
  EchoValueLine(kBlowCountLabel, AtEnd(L.BlowCountTop, L.BlowCountBottom, end, layer));
  EchoValueLine(PickLabel(kUnitWeightLabels), AtEnd(L.UnitWeightTop, L.UnitWeightBottom, end, layer));
  // Because the defaults were already written into the layer table, this line shows 0.75 or 1.0
  // wherever a factor was not given.
  DecomposedValueLineWithCell(kKOverKo, AtEnd(L.KOverKoFactorTop, L.KOverKoFactorBottom, end, layer),
                              top ? KOverKoTopCell : KOverKoBottomCell);
  DecomposedValueLineWithCell(kDeltaOverPhi, AtEnd(L.DeltaOverPhiTop, L.DeltaOverPhiBottom, end, layer),
                              top ? DeltaOverPhiTopCell : DeltaOverPhiBottomCell);
  EchoMaxLoadTransferLine(end, layer);
  EchoDepthLine(top ? L.XTOP(layer) : L.XBOT(layer), 2);
}

void DecomposedRockBlocks(int layer) {
  auto& L = E.Layer;
  // Each call sets all six cells back to three blanks, so "(*)" marks from an earlier
  // decomposed-rock layer do not carry over.
  for (int cell = ModulusTopCell; cell <= DeltaOverPhiBottomCell; ++cell) E.Notes.DecomposedRock(cell).Assign("   ");

  // The defaults must be applied before the blocks print, so that both the printed values and
  // their cells reflect them.
  ApplyFactorDefault(L.KOverKoFactorTop(layer), 0.75f, KOverKoTopCell);
  ApplyFactorDefault(L.KOverKoFactorBottom(layer), 0.75f, KOverKoBottomCell);
  ApplyFactorDefault(L.DeltaOverPhiTop(layer), 1.0f, DeltaOverPhiTopCell);
  ApplyFactorDefault(L.DeltaOverPhiBottom(layer), 1.0f, DeltaOverPhiBottomCell);

  // Both ends are estimated before any printing, so both modulus cells are already set when the
  // top block is written.
  const float modulusTop = ModulusForPrinting(L.RockModulusTop(layer), L.BlowCountTop(layer), ModulusTopCell);
  const float modulusBottom =
      ModulusForPrinting(L.RockModulusBottom(layer), L.BlowCountBottom(layer), ModulusBottomCell);

  DecomposedRockBlock(layer, LayerEnd::Top, modulusTop);
  AtTheBottomLine();
  DecomposedRockBlock(layer, LayerEnd::Bottom, modulusBottom);
}

}  // namespace

void WriteRockBlocks() {
  const int layer = E.Step.CurrentLayer;
  const float type = E.Layer.KSOIL(layer);
  if (type == SoilType::StrongRock || type == SoilType::StrongRockSideAndBase) {
    StrongRockBlock(layer, LayerEnd::Top);
    AtTheBottomLine();
    StrongRockBlock(layer, LayerEnd::Bottom);
  } else if (type == SoilType::DecomposedRock) {
    DecomposedRockBlocks(layer);
  } else if (type == SoilType::WeakRock) {
    WeakRockBlock(layer, LayerEnd::Top);
    AtTheBottomLine();
    WeakRockBlock(layer, LayerEnd::Bottom);
  } else {
    // An unrecognized type returns early and so skips the LRFD lines.
    return;
  }
  // The LRFD lines print only when LrfdSwitch is exactly 1, after the bottom block of every rock
  // family.
  if (E.Run.LrfdSwitch == 1) LrfdFactorLines(layer);
}

void ConvertRockValuesToEnglish(int layer) {
  auto& L = E.Layer;
  // The values are scaled in place; only the two strengths, the two discontinuity lengths and the
  // socket diameter change, while modulus, RQD, slump and unit weight keep the units they were
  // read in.
  L.RockStrengthTop(layer) *= kPsfPerKilopascal;
  L.RockStrengthBottom(layer) *= kPsfPerKilopascal;
  L.ConcreteStrengthTop(layer) *= kPsfPerKilopascal;
  L.ConcreteStrengthBottom(layer) *= kPsfPerKilopascal;
  L.DiscontinuitySpacingTop(layer) *= kFeetPerMetre;
  L.DiscontinuitySpacingBottom(layer) *= kFeetPerMetre;
  L.DiscontinuityThicknessTop(layer) *= kFeetPerMetre;
  L.DiscontinuityThicknessBottom(layer) *= kFeetPerMetre;
  L.SocketDiameterTop(layer) *= kFeetPerMetre;
  L.SocketDiameterBottom(layer) *= kFeetPerMetre;
}

}  // namespace tarvik::soilecho
