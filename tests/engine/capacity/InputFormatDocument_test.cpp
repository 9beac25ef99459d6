// The user documentation of the input data file, docs/input-format.md,
// against the engine: every name that a refusal message gives to a record or
// a quantity, and every example file, appears in the document, so that a new
// refusal or example cannot go undocumented.
//
// The names come from the engine's sources, not from runs, so that a new
// refusal is seen without a test input of its own: every .cpp file under
// engine/ that refuses input (it holds "INPUT REFUSED", StatusInputRefused or
// a call of Refuse) is scanned for its string literals (adjacent literals
// joined, comments skipped). A message reads
// "<name> = <value> <limit>" and is built from literals and values:
// - a record format (a literal in parentheses whose texts stand in
//   apostrophes) names what follows "INPUT REFUSED: " in its texts;
// - any other literal with upper-case letters and no lower-case ones is cut
//   at its printf conversions; a piece that holds " =" names the text before
//   it; a piece that holds ": " (a record or layer label), or does not start
//   with a blank (a name kept in an array, a ternary or a function), names
//   itself; a piece that starts with a blank and holds neither follows the
//   value and states the limit.
// A name is trimmed of blanks and of the punctuation that joins it to a layer
// number or an earlier value (": ", "): ", ", "). A name assembled from
// pieces at run time ("RECORD 7A" and "LENGTH INCREMENT") is checked piece by
// piece.
//
// The charts and tables that the document prints for a hand check of a rock
// load-settlement curve are read from the document and compared, cell by
// cell, with the engine's own reading of them at the same column and row.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "rock/RockCharts.h"
#include "rock/StrongRockSettlement.h"

