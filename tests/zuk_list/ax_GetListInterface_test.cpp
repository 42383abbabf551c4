#include "zuk_list/ax_GetListInterface.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "support/ErTestSupport.h"
#include "zuk_access/st_InitializeZukList.h"
#include "zuk_list/FakeRingList.h"
#include "zuk_list/ax_FindElementById.h"
#include "zuk_list/ax_GetAllElement.h"
#include "zuk_utility/ax_free.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_GetListInterface_test {

using test::FakeRing;
using test::FakeRingList;

// Two ring lists over plain records, put in the table in place of the real
// objects of list types 29 and 30 for the tests that walk records by id.
const FakeRingList g_zBodyFaces(29);
const FakeRingList g_zModelBodies(30);

/// Runs the start-up registration and empties the table again afterwards.
struct ListTable : ::testing::Test {
  void SetUp() override { st_InitializeZukList(); }
  void TearDown() override { ax_InitializeListInterface(); }
  static void UseFakes() {
    ASSERT_EQ(ax_SetListInterface(29, &g_zBodyFaces, nullptr), 0);
    ASSERT_EQ(ax_SetListInterface(30, &g_zModelBodies, nullptr), 0);
  }
};

TEST_F(ListTable, RegistrationStoresEachSingletonUnderItsOwnType) {
  // Every list type has its object once the announced singletons are stored.
  for (int type = 0; type < kAxNumListType; ++type) {
    const zuk::KliListInterface* list = nullptr;
    ASSERT_EQ(ax_GetListInterface(type, &list), 0) << type;
    EXPECT_EQ(list->GetListType(), type);
  }
  const zuk::KliListInterface* list = nullptr;
  for (const int type : {-1, 42}) EXPECT_EQ(ax_GetListInterface(type, &list), 1) << type;
  EXPECT_EQ(list, nullptr);
  EXPECT_EQ(ax_GetListInterface(29, nullptr), 1);
  ax_InitializeListInterface();
  EXPECT_EQ(ax_GetListInterface(29, &list), 1) << "an emptied table has no object";
}

TEST_F(ListTable, SetListInterfaceHandsBackThePreviousObjectAndRefusesUnknownTypes) {
  const zuk::KliListInterface* registered = nullptr;
  ASSERT_EQ(ax_GetListInterface(29, &registered), 0);
  const zuk::KliListInterface* previous = nullptr;
  EXPECT_EQ(ax_SetListInterface(29, &g_zBodyFaces, &previous), 0);
  EXPECT_EQ(previous, registered);
  EXPECT_EQ(ax_SetListInterface(29, registered, &previous), 0);
  EXPECT_EQ(previous, &g_zBodyFaces);
  EXPECT_EQ(ax_SetListInterface(42, &g_zBodyFaces, &previous), 1);
  EXPECT_EQ(ax_SetListInterface(-1, &g_zBodyFaces, &previous), 1);
}

