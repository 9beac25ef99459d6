// The refusal of an input value the analysis cannot use, shared by the input
// reader, the limits of the layer values and the shaft echo (a range of
// diameters the case loop cannot run). Private to those files in
// engine/capacity.
//
// A refusal writes one message to the console and the report, naming the
// record or layer, the quantity, the value as the file gives it (with its
// unit) and the limit, and stores StatusInputRefused; the run then ends
// without analysis. Reads the unit system of E.Transfer and, for a layer's
// message, the layer's type code in E.Layer.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace tarvik::inputrefusal {

// A number as the refusal messages show it: the shortest text in printf's %g
// form that reads back as the same float ("-50", "1e+20", "0.05",
// "36.00004" rather than "36" for 36.0000381).
std::string NumberText(float value);

// Whether two numbers agree to six significant digits (printf's %.6g).
bool EqualToSixDigits(float a, float b);

// A computed positive limit as a refusal states it: the largest value of six
// significant digits at most that does not exceed it (7.4074e+07 for
// 74074074), so that the message shows the very limit the value is compared
// with. Other limits (0, negative, infinite, unordered) come back as they are.
float LimitOfSixDigits(float limit);

// Writes "INPUT REFUSED: " and the message to the console and the report, and
// stores StatusInputRefused in runStatus.
void Refuse(int32_t& runStatus, const std::string& message);

// --- A value outside its bound -----------------------------------------------

// The bound a value must keep, each kind with its own closing words when the
// value breaks it (<bound> being the bound as the message shows it, the
// number with its unit word and any note):
// - Limit: at most the bound, " IS BEYOND THE LIMIT OF <bound>" (a limit of
//   the engine's fields or stores, or a generous physical bound);
// - NotGreaterThan: at most the bound, " MUST NOT BE GREATER THAN <bound>" (a
//   bound of the quantity's meaning: a factor that reduces, an angle);
// - NotLessThan: at least the bound, " MUST NOT BE LESS THAN <bound>";
// - AtLeast: at least the bound, " MUST BE AT LEAST <bound>" (the least
//   value that is one: a layer bottom's depth);
// - GreaterThan: above the bound, " MUST BE GREATER THAN <bound>".
enum class Bound { Limit, NotGreaterThan, NotLessThan, AtLeast, GreaterThan };

// The closing words of a value that breaks its bound (the list above), right
// after the value.
std::string BoundBroken(Bound kind, std::string_view bound);

// A bound as the messages show it: the number and its unit word (with its
// leading blank, or empty); a bound of 0, the same in every unit, without it.
std::string BoundText(float bound, std::string_view unit);

// Whether a value keeps a bound of the kind, written so that no value slips
// through unordered (a NaN keeps none).
template <typename Number>
constexpr bool KeepsBound(Number value, Bound kind, Number bound) {
  switch (kind) {
    case Bound::Limit:
    case Bound::NotGreaterThan:
      return value <= bound;
    case Bound::NotLessThan:
    case Bound::AtLeast:
      return value >= bound;
    case Bound::GreaterThan:
      return value > bound;
  }
  return false;
}

// The closing words of a value that breaks its bound, with the bound as
// BoundText shows it; empty when the value keeps it.
std::string BoundWords(float value, Bound kind, float bound, std::string_view unit = "");

// Where the closing words of a value beyond its limit stand: right after the
// value (" IS BEYOND THE LIMIT OF ..."), or after a value the input gives
// ("... GIVES A BLOCK AREA OF 100000 SQ FT, BEYOND THE LIMIT OF ...").
enum class LimitFollows { Value, DerivedValue };

// The closing words of a value beyond its limit: those of BoundBroken after
// the value, ", BEYOND THE LIMIT OF <limit>" after a derived value.
std::string BeyondTheLimit(std::string_view limit, LimitFollows follows = LimitFollows::Value);

// Refuses a value that breaks its bound: "<subject>" and the closing words of
// BoundBroken. subject names the record or layer, the quantity and the value
// with its unit ("RECORD 4: IGNORED TOP LENGTH = -1").
void RefuseBound(int32_t& runStatus, std::string_view subject, Bound kind, std::string_view bound);

// Refuses a value beyond its limit: "<subject>" and the closing words of
// BeyondTheLimit.
void RefuseBeyondLimit(int32_t& runStatus, std::string_view subject, std::string_view limit,
                       LimitFollows follows = LimitFollows::Value);

// Refuses a value of a record that breaks its bound (both in the value's
// unit, the unit word with its leading blank or empty) with "<named> =
// <value><unit>" and the closing words of BoundWords; named holds the record
// and the quantity. Returns false after the refusal. The whole numbers of a
// count are compared and shown as they are.
bool WithinBound(std::string_view named, float value, Bound kind, float bound, std::string_view unit,
                 int32_t& runStatus);