namespace tarvik {
namespace {

namespace fs = std::filesystem;

const fs::path kSourceDir = TARVIK_SOURCE_DIR;
const fs::path kDocument = kSourceDir / "docs" / "input-format.md";

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Runs of blanks and line ends as one blank, so that a name may wrap in the
// document.
std::string Collapsed(const std::string& text) {
  std::string out;
  for (char c : text) {
    const bool blank = std::isspace(static_cast<unsigned char>(c)) != 0;
    if (blank && (out.empty() || out.back() == ' ')) continue;
    out.push_back(blank ? ' ' : c);
  }
  return out;
}

// The string literals of a C++ source; literals separated only by blanks and
// comments are one.
std::vector<std::string> StringLiterals(const std::string& source) {
  std::vector<std::string> literals;
  bool continues = false;
  std::size_t i = 0;
  const std::size_t n = source.size();
  while (i < n) {
    const char c = source[i];
    const char next = i + 1 < n ? source[i + 1] : '\0';
    if (c == '/' && next == '/') {
      while (i < n && source[i] != '\n') ++i;
    } else if (c == '/' && next == '*') {
      const std::size_t end = source.find("*/", i + 2);
      i = end == std::string::npos ? n : end + 2;
    } else if (c == '\'' || c == '"') {
      std::string text;
      for (++i; i < n && source[i] != c; ++i) {
        if (source[i] == '\\' && i + 1 < n) ++i;
        text.push_back(source[i]);
      }
      ++i;
      if (c == '\'') {
        continues = false;
      } else if (continues) {
        literals.back() += text;
      } else {
        literals.push_back(text);
        continues = true;
      }
    } else {
      if (!std::isspace(static_cast<unsigned char>(c))) continues = false;
      ++i;
    }
  }
  return literals;
}

std::string Trimmed(const std::string& text) {
  const std::string joiners = " :),";
  const std::size_t first = text.find_first_not_of(joiners);
  if (first == std::string::npos) return "";
  const std::size_t last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

// The name a piece of a message gives, or "" when it gives none.
std::string NameOfPiece(const std::string& piece) {
  const std::size_t equals = piece.find(" =");
  if (equals != std::string::npos) return Trimmed(piece.substr(0, equals));
  if (piece.find(": ") != std::string::npos || (!piece.empty() && piece[0] != ' ')) return Trimmed(piece);
  return "";
}

// The texts of a record format, between apostrophes (two apostrophes stand
// for one).
std::vector<std::string> FormatTexts(const std::string& format) {
  std::vector<std::string> texts;
  std::size_t i = format.find('\'');
  while (i != std::string::npos) {
    std::string text;
    for (++i; i < format.size(); ++i) {
      if (format[i] != '\'') {
        text.push_back(format[i]);
      } else if (i + 1 < format.size() && format[i + 1] == '\'') {
        text.push_back('\'');
        ++i;
      } else {
        break;
      }
    }
    texts.push_back(text);
    i = i < format.size() ? format.find('\'', i + 1) : std::string::npos;
  }
  return texts;
}

// A record format: in parentheses, with no blank outside its texts, as
// "(TR5,A72)" or "(/,TR5,'INPUT REFUSED: ',A,/)"; "(STRONG ROCK)" is none.
bool IsRecordFormat(const std::string& literal) {
  if (literal.size() < 2 || literal.front() != '(' || literal.back() != ')') return false;
  bool inText = false;
  for (char c : literal) {
    if (c == '\'') inText = !inText;
    if (c == ' ' && !inText) return false;
  }
  return true;
}

// A literal cut at its printf conversions (%d, %5.1f, %s ...).
std::vector<std::string> PiecesBetweenConversions(const std::string& literal) {
  std::vector<std::string> pieces(1);
  for (std::size_t i = 0; i < literal.size(); ++i) {
    if (literal[i] != '%') {
      pieces.back().push_back(literal[i]);
      continue;
    }
    std::size_t j = i + 1;
    while (j < literal.size() && std::string("-+ #0123456789.").find(literal[j]) != std::string::npos) ++j;
    if (j < literal.size() && std::isalpha(static_cast<unsigned char>(literal[j]))) {
      i = j;
      pieces.emplace_back();
    } else {
      pieces.back().push_back('%');
    }
  }
  return pieces;
}

// Whether a source writes refusal messages: their text, their status or the
// reader's helper that writes both.
bool WritesRefusals(const std::string& source) {
  for (const char* mark : {"INPUT REFUSED", "StatusInputRefused", "Refuse("})
    if (source.find(mark) != std::string::npos) return true;
  return false;
}

// The record and quantity names that the refusal messages of a source use.
std::set<std::string> RefusalNames(const std::string& source) {
  std::set<std::string> names;
  auto add = [&names](const std::string& name) {
    if (!name.empty()) names.insert(Collapsed(name));
  };
  for (const std::string& literal : StringLiterals(source)) {
    if (IsRecordFormat(literal)) {
      const std::string marker = "INPUT REFUSED: ";
      for (const std::string& text : FormatTexts(literal)) {
        const std::size_t at = text.find(marker);
        if (at != std::string::npos) add(NameOfPiece(text.substr(at + marker.size())));
      }
      continue;
    }
    for (const std::string& piece : PiecesBetweenConversions(literal)) {
      bool upper = false;
      bool lower = false;
      for (char c : piece) {
        upper = upper || std::isupper(static_cast<unsigned char>(c));
        lower = lower || std::islower(static_cast<unsigned char>(c));
      }
      if (upper && !lower) add(NameOfPiece(piece));
    }
  }
  return names;
}

struct ExtractionCase {
  const char* what;
  const char* source;
  std::set<std::string> names;
};

const ExtractionCase kExtractionCases[] = {
    {"a record, its quantity and the limit in one literal",
     R"src(Refuse(s, "RECORD 4: BELL ANGLE = " + NumberText(v) + " MUST LIE BETWEEN 0 AND 90");)src",
     {"RECORD 4: BELL ANGLE"}},
    {"adjacent literals are one",
     R"src(Refuse(s, "RECORD 6: FACTOR OF SAFETY "  /* split */
                  "FOR SIDE RESISTANCE = " + v + " MUST BE GREATER THAN 0");)src",
     {"RECORD 6: FACTOR OF SAFETY FOR SIDE RESISTANCE"}},
    {"names kept in an array and a ternary, joined to a record label",
     R"src(const char* names[2] = {round ? "EQUIVALENT DIAMETER B1" : "BLOCK SIZE B1", "BLOCK SIZE B2"};
        Refuse(s, std::string("RECORD 5: ") + names[k] + " = " + v + unit + " IS BEYOND THE LIMIT OF " + m);)src",
     {"EQUIVALENT DIAMETER B1", "BLOCK SIZE B1", "BLOCK SIZE B2", "RECORD 5:"}},
    {"a layer, its kind, the quantity and the end, around the layer number",
     R"src(const char* ends[2] = {"TOP", "BOTTOM"};
        Refuse(s, "LAYER " + std::to_string(i - 1) + " (WEAK ROCK): ELASTIC MODULUS AT THE " + ends[k] + " = " +
                      NumberText(v) + " MUST BE GREATER THAN 0");
        Refuse(s, layer + ": SOIL TYPE = " + v + ", N2 = " + w);)src",
     {"TOP", "BOTTOM", "LAYER", "(WEAK ROCK): ELASTIC MODULUS AT THE", "SOIL TYPE", "N2"}},
    {"a layer kind in parentheses of its own",
     R"src(Refuse(s, layer + " " + "(STRONG ROCK)" + ": SPACING = " + v);)src",
     {"(STRONG ROCK)", "SPACING"}},
    {"a printf message",
     R"src(std::snprintf(t, sizeof t, "LAYER %d (SAND): UNIT WEIGHT AT THE %s = %g MUST NOT BE LESS THAN %5.1f", i);)src",
     {"LAYER", "(SAND): UNIT WEIGHT AT THE"}},
    {"a refusal written by a record format",
     R"src(static const RecordFormat f("(/,TR5,'*** INPUT REFUSED: THE DIAMETER RANGE FROM ',A,"
                                    "' TO ',A,' GIVES MORE THAN',I3,' DIAMETERS ***')");)src",
     {"THE DIAMETER RANGE FROM"}},
    {"echo lines, notes, comments, lower-case texts, units and limits name nothing",
     R"src(// "RECORD 9: IN A COMMENT = "
        static const RecordFormat note("(/,TR5,'NOTE: THE PRINT INTERVAL OF RECORD 3 (',A,') IS NOT POSITIVE')");
        static const RecordFormat refused("(/,TR5,'INPUT REFUSED: ',A,/)"), title("(TR5,A72)");
        Fail("end of file while reading "); const char* f = "%g%s"; char q = '"';
        std::string u = si ? " M" : " FT"; std::string l = " IS BEYOND THE LIMIT OF " + x + " (" + y;)src",
     {}},
};

