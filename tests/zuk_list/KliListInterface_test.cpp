#include "zuk_list/KliListInterface.h"

#include <gtest/gtest.h>

#include <vector>

#include "kfc_utility/KxuException.h"
#include "zuk_list/FakeRingList.h"
#include "zuk_utility/ax_free.h"

namespace KliListInterface_test {

using test::FakeRing;
using test::FakeRingList;

TEST(KliListInterface, SwapExchangesTwoMembersAndKeepsTheOthersInOrder) {
  const FakeRingList list(12);
  struct Case {
    const char* what;
    std::vector<int> ids;
    size_t i0, i1;
    std::vector<int> expected;
  };
  const Case cases[] = {
      {"same element", {1, 2, 3}, 1, 1, {1, 2, 3}},
      {"two members, first given first", {1, 2}, 0, 1, {2, 1}},
      {"two members, last given first", {1, 2}, 1, 0, {2, 1}},
      {"neighbours in the middle", {1, 2, 3, 4}, 1, 2, {1, 3, 2, 4}},
      {"neighbours given backwards", {1, 2, 3, 4}, 2, 1, {1, 3, 2, 4}},
      {"first and last", {1, 2, 3, 4}, 0, 3, {4, 2, 3, 1}},
      {"last and first", {1, 2, 3, 4}, 3, 0, {4, 2, 3, 1}},
      {"first and last of three", {1, 2, 3}, 0, 2, {3, 2, 1}},
      {"apart in the middle", {1, 2, 3, 4, 5}, 1, 3, {1, 4, 3, 2, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FakeRing ring(list, c.ids);
    list.Swap(ring.Member(c.i0), ring.Member(c.i1));
    EXPECT_EQ(ring.Ids(), c.expected);
    EXPECT_EQ(list.GetElementNumber(&ring.zOwner), static_cast<int>(c.ids.size()));
  }
}

TEST(KliListInterface, SwapRefusesNullAndMembersOfDifferentLists) {
  const FakeRingList list(12);
  FakeRing a(list, {1, 2});
  FakeRing b(list, {3});
  EXPECT_THROW(list.Swap(nullptr, a.Member(0)), kfc::KxuException);
  EXPECT_THROW(list.Swap(a.Member(0), b.Member(0)), kfc::KxuException);
  EXPECT_EQ(a.Ids(), (std::vector<int>{1, 2}));
  EXPECT_EQ(b.Ids(), (std::vector<int>{3}));
}

TEST(KliListInterface, GetAllElementHandsOutTheMembersInListOrder) {
  const FakeRingList list(12);
  FakeRing ring(list, {5, 6, 7});
  list.SetFirstElement(ring.Member(1));
  int n = -1;
  void** members = nullptr;
  list.GetAllElement(&ring.zOwner, &n, &members);
  ASSERT_EQ(n, 3);
  ASSERT_NE(members, nullptr);
  EXPECT_EQ(members[0], ring.Member(1));
  EXPECT_EQ(members[1], ring.Member(2));
  EXPECT_EQ(members[2], ring.Member(0));
  ax_free(&members);

  n = -1;
  list.GetAllElement(&ring.zOwner, &n, nullptr);
  EXPECT_EQ(n, 3);

  FakeRing empty(list, {});
  n = -1;
  members = reinterpret_cast<void**>(&n);  // must be overwritten with null
  list.GetAllElement(&empty.zOwner, &n, &members);
  EXPECT_EQ(n, 0);
  EXPECT_EQ(members, nullptr);
}

TEST(KliListInterface, SearchFormFindsTheFirstMemberWithTheId) {
  const FakeRingList list(12);
  FakeRing ring(list, {4, 9, 9, 2});
  void* found = nullptr;
  EXPECT_TRUE(list.FindElementById(&ring.zOwner, 9, &found));
  EXPECT_EQ(found, ring.Member(1));
  found = &ring;
  EXPECT_FALSE(list.FindElementById(&ring.zOwner, 3, &found));
  EXPECT_EQ(found, &ring);  // untouched

  FakeRing empty(list, {});
  EXPECT_FALSE(list.FindElementById(&empty.zOwner, 4, &found));
  EXPECT_THROW(list.FindElementById(nullptr, 4, &found), kfc::KxuException);
  EXPECT_THROW(list.FindElementById(&ring.zOwner, 4, nullptr), kfc::KxuException);
}

struct Visit {
  std::vector<int> ids;
  int failOn = -1;
  int failResult = 0;
};
int RecordVisit(void* pElement, void* pUserData) {
  auto* visit = static_cast<Visit*>(pUserData);
  const int id = static_cast<test::FakeRecord*>(pElement)->zHead.m_iElementId;
  visit->ids.push_back(id);
  return id == visit->failOn ? visit->failResult : 0;
}

TEST(KliListInterface, RangeFormWalksForwardAroundTheRing) {
  const FakeRingList list(12);
  FakeRing ring(list, {1, 2, 3, 4, 5});
  struct Case {
    const char* what;
    size_t start, end;
    int stop, failOn, failResult;
    int result;
    std::vector<int> visited;
  };
  const Case cases[] = {
      {"start to end", 1, 3, 1, -1, 0, 0, {2, 3, 4}},
      {"end before start wraps", 3, 1, 1, -1, 0, 0, {4, 5, 1, 2}},
      {"one element", 2, 2, 1, -1, 0, 0, {3}},
      {"failure stops", 0, 4, 1, 3, 7, 7, {1, 2, 3}},
      {"negative result stops too", 0, 4, 1, 2, -1, -1, {1, 2}},
      {"failure logged, walk goes on", 0, 4, 0, 3, 7, 0, {1, 2, 3, 4, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Visit visit{{}, c.failOn, c.failResult};
    EXPECT_EQ(list.FindElementById(ring.Member(c.start), ring.Member(c.end), RecordVisit, c.stop, &visit), c.result);
    EXPECT_EQ(visit.ids, c.visited);
  }
  FakeRing other(list, {9});
  Visit visit;
  EXPECT_THROW(list.FindElementById(ring.Member(0), other.Member(0), RecordVisit, 1, &visit), kfc::KxuException);
  EXPECT_THROW(list.FindElementById(ring.Member(0), ring.Member(1), nullptr, 1, &visit), kfc::KxuException);
  EXPECT_TRUE(visit.ids.empty());
}

}  // namespace KliListInterface_test
