/*
 * Builds the index error text; for example, -1 gives "List index out of bounds (-1)".
 */
#include "ObjectList.h"

#include <string>

namespace korvane {

std::u16string ListIndexErrorMessage(long long index) {
  return u"List index out of bounds (" + FromUtf8(std::to_string(index)) + u")";
}

}  // namespace korvane