TEST(InputFormatDocumentTest, RefusalNamesAreFoundInTheWaysMessagesAreBuilt) {
  for (const ExtractionCase& c : kExtractionCases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(RefusalNames(c.source), c.names);
  }
}

TEST(InputFormatDocumentTest, NamesEveryRecordAndQuantityThatARefusalNames) {
  const std::string document = Collapsed(ReadFile(kDocument));
  ASSERT_FALSE(document.empty()) << kDocument;

  std::map<std::string, std::string> nameSources;
  for (const auto& entry : fs::recursive_directory_iterator(kSourceDir / "engine")) {
    if (entry.path().extension() != ".cpp") continue;
    const std::string source = ReadFile(entry.path());
    if (!WritesRefusals(source)) continue;
    for (const std::string& name : RefusalNames(source))
      nameSources.emplace(name, fs::relative(entry.path(), kSourceDir).string());
  }
  // The reader's refusals alone name more than twenty records and quantities:
  // fewer means the scan has lost its sources.
  ASSERT_GT(nameSources.size(), 20u);

  for (const auto& [name, source] : nameSources) {
    EXPECT_NE(document.find(name), std::string::npos)
        << "\"" << name << "\" (a refusal message of " << source << ") is not in " << kDocument;
  }
}

TEST(InputFormatDocumentTest, NamesEveryExampleFile) {
  const std::string document = ReadFile(kDocument);
  int examples = 0;
  for (const auto& entry : fs::directory_iterator(kSourceDir / "examples")) {
    if (entry.path().extension() != ".dat") continue;
    ++examples;
    const std::string name = entry.path().filename().string();
    EXPECT_NE(document.find("`" + name + "`"), std::string::npos) << name << " is not in " << kDocument;
  }
  EXPECT_GT(examples, 0);
}

