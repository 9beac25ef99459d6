// Output side of the rock load-settlement curves: conversion to the printed
// units, storage in the trend columns of ResultCurves, the heading.
#include "rock/RockCurve.h"

#include <cmath>

#include "run/ChannelTable.h"
#include "storage/RecordFormat.h"
#include "storage/UnitFactors.h"

namespace tarvik {

void ConvertRockCurveForPrint(RockCurve& curve, bool si) {
  for (int i = 0; i < kCurvePoints; ++i) {
    // Points with no positive head movement, such as a zero-filled curve, keep their values, loads
    // included. In SI, feet become metres and tons kilonewtons; otherwise only the movements
    // become inches, and the loads stay in tons.
    if (!(curve.topMovement[i] > 0.0f)) continue;
    if (si) {
      curve.topMovement[i] = curve.topMovement[i] * kMetresPerFoot;
      curve.tipMovement[i] = curve.tipMovement[i] * kMetresPerFoot;
      curve.topLoad[i] = curve.topLoad[i] * kRockCurveKilonewtonsPerTon;
      curve.tipLoad[i] = curve.tipLoad[i] * kRockCurveKilonewtonsPerTon;
    } else {
      curve.topMovement[i] = curve.topMovement[i] * kInchesPerFoot;
      curve.tipMovement[i] = curve.tipMovement[i] * kInchesPerFoot;
    }
  }
}

namespace {

void WriteNoFiniteCurveNote(int point) {
  static const RecordFormat kNote(
      "(/,' NOTE: THE ROCK LOAD-SETTLEMENT CURVE HAS NO FINITE VALUE AT POINT',I3,'; NO CURVE IS COMPUTED.')");
  WriteRecord(OutputReport, kNote, point);
  WriteRecord(RuntimeFile, kNote, point);
}

}  // namespace

void StoreTrendCurve(const RockCurve& curve) {
  ResultCurves& c = E.Curves;
  // The column index takes 0 for the head or 1 for the tip, then 0 for load or 1 for movement.
  const int topLoad = ResultCurves::Column(0, Trend, 0);
  const int tipLoad = ResultCurves::Column(1, Trend, 0);
  const int topMovement = ResultCurves::Column(0, Trend, 1);
  const int tipMovement = ResultCurves::Column(1, Trend, 1);
  for (int i = 0; i < kCurvePoints; ++i) {
    const float values[4] = {curve.topLoad[i], curve.tipLoad[i], curve.topMovement[i], curve.tipMovement[i]};
    for (float v : values) {
      // Any non-finite value among a point's four writes a note with the 1-based point number. The
      // recursion then overwrites the points already stored with zeros. Zeros are finite, so the
      // recursion goes one level deep.
      if (std::isfinite(v)) continue;
      WriteNoFiniteCurveNote(i + 1);
      StoreTrendCurve(RockCurve{});
      return;
    }
    c.At(i + 1, topLoad) = curve.topLoad[i];
    c.At(i + 1, tipLoad) = curve.tipLoad[i];
    c.At(i + 1, topMovement) = curve.topMovement[i];
    c.At(i + 1, tipMovement) = curve.tipMovement[i];
  }
  // Set to the full count even when the stored curve is all zero.
  c.PointCount = kCurvePoints;
}

void SetProfileDepthsToLayerBottoms(int tipLayer) {
  // Only layers above the tip layer are set; the tip layer's profile depth is left as it was.
  for (int i = 1; i < tipLayer; ++i) E.TipProfile.ProfileLayerDepth(i) = E.Layer.XBOT(i);
}

void WriteLoadSettlementHeading() {
  static const RecordFormat kHeading(
      "(/,/,TR15,'       LOAD SETTLEMENT RELATIONSHIP      ',/,TR15,'------------------------------------------   ')");
  // The heading goes to the report only, whereas the notes also go to the runtime file.
  WriteRecord(OutputReport, kHeading);
}

}  // namespace tarvik
