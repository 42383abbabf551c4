#include "zuk_access/st_SetModelTolerance.h"

#include <gtest/gtest.h>

#include <memory>

#include "zuk_access/ax_GetModelData.h"

namespace st_SetModelTolerance_test {

struct ToleranceModel : ::testing::Test {
  void SetUp() override {
    tol[0] = 0.01;
    tol[1] = 1e-12;
    tol[2] = 0.004;
    tol[5] = 0.02;
    tol[6] = 0.03;
  }
  std::unique_ptr<_AX_MODEL> model = std::make_unique<_AX_MODEL>();
  double* tol = model->adTolerance;
};

TEST_F(ToleranceModel, FitToleranceRaisesCoincidenceUnlessRaw) {
  EXPECT_EQ(ax_SetModelToleranceRaw(model.get(), 2, 0.02), 0);
  EXPECT_DOUBLE_EQ(tol[0], 0.01);
  EXPECT_EQ(st_SetModelTolerance(model.get(), 2, 0, 0.02), 0);
  EXPECT_DOUBLE_EQ(tol[0], 0.04);
}

TEST_F(ToleranceModel, CoincidentMaximumLowersCoincidenceAndFit) {
  EXPECT_EQ(st_SetModelTolerance(model.get(), 8, 0, 0.005), 0);
  EXPECT_DOUBLE_EQ(tol[0], 0.005);
  EXPECT_EQ(tol[5], 0.0);
  EXPECT_EQ(tol[6], 0.0);
  EXPECT_DOUBLE_EQ(tol[2], 0.0025);

  // Not above the zero tolerance: nothing else moves.
  tol[0] = 0.01;
  EXPECT_EQ(st_SetModelTolerance(model.get(), 8, 0, 1e-13), 0);
  EXPECT_DOUBLE_EQ(tol[0], 0.01);
  // Coincidence already below: only the fit is bounded.
  tol[2] = 0.004;
  tol[5] = 0.02;
  EXPECT_EQ(st_SetModelTolerance(model.get(), 8, 0, 0.02), 0);
  EXPECT_DOUBLE_EQ(tol[0], 0.01);
  EXPECT_DOUBLE_EQ(tol[5], 0.02);
  EXPECT_DOUBLE_EQ(tol[2], 0.004);
}

TEST_F(ToleranceModel, RefusalsChangeNothing) {
  const _AX_MODEL before = *model;
  EXPECT_EQ(st_SetModelTolerance(model.get(), 16, 0, 1.0), 2);
  EXPECT_EQ(st_SetModelTolerance(model.get(), -1, 0, 1.0), 2);
  EXPECT_EQ(ax_SetModelToleranceRaw(nullptr, 0, 1.0), 1);
  for (int i = 0; i < kAxNumModelTolerance; ++i) EXPECT_EQ(tol[i], before.adTolerance[i]) << i;
}

TEST_F(ToleranceModel, InitializeGivesTheDefaults) {
  tol[4] = 0.7;
  EXPECT_EQ(ax_InitializeModelTolerance(model.get()), 0);
  const double expected[] = {0.01, 1e-12, 0.005, 3, 0.7, 0.01, 0.01};
  for (int i = 0; i < 7; ++i) EXPECT_DOUBLE_EQ(tol[i], expected[i]) << i;
  EXPECT_DOUBLE_EQ(model->adUVTolerance[0], 1e-5);
  EXPECT_DOUBLE_EQ(model->adUVTolerance[1], 1e-12);
}

}  // namespace st_SetModelTolerance_test
