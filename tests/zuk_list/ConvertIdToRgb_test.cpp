// Decoding of YRF2 colour ids: the fixed colours, the encoded range and its edges.
#include <gtest/gtest.h>

#include <array>

#include "zuk_list/ConvertIdToRgb.h"

namespace ConvertIdToRgb_test {

TEST(ConvertIdToRgb, FixedEncodedAndInvalidIds) {
  struct Case { const char* what; int32_t iId; int iStatus; std::array<int32_t, 3> aiRgb; };
  const Case cases[] = {
      {"black", 0, 0, {0, 0, 0}},
      {"white", 1, 0, {100, 100, 100}},
      {"orange", 8, 0, {100, 65, 0}},
      {"last fixed", 12, 0, {93, 51, 93}},
      {"first gap id", 13, 1, {-1, -1, -1}},
      {"last gap id", 99, 1, {-1, -1, -1}},
      {"encoded black", 100, 0, {0, 0, 0}},
      {"encoded mix", 100 + 50 * 10201 + 25 * 101 + 75, 0, {50, 25, 75}},
      {"encoded white", 1030400, 0, {100, 100, 100}},
      {"above the range", 1030401, 1, {-1, -1, -1}},
      {"negative", -1, 1, {-1, -1, -1}},
      {"most negative", INT32_MIN, 1, {-1, -1, -1}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    std::array<int32_t, 3> aiRgb{7, 7, 7};
    EXPECT_EQ(ConvertIdToRgb(k.iId, aiRgb.data()), k.iStatus);
    EXPECT_EQ(aiRgb, k.aiRgb);
  }
  EXPECT_EQ(ConvertIdToRgb(2, nullptr), 1);
}

}  // namespace ConvertIdToRgb_test
