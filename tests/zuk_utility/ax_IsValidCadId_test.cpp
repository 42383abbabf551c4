// CAD system id and product id predicates.
#include "zuk_utility/ax_IsValidCadId.h"

#include <gtest/gtest.h>

namespace ax_IsValidCadId_test {

TEST(ax_IsValidCadId, Bounds) {
  const struct {
    int iId;
    int iResult;
  } kCases[] = {{100, 1}, {499, 1}, {250, 1}, {99, 0}, {500, 0}, {0, 0}, {-100, 0}};
  for (const auto& k : kCases) {
    SCOPED_TRACE(k.iId);
    EXPECT_EQ(ax_IsValidCadId(k.iId), k.iResult);
  }
}

TEST(ax_IsValidProductId, AllFourConditions) {
  const struct {
    const char* acWhat;
    int iId;
    int iResult;
  } kCases[] = {
      {"source 100, target 110", 100101, 1},
      {"source 499, target 499", 499994, 1},
      {"source 104, target 117", 104171, 1},
      {"target 100 (TT 00)", 100001, 1},
      {"K = 0", 100100, 0},
      {"K = 5", 100105, 0},
      {"five digits", 99991, 0},
      {"above 499999", 500001, 0},
      {"target above 499", 499995, 0},
      {"negative", -100101, 0},
  };
  for (const auto& k : kCases) {
    SCOPED_TRACE(k.acWhat);
    EXPECT_EQ(ax_IsValidProductId(k.iId), k.iResult);
  }
}

TEST(ax_IsCadIdOfGroup105, ExactlyThirteenIds) {
  int nMembers = 0;
  for (int iId = -1; iId <= 600; ++iId) nMembers += ax_IsCadIdOfGroup105(iId);
  EXPECT_EQ(nMembers, 13);
  EXPECT_EQ(ax_IsCadIdOfGroup105(105), 1);
  EXPECT_EQ(ax_IsCadIdOfGroup105(184), 1);
  EXPECT_EQ(ax_IsCadIdOfGroup105(172), 0) << "the switch choice tests 172 on its own";
  EXPECT_EQ(ax_IsCadIdOfGroup105(106), 0);
}

}  // namespace ax_IsValidCadId_test
