// Text checks for integer and decimal entries, and extraction of one
// dot-separated field of a text (such as a four-part version number).
#pragma once

#include <string>

namespace korvane {

// True when the text is a 32-bit integer as the number conversions read it:
// decimal, or hexadecimal after a leading "$".
bool IsIntegerText(const std::u16string& S);

// True when the text is a number as the number conversions read it, with
// the decimal separator of the process's locale settings. The same reading
// the expression evaluator applies to its numeric terms.
bool IsFloatText(const std::u16string& S);

// Field Part (1 to 3) of S, a field being the text before a following dot;
// any other Part gives the rest after the third dot. Without a dot, Parts 1
// to 3 give an empty text and any other Part the whole text.
std::u16string DottedField(int Part, const std::u16string& S);

}  // namespace korvane