// The cells of the document's table whose first cell is `corner`: its header
// row first, then its body rows (the separator row left out); none when the
// document has no such table.
std::vector<std::vector<std::string>> DocumentTable(const std::string& document, const std::string& corner) {
  std::vector<std::vector<std::string>> rows;
  std::istringstream lines(document);
  std::string line;
  bool inTable = false;
  while (std::getline(lines, line)) {
    if (!inTable) {
      inTable = line.rfind("| " + corner + " |", 0) == 0;
      if (!inTable) continue;
    } else if (line.empty() || line[0] != '|') {
      break;
    }
    if (line.rfind("|---", 0) == 0) continue;
    std::vector<std::string> cells;
    std::istringstream cellText(line.substr(1));
    std::string cell;
    while (std::getline(cellText, cell, '|')) cells.push_back(Trimmed(cell));
    rows.push_back(cells);
  }
  return rows;
}

struct DocumentChart {
  const char* corner;                  // the table's first cell
  float (*engineValue)(float, float);  // the engine's value at (column, row)
};

const DocumentChart kRockCurveCharts[] = {
    {"SLUMP (in) \\ zM (ft)", [](float depth, float slump) { return ConcretePressureFactorM(slump, depth); }},
    {"qu (psf) \\ σn / pa", [](float stressRatio, float qu) { return AdhesionFactorAlpha(stressRatio, qu); }},
    {"qu / pa \\ Em / σn",
     [](float modulusRatio, float strengthRatio) { return SideCapFactorN(modulusRatio, strengthRatio); }},
    {"RQD (%)", [](float rqd, float) { return StrongRockMassModulusRatio(rqd); }},
    {"Ec/Em \\ L/D",
     [](float slenderness, float stiffness) { return StrongRockInfluenceFactor(slenderness, stiffness); }},
};

TEST(InputFormatDocumentTest, RockCurveChartsAreTheEngines) {
  const std::string document = ReadFile(kDocument);
  for (const DocumentChart& chart : kRockCurveCharts) {
    SCOPED_TRACE(chart.corner);
    const std::vector<std::vector<std::string>> rows = DocumentTable(document, chart.corner);
    ASSERT_GE(rows.size(), 2u) << "no table headed \"" << chart.corner << "\" in " << kDocument;
    const std::vector<std::string>& columns = rows[0];
    for (std::size_t r = 1; r < rows.size(); ++r) {
      ASSERT_EQ(rows[r].size(), columns.size()) << "row " << r;
      // A row named by a word (Em/Ei) has no row value.
      const std::string& name = rows[r][0];
      const float rowValue =
          !name.empty() && std::isdigit(static_cast<unsigned char>(name[0])) ? std::stof(name) : 0.0f;
      for (std::size_t c = 1; c < columns.size(); ++c) {
        const float columnValue = std::stof(columns[c]);
        EXPECT_NEAR(std::stof(rows[r][c]), chart.engineValue(columnValue, rowValue), 1e-6f)
            << "row " << rows[r][0] << ", column " << columns[c];
      }
    }
  }
}

}  // namespace
}  // namespace tarvik
