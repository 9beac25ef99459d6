/*
 * Checks that TObjectList owns what it holds. Counted raises a shared counter when built and
 * lowers it when destroyed, so the counter shows how many held objects are alive after Delete and
 * after the list leaves scope. Out-of-range calls must raise EListError and leave both the count
 * and the contents unchanged.
 */
#include <gtest/gtest.h>

#include "ObjectList.h"

namespace korvane {
namespace {

struct Counted {
  explicit Counted(int& live) : fLive(live) { ++fLive; }
  ~Counted() { --fLive; }
  int& fLive;
};

TEST(ObjectList, OwnsItsObjectsAndFreesThemOnDeleteAndDestruction) {
  int live = 0;
  {
    TObjectList<Counted> list;
    for (int i = 0; i < 3; ++i) list.Add(std::make_unique<Counted>(live));
    EXPECT_EQ(live, 3);
    list.Delete(1);
    EXPECT_EQ(live, 2);
    EXPECT_EQ(list.Count(), 2);
  }
  EXPECT_EQ(live, 0);
}

TEST(ObjectList, IndexOutsideTheListRaisesAndChangesNothing) {
  int live = 0;
  TObjectList<Counted> list;
  list.Add(std::make_unique<Counted>(live));
  list.Add(std::make_unique<Counted>(live));
  // The cases are below zero, exactly Count, and far above it.
  for (int index : {-1, 2, 1000}) {
    SCOPED_TRACE(index);
    try {
      list.Get(index);
      FAIL() << "Get did not raise";
    } catch (const EListError& e) {
      EXPECT_EQ(e.Message(), u"List index out of bounds (" + FromUtf8(std::to_string(index)) + u")");
    }
    EXPECT_THROW(list.Delete(index), EListError);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(live, 2);
  }
}

}  // namespace
}  // namespace korvane
