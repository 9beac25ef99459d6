/*
 * Keeps the unit catalogue: categories that own their units, each unit having a symbol, a name, a
 * factor and flags. A TCategory keeps its factors relative to a base unit, which SetBaseUnit
 * rescales to 1. It holds active, selected and base indices plus a number entry, and converts the
 * entry by factor ratio or, for the "Temperature" category, by formula. TCategories owns the
 * categories and saves or loads the whole catalogue through TWriter, TReader and the file helpers.
 * Reading fills fresh objects and takes their content only once the stream has been fully parsed,
 * so a failed read leaves the previous content in place.
 */
#include "Units.h"

#include <cmath>
#include <utility>
#include <vector>

#include "FileStream.h"
#include "FloatChecks.h"
#include "NumText.h"

namespace korvane {

// ---------------------------------------------------------------- TUnit

TUnit::TUnit(std::u16string caption, std::u16string definition, double conversion)
    : fCaption(std::move(caption)), fDefinition(std::move(definition)), fConversion(conversion) {}

std::unique_ptr<TUnit> TUnit::CreateFromReader(TReader& Reader) {
  auto unit = std::make_unique<TUnit>();
  // If Read throws, the unique_ptr frees the half-read unit.
  unit->Read(Reader);
  return unit;
}

void TUnit::Read(TReader& Reader) {
  // The field order must match Write: symbol, name, factor, user-created flag, hidden flag.
  fCaption = Reader.ReadString();
  fDefinition = Reader.ReadString();
  fConversion = Reader.ReadFloat();
  fUserCreated = Reader.ReadBoolean();
  fHidden = Reader.ReadBoolean();
}

void TUnit::Write(TWriter& Writer) const {
  Writer.WriteString(fCaption);
  Writer.WriteString(fDefinition);
  Writer.WriteFloat(fConversion);
  Writer.WriteBoolean(fUserCreated);
  Writer.WriteBoolean(fHidden);
}

// ------------------------------------------------------------ TCategory

std::unique_ptr<TCategory> TCategory::CreateFromReader(TReader& Reader) {
  auto category = std::make_unique<TCategory>();
  category->Read(Reader);
  return category;
}

int TCategory::VisibleUnitsCount() const {
  int count = 0;
  for (int i = 0; i < UnitsCount(); ++i) {
    if (!GetUnit(i).Hidden()) ++count;
  }
  return count;
}

// Captions are compared exactly, case included. The first match wins, and -1 means no unit has
// that symbol.
int TCategory::FindUnit(const std::u16string& sUnit) const {
  for (int i = 0; i < UnitsCount(); ++i) {
    if (GetUnit(i).Caption() == sUnit) return i;
  }
  return -1;
}

TUnit& TCategory::AddUnit(const std::u16string& Caption, const std::u16string& Definition, double Conversion) {
  // The duplicate check runs before anything is allocated or added.
  if (FindUnit(Caption) >= 0) {
    throw eNameError(Caption + u" already exists. A unit's symbol must be unique.");
  }
  auto unit = std::make_unique<TUnit>(Caption, Definition, Conversion);
  // Every unit added this way is flagged user-created, whoever calls.
  unit->SetUserCreated(true);
  TUnit& added = FUnits.Add(std::move(unit));
  if (UnitsCount() == 1) {
    // The first unit is the base whatever factor it was given; with nothing
    // to rescale its factor simply becomes 1.0.
    added.SetConversion(1.0);
    // Its factor is already 1.0, so this only records index 0 as the base.
    SetBaseUnit(0);
  }
  return added;
}

void TCategory::SetBaseUnit(int iUnit) {
  // With -1 the base is cleared and the factors are left as they are.
  if (iUnit == -1) {
    FBaseUnit = -1;
    return;
  }
  // GetUnit checks the index and raises EListError when it is out of range.
  const double factor = GetUnit(iUnit).Conversion();
  if (factor == 0.0) throw EZeroDivide(u"Floating point division by zero");
  if (!std::isfinite(factor)) throw EInvalidOp(u"Invalid floating point operation");

  // Compute every new factor first, so an overflow leaves the category as
  // it was.
  std::vector<double> rescaled(static_cast<std::size_t>(UnitsCount()));
  for (int i = 0; i < UnitsCount(); ++i) {
    // With mm 1, m 1000 and km 1000000, SetBaseUnit(1) gives 0.001, 1 and 1000.
    rescaled[static_cast<std::size_t>(i)] = i == iUnit ? 1.0 : CheckedDiv(GetUnit(i).Conversion(), factor);
  }
  for (int i = 0; i < UnitsCount(); ++i) GetUnit(i).SetConversion(rescaled[static_cast<std::size_t>(i)]);
  // The base index changes last, so a throw above leaves the category as it was.
  FBaseUnit = iUnit;
}

void TCategory::RemoveUnit(int Index) {
  // The index is checked before any bookkeeping, so a bad index changes nothing.
  FUnits.CheckIndex(Index);
  if (Index == FBaseUnit) SetBaseUnit(-1);
  // Indices above the removed one shift down by one: base 3, removing 0, gives base 2.
  if (FBaseUnit > Index) --FBaseUnit;
  if (FActiveUnit > Index) --FActiveUnit;
  if (FSelectedUnit > Index) --FSelectedUnit;
  const int last = UnitsCount() - 1;
  // If the removed unit was the active one and also the last, the active index moves to the new
  // last unit; with 3 units, removing active 2 makes it 1. Otherwise it stays and now names the
  // following unit.
  if (Index == FActiveUnit && FActiveUnit == last && UnitsCount() > 1) --FActiveUnit;
  if (Index == FSelectedUnit && FSelectedUnit == last && UnitsCount() > 1) --FSelectedUnit;
  // The unit is freed only after every index has been adjusted.
  FUnits.Delete(Index);
}

void TCategory::ClearUserUnits() {
  // Walking backwards keeps the indices of the units not yet visited valid while units are
  // removed.
  for (int i = UnitsCount() - 1; i >= 0; --i) {
    if (GetUnit(i).UserCreated()) RemoveUnit(i);
  }
}

bool TCategory::SetActiveUnit(const std::u16string& sUnit) {
  const int index = FindUnit(sUnit);
  // When no unit matches, the result is false and the active index is left unchanged.
  if (index < 0) return false;
  FActiveUnit = index;
  return true;
}

bool TCategory::SetSelectedUnit(const std::u16string& sUnit) {
  const int index = FindUnit(sUnit);
  if (index < 0) return false;
  FSelectedUnit = index;
  return true;
}

namespace {

// Only a category captioned exactly "Temperature" converts by formula.
bool IsTemperature(const std::u16string& caption) { return caption == u"Temperature"; }

// Temperature scale of a unit symbol: its first character when that is one
// of C, F, K, R; 0 otherwise (an empty symbol included).
char16_t TemperatureScale(const std::u16string& symbol) {
  if (symbol.empty()) return 0;
  const char16_t first = symbol.front();
  return (first == u'C' || first == u'F' || first == u'K' || first == u'R') ? first : 0;
}

constexpr double kFiveNinths = 0.5555555555555556;

double TemperatureFormula(char16_t from, char16_t to, double x) {
  // When either symbol has no recognised scale, the result is 1.0 whatever x is.
  if (from == 0 || to == 0) return 1.0;
  switch (from) {
    case u'C':
      switch (to) {
        case u'C':
          return x;
        case u'F':
          // For example, 100 C gives 100 * 1.8 + 32 = 212 F.
          return CheckedAdd(CheckedMul(x, 1.8), 32.0);
        case u'K':
          return CheckedAdd(x, 273.15);
        default:
          return CheckedAdd(CheckedMul(x, 1.8), 491.67);
      }
    case u'F':
      switch (to) {
        case u'C':
          // For example, 212 F gives (212 - 32) * 5 / 9 = 100 C.
          return CheckedDiv(CheckedMul(CheckedSub(x, 32.0), 5.0), 9.0);
        case u'F':
          return x;
        case u'K':
          return CheckedMul(CheckedAdd(x, 459.67), kFiveNinths);
        default:
          return CheckedAdd(x, 459.67);
      }
    case u'K':
      switch (to) {
        case u'C':
          return CheckedSub(x, 273.15);
        case u'F':
          return CheckedSub(CheckedMul(x, 1.8), 459.67);
        case u'K':
          return x;
        default:
          return CheckedMul(x, 1.8);
      }
    // TemperatureScale returns only C, F, K, R or 0, and 0 was handled above, so this branch is R.
    default:  // 'R'
      switch (to) {
        case u'C':
          return CheckedSub(CheckedMul(x, kFiveNinths), 273.15);
        case u'F':
          return CheckedSub(x, 459.67);
        case u'K':
          return CheckedMul(x, kFiveNinths);
        default:
          return x;
      }
  }
}

// Only the target's factor is checked; the active factor may be zero.
void CheckTargetFactor(double factor) {
  if (factor == 0.0) throw EZeroDivide(u"Floating point division by zero");
}

}  // namespace

double TCategory::ConvertTemperature(int targetIndex) const {
  const TUnit& from = GetUnit(FActiveUnit);
  const TUnit& to = GetUnit(targetIndex);
  // The scale comes from the first character of each unit's symbol, and the value converted is the
  // number entry.
  return TemperatureFormula(TemperatureScale(from.Caption()), TemperatureScale(to.Caption()), FNumEntry);
}

double TCategory::Convert(int targetIndex) const {
  if (IsTemperature(FCaption)) return ConvertTemperature(targetIndex);
  const double active = GetUnit(FActiveUnit).Conversion();
  const double target = GetUnit(targetIndex).Conversion();
  CheckTargetFactor(target);
  // The result is entry * (active / target). With km 1000, m 1 and entry 2, this gives 2000.
  return CheckedMul(FNumEntry, CheckedDiv(active, target));
}

double TCategory::ConvertToSelected() const {
  if (IsTemperature(FCaption)) return ConvertTemperature(FSelectedUnit);
  const double active = GetUnit(FActiveUnit).Conversion();
  const double selected = GetUnit(FSelectedUnit).Conversion();
  CheckTargetFactor(selected);
  // The multiplication comes before the division here, unlike in Convert, so rounding and overflow
  // can differ between the two.
  return CheckedDiv(CheckedMul(FNumEntry, active), selected);
}

void TCategory::Read(TReader& Reader) {
  // Read into a fresh category and take its content only when complete.
  TCategory fresh;
  fresh.FCaption = Reader.ReadString();
  Reader.ReadListBegin();
  while (!Reader.EndOfList()) fresh.FUnits.Add(TUnit::CreateFromReader(Reader));
  Reader.ReadListEnd();
  fresh.FNumEntry = Reader.ReadFloat();
  fresh.FBaseUnit = Reader.ReadInteger();
  fresh.FActiveUnit = Reader.ReadInteger();
  fresh.FSelectedUnit = Reader.ReadInteger();
  fresh.FUserCreated = Reader.ReadBoolean();

  // The old units are swapped into fresh and are freed when it goes out of scope.
  FCaption = std::move(fresh.FCaption);
  FUnits.Swap(fresh.FUnits);
  FNumEntry = fresh.FNumEntry;
  FBaseUnit = fresh.FBaseUnit;
  FActiveUnit = fresh.FActiveUnit;
  FSelectedUnit = fresh.FSelectedUnit;
  FUserCreated = fresh.FUserCreated;
}

// The field order must match Read exactly.
void TCategory::Write(TWriter& Writer) const {
  Writer.WriteString(FCaption);
  Writer.WriteListBegin();
  for (int i = 0; i < UnitsCount(); ++i) GetUnit(i).Write(Writer);
  Writer.WriteListEnd();
  Writer.WriteFloat(FNumEntry);
  Writer.WriteInteger(FBaseUnit);
  Writer.WriteInteger(FActiveUnit);
  Writer.WriteInteger(FSelectedUnit);
  Writer.WriteBoolean(FUserCreated);
}

// ---------------------------------------------------------- TCategories

TCategory& TCategories::GetCategories(int Index) const {
  if (Index < 0 || Index >= CategoriesCount()) {
    // With index 5 and 3 categories, the message is "5 Out of Range 0-3".
    throw EListError(IntToStr(Index) + u" Out of Range 0-" + IntToStr(CategoriesCount()));
  }
  return FCategories.Get(Index);
}

TCategory& TCategories::AddCategory(const std::u16string& Caption) {
  for (int i = 0; i < CategoriesCount(); ++i) {
    if (GetCategories(i).Caption() == Caption) throw eNameError(Caption + u" already exists.");
  }
  auto category = std::make_unique<TCategory>();
  category->SetCaption(Caption);
  // Every added category is flagged user-created, the built-in ones included.
  category->SetUserCreated(true);
  return FCategories.Add(std::move(category));
}

void TCategories::RemoveCategory(int Index) {
  GetCategories(Index);  // checks the index before anything changes
  FCategories.Delete(Index);
}

void TCategories::ClearUserCategories() {
  for (int i = CategoriesCount() - 1; i >= 0; --i) {
    if (GetCategories(i).UserCreated()) RemoveCategory(i);
  }
}

// Only the units' flags count here; a category's own user-created flag does not.
bool TCategories::Modified() const {
  for (int c = 0; c < CategoriesCount(); ++c) {
    const TCategory& category = GetCategories(c);
    for (int u = 0; u < category.UnitsCount(); ++u) {
      if (category.GetUnit(u).UserCreated()) return true;
    }
  }
  return false;
}

// This returns the first category holding the symbol; symbols are unique only within a category.
int TCategories::InCategory(const std::u16string& sUnit) const {
  for (int c = 0; c < CategoriesCount(); ++c) {
    const TCategory& category = GetCategories(c);
    for (int u = 0; u < category.UnitsCount(); ++u) {
      if (category.GetUnit(u).Caption() == sUnit) return c;
    }
  }
  return -1;
}

void TCategories::Read(const std::u16string& FileName) {
  // ReadStreamFile applies the size limit and the shared lock, and its exceptions pass through
  // unchanged.
  TReader reader(ReadStreamFile(FileName));
  // File layout: last-used flag, caption, then the list of categories.
  const bool lastUsed = reader.ReadBoolean();
  std::u16string caption = reader.ReadString();
  TObjectList<TCategory> categories;
  reader.ReadListBegin();
  while (!reader.EndOfList()) categories.Add(TCategory::CreateFromReader(reader));
  reader.ReadListEnd();
  reader.CheckAtEnd();

  // The new content is taken only after the whole file parsed and no bytes were left over.
  fLastUsed = lastUsed;
  FCaption = std::move(caption);
  FCategories.Swap(categories);
}

void TCategories::Write(const std::u16string& FileName) const {
  TWriter writer;
  writer.WriteBoolean(fLastUsed);
  writer.WriteString(FCaption);
  writer.WriteListBegin();
  for (int i = 0; i < CategoriesCount(); ++i) GetCategories(i).Write(writer);
  writer.WriteListEnd();
  // The whole stream is built in memory first, then WriteStreamFile replaces the file in one
  // rename.
  WriteStreamFile(FileName, writer.Bytes());
}

}  // namespace korvane
