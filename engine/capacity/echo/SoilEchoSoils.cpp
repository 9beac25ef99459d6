// Value blocks of sand, clay and clay-shale layers in the soil information
// echo: the top block, "AT THE BOTTOM", the bottom method lines and the
// bottom block. A type code below 4 other than sand and clay prints in the
// clay-shale layout.
#include "capacity/echo/SoilEcho.h"
#include "run/ChannelTable.h"
#include "storage/EngineCommon.h"
#include "storage/UnitFactors.h"

namespace tarvik::soilecho {
namespace {

const EchoLabel kFrictionAngle("INTERNAL FRICTION ANGLE, DEG.                     =");
const EchoLabelPair kCiucStrength{"CIUC STRENGTH, LB/SQ FT                           =",
                                  "CIUC STRENGTH, KN/SQ M                            ="};

enum class BlockLayout { Sand, ClayFhwa1999, ClayGec10, ClayShale };

BlockLayout LayoutOf(int layer) {
  const float type = E.Layer.KSOIL(layer);
  if (type == SoilType::Sand) return BlockLayout::Sand;
  if (type == SoilType::Clay)
    return E.Layer.ClayMethod(layer) == 1.0f ? BlockLayout::ClayFhwa1999 : BlockLayout::ClayGec10;
  return BlockLayout::ClayShale;
}

void TestTypeLine(float testType) {
  static const RecordFormat kCiuc("(TR7,'TYPE OF TEST                                      = CIUC ')");
  static const RecordFormat kUc("(TR7,'TYPE OF TEST                                      = UC ')");
  static const RecordFormat kUu("(TR7,'TYPE OF TEST                                      = UU ')");
  WriteRecord(OutputReport, testType == 1.0f ? kCiuc : testType == 2.0f ? kUc : kUu);
}

// The CIUC strength is held in psf in both unit systems; an SI run prints it
// in kPa. English runs mark it when it was derived from a UC or UU test.
void CiucStrengthLine(float ciucStrength, float testType) {
  if (UsesEnglishLabels()) {
    if (testType != 1.0f)
      EchoValueLine(kCiucStrength.english, ciucStrength, "  (*)");
    else
      EchoValueLine(kCiucStrength.english, ciucStrength);
  } else {
    const float printed = ciucStrength * kKilopascalsPerPsf;
    EchoValueLine(kCiucStrength.si, printed);
  }
}

// One value block (top or bottom) of the layer, closed by its blank lines.
void ValueBlock(int layer, LayerEnd end) {
  auto& L = E.Layer;
  const BlockLayout layout = LayoutOf(layer);
  const float undrained = AtEnd(L.UndrainedStrengthTop, L.UndrainedStrengthBottom, end, layer);
  const float blowCount = AtEnd(L.BlowCountTop, L.BlowCountBottom, end, layer);
  const float unitWeight = AtEnd(L.UnitWeightTop, L.UnitWeightBottom, end, layer);
  const float depth = end == LayerEnd::Top ? L.XTOP(layer) : L.XBOT(layer);

  if (layout == BlockLayout::Sand) {
    const bool noFrictionAngle = L.SandMethod(layer) == 2.0f && L.DesignFrictionAngleTop(layer) <= 0.0f &&
                                 L.DesignFrictionAngleBottom(layer) <= 0.0f;
    if (!noFrictionAngle)
      EchoValueLine(kFrictionAngle, AtEnd(L.DesignFrictionAngleTop, L.DesignFrictionAngleBottom, end, layer),
                    NoteAt(layer, end == LayerEnd::Top ? NoteFrictionAngleTop : NoteFrictionAngleBottom).Full());
    EchoValueLine(kBlowCountLabel, blowCount);
  } else if (layout == BlockLayout::ClayGec10) {
    const float testType = AtEnd(L.TestTypeTop, L.TestTypeBottom, end, layer);
    EchoValueLine(PickLabel(kUndrainedStrengthLabels), undrained);
    TestTypeLine(testType);
    CiucStrengthLine(AtEnd(L.CiucStrengthTop, L.CiucStrengthBottom, end, layer), testType);
  } else {
    EchoValueLine(PickLabel(kUndrainedStrengthLabels), undrained);
    EchoValueLine(kBlowCountLabel, blowCount);
  }
  EchoValueLine(PickLabel(kUnitWeightLabels), unitWeight);
  EchoMaxLoadTransferLine(end, layer);
  EchoDepthLine(depth, layout == BlockLayout::Sand ? 1 : 2);
}

// The method lines under "AT THE BOTTOM".
void BottomMethodLines(int layer) {
  auto& L = E.Layer;
  const float type = L.KSOIL(layer);
  if (type == SoilType::Sand) {
    const float method = L.SandMethod(layer);
    if (method == 1.0f) {
      KoMethodLines(L.MethodValueBottom(layer));
    } else if (method == 2.0f) {
      BetaMethodLines(L.SideCoefficientBottom(layer), NoteAt(layer, NoteBetaBottom));
    } else if (method == 3.0f) {
      Gec10MethodLines(SandGec10ShowsExponent(layer), L.PreconsolidationExponentBottom(layer), L.OcrBottom(layer),
                       NoteAt(layer, NoteOcrBottom), L.KOverKoBottom(layer));
    }
  } else if ((type == SoilType::Clay && L.ClayMethod(layer) == 1.0f) || type == SoilType::ClayShale) {
    AlphaLine(L.SideCoefficientBottom(layer), NoteAt(layer, NoteAlphaBottom).Full());
    NcLine(L.NcShownBottom(layer), NoteAt(layer, NoteNcBottom).Full());
  } else if (type == SoilType::Clay) {
    // GEC10 clay: the strength reduction factor kept in the method-value
    // pair; SI runs print these two lines without their note cells.
    if (UsesEnglishLabels()) {
      AlphaLine(L.MethodValueBottom(layer), NoteAt(layer, NoteAlphaBottom).Full());
      NcLine(L.NcShownBottom(layer), NoteAt(layer, NoteNcBottom).Full());
    } else {
      AlphaLineWithoutNote(L.MethodValueBottom(layer));
      NcLineWithoutNote(L.NcShownBottom(layer));
    }
  }
}

}  // namespace

void WriteSandClayBlocks() {
  const int layer = E.Step.CurrentLayer;
  ValueBlock(layer, LayerEnd::Top);
  AtTheBottomLine();
  BottomMethodLines(layer);
  ValueBlock(layer, LayerEnd::Bottom);
}

}  // namespace tarvik::soilecho
