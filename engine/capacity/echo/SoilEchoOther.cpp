// Value blocks of gravelly sand and gravel (which also fix their side-friction
// method to the beta method for the depth loop), of the CFA sand and CFA clay
// layers by their CFA method, and of user-defined layers.
#include "capacity/echo/SoilEcho.h"
#include "run/ChannelTable.h"
#include "storage/EngineCommon.h"
#include "storage/UnitFactors.h"

namespace tarvik::soilecho {
namespace {

// The English label of this pair ends in LB/SQ FT and the SI label in KN/SQ M; PickLabel chooses
// between them by the run's units code.
const EchoLabelPair kConeResistance{"QC, FROM CONE PENETRATION DATA LB/SQ FT           =",
                                    "QC, FROM CONE PENETRATION DATA KN/SQ M            ="};

// Selects the layer table's XTOP for the top block and XBOT for the bottom block; every block in
// this file closes with this depth.
float DepthAt(int layer, LayerEnd end) { return end == LayerEnd::Top ? E.Layer.XTOP(layer) : E.Layer.XBOT(layer); }

void UnitWeightLine(int layer, LayerEnd end) {
  // The unit weight is printed as stored, with no conversion, under the label for the run's units.
  EchoValueLine(PickLabel(kUnitWeightLabels), AtEnd(E.Layer.UnitWeightTop, E.Layer.UnitWeightBottom, end, layer));
}

// The cone resistance is held in psf in both unit systems; an SI run prints
// it in kPa and leaves the stored value as it is.
void ConeResistanceLine(int layer, LayerEnd end) {
  float printed = AtEnd(E.Layer.ConeResistanceTop, E.Layer.ConeResistanceBottom, end, layer);
  // The factor is applied to the local copy only, so the psf value in the layer table is still
  // what later code reads.
  if (!UsesEnglishLabels()) printed *= kKilopascalsPerPsf;
  EchoValueLine(PickLabel(kConeResistance), printed);
}

// ------------------------------------------------------ gravelly sand, gravel

void GravelValueBlock(int layer, LayerEnd end) {
  // The block prints, in order, the blow count, the unit weight, the maximum load transfer or " No
  // Limit", and the depth followed by two blank lines.
  EchoValueLine(kBlowCountLabel, AtEnd(E.Layer.BlowCountTop, E.Layer.BlowCountBottom, end, layer));
  UnitWeightLine(layer, end);
  EchoMaxLoadTransferLine(end, layer);
  EchoDepthLine(DepthAt(layer, end), 2);
}

// The two warnings are tested separately, so one layer can print both: a top of 60 is over 50 and
// a bottom of 20 is at most 25.
void GravelBlowCountWarnings(int layer) {
  // A blow count is at most 1000 (LayerValueLimits.cpp): F8.2 holds it.
  static const RecordFormat kHighBlowCount(
      "(TR7,'                     WARNING MESSAGE                ',/,"
      "TR7,59('-'),/,"
      "TR7,'             BLOWS PER FOOT IS = ',F8.2,' AT TOP',/,"
      "TR7,'             BLOWS PER FOOT IS = ',F8.2,' AT BOTTOM',/,"
      "TR7,'UNIT TIP RESISTANCE IS LIMITED TO 30 TSF IF SPT-N IS OVER 50',/,"
      "TR7,'LOADING TEST IS RECOMMENDED FOR USING HIGHER VALUE.',/,/)");
  // The low warning fires when either end is at most 25, even if the other end is high.
  static const RecordFormat kLowBlowCount(
      "(/,TR7,'*****************WARNING*********************',/,"
      "TR7,'             BLOWS PER FOOT IS = ',F8.2,' AT TOP',/,"
      "TR7,'             BLOWS PER FOOT IS = ',F8.2,' AT BOTTOM',/,"
      "TR7,'Blow counts should be greater than 25 for this criterion.',/,"
      "TR7,'Select other soil criteria and do not use this output data.')");
  const float top = E.Layer.BlowCountTop(layer);
  const float bottom = E.Layer.BlowCountBottom(layer);
  // The test is strict: a blow count of exactly 50 at both ends prints no high warning.
  if (top > 50.0f || bottom > 50.0f) WriteRecord(OutputReport, kHighBlowCount, top, bottom);
  if (top <= 25.0f || bottom <= 25.0f) WriteRecord(OutputReport, kLowBlowCount, top, bottom);
}

void GravelBlocks(int layer) {
  static const RecordFormat kBetaProcedure("(TR7,'SIDE FRICTION PROCEDURE, BETA METHOD')");
  // Gravels have no method record: the depth loop takes their side friction
  // by the beta method.
  E.Layer.SandMethod(layer) = 2.0f;

  // The procedure line and beta line come before each value block; the top block uses
  // MethodValueTop and the bottom block uses MethodValueBottom, with the same GravelBeta note on
  // both.
  WriteRecord(OutputReport, kBetaProcedure);
  BetaLine(E.Layer.MethodValueTop(layer), E.Notes.GravelBeta.Full());
  GravelValueBlock(layer, LayerEnd::Top);
  AtTheBottomLine();
  WriteRecord(OutputReport, kBetaProcedure);
  BetaLine(E.Layer.MethodValueBottom(layer), E.Notes.GravelBeta.Full());
  GravelValueBlock(layer, LayerEnd::Bottom);
  // The LRFD lines print only when LrfdSwitch is exactly 1, and they come before the blow-count
  // warnings.
  if (E.Run.LrfdSwitch == 1) LrfdFactorLines(layer);
  GravelBlowCountWarnings(layer);
}

// ----------------------------------------------------------------- CFA sand

void CfaSandValueBlock(int layer, LayerEnd end) {
  // Under method 1, a soil kind of exactly 1.0 prints SAND and any other value prints SILT.
  static const RecordFormat kSand("(TR7,'SOIL TYPE                                         = SAND')");
  static const RecordFormat kSilt("(TR7,'SOIL TYPE                                         = SILT')");
  auto& L = E.Layer;
  // The CFA method is a code held in a real and is compared for exact equality with 1, 2 and 3.
  const float method = L.CfaMethod(layer);
  if (method == 2.0f) {
    // Method 2 prints cone resistance in place of the blow count; method 1 prints the blow count
    // plus the soil-type line; any other method prints the blow count alone.
    ConeResistanceLine(layer, end);
  } else {
    EchoValueLine(kBlowCountLabel, AtEnd(L.BlowCountTop, L.BlowCountBottom, end, layer));
    if (method == 1.0f)
      WriteRecord(OutputReport, AtEnd(L.CfaSoilKindTop, L.CfaSoilKindBottom, end, layer) == 1.0f ? kSand : kSilt);
  }
  UnitWeightLine(layer, end);
  EchoMaxLoadTransferLine(end, layer);
  // Methods 1 and 2 end the block with two blank lines and any other method with one; for example,
  // method 3 leaves one blank line.
  EchoDepthLine(DepthAt(layer, end), method == 1.0f || method == 2.0f ? 2 : 1);
}

void CfaSandBlocks(int layer) {
  CfaSandValueBlock(layer, LayerEnd::Top);
  AtTheBottomLine();
  // Only method 3 prints a beta line, and only above the bottom block, using the bottom side
  // coefficient and that layer's own beta note cell.
  if (E.Layer.CfaMethod(layer) == 3.0f)
    BetaLine(E.Layer.SideCoefficientBottom(layer), NoteAt(layer, NoteBetaBottom).Full());
  CfaSandValueBlock(layer, LayerEnd::Bottom);
}

// ----------------------------------------------------------------- CFA clay

void CfaClayValueBlock(int layer, LayerEnd end) {
  auto& L = E.Layer;
  const float method = L.CfaClayMethod(layer);
  // Method 2 shows cone resistance; otherwise the undrained strength is shown, and the blow count
  // is added for every method other than 1.
  if (method == 2.0f) {
    ConeResistanceLine(layer, end);
  } else {
    EchoValueLine(PickLabel(kUndrainedStrengthLabels),
                  AtEnd(L.UndrainedStrengthTop, L.UndrainedStrengthBottom, end, layer));
    if (method != 1.0f) EchoValueLine(kBlowCountLabel, AtEnd(L.BlowCountTop, L.BlowCountBottom, end, layer));
  }
  UnitWeightLine(layer, end);
  EchoMaxLoadTransferLine(end, layer);
  EchoDepthLine(DepthAt(layer, end), 2);
}

void CfaClayBlocks(int layer) {
  CfaClayValueBlock(layer, LayerEnd::Top);
  AtTheBottomLine();
  // Under method 3, the alpha and Nc lines of the bottom end go between "AT THE BOTTOM" and the
  // bottom block.
  if (E.Layer.CfaClayMethod(layer) == 3.0f) {
    AlphaLine(E.Layer.SideCoefficientBottom(layer), NoteAt(layer, NoteAlphaBottom).Full());
    NcLine(E.Layer.NcShownBottom(layer), NoteAt(layer, NoteNcBottom).Full());
  }
  CfaClayValueBlock(layer, LayerEnd::Bottom);
}

// ------------------------------------------------------------- user-defined

void UserDefinedValueBlock(int layer, LayerEnd end) {
  static const EchoLabelPair kUnitSideFriction{"UNIT SIDE FRICTION, LB/SQ FT                      =",
                                               "UNIT SIDE FRICTION, KN/SQ M                       ="};
  static const EchoLabelPair kUnitEndBearing{"UNIT END BEARING, LB/SQ FT                        =",
                                             "UNIT END BEARING, KN/SQ M                         ="};
  static const EchoLabelPair kMaxLoadTransfer{"MAXIMUM LOAD TRANSFER FOR SOIL, LB/SQ FT          =",
                                              "MAXIMUM LOAD TRANSFER FOR SOIL, KN/SQ M           ="};
  auto& L = E.Layer;
  // The block prints, in order, unit weight, unit side friction, unit end bearing, the optional
  // load-transfer line, and the depth.
  UnitWeightLine(layer, end);
  EchoValueLine(PickLabel(kUnitSideFriction), AtEnd(L.UnitSideFrictionTop, L.UnitSideFrictionBottom, end, layer));
  EchoValueLine(PickLabel(kUnitEndBearing), AtEnd(L.UnitEndBearingTop, L.UnitEndBearingBottom, end, layer));
  // Without a given limit the line is left out altogether.
  if (AtEnd(L.NoLimitTop, L.NoLimitBottom, end, layer) == 0)
    EchoValueLine(PickLabel(kMaxLoadTransfer), AtEnd(L.MaxLoadTransferTop, L.MaxLoadTransferBottom, end, layer));
  EchoDepthLine(DepthAt(layer, end), 2);
}

void UserDefinedBlocks(int layer) {
  UserDefinedValueBlock(layer, LayerEnd::Top);
  AtTheBottomLine();
  UserDefinedValueBlock(layer, LayerEnd::Bottom);
  // User-defined layers have no warnings; the LRFD lines, if any, close the layer.
  if (E.Run.LrfdSwitch == 1) LrfdFactorLines(layer);
}

}  // namespace

// The layer comes from E.Step.CurrentLayer; the type code is a real compared exactly, and a code
// outside these types writes nothing.
void WriteGravelCfaUserBlocks() {
  const int layer = E.Step.CurrentLayer;
  const float type = E.Layer.KSOIL(layer);
  if (type == SoilType::GravellySand || type == SoilType::Gravel)
    GravelBlocks(layer);
  else if (type == SoilType::CfaSand)
    CfaSandBlocks(layer);
  else if (type == SoilType::CfaClay)
    CfaClayBlocks(layer);
  else if (type == SoilType::UserDefinedLayer)
    UserDefinedBlocks(layer);
}

}  // namespace tarvik::soilecho
