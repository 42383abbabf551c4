#include "zuk_env/ax_SetDefaultTolerance.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "zuk_access/ax_GetModel.h"
#include "zuk_env/ax_SetSourceSystem.h"
#include "zuk_env/ax_SetTargetSystem.h"

namespace ax_SetDefaultTolerance_test {

/// A started-kernel stand-in: a fresh global model with systems 100 and 100.
struct GlobalModel : ::testing::Test {
  void SetUp() override {
    saved = ax_GetModel();
    model->iOrgCadId = 100;
    model->iDstCadId = 100;
    model->iProductId = 100001;
    ax_SetModel(model.get());
  }
  void TearDown() override { ax_SetModel(saved); }
  _AX_MODEL* saved = nullptr;
  std::unique_ptr<_AX_MODEL> model = std::make_unique<_AX_MODEL>();
};

TEST_F(GlobalModel, DefaultsOfSystemPairs) {
  struct Case {
    const char* what;
    int source, target;
    std::vector<double> first10;  // tolerances 0..9
    double tol11;
  };
  const Case cases[] = {
      {"117 to 104", 117, 104, {0.01, 1e-12, 0.003, 3, 0.1, 0.01, 0.01, 0, 0.1, 0}, 0},
      {"172 maps to 105", 172, 105, {0.01, 1e-12, 0.003, 2, 0, 0.01, 0.01, 0.005, 0.1, 5e-06}, 0},
      {"target 314 has no row", 104, 314, {0.01, 1e-12, 0.005, 3, 0, 0, 0, 0, 0, 0}, 0},
      {"163 stays 163 as target", 104, 163, {0.01, 1e-12, 0.005, 3, 0, 0, 0, 0, 0, 0}, 0},
      {"195 is 145 as target", 130, 195, {0.01, 1e-12, 0.005, 0.5, 0, 0.01, 0.01, 0, 1, 0}, 0},
      {"117 to 117", 179, 133, {0.001, 1e-12, 0.0005, 0.5, 0, 0.01, 0.01, 0.0005, 0.1, 0.001}, 0.00095},
      // The coupled setter raises tolerance 0 to twice the fit tolerance.
      {"104 to 128, fit couples", 104, 128, {0.02, 1e-12, 0.01, 1, 0, 0.05, 0.05, 0, 0, 0}, 0},
      {"153 to 103, fit couples", 153, 103, {0.0106, 1e-12, 0.0053, 3, 0.1, 0.02, 0.02, 0, 0, 0}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(ax_SetSourceSystem(c.source), 0);
    ASSERT_EQ(ax_SetTargetSystem(c.target), 0);
    for (double& t : model->adTolerance) t = -5;
    ASSERT_EQ(ax_SetDefaultTolerance(), 0);
    for (int i = 0; i < 10; ++i) EXPECT_DOUBLE_EQ(model->adTolerance[i], c.first10[i]) << i;
    EXPECT_DOUBLE_EQ(model->adTolerance[11], c.tol11);
    for (int i : {10, 12, 13, 14, 15}) EXPECT_EQ(model->adTolerance[i], 0.0) << i;
  }
}

TEST_F(GlobalModel, RecordOfAnUnsplittableProductIdIsTheRowOfAnyOtherTarget) {
  AxDefaultTolerance rec{};
  EXPECT_EQ(ax_GetDefaultTolerance(500000, &rec), 0);
  EXPECT_DOUBLE_EQ(rec.adTol[2], 0.005);
  EXPECT_DOUBLE_EQ(model->adTolerance[2], 0.005);
  EXPECT_EQ(ax_GetDefaultTolerance(117041, nullptr), 1);
}

TEST_F(GlobalModel, SystemSettersKeepTheProductIdInStep) {
  EXPECT_EQ(ax_SetTargetSystem(104), 0);
  EXPECT_EQ(model->iProductId, 100041);
  EXPECT_EQ(ax_SetSourceSystem(117), 0);
  EXPECT_EQ(model->iProductId, 117041);
  EXPECT_EQ(ax_SetTargetSystem(314), 0);
  EXPECT_EQ(model->iProductId, 117143);

  EXPECT_EQ(ax_SetSourceSystem(99), 11);
  EXPECT_EQ(ax_SetTargetSystem(500), 11);
  EXPECT_EQ(model->iOrgCadId, 117);
  EXPECT_EQ(model->iDstCadId, 314);
  EXPECT_EQ(model->iProductId, 117143);

  model->iDstCadId = 0;  // as a model read from elsewhere might hold
  EXPECT_EQ(ax_SetSourceSystem(104), 13);
  EXPECT_EQ(model->iOrgCadId, 104);
  EXPECT_EQ(model->iProductId, 117143);
}

TEST_F(GlobalModel, AutoRestoreTargetSystemPutsTheTargetBack) {
  ASSERT_EQ(ax_SetSourceSystem(117), 0);
  ASSERT_EQ(ax_SetTargetSystem(104), 0);
  {
    KspACUtil::AutoRestoreTargetSystem guard;
    ASSERT_EQ(ax_SetTargetSystem(100), 0);
    EXPECT_EQ(model->iProductId, 117001);
  }
  EXPECT_EQ(model->iDstCadId, 104);
  EXPECT_EQ(model->iProductId, 117041);
}

TEST(ax_SetDefaultTolerance, WithoutModelReturnsTheGettersCode) {
  _AX_MODEL* const saved = ax_GetModel();
  ax_SetModel(nullptr);
  EXPECT_EQ(ax_SetDefaultTolerance(), 1);
  EXPECT_EQ(ax_SetSourceSystem(117), 11);
  ax_SetModel(saved);
}

}  // namespace ax_SetDefaultTolerance_test
