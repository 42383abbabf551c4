// Deleting attributes and cleaning up after deleted elements: uses, dependent
// attributes, element references, the dependence rule and the type-wise removals.
#include "zuk_element/ax_delatr.h"

#include <gtest/gtest.h>

#include <vector>

#include "kfc_model/KxmElementAlias.h"
#include "kfc_model/KxmImportedElement.h"
#include "support/ErTestSupport.h"
#include "zuk_element/AttributeBodyWorld.h"
#include "zuk_element/KelAttributeRemover.h"
#include "zuk_element/ax_GetElmRelatedAttribute.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_delatr_test {

using test::H;
using test::Ptr;
using Deletion = test::AttributeBodyWorld;

constexpr int kFlagged = 111;      // dies with the first of its elements
constexpr int kUnflagged = 18;     // dies with the last of its elements
constexpr int kIndependent = 23;   // a user attribute outlives its elements

std::vector<Ptr<kfc::KxmAttribute>> BodyAttributes(const test::BrepBodyWorld& w) {
  return w.pzRep->GetCompRepScope()->GetAllAttribute();
}

TEST_F(Deletion, RemovesEveryUseAndLeavesTheOwner) {
  const Ptr<kfc::KxmAttribute> pzKeep = NewAttr(kIndependent);
  const Ptr<kfc::KxmAttribute> pzAttr = NewAttr(kIndependent);
  for (int i = 0; i < 3; ++i) Relate(pzAttr, w.vecFaces[i]);
  Relate(pzKeep, w.vecFaces[0]);

  _AX_ATTRIBUTE* pzHandle = A(pzAttr);
  ASSERT_EQ(ax_delatr(&pzHandle), 0);
  EXPECT_EQ(pzHandle, nullptr);
  EXPECT_TRUE(pzAttr->IsDeletedObject());
  EXPECT_EQ(Uses(H(w.vecFaces[0])), 1) << "the other attribute's use stays";
  EXPECT_EQ(Uses(H(w.vecFaces[1])), 0);
  EXPECT_EQ(Uses(H(w.vecFaces[2])), 0);
  EXPECT_EQ(BodyAttributes(w), (std::vector<Ptr<kfc::KxmAttribute>>{pzKeep}));

  _AX_ATTRIBUTE* pzNone = nullptr;
  EXPECT_EQ(ax_delatr(&pzNone), 0) << "nothing to delete";
}

TEST_F(Deletion, RefusalsAndTheLogAttribute) {
  test::ScopedErrorRecord zErrors;
  erSetLogMode(1);
  EXPECT_EQ(ax_delatr(nullptr), 1);
  // A B-rep representation that no kernel body stands for: its attribute has
  // no owner the deletion can name.
  const test::FormPair zForm = w.zWorld.NewForm();
  zForm.pzCompRep->SetCompRepTypeName("brep");
  const Ptr<kfc::KxmAttribute> pzOrphan = zForm.pzCompRep->CreateAttribute();
  pzOrphan->SetAttributeType(kIndependent);
  _AX_ATTRIBUTE* pzHandle = A(pzOrphan);
  EXPECT_EQ(ax_delatr(&pzHandle), 13);
  EXPECT_EQ(pzHandle, A(pzOrphan)) << "a failed deletion keeps the handle";
  EXPECT_TRUE(test::PopFor("ax_delatr", "Illegal owner type"));
  erSetLogMode(0);

  // A log attribute lives on the data-model side only: no owner list is asked.
  const Ptr<kfc::KxmAttribute> pzLog = NewAttr(31, true);
  Relate(pzLog, w.vecEdges[0]);
  pzHandle = A(pzLog);
  EXPECT_EQ(ax_delatr(&pzHandle), 0);
  EXPECT_EQ(pzHandle, nullptr);
  EXPECT_TRUE(pzLog->IsDeletedObject());
  EXPECT_EQ(Uses(H(w.vecEdges[0])), 0);
}

