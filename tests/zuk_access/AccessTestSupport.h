// Fixtures and checks shared by the access tests: the logged error stack,
// cleared after each test, and a unit square face built on it.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "geometry_core/er_ErrorStack.h"
#include "support/BrepWorld.h"
#include "support/ErTestSupport.h"

namespace access_test {

/// Failures are logged and recorded for the test, and the stack left clear.
class LoggedErrors : public ::testing::Test {
 protected:
  void SetUp() override { erSetLogMode(1); }
  void TearDown() override {
    erClear();
    erSetLogMode(0);
  }
  test::ScopedErrorRecord zErrors;
};

/// A unit square face (with its vertices, edges, UV curves, loop, TSur and
/// volume) on a logged error stack.
class LoggedSquare : public LoggedErrors {
 protected:
  test::BrepWorld w;
  test::BrepWorld::Square sq = w.MakeSquare({{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}});
};

/// An entry of the name with the message, whatever its code (a serial number
/// for exceptions).
inline bool HasMessage(const std::vector<std::string>& vecLines, const std::string& strName,
                       const std::string& strMessage) {
  for (const std::string& s : vecLines)
    if (s.rfind(strName + "|", 0) == 0 && s.size() > strMessage.size() &&
        s.compare(s.size() - strMessage.size() - 1, std::string::npos, "|" + strMessage) == 0)
      return true;
  return false;
}

}  // namespace access_test
