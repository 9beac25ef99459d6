// The case loop: one pass per analysis case (one diameter at one length or
// downdrag depth, for the single pile or for the pile group). Each case sets
// up its geometry, writes its header and shaft block, opens the per-case
// scratch file and runs the depth step loop and the length table; then the
// loop steps to the next diameter, length, downdrag depth or group pass.
#include <cmath>
#include <cstdint>

#include "capacity/BellGeometry.h"
#include "capacity/CaseHandOver.h"
#include "capacity/CaseSeries.h"
#include "capacity/Phases.h"
#include "capacity/input/LimitedLineFormats.h"
#include "correlations/Correlations.h"
#include "rock/RockMethods.h"
#include "run/ChannelTable.h"
#include "storage/EngineCommon.h"
#include "storage/RecordFormat.h"
#include "storage/UnitFactors.h"

namespace tarvik {

namespace {

CaseStepsReplacement gCaseStepsForTesting = nullptr;

// Constants of the loop, formed once from the run's pi.
struct LoopConstants {
  float pi;
  float quarterPi;
  float thirdPi;
  float hundredthPi;
  float steelFactor;       // 0.36 pi: one percent steel in sq in from D in ft
  float groupSteelFactor;  // 0.36 pi N
};

// Per-case values that the shaft block needs beside the stored geometry.
struct CaseLocals {
  float singleBaseDiameter;  // Db of the single pile (the bell's, if any), ft
};

int32_t TruncateToInt32(float value) {
  if (!(value > -2147483648.0f)) return INT32_MIN;
  if (!(value < 2147483648.0f)) return INT32_MAX;
  return static_cast<int32_t>(value);
}

// Every case starts from the state in which the run's first case finds what
// the depth loop, the length table and the rock methods carry from step to
// step, so that a case of a series gives the numbers of the same shaft run
// alone: no strong-rock base met yet (the base averaging keeps a base in soil
// out of the rock below it), no tip layer yet, the weak-rock socket's modulus
// average, warnings and side above the rock started afresh, no side factor
// kept from an earlier step, and no point of the side-resistance profile (the
// length table writes the points from the case's first row down; those above
// it, which the load-transfer analysis reads, stay 0 as in the first case,
// whatever a case with a shallower first row wrote). Run-wide on purpose, and
// kept: the load-reached flag, the most efficient shaft, the first case's
// curves at the additional t-z depths and the rock strength of the closing
// note.
void StartFromFirstCaseState() {
  E.Case.StrongRockBaseSeen = 0;
  E.TipLayerIndex = 1;
  E.Step.WeakRockSideAbove = 0.0f;
  ClearWeakRockCaseWords();
  for (int i = 1; i <= kLayerSlots; ++i) E.Layer.StepSideFactor(i) = 0.0f;
  E.SideProfile = SideResistanceProfile{};
}

// Case set-up: shaft and bell geometry, the pile-group block on the group
// pass, the values the depth loop starts from, and the steel area.
CaseLocals SetUpCase(const LoopConstants& k) {
  CaseGeometry& g = E.Geometry;
  CaseValues& c = E.Case;
  float d = g.ShaftDiameter;
  StartFromFirstCaseState();

  E.Transfer.RowCount = 0;
  E.Transfer.TransferDiameter = d;
  c.ShaftArea = k.quarterPi * (d * d);

  const float ratio = E.Problem.BaseDiameterRatio;
  if (RatioMakesBell(ratio)) {
    const Bell bell = BellOf(d, ratio, E.Problem.BellAngle);
    const float db = bell.baseDiameter;
    const float toe = bell.toe;
    const float cone = bell.cone;
    g.BaseDiameter = db;
    g.BellHeight = bell.height;
    c.BellVolume =
        (cone * k.thirdPi * ((db * db + d * d) / 4.0f + std::sqrt(d * db / 4.0f)) + toe * k.quarterPi * (db * db)) /
        kCubicFeetPerCubicYard;
    g.BaseArea = k.quarterPi * (db * db);
  } else {
    g.BaseDiameter = d;
    g.BaseArea = k.quarterPi * (d * d);
    g.BellHeight = 0.0f;
    c.BellVolume = 0.0f;
  }
  const CaseLocals locals{g.BaseDiameter};
  const float singleDiameter = d;
  // The load-transfer analysis takes the base as built: the bell's diameter
  // when there is a bell.
  E.Transfer.TransferBaseDiameter = g.BaseDiameter;

  // Pile-group pass: the block of piles acts as one shaft of the equivalent
  // diameter.
  if (OnGroupPass()) {
    const AnalysisValues& r = E.Run;
    const float b1 = r.GroupBlockLength;
    const float b2 = r.GroupBlockWidth;
    Array1<float, 3>& block = E.Switches.GroupBlock;
    block(1) = b1 * b2;
    block(2) = static_cast<float>(c.GroupPileTotal) * g.BaseArea;
    block(3) = 2.0f * (b1 + b2);
    d = GroupEquivalentDiameter(b1, b2);
    if (r.GroupLayoutCode == 1) {
      block(1) = k.quarterPi * (b1 * b1);
      block(3) = k.pi * b1;
    }
    g.ShaftDiameter = d;
    g.BaseDiameter = d;
    g.BaseArea = block(1);
    E.Transfer.TransferDiameter = d;
    E.Transfer.TransferBaseDiameter = d;
  }

  // The depth loop starts from the top with nothing accumulated. The ignored
  // bottom length is restored as read (the depth loop rounds it to whole feet
  // in place) before the load-transfer analysis's excluded bottom takes it, as
  // the first case's does.
  g.IgnoredBottomLength = c.IgnoredBottomAsRead;
  E.Transfer.ExcludedBottomLength = g.BellHeight + g.IgnoredBottomLength;
  E.Step.StepSideResistance = 0.0f;
  E.Step.StepBaseResistance = 0.0f;
  c.StepAccumulator1 = 0.0f;
  c.StepAccumulator2 = 0.0f;
  E.Step.CurrentLayer = 1;
  c.TwiceBaseDiameter = 2.0f * g.BaseDiameter;
  c.TwiceBaseDiameterRows = TruncateToInt32(c.TwiceBaseDiameter);

  // One percent of the shaft area in square inches; on the group pass, of
  // every pile's base.
  if (OnGroupPass()) {
    c.SteelArea = k.groupSteelFactor * (locals.singleBaseDiameter * locals.singleBaseDiameter);
  } else {
    c.SteelArea = k.steelFactor * (singleDiameter * singleDiameter);
  }
  return locals;
}

void WriteCaseHeader(int32_t caseNumber) {
  static const RecordFormat kCase(
      "(/,/,/,TR5,'- CASE ANALYZED      : ',I5,/,TR5,'  VARIATION LENGTH   : ',I5,/,TR5,'  VARIATION DIAMETER : ',I5)");
  static const RecordFormat kDowndragCase(
      "(/,/,/,TR5,'- CASE ANALYZED      : ',I5,/,TR5,'  VARIATION DG. DEPTH: ',I5)");
  static const RecordFormat kSinglePileCase("(/,/,/,TR5,'- CASE ANALYZED      : ',I5,/,TR5,'  SINGLE PILE        ')");
  static const RecordFormat kGroupCase("(/,/,/,TR5,'- CASE ANALYZED      : ',I5,/,TR5,'  PILE GROUP ')");
  static const RecordFormat kGroupTitle("(/,/,/,TR5,'PILE GROUP INFORMATION',/,/,TR5,'----------------------')");
  static const RecordFormat kShaftTitle("(/,/,/,TR5,'DRILLED SHAFT INFORMATION',/,/,TR5,'-------------------------')");
  static const RecordFormat kPileTitle("(/,/,/,TR5,'CFA PILE INFORMATION',/,/,TR5,'--------------------')");

  const CaseSwitches& s = E.Switches;
  const int32_t step = E.Chart.LengthStepIndex;
  const int32_t diameter = E.Chart.DiameterIndex;
  WriteRecord(Console, kCase, caseNumber, step, diameter);
  if (s.GroupSwitch < 1 && s.DowndragSwitch < 1) {
    WriteRecord(OutputReport, kCase, caseNumber, step, diameter);
    WriteRecord(RuntimeFile, kCase, caseNumber, step, diameter);
  } else if (s.GroupSwitch < 1) {
    WriteRecord(OutputReport, kDowndragCase, caseNumber, step);
    WriteRecord(RuntimeFile, kDowndragCase, caseNumber, step);
  } else {
    const RecordFormat& f = OnGroupPass() ? kGroupCase : kSinglePileCase;
    WriteRecord(OutputReport, f, caseNumber);
    WriteRecord(RuntimeFile, f, caseNumber);
  }
  WriteFreeForm(RuntimeFile);

  if (OnGroupPass()) {
    WriteRecord(OutputReport, kGroupTitle);
  } else if (s.PileType == BoredPile) {
    WriteRecord(Console, kShaftTitle);
    WriteRecord(OutputReport, kShaftTitle);
  } else if (s.PileType == AugerCastPile) {
    WriteRecord(OutputReport, kPileTitle);
  }
}

// The per-case scratch file: warnings of the case go there and are copied
// into the report at the end of its length table.
void OpenCaseScratchFile() {
  OpenChannel(ScratchWarningWrite, E.Files.CaseScratchFileName.Trimmed());
  WriteFreeForm(ScratchWarningWrite);
}

void WriteEnglishShaftBlock() {
  static const RecordFormat kSingle(
      "(/,TR6,'DIAMETER OF STEM          =',F9.3,TR2,'FT.',/,TR1,TR5,'DIAMETER OF BASE          =',F9.3,TR2,'FT.',"
      "/,TR1,TR5,'END OF STEM TO BASE       =',F9.3,TR2,'FT.',/,TR1,TR5,'ANGLE OF BELL             =',F9.3,TR2,"
      "'DEG.',/,TR1,TR5,'IGNORED TOP PORTION       =',F9.3,TR2,'FT.',/,TR1,TR5,'IGNORED BOTTOM PORTION    =',F9.3,"
      "TR2,'FT.',/,TR1,TR5,'AREA OF ONE PERCENT STEEL =',F9.3+,TR2,'SQ.IN.',/,TR1,TR5,'ELASTIC MODULUS, Ec       =',"
      "1P,E10.3,TR1,'LB/SQ IN',/,TR1,TR5,'VOLUME OF UNDERREAM       =',0P,F9.3+,TR2,'CU.YDS.')");
  static const RecordFormat kSingleShort(
      "(/,TR6,'DIAMETER OF STEM          =',F9.3,TR2,'FT.',/,TR1,TR5,'DIAMETER OF BASE          =',F9.3,TR2,'FT.')");
  static const RecordFormat kGroup(lineformat::kGroupShaftBlockEnglish);
  static const RecordFormat kGroupShort(lineformat::kGroupBaseAreaEnglish);
  static const RecordFormat kLength("(TR6,'SHAFT LENGTH              =',F9.3,TR2,'FT.')");
  static const RecordFormat kDowndrag("(TR6,'DOWNDRAG DEPTH            =',F9.3+,TR2,'FT.')");

  const CaseGeometry& g = E.Geometry;
  const CaseValues& c = E.Case;
  const float modulus = E.Transfer.TransferModulus;  // as input, psi
  if (OnGroupPass()) {
    // On the group pass the base area is the block area.
    WriteRecord(OutputReport, kGroup, c.GroupPileTotal, g.BaseArea, E.Switches.GroupBlock(2), E.Switches.GroupBlock(3),
                g.IgnoredTopLength, g.IgnoredBottomLength, c.SteelArea, modulus);
    WriteRecord(RuntimeFile, kGroupShort, g.BaseArea);
  } else {
    for (int channel : {static_cast<int>(Console), static_cast<int>(OutputReport)})
      WriteRecord(channel, kSingle, g.ShaftDiameter, g.BaseDiameter, g.BellHeight, E.Problem.BellAngle,
                  g.IgnoredTopLength, g.IgnoredBottomLength, c.SteelArea, modulus, c.BellVolume);
    WriteRecord(RuntimeFile, kSingleShort, g.ShaftDiameter, g.BaseDiameter);
  }
  if (E.Problem.DesignControl == 2) {
    WriteRecord(OutputReport, kLength, E.Switches.CurrentLength);
    WriteRecord(RuntimeFile, kLength, E.Switches.CurrentLength);
  }
  if (E.Switches.DowndragSwitch > 0) {
    WriteRecord(OutputReport, kDowndrag, E.Switches.DowndragDepth);
    WriteRecord(RuntimeFile, kDowndrag, E.Switches.DowndragDepth);
  }
}

// Multiplies the lengths and areas that the shaft block prints, in place.
void ScaleShaftBlockValues(float lengthFactor, float areaFactor, bool groupPass) {
  CaseGeometry& g = E.Geometry;
  Array1<float, 3>& block = E.Switches.GroupBlock;
  g.ShaftDiameter = g.ShaftDiameter * lengthFactor;
  g.BaseDiameter = g.BaseDiameter * lengthFactor;
  g.BellHeight = g.BellHeight * lengthFactor;
  g.IgnoredBottomLength = g.IgnoredBottomLength * lengthFactor;
  g.IgnoredTopLength = g.IgnoredTopLength * lengthFactor;
  g.BaseArea = g.BaseArea * areaFactor;
  if (groupPass) {
    block(2) = block(2) * areaFactor;
    block(3) = block(3) * lengthFactor;
  }
}

// The SI shaft block: the geometry is converted to metres in place, printed
// and converted back, as the rest of the case reads it in feet.
void WriteSiShaftBlock(const LoopConstants& k, const CaseLocals& locals) {
  static const RecordFormat kSingle(
      "(/,TR6,'DIAMETER OF STEM          =',F9.3,TR2,'M',/,TR1,TR5,'DIAMETER OF BASE          =',F9.3,TR2,'M',"
      "/,TR1,TR5,'END OF STEM TO BASE       =',F9.3,TR2,'M',/,TR1,TR5,'ANGLE OF BELL             =',F9.3,TR2,"
      "'DEG.',/,TR1,TR5,'IGNORED TOP PORTION       =',F9.3,TR2,'M',/,TR1,TR5,'IGNORED BOTTOM PORTION    =',F9.3,"
      "TR2,'M',/,TR1,TR5,'AREA OF ONE PERCENT STEEL =',F9.3+,TR2,'SQ. M',/,TR1,TR5,'ELASTIC MODULUS, Ec       =',"
      "1P,E10.3,TR1,'KN/SQ M',/,TR1,TR5,'VOLUME OF UNDERREAM       =',0P,F9.3+,TR2,'CU. M')");
  static const RecordFormat kSingleShort(
      "(/,TR6,'DIAMETER OF STEM          =',F9.3,TR2,'M',/,TR1,TR5,'DIAMETER OF BASE          =',F9.3,TR2,'M')");
  static const RecordFormat kGroup(lineformat::kGroupShaftBlockSi);
  static const RecordFormat kGroupShort(lineformat::kGroupBaseAreaSi);
  static const RecordFormat kLength("(TR6,'SHAFT LENGTH              =',F9.3,TR2,'M')");
  static const RecordFormat kDowndrag("(TR6,'DOWNDRAG DEPTH            =',F9.3+,TR2,'M')");

  CaseGeometry& g = E.Geometry;
  const CaseValues& c = E.Case;
  Array1<float, 3>& block = E.Switches.GroupBlock;
  const bool groupPass = OnGroupPass();
  const float modulus = E.Transfer.TransferModulus;  // as input, kPa
  const float volume = c.BellVolume * kCubicMetresPerCubicYard;
  const float diameterFeet = g.ShaftDiameter;

  ScaleShaftBlockValues(kMetresPerFoot, kSquareMetresPerSquareFoot, groupPass);

  if (groupPass) {
    const float dbMetres = locals.singleBaseDiameter * kMetresPerFoot;
    const float steel = static_cast<float>(c.GroupPileTotal) * 0.01f * k.quarterPi * (dbMetres * dbMetres);
    WriteRecord(OutputReport, kGroup, c.GroupPileTotal, g.BaseArea, block(2), block(3), g.IgnoredTopLength,
                g.IgnoredBottomLength, steel, modulus);
    WriteRecord(RuntimeFile, kGroupShort, g.BaseArea);
  } else {
    const float steel = k.hundredthPi * (diameterFeet * diameterFeet) * 0.023225758f;
    for (int channel : {static_cast<int>(Console), static_cast<int>(OutputReport)})
      WriteRecord(channel, kSingle, g.ShaftDiameter, g.BaseDiameter, g.BellHeight, E.Problem.BellAngle,
                  g.IgnoredTopLength, g.IgnoredBottomLength, steel, modulus, volume);
    WriteRecord(RuntimeFile, kSingleShort, g.ShaftDiameter, g.BaseDiameter);
  }
  if (E.Problem.DesignControl == 2) {
    const float length = E.Switches.CurrentLength * kMetresPerFoot;
    WriteRecord(OutputReport, kLength, length);
    WriteRecord(RuntimeFile, kLength, length);
  }
  if (E.Switches.DowndragSwitch > 0) {
    const float depth = E.Switches.DowndragDepth * kMetresPerFoot;
    WriteRecord(OutputReport, kDowndrag, depth);
    WriteRecord(RuntimeFile, kDowndrag, depth);
  }

  ScaleShaftBlockValues(kFeetPerMetre, kSquareFeetPerSquareMetreCaseSetUp, groupPass);
}

// Steps to the next case of the run's sequence. Returns false when the loop
// ends.
bool AdvanceToNextCase(const CaseSeriesPlan& plan) {
  CasePlace place = CurrentCasePlace();
  const CaseStep step = StepToNextCase(plan, place);
  SetCurrentCasePlace(place);
  return step != CaseStep::End;
}

// Note after the last case when the deepest layer is clay shale and the last
// rock step of the run met a strength below 1000 psi. Without a rock step in
// the run there is no strength to compare and no note.
void WriteClosingRockNote() {
  static const RecordFormat kRockNote(
      "(/,/,'ROCK WITH COMPRESSIVE STRENGTH LESS THAN 1000 PSI (6894 kPA)',/,"
      "'------------------------------------------------------------',/,"
      "'IF THE SETTLEMENT IS LESS THAN 0.4 IN. (10 mm), THE LOAD IS',/,"
      "'CARRIED ENTIRELY IN SIDE RESISTANCE.  IF THE SETTLEMENT IS',/,"
      "'GREATER THAN 0.4 IN. (10 MM), THE LOAD IS CARRIED ENTIRELY',/,'IN END BEARING.')");
  const int32_t deepest = E.BoundaryCount;
  if (deepest < 1 || deepest > kLayerSlots) return;
  if (E.Layer.KSOIL(deepest) == SoilType::ClayShale && E.Case.RockStepSeen != 0 && E.Case.LastRockStrengthPsi < 1000.0f)
    WriteRecord(OutputReport, kRockNote);
}

}  // namespace

void SetCaseStepsForTesting(CaseStepsReplacement steps) { gCaseStepsForTesting = steps; }

void CaseLoop(int32_t& runStatus) {
  const float pi = E.Run.Pi;
  const float pileCount = static_cast<float>(E.Case.GroupPileTotal);
  const LoopConstants k{pi, pi / 4.0f, pi / 3.0f, 0.01f * pi, 0.36f * pi, 0.36f * pi * pileCount};
  // The sequence of diameters, lengths, downdrag depths and passes the cases
  // take, from the minimum diameter on.
  const CaseSeriesPlan plan = CaseSeriesPlanOfRun(1.0f, IsSiRun());

  // Every case restores the ignored bottom length, which the depth loop rounds.
  E.Geometry.ShaftDiameter = plan.minimumDiameter;
  E.Case.IgnoredBottomAsRead = E.Geometry.IgnoredBottomLength;
  // The layers are fixed from here on: the effective-stress walk may be kept.
  StartStressWalkCache();

  const bool si = IsSiRun();
  BestCase best{};
  int32_t caseNumber = 0;
  int32_t stepsRun = 0;
  while (!CaseLimitReached(plan, CurrentCasePlace())) {
    stepsRun = E.Chart.LengthStepIndex;
    caseNumber = caseNumber + 1;
    E.Case.CaseNumber = caseNumber;

    const CaseLocals locals = SetUpCase(k);
    WriteCaseHeader(caseNumber);
    OpenCaseScratchFile();
    if (si) {
      WriteSiShaftBlock(k, locals);
    } else {
      WriteEnglishShaftBlock();
    }

    if (gCaseStepsForTesting != nullptr) {
      gCaseStepsForTesting(runStatus);
      if (runStatus != StatusOk) return;
    } else {
      DepthStepLoop();
      LengthTableAndStop(runStatus);
      if (runStatus != StatusOk) return;

      // The plot-file step count of this case, counted with the loop's own
      // stepping; the hand-over writes it as the first value of the case's
      // count record.
      E.Chart.SeriesCount = CountPlotSeriesSteps();
      HandOverCase(runStatus, best);
      if (runStatus != StatusOk) return;
    }

    if (!AdvanceToNextCase(plan)) break;
  }
  // The length steps actually run (the step counter runs one past the last
  // step when a limit or the group pass ends the loop).
  if (stepsRun > 0) E.Chart.LengthStepIndex = stepsRun;

  WriteClosingRockNote();
  if (E.Switches.DesignChartSwitch > 0) WriteDesignChartCurves();
}

}  // namespace tarvik