TEST_F(Deletion, DependentAttributesFollowTheirElements) {
  struct Case { const char* what; int iType; bool bAfterFirst; bool bAfterSecond; };
  const Case cases[] = {
      {"delete-with-element goes with the first edge", kFlagged, false, false},
      {"dependent without the flag goes with the last edge", kUnflagged, true, false},
      {"independent survives both", kIndependent, true, true},
  };
  int iEdge = 0;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const Ptr<kfc::KxmAttribute> pzAttr = NewAttr(k.iType);
    Relate(pzAttr, w.vecEdges[iEdge]);
    Relate(pzAttr, w.vecEdges[iEdge + 1]);
    ASSERT_EQ(ax_ElmDependentAttr(H(w.vecEdges[iEdge])), 0);
    EXPECT_EQ(Uses(H(w.vecEdges[iEdge])), 0);
    EXPECT_EQ(!pzAttr->IsDeletedObject(), k.bAfterFirst);
    EXPECT_EQ(Uses(H(w.vecEdges[iEdge + 1])), k.bAfterFirst ? 1 : 0);
    ASSERT_EQ(ax_CleanElmDependentAttr(H(w.vecEdges[iEdge + 1])), 0);
    EXPECT_EQ(!pzAttr->IsDeletedObject(), k.bAfterSecond);
    if (k.bAfterSecond) {
      EXPECT_EQ(Uses(pzAttr), 0);
    }
    iEdge += 2;
  }
}

// B describes both the edge and A; deleting A while cleaning the edge takes B
// with it before the clean-up reaches B: B must be passed over, not read again.
TEST_F(Deletion, CascadeInsideOneCleanUp) {
  const Ptr<kfc::KxmAttribute> pzA = NewAttr(kFlagged);
  const Ptr<kfc::KxmAttribute> pzB = NewAttr(kFlagged);
  Relate(pzA, w.vecEdges[0]);
  Relate(pzB, w.vecEdges[0]);
  const int32_t iCode = pzB->PrepareGruhMeaningCodeFromText(kfc::KFX_REL_ELEM_KEY);
  ASSERT_NE(pzB->AddSlaveGruhPair(Ptr<kfc::KxmElement>(pzA), iCode, false, false), nullptr);
  ASSERT_EQ(Uses(pzB), 2);

  ASSERT_EQ(ax_ElmDependentAttr(H(w.vecEdges[0])), 0);
  EXPECT_TRUE(pzA->IsDeletedObject());
  EXPECT_TRUE(pzB->IsDeletedObject());
  EXPECT_TRUE(BodyAttributes(w).empty());
}

