// Fixtures and checks shared by the access tests: the logged error stack,
// cleared after each test, and a unit square face built on it.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "geometry_core/er_ErrorStack.h"
#include "support/BrepWorld.h"
#include "support/ErTestSupport.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_access/ax_ModelRecord.h"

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

/// The elements the modify callbacks were run on, in order.
inline std::vector<void*> g_vecCalled;
inline void RecordCall(void* pElement, void*) { g_vecCalled.push_back(pElement); }

/// The unit square with the calls recorded afresh for each test and the
/// model's modify callbacks of kind Kind removed after it.
template <int Kind>
class ModifyCallbackSquare : public LoggedSquare {
 protected:
  void SetUp() override {
    LoggedSquare::SetUp();
    g_vecCalled.clear();
  }
  void TearDown() override {
    ax_GetModel()->pzModifyCallBackLists[Kind].clear();
    LoggedSquare::TearDown();
  }
  static constexpr int kKind = Kind;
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
