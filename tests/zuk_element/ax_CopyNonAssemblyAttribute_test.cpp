// Attributes handed on from an element to its copy or successor: which kinds
// follow, the body boundary, and the companions of the references to the source.
#include "zuk_element/ax_CopyNonAssemblyAttribute.h"

#include <gtest/gtest.h>

#include <vector>

#include "kfc_model/KxmElementAlias.h"
#include "kfc_model/KxmGenericRUHList.h"
#include "kfc_model/KxmGenericRUHListIterator.h"
#include "kfc_model/KxmImportedElement.h"
#include "support/ErTestSupport.h"
#include "zuk_access/ax_GetAttributeData.h"
#include "zuk_element/AttributeBodyWorld.h"
#include "zuk_utility/ax_free.h"

namespace ax_CopyNonAssemblyAttribute_test {

using test::H;
using test::Ptr;
using Copy = test::AttributeBodyWorld;

constexpr int kGroup = 3;
constexpr int kIndependentMark = 23;  // independent of its elements
constexpr int kFlaggedMark = 111;     // describes its first element only
constexpr int kUnflaggedMark = 18;    // dependent, but lives as long as one element does
constexpr int kAnnotation = 30001;

/// The attributes related to the element, in the order of its uses.
std::vector<_AX_ATTRIBUTE*> Related(void* pElement) {
  int iListType = 0;
  EXPECT_EQ(ax_GetElementAttrUseListType(pElement, &iListType), 0);
  int nUse = 0;
  void** apUse = nullptr;
  EXPECT_EQ(ax_GetAllElement(pElement, iListType, &nUse, &apUse), 0);
  std::vector<_AX_ATTRIBUTE*> vec;
  for (int i = 0; i < nUse; ++i) {
    _AX_ATTRIBUTE* pzAttr = nullptr;
    EXPECT_EQ(ax_GetAtuAttribute(apUse[i], &pzAttr), 0);
    vec.push_back(pzAttr);
  }
  ax_free(&apUse);
  return vec;
}

/// The alias of an element, null without one.
Ptr<kfc::KxmElementAlias> AliasOf(const kfc::KxmElement* pzElement) {
  Ptr<kfc::KxmElementAlias> pzAlias;
  pzElement->GetAliasRUH().GetPairElement(pzAlias);
  return pzAlias;
}

/// The attributes related to a data-model element (a reference), in order.
std::vector<kfc::KxmElement*> Masters(const Ptr<kfc::KxmImportedElementBase>& pzRef) {
  std::vector<kfc::KxmElement*> vec;
  for (auto it = pzRef->GetGruhSlaveWholeListBegin(); it != pzRef->GetGruhSlaveWholeListEnd(); ++it)
    vec.push_back(it.GetCurrentRelation()->GetMasterElement());
  return vec;
}

TEST_F(Copy, OnlyAttributesThatDescribeMoreThanTheSourceFollow) {
  const Ptr<kfc::KxmAttribute> pzGroup = NewAttr(kGroup);
  const Ptr<kfc::KxmAttribute> pzMark = NewAttr(kIndependentMark);
  const Ptr<kfc::KxmAttribute> pzFlagged = NewAttr(kFlaggedMark);
  const Ptr<kfc::KxmAttribute> pzUnflagged = NewAttr(kUnflaggedMark);
  const Ptr<kfc::KxmAttribute> pzModelMark = NewAttr(kIndependentMark, true);
  for (const auto& p : {pzGroup, pzMark, pzFlagged, pzUnflagged, pzModelMark}) Relate(p, w.vecFaces[0]);

  ASSERT_EQ(ax_CopyNonAssemblyAttribute(H(w.vecFaces[0]), H(w.vecFaces[1])), 0);
  EXPECT_EQ(Related(H(w.vecFaces[1])),
            (std::vector<_AX_ATTRIBUTE*>{A(pzMark), A(pzUnflagged), A(pzModelMark)}));
  EXPECT_EQ(Related(H(w.vecFaces[0])).size(), 5u) << "the source keeps all";

  // Again: nothing is related twice.
  ASSERT_EQ(ax_CopyNonAssemblyAttribute(H(w.vecFaces[0]), H(w.vecFaces[1])), 0);
  EXPECT_EQ(Related(H(w.vecFaces[1])).size(), 3u);

  // A successor takes over every relation, groups and flagged marks included.
  ASSERT_EQ(ax_CopyRelationsOfAttribute(H(w.vecFaces[0]), H(w.vecFaces[2])), 0);
  EXPECT_EQ(Related(H(w.vecFaces[2])).size(), 5u);
  EXPECT_EQ(Related(H(w.vecFaces[2])).front(), A(pzGroup));
}

TEST_F(Copy, NothingCrossesIntoAnotherBody) {
  Ptr<kfc::KxmCompRep> pzRep2;
  _AX_BODY* const pzBody2 = test::NewBrepBody(w.zWorld, &pzRep2);
  ASSERT_NE(pzBody2, nullptr);
  const Ptr<kfc::KxmBrepVertex> pzVertex2 = w.Make<kfc::KxmBrepVertex>(1);
  pzRep2->GetCompRepScope()->AddChildElement(pzVertex2);

  const Ptr<kfc::KxmAttribute> pzMark = NewAttr(kIndependentMark);
  Relate(pzMark, w.vecVertices[0]);
  const Ptr<kfc::KxmElementAlias> pzAlias = w.pzScope->CreateElementAlias(Ptr<kfc::KxmElement>(w.vecVertices[0]));
  const Ptr<kfc::KxmImportedElement> pzRef = ModelOwner()->OnGetChildScope()->CreateImportedElement(pzAlias);

  EXPECT_EQ(ax_CopyNonAssemblyAttribute(H(w.vecVertices[0]), H(pzVertex2)), 0);
  EXPECT_TRUE(Related(H(pzVertex2)).empty());
  EXPECT_EQ(pzAlias->GetReferringElementCount(), 1u) << "no companion reference into another body";
  EXPECT_TRUE(AliasOf(pzVertex2.GetPointer()).IsNull());

  // Inside one body, an attribute held by another body stays behind.
  const Ptr<kfc::KxmAttribute> pzForeign = pzRep2->CreateAttribute();
  pzForeign->SetAttributeType(kIndependentMark);
  Relate(pzForeign, w.vecVertices[0]);
  ASSERT_EQ(ax_CopyNonAssemblyAttribute(H(w.vecVertices[0]), H(w.vecVertices[1])), 0);
  EXPECT_EQ(Related(H(w.vecVertices[1])), (std::vector<_AX_ATTRIBUTE*>{A(pzMark)}));

  pzRep2->SetBodyForZukInternalUse(nullptr, nullptr);
  pzRep2->ClearScope();
}

TEST_F(Copy, ReferencesGetCompanionsWithTheirAnnotations) {
  const Ptr<kfc::KxmElementOwnerScope> pzOther = ModelOwner()->OnGetChildScope();
  const Ptr<kfc::KxmAttribute> pzAnnotation = NewAttr(kAnnotation, true);
  const Ptr<kfc::KxmAttribute> pzNote = NewAttr(kIndependentMark, true);

  // Without an alias there is nobody to follow: no alias is made for the target.
  ASSERT_EQ(ax_CopyNonAssemblyAttribute(H(w.vecFaces[1]), H(w.vecFaces[2])), 0);
  EXPECT_TRUE(AliasOf(w.vecFaces[2].GetPointer()).IsNull());

  const Ptr<kfc::KxmElementAlias> pzAlias = w.pzScope->CreateElementAlias(Ptr<kfc::KxmElement>(w.vecFaces[0]));
  const Ptr<kfc::KxmImportedElement> pzRef = pzOther->CreateImportedElement(pzAlias);
  // The attach call refuses references; link them as the annotation layer does.
  for (const Ptr<kfc::KxmAttribute>& p : {pzAnnotation, pzNote}) {
    const int32_t iCode = p->PrepareGruhMeaningCodeFromText(kfc::KFX_REL_ELEM_KEY);
    ASSERT_NE(p->AddSlaveGruhPair(Ptr<kfc::KxmElement>(pzRef), iCode, false, false), nullptr);
  }

  ASSERT_EQ(ax_CopyNonAssemblyAttribute(H(w.vecFaces[0]), H(w.vecFaces[3])), 0);
  const Ptr<kfc::KxmElementAlias> pzNewAlias = AliasOf(w.vecFaces[3].GetPointer());
  ASSERT_FALSE(pzNewAlias.IsNull());
  const std::vector<Ptr<kfc::KxmImportedElementBase>> vecNew = pzNewAlias->GetAllReferringElement();
  ASSERT_EQ(vecNew.size(), 1u);
  EXPECT_NE(vecNew[0], Ptr<kfc::KxmImportedElementBase>(pzRef));
  EXPECT_EQ(vecNew[0]->GetElementOwner(), pzRef->GetElementOwner()) << "same referring side";
  EXPECT_EQ(Masters(vecNew[0]), (std::vector<kfc::KxmElement*>{pzAnnotation.GetPointer()}))
      << "annotation relations follow, others do not";
  EXPECT_EQ(Masters(pzRef).size(), 2u) << "the old reference keeps its relations";
  EXPECT_EQ(pzAlias->GetReferringElementCount(), 1u);

  // Once more: the companion exists already and is reused.
  ASSERT_EQ(ax_CopyRelationsOfAttribute(H(w.vecFaces[0]), H(w.vecFaces[3])), 0);
  EXPECT_EQ(pzNewAlias->GetReferringElementCount(), 1u);
  EXPECT_EQ(Masters(vecNew[0]).size(), 1u);
}

TEST_F(Copy, Refusals) {
  test::ScopedErrorRecord zErrors;
  EXPECT_EQ(ax_CopyNonAssemblyAttribute(nullptr, H(w.vecFaces[0])), 99);
  EXPECT_EQ(ax_CopyRelationsOfAttribute(H(w.vecFaces[0]), nullptr), 99);
}

}  // namespace ax_CopyNonAssemblyAttribute_test