TEST_F(Deletion, DependenceRule) {
  struct Case { const char* what; int iType; const char* acKey; int bDependent; int bWithElement; };
  const Case cases[] = {
      {"flagged type", kFlagged, nullptr, 1, 1},
      {"unflagged type", kUnflagged, nullptr, 1, 0},
      {"independent type", kIndependent, nullptr, 0, 1},
      {"note naming a part", 6, "PART_NAME", 1, 0},
      {"note with the name in lower case", 6, "part_name", 0, 0},
      {"note with other properties", 6, "TEXT", 0, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const Ptr<kfc::KxmAttribute> pzAttr = NewAttr(k.iType);
    if (k.acKey != nullptr) {
      pzAttr->AddYrf2Property("TEXT", "x", 0);
      pzAttr->AddYrf2Property(k.acKey, "y", 0);
    }
    int bDependent = -1;
    int bWithElement = -1;
    ASSERT_EQ(ax_IsElmDependentAttr2(A(pzAttr), &bDependent, &bWithElement), 0);
    EXPECT_EQ(bDependent, k.bDependent);
    EXPECT_EQ(bWithElement, k.bWithElement);
    bDependent = -1;
    ASSERT_EQ(ax_IsElmDependentAttr(A(pzAttr), &bDependent), 0);
    EXPECT_EQ(bDependent, k.bDependent);
  }
  test::ScopedErrorRecord zErrors;
  int bDependent = -1;
  EXPECT_EQ(ax_IsElmDependentAttr2(A(NewAttr(kFlagged)), nullptr, nullptr), 1);
  EXPECT_EQ(ax_IsElmDependentAttr2(nullptr, &bDependent, nullptr), 2);
  EXPECT_EQ(bDependent, 0);
}

TEST_F(Deletion, ReferencesToTheElementGo) {
  const Ptr<kfc::KxmElementAlias> pzAlias = w.pzScope->CreateElementAlias(Ptr<kfc::KxmElement>(w.vecFaces[0]));
  const Ptr<kfc::KxmElementOwnerScope> pzOther = ModelOwner()->OnGetChildScope();
  const Ptr<kfc::KxmImportedElement> pzRef1 = pzOther->CreateImportedElement(pzAlias);
  const Ptr<kfc::KxmImportedElement> pzRef2 = pzOther->CreateImportedElement(pzAlias);
  ASSERT_EQ(pzAlias->GetReferringElementCount(), 2u);

  ASSERT_EQ(ax_CleanElementReferences(H(w.vecFaces[0])), 0);
  EXPECT_EQ(pzAlias->GetReferringElementCount(), 0u);
  EXPECT_TRUE(pzOther->GetAllImportedElement().empty()) << "the references left their owner";
  EXPECT_EQ(ax_CleanElementReferences(H(w.vecFaces[1])), 0) << "no alias, nothing to do";

  test::ScopedErrorRecord zErrors;
  EXPECT_EQ(ax_CleanElementReferences(w.pzBody), 99) << "a body has no element for an alias";
}

TEST_F(Deletion, RemovalsByType) {
  const Ptr<kfc::KxmAttribute> pzGap1 = NewAttr(1000003);
  const Ptr<kfc::KxmAttribute> pzUser = NewAttr(kIndependent);
  const Ptr<kfc::KxmAttribute> pzGap2 = NewAttr(1000004);
  const Ptr<kfc::KxmAttribute> pzModelUser = NewAttr(kIndependent, true);
  Relate(pzGap1, w.vecEdges[0]);

  EXPECT_EQ(ax_RemoveAttributeOwnerAll(w.pzBody, 77), 0) << "no attribute of the type";
  EXPECT_EQ(BodyAttributes(w).size(), 3u);
  EXPECT_EQ(ax_RemoveGapAttributeInBody(w.pzBody), 0);
  EXPECT_EQ(BodyAttributes(w), (std::vector<Ptr<kfc::KxmAttribute>>{pzUser}));
  EXPECT_EQ(Uses(H(w.vecEdges[0])), 0);

  Relate(pzUser, w.vecFaces[0]);
  const Ptr<kfc::KxmAttribute> pzMark = NewAttr(193);
  Relate(pzMark, w.vecFaces[0]);
  EXPECT_EQ(ax_RemoveRelatedAttribute(H(w.vecFaces[0]), 193), 0);
  EXPECT_TRUE(pzMark->IsDeletedObject());
  EXPECT_FALSE(pzUser->IsDeletedObject());

  const Ptr<kfc::KxmAttribute> pzBodyMark = NewAttr(19);
  const Ptr<kfc::KxmAttribute> pzModelMark = NewAttr(19, true);
  EXPECT_EQ(ax_RemoveLoadedBodyAttributeAll(19), 0);
  EXPECT_TRUE(pzBodyMark->IsDeletedObject());
  EXPECT_FALSE(pzModelMark->IsDeletedObject()) << "only the bodies are cleared";

  EXPECT_EQ(ax_RemoveModelAttributeAll(kIndependent), 0);
  EXPECT_TRUE(pzUser->IsDeletedObject());
  EXPECT_TRUE(pzModelUser->IsDeletedObject());
}

TEST_F(Deletion, RemoverKeepsGoingAndCountsTheSelection) {
  struct EveryOther : zuk::KelAttributeRemover {
    mutable int n = 0;
    bool IsDelete(const Ptr<kfc::KxmAttribute>&) const override {
      if (++n == 2) throw kfc::KxuRuntimeError("refused", "test", 1);
      return true;
    }
  };
  const Ptr<kfc::KxmAttribute> apzAttr[3] = {NewAttr(1), NewAttr(2), NewAttr(3)};
  test::ScopedErrorRecord zErrors;
  const EveryOther zRemover;
  EXPECT_EQ(zRemover.RemoveAllFrom(w.pzBody), 2) << "a selection that raises counts as no";
  EXPECT_EQ(BodyAttributes(w), (std::vector<Ptr<kfc::KxmAttribute>>{apzAttr[1]}));
}

}  // namespace ax_delatr_test