bool WithinBound(std::string_view named, int64_t value, Bound kind, int64_t bound, int32_t& runStatus);

// WithinBound of a Limit.
bool WithinLimit(std::string_view named, float value, float limit, std::string_view unit, int32_t& runStatus);

// The same for a distance, a ratio of distances or a count, refused below 0
// as well ("<named> = <value><unit> MUST NOT BE LESS THAN 0").
bool WithinZeroAndLimit(std::string_view named, float value, float limit, std::string_view unit, int32_t& runStatus);
bool WithinZeroAndLimit(std::string_view named, int64_t value, int64_t limit, int32_t& runStatus);

// True when the file's unit system is SI (record 2 holds 2).
bool SiRunChosen();

// Lengths of the input are in metres in SI runs: their factor to feet (1 in
// English runs), and their unit word in the messages (" FT" or " M").
float InputToFeet();
std::string LengthUnit();

// The deepest profile the engine takes in the file's length unit (500 ft, or
// 152.40186 m in SI runs): a depth or width of the input is compared with it
// as written, so that the limit a message shows is itself accepted.
float DeepestProfileInInput();

// The largest length of the file whose length in feet stays a number: in SI
// runs the largest float over 3.2808, to six significant digits; in English
// runs the largest float.
float LargestConvertibleLength();

// Elastic moduli of the input are in psi, or kPa in SI runs: their unit word
// (" LB/SQ IN" or " KN/SQ M").
std::string ModulusUnit();

// A layer as the messages name it: "LAYER n (TYPE)", n being its number in
// the file (boundary index less 1) and TYPE the meaning of its soil or rock
// type (SoilTypes) from E.Layer.KSOIL, which record L1 has accepted as one of
// the types.
std::string LayerName(int layer);

// A limit on one value: the closing words of the refusal when the value
// breaks it (with their leading blank, e.g. " MUST NOT BE LESS THAN 0"),
// empty when the value keeps it.
using LimitRule = std::function<std::string(float value)>;

// The rule of a bound of the kind (BoundWords), the bound shown with its unit
// word.
LimitRule BoundRule(Bound kind, float bound, std::string unit = "");

// Refuses the first end of a quantity of a layer (boundary index) whose
// value breaks the rule, the top before the bottom, with the message
// "LAYER n (TYPE): <quantity> AT THE TOP = <value><unit><limit words>".
// unit is the value's unit word with its leading blank, or empty. Returns
// false after the refusal, true when both ends keep the rule.
bool LayerEndsWithinLimit(int layer, std::string_view quantity, float top, float bottom, std::string_view unit,
                          const LimitRule& rule, int32_t& runStatus);

// The same for a quantity that the layer holds once: the message names no
// end.
bool LayerValueWithinLimit(int layer, std::string_view quantity, float value, std::string_view unit,
                           const LimitRule& rule, int32_t& runStatus);

// --- A code outside its set ----------------------------------------------------

// An accepted code and its meaning as the refusal names it: {1, "KO"}.
struct CodeMeaning {
  int code;
  std::string_view meaning;
};

// Whether a code held in a real is one of the set: compared exactly with the
// whole codes, so that 2.0 is 2 and 2.5 is none of them.
bool IsOneOf(float code, std::span<const CodeMeaning> codes);

// The closing words of a code outside its set, naming the accepted codes
// with their meaning: " IS NOT ONE OF THE METHODS 1 (KO), 2 (BETA), 3 (FHWA
// GEC10)"; kind is the codes' name in the plural ("METHODS").
std::string NotOneOf(std::string_view kind, std::span<const CodeMeaning> codes);

// The rule of a layer's code (LayerEndsWithinLimit, LayerValueWithinLimit):
// the closing words of NotOneOf for a code outside the set, compared as
// IsOneOf does. kind and codes must outlive the rule.
LimitRule CodeSetRule(std::string_view kind, std::span<const CodeMeaning> codes);

// Refuses a code of a record outside its set with "<named> = <code>" and the
// closing words of NotOneOf: an integer item, or a code held in a real
// (compared as IsOneOf does). Returns false after the refusal.
bool CodeInSet(std::string_view named, int32_t code, std::string_view kind, std::span<const CodeMeaning> codes,
               int32_t& runStatus);
bool CodeInSet(std::string_view named, float code, std::string_view kind, std::span<const CodeMeaning> codes,
               int32_t& runStatus);

// The soil and rock types of record L1, 1 to 12, each with its name as the
// echo and the layer messages give it (types 4 and 7 are both STRONG ROCK).
std::span<const CodeMeaning> SoilTypes();

}  // namespace tarvik::inputrefusal
