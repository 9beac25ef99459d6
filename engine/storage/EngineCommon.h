// The engine's one block of static records. Every routine of the capacity and
// load-transfer analysis exchanges its data through it; only the run status
// word travels as an argument. Units are the internal ones (ft, tons, psf, pcf,
// tsf where stated) once the input has been converted.
//
// The block is plain data: it is zeroed at the start of every run
// (ResetEngineCommon), so a run never sees what an earlier run left behind.
#pragma once

#include <cmath>
#include <cstdint>
#include <type_traits>

#include "FixedStore.h"
#include "LoadTransferWork.h"

namespace tarvik {

// Capacities of the stores.
constexpr int kLayerSlots = 50;  // layer boundaries: 49 layers
constexpr int kMaxLayers = kLayerSlots - 1;
constexpr int kFootRows = 504;                 // one-foot steps and length-table rows
constexpr int kProfilePoints = 504;            // side-resistance profile points: one per row of the length table
constexpr int kCurvePoints = 15;               // load-settlement points
constexpr int kMaxSettlements = 10;            // defined settlements
constexpr int kChartDiameterSlots = 20;        // diameters with design charts
constexpr int kChartLengthSlots = 200;         // length or downdrag steps stored
constexpr int kMaxSeriesSteps = 100;           // length or downdrag steps run
constexpr int kTzDepthSlots = 100;             // additional t-z depths
constexpr float kDeepestProfileFeet = 500.0f;  // deepest one-foot row a case may reach

// Run status codes.
enum RunStatusCode : int32_t {
  StatusOk = 0,
  StatusBeyondStrengthCurve1 = 2,
  StatusBeyondStrengthCurve = 4,
  StatusBeyondMaxLoadTransfer = 5,
  StatusNeedAnotherLayer = 7,
  // Endings of our own, reported by the entry point to the host.
  StatusFileError = -1,     // fatal file error
  StatusInputRefused = -2,  // input beyond the engine's limits or unusable
  StatusBusy = -3,          // another run is in progress in this process
  StatusInternalError = -4  // a fault inside the engine
};

enum UnitSystemCode : int32_t { English = 1, SI = 2 };
enum BoundLineCode : int32_t { Trend = 1, UpperBound = 2, LowerBound = 3 };
enum GroupPassCode : int32_t { SinglePile = 1, PileGroup = 2 };
enum PileTypeCode : int32_t { BoredPile = 0, AugerCastPile = 1 };
enum LoadDirectionCode : int32_t { Compression = 1, Uplift = 2 };

// Values of KSOIL (stored as reals, compared with whole values).
namespace SoilType {
constexpr float Sand = 1.0f;
constexpr float Clay = 2.0f;
constexpr float ClayShale = 3.0f;
constexpr float StrongRock = 4.0f;
constexpr float DecomposedRock = 5.0f;
constexpr float WeakRock = 6.0f;
constexpr float StrongRockSideAndBase = 7.0f;
constexpr float GravellySand = 8.0f;
constexpr float Gravel = 9.0f;
constexpr float CfaSand = 10.0f;
constexpr float CfaClay = 11.0f;
constexpr float UserDefinedLayer = 12.0f;

// The rock codes 4 to 7: strong rock, decomposed rock, weak rock, strong rock
// for side and base. A code that is no whole number between them is none.
inline bool IsRock(float code) { return code >= StrongRock && code <= StrongRockSideAndBase; }
}  // namespace SoilType

// The 20 lines of "names.dat".
struct RunFileNames {
  FixedText<12> VersionText;
  FixedText<255> Reserved2;
  FixedText<255> Reserved3;
  FixedText<256> Reserved4;
  FixedText<256> Reserved5;
  FixedText<256> PreparedBy;
  FixedText<255> InputFileName;
  FixedText<255> ReportFileName;
  FixedText<255> PlotFileName;
  FixedText<255> RuntimeFileName;
  FixedText<255> CurvesReportFileName;
  FixedText<255> CurvesScratchFileName;
  FixedText<255> TzPlotFileName;
  FixedText<255> TipPlotFileName;
  FixedText<255> SettlementPlotFileName;
  FixedText<255> SolverEchoFileName;
  FixedText<255> CaseScratchFileName;
  FixedText<255> LoadDistributionFileName;
  FixedText<255> DiameterListFileName;
};

struct ProblemData {
  float MinimumDiameter;
  float MaximumDiameter;
  float BaseDiameterRatio;
  float BellAngle;
  float WaterTableDepth;
  float TotalLoadOrDepth;
  float SideSafetyFactor;
  float BaseSafetyFactor;
  int32_t DesignControl;
  int32_t LoadDirection;
  float UpliftReductionFactor;
};

using LayerReal = Array1<float, kLayerSlots>;
using LayerInt = Array1<int32_t, kLayerSlots>;

// What the capacity analysis hands to the load-transfer analysis for a case.
struct LoadTransferInput {
  LayerReal FirstStepDepth;
  LayerReal LastStepDepth;
  LayerReal FirstStepSideResistance;
  LayerReal LastStepSideResistance;
  int32_t UnitSystem;
  LayerInt FirstStepTypeCode;
  LayerInt LastStepTypeCode;
  LayerReal FirstStepUnitBase;
  LayerReal LastStepUnitBase;
  int32_t RowCount;
  float TransferDiameter;
  float TransferModulus;
  int32_t LayerCount;
  float TransferLength;
  float TransferBaseDiameter;
  int32_t BoundLine;
  float ExcludedBottomLength;
  float TipReferenceLoad;
};

// Case switches and group words.
struct CaseSwitches {
  int32_t GroupSwitch;
  int32_t GroupPass;
  Array1<float, 3> GroupBlock;
  int32_t PileType;
  int32_t VaryLengthSwitch;
  int32_t DesignChartSwitch;
  int32_t DowndragSwitch;
  float DowndragDepth;
  int32_t LargeBaseSwitch;
  float CurrentLength;
  float IgnoredTopInches;
  float FoundSideResistance;
};

// Design-chart data and the case counters.
struct ChartData {
  Array1<float, kMaxSettlements> DefinedSettlements;
  int32_t DefinedSettlementCount;
  int32_t SeriesCount;
  int32_t DiameterIndex;
  int32_t DiameterCount;
  int32_t LengthStepIndex;
  Array1<float, kChartLengthSlots> ChartLengths;
  Array1<float, kChartDiameterSlots> ChartDiameters;
  Array3<float, kMaxSettlements, kChartDiameterSlots, kChartLengthSlots> ChartTable;
};

struct SideResistanceProfile {
  Array1<float, kProfilePoints> ProfileSideResistance;  // psi
  Array1<float, kProfilePoints> ProfileDepth;           // inches
  Array1<float, kProfilePoints> RowSideResistance;      // tsf
  int32_t ProfilePointCount;
};

// Load-settlement results: 15 points by 12 columns, column
// c = a + 2(b - 1) + 6k (0-based; a 0 top / 1 tip, b the bound line,
// k 0 load / 1 movement).
struct ResultCurves {
  float Values[kCurvePoints][12];
  int32_t PointCount;  // 15, or the count of defined settlements after their solution
  static constexpr int Column(int tip, int boundLine, int movement) { return tip + 2 * (boundLine - 1) + 6 * movement; }
  float& At(int point, int column) {
    if (point < 1 || point > kCurvePoints) ThrowStoreIndexError("ResultCurves point", point, kCurvePoints);
    if (column < 0 || column > 11) ThrowStoreIndexError("ResultCurves column", column, 12);
    return Values[point - 1][column];
  }
};

struct TzDepthList {
  int32_t TzDepthCount;
  Array1<float, kTzDepthSlots> Depths;
};

struct CaseGeometry {
  float ConcreteModulus;
  float ShaftDiameter;
  float DiameterRatio;
  float BaseArea;
  float IgnoredBottomLength;
  float IgnoredTopLength;
  float BaseDiameter;
  float BellHeight;
};

struct TipLayerProfile {
  LayerReal ProfileLayerDepth;
  LayerInt ProfileLayerType;
  LayerReal ProfileCumulativeSide;
  float TipRowBaseResistance;
  int32_t ProfileLayerCount;
  float RockWork;
};

struct StepState {
  int32_t CurrentLayer;
  float StepDepthInLayer;
  float StepAbsoluteDepth;
  float StepLayerTop;  // the layer's top as the walk rounds it, ft
  float StepSideResistance;
  float StepBaseResistance;
  int32_t RowIndex;
  float StepEffectiveStress;
  // Weak-rock values that outlive a call, cleared when a case begins.
  float WeakRockSideAbove;
  float WeakRockModulusSum;
  int32_t WeakRockStepCount;
  int32_t LdWarningIssued;
  int32_t EcEmWarningIssued;
  int32_t DiameterWarningIssued;
  // Weak rock: which warnings of a socket term taken at its fallback (bit 1:
  // Gamma <= 0, bit 2: negative base bracket) have gone to channel 16 since
  // the weak-rock words were last cleared; the weak-rock step clears it
  // itself when it finds the step count cleared.
  int32_t SocketTermWarningsIssued;
};

// Per-layer arrays, element I = the layer that ends at boundary I.
struct LayerTable {
  LayerReal KSOIL;
  LayerReal XTOP;
  LayerReal XBOT;
  LayerReal BottomDepthCopy;
  LayerReal SandMethod;
  LayerReal ClayMethod;
  LayerReal CfaMethod;      // CFA sand layers
  LayerReal CfaClayMethod;  // CFA clay layers keep their method in a separate array
  LayerInt UserDefinedModel;

