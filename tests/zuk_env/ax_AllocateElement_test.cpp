#include "zuk_env/ax_AllocateElement.h"

#include <gtest/gtest.h>

#include "kfc_model/KxmSingleton.h"
#include "support/ModelRecordFixture.h"
#include "zuk_access/AxModelYrf3Entity.h"
#include "zuk_access/ax_GetModelData.h"

namespace ax_AllocateElement_test {

using AllocateModelTest = test::ModelRecordFixture;

TEST_F(AllocateModelTest, NewModelHoldsOnlyItsAllocationDefaults) {
  EXPECT_EQ(model->zHead.m_eTypeSelf, AX_MODEL_TYPE);
  EXPECT_EQ(model->zHead.m_iElementId, 0);
  char name[80] = {};
  EXPECT_EQ(ax_GetModelNewTopAssemblyName(model, name), 0);
  EXPECT_STREQ(name, "Assembly-1");
  kfc::KxuString avoid("x", 0);
  EXPECT_EQ(ax_GetModelNameToAvoid(model, &avoid), 0);
  EXPECT_EQ(avoid.GetString(), "");
  for (int i = 0; i < 10; ++i) {
    char record[88] = "x";
    EXPECT_EQ(ax_GetModelKernelRecord(model, i, record), 0);
    EXPECT_STREQ(record, "");
    EXPECT_EQ(ax_GetModelCadRecord(model, i, record), 0);
    EXPECT_STREQ(record, "");
  }
  ASSERT_NE(model->pzYrf3Entity, nullptr);
  EXPECT_TRUE(model->pzYrf3Entity->pzSession.IsNull());
  EXPECT_EQ(model->pzWarningMessageCallBack->pfnCallBack, nullptr);
  for (double tol : model->adTolerance) EXPECT_EQ(tol, 0.0);
  EXPECT_EQ(model->iOrgCadId, 0);
  EXPECT_EQ(model->zSpecial.MaxNumSrfCpt, 0);  // the start-up initialises the block
}

TEST_F(AllocateModelTest, MeaningCodeCacheServesTheThreeKeysInOrder) {
  auto singleton = kfc::KxmSingleton::GetInstance();
  const kfc::KxuString gap("$Gap", kfc::KxuString::GetDefaultEncoding());
  EXPECT_EQ(model->pzYrf3Entity->zMeaningCodeCache.PrepareMeaningCode(1),
            singleton->PrepareMeaningCodeForKfcInternalUse(kfc::KxmSingleton::CODE_CATEGORY_PROPERTY_KEY, gap));
  EXPECT_THROW(model->pzYrf3Entity->zMeaningCodeCache.PrepareMeaningCode(3), kfc::KxuException);
}

TEST_F(AllocateModelTest, AllocationAndReleaseRefuseMissingPointers) {
  EXPECT_EQ(ax_AllocateModel(nullptr), 1);
  _AX_MODEL* none = nullptr;
  EXPECT_EQ(ax_FreeModel(&none), 0);
  PopAll();
  EXPECT_EQ(ax_FreeModel(nullptr), 99);
  EXPECT_TRUE(HasEntry(PopAll(), "KxuRuntimeError|"));
}

TEST_F(AllocateModelTest, ReleasesOfHeaderElements) {
  _AX_FACE* face = nullptr;
  EXPECT_EQ(ax_FreeFace(&face), 0);
  PopAll();
  EXPECT_EQ(ax_FreeFace(nullptr), 99);
  EXPECT_TRUE(HasEntry(PopAll(), "ax_FreeFace|"));
  // Unlike the others, a null instance handle is an error.
  _AX_INSTANCE* instance = nullptr;
  EXPECT_EQ(ax_FreeInstance(&instance), 99);
  EXPECT_TRUE(HasEntry(PopAll(), "ax_UnlockAllElement|"));
}

}  // namespace ax_AllocateElement_test
