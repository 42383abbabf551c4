// Attribute accessors on an attribute attached to a face of a body: counters,
// data items, layer, the data-model counterparts, the uses and the owner.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "kfc_attribute/KfxAttachAttribute.h"
#include "kfc_assembly/KxmBody.h"
#include "kfc_model/KxmAttribute.h"
#include "kfc_model/KxmBrepFace.h"
#include "kfc_model/KxmCompRepScope.h"
#include "kfc_model/KxmGenericRUHList.h"
#include "kfc_model/KxmRUHObserverForBackNet.h"
#include "support/AssemblyWorld.h"
#include "zuk_access/ax_GetAttrOwner.h"
#include "zuk_access/ax_GetAttributeData.h"
#include "zuk_list/ax_GetListInterface.h"
#include "zuk_utility/ax_free.h"

namespace ax_GetAttributeData_test {

using kfc::KxmSmartPtr;

kfc::KxmGenericRUHListRelation* Relation(void* pAtu) {
  return static_cast<kfc::KxmGenericRUHListRelation*>(static_cast<kfc::KxmYrf2ElementHeadInfo*>(pAtu));
}
void* Handle(kfc::KxmGenericRUHListRelation* pzRelation) {
  return static_cast<kfc::KxmYrf2ElementHeadInfo*>(pzRelation);
}

/// A body whose representation holds two faces and an attribute of its own.
struct AttributeOnBody : ::testing::Test {
  test::AssemblyWorld world;
  _AX_BODY* pzBody = nullptr;
  KxmSmartPtr<kfc::KxmCompRep> pzRep;
  KxmSmartPtr<kfc::KxmBrepFace> apzFaces[2];
  KxmSmartPtr<kfc::KxmAttribute> pzAttr;

