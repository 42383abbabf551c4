// Instance setters: what lands on the instance, what on the original or the
// paired occurrence instance, generated names and the placement layout.
#include <gtest/gtest.h>

#include <string>

#include "kfc_model/KxmOccInst.h"
#include "support/AssemblyWorld.h"
#include "zuk_access/ax_GetInstanceData.h"
#include "zuk_access/ax_SetInstanceData.h"

namespace ax_SetInstanceData_test {

using kfc::KxmSmartPtr;

struct Instances : ::testing::Test {
  test::AssemblyWorld world;
  _AX_INSTANCE* pzInstance = nullptr;
  KxmSmartPtr<kfc::KxmOccInst> pzOccInst;

  void SetUp() override {
    _AX_ASSEMBLY* const pzTop = world.NewAssembly();
    pzInstance = world.Place(pzTop, world.NewBody(false));
    ASSERT_EQ(ax_GetInstanceYrf3OccInst(pzInstance, &pzOccInst), 0);
    ASSERT_FALSE(pzOccInst.IsNull());
  }
  std::string Name() const {
    std::string str;
    ax_GetInstanceKxmAsmInst(pzInstance)->GetTextProperty("$Name", &str);
    return str;
  }
  kfc::KxmOccInst& Original() const { return *pzOccInst->GetOriginalOccInst(); }
};

TEST_F(Instances, UnnamedInstancesAreNumberedAndEmptyNamesRemoved) {
  ASSERT_EQ(ax_SetInstanceName(pzInstance, nullptr), 0);
  const long nFirst = std::stol(Name().substr(4));
  ASSERT_EQ(Name(), "Inst" + std::to_string(nFirst));
  ASSERT_EQ(ax_SetInstanceName(pzInstance, nullptr), 0);
  EXPECT_EQ(Name(), "Inst" + std::to_string(nFirst + 1));
  std::string strOnPair;
  EXPECT_TRUE(Original().GetTextProperty("$Name", &strOnPair));
  EXPECT_EQ(strOnPair, Name());

  ASSERT_EQ(ax_SetInstanceName(pzInstance, ""), 0);
  EXPECT_FALSE(ax_GetInstanceKxmAsmInst(pzInstance)->GetTextProperty("$Name", &strOnPair));
  EXPECT_FALSE(Original().GetTextProperty("$Name", &strOnPair));
  EXPECT_EQ(ax_SetInstanceName(nullptr, "x"), 99);
}

TEST_F(Instances, MatrixIsStoredWithItsBlockTransposedAndScaled) {
  double adIn[16];
  for (int i = 0; i < 16; ++i) adIn[i] = i;
  ASSERT_EQ(ax_SetInstanceMatrix(pzInstance, adIn), 0);
  double adStored[16] = {};
  ASSERT_EQ(ax_GetInstanceMatrix44(pzInstance, adStored), 0);
  const double adExpected[16] = {0, 4, 8, 3, 1, 5, 9, 7, 2, 6, 10, 11, 12, 13, 14, 15};
  for (int i = 0; i < 16; ++i) EXPECT_EQ(adStored[i], adExpected[i]) << i;
  double adOnPair[16] = {};
  ASSERT_TRUE(Original().GetTransformationProperty("$Xform", adOnPair));
  EXPECT_EQ(adOnPair[1], 4.0);

  const double adIdentity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  ASSERT_EQ(ax_SetInstanceMatrix(pzInstance, adIdentity), 0);
  ASSERT_EQ(ax_ScaleInstance(pzInstance, 2.0), 0);
  ASSERT_EQ(ax_GetInstanceMatrix44(pzInstance, adStored), 0);
  EXPECT_EQ(adStored[0] + adStored[5] + adStored[10], 6.0);
  EXPECT_EQ(adStored[15], 1.0);
  EXPECT_EQ(ax_SetInstanceMatrix(pzInstance, nullptr), 2);
}

TEST_F(Instances, DisplayAttributesAndDummies) {
  struct Case {
    const char* what;
    int32_t iKind;
    int status;
  };
  for (const Case& k : {Case{"kind 8", 8, 2}, Case{"kind -1", -1, 2}, Case{"kind 5", 5, 99}, Case{"pick", 2, 0}}) {
    SCOPED_TRACE(k.what);
    EXPECT_EQ(ax_SetInstanceDispAttr(pzInstance, k.iKind, 0), k.status);
  }
  int32_t iValue = -1;
  EXPECT_TRUE(Original().GetIntegerProperty("$Pick", &iValue));
  EXPECT_EQ(iValue, 0);

  // Colour id and transparency share one property: setting one keeps the other.
  ASSERT_EQ(ax_SetInstanceDispAttr(pzInstance, 4, 515250), 0);
  ASSERT_EQ(ax_SetInstanceDispAttr(pzInstance, 3, 40), 0);
  int iRead = 0;
  ASSERT_EQ(ax_GetInstanceDispAttr(pzInstance, 4, &iRead), 0);
  EXPECT_EQ(iRead, 515250);
  ASSERT_EQ(ax_GetInstanceDispAttr(pzInstance, 3, &iRead), 0);
  EXPECT_EQ(iRead, 40);

  ASSERT_EQ(ax_SetInstanceDummy(pzInstance, 1, 77), 0);
  ASSERT_EQ(ax_GetInstanceDummy(pzInstance, 1, &iRead), 0);
  EXPECT_EQ(iRead, 77);
  EXPECT_EQ(ax_SetInstanceDummy(pzInstance, 2, 0), 2);
}

TEST_F(Instances, DataTakenOverFromAnOccurrenceInstanceWithoutProperties) {
  ASSERT_EQ(ax_SetInstanceDataByYrf3OccInst(pzInstance, pzOccInst), 0);
  KxmSmartPtr<kfc::KxmOccInst> pzPair;
  ASSERT_EQ(ax_GetInstanceYrf3OccInst(pzInstance, &pzPair), 0);
  EXPECT_EQ(pzPair.GetPointer(), pzOccInst.GetPointer());
  kfc::KxmAsmInst& zAsmInst = *ax_GetInstanceKxmAsmInst(pzInstance);
  int32_t aiValue[3] = {-1, -1, -1};
  EXPECT_TRUE(zAsmInst.GetIntegerProperty("$Layer", &aiValue[0]));
  EXPECT_TRUE(zAsmInst.GetIntegerProperty("$Display", &aiValue[1]));
  EXPECT_TRUE(zAsmInst.GetIntegerProperty("$Pick", &aiValue[2]));
  EXPECT_EQ(aiValue[0] * 100 + aiValue[1] * 10 + aiValue[2], 11);
  double adMatrix[16] = {};
  ASSERT_TRUE(zAsmInst.GetTransformationProperty("$Xform", adMatrix));
  EXPECT_EQ(adMatrix[0] + adMatrix[5] + adMatrix[10] + adMatrix[15], 4.0);
  int32_t iUnused = 0;
  EXPECT_FALSE(pzOccInst->GetIntegerProperty("$Layer", &iUnused)) << "the source is not written";

  ASSERT_EQ(ax_SetInstanceDataByYrf3OccInst(pzInstance, KxmSmartPtr<kfc::KxmOccInst>()), 0);
  ASSERT_EQ(ax_GetInstanceYrf3OccInst(pzInstance, &pzPair), 0);
  EXPECT_TRUE(pzPair.IsNull());
}

}  // namespace ax_SetInstanceData_test
