// The limit of modification and the product id common to a component's
// representations.
#include <gtest/gtest.h>

#include "kfc_model/KxmCompRep.h"
#include "kfc_model/KxmComponent.h"
#include "kfc_model/KxmComponentScope.h"
#include "kfc_model/KxmGlobalFuncs.h"
#include "kfc_model/KxmModel.h"
#include "kfc_model/KxmModelSession.h"
#include "kfc_model/KxmRuntimeClassTable.h"
#include "support/ModelRecordFixture.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_access/ax_ModelProperty.h"
#include "zuk_access/ax_ModelYrf3Link.h"
#include "zuk_access/st_SetModelTolerance.h"

namespace ax_GetModelSettings_test {

using kfc::KxmSmartPtr;

struct ModelSettings : test::ModelRecordFixture {
  void SetUp() override {
    ModelRecordFixture::SetUp();
    const kfc::KxuRefCountPtr<kfc::KxmRuntimeClassTable> pzTable(new kfc::KxmRuntimeClassTable());
    kfc::KxmRuntimeClassTable::RegisterRuntimeClassOfKfcClass(pzTable);
    session = kfc::KxmModelSession::CreateModel(pzTable);
    ASSERT_EQ(ax_SetModelYrf3Model(model, session), 0);
  }
  void TearDown() override {
    session.Reset();
    ModelRecordFixture::TearDown();
  }
  void SetTolerances(double dTol10, double dCoincOrg, double dTol2, double dTol6, double dTol5) {
    ASSERT_EQ(ax_SetModelToleranceRaw(model, 10, dTol10), 0);
    ASSERT_EQ(st_SetModelFloatingPointPropertyByCachedIndex(model, AX_MODEL_CACHED_ORG_COINC_TOL, dCoincOrg), 0);
    ASSERT_EQ(ax_SetModelToleranceRaw(model, 2, dTol2), 0);
    ASSERT_EQ(ax_SetModelToleranceRaw(model, 6, dTol6), 0);
    ASSERT_EQ(ax_SetModelToleranceRaw(model, 5, dTol5), 0);
  }
  KxmSmartPtr<kfc::KxmComponent> ComponentWithReps(std::initializer_list<std::pair<int32_t, int32_t>> aIds) {
    const KxmSmartPtr<kfc::KxmComponent> pzComponent = session->GetModel()->CreateComponent(1);
    for (const auto& [iOrg, iTarget] : aIds) {
      const KxmSmartPtr<kfc::KxmCompRep> pzRep = kfc::KfxCreateObject<kfc::KxmCompRep>(session->GetObjectFamily());
      // 0 stands for a representation without the property.
      if (iOrg != 0) pzRep->SetIntegerProperty("$OrgCadId", iOrg);
      if (iTarget != 0) pzRep->SetIntegerProperty("$TargetCadId", iTarget);
      pzComponent->GetComponentScope()->AddRepresentation(pzRep);
    }
    return pzComponent;
  }
  kfc::KxuRefCountPtr<kfc::KxmModelSession> session;
};

TEST_F(ModelSettings, LimitOfModIsToleranceTenOrAHundredTimesTheLargestCapped) {
  const struct {
    double dTol10, dCoincOrg, dTol2, dTol6, dTol5, dExpected;
  } aCases[] = {
      {0.3, 0.5, 0.5, 0.5, 0.5, 0.3},       {0.0, 0.5, 0.0, 0.0, 0.0, 20.0},
      {0.0, 0.0, 0.01, 0.0, 0.0, 1.0},      {0.0, 0.0, 0.0, 0.03, 0.0, 3.0},
      {0.0, 0.0, 0.001, 0.0, 0.004, 0.4},   {0.0, 0.0, 0.0, 0.0, 0.0, 0.0},
  };
  for (const auto& c : aCases) {
    SetTolerances(c.dTol10, c.dCoincOrg, c.dTol2, c.dTol6, c.dTol5);
    double dLimit = -1.0;
    ASSERT_EQ(ax_GetLimitOfMod(&dLimit), 0);
    EXPECT_DOUBLE_EQ(dLimit, c.dExpected) << c.dTol10 << " " << c.dCoincOrg << " " << c.dTol2;
  }
  EXPECT_EQ(ax_GetLimitOfMod(nullptr), 1);
  EXPECT_TRUE(HasEntry(PopAll(), "ax_GetLimitOfMod|1|NULL pointer"));
}

TEST_F(ModelSettings, LimitOfModNamesTheGetterThatFailed) {
  double dLimit = -1.0;
  ASSERT_EQ(ax_SetModelYrf3Model(model, kfc::KxuRefCountPtr<kfc::KxmModelSession>()), 0);
  EXPECT_EQ(ax_GetLimitOfMod(&dLimit), 11);
  EXPECT_TRUE(HasEntry(PopAll(), "ax_GetLimitOfMod|11|ax_GetModelTolCoincOrg"));
  ax_SetModel(nullptr);
  EXPECT_EQ(ax_GetLimitOfMod(&dLimit), 1);
  EXPECT_TRUE(HasEntry(PopAll(), "ax_GetLimitOfMod|1|ax_GetModelTolerance"));
  EXPECT_EQ(dLimit, -1.0);
}

TEST_F(ModelSettings, CompProductIdIsWrittenOnlyWhenAllRepresentationsAgree) {
  const struct {
    std::initializer_list<std::pair<int32_t, int32_t>> aIds;
    int32_t iExpected;
  } aCases[] = {
      {{{104, 117}, {104, 117}}, 104171},
      {{{0, 0}}, 100001},                 // both ids absent: 100 and 100
      {{{104, 117}, {105, 117}}, -7},     // disagreement leaves the output alone
      {{}, -7},
  };
  for (const auto& c : aCases) {
    int32_t iProductId = -7;
    EXPECT_EQ(st_GetCompProductID(ComponentWithReps(c.aIds), &iProductId), 0);
    EXPECT_EQ(iProductId, c.iExpected);
  }
  int32_t iProductId = -7;
  EXPECT_EQ(st_GetCompProductID(KxmSmartPtr<kfc::KxmComponent>(), &iProductId), 99);
  EXPECT_EQ(st_GetCompProductID(ComponentWithReps({}), nullptr), 99);
  EXPECT_TRUE(HasEntry(PopAll(), "!pzComponent.IsNull()"));
}

}  // namespace ax_GetModelSettings_test