  void SetUp() override {
    pzBody = world.NewBody();
    pzRep = pzBody->pzYrf3Link->pzKxmBody->GetPairCompRep();
    for (KxmSmartPtr<kfc::KxmBrepFace>& pzFace : apzFaces) {
      pzFace = kfc::KfxCreateObject<kfc::KxmBrepFace>(world.Family());
      kfc::KxmRUHObserverForBackNet::SetBackNetUpToDown(pzFace.GetPointer(), pzRep->GetCompRepScope().GetPointer());
    }
    pzAttr = pzRep->CreateAttribute();
  }
  _AX_ATTRIBUTE* Attr() const { return pzAttr.GetHeader(); }
  void Attach(const KxmSmartPtr<kfc::KxmBrepFace>& pzFace) const {
    kfc::KfxAttachAttribute(KxmSmartPtr<kfc::KxmElement>(pzFace), pzAttr, nullptr, nullptr);
  }
  void* Use(const KxmSmartPtr<kfc::KxmBrepFace>& pzFace) const {
    return Handle(pzAttr->FindConnectingRelation(kfc::KFX_REL_ELEM_KEY, KxmSmartPtr<kfc::KxmElement>(pzFace)));
  }
};

TEST_F(AttributeOnBody, CountersAndTheirNullArguments) {
  pzAttr->SetAttributeType(40);
  pzAttr->AddYrf2Data({"a", "b"});
  pzAttr->ReserveYrf2Data(5);
  int iValue = -7;
  EXPECT_EQ(ax_GetAttrType(Attr(), &iValue), 0);
  EXPECT_EQ(iValue, 40);
  EXPECT_EQ(ax_GetAttrDataLen(Attr(), &iValue), 0);
  EXPECT_EQ(iValue, 2);
  EXPECT_EQ(ax_GetAttrAllocLen(Attr(), &iValue), 0);
  EXPECT_EQ(iValue, 5);
  EXPECT_EQ(ax_GetAttrType(nullptr, &iValue), 1);
  EXPECT_EQ(ax_GetAttrDataLen(Attr(), nullptr), 2);
  EXPECT_EQ(ax_GetAttrAllocLen(apzFaces[0].GetHeader(), &iValue), 1) << "a face is no attribute";
}

TEST_F(AttributeOnBody, DataItemsIntoBuffers) {
  const std::string str88(88, 'x'), str100(100, 'y');
  pzAttr->AddYrf2Data({str88, str100, "abcdefg", "ab"});
  pzAttr->ReserveYrf2Data(5);
  const char acRaw[] = "RAW-RECORD";
  pzAttr->SetYrf2DataBinaryAt(4, acRaw, static_cast<int32_t>(sizeof acRaw - 1));

  char acBuffer[89];
  std::memset(acBuffer, '#', sizeof acBuffer);
  EXPECT_EQ(ax_CopyAttrData(Attr(), 0, acBuffer), 0);
  EXPECT_EQ(std::string(acBuffer), str88);
  std::memset(acBuffer, '#', sizeof acBuffer);
  EXPECT_EQ(ax_CopyAttrData(Attr(), 1, acBuffer), 12) << "the status is the excess";
  EXPECT_EQ(acBuffer[0], '#') << "nothing copied";
  EXPECT_EQ(ax_CopyAttrData(Attr(), 9, acBuffer), 99) << "no such item";
  EXPECT_EQ(ax_CopyAttrData(Attr(), 0, nullptr), 99);

  char* acText = nullptr;
  ASSERT_EQ(ax_GetAttrData(Attr(), 2, &acText), 0);
  EXPECT_STREQ(acText, "abcdefg");
  ax_free(&acText);
  EXPECT_EQ(ax_GetAttrData(nullptr, 2, &acText), 99);
  EXPECT_EQ(acText, nullptr);

  struct Case { const char* what; int iIndex, iLength; const char* acExpected; int nZeros; };
  const Case cases[] = {
      {"prefix of a text item", 2, 4, "abcd", 1},
      {"short text item padded", 3, 4, "ab", 3},
      {"raw record", 4, 3, "RAW", 1},
      {"raw record asked past its 89 bytes", 4, 95, "RAW-RECORD", 86},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    char acOut[100];
    std::memset(acOut, '#', sizeof acOut);
    ASSERT_EQ(ax_GetAttrData2(Attr(), k.iIndex, k.iLength, acOut), 0);
    EXPECT_STREQ(acOut, k.acExpected);
    const int nText = static_cast<int>(std::strlen(k.acExpected));
    for (int i = nText; i < nText + k.nZeros; ++i) EXPECT_EQ(acOut[i], '\0') << i;
    EXPECT_EQ(acOut[k.iLength + 1], '#') << "nothing written past the terminator";
  }
  char acOut[8];
  EXPECT_EQ(ax_GetAttrData2(Attr(), 2, -1, acOut), 99);
}

TEST_F(AttributeOnBody, Layer) {
  struct Case { const char* what; int iType; int iExtend, iLayer; int iStatus, iValue, iFound; };
  constexpr int kAbsent = -100;
  const Case cases[] = {
      {"display flag clear", 40, 2, 5, 0, 0, 0},
      {"flag without layer", 40, 3, kAbsent, 0, -1, 1},
      {"flag with layer", 1, 1, 12, 0, 12, 1},
      {"no flag at all", 41, kAbsent, 12, 0, 0, 0},
      {"layer below -1", 41, 1, -2, 99, -2, 1},
      {"unsupported type", 7, 1, 12, 99, 0, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const KxmSmartPtr<kfc::KxmAttribute> pzOne = pzRep->CreateAttribute();
    pzOne->SetAttributeType(k.iType);
    if (k.iExtend != kAbsent) pzOne->SetIntegerProperty("$ExtendDispAttr", k.iExtend);
    if (k.iLayer != kAbsent) pzOne->SetIntegerProperty("$Layer", k.iLayer);
    int iValue = 55, iFound = 55;
    EXPECT_EQ(ax_GetAttrYRF3Layer(pzOne.GetHeader(), &iValue, &iFound), k.iStatus);
    EXPECT_EQ(iValue, k.iValue);
    EXPECT_EQ(iFound, k.iFound);
  }
  int iValue = 0;
  EXPECT_EQ(ax_GetAttrYRF3Layer(Attr(), &iValue, nullptr), 99);
}

TEST_F(AttributeOnBody, DataModelAttribute) {
  KxmSmartPtr<kfc::KxmAttribute> pzOut;
  ASSERT_EQ(ax_GetAttrYrf3Attribute(Attr(), &pzOut), 0);
  EXPECT_EQ(pzOut, pzAttr);
  EXPECT_EQ(ax_GetAttrYrf3Attribute(Attr(), nullptr), 99);
  pzAttr->DeleteElement();
  ASSERT_EQ(ax_GetAttrYrf3Attribute(Attr(), &pzOut), 0);
  EXPECT_TRUE(pzOut.IsNull()) << "a deleted attribute is not handed out";
}

TEST_F(AttributeOnBody, UsesAndTheirElements) {
  int nCount = -1;
  void** apElements = nullptr;
  ASSERT_EQ(ax_GetAttrAllElements(Attr(), &nCount, &apElements), 0);
  EXPECT_EQ(nCount, 0);
  EXPECT_EQ(apElements, nullptr);

  Attach(apzFaces[0]);
  Attach(apzFaces[1]);
  void* const pFirstUse = Use(apzFaces[0]);
  ASSERT_NE(pFirstUse, nullptr);
  _AX_ATTRIBUTE* pzSide = nullptr;
  EXPECT_EQ(ax_GetAtuAttribute(pFirstUse, &pzSide), 0);
  EXPECT_EQ(pzSide, Attr());
  void* pElement = nullptr;
  EXPECT_EQ(ax_GetAtuElement(pFirstUse, &pElement), 0);
  EXPECT_EQ(pElement, apzFaces[0].GetHeader());
  void* pNext = nullptr;
  EXPECT_EQ(ax_GetAtuNextInAttribute(pFirstUse, &pNext), 0);
  EXPECT_EQ(pNext, Use(apzFaces[1]));

  ASSERT_EQ(ax_GetAttrAllElements(Attr(), &nCount, &apElements), 0);
  ASSERT_EQ(nCount, 2);
  EXPECT_EQ(apElements[0], apzFaces[0].GetHeader());
  EXPECT_EQ(apElements[1], apzFaces[1].GetHeader());
  ax_free(&apElements);
  nCount = 0;
  EXPECT_EQ(ax_GetAttrAllElements(Attr(), &nCount, nullptr), 0) << "the count alone";
  EXPECT_EQ(nCount, 2);
  EXPECT_EQ(ax_GetAttrAllElements(Attr(), nullptr, nullptr), 1);

  const zuk::KliListInterface* pzUsesOfAttribute = nullptr;
  ASSERT_EQ(ax_SetListInterface(28, nullptr, &pzUsesOfAttribute), 0);
  EXPECT_EQ(ax_GetAttrAllElements(Attr(), &nCount, nullptr), 11) << "the list fails";
  EXPECT_EQ(ax_GetAtuAttribute(pFirstUse, &pzSide), 99) << "a list call's own status";
  ax_SetListInterface(28, pzUsesOfAttribute, nullptr);
}

TEST_F(AttributeOnBody, RelationOfAUse) {
  Attach(apzFaces[0]);
  void* const pUse = Use(apzFaces[0]);
  kfc::KxmGenericRUHListRelation* pzRelation = nullptr;
  ASSERT_EQ(ax_GetAtuYrf3AttrUse(pUse, &pzRelation), 0);
  EXPECT_EQ(Handle(pzRelation), pUse);
  EXPECT_EQ(pzRelation->GetSlaveElement(), apzFaces[0].GetPointer());
  EXPECT_EQ(ax_GetAtuYrf3AttrUse(pUse, nullptr), 99);
  EXPECT_EQ(ax_GetAtuYrf3AttrUse(nullptr, &pzRelation), 99);
  EXPECT_EQ(ax_GetAtuYrf3AttrUse(Attr(), &pzRelation), 99) << "an attribute handle is no use";

  // A relation that lost both sides belongs to nobody: it goes, null comes back.
  auto* const pzLoose = new kfc::KxmGenericRUHListRelation(false, false);
  pzRelation = Relation(pUse);
  ASSERT_EQ(ax_GetAtuYrf3AttrUse(Handle(pzLoose), &pzRelation), 0);
  EXPECT_EQ(pzRelation, nullptr);
}

TEST_F(AttributeOnBody, DataModelOwnerOfKernelOwners) {
  KxmSmartPtr<kfc::KxmElementOwner> pzOwner;
  ASSERT_EQ(ax_GetAttrOwnerYrf3AttributeOwner(pzBody, &pzOwner), 0);
  EXPECT_EQ(pzOwner.GetPointer(), pzRep.GetPointer()) << "a body's owner is its representation";

  ASSERT_EQ(ax_GetAttrOwnerYrf3AttributeOwner(world.pzModel, &pzOwner), 0);
  EXPECT_EQ(pzOwner.GetPointer(),
            world.pzSession->GetModel()->GetModelComponentForZukInternalUse().GetPointer());

  _AX_ASSEMBLY* const pzAssembly = world.NewAssembly();
  ASSERT_EQ(ax_GetAttrOwnerYrf3AttributeOwner(pzAssembly, &pzOwner), 0);
  EXPECT_EQ(pzOwner.GetPointer(), pzAssembly->pzKxmAssembly->GetPairOccurrence()->GetOwnerOccTree().GetPointer());

  EXPECT_EQ(ax_GetAttrOwnerYrf3AttributeOwner(Attr(), &pzOwner), 99) << "an attribute owns no attributes";
  EXPECT_TRUE(pzOwner.IsNull()) << "the output is emptied first";
  EXPECT_EQ(ax_GetAttrOwnerYrf3AttributeOwner(nullptr, &pzOwner), 99);
  EXPECT_EQ(ax_GetAttrOwnerYrf3AttributeOwner(pzBody, nullptr), 99);
}

}  // namespace ax_GetAttributeData_test