  LayerReal UnitWeightTop, UnitWeightBottom;
  LayerReal FrictionAngleTop, FrictionAngleBottom;
  LayerReal DesignFrictionAngleTop, DesignFrictionAngleBottom;
  // Interface friction angle: the weak-rock socket's DELTA, and for sand the
  // copy of the design friction angle.
  LayerReal InterfaceFrictionAngleTop, InterfaceFrictionAngleBottom;
  LayerReal UndrainedStrengthTop, UndrainedStrengthBottom;
  LayerReal CiucStrengthTop, CiucStrengthBottom;
  LayerReal BlowCountTop, BlowCountBottom;
  LayerReal TestTypeTop, TestTypeBottom;
  LayerReal MaxLoadTransferTop, MaxLoadTransferBottom;
  LayerInt NoLimitTop, NoLimitBottom;
  LayerReal MaxTipResistanceTop, MaxTipResistanceBottom;
  LayerReal MethodValueTop, MethodValueBottom;
  LayerReal SideCoefficientTop, SideCoefficientBottom;
  LayerReal OcrTop, OcrBottom;
  LayerReal KOverKoTop, KOverKoBottom;
  LayerReal PreconsolidationExponentTop, PreconsolidationExponentBottom;
  LayerReal NcTop, NcBottom;
  LayerReal NcShownTop, NcShownBottom;
  LayerReal RockStrengthTop, RockStrengthBottom;
  LayerReal ConcreteStrengthTop, ConcreteStrengthBottom;
  LayerReal DiscontinuitySpacingTop, DiscontinuitySpacingBottom;
  LayerReal DiscontinuityThicknessTop, DiscontinuityThicknessBottom;
  LayerReal SocketDiameterTop, SocketDiameterBottom;
  LayerReal RockModulusTop, RockModulusBottom;
  LayerReal RqdTop, RqdBottom;
  LayerInt WeakRockCodeTop, WeakRockCodeBottom;
  LayerReal SlumpTop, SlumpBottom;
  LayerReal PoissonRatioTop, PoissonRatioBottom;
  LayerReal KOverKoFactorTop, KOverKoFactorBottom;
  LayerReal DeltaOverPhiTop, DeltaOverPhiBottom;
  LayerReal CfaSoilKindTop, CfaSoilKindBottom;
  LayerReal ConeResistanceTop, ConeResistanceBottom;
  LayerReal UnitSideFrictionTop, UnitSideFrictionBottom;
  LayerReal UnitEndBearingTop, UnitEndBearingBottom;
  LayerReal LrfdSideFactor, LrfdTipFactor;

