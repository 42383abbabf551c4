#include "zuk_access/ax_GetModel.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>

#include "support/ModelRecordFixture.h"
#include "zuk_access/ax_GetModelData.h"
#include "zuk_access/st_SetModelTolerance.h"
#include "zuk_env/KevAutoRestoreNutFileVer.h"

namespace ax_GetModel_test {

using ModelSettingsTest = test::ModelRecordFixture;

TEST(ax_MakeProductId, RoundTripsThroughTheParser) {
  EXPECT_EQ(ax_MakeProductId(104, 117), 104171);
  EXPECT_EQ(ax_MakeProductId(100, 100), 100001);
  EXPECT_EQ(ax_MakeProductId(123, 145), 123451);
  EXPECT_EQ(ax_MakeProductId(INT32_MAX, 100), -1) << "ids read from files must not overflow";
  EXPECT_EQ(ax_MakeProductId(INT32_MIN, 100), -1);
  struct Case {
    int32_t id, status, source, target;
  };
  const Case cases[] = {
      {104171, 0, 104, 117}, {100001, 0, 100, 100}, {499994, 0, 499, 499},
      {500000, 1, -1, -1},   {500001, 2, -1, -1},   {99991, 2, -1, -1},
      {100005, 1, -1, -1},   {-100001, 1, -1, -1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.id);
    int32_t source = -1, target = -1;
    EXPECT_EQ(ax_ParseProductID(k.id, &source, &target), k.status);
    EXPECT_EQ(source, k.source);
    EXPECT_EQ(target, k.target);
    if (k.status == 0) {
      EXPECT_EQ(ax_MakeProductId(source, target), k.id);
    }
  }
  EXPECT_EQ(ax_ParseProductID(104171, nullptr, nullptr), 0);
}

TEST_F(ModelSettingsTest, CadIdSettersCheckTheRange) {
  struct Case {
    int32_t id, status;
  };
  const Case cases[] = {{99, 5}, {500, 5}, {-1, 5}, {100, 0}, {499, 0}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.id);
    model->iOrgCadId = 7;
    model->iDstCadId = 7;
    EXPECT_EQ(ax_SetModelOrgCadId(model, k.id), k.status);
    EXPECT_EQ(ax_SetModelDstCadId(model, k.id), k.status);
    EXPECT_EQ(model->iOrgCadId, k.status == 0 ? k.id : 7);
    EXPECT_EQ(model->iDstCadId, k.status == 0 ? k.id : 7);
  }
  EXPECT_EQ(ax_SetModelOrgCadId(nullptr, 100), 1);
  model->iOrgCadId = 179;
  EXPECT_EQ(ax_IsSourceCatiaV5Family(), 1);
  model->iOrgCadId = 178;
  EXPECT_EQ(ax_IsSourceCatiaV5Family(), 0);
}

TEST_F(ModelSettingsTest, ToleranceSnapshotKeepsTheStoredValues) {
  ASSERT_EQ(ax_SetModelTolerance(model, 0, 0.01), 0);
  ASSERT_EQ(ax_SetModelTolerance(model, 5, 0.001), 0);
  ASSERT_EQ(ax_SetModelUVTolerance(model, 3, 0.5), 0);
  EXPECT_EQ(st_SaveModelTolerances(), 0);
  ASSERT_EQ(ax_SetModelTolerance(model, 5, 7.0), 0);
  ASSERT_EQ(ax_SetModelUVTolerance(model, 3, 7.0), 0);
  EXPECT_EQ(st_RestoreModelTolerances(), 0);
  double tol = 0.0;
  EXPECT_EQ(ax_GetModelToleranceRaw(model, 5, &tol), 0);
  EXPECT_EQ(tol, 0.001);  // not the raised 0.01
  EXPECT_EQ(ax_GetModelUVTolerance(model, 3, &tol), 0);
  EXPECT_EQ(tol, 0.5);
}

TEST(ax_PreProcessForPellory, DefaultsComeWithTheFirstSet) {
  int32_t value = -1;
  EXPECT_EQ(ax_GetPreProcessForPellory(2, &value), 0);
  EXPECT_EQ(value, 0);
  EXPECT_EQ(ax_SetPreProcessForPellory(0, 1), 0);
  EXPECT_EQ(ax_GetPreProcessForPellory(2, &value), 0);
  EXPECT_EQ(value, 1);
  EXPECT_EQ(ax_GetPreProcessForPellory(0, &value), 0);
  EXPECT_EQ(value, 1);
  EXPECT_EQ(ax_GetPreProcessForPellory(11, &value), 2);
  EXPECT_EQ(ax_GetPreProcessForPellory(-1, &value), 2);
  EXPECT_EQ(ax_GetPreProcessForPellory(0, nullptr), 1);
  EXPECT_EQ(ax_SetPreProcessForPellory(11, 1), 1);
  EXPECT_EQ(ax_SetPreProcessForPellory(-1, 1), 1);
}

TEST_F(ModelSettingsTest, InputVersionGuardRestoresOnException) {
  ASSERT_EQ(ax_SetModelInputNutFileVer(model, 3, 4, 0, 0), 0);
  EXPECT_THROW(
      {
        zuk::KevAutoRestoreInputNutFileVer guard;
        ax_SetModelInputNutFileVer(model, 2, 0, 0, 0);
        throw std::runtime_error("read failed");
      },
      std::runtime_error);
  int32_t ver[4] = {};
  EXPECT_EQ(ax_GetModelInputNutFileVer(model, &ver[0], &ver[1], &ver[2], &ver[3]), 0);
  EXPECT_EQ(ver[0], 3);
  EXPECT_EQ(ver[1], 4);
  {
    zuk::KevAutoRestoreOutputNutFileVer guard;
    ax_SetModelOutputNutFileVer(model, 9, 9, 9, 9);
  }
  EXPECT_EQ(model->aiOutputNutFileVer[0], 0);
}

TEST(KevAutoRestoreNutFileVer, ConstructionWithoutModelThrows) {
  ASSERT_EQ(ax_GetModel(), nullptr);
  EXPECT_THROW(zuk::KevAutoRestoreInputNutFileVer guard, kfc::KxuException);
}

}  // namespace ax_GetModel_test