TEST_F(ListTable, CheckFunctionsByType) {
  struct Case {
    int type;
    int status;
  };
  const Case cases[] = {{0, 0}, {1, 0}, {7, 0}, {8, 0}, {14, 0}, {16, 0}, {17, 0}, {38, 0},
                        {39, 3}, {41, 3}, {42, 2}, {-1, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    AxFncCheckIndex check = nullptr;
    EXPECT_EQ(ax_GetFncCheckIndex(c.type, &check), c.status);
    EXPECT_EQ(check != nullptr, c.status == 0);
  }
  EXPECT_EQ(ax_GetFncCheckIndex(1, nullptr), 1);
}

TEST_F(ListTable, IllegalTypeIsReportedWithTheType) {
  test::ScopedErrorRecord record;
  erSetLogMode(1);
  AxFncCheckIndex check = nullptr;
  EXPECT_EQ(ax_GetFncCheckIndex(42, &check), 2);
  erSetLogMode(0);
  const char* name = nullptr;
  int32_t code = 0;
  const char* comment = nullptr;
  ASSERT_EQ(erPop(&name, &code, &comment), 0);
  EXPECT_STREQ(name, "ax_GetFncCheckIndex");
  EXPECT_EQ(code, 2);
  EXPECT_EQ(std::string(comment).rfind("Illegal type, 42", 0), 0u) << comment;
}

int ReturnSeven(void*, int32_t, void**) { return 7; }

TEST_F(ListTable, SetAllFncCheckIndexRefusesOversizedArraysAndCopiesOnlyTheCount) {
  std::array<AxFncCheckIndex, 43> table{};
  table.fill(ReturnSeven);
  EXPECT_EQ(ax_SetAllFncCheckIndex(43, table.data()), 1);
  EXPECT_EQ(ax_SetAllFncCheckIndex(0, table.data()), 0);
  EXPECT_EQ(ax_SetAllFncCheckIndex(5, nullptr), 1);
  AxFncCheckIndex check = nullptr;
  ASSERT_EQ(ax_GetFncCheckIndex(1, &check), 0);
  EXPECT_NE(check, ReturnSeven);

  EXPECT_EQ(ax_SetAllFncCheckIndex(2, table.data()), 0);
  ASSERT_EQ(ax_GetFncCheckIndex(1, &check), 0);
  EXPECT_EQ(check, ReturnSeven);
  ASSERT_EQ(ax_GetFncCheckIndex(2, &check), 0);
  EXPECT_NE(check, ReturnSeven);
  EXPECT_EQ(ax_SetAllFncCheckIndex(42, table.data()), 0);
  ASSERT_EQ(ax_GetFncCheckIndex(41, &check), 0);
  EXPECT_EQ(check, ReturnSeven);
}

TEST_F(ListTable, FindElementByIdAndTheCheckEntries) {
  UseFakes();
  FakeRing bodies(g_zModelBodies, {3, 8, 8});
  void* found = nullptr;
  EXPECT_EQ(ax_FindElementById(&bodies.zOwner, 30, 8, &found), 0);
  EXPECT_EQ(found, bodies.Member(1));
  found = &bodies;
  EXPECT_EQ(ax_FindElementById(&bodies.zOwner, 30, 4, &found), 2);
  EXPECT_EQ(found, &bodies);
  EXPECT_EQ(ax_FindElementById(&bodies.zOwner, 30, 4, nullptr), 1);
  ASSERT_EQ(ax_SetListInterface(35, nullptr, nullptr), 0);
  EXPECT_EQ(ax_FindElementById(&bodies.zOwner, 35, 3, &found), 99);  // no list object
  EXPECT_EQ(ax_FindElementById(&bodies.zOwner, 42, 3, &found), 99);
  EXPECT_EQ(ax_FindElementById(nullptr, 30, 3, &found), 99);

  AxFncCheckIndex check = nullptr;
  ASSERT_EQ(ax_GetFncCheckIndex(30, &check), 0);
  EXPECT_EQ(check(&bodies.zOwner, 3, &found), 0);
  EXPECT_EQ(found, bodies.Member(0));
  ASSERT_EQ(ax_GetFncCheckIndex(0, &check), 0);
  EXPECT_EQ(check(&bodies.zOwner, 3, &found), 1);
  EXPECT_EQ(found, nullptr);
}

TEST_F(ListTable, GetAllElementStatuses) {
  UseFakes();
  FakeRing faces(g_zBodyFaces, {1, 2});
  int n = -1;
  void** members = nullptr;
  EXPECT_EQ(ax_GetAllElement(&faces.zOwner, 29, &n, &members), 0);
  EXPECT_EQ(n, 2);
  ax_free(&members);
  n = -1;
  EXPECT_EQ(ax_GetAllElement(nullptr, 29, &n, &members), 2);
  EXPECT_EQ(n, 0);
  EXPECT_EQ(members, nullptr);
  EXPECT_EQ(ax_GetAllElement(&faces.zOwner, 9, &n, &members), 99);
  EXPECT_EQ(ax_GetAllElement(&faces.zOwner, 29, nullptr, &members), 1);
}

TEST(ax_IsAttrUseListType, AttributeUseTypes) {
  for (int type = -1; type <= 42; ++type) {
    int flag = -1;
    ASSERT_EQ(ax_IsAttrUseListType(type, &flag), 0);
    const bool expected = (type >= 17 && type <= 28) || (type >= 32 && type <= 34) || type == 39 || type == 40;
    EXPECT_EQ(flag, expected ? 1 : 0) << type;
  }
  EXPECT_EQ(ax_IsAttrUseListType(17, nullptr), 1);
}

}  // namespace ax_GetListInterface_test
