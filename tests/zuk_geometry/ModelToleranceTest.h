// Test helper: a body in the model with the default model tolerances, and the
// calculation tolerances read from them.
#pragma once

#include <gtest/gtest.h>

#include "geometry_core/er_ErrorStack.h"
#include "support/BrepWorld.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_access/st_SetModelTolerance.h"
#include "zuk_env/ax_GetTol.h"

namespace test {

struct ModelToleranceTest : ::testing::Test {
  void SetUp() override {
    ax_InitializeModelTolerance(ax_GetModel());
    ASSERT_EQ(ax_GetTol(adTol), 0);
  }
  void TearDown() override { erClear(); }
  BrepWorld w;
  double adTol[3] = {};
};

}  // namespace test
