// Pieces shared by the writers of the "SOIL INFORMATION" section: the value
// line layout, the method-line family, the LRFD lines and the unit-system
// choices. Private to engine/capacity/SoilEcho*.cpp.
#pragma once

#include <cstddef>
#include <string_view>

#include "storage/EngineCommon.h"

namespace tarvik::soilecho {

// A value-line label: the label text padded with blanks to 50 characters and
// followed by "=", 51 characters in all. Checked when the program is compiled.
struct EchoLabel {
  std::string_view text;

  template <std::size_t N>
  consteval EchoLabel(const char (&label)[N]) : text(label, N - 1) {
    static_assert(N == 52, "a value-line label is 51 characters: 50 of label and blanks, then '='");
    if (label[50] != '=') throw "a value-line label ends with '=' in column 51";
  }
};

// A label in the English and in the SI unit words.
struct EchoLabelPair {
  EchoLabel english;
  EchoLabel si;
};

// Labels printed by several layer families.
inline constexpr EchoLabel kBlowCountLabel("BLOWS PER FOOT FROM STANDARD PENETRATION TEST     =");
inline constexpr EchoLabelPair kUnitWeightLabels{"SOIL UNIT WEIGHT, LB/CU FT                        =",
                                                 "SOIL UNIT WEIGHT, KN/CU M                         ="};
inline constexpr EchoLabelPair kUndrainedStrengthLabels{"UNDRAINED SHEAR STRENGTH, LB/SQ FT                =",
                                                        "UNDRAINED SHEAR STRENGTH, KN/SQ M                 ="};

// Which end of the layer a value block or method group shows.
enum class LayerEnd { Top, Bottom };

// The labels are English when the units code reads "EN" (either case) and SI
// otherwise.
bool UsesEnglishLabels();
const EchoLabel& PickLabel(const EchoLabelPair& pair);

// The top or bottom element of a top/bottom pair of the layer table.
inline float& AtEnd(LayerReal& top, LayerReal& bottom, LayerEnd end, int layer) {
  return end == LayerEnd::Top ? top(layer) : bottom(layer);
}
inline int32_t AtEnd(const LayerInt& top, const LayerInt& bottom, LayerEnd end, int layer) {
  return end == LayerEnd::Top ? top(layer) : bottom(layer);
}
inline const NoteCell& NoteAt(int layer, EstimateColumn column) { return E.Notes.Cell(layer, column); }

// Value lines (7 blanks, the label, the value in 1P,E10.3): without a note
// cell, with a five-character note cell, and the " No Limit" line.
void EchoValueLine(const EchoLabel& label, float value);
void EchoValueLine(const EchoLabel& label, float value, std::string_view note);
void EchoNoLimitLine(const EchoLabel& label);
// The depth line that closes every value block, with the block's one or two
// blank lines after it.
void EchoDepthLine(float depth, int blankLinesAfter);
// The maximum-load-transfer line of a block: the value, or " No Limit" when
// the end's no-limit flag is set.
void EchoMaxLoadTransferLine(LayerEnd end, int layer);

// "AT THE BOTTOM" and one blank line.
void AtTheBottomLine();

// Method-line family.
void KoMethodLines(float ko);
void BetaMethodLines(float beta, const NoteCell& betaNote);
void Gec10MethodLines(bool withExponent, float exponent, float ocr, const NoteCell& ocrNote, float kOverKo);
void BetaLine(float beta, std::string_view note);
void AlphaLine(float alpha, std::string_view note);
void NcLine(float nc, std::string_view note);
void AlphaLineWithoutNote(float alpha);
void NcLineWithoutNote(float nc);

// The sand GEC10 group shows the exponent M when it is positive at either end.
bool SandGec10ShowsExponent(int layer);

// The two LRFD resistance-factor lines and two blank lines.
void LrfdFactorLines(int layer);

// Value blocks by layer family.
void WriteSandClayBlocks();       // type codes below 4
void WriteRockBlocks();           // 4 to 7
void WriteGravelCfaUserBlocks();  // 8 to 12

// Converts the rock strengths and lengths of an SI run, read in kN/sq m and
// m, to lb/sq ft and ft, once per run at the end of the layer's echo.
void ConvertRockValuesToEnglish(int layer);

}  // namespace tarvik::soilecho
