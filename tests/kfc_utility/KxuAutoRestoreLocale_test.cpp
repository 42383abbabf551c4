// Numeric-locale guards: "C" inside, the user's comma back afterwards and for
// host callbacks, per thread.
#include "kfc_utility/KxuAutoRestoreLocale.h"

#include <gtest/gtest.h>

#include <locale.h>

#include <clocale>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <thread>

#include "support/CommaCLocale.h"

namespace KxuAutoRestoreLocale_test {

using kfc::KxuAutoRestoreLocale;
using kfc::KxuTempRollbackLocale;

std::string Format(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

TEST(KxuAutoRestoreLocale, NestedGuardsSwitchOnceAndRestoreOnce) {
  ZUK_COMMA_C_LOCALE_OR_SKIP(comma);
  const std::string user = std::setlocale(LC_NUMERIC, nullptr);
  ASSERT_EQ(Format(1.5), "1,5");
  {
    const KxuAutoRestoreLocale outer;
    EXPECT_EQ(Format(1.5), "1.5");
    {
      const KxuAutoRestoreLocale middle;
      {
        const KxuAutoRestoreLocale inner;
        EXPECT_EQ(KxuAutoRestoreLocale::GetNestingCount(), 3);
      }
      EXPECT_EQ(Format(1.5), "1.5") << "an inner guard restores nothing";
    }
    EXPECT_EQ(KxuAutoRestoreLocale::GetNestingCount(), 1);
    EXPECT_EQ(Format(1.5), "1.5");
    EXPECT_EQ(std::setlocale(LC_NUMERIC, nullptr), user) << "process locale never switched";
  }
  EXPECT_EQ(KxuAutoRestoreLocale::GetNestingCount(), 0);
  EXPECT_EQ(Format(1.5), "1,5");
}

TEST(KxuAutoRestoreLocale, RestoresWhenTheScopeThrows) {
  ZUK_COMMA_C_LOCALE_OR_SKIP(comma);
  try {
    const KxuAutoRestoreLocale guard;
    throw std::runtime_error("inside");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(KxuAutoRestoreLocale::GetNestingCount(), 0);
  EXPECT_EQ(Format(1.5), "1,5");
}

TEST(KxuAutoRestoreLocale, ACLocaleIsLeftAlone) {
  ASSERT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
  const KxuAutoRestoreLocale guard;
  // No switch was made: the thread still follows the process locale.
  EXPECT_EQ(uselocale(static_cast<locale_t>(nullptr)), LC_GLOBAL_LOCALE);
  EXPECT_EQ(Format(1.5), "1.5");
}

TEST(KxuAutoRestoreLocale, OtherThreadsKeepTheUsersLocale) {
  ZUK_COMMA_C_LOCALE_OR_SKIP(comma);
  const KxuAutoRestoreLocale guard;
  std::string inWorker;
  std::string inWorkerGuard;
  std::thread([&] {
    inWorker = Format(2.5);
    const KxuAutoRestoreLocale workerGuard;
    inWorkerGuard = Format(2.5);
  }).join();
  EXPECT_EQ(inWorker, "2,5");
  EXPECT_EQ(inWorkerGuard, "2.5");
  EXPECT_EQ(Format(2.5), "2.5") << "the worker's guard ended without touching this thread";
}

TEST(KxuTempRollbackLocale, GivesTheHostTheUsersLocaleAndReturnsToC) {
  ZUK_COMMA_C_LOCALE_OR_SKIP(comma);
  const KxuAutoRestoreLocale outer;
  const KxuAutoRestoreLocale nested;
  {
    const KxuTempRollbackLocale rollback;
    EXPECT_EQ(KxuAutoRestoreLocale::GetNestingCount(), 0);
    EXPECT_EQ(Format(1.5), "1,5") << "the host callback sees its own locale";
    {
      // A host callback calling back into the library opens an outermost guard.
      const KxuAutoRestoreLocale reentry;
      EXPECT_EQ(KxuAutoRestoreLocale::GetNestingCount(), 1);
      EXPECT_EQ(Format(1.5), "1.5");
      const KxuTempRollbackLocale innerRollback;
      EXPECT_EQ(Format(1.5), "1,5");
    }
    EXPECT_EQ(Format(1.5), "1,5");
  }
  EXPECT_EQ(KxuAutoRestoreLocale::GetNestingCount(), 2);
  EXPECT_EQ(Format(1.5), "1.5");
}

TEST(KxuTempRollbackLocale, OutsideAnyGuardChangesNothing) {
  ZUK_COMMA_C_LOCALE_OR_SKIP(comma);
  {
    const KxuTempRollbackLocale rollback;
    EXPECT_EQ(KxuAutoRestoreLocale::GetNestingCount(), 0);
    EXPECT_EQ(Format(1.5), "1,5");
  }
  EXPECT_EQ(KxuAutoRestoreLocale::GetNestingCount(), 0);
  EXPECT_EQ(Format(1.5), "1,5");
}

}  // namespace KxuAutoRestoreLocale_test