  // Flags set by the estimates of missing parameters.
  LayerInt MethodValueEstimated;
  LayerInt NcEstimated;

  // Values of the current one-foot step, overwritten at every step of layer I.
  LayerReal StepSideFactor;           // K(s): Ko, beta or alpha of the step
  LayerReal StepBlowCount;            // N(s)
  LayerReal StepFrictionAngle;        // phi(s), radians (degrees after a granular base call)
  LayerReal StepInterfaceAngle;       // delta(s), radians
  LayerReal StepNc;                   // Nc(s)
  LayerReal StepOcr;                  // OCR(s)
  LayerReal StepKOverKo;              // K/Ko factor of the step
  LayerReal StepMaxLoadTransfer;      // tsf
  LayerReal StepEndBearingLimit;      // tsf
  LayerReal StepUserSideFriction;     // tsf
  LayerReal StepUserEndBearing;       // tsf
  LayerReal LastStepEffectiveStress;  // psf
};

// Five-character note cells of the soil echo: "  (*)" or five blanks.
using NoteCell = FixedText<5>;
enum EstimateColumn : int {
  NoteBetaTop = 1,
  NoteBetaBottom,
  NoteOcrTop,
  NoteOcrBottom,
  NoteFrictionAngleTop,
  NoteFrictionAngleBottom,
  NoteAlphaTop,
  NoteAlphaBottom,
  NoteNcTop,
  NoteNcBottom,
  NoteSpare11,
  NoteSpare12,
  kEstimateColumns = 12
};
struct EstimateNotes {
  Array2<NoteCell, kLayerSlots, kEstimateColumns> Cell;  // (layer, column)
  NoteCell GravelBeta;                                   // one cell for every gravel layer
  // Decomposed-rock cells, shared by all decomposed-rock layers: modulus top,
  // modulus bottom, K/Ko top, K/Ko bottom, delta/phi top, delta/phi bottom.
  Array1<FixedText<3>, 6> DecomposedRock;
};

// Per-foot rows of the depth loop, indexed by the base depth in whole feet.
struct DepthResultTable {
  Array1<float, kFootRows> UnitBase;        // tsf
  Array1<float, kFootRows> UnitSide;        // tsf, signed
  Array1<float, kFootRows> LrfdSide;        // cumulative LRFD side resistance
  Array1<float, kFootRows> DragSide;        // cumulative side of the downdrag steps, tons (signed, 0 without)
  Array1<float, kFootRows> BaseResistance;  // QB, tons
  Array1<float, kFootRows> SideResistance;  // cumulative QS, tons
  Array1<float, kFootRows> Depth;           // ft
  Array1<float, kFootRows> Volume;          // cubic yards
  Array1<float, kFootRows> WeightFlag;      // base-averaging weight, 1.0 or 0.0
};

// Stored rows of the current case's length table, in printed units.
struct LengthTable {
  Array1<float, kFootRows> Length;
  Array1<float, kFootRows> QS;
  Array1<float, kFootRows> QB;  // WT in uplift
  Array1<float, kFootRows> Column6;
  Array1<float, kFootRows> QU;
  Array1<float, kFootRows> Column7;
  Array1<float, kFootRows> Volume;
  Array1<float, kFootRows> Column8;
  // QU/VOLUME of the row in printed units, in LRFD runs too (where column 8
  // holds LRFD QU): the most efficient shaft is chosen by it.
  Array1<float, kFootRows> QuPerVolume;
  Array1<float, kFootRows> SingleQS, SingleQB, SingleQU;
  Array1<float, kFootRows> GroupQS, GroupQB, GroupQU;
  Array1<float, kFootRows> FactorFS, FactorFB, FactorFU;
  // Printed rows of the reduced table: length and the single pile's QS, QB, QU
  // (kept, not printed, when the load stops the single pile), and their count.
  Array1<float, kFootRows> PrintedLength, PrintedQS, PrintedQB, PrintedQU;
  int32_t PrintedRowCount;
  // The single pile's table in a pile-group run: the length of its last
  // stored row (printed units), and 1 when the given load stopped it there.
  float SingleLastLength;
  int32_t SingleStoppedByLoad;
};

// Values of the current case that the case set-up fixes and the depth loop,
// length table and hand-over read.
struct CaseValues {
  int32_t CaseNumber;             // running count of the cases written
  float ShaftArea;                // pi/4 D^2, sq ft
  float BellVolume;               // cubic yards
  float SteelArea;                // area of one percent steel, sq in
  float TwiceBaseDiameter;        // 2 Db, ft
  int32_t TwiceBaseDiameterRows;  // 2 Db truncated: rows of the base averaging
  int32_t GroupPileTotal;         // number of piles N of the group
  float IgnoredBottomAsRead;      // restored at the start of every case
  float StepAccumulator1;         // further step accumulators cleared per case
  float StepAccumulator2;
  float LastRockStrengthPsi;  // lower of rock and concrete strength at the last rock step
  int32_t RockStepSeen;       // 1 once a strong-rock step ran in the run
  float SeriesStartLength;    // length at which the case loop started (0 without a series)
  // Depth loop and length table of the case.
  float ReachDepth;            // 2 Db + ignored bottom + s + bell height of the step
  int32_t FirstTableRow;       // first row of the length table
  int32_t LastTableRow;        // last row of the length table
  int32_t LastRowWalked;       // deepest one-foot row written by the depth loop
  int32_t RockLayersKept;      // rock layers down to the tip layer (hand-over)
  int32_t LoadReached;         // 1 once a case of the run stopped at the given load
  int32_t StrongRockBaseSeen;  // 1 after the first strong-rock base (codes 4, 7) of the case
};

// Values of the main analysis routine that live across its phases.
struct AnalysisValues {
  float PrintInterval;
  int32_t LrfdSwitch;
  int32_t AdditionalTzSwitch;
  float Pi;
  int32_t EstimateFlag;
  int32_t AllSandToDepth;
  // Length, chart and downdrag ranges.
  float MinimumLength;
  float LengthIncrement;
  float DiameterIncrement;
  float InitialDowndragDepth;
  float FinalDowndragDepth;
  float DowndragIncrement;
  // Group layout (record 5).
  int32_t GroupLayoutCode;
  int32_t GroupPileCount;
  int32_t GroupPileCountTransverse;
  float GroupSpacing;
  float GroupSpacingTransverse;
  float GroupBlockLength;
  float GroupBlockWidth;
  float GroupMinimumSpacing;
  float GroupSpacingRatio;
};

// The one-foot walk of the effective vertical stress, kept between calls of
// the case loop so that a deeper step continues the walk of the step above it
// (the layers are fixed by then). Per layer, the slice at which the walk last
// recorded the layer's unit weight, and that weight.
struct StressWalkCache {
  int32_t Enabled;  // 1 from the start of the case loop
  int32_t Slices;   // slices walked
  float Sum;        // effective stress after those slices, psf
  int32_t Layer;    // layer of the walk after them
  LayerInt LastSlice;
  LayerReal LastWeight;
};

struct EngineCommon {
  RunFileNames Files;
  FixedText<2> UnitsCode;
  FixedText<72> Title;
  ProblemData Problem;
  LoadTransferInput Transfer;  // holds UnitSystem
  CaseSwitches Switches;
  ChartData Chart;
  SideResistanceProfile SideProfile;
  ResultCurves Curves;
  TzDepthList TzDepths;
  CaseGeometry Geometry;
  int32_t TipLayerIndex;
  TipLayerProfile TipProfile;
  StepState Step;
  int32_t LayerCount;
  int32_t RockLayerCount;  // second copy of the layer count, for the rock methods
  int32_t BoundaryCount;
  LayerTable Layer;
  EstimateNotes Notes;
  DepthResultTable Depth;
  LengthTable Rows;
  CaseValues Case;
  AnalysisValues Run;
  LoadTransferWork LoadTransfer;
  StressWalkCache StressWalk;
};

static_assert(std::is_trivially_copyable_v<EngineCommon>);
static_assert(kSegmentSlots == kFootRows, "one shaft segment per length-table row");

// The one instance.
extern EngineCommon E;

// Returns the block to its load-time state: every number 0, every text empty.
void ResetEngineCommon();

// True when a units code reads "SI" without regard to case.
bool IsSiRun();

// The type code layer I hands to the load-transfer and rock methods: its soil
// type code, or the curve model of a user-defined layer. Reads KSOIL and
// UserDefinedModel.
int32_t LayerTransferTypeCode(int layer);

// The passes of a pile-group run: the single-pile pass, then the pile-group
// pass. A run without a group has neither. Reads GroupSwitch and GroupPass.
bool OnSinglePilePassOfGroup();
bool OnGroupPass();

// The number of piles of the group: N1 x N2 for the rectangular layout (at
// most INT32_MAX), the total number given for the circular and general
// layouts. Reads record 5.
int32_t GroupPileTotal();

// The area of the group's block from its sides in any one unit: the circle
// of B1 (pi 3.142) for the circular layout, the rectangle B1 x B2 otherwise.
// Reads the layout code.
float GroupBlockArea(float b1, float b2);

// The diameter of the one shaft the group pass takes the block for, in the
// unit of its sides: B1 for the circular layout, otherwise the diameter of
// the rectangle's area, sqrt(4 B1 B2 / pi) with pi 3.142. Reads the layout
// code.
float GroupEquivalentDiameter(float b1, float b2);

// True when the load-transfer analysis prints in SI units (its own unit
// system, LoadTransfer.UnitSystem).
bool LoadTransferInSi();

}  // namespace tarvik
