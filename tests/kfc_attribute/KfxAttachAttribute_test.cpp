// Creating attributes and relating them to elements: carrier redirection,
// refused kinds, the existing-link check, ordering, and the owner that
// KfxCreateAttributeWithRelElm chooses.
#include "kfc_attribute/KfxAttachAttribute.h"

#include <gtest/gtest.h>

#include <vector>

#include "kfc_attribute/KfxAddAttributeProperty.h"
#include "kfc_attribute/KfxAttributeType.h"
#include "kfc_attribute/KfxAttributeWorld.h"
#include "kfc_attribute/KfxCreateAttribute.h"
#include "kfc_attribute/KfxCreateAttributeWithRelElm.h"
#include "kfc_attribute/KfxGetElmRelatedAttribute.h"
#include "kfc_model/KxmGenericRUHList.h"
#include "kfc_model/KxmOccTree.h"
#include "kfc_utility/KxuRaisedCondition.h"

namespace KfxAttachAttribute_test {

using kfc::AX_NOTE;
using kfc::KxmAttribute;
using kfc::KxmElement;
using kfc::KxmSmartPtr;
using kxu_test::RaisedCondition;

constexpr int32_t kPlainType = 1;  // an attribute type that depends on no element

class Attach : public ::testing::Test {
 protected:
  KxmSmartPtr<KxmAttribute> Create(int32_t iType, const kfx_test::Part& zPart) {
    KxmSmartPtr<KxmAttribute> pzAttr;
    kfc::KfxCreateAttribute(iType, zPart.pzRep, &pzAttr);
    return pzAttr;
  }
  /// The attributes of the type related to the element, in its order.
  static std::vector<KxmSmartPtr<KxmAttribute>> Related(const KxmSmartPtr<KxmElement>& pzElement, int32_t iType) {
    std::vector<KxmSmartPtr<KxmAttribute>> vec;
    kfc::KfxGetElmRelatedAttribute(pzElement, iType, &vec);
    return vec;
  }
  kfx_test::World m_zWorld;
};

TEST_F(Attach, CreateRefusesLogTypesAndReservesFiveSlots) {
  for (int32_t iType : {31, 33}) {
    SCOPED_TRACE(iType);
    KxmSmartPtr<KxmAttribute> pzAttr;
    EXPECT_EQ(RaisedCondition([&] { kfc::KfxCreateAttribute(iType, m_zWorld.m_zPartA.pzRep, &pzAttr); }),
              "invalid attr type");
    EXPECT_TRUE(pzAttr.IsNull());
  }
  const KxmSmartPtr<KxmAttribute> pzNote = Create(AX_NOTE, m_zWorld.m_zPartA);
  EXPECT_EQ(pzNote->GetAttributeType(), AX_NOTE);
  EXPECT_GE(pzNote->GetYrf2DataAllocationLength(), 5);
  EXPECT_TRUE(pzNote->GetElementOwner() == m_zWorld.m_zPartA.pzRep);
}

TEST_F(Attach, LoopPassesAPlainAttributeToItsFaceButKeepsADependentNote) {
  const auto& pzFace = m_zWorld.m_zPartA.vecFaces[0];
  const auto pzLoop = m_zWorld.AddLoop(pzFace);
  const KxmSmartPtr<KxmAttribute> pzPlain = Create(kPlainType, m_zWorld.m_zPartA);
  int32_t bNotExist = -1;
  int32_t bLinked = -1;
  kfc::KfxAttachAttribute(pzLoop, pzPlain, &bNotExist, &bLinked);
  EXPECT_EQ(bNotExist, 0);
  EXPECT_EQ(bLinked, 0);
  EXPECT_EQ(Related(pzFace, kPlainType).size(), 1u);
  EXPECT_TRUE(Related(pzLoop, kPlainType).empty());

  const KxmSmartPtr<KxmAttribute> pzNote = Create(AX_NOTE, m_zWorld.m_zPartA);
  kfc::KfxAddNoteProperty(pzNote, "PART_NAME", "bracket");
  kfc::KfxAttachAttribute(pzLoop, pzNote, &bNotExist, &bLinked);
  EXPECT_EQ(Related(pzLoop, AX_NOTE).size(), 1u);
  EXPECT_TRUE(Related(pzFace, AX_NOTE).empty());
}

TEST_F(Attach, LoopWithoutFaceReportsNoElementAndChangesNothing) {
  const KxmSmartPtr<kfc::KxmBrepLoop> pzLoop = kfc::KfxCreateObject<kfc::KxmBrepLoop>(m_zWorld.Family());
  const KxmSmartPtr<KxmAttribute> pzPlain = Create(kPlainType, m_zWorld.m_zPartA);
  int32_t bNotExist = 0;
  kfc::KfxAttachAttribute(pzLoop, pzPlain, &bNotExist, nullptr);
  EXPECT_EQ(bNotExist, 1);
  const kfc::KxmGenericRUHList* const pzList = pzPlain->GetGenericRUHListIfAny();
  EXPECT_TRUE(pzList == nullptr || pzList->GetWholeListSize(true, true) == 0);
}

TEST_F(Attach, KindTestAcceptsPartComponentsAndRefusesOthers) {
  const KxmSmartPtr<KxmAttribute> pzPlain = Create(kPlainType, m_zWorld.m_zPartA);
  const KxmSmartPtr<kfc::KxmOccTree> pzTree = m_zWorld.m_zPartA.pzComp->GetCurrentOccTree();
  struct Case {
    const char* what;
    KxmSmartPtr<KxmElement> pzElement;
    const char* raised;
  };
  const Case cases[] = {
      {"representation", m_zWorld.m_zPartA.pzRep, "invalid type"},
      {"occurrence tree", pzTree, "invalid type"},
      {"model component", m_zWorld.m_pzModelComp, "AX_MODEL_TYPE was originally not supported."},
      {"part component", m_zWorld.m_zPartB.pzComp, "<nothing raised>"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    EXPECT_EQ(RaisedCondition([&] { kfc::KfxAttachAttribute(k.pzElement, pzPlain, nullptr, nullptr); }), k.raised);
  }
  EXPECT_EQ(Related(m_zWorld.m_zPartB.pzComp, kPlainType).size(), 1u);
}

TEST_F(Attach, LinkRefusedByThePluginIsNoErrorAndLinksNothing) {
  const auto& pzFace = m_zWorld.m_zPartA.vecFaces[0];
  const KxmSmartPtr<KxmAttribute> pzPlain = Create(kPlainType, m_zWorld.m_zPartA);
  m_zWorld.m_pzPlugin->m_bLink = false;
  int32_t bNotExist = -1;
  int32_t bLinked = -1;
  EXPECT_EQ(RaisedCondition([&] { kfc::KfxAttachAttribute(pzFace, pzPlain, &bNotExist, &bLinked); }),
            "<nothing raised>");
  EXPECT_EQ(bNotExist, 0);
  EXPECT_EQ(bLinked, 0);
  EXPECT_TRUE(Related(pzFace, kPlainType).empty());
  EXPECT_EQ(pzPlain->GetGruhWholeListSize(true, true), 0u);
}

TEST_F(Attach, SecondAttachWithCheckReportsLinkedAndKeepsOneRelation) {
  const auto& pzFace = m_zWorld.m_zPartA.vecFaces[0];
  const KxmSmartPtr<KxmAttribute> pzPlain = Create(kPlainType, m_zWorld.m_zPartA);
  int32_t bLinked = 0;
  kfc::KfxAttachAttribute(pzFace, pzPlain, nullptr, &bLinked);
  EXPECT_EQ(bLinked, 0);
  kfc::KfxAttachAttribute(pzFace, pzPlain, nullptr, &bLinked);
  EXPECT_EQ(bLinked, 1);
  EXPECT_EQ(Related(pzFace, kPlainType).size(), 1u);
}

TEST_F(Attach, AttachFirstPutsTheElementFirstAtTheAttribute) {
  kfx_test::Part& zPart = m_zWorld.m_zPartA;
  const auto pzZ = m_zWorld.AddFace(zPart);
  const KxmSmartPtr<KxmAttribute> pzAttr = Create(kPlainType, zPart);
  kfc::KfxAttachAttribute(zPart.vecFaces[0], pzAttr, nullptr, nullptr);
  kfc::KfxAttachAttribute(zPart.vecFaces[1], pzAttr, nullptr, nullptr);
  kfc::KfxAttachFirstAttribute(pzZ, pzAttr, 1, nullptr, nullptr);
  std::vector<KxmSmartPtr<KxmElement>> vecElements;
  pzAttr->GetElementPropertyAsElement("$RelElem", nullptr, &vecElements);
  ASSERT_EQ(vecElements.size(), 3u);
  EXPECT_TRUE(vecElements[0] == pzZ);
  EXPECT_TRUE(vecElements[1] == zPart.vecFaces[0]);
  EXPECT_TRUE(vecElements[2] == zPart.vecFaces[1]);
}

TEST_F(Attach, CreateWithRelElmChoosesTheOwnerFromTheElements) {
  const auto& zA = m_zWorld.m_zPartA;
  const auto& zB = m_zWorld.m_zPartB;
  {
    SCOPED_TRACE("two faces of one body");
    const KxmSmartPtr<KxmElement> apz[] = {zA.vecFaces[0], zA.vecFaces[1]};
    KxmSmartPtr<KxmAttribute> pzAttr;
    kfc::KfxCreateAttributeWithRelElm(AX_NOTE, 2, apz, m_zWorld.m_pzSession, &pzAttr);
    EXPECT_TRUE(pzAttr->GetElementOwner() == zA.pzRep);
    EXPECT_EQ(Related(zA.vecFaces[1], AX_NOTE).size(), 1u);
  }
  {
    SCOPED_TRACE("faces of two bodies");
    const KxmSmartPtr<KxmElement> apz[] = {zA.vecFaces[0], zB.vecFaces[0]};
    KxmSmartPtr<KxmAttribute> pzAttr;
    kfc::KfxCreateAttributeWithRelElm(kPlainType, 2, apz, m_zWorld.m_pzSession, &pzAttr);
    EXPECT_TRUE(pzAttr->GetElementOwner() == m_zWorld.m_pzModelComp);
    EXPECT_EQ(Related(zB.vecFaces[0], kPlainType).size(), 1u);
  }
  {
    SCOPED_TRACE("the model component alone");
    const KxmSmartPtr<KxmElement> apz[] = {m_zWorld.m_pzModelComp};
    KxmSmartPtr<KxmAttribute> pzAttr;
    kfc::KfxCreateAttributeWithRelElm(kPlainType, 1, apz, m_zWorld.m_pzSession, &pzAttr);
    EXPECT_TRUE(pzAttr->GetElementOwner() == m_zWorld.m_pzModelComp);
    EXPECT_EQ(Related(m_zWorld.m_pzModelComp, kPlainType).size(), 1u);  // a model attribute
  }
  {
    SCOPED_TRACE("a component and a face");
    const KxmSmartPtr<KxmElement> apz[] = {zB.pzComp, zA.vecFaces[0]};
    EXPECT_EQ(
        RaisedCondition([&] { kfc::KfxCreateAttributeWithRelElm(kPlainType, 2, apz, m_zWorld.m_pzSession, nullptr); }),
        "Illegal mixture of element");
  }
}

}  // namespace KfxAttachAttribute_test
