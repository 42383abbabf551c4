// A freshly allocated model record made the global model for one test, with
// the start-up's file extension, and the error stack recording for the test.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "geometry_core/er_ErrorStack.h"
#include "support/ErTestSupport.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_access/ax_SetFileExtension.h"
#include "zuk_env/ax_AllocateElement.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace test {

struct ModelRecordFixture : ::testing::Test {
  void SetUp() override {
    erSetLogMode(1);
    ASSERT_EQ(ax_AllocateModel(&model), 0);
    previous = ax_GetModel();
    ax_SetModel(model);
    ASSERT_EQ(ax_SetFileExtension(".wyro"), 0);
  }
  void TearDown() override {
    ax_SetModel(previous);
    EXPECT_EQ(ax_FreeModel(&model), 0);
    erSetLogMode(0);
  }
  /// The names and comments on the error stack, oldest first; clears it.
  static std::vector<std::string> PopAll() { return PopAllEntries(); }
  static bool HasEntry(const std::vector<std::string>& lines, const std::string& fragment) {
    for (const std::string& line : lines)
      if (line.find(fragment) != std::string::npos) return true;
    return false;
  }

  ScopedErrorRecord errors;
  _AX_MODEL* model = nullptr;
  _AX_MODEL* previous = nullptr;
};

}  // namespace test
