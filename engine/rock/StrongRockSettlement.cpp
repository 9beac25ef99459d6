// Strong-rock load-settlement: the rock averages over the layers of type 4
// and above, the rock-mass modulus, the influence factor of the socket, the
// two passes over fifteen base settlement levels (lower-bound, then
// upper-bound side curves above the rock) and the climb through the layers
// above the rock length. The routine called by the case hand-over reads the
// tip-layer profile from E, stores the curve and writes the heading.
#include "rock/StrongRockSettlement.h"

#include <cmath>

#include "rock/RockMethods.h"
#include "rock/RockTables.h"
#include "run/ChannelTable.h"
#include "storage/RecordFormat.h"
#include "storage/UnitFactors.h"

namespace tarvik {

namespace {

// Rock-mass over intact modulus against RQD in percent. For example, RQD 85 lies halfway between
// 80 and 90, giving 0.47 + 0.5 x (0.73 - 0.47) = 0.60.
constexpr RockTable<12> kMassModulusRatio{
    {0.0f, 10.0f, 20.0f, 30.0f, 40.0f, 50.0f, 60.0f, 70.0f, 80.0f, 90.0f, 95.0f, 100.0f},
    {0.10f, 0.105f, 0.11f, 0.12f, 0.13f, 0.14f, 0.17f, 0.20f, 0.47f, 0.73f, 0.85f, 1.0f}};

// Influence factor against L/D, one curve per stiffness ratio Ec/Em.
constexpr std::array<float, 10> kSlenderness{0.0f, 1.0f, 2.0f, 4.0f, 5.0f, 6.0f, 8.0f, 10.0f, 12.0f, 20.0f};
// Every curve starts at 1.1 at L/D 0, and the stiffer ratios fall further: at L/D 20 the value is
// 0.365 for Ec/Em 10 but 0.085 for Ec/Em 5000.
constexpr RockTable<10> kInfluence10{kSlenderness,
                                     {1.1f, 0.5f, 0.44f, 0.395f, 0.385f, 0.375f, 0.373f, 0.37f, 0.367f, 0.365f}};
constexpr RockTable<10> kInfluence50{kSlenderness,
                                     {1.1f, 0.45f, 0.35f, 0.28f, 0.26f, 0.24f, 0.23f, 0.215f, 0.205f, 0.20f}};
constexpr RockTable<10> kInfluence100{kSlenderness,
                                      {1.1f, 0.43f, 0.34f, 0.255f, 0.235f, 0.21f, 0.19f, 0.18f, 0.16f, 0.155f}};
constexpr RockTable<10> kInfluence5000{kSlenderness,
                                       {1.1f, 0.40f, 0.33f, 0.23f, 0.21f, 0.19f, 0.16f, 0.13f, 0.11f, 0.085f}};

// Normalized side load transfer against movement / D at 0, 0.001, ..., 0.020.
constexpr std::array<float, 21> kMovementRatio{0.0f,   0.001f, 0.002f, 0.003f, 0.004f, 0.005f, 0.006f,
                                               0.007f, 0.008f, 0.009f, 0.010f, 0.011f, 0.012f, 0.013f,
                                               0.014f, 0.015f, 0.016f, 0.017f, 0.018f, 0.019f, 0.020f};
constexpr RockTable<21> kSandLower{kMovementRatio, {0.0f, .22f, .40f, .54f, .67f, .74f, .82f, .87f, .90f, .92f, .93f,
                                                    .93f, .93f, .93f, .92f, .92f, .92f, .91f, .91f, .90f, .90f}};
constexpr RockTable<21> kSandUpper{kMovementRatio, {0.0f, .45f, .76f, .90f, .95f, .98f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f,
                                                    1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f}};
// The clay curves peak and then soften, so a larger movement can mobilize less: the lower curve
// peaks at 0.89 and ends at 0.75.
constexpr RockTable<21> kClayLower{kMovementRatio, {0.0f, .29f, .52f, .70f, .78f, .84f, .87f, .89f, .89f, .88f, .87f,
                                                    .86f, .85f, .84f, .83f, .82f, .80f, .78f, .77f, .76f, .75f}};
constexpr RockTable<21> kClayUpper{kMovementRatio,
                                   {0.0f, .74f, .92f, .97f, 1.0f, 1.01f, 1.02f, 1.02f, 1.02f, 1.01f, 1.01f,
                                    1.0f, 1.0f, .99f, .98f, .97f, .96f,  .95f,  .94f,  .93f,  .92f}};

// Movement of the head above which the side resistance above the rock
// counts in full (ft), and its inverse.
constexpr float kFullSideMovement = 0.017f;
// This is 1 / 0.017, so movement times it gives the fraction of the side above that is counted.
// For example, 0.0085 ft counts half.
constexpr float kPerFullSideMovement = 58.823524f;

// Settlement of the socket base over Db at level i = 1..15.
float BaseSettlementLevel(int i) {
  // Levels 1 to 12 grow by half each time from 0.00018, so level 12 is about 0.0156. Levels 13 to
  // 15 are fixed values, which keeps the levels increasing.
  if (i <= 12) return 0.00018f * std::pow(1.5f, static_cast<float>(i - 1));
  return i == 13 ? 0.025f : (i == 14 ? 0.05f : 0.1f);
}

}  // namespace

float StrongRockMassModulusRatio(float rqdPercent) { return TableValue(kMassModulusRatio, rqdPercent); }

float StrongRockInfluenceFactor(float slenderness, float stiffnessRatio) {
  // The first lookup is in L/D, on each curve. A second lookup is then made in Ec/Em across the
  // four values. For example, L/D 4 with Ec/Em 75 reads 0.28 and 0.255, giving 0.2675.
  const RockTable<4> byStiffness{{10.0f, 50.0f, 100.0f, 5000.0f},
                                 {TableValue(kInfluence10, slenderness), TableValue(kInfluence50, slenderness),
                                  TableValue(kInfluence100, slenderness), TableValue(kInfluence5000, slenderness)}};
  return TableValue(byStiffness, stiffnessRatio);
}

float StrongRockSideTransferRatio(float movementRatio, int typeCode, bool upperBound) {
  const bool sand = typeCode == 1 || typeCode == 8 || typeCode == 9 || typeCode == 10;
  if (sand) return TableValue(upperBound ? kSandUpper : kSandLower, movementRatio);
  return TableValue(upperBound ? kClayUpper : kClayLower, movementRatio);
}

StrongRockClimbResult StrongRockClimb(std::span<const RockProfileEntry> profile, int rockTopEntry, float loadTons,
                                      float baseMovementFeet, float baseDiameterFeet, float shaftDiameterFeet,
                                      float concreteModulusTsf, bool upperBound) {
  const float d = shaftDiameterFeet;
  // This is EcA times D, so load x h / axial is the layer's elastic shortening already divided by
  // D, the unit of x.
  const float axial = kCircleAreaPerDiameterSquared * concreteModulusTsf * (d * d) * d;
  const float startRatio = baseMovementFeet / d;
  StrongRockClimbResult r{loadTons, 0.0f, 0};
  float x = startRatio;
  // The climb goes upward from the rock's top entry, and each layer runs from entry k-1's depth
  // down to entry k's. When rockTopEntry is below 2, the start values are returned unchanged.
  for (int k = rockTopEntry; k >= 2; --k) {
    const RockProfileEntry& layer = profile[static_cast<std::size_t>(k - 1)];
    const RockProfileEntry& above = profile[static_cast<std::size_t>(k - 2)];
    const float h = layer.depthFeet - above.depthFeet;
    // Qs is the rise in cumulative side resistance across the layer. A negative or tiny rise is
    // taken as 0, so such a layer only shortens.
    float qs = layer.cumulativeSideTons - above.cumulativeSideTons;
    if (qs < 1e-20f) qs = 0.0f;
    const float fb = StrongRockSideTransferRatio(x, layer.typeCode, upperBound);
    const float tolerance = 0.1f * qs * fb;
    // The first guess mobilizes the layer fully at the bottom ratio fb. Each repetition then moves
    // the top by the shortening under the guess and averages fb with the top value ft.
    float guess = r.headLoadTons + fb * qs;
    float xt = x;
    float pn = guess;
    int repetitions = 0;
    while (repetitions < 100) {
      ++repetitions;
      xt = x + guess * h / axial;
      const float ft = StrongRockSideTransferRatio(xt, layer.typeCode, upperBound);
      pn = r.headLoadTons + qs * (fb + ft) / 2.0f;
      // With qs at 0, pn equals the incoming load whatever the guess, so the loop stops after one
      // repetition.
      if (!(std::fabs(pn - guess) > tolerance && qs > 1e-20f)) break;
      guess = pn;
    }
    if (repetitions > r.longestRepetitions) r.longestRepetitions = repetitions;
    r.headLoadTons = pn;
    x = xt;
  }
  // startRatio x Db is the base movement scaled by Db / D. The second term adds only the movement
  // gained in the climbed layers.
  r.headMovementFeet = baseDiameterFeet * startRatio + d * (x - startRatio);
  return r;
}

StrongRockResult StrongRockCurve(const StrongRockInputs& in) {
  StrongRockResult r{};
  const int tip = static_cast<int>(in.profile.size());
  auto entry = [&](int k) -> const RockProfileEntry& { return in.profile[static_cast<std::size_t>(k - 1)]; };

  // Rock averages over the unbroken run of rock layers (types 4 to 7) that
  // ends at the tip layer; a layer of any other type above it ends the run,
  // and the layers above the run are climbed as soil.
  float modulusSum = 0.0f;
  float rqdSum = 0.0f;
  int rockLayers = 0;
  // The loop stops at entry 2, so the surface entry is never averaged. Each layer adds its
  // thickness times the mean of its top and bottom values.
  for (int k = tip; k >= 2 && SoilType::IsRock(static_cast<float>(entry(k).typeCode)); --k) {
    const RockProfileEntry& e = entry(k);
    const float h = e.depthFeet - entry(k - 1).depthFeet;
    modulusSum = modulusSum + h / 2.0f * (e.modulusTopTsf + e.modulusBottomTsf);
    rqdSum = rqdSum + h / 2.0f * (e.rqdTop + e.rqdBottom);
    ++rockLayers;
  }
  // When the tip layer is not rock, rockTop equals tip and the rock length is 0.
  const int rockTop = tip - rockLayers;
  r.rockLengthFeet = entry(tip).depthFeet - entry(rockTop).depthFeet;
  // A socket diameter under 0.001 ft counts as no socket, and the base takes the shaft diameter
  // instead.
  r.baseDiameterFeet = in.socketDiameterFeet < 0.001f ? in.shaftDiameterFeet : in.socketDiameterFeet;
  // The test is written as !(>= 0) so that a NaN length also returns NoRockMass. The base diameter
  // is already set at this point and still reaches the caller.
  if (!(r.rockLengthFeet >= 0.0f)) {
    r.status = StrongRockStatus::NoRockMass;
    return r;
  }
  // A base on the rock's top (no rock length) bears on the tip layer's top
  // values, at a slenderness of 0.
  const bool onRockTop = r.rockLengthFeet == 0.0f;
  // Dividing the weighted sums by the rock length gives thickness averages. The onRockTop branch
  // avoids a division by 0.
  const float averageModulus = onRockTop ? entry(tip).modulusTopTsf : modulusSum / r.rockLengthFeet;
  const float averageRqd = onRockTop ? entry(tip).rqdTop : rqdSum / r.rockLengthFeet;
  const float em = averageModulus * StrongRockMassModulusRatio(averageRqd);
  r.massModulusTsf = em;
  if (!(em > 0.0f)) {
    r.status = StrongRockStatus::NoRockMass;
    return r;
  }

  const float db = r.baseDiameterFeet;
  const float db2 = db * db;
  const float ec = in.concreteModulusTsf;
  const float slenderness = onRockTop ? 0.0f : r.rockLengthFeet / db;
  const float influence = StrongRockInfluenceFactor(slenderness, ec / em);
  r.influenceFactor = influence;
  r.loadAboveTons = entry(rockTop).cumulativeSideTons;
  // This is the side resistance within the rock length plus the tip's base resistance.
  r.rockLoadTons = entry(tip).cumulativeSideTons + in.tipBaseTons - r.loadAboveTons;
  const float shaftLength = entry(rockTop).depthFeet + r.rockLengthFeet;

  RockCurve& c = r.curve;
  const float yieldSettlement = influence * r.rockLoadTons / (em * db2);
  for (int pass = 1; pass <= 2; ++pass) {
    for (int i = 0; i < kCurvePoints; ++i) {
      const float s = std::fmin(yieldSettlement, BaseSettlementLevel(i + 1));
      const float p = em * db2 * s / influence;
      c.tipLoad[i] = p;
      // The movement is the base settlement s x Db plus the elastic shortening of the whole shaft
      // length under p, over the base area.
      const float m = s * db + p * shaftLength / (kCircleAreaPerDiameterSquared * ec * db2);
      // In pass 1 the curve is still zero, so the side above adds nothing. In pass 2, prior is the
      // pass-1 head movement (after its climb, if one was made): the side above counts in full
      // past 0.017 ft and in proportion below that.
      const float prior = c.topMovement[i];
      c.topMovement[i] = m;
      c.topLoad[i] =
          prior > kFullSideMovement ? p + r.loadAboveTons : p + r.loadAboveTons * prior * kPerFullSideMovement;
      if (pass == 2) {
        c.tipMovement[i] = m;
        c.tipLoad[i] = c.topLoad[i];
      }
      // When the tip entry is 2, no climb is made. Otherwise pass 1 writes the lower-bound climb
      // into the top columns, and pass 2 writes the upper-bound climb into the tip columns, both
      // starting from p and m.
      if (tip != 2) {
        const StrongRockClimbResult head =
            StrongRockClimb(in.profile, rockTop, p, m, db, in.shaftDiameterFeet, ec, pass == 2);
        if (pass == 1) {
          c.topLoad[i] = head.headLoadTons;
          c.topMovement[i] = head.headMovementFeet;
        } else {
          c.tipLoad[i] = head.headLoadTons;
          c.tipMovement[i] = head.headMovementFeet;
        }
      }
    }
  }
  r.status = StrongRockStatus::Computed;
  return r;
}

void StrongRockLoadSettlement() {
  static const RecordFormat kNoRockMass(
      "(/,TR5,'NOTE: THE ROCK LENGTH OR ITS AVERAGE ROCK-MASS MODULUS IS NOT',/,TR5,"
      "'      POSITIVE: NO LOAD-SETTLEMENT CURVE IS COMPUTED FOR THIS CASE;',/,TR5,"
      "'      ITS POINTS ARE SET TO ZERO. THE CAPACITY ROWS STAND.')");

  const int tip = E.TipLayerIndex;
  // A tip layer outside 1..kLayerSlots is rejected before it indexes the layer arrays and the
  // fixed profile array.
  if (tip < 1 || tip > kLayerSlots) ThrowStoreIndexError("tip layer of the strong-rock curve", tip, kLayerSlots);
  // This must precede the copy, because it writes the layer bottoms for entries 1..tip-1 that the
  // profile reads as depths.
  SetProfileDepthsToLayerBottoms(tip);
  const LayerTable& L = E.Layer;
  std::array<RockProfileEntry, kLayerSlots> profile{};
  for (int k = 1; k <= tip; ++k) {
    profile[static_cast<std::size_t>(k - 1)] = {E.TipProfile.ProfileLayerDepth(k),
                                                E.TipProfile.ProfileLayerType(k),
                                                E.TipProfile.ProfileCumulativeSide(k),
                                                L.RockModulusTop(k),
                                                L.RockModulusBottom(k),
                                                L.RqdTop(k),
                                                L.RqdBottom(k)};
  }
  const CaseGeometry& g = E.Geometry;
  // The span covers only the tip entries that were copied.
  const StrongRockInputs in{std::span<const RockProfileEntry>(profile.data(), static_cast<std::size_t>(tip)),
                            E.TipProfile.TipRowBaseResistance, L.SocketDiameterTop(tip) * g.DiameterRatio,
                            g.ShaftDiameter, g.ConcreteModulus};
  StrongRockResult r = StrongRockCurve(in);
  E.Geometry.BaseDiameter = r.baseDiameterFeet;

  WriteLoadSettlementHeading();
  if (r.status != StrongRockStatus::Computed) {
    WriteRecord(OutputReport, kNoRockMass);
    WriteRecord(RuntimeFile, kNoRockMass);
    // Storing a zero curve overwrites the trend columns with zeros.
    StoreTrendCurve(RockCurve{});
    return;
  }
  ConvertRockCurveForPrint(r.curve, IsSiRun());
  StoreTrendCurve(r.curve);
}

}  // namespace tarvik
