// The "SOIL INFORMATION" section of the report: heading, layer loop, layer
// headers, the method lines under "AT THE TOP", the shared value-line layout,
// the LRFD factor lines, the clay strength warning, the closing note of the
// estimates and the temporary conversion of a layer to SI units for printing.
#include "capacity/echo/SoilEcho.h"

#include <initializer_list>
#include <string>

#include "capacity/Phases.h"
#include "run/ChannelTable.h"
#include "storage/EngineCommon.h"
#include "storage/UnitFactors.h"

namespace tarvik {
namespace soilecho {

// True only when the units code begins with the letters EN in either case; any other code selects
// the SI labels. The labels follow this code, while the conversion for printing in
// WriteSoilInformation follows IsSiRun.
bool UsesEnglishLabels() {
  const std::string code = E.UnitsCode.Full();
  return (code[0] == 'E' || code[0] == 'e') && (code[1] == 'N' || code[1] == 'n');
}

// Chooses the English or SI text of the pair on each call, so the choice follows the units code as
// it stands at that moment.
const EchoLabel& PickLabel(const EchoLabelPair& pair) { return UsesEnglishLabels() ? pair.english : pair.si; }

// ---------------------------------------------------------------- value lines

void EchoValueLine(const EchoLabel& label, float value) {
  // The label is followed by the value in scaled exponent form, with one digit before the point
  // and three after, in a ten-character field.
  static const RecordFormat kValueLine("(TR7,A,1P,E10.3)");
  WriteRecord(OutputReport, kValueLine, label.text, value);
}

void EchoValueLine(const EchoLabel& label, float value, std::string_view note) {
  // Same layout as the plain value line, with the note text written directly after the value on
  // the same line.
  static const RecordFormat kValueLineWithNote("(TR7,A,1P,E10.3,A)");
  WriteRecord(OutputReport, kValueLineWithNote, label.text, value, note);
}

void EchoNoLimitLine(const EchoLabel& label) {
  // The label is followed by the words No Limit in place of a number.
  static const RecordFormat kNoLimitLine("(TR7,A,' No Limit')");
  WriteRecord(OutputReport, kNoLimitLine, label.text);
}

// A blankLinesAfter of 1 leaves one blank line after the depth; any other value leaves two.
void EchoDepthLine(float depth, int blankLinesAfter) {
  static const EchoLabelPair kDepth{"DEPTH, FT                                         =",
                                    "DEPTH, M                                          ="};
  static const RecordFormat kDepthOneBlank("(TR7,A,1P,E10.3,/)");
  static const RecordFormat kDepthTwoBlanks("(TR7,A,1P,E10.3,/,/)");
  WriteRecord(OutputReport, blankLinesAfter == 1 ? kDepthOneBlank : kDepthTwoBlanks, PickLabel(kDepth).text, depth);
}

void EchoMaxLoadTransferLine(LayerEnd end, int layer) {
  static const EchoLabelPair kMaxLoadTransfer{"MAXIMUM LOAD TRANSFER FOR SOIL, LB/SQ FT          =",
                                              "MAXIMUM LOAD TRANSFER FOR SOIL, KN/SQ M           ="};
  // AtEnd takes the top or bottom member of each pair for the layer. A nonzero no-limit flag at
  // that end prints the No Limit line in place of the stored maximum.
  const int32_t noLimit = AtEnd(E.Layer.NoLimitTop, E.Layer.NoLimitBottom, end, layer);
  if (noLimit != 0)
    EchoNoLimitLine(PickLabel(kMaxLoadTransfer));
  else
    EchoValueLine(PickLabel(kMaxLoadTransfer),
                  AtEnd(E.Layer.MaxLoadTransferTop, E.Layer.MaxLoadTransferBottom, end, layer));
}

void AtTheBottomLine() {
  // One heading line with a blank line after it, laid out like the AT THE TOP line that closes
  // each layer header.
  static const RecordFormat kAtTheBottom("(TR7,'AT THE BOTTOM',/)");
  WriteRecord(OutputReport, kAtTheBottom);
}

// --------------------------------------------------------- method-line family

namespace {
// Each label is padded to the same width, so the equals signs of all value lines fall in one
// column.
const EchoLabel kKoLabel("LATERAL EARTH-PRESSURE COEFFICIENT - Ko           =");
const EchoLabel kBetaLabel("SKIN FRICTION COEFFICIENT- BETA                   =");
const EchoLabel kExponentLabel("PRECONSOLIDATION STRESS EXPONENT - M              =");
const EchoLabel kOcrLabel("OVER CONSOLIDATION RATIO - OCR                    =");
const EchoLabel kKOverKoLabel("FACTOR K/KO                                       =");
const EchoLabel kAlphaLabel("STRENGTH REDUCTION FACTOR-ALPHA                   =");
const EchoLabel kNcLabel("END BEARING COEFFICIENT-Nc                        =");
}  // namespace

void KoMethodLines(float ko) {
  static const RecordFormat kKoProcedure("(TR7,'SIDE FRICTION PROCEDURE: Ko METHOD')");
  WriteRecord(OutputReport, kKoProcedure);
  EchoValueLine(kKoLabel, ko);
}

void BetaMethodLines(float beta, const NoteCell& betaNote) {
  static const RecordFormat kBetaProcedure("(TR7,'SIDE FRICTION PROCEDURE, BETA METHOD')");
  WriteRecord(OutputReport, kBetaProcedure);
  BetaLine(beta, betaNote.Full());
}

// The exponent line appears only when withExponent is set. The OCR line carries its note, and the
// K/Ko line has none.
void Gec10MethodLines(bool withExponent, float exponent, float ocr, const NoteCell& ocrNote, float kOverKo) {
  static const RecordFormat kGec10Procedure("(TR7,'SIDE FRICTION PROCEDURE, FHWA GEC10 METHOD')");
  WriteRecord(OutputReport, kGec10Procedure);
  if (withExponent) EchoValueLine(kExponentLabel, exponent);
  EchoValueLine(kOcrLabel, ocr, ocrNote.Full());
  EchoValueLine(kKOverKoLabel, kOverKo);
}

void BetaLine(float beta, std::string_view note) { EchoValueLine(kBetaLabel, beta, note); }
void AlphaLine(float alpha, std::string_view note) { EchoValueLine(kAlphaLabel, alpha, note); }
void NcLine(float nc, std::string_view note) { EchoValueLine(kNcLabel, nc, note); }
void AlphaLineWithoutNote(float alpha) { EchoValueLine(kAlphaLabel, alpha); }
void NcLineWithoutNote(float nc) { EchoValueLine(kNcLabel, nc); }

// The exponent line is shown when either end of the layer holds a positive exponent. Zero or
// negative values at both ends leave it out of the GEC10 block.
bool SandGec10ShowsExponent(int layer) {
  return E.Layer.PreconsolidationExponentTop(layer) > 0.0f || E.Layer.PreconsolidationExponentBottom(layer) > 0.0f;
}

// ------------------------------------------------------------------ LRFD lines

void LrfdFactorLines(int layer) {
  // Writes the side and tip factors of the layer on two lines, with blank lines after them before
  // the next output.
  static const RecordFormat kLrfdLines(
      "(TR7,'LRFD RESISTANCE FACTOR (SIDE FRICTION)            =',1P,E10.3,/,"
      "TR7,'LRFD RESISTANCE FACTOR (TIP RESISTANCE)           =',E10.3,/,/)");
  WriteRecord(OutputReport, kLrfdLines, E.Layer.LrfdSideFactor(layer), E.Layer.LrfdTipFactor(layer));
}

namespace {

// ------------------------------------------------------------ layer headers

// Writes the header record group of the layer (header line, blank line,
// "AT THE TOP", blank line). A type code outside 1 to 12 gets none.
void WriteLayerHeader(int layer) {
  static const RecordFormat kSand("(TR5,'LAYER NO',I3,'----SAND',/,/,TR7,'AT THE TOP',/)");
  static const RecordFormat kClayFhwa1999("(TR5,'LAYER NO',I3,'----CLAY USING FHWA 1999',/,/,TR7,'AT THE TOP',/)");
  static const RecordFormat kClayGec10("(TR5,'LAYER NO',I3,'----CLAY USING FHWA GEC10 METHOD',/,/,TR7,'AT THE TOP',/)");
  static const RecordFormat kClayShale("(TR5,'LAYER NO',I3,'----CLAY SHALE',/,/,TR7,'AT THE TOP',/)");
  static const RecordFormat kStrongRock("(TR4,'LAYER NO',I3,'----STRONG ROCK',/,/,TR7,'AT THE TOP',/)");
  static const RecordFormat kDecomposedRock("(TR4,'LAYER NO',I3,'----DECOMPOSED ROCK',/,/,TR7,'AT THE TOP',/)");
  static const RecordFormat kWeakRock("(TR4,'LAYER NO',I3,'----WEAK ROCK',/,/,TR7,'AT THE TOP',/)");
  static const RecordFormat kGravellySand("(TR4,'LAYER NO',I3,'----GRAVELLEY SAND',/,/,TR7,'AT THE TOP',/)");
  static const RecordFormat kGravel("(TR4,'LAYER NO',I3,'----GRAVEL',/,/,TR7,'AT THE TOP',/)");
  static const RecordFormat kCfaSandColeman(
      "(TR5,'LAYER NO',I3,'----SAND FOR CFA PILES USING COLEMAN AND ARCEMENT METHOD',/,/,"
      "TR7,'AT THE TOP',/)");
  static const RecordFormat kCfaSandLpc(
      "(TR5,'LAYER NO',I3,'----SAND FOR CFA PILES USING EUROPEAN LPC METHOD',/,/,TR7,'AT THE TOP',/)");
  static const RecordFormat kCfaSandFhwa(
      "(TR5,'LAYER NO',I3,'----SAND FOR CFA PILES USING FHWA ONEIL AND REESE (1999) METHOD',/,/,"
      "TR7,'AT THE TOP',/)");
  static const RecordFormat kCfaClayColeman(
      "(TR5,'LAYER NO',I3,'----CLAY FOR CFA PILES USING COLEMAN AND ARCEMENT METHOD',/,/,"
      "TR7,'AT THE TOP',/)");
  static const RecordFormat kCfaClayLpc(
      "(TR5,'LAYER NO',I3,'----CLAY FOR CFA PILES USING EUROPEAN LPC METHOD',/,/,TR7,'AT THE TOP',/)");
  static const RecordFormat kCfaClayFhwa(
      "(TR5,'LAYER NO',I3,'----CLAY FOR CFA PILES USING FHWA ONEIL AND REESE (1999) METHOD',/,/,"
      "TR7,'AT THE TOP',/)");
  static const RecordFormat kUserSandModel(
      "(TR5,'LAYER NO',I3,'----USER DEFINED LAYER USING SAND MODEL FOR TZ AND QW CURVES',/,/,"
      "TR7,'AT THE TOP',/)");
  static const RecordFormat kUserClayModel(
      "(TR5,'LAYER NO',I3,'----USER DEFINED LAYER USING CLAY MODEL FOR TZ AND QW CURVES',/,/,"
      "TR7,'AT THE TOP',/)");

  const float type = E.Layer.KSOIL(layer);
  // Layer slots start at 2, so the printed layer number is the slot less one: slot 2 prints as
  // LAYER NO 1.
  const int32_t number = layer - 1;
  const RecordFormat* header = nullptr;
  if (type == SoilType::Sand) {
    header = &kSand;
  } else if (type == SoilType::Clay) {
    // A clay method of exactly 1 selects the FHWA 1999 header; any other value selects the GEC10
    // header.
    header = E.Layer.ClayMethod(layer) == 1.0f ? &kClayFhwa1999 : &kClayGec10;
  } else if (type == SoilType::ClayShale) {
    header = &kClayShale;
  } else if (type == SoilType::StrongRock || type == SoilType::StrongRockSideAndBase) {
    // Both strong-rock type codes print the same header.
    header = &kStrongRock;
  } else if (type == SoilType::DecomposedRock) {
    header = &kDecomposedRock;
  } else if (type == SoilType::WeakRock) {
    header = &kWeakRock;
  } else if (type == SoilType::GravellySand) {
    header = &kGravellySand;
  } else if (type == SoilType::Gravel) {
    header = &kGravel;
  } else if (type == SoilType::CfaSand) {
    const float method = E.Layer.CfaMethod(layer);
    // A method of 1 selects Coleman and Arcement, 2 selects the LPC method, and any other value
    // selects the FHWA 1999 header. The CFA clay branch below uses the same rule.
    header = method == 1.0f ? &kCfaSandColeman : method == 2.0f ? &kCfaSandLpc : &kCfaSandFhwa;
  } else if (type == SoilType::CfaClay) {
    const float method = E.Layer.CfaClayMethod(layer);
    header = method == 1.0f ? &kCfaClayColeman : method == 2.0f ? &kCfaClayLpc : &kCfaClayFhwa;
  } else if (type == SoilType::UserDefinedLayer) {
    // A user-defined model code of 1 uses the sand-model header; any other code uses the
    // clay-model header.
    header = E.Layer.UserDefinedModel(layer) == 1 ? &kUserSandModel : &kUserClayModel;
  }
  if (header != nullptr) WriteRecord(OutputReport, *header, number);
}

// The method lines right under "AT THE TOP".
void WriteTopMethodLines(int layer) {
  auto& L = E.Layer;
  const float type = L.KSOIL(layer);
  if (type == SoilType::Sand) {
    // A sand method other than 1, 2 or 3 writes no method line.
    const float method = L.SandMethod(layer);
    if (method == 1.0f) {
      KoMethodLines(L.MethodValueTop(layer));
    } else if (method == 2.0f) {
      BetaMethodLines(L.SideCoefficientTop(layer), NoteAt(layer, NoteBetaTop));
    } else if (method == 3.0f) {
      Gec10MethodLines(SandGec10ShowsExponent(layer), L.PreconsolidationExponentTop(layer), L.OcrTop(layer),
                       NoteAt(layer, NoteOcrTop), L.KOverKoTop(layer));
    }
  } else if ((type == SoilType::Clay && L.ClayMethod(layer) == 1.0f) || type == SoilType::ClayShale) {
    // FHWA 1999 clay and clay shale both print alpha from the side coefficient and Nc from the
    // shown Nc value, each with its top-end note.
    AlphaLine(L.SideCoefficientTop(layer), NoteAt(layer, NoteAlphaTop).Full());
    NcLine(L.NcShownTop(layer), NoteAt(layer, NoteNcTop).Full());
  } else if (type == SoilType::Clay) {
    // The GEC10 strength reduction factor is kept in the method-value pair.
    AlphaLine(L.MethodValueTop(layer), NoteAt(layer, NoteAlphaTop).Full());
    NcLine(L.NcShownTop(layer), NoteAt(layer, NoteNcTop).Full());
  } else if (type == SoilType::CfaSand) {
    const float method = L.CfaMethod(layer);
    // CFA sand and CFA clay write their method lines only for a method other than 1 or 2. The
    // Coleman and LPC methods get no line under AT THE TOP.
    if (method != 1.0f && method != 2.0f) BetaLine(L.SideCoefficientTop(layer), NoteAt(layer, NoteBetaTop).Full());
  } else if (type == SoilType::CfaClay) {
    const float method = L.CfaClayMethod(layer);
    if (method != 1.0f && method != 2.0f) {
      AlphaLine(L.SideCoefficientTop(layer), NoteAt(layer, NoteAlphaTop).Full());
      NcLine(L.NcShownTop(layer), NoteAt(layer, NoteNcTop).Full());
    }
  }
}

// Four warning lines and two blank lines for a clay whose strength may call
// for intermediate-geomaterial criteria.
void ClayStrengthWarning() {
  static const RecordFormat kWarning(
      "(TR7,'..........WARNING..........',/,"
      "TR7,'THE SHEAR STRENGTH OF THIS MATERIAL MAY BE TOO HIGH',/,"
      "TR7,'FOR USING CLAY CRITERIA. DESIGN AS INTERMEDIATE',/,"
      "TR7,'GEOMATERIAL IS RECOMMENDED.',/,/)");
  WriteRecord(OutputReport, kWarning);
}

// The note that explains the mark of the estimated values.
void EstimateNote() {
  static const RecordFormat kNote("(TR5,'(*) ESTIMATED BY THE PROGRAM BASED ON OTHER PARAMETERS')");
  WriteFreeForm(OutputReport);
  WriteRecord(OutputReport, kNote);
  WriteFreeForm(OutputReport);
}

// Print-units factors and their inverses (the internal-unit factors).

enum class PrintUnits { ToSi, BackToEnglish };

// Converts the layer's stored unit weights, stresses and depths to SI units
// in place so that the value blocks print them as they stand, and back after
// the layer. A value converted and converted back differs from the stored one
// at most in the last unit of single precision.
void SiPrintConversion(int layer, PrintUnits direction) {
  // Each factor is chosen by direction, and the back-to-English factors are the inverses of the SI
  // ones. Calling ToSi before printing and BackToEnglish after it returns the values to their
  // stored units.
  const bool toSi = direction == PrintUnits::ToSi;
  const float weight = toSi ? kKilonewtonsPerCubicMetrePerPcf : kPcfPerKilonewtonPerCubicMetre;
  const float stress = toSi ? kKilopascalsPerPsf : kPsfPerKilopascal;
  const float length = toSi ? kMetresPerFoot : kFeetPerMetre;
  auto& L = E.Layer;
  L.UnitWeightTop(layer) *= weight;
  L.UnitWeightBottom(layer) *= weight;
  // The ten stress members are scaled by one factor through pointers to their member arrays, each
  // at this layer's index only.
  for (LayerReal* stresses :
       {&L.UndrainedStrengthTop, &L.UndrainedStrengthBottom, &L.MaxLoadTransferTop, &L.MaxLoadTransferBottom,
        &L.MaxTipResistanceTop, &L.MaxTipResistanceBottom, &L.UnitSideFrictionTop, &L.UnitSideFrictionBottom,
        &L.UnitEndBearingTop, &L.UnitEndBearingBottom})
    (*stresses)(layer) *= stress;
  // The top and bottom depths and the copy of the bottom depth are scaled by the length factor;
  // other layers keep their stored values.
  L.XTOP(layer) *= length;
  L.XBOT(layer) *= length;
  L.BottomDepthCopy(layer) *= length;
}

}  // namespace
}  // namespace soilecho

void WriteSoilInformation() {
  using namespace soilecho;
  static const RecordFormat kHeading("(/,/,TR5,'SOIL INFORMATION',/,TR5,'---------------',/)");
  WriteRecord(Console, kHeading);
  WriteRecord(OutputReport, kHeading);

  // The counter is kept in the shared E.Step.CurrentLayer rather than in a local, and the block
  // writers called below take no layer argument. The loop covers slots 2 to BoundaryCount and
  // writes no layer when BoundaryCount is below 2.
  for (E.Step.CurrentLayer = 2; E.Step.CurrentLayer <= E.BoundaryCount; ++E.Step.CurrentLayer) {
    const int layer = E.Step.CurrentLayer;
    const float type = E.Layer.KSOIL(layer);
    // A type code strictly between 1 and 4 counts as clay-like. Only these types compute a
    // strength ratio; all others keep 0 and never get the warning.
    const bool clayLike = type > 1.0f && type < 4.0f;
    // Decided on the top strength in psf, before any conversion for printing.
    const float strengthRatio = clayLike ? E.Layer.UndrainedStrengthTop(layer) * kAtmospheresPerPsfClayCriteria : 0.0f;
    const bool siRun = IsSiRun();

    // In SI runs the layer's stored values are converted in place for printing and are restored
    // after its blocks are written.
    if (siRun) SiPrintConversion(layer, PrintUnits::ToSi);

    WriteLayerHeader(layer);
    WriteTopMethodLines(layer);

    // Types below 4 get the sand and clay value blocks, then the LRFD factors when LRFD is on,
    // then the strength warning when the ratio reaches 2.5 for clay or clay shale. All other types
    // get the rock blocks followed by the gravel, CFA and user-defined blocks.
    if (type < 4.0f) {
      WriteSandClayBlocks();
      if (E.Run.LrfdSwitch == 1) LrfdFactorLines(layer);
      if ((type == SoilType::Clay || type == SoilType::ClayShale) && strengthRatio >= 2.5f) ClayStrengthWarning();
    } else {
      WriteRockBlocks();
      WriteGravelCfaUserBlocks();
    }

    if (siRun) {
      SiPrintConversion(layer, PrintUnits::BackToEnglish);
      // Once the layer is converted back, its rock values are also converted to English units;
      // this happens only in SI runs.
      ConvertRockValuesToEnglish(layer);
    }
  }

  // The estimate note is written once, after the last layer, when the estimate flag is 1.
  if (E.Run.EstimateFlag == 1) EstimateNote();
}

}  // namespace tarvik
