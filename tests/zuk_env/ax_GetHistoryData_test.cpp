#include <gtest/gtest.h>

#include "support/ErTestSupport.h"
#include "zuk_access/ax_HistoryData.h"
#include "zuk_access/ax_PrimitiveData.h"
#include "zuk_env/ax_AllocateElement.h"

namespace ax_GetHistoryData_test {

// A history over a primitive and another history, read back field by field.
struct HistoryGetters : ::testing::Test {
  HistoryGetters() {
    EXPECT_EQ(ax_AllocateHistory(&history), 0);
    EXPECT_EQ(ax_AllocateHistory(&inner), 0);
    EXPECT_EQ(ax_AllocatePrimitive(&primitive), 0);
  }
  ~HistoryGetters() override {
    ax_FreeHistory(&history);
    ax_FreeHistory(&inner);
    ax_FreePrimitive(&primitive);
  }
  test::ScopedErrorRecord errors;
  _AX_HISTORY* history = nullptr;
  _AX_HISTORY* inner = nullptr;
  _AX_PRIMITIVE* primitive = nullptr;
};

TEST_F(HistoryGetters, FieldsComeBackAsSet) {
  ASSERT_EQ(ax_SetHistoryIndex(history, 12), 0);
  ASSERT_EQ(ax_SetHistoryType(history, 3), 0);
  ASSERT_EQ(ax_SetHistoryDummy1(history, -4), 0);
  ASSERT_EQ(ax_SetHistoryDummy2(history, 0, 5), 0);
  ASSERT_EQ(ax_SetHistoryDummy2(history, 1, 6), 0);
  ASSERT_EQ(ax_SetHistoryOperand(history, 0, primitive), 0);
  ASSERT_EQ(ax_SetHistoryOperand(history, 1, inner), 0);

  uint8_t eType = 0;
  int32_t iValue = 0;
  void* pOperand = nullptr;
  EXPECT_EQ(ax_GetHistoryElementType(history, &eType), 0);
  EXPECT_EQ(eType, 13);
  EXPECT_EQ(ax_GetHistoryIndex(history, &iValue), 0);
  EXPECT_EQ(iValue, 12);
  EXPECT_EQ(ax_GetHistoryType(history, &iValue), 0);
  EXPECT_EQ(iValue, 3);
  EXPECT_EQ(ax_GetHistoryDummy1(history, &iValue), 0);
  EXPECT_EQ(iValue, -4);
  EXPECT_EQ(ax_GetHistoryDummy2(history, 0, &iValue), 0);
  EXPECT_EQ(iValue, 5);
  EXPECT_EQ(ax_GetHistoryDummy2(history, 1, &iValue), 0);
  EXPECT_EQ(iValue, 6);
  EXPECT_EQ(ax_GetHistoryOperand(history, 0, &pOperand), 0);
  EXPECT_EQ(pOperand, primitive);
  EXPECT_EQ(ax_GetHistoryOperand(history, 1, &pOperand), 0);
  EXPECT_EQ(pOperand, inner);
  EXPECT_EQ(ax_GetHistoryOperand(inner, 1, &pOperand), 0);
  EXPECT_EQ(pOperand, nullptr) << "an unset operand";
}

TEST_F(HistoryGetters, StatusesCheckRecordThenOutputThenIndex) {
  int32_t iValue = 77;
  void* pOperand = nullptr;
  struct Case {
    const char* what;
    int status;
    int result;
  };
  const Case cases[] = {
      {"null history", 1, ax_GetHistoryType(nullptr, &iValue)},
      {"null output", 2, ax_GetHistoryIndex(history, nullptr)},
      {"null output before a bad index", 2, ax_GetHistoryOperand(history, 5, nullptr)},
      {"index -1", 3, ax_GetHistoryOperand(history, -1, &pOperand)},
      {"index 2", 3, ax_GetHistoryDummy2(history, 2, &iValue)},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    EXPECT_EQ(k.result, k.status);
  }
  EXPECT_EQ(iValue, 77) << "nothing written on failure";
}

}  // namespace ax_GetHistoryData_test
