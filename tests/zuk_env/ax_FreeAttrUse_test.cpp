// Releasing an attribute use: the relation goes, and with it each end's hook
// of the relation's code that is left without relations.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kfc_attribute/KfxAttachAttribute.h"
#include "kfc_model/KxmAttribute.h"
#include "kfc_model/KxmBrepFace.h"
#include "kfc_model/KxmGenericRUHList.h"
#include "kfc_model/KxmRUHObserverForBackNet.h"
#include "kfc_model/KxmCompRepScope.h"
#include "support/AssemblyWorld.h"
#include "support/RecordTestSupport.h"
#include "support/ErTestSupport.h"
#include "zuk_env/ax_AllocateElement.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_FreeAttrUse_test {

using kfc::KxmSmartPtr;

struct FreeAttrUse : ::testing::Test {
  test::AssemblyWorld world;
  KxmSmartPtr<kfc::KxmCompRep> pzRep = world.NewForm().pzCompRep;
  KxmSmartPtr<kfc::KxmAttribute> pzAttr = pzRep->CreateAttribute();

  KxmSmartPtr<kfc::KxmElement> NewFace() const {
    const KxmSmartPtr<kfc::KxmBrepFace> pzFace = kfc::KfxCreateObject<kfc::KxmBrepFace>(world.Family());
    kfc::KxmRUHObserverForBackNet::SetBackNetUpToDown(pzFace.GetPointer(), pzRep->GetCompRepScope().GetPointer());
    return pzFace;
  }
  void* Attach(const KxmSmartPtr<kfc::KxmElement>& pzFace) const {
    kfc::KfxAttachAttribute(pzFace, pzAttr, nullptr, nullptr);
    kfc::KxmYrf2ElementHeadInfo* const pzUse = pzAttr->FindConnectingRelation(kfc::KFX_REL_ELEM_KEY, pzFace);
    return pzUse;
  }
  int32_t Code() const { return pzAttr->PrepareGruhMeaningCodeFromText(kfc::KFX_REL_ELEM_KEY); }
  static bool HasHook(const kfc::KxmElement& zElement, int32_t iCode) {
    const kfc::KxmGenericRUHList* const pzList = zElement.GetGenericRUHListIfAny();
    return pzList != nullptr && pzList->FindRelationHook(iCode) != nullptr;
  }
};

TEST_F(FreeAttrUse, RelationAndEmptyHooksGo) {
  const KxmSmartPtr<kfc::KxmElement> pzFaceA = NewFace(), pzFaceB = NewFace();
  void* pUseA = Attach(pzFaceA);
  void* pUseB = Attach(pzFaceB);
  ASSERT_NE(pUseA, nullptr);
  ASSERT_NE(pUseB, nullptr);

  ASSERT_EQ(ax_FreeAttrUse(&pUseA), 0);
  EXPECT_EQ(pUseA, nullptr);
  EXPECT_EQ(pzAttr->FindConnectingRelation(Code(), pzFaceA), nullptr);
  EXPECT_FALSE(HasHook(*pzFaceA, Code())) << "the face takes part in no relation of the code";
  EXPECT_TRUE(HasHook(*pzAttr, Code())) << "the attribute still relates to the other face";

  ASSERT_EQ(ax_FreeAttrUse(&pUseB), 0);
  EXPECT_FALSE(HasHook(*pzFaceB, Code()));
  EXPECT_FALSE(HasHook(*pzAttr, Code()));
  EXPECT_FALSE(pzAttr->IsDeletedObject());
  EXPECT_FALSE(pzFaceB->IsDeletedObject());
}

TEST_F(FreeAttrUse, NullArgumentsAreErrors) {
  test::ScopedErrorRecord zErrors;
  erSetLogMode(1);
  void* pNoUse = nullptr;
  EXPECT_EQ(ax_FreeAttrUse(&pNoUse), 99);
  const std::vector<test::ErEntryCopy> vecNullHandle = test::DrainEntries();
  EXPECT_EQ(ax_FreeAttrUse(nullptr), 99);
  const std::vector<test::ErEntryCopy> vecNullPointer = test::DrainEntries();
  void* pAttr = pzAttr.GetHeader();
  EXPECT_EQ(ax_FreeAttrUse(&pAttr), 99) << "an attribute handle is no use";
  EXPECT_EQ(pAttr, pzAttr.GetHeader()) << "a failed release keeps the handle";
  erSetLogMode(0);

  // The failed check is recorded where it was raised, the release's own
  // report follows under the same serial.
  ASSERT_EQ(vecNullHandle.size(), 2u);
  EXPECT_EQ(vecNullHandle[0].comment.rfind("*ppzAtu != 0,", 0), 0u) << vecNullHandle[0].comment;
  EXPECT_EQ(vecNullHandle[1].name, "ax_FreeAttrUse");
  EXPECT_EQ(vecNullHandle[1].code, vecNullHandle[0].code);
  ASSERT_EQ(vecNullPointer.size(), 2u);
  EXPECT_EQ(vecNullPointer[0].comment.rfind("ppzAtu != 0,", 0), 0u) << vecNullPointer[0].comment;
}

}  // namespace ax_FreeAttrUse_test
