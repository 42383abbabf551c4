#include "zuk_access/ax_ExecWarningMessageCallback.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <stdexcept>
#include <string>

#include "kfc_utility/KxuAutoRestoreLocale.h"
#include "support/CommaCLocale.h"
#include "support/ModelRecordFixture.h"

namespace ax_ExecWarningMessageCallback_test {

struct Seen {
  uint32_t level = 99;
  std::string message;
  std::string formatted;  // 1.5 as the callback's locale writes it
};
Seen g_seen;

int32_t Record(uint32_t iLevel, const char* acMessage, uint64_t nUserData) {
  g_seen.level = iLevel;
  g_seen.message = acMessage;
  char text[32];
  std::snprintf(text, sizeof text, "%g", 1.5);
  g_seen.formatted = text;
  return static_cast<int32_t>(nUserData);
}

int32_t Throw(uint32_t, const char*, uint64_t) { throw std::runtime_error("host failure"); }

using WarningCallback = test::ModelRecordFixture;

TEST_F(WarningCallback, RegisteredCallbackGetsLevelTextAndUserDataAndItsStatusComesBack) {
  EXPECT_EQ(ax_ExecWarningMessageCallback(model, "nothing registered", 0), 0);

  AxWarningMessageCallBackFunc pfn = &Record;
  uint64_t nData = 1;
  ASSERT_EQ(ax_SetModelWarningMessageCallback(model, nullptr, 5), 0);
  EXPECT_EQ(ax_GetModelWarningMessageCallback(model, &pfn, &nData), 0);
  EXPECT_EQ(pfn, nullptr);
  EXPECT_EQ(nData, 5U);
  EXPECT_EQ(ax_GetModelWarningMessageCallback(model, nullptr, nullptr), 0);

  ASSERT_EQ(ax_SetModelWarningMessageCallback(model, &Record, 7), 0);
  g_seen = {};
  EXPECT_EQ(ax_ExecWarningMessageCallback(model, "Can't open this file. This file is secured", 0), 7);
  EXPECT_EQ(g_seen.level, 0U);
  EXPECT_EQ(g_seen.message, "Can't open this file. This file is secured");
}

TEST_F(WarningCallback, NullModelAndThrowingCallbackGive99) {
  EXPECT_EQ(ax_SetModelWarningMessageCallback(nullptr, &Record, 0), 99);
  EXPECT_EQ(ax_GetModelWarningMessageCallback(nullptr, nullptr, nullptr), 99);
  EXPECT_EQ(ax_ExecWarningMessageCallback(nullptr, "x", 0), 99);
  ASSERT_EQ(ax_SetModelWarningMessageCallback(model, &Throw, 0), 0);
  EXPECT_EQ(ax_ExecWarningMessageCallback(model, "x", 1), 99);
  EXPECT_TRUE(HasEntry(PopAll(), "an exception thrown in callback function"));
}

TEST_F(WarningCallback, CallbackSeesTheHostLocaleAndTheKernelGetsCBack) {
  ZUK_COMMA_C_LOCALE_OR_SKIP(comma);
  ASSERT_EQ(ax_SetModelWarningMessageCallback(model, &Record, 0), 0);
  const kfc::KxuAutoRestoreLocale kernelC;
  EXPECT_EQ(ax_ExecWarningMessageCallback(model, "x", 0), 0);
  EXPECT_EQ(g_seen.formatted, "1,5") << "the host's own numerics inside the callback";
  char text[32];
  std::snprintf(text, sizeof text, "%g", 1.5);
  EXPECT_STREQ(text, "1.5") << "C again afterwards";
  ASSERT_EQ(ax_SetModelWarningMessageCallback(model, &Throw, 0), 0);
  EXPECT_EQ(ax_ExecWarningMessageCallback(model, "x", 0), 99);
  std::snprintf(text, sizeof text, "%g", 1.5);
  EXPECT_STREQ(text, "1.5") << "C again after a throw";
}

}  // namespace ax_ExecWarningMessageCallback_test
