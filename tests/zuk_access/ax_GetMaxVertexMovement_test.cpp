// The maximum vertex movement: the stored value when set, else derived from
// the source coincidence tolerance and model tolerance 0.
#include <gtest/gtest.h>

#include "kfc_model/KxmModelSession.h"
#include "kfc_model/KxmRuntimeClassTable.h"
#include "support/ModelRecordFixture.h"
#include "zuk_access/ax_ModelProperty.h"
#include "zuk_access/ax_ModelYrf3Link.h"
#include "zuk_access/ax_SpecialTolerances.h"
#include "zuk_access/st_SetModelTolerance.h"

namespace ax_GetMaxVertexMovement_test {

struct MaxVertexMovement : test::ModelRecordFixture {
  void SetUp() override {
    ModelRecordFixture::SetUp();
    const kfc::KxuRefCountPtr<kfc::KxmRuntimeClassTable> pzTable(new kfc::KxmRuntimeClassTable());
    kfc::KxmRuntimeClassTable::RegisterRuntimeClassOfKfcClass(pzTable);
    session = kfc::KxmModelSession::CreateModel(pzTable);
    ASSERT_EQ(ax_SetModelYrf3Model(model, session), 0);
    ax_InitializeSpecialToleranceAndFlag(model);
  }
  void TearDown() override {
    session.Reset();
    ModelRecordFixture::TearDown();
  }
  kfc::KxuRefCountPtr<kfc::KxmModelSession> session;
};

TEST_F(MaxVertexMovement, DerivedFromTheLargerToleranceUnlessStored) {
  const struct {
    double dStored, dCoincOrg, dTol0, dExpected;
  } aCases[] = {
      {-1.0, 0.01, 0.001, 0.05},    // 5 x the coincidence tolerance
      {-1.0, 0.0001, 0.001, 0.05},  // 50 x model tolerance 0
      {0.0, 0.0, 0.0, 0.0},
      {0.3, 0.01, 0.001, 0.3},
  };
  for (const auto& c : aCases) {
    ax_SetMaxVertexMovement(model, c.dStored);
    ASSERT_EQ(st_SetModelFloatingPointPropertyByCachedIndex(model, AX_MODEL_CACHED_ORG_COINC_TOL, c.dCoincOrg), 0);
    ASSERT_EQ(ax_SetModelToleranceRaw(model, 0, c.dTol0), 0);
    EXPECT_DOUBLE_EQ(ax_GetMaxVertexMovement(model), c.dExpected) << c.dStored << " " << c.dCoincOrg;
    EXPECT_EQ(ax_GetMaxVertexMovementDirectly(model), c.dStored);
  }
  EXPECT_EQ(ax_GetMaxVertexMovement(nullptr), -1.0);
}

}  // namespace ax_GetMaxVertexMovement_test
