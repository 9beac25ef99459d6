// The records of the input data file checked against each other: the group
// record against the control switch and the deepest profile, the ranges of
// records 7A to 7C against the shaft and the series they step, the defined
// settlements against the shaft, a weak rock's modulus against the
// concrete's, and the shaft diameters, bells and rock sockets against the
// deepest profile the one-foot rows can hold. Each check refuses, naming the
// record or layer, the value and the limit, and returns false after the
// refusal.
#include "capacity/input/InputRecordChecks.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <string_view>

#include "capacity/BellGeometry.h"
#include "capacity/CaseSeries.h"
#include "capacity/GroupBlockReach.h"
#include "capacity/input/InputRefusal.h"
#include "run/ChannelTable.h"
#include "storage/EngineCommon.h"
#include "storage/UnitFactors.h"

namespace tarvik::inputreader {

using namespace inputrefusal;

namespace {

// Most rows a printed table of the run may have: the print interval must not
// split the deepest profile into more.
constexpr int kMaxPrintedRows = 5000;

}  // namespace

bool WithinWidestDiameter(float diameter) {
  const float widest = DeepestProfileInInput();
  return diameter <= widest || EqualToSixDigits(diameter, widest);
}

namespace {

// The group pass takes the block as one shaft of the equivalent diameter
// (B1 for the circular layout, the diameter of the block's area otherwise):
// no side of the block is wider than the deepest profile, as no shaft is.
// How deep a profile the block needs for its base is checked once the
// shaft's geometry is (GroupBlockFitsTheDeepestProfile).
bool GroupBlockWithinProfile(int32_t& runStatus) {
  const AnalysisValues& r = E.Run;
  const std::string unit = LengthUnit();
  const std::string limit = NumberText(DeepestProfileInInput()) + unit;
  const bool circular = r.GroupLayoutCode == 1;
  const float sides[2] = {r.GroupBlockLength, r.GroupBlockWidth};
  const char* names[2] = {circular ? "EQUIVALENT DIAMETER OF THE GROUP B1" : "BLOCK SIZE B1", "BLOCK SIZE B2"};
  for (int k = 0; k < (circular ? 1 : 2); ++k) {
    if (!(sides[k] <= DeepestProfileInInput())) {
      RefuseBeyondLimit(runStatus, std::string("RECORD 5: ") + names[k] + " = " + NumberText(sides[k]) + unit, limit);
      return false;
    }
  }
  return true;
}

// The group's number of piles is a 32-bit count: N1 x N2 must be one. A
// spacing is a distance and S/B a ratio of distances: neither lies below 0,
// and in SI runs a spacing's length in feet stays a number. The echo's fields
// widen to hold them. Only the items the layout prints are checked.
bool GroupCountAndSpacings(int32_t& runStatus) {
  const AnalysisValues& r = E.Run;
  const std::string unit = LengthUnit();
  if (r.GroupLayoutCode == 0) {
    const int64_t piles = static_cast<int64_t>(r.GroupPileCount) * r.GroupPileCountTransverse;
    constexpr int64_t kMostPiles = std::numeric_limits<int32_t>::max();
    if (piles > kMostPiles) {
      RefuseBeyondLimit(runStatus,
                        "RECORD 5: NUMBER OF PILES N1 X N2 = " + std::to_string(r.GroupPileCount) + " X " +
                            std::to_string(r.GroupPileCountTransverse),
                        std::to_string(kMostPiles));
      return false;
    }
  }
  const float limit = LargestConvertibleLength();
  if (r.GroupLayoutCode == 0) {
    if (!WithinZeroAndLimit("RECORD 5: PILE SPACING S1", r.GroupSpacing, limit, unit, runStatus) ||
        !WithinZeroAndLimit("RECORD 5: PILE SPACING S2", r.GroupSpacingTransverse, limit, unit, runStatus))
      return false;
  } else if (r.GroupLayoutCode == 1) {
    if (!WithinZeroAndLimit("RECORD 5: RADIUS TO THE PILE CENTRES S1", r.GroupSpacing, limit, unit, runStatus))
      return false;
  } else if (!WithinZeroAndLimit("RECORD 5: MINIMUM PILE SPACING S", r.GroupMinimumSpacing, limit, unit, runStatus)) {
    return false;
  }
  return WithinBound("RECORD 5: SPACING RATIO S/B", r.GroupSpacingRatio, Bound::NotLessThan, 0.0f, "", runStatus);
}

}  // namespace

// A layer whose bottom is not below its top would be walked from the bottom
// of the layer above down again, or not at all: its depths, or those of the
// layers below it, would count twice or stop the run far from the cause.
bool LayerBottomBelowItsTop(int i, int32_t& runStatus) {
  const LayerTable& L = E.Layer;
  if (L.XBOT(i) > L.XTOP(i)) return true;
  const std::string unit = LengthUnit();
  const std::string top =
      i > 2 ? "THE BOTTOM OF LAYER " + std::to_string(i - 2) + " AT " : std::string("THE GROUND SURFACE AT ");
  Refuse(runStatus, "LAYER " + std::to_string(i - 1) + ": DEPTH OF THE LAYER BOTTOM = " + NumberText(L.XBOT(i)) + unit +
                        " IS NOT BELOW ITS TOP, " + top + NumberText(L.XTOP(i)) + unit);
  return false;
}

// A group pass needs piles and a block to spread them over.
bool CheckGroupLayout(int32_t& runStatus) {
  const AnalysisValues& r = E.Run;
  if (E.Switches.GroupSwitch != 1) {
    // The group record is read only with switch 1: the group pass would run
    // without piles.
    RefuseBound(runStatus,
                "RECORD 3: GROUP SWITCH = " + std::to_string(E.Switches.GroupSwitch) +
                    " ASKS FOR A PILE GROUP WITHOUT THE GROUP RECORD (READ ONLY WITH 1):" + " NUMBER OF PILES = 0",
                Bound::GreaterThan, "0");
    return false;
  }
  const std::string inGroupRun = BoundText(0.0f, "") + " IN A PILE GROUP RUN";
  if (r.GroupLayoutCode == 0) {
    if (r.GroupPileCount <= 0 || r.GroupPileCountTransverse <= 0) {
      RefuseBound(runStatus,
                  "RECORD 5: NUMBER OF PILES N1 = " + std::to_string(r.GroupPileCount) +
                      ", N2 = " + std::to_string(r.GroupPileCountTransverse) + " - BOTH",
                  Bound::GreaterThan, inGroupRun);
      return false;
    }
  } else if (r.GroupPileCount <= 0) {
    RefuseBound(runStatus, "RECORD 5: NUMBER OF PILES = " + std::to_string(r.GroupPileCount), Bound::GreaterThan,
                inGroupRun);
    return false;
  }
  if (r.GroupLayoutCode == 1) {
    if (!(r.GroupBlockLength > 0.0f)) {
      RefuseBound(runStatus, "RECORD 5: EQUIVALENT DIAMETER OF THE GROUP B1 = " + NumberText(r.GroupBlockLength),
                  Bound::GreaterThan, inGroupRun);
      return false;
    }
  } else if (!(r.GroupBlockLength * r.GroupBlockWidth > 0.0f)) {
    RefuseBound(
        runStatus,
        "RECORD 5: BLOCK SIZE B1 X B2 = " + NumberText(r.GroupBlockLength) + " X " + NumberText(r.GroupBlockWidth),
        Bound::GreaterThan, inGroupRun);
    return false;
  }
  return GroupBlockWithinProfile(runStatus) && GroupCountAndSpacings(runStatus);
}

// The piles stand in the block on their stems: a bell widens a pile below
// the block's plan, and bells that reach past their neighbours' stems are
// still a group.
bool GroupPilesFitTheBlock(int32_t& runStatus) {
  const AnalysisValues& r = E.Run;
  const float stem = E.Problem.MinimumDiameter;
  const int32_t piles = GroupPileTotal();
  const float stems = static_cast<float>(piles) * (kCapacityPi / 4.0f * (stem * stem));
  const float block = GroupBlockArea(r.GroupBlockLength, r.GroupBlockWidth);
  if (stems <= block) return true;
  const std::string unit = LengthUnit();
  const std::string area = SiRunChosen() ? " SQ M" : " SQ FT";
  RefuseBeyondLimit(runStatus,
                    "RECORD 5: AREA OF THE PILE STEMS = " + NumberText(stems) + area + " (" + std::to_string(piles) +
                        (piles == 1 ? " PILE OF " : " PILES OF ") + NumberText(stem) + unit + ")",
                    NumberText(block) + area + ", THE AREA OF THE BLOCK");
  return false;
}

namespace {

// The rows of the group pass, in feet: the block's equivalent diameter (as
// the case loop forms it from the sides in feet) and the ignored top, ignored
// bottom and bell of its piles (a group run has one diameter, the minimum).
GroupBlockRows RowsOfTheGroupPass() {
  const float toFeet = InputToFeet();
  const ProblemData& p = E.Problem;
  const float diameter = GroupEquivalentDiameter(E.Run.GroupBlockLength * toFeet, E.Run.GroupBlockWidth * toFeet);
  const float bell = RatioMakesBell(p.BaseDiameterRatio)
                         ? BellOf(p.MinimumDiameter * toFeet, p.BaseDiameterRatio, p.BellAngle).height
                         : 0.0f;
  return {diameter, E.Geometry.IgnoredTopLength * toFeet, E.Geometry.IgnoredBottomLength * toFeet, bell};
}

bool LoadModeRun() { return E.Problem.DesignControl == 1; }

}  // namespace

// The profile the block needs, summed as the deepest profile is (deepest
// layer bottom + ignored bottom + bell height), against the deepest profile
// the engine takes: beyond it no profile gives the group table a row. The
// depth is in feet in every run, to 0.1 ft, as the profile's refusal gives
// it.

bool GroupBlockFitsTheDeepestProfile(int32_t& runStatus) {
  const GroupBlockRows rows = RowsOfTheGroupPass();
  const GroupBlockReach reach = GroupBlockReachOf(rows, LoadModeRun());
  const float profile = static_cast<float>(reach.layerBottomFeet) + rows.ignoredBottomFeet + rows.bellHeightFeet;
  if (profile <= kDeepestProfileFeet) return true;
  const AnalysisValues& r = E.Run;
  const std::string unit = LengthUnit();
  char depth[48];
  std::snprintf(depth, sizeof depth, "%.1f", static_cast<double>(profile));
  const std::string needs = std::string(" NEEDS A PROFILE OF ") + depth +
                            " FT FOR ITS BASE (TWO EQUIVALENT DIAMETERS BELOW ITS SHORTEST LENGTH)";
  std::string subject;
  if (r.GroupLayoutCode == 1) {
    subject = "RECORD 5: EQUIVALENT DIAMETER OF THE GROUP B1 = " + NumberText(r.GroupBlockLength) + unit + needs;
  } else {
    subject = "RECORD 5: BLOCK SIZE B1 X B2 = " + NumberText(r.GroupBlockLength) + " X " +
              NumberText(r.GroupBlockWidth) + unit + " GIVES AN EQUIVALENT DIAMETER OF " +
              NumberText(rows.equivalentDiameterFeet / InputToFeet()) + unit + ", WHICH" + needs;
  }
  RefuseBeyondLimit(runStatus, subject, NumberText(kDeepestProfileFeet) + " FT, THE DEEPEST PROFILE THE ENGINE TAKES",
                    LimitFollows::DerivedValue);
  return false;
}

void NoteGroupBlockBelowTheProfile() {
  static const RecordFormat kNote(
      "(/,TR5,'NOTE: THE BLOCK OF THE PILE GROUP (AN EQUIVALENT DIAMETER OF ',A,') NEEDS LAYERS',/,"
      "TR5,'DOWN TO ',A,' FOR THE BASE OF ITS SHORTEST LENGTH (TWO EQUIVALENT DIAMETERS',/,"
      "TR5,'BELOW ITS TIP); THE PROFILE ENDS AT ',A,': THE GROUP TABLE HAS NO ROWS.',/)");
  const GroupBlockRows rows = RowsOfTheGroupPass();
  const GroupBlockReach reach = GroupBlockReachOf(rows, LoadModeRun());
  const float toFeet = InputToFeet();
  // The depth loop walks the deepest layer down to its bottom in whole feet.
  const float bottom = E.BoundaryCount >= 2 ? E.Layer.XBOT(E.BoundaryCount) : 0.0f;
  if (std::round(bottom * toFeet) >= static_cast<float>(reach.layerBottomFeet)) return;
  // Lengths to two decimals, as the depth-mode note gives them: the layer
  // bottom is walked to the nearest foot, so 0.005 m either way is the same.
  const std::string unit = LengthUnit();
  const std::string diameter = FixedPointText(rows.equivalentDiameterFeet / toFeet, 2) + unit;
  const std::string needed = FixedPointText(static_cast<float>(reach.layerBottomFeet) / toFeet, 2) + unit;
  const std::string ends = FixedPointText(bottom, 2) + unit;
  for (int channel : {static_cast<int>(Console), static_cast<int>(OutputReport), static_cast<int>(RuntimeFile)})
    WriteRecord(channel, kNote, diameter, needed, ends);
}

// A minimum length of 0 takes a share of the third value of record 6, a load
// in load mode, which may lie beyond any length an SI run converts to feet.
bool MinimumLengthConvertible(std::string_view record, bool defaulted, std::string_view share, int32_t& runStatus) {
  const float value = E.Run.MinimumLength;
  if (value <= LargestConvertibleLength()) return true;
  const std::string unit = LengthUnit();
  RefuseBeyondLimit(
      runStatus,
      std::string(record) + ": MINIMUM LENGTH = " + NumberText(value) + unit +
          (defaulted ? " (" + std::string(share) + " X THE THIRD VALUE OF RECORD 6, FOR A MINIMUM LENGTH OF 0)" : ""),
      NumberText(LargestConvertibleLength()) + unit);
  return false;
}

// A defined settlement is a head movement in the file's unit (inches, or
// metres in SI runs). Below 0 the chart would carry no load; a movement as
// large as the shaft's diameter is far past any failure, and beyond it the
// solution extends the computed curve in proportion to loads that no field
// can print (a value typed one record too late, such as the concrete
// modulus, would give a chart of asterisks).
bool DefinedSettlementsWithinLimit(int32_t& runStatus) {
  const bool si = SiRunChosen();
  const float limit = si ? E.Problem.MinimumDiameter : E.Problem.MinimumDiameter * kInchesPerFoot;
  // A settlement typed equal to the diameter in inches (27.6 for 2.3 ft, 28
  // for 2.33333 ft) may come out above the product in the last digits: equal
  // to six significant digits is equal.
  const std::string unit = si ? " M" : " IN";
  for (int k = 1; k <= E.Chart.DefinedSettlementCount; ++k) {
    const float settlement = E.Chart.DefinedSettlements(k);
    const std::string named = "RECORD 7B: DEFINED SETTLEMENT " + std::to_string(k);
    if (!WithinBound(named, settlement, Bound::NotLessThan, 0.0f, unit, runStatus)) return false;
    if (settlement > limit && !EqualToSixDigits(settlement, limit)) {
      RefuseBeyondLimit(runStatus, named + " = " + NumberText(settlement) + unit,
                        NumberText(limit) + unit + " (THE SMALLEST SHAFT DIAMETER)");
      return false;
    }
  }
  return true;
}

// The length series runs down from the longest length by its increment, the
// downdrag series up from the initial depth: an increment that does not move
// the series toward its end would repeat one case, or walk away from the end,
// up to the step limit. A float step moves every value of the series when it
// moves its value of largest magnitude.
bool SeriesIncrementsStep(int32_t& runStatus) {
  const float toFeet = InputToFeet();
  const std::string unit = LengthUnit();
  const AnalysisValues& r = E.Run;
  if (E.Switches.VaryLengthSwitch > 0 || E.Switches.DesignChartSwitch > 0) {
    const std::string record = E.Switches.DesignChartSwitch > 0 ? "RECORD 7B" : "RECORD 7A";
    const std::string increment = record + ": LENGTH INCREMENT = " + NumberText(r.LengthIncrement) + unit;
    if (!(r.LengthIncrement > 0.0f)) {
      RefuseBound(runStatus, increment, Bound::GreaterThan,
                  BoundText(0.0f, "") + " (THE LENGTHS RUN DOWN TO THE MINIMUM LENGTH)");
      return false;
    }
    // The longest length: the proposed depth, or in load mode the deepest
    // length the depth loop can find.
    const float longest = E.Problem.DesignControl == 2 ? E.Problem.TotalLoadOrDepth
                                                       : DeepestProfileInInput() + E.Geometry.IgnoredTopLength;
    // A longest length at or below the minimum is the only case of the series.
    const float step = r.LengthIncrement * toFeet;
    if (longest > r.MinimumLength && !(longest * toFeet - step < longest * toFeet)) {
      Refuse(runStatus, increment + " DOES NOT SHORTEN A LENGTH OF " + NumberText(longest) + unit);
      return false;
    }
  }
  if (E.Switches.DowndragSwitch > 0) {
    const std::string increment = "RECORD 7C: DOWNDRAG DEPTH INCREMENT = " + NumberText(r.DowndragIncrement) + unit;
    if (!(r.DowndragIncrement > 0.0f)) {
      RefuseBound(runStatus, increment, Bound::GreaterThan,
                  BoundText(0.0f, "") + " (THE DEPTHS RUN DOWN TO THE FINAL DEPTH)");
      return false;
    }
    const float step = r.DowndragIncrement * toFeet;
    for (const float depth : {r.InitialDowndragDepth, r.FinalDowndragDepth}) {
      if (!(depth * toFeet + step > depth * toFeet)) {
        Refuse(runStatus, increment + " DOES NOT DEEPEN A DOWNDRAG DEPTH OF " + NumberText(depth) + unit);
        return false;
      }
    }
  }
  return true;
}

// In depth mode every case of a length series takes a shaft length of its
// own (the downdrag depths, or the group pass after a series of one length,
// run at its last): a length of 0 or less is no shaft. The series stops at
// its minimum length, six diameters at least, so only a shaft of a few
// thousandths of a foot comes to 0. A length stepped down to within
// kSeriesEndToleranceFeet of 0 is 0 but for the rounding of the steps (3 m
// less three steps of 1 m comes to 4.8e-7 ft). The proposed depth itself,
// the first case's length, is above 0 (record 6). In load mode the series
// has one case and the load sets the length.
bool SeriesLengthsAboveZero(int32_t& runStatus) {
  const CaseSwitches& s = E.Switches;
  const AnalysisValues& r = E.Run;
  const bool series = s.VaryLengthSwitch > 0 || s.DesignChartSwitch > 0;
  if (E.Problem.DesignControl != 2 || !series) return true;
  const float toFeet = InputToFeet();
  const float proposed = E.Problem.TotalLoadOrDepth;
  const ShortestLength shortest = ShortestCaseLength(CaseSeriesPlanOfRun(toFeet, SiRunChosen()), proposed * toFeet,
                                                     r.InitialDowndragDepth * toFeet);
  const int32_t steps = shortest.increments;
  if (shortest.feet > (steps > 0 ? kSeriesEndToleranceFeet : 0.0f)) return true;
  const std::string unit = LengthUnit();
  const std::string record = s.DesignChartSwitch > 0 ? "RECORD 7B" : "RECORD 7A";
  float length = proposed - static_cast<float>(steps) * r.LengthIncrement;
  if (steps > 0 && std::fabs(length * toFeet) <= kSeriesEndToleranceFeet) length = 0.0f;
  std::string origin = " (THE PROPOSED DEPTH";
  if (steps > 0) {
    origin += " OF " + NumberText(proposed) + unit + " LESS " + std::to_string(steps) +
              (steps == 1 ? " LENGTH INCREMENT OF " : " LENGTH INCREMENTS OF ") + NumberText(r.LengthIncrement) + unit;
  }
  RefuseBound(runStatus, record + ": SHAFT LENGTH = " + NumberText(length) + unit + origin + ")", Bound::GreaterThan,
              "0");
  return false;
}

// The increments of the series and the downdrag depths, as lengths an SI
// run converts to feet. A downdrag depth is a depth below the ground.
bool SeriesLengthsConvertible(int32_t& runStatus) {
  const std::string unit = LengthUnit();
  const float limit = LargestConvertibleLength();
  const AnalysisValues& r = E.Run;
  if (E.Switches.VaryLengthSwitch > 0 || E.Switches.DesignChartSwitch > 0) {
    const std::string record = E.Switches.DesignChartSwitch > 0 ? "RECORD 7B" : "RECORD 7A";
    if (!WithinLimit(record + ": LENGTH INCREMENT", r.LengthIncrement, limit, unit, runStatus)) return false;
  }
  if (E.Switches.DesignChartSwitch > 0 &&
      !WithinLimit("RECORD 7B: DIAMETER INCREMENT", r.DiameterIncrement, limit, unit, runStatus))
    return false;
  if (E.Switches.DowndragSwitch > 0) {
    return WithinZeroAndLimit("RECORD 7C: INITIAL DOWNDRAG DEPTH", r.InitialDowndragDepth, limit, unit, runStatus) &&
           WithinZeroAndLimit("RECORD 7C: FINAL DOWNDRAG DEPTH", r.FinalDowndragDepth, limit, unit, runStatus) &&
           WithinLimit("RECORD 7C: DOWNDRAG DEPTH INCREMENT", r.DowndragIncrement, limit, unit, runStatus);
  }
  return true;
}

// The socket's stiffness ratio Ec/Em, Em being the mass modulus: the intact
// modulus times at least 0.05 (its ratio at the least RQD). Both moduli are
// in the file's unit. A rock mass a millionth as stiff as the concrete is no
// rock (30 kPa beside concrete of 30 GPa, softer than the softest clay), and
// the socket's terms take the logarithm of the ratio, which an intact modulus
// near 0 would make infinite.
std::string StiffnessRatioWithinBound(float intactModulus) {
  constexpr float kLeastMassModulusRatio = 0.05f;
  constexpr float kLargestStiffnessRatio = 1.0e6f;
  const float concrete = E.Geometry.ConcreteModulus;
  const float ratio = concrete / (kLeastMassModulusRatio * intactModulus);
  if (ratio <= kLargestStiffnessRatio) return "";
  return " GIVES AN Ec/Em OF UP TO " + NumberText(ratio) + " (Ec = " + NumberText(concrete) + ModulusUnit() + ")" +
         BeyondTheLimit(NumberText(kLargestStiffnessRatio), LimitFollows::DerivedValue);
}

// --- Depth of the profile against the one-foot rows ----------------------------

// The largest diameter the case loop reaches, in feet, as its case takes it:
// the cases of one length step walked from the minimum diameter (at most 20
// in design-chart runs; a range of more diameters than the loop may run is
// refused once the computation is set up).
float LargestCaseDiameterFeet(float toFeet) {
  const CaseSeriesPlan plan = CaseSeriesPlanOfRun(toFeet, SiRunChosen());
  const int32_t limit = plan.designChart ? kChartDiameterSlots : kMaxDiameterCases;
  return WalkDiameterCases(plan, limit).largestFeet;
}

namespace {

// Deepest layer bottom plus ignored bottom plus the bell height of the
// largest case diameter: the base depth of the deepest one-foot row, in feet.
float DeepestRowFeet(float toFeet) {
  float deepest = 0.0f;
  for (int i = 2; i <= E.BoundaryCount; ++i) {
    if (E.Layer.XBOT(i) > deepest) deepest = E.Layer.XBOT(i);
  }
  float bellHeight = 0.0f;
  const float ratio = E.Problem.BaseDiameterRatio;
  if (RatioMakesBell(ratio)) bellHeight = BellOf(LargestCaseDiameterFeet(toFeet), ratio, E.Problem.BellAngle).height;
  return deepest * toFeet + E.Geometry.IgnoredBottomLength * toFeet + bellHeight;
}

}  // namespace

// The largest shaft diameter of the run and its base (the bell's diameter)
// become one-foot rows of the depth loop, as the minimum diameter does. The
// series may step up to 0.02 ft past the maximum diameter, as it does below
// the limit.
bool CheckLargestDiameters(int32_t& runStatus) {
  const float toFeet = InputToFeet();
  const std::string unit = LengthUnit();
  const float widest = DeepestProfileInInput();
  if (!WithinWidestDiameter(E.Problem.MaximumDiameter)) {
    RefuseBeyondLimit(runStatus, "RECORD 4: MAXIMUM SHAFT DIAMETER = " + NumberText(E.Problem.MaximumDiameter) + unit,
                      NumberText(widest) + unit);
    return false;
  }
  const float largest = LargestCaseDiameterFeet(toFeet);
  const float ratio = E.Problem.BaseDiameterRatio;
  if (RatioMakesBell(ratio) && !WithinWidestDiameter(ratio * largest / toFeet)) {
    const std::string limit = NumberText(widest) + unit;
    const float base = ratio * largest / toFeet;
    // A ratio near the largest float gives a base diameter beyond any
    // number: the message names the largest ratio the limit allows instead.
    if (std::isfinite(base)) {
      RefuseBeyondLimit(runStatus,
                        "RECORD 4: BASE/SHAFT DIAMETER RATIO = " + NumberText(ratio) + " GIVES A BASE DIAMETER OF " +
                            NumberText(base) + unit + " AT THE LARGEST SHAFT DIAMETER",
                        limit, LimitFollows::DerivedValue);
    } else {
      RefuseBeyondLimit(runStatus, "RECORD 4: BASE/SHAFT DIAMETER RATIO = " + NumberText(ratio),
                        NumberText(widest * toFeet / largest) + " (A BASE DIAMETER OF " + limit +
                            " AT THE LARGEST SHAFT DIAMETER OF " + NumberText(largest / toFeet) + unit + ")");
    }
    return false;
  }
  return true;
}

bool CheckProfileDepth(int32_t& runStatus) {
  const float toFeet = InputToFeet();
  const float deepest = DeepestRowFeet(toFeet);
  if (!(deepest <= kDeepestProfileFeet)) {
    char text[48];
    if (std::isfinite(deepest))
      std::snprintf(text, sizeof text, "%.1f", static_cast<double>(deepest));
    else
      std::snprintf(text, sizeof text, "%s", "INFINITE");
    RefuseBeyondLimit(
        runStatus, std::string("LAYER RECORDS: DEEPEST LAYER BOTTOM + IGNORED BOTTOM + BELL HEIGHT = ") + text + " FT",
        NumberText(kDeepestProfileFeet) + " FT");
    return false;
  }
  // A print interval that splits the deepest profile into more rows than a
  // table may hold would print without end; a pile-group run keeps every
  // printed row of the reduced table for its group factors, within the store.
  const float rows = deepest / toFeet / E.Run.PrintInterval + 1.0f;
  const bool group = E.Switches.GroupSwitch > 0;
  const int most = group ? kFootRows : kMaxPrintedRows;
  if (!(rows <= static_cast<float>(most))) {
    // The rows up to the next whole one; beyond any float, more than the largest.
    const std::string count = std::isfinite(rows) ? " GIVES UP TO " + NumberText(std::ceil(rows))
                                                  : " GIVES MORE THAN " + NumberText(std::numeric_limits<float>::max());
    RefuseBeyondLimit(runStatus,
                      "RECORD 3: PRINT INTERVAL = " + NumberText(E.Run.PrintInterval) + count +
                          (group ? " PRINTED ROWS IN A PILE-GROUP RUN" : " PRINTED ROWS PER TABLE"),
                      std::to_string(most), LimitFollows::DerivedValue);
    return false;
  }
  return true;
}

// No rock socket has a negative diameter. Strong, decomposed and weak rock
// take the socket as their base: the socket diameter, scaled by the case
// diameter over the minimum diameter, gives the base area and the rows of two
// base diameters below the tip. A socket, so scaled, is no wider than the
// widest shaft the engine takes, the deepest profile (the widest drilled
// shafts built are about 4 m, 13 ft): a wider one is no socket, and its area
// would overflow.
bool CheckSocketDiameters(int32_t& runStatus) {
  const float toFeet = InputToFeet();
  const float scale = LargestCaseDiameterFeet(toFeet) / (E.Problem.MinimumDiameter * toFeet);
  const std::string unit = LengthUnit();
  // A socket diameter of 0 takes the shaft's base; a negative one is no
  // socket at all.
  const LimitRule notNegative = BoundRule(Bound::NotLessThan, 0.0f);
  const float widest = DeepestProfileInInput();
  const LimitRule socket = [&](float d) -> std::string {
    if (WithinWidestDiameter(d * scale)) return "";
    return BeyondTheLimit(NumberText(widest / scale) + unit + " (" + NumberText(widest) + unit +
                          " AT THE LARGEST SHAFT DIAMETER OF THE RUN)");
  };
  for (int i = 2; i <= E.BoundaryCount; ++i) {
    if (!SoilType::IsRock(E.Layer.KSOIL(i))) continue;
    const float top = E.Layer.SocketDiameterTop(i);
    const float bottom = E.Layer.SocketDiameterBottom(i);
    if (!LayerEndsWithinLimit(i, "DIAMETER OF SOCKET", top, bottom, unit, notNegative, runStatus) ||
        !LayerEndsWithinLimit(i, "DIAMETER OF SOCKET", top, bottom, unit, socket, runStatus))
      return false;
  }
  return true;
}

}  // namespace tarvik::inputreader
