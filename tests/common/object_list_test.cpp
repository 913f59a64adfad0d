#include "common/object_list.h"

#include <gtest/gtest.h>

#include "common/exceptions.h"

namespace zelt {
namespace {

TEST(ObjectList, ItemsStayInPlaceAndCopiesAreDeep) {
  TZeltObjectList<int> list;
  const int* first = &list.New(1);
  for (int i = 0; i < 100; ++i) list.New();
  EXPECT_EQ(&list[0], first);

  TZeltObjectList<int> copy = list;
  copy[0] = 2;
  EXPECT_EQ(list[0], 1);
  EXPECT_THROW(list[101], EListError);
}

TEST(ObjectList, FindsTheFirstEqualItemOfASortedList) {
  const auto compare = [](int a, int b) { return a - b; };
  TZeltObjectList<int> list;
  for (const int value : {30, 20, 10, 20, 20}) list.New(value);
  EXPECT_THROW(list.FindObject(20, compare), std::runtime_error);
  list.Sort(compare);
  EXPECT_EQ(list.FindObject(20, compare), 1);
  EXPECT_EQ(list.FindObject(25, compare), -1);
  EXPECT_EQ(list.FindObject(25, compare, true), 4);
}

}  // namespace
}  // namespace zelt
