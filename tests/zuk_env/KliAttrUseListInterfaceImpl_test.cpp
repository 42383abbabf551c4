// The attribute-use lists on the cube body: the uses of a face (list type 22)
// and the uses of an attribute (28), walked, edited and refused.
#include "zuk_env/KliAttrUseListInterfaceImpl.h"

#include <gtest/gtest.h>

#include <vector>

#include "kfc_attribute/KfxAttachAttribute.h"
#include "kfc_model/KxmAttribute.h"
#include "kfc_model/KxmGenericRUHList.h"
#include "kfc_utility/KxuRaisedCondition.h"
#include "zuk_access/ax_PrimitiveData.h"
#include "zuk_access/st_InitializeZukList.h"
#include "zuk_list/BrepBodyWorld.h"
#include "zuk_list/ax_GetAllElement.h"
#include "zuk_list/ax_GetListInterface.h"
#include "zuk_utility/ax_free.h"

namespace KliAttrUseListInterfaceImpl_test {

using kfc::KxmGenericRUHListRelation;
using test::H;
using test::Ptr;

constexpr int kFaceUses = 22;
constexpr int kUsesOfAttribute = 28;

void* Handle(KxmGenericRUHListRelation* pzRelation) {
  return pzRelation == nullptr ? nullptr : static_cast<kfc::KxmYrf2ElementHeadInfo*>(pzRelation);
}

KxmGenericRUHListRelation* Relation(void* pUse) {
  return static_cast<KxmGenericRUHListRelation*>(static_cast<kfc::KxmYrf2ElementHeadInfo*>(pUse));
}

/// The cube with attributes at hand and the two list objects under test.
struct AttrUseWorld : ::testing::Test {
  test::BrepBodyWorld w;
  const zuk::KliAttrUseListInterfaceImpl<kFaceUses> zFaceUses{};
  const zuk::KliAttrUseListInterfaceImpl<kUsesOfAttribute> zAttrUses{};

  Ptr<kfc::KxmAttribute> NewAttribute() const { return w.pzRep->CreateAttribute(); }
  static void Attach(const Ptr<kfc::KxmAttribute>& pzAttr, const Ptr<kfc::KxmBrepFace>& pzFace) {
    kfc::KfxAttachAttribute(Ptr<kfc::KxmElement>(pzFace), pzAttr, nullptr, nullptr);
  }
  static void* Use(const Ptr<kfc::KxmAttribute>& pzAttr, const Ptr<kfc::KxmBrepFace>& pzFace) {
    return Handle(pzAttr->FindConnectingRelation(kfc::KFX_REL_ELEM_KEY, Ptr<kfc::KxmElement>(pzFace)));
  }
  /// The members from the first, forwards, as many as the list counts.
  static std::vector<void*> Walk(const zuk::KliListInterface& zList, void* pOwner) {
    std::vector<void*> vec;
    void* p = zList.GetFirstElement(pOwner);
    for (int i = zList.GetElementNumber(pOwner); i > 0; --i, p = zList.GetNextElement(p)) vec.push_back(p);
    EXPECT_EQ(p, zList.GetFirstElement(pOwner)) << "the ring closes after the count";
    return vec;
  }
};

/// Three attributes P, Q, R on face 0, in that order.
struct ThreeUses : AttrUseWorld {
  Ptr<kfc::KxmAttribute> apzAttr[3];
  void* P = nullptr;
  void* Q = nullptr;
  void* R = nullptr;
  void* Face() const { return H(w.vecFaces[0]); }
  void SetUp() override {
    for (Ptr<kfc::KxmAttribute>& pzAttr : apzAttr) {
      pzAttr = NewAttribute();
      Attach(pzAttr, w.vecFaces[0]);
    }
    P = Use(apzAttr[0], w.vecFaces[0]);
    Q = Use(apzAttr[1], w.vecFaces[0]);
    R = Use(apzAttr[2], w.vecFaces[0]);
    ASSERT_TRUE(P != nullptr && Q != nullptr && R != nullptr);
  }
  /// A fourth use X, attached and then taken off the face again.
  void* LooseUse() {
    const Ptr<kfc::KxmAttribute> pzAttr = NewAttribute();
    apzExtra.push_back(pzAttr);
    Attach(pzAttr, w.vecFaces[0]);
    void* const X = Use(pzAttr, w.vecFaces[0]);
    EXPECT_FALSE(zFaceUses.RemoveFromList(X)) << "P, Q and R remain";
    return X;
  }
  std::vector<Ptr<kfc::KxmAttribute>> apzExtra;
};

TEST_F(ThreeUses, RingForwardsAndBackwardsWithParents) {
  // A relation whose master is no attribute sits between R and the wrap.
  const int32_t iCode = w.vecFaces[1]->PrepareGruhMeaningCodeFromText(kfc::KFX_REL_ELEM_KEY);
  ASSERT_NE(w.vecFaces[1]->AddSlaveGruhPair(Ptr<kfc::KxmElement>(w.vecFaces[0]), iCode, false, false), nullptr);

  EXPECT_EQ(Walk(zFaceUses, Face()), (std::vector<void*>{P, Q, R}));
  EXPECT_EQ(zFaceUses.GetNextElement(R), P);
  EXPECT_EQ(zFaceUses.GetPrevElement(P), R);
  EXPECT_EQ(zFaceUses.GetPrevElement(R), Q);
  EXPECT_EQ(zFaceUses.GetPrevElement(Q), P);
  for (void* pUse : {P, Q, R}) EXPECT_EQ(zFaceUses.GetParentElement(pUse), Face());

  // Through the kernel's table as well.
  int nCount = 0;
  void** apUses = nullptr;
  ASSERT_EQ(ax_GetAllElement(Face(), kFaceUses, &nCount, &apUses), 0);
  ASSERT_EQ(nCount, 3);
  EXPECT_EQ(apUses[2], R);
  ax_free(&apUses);
  EXPECT_EQ(zFaceUses.GetElementNumber(H(w.vecFaces[1])), 0);
  EXPECT_EQ(zFaceUses.GetFirstElement(H(w.vecFaces[1])), nullptr);
}

TEST_F(ThreeUses, InsertBeforeAfterAndPush) {
  struct Case { const char* what; int iWhere; int iPos; std::vector<int> vecOrder; };
  // iWhere: 0 before, 1 after, 2 push front, 3 push back; iPos 0..2 = P..R, order: 3 = X.
  const Case cases[] = {
      {"before the first becomes the first", 0, 0, {3, 0, 1, 2}},
      {"before the middle", 0, 1, {0, 3, 1, 2}},
      {"after the last appends once", 1, 2, {0, 1, 2, 3}},
      {"after the first", 1, 0, {0, 3, 1, 2}},
      {"push front", 2, 0, {3, 0, 1, 2}},
      {"push back", 3, 0, {0, 1, 2, 3}},
  };
  const std::vector<void*> vecUses = {P, Q, R};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    void* const X = LooseUse();
    EXPECT_EQ(zFaceUses.GetElementNumber(Face()), 3);
    if (k.iWhere == 0) zFaceUses.InsertBefore(X, vecUses[k.iPos]);
    if (k.iWhere == 1) zFaceUses.InsertAfter(X, vecUses[k.iPos]);
    if (k.iWhere == 2) zFaceUses.PushFront(X, Face());
    if (k.iWhere == 3) zFaceUses.PushBack(X, Face());
    std::vector<void*> vecExpected;
    for (const int i : k.vecOrder) vecExpected.push_back(i == 3 ? X : vecUses[i]);
    EXPECT_EQ(Walk(zFaceUses, Face()), vecExpected);
    EXPECT_EQ(zFaceUses.GetParentElement(X), Face());
    EXPECT_FALSE(zFaceUses.RemoveFromList(X));
  }
  zFaceUses.SetFirstElement(Q);
  EXPECT_EQ(zFaceUses.GetFirstElement(Face()), P) << "no movable start";
}

TEST_F(ThreeUses, UseWithoutOwner) {
  void* const X = LooseUse();
  EXPECT_EQ(zFaceUses.GetNextElement(X), nullptr);
  EXPECT_EQ(zFaceUses.GetPrevElement(X), nullptr);
  EXPECT_FALSE(zFaceUses.RemoveFromList(X));
  EXPECT_EQ(kxu_test::RaisedCondition([&] { zFaceUses.GetParentElement(X); }), "!pzAttrUseOwner.IsNull()");
  EXPECT_NE(kxu_test::RaisedCondition([&] { zFaceUses.InsertAfter(P, X); }), "<nothing raised>")
      << "a position in no list";
  EXPECT_EQ(Walk(zFaceUses, Face()), (std::vector<void*>{P, Q, R})) << "nothing changed";
  EXPECT_NE(kxu_test::RaisedCondition([&] { zFaceUses.InsertBefore(P, Q); }), "<nothing raised>")
      << "a use already linked";
}

TEST_F(AttrUseWorld, RemoveIsTrueWhenTheHookHasNoUseLeft) {
  const Ptr<kfc::KxmAttribute> pzAttr = NewAttribute(), pzOther = NewAttribute();
  const Ptr<kfc::KxmBrepFace>& pzFace = w.vecFaces[1];
  Attach(pzAttr, pzFace);
  // A second use of another meaning code on the same face.
  const int32_t iOtherCode = pzOther->PrepareGruhMeaningCodeFromText("$OtherUse");
  void* const V = Handle(pzOther->AddSlaveGruhPair(Ptr<kfc::KxmElement>(pzFace), iOtherCode, false, false));
  void* const U = Use(pzAttr, pzFace);
  ASSERT_EQ(zFaceUses.GetElementNumber(H(pzFace)), 2);

  EXPECT_TRUE(zFaceUses.RemoveFromList(U)) << "the use of the other code remains";
  const int32_t iCode = pzFace->PrepareGruhMeaningCodeFromText(kfc::KFX_REL_ELEM_KEY);
  EXPECT_EQ(pzFace->GetGenericRUHListIfAny()->FindRelationHook(iCode), nullptr) << "the emptied hook is gone";
  EXPECT_EQ(Walk(zFaceUses, H(pzFace)), (std::vector<void*>{V}));
  EXPECT_EQ(zFaceUses.GetNextElement(V), V) << "a single member is its own next";

  // Pushed back, the use lands in a fresh hook of its code.
  zFaceUses.PushBack(U, H(pzFace));
  EXPECT_EQ(zFaceUses.GetElementNumber(H(pzFace)), 2);
  EXPECT_EQ(zFaceUses.GetParentElement(U), H(pzFace));
  EXPECT_EQ(pzFace->GetGruhListSize(iCode, false, true), 1u) << "no anchor left behind";
}

TEST_F(AttrUseWorld, InsertAfterAcrossMeaningCodes) {
  const Ptr<kfc::KxmAttribute> pzAttr = NewAttribute(), pzOther = NewAttribute(), pzLoose = NewAttribute();
  const Ptr<kfc::KxmBrepFace>& pzFace = w.vecFaces[2];
  Attach(pzAttr, pzFace);
  const int32_t iOtherCode = pzOther->PrepareGruhMeaningCodeFromText("$OtherUse");
  void* const V = Handle(pzOther->AddSlaveGruhPair(Ptr<kfc::KxmElement>(pzFace), iOtherCode, false, false));
  void* const U = Use(pzAttr, pzFace);
  Attach(pzLoose, pzFace);
  void* const X = Use(pzLoose, pzFace);
  ASSERT_FALSE(zFaceUses.RemoveFromList(X));
  const std::vector<void*> vecBefore = Walk(zFaceUses, H(pzFace));
  ASSERT_EQ(vecBefore.size(), 2u);

  EXPECT_NE(kxu_test::RaisedCondition([&] { zFaceUses.InsertAfter(X, V); }), "<nothing raised>")
      << "a use of one code joins no hook of another";
  EXPECT_EQ(Walk(zFaceUses, H(pzFace)), vecBefore) << "nothing changed";
  // Whichever hook comes first, X ends up directly after U, in U's hook.
  zFaceUses.InsertAfter(X, U);
  EXPECT_EQ(zFaceUses.GetNextElement(U), X);
  EXPECT_EQ(zFaceUses.GetElementNumber(H(pzFace)), 3);
  EXPECT_EQ(Relation(X)->GetSlaveHook(), Relation(U)->GetSlaveHook());
}

TEST_F(AttrUseWorld, UsesOfAnAttribute) {
  const Ptr<kfc::KxmAttribute> pzAttr = NewAttribute();
  EXPECT_EQ(zAttrUses.GetFirstElement(pzAttr.GetHeader()), nullptr);
  EXPECT_EQ(zAttrUses.GetElementNumber(pzAttr.GetHeader()), 0);
  for (int i = 0; i < 3; ++i) Attach(pzAttr, w.vecFaces[i]);
  void* const A = Use(pzAttr, w.vecFaces[0]);
  void* const B = Use(pzAttr, w.vecFaces[1]);
  void* const C = Use(pzAttr, w.vecFaces[2]);
  void* const pOwner = pzAttr.GetHeader();
  EXPECT_EQ(Walk(zAttrUses, pOwner), (std::vector<void*>{A, B, C}));
  EXPECT_EQ(zAttrUses.GetPrevElement(A), C);
  EXPECT_EQ(zAttrUses.GetParentElement(B), pOwner);

  EXPECT_FALSE(zAttrUses.RemoveFromList(C));
  EXPECT_EQ(kxu_test::RaisedCondition([&] { zAttrUses.GetParentElement(C); }), "!pzAttrUseOwner.IsNull()")
      << "off the attribute, still on its face";
  EXPECT_EQ(kxu_test::RaisedCondition([&] { zAttrUses.GetNextElement(C); }), "pzHook != 0");
  zAttrUses.InsertBefore(C, A);
  EXPECT_EQ(Walk(zAttrUses, pOwner), (std::vector<void*>{C, A, B}));
  EXPECT_FALSE(zAttrUses.RemoveFromList(C));
  zAttrUses.InsertAfter(C, B);
  EXPECT_EQ(Walk(zAttrUses, pOwner), (std::vector<void*>{A, B, C})) << "after the last appends once";
  EXPECT_EQ(zFaceUses.GetParentElement(C), H(w.vecFaces[2])) << "the face side never moved";

  EXPECT_FALSE(zAttrUses.RemoveFromList(A));
  EXPECT_FALSE(zAttrUses.RemoveFromList(B));
  EXPECT_TRUE(zAttrUses.RemoveFromList(C));
  EXPECT_EQ(zAttrUses.GetElementNumber(pOwner), 0);
  // The attribute had no "$RelElem" hook any more: the push makes one.
  zAttrUses.PushBack(B, pOwner);
  zAttrUses.PushFront(A, pOwner);
  EXPECT_EQ(Walk(zAttrUses, pOwner), (std::vector<void*>{A, B}));
}

TEST_F(AttrUseWorld, NullHandlesAndOwnersWithoutElement) {
  const Ptr<kfc::KxmAttribute> pzAttr = NewAttribute();
  Attach(pzAttr, w.vecFaces[0]);
  void* const U = Use(pzAttr, w.vecFaces[0]);
  for (const zuk::KliListInterface* pzList : {static_cast<const zuk::KliListInterface*>(&zFaceUses),
                                              static_cast<const zuk::KliListInterface*>(&zAttrUses)}) {
    SCOPED_TRACE(pzList->GetListType());
    using kxu_test::RaisedCondition;
    EXPECT_EQ(RaisedCondition([&] { pzList->GetParentElement(nullptr); }), "pzLinkType");
    EXPECT_EQ(RaisedCondition([&] { pzList->GetNextElement(nullptr); }), "pzLinkType");
    EXPECT_EQ(RaisedCondition([&] { pzList->RemoveFromList(nullptr); }), "pzLinkType");
    EXPECT_EQ(RaisedCondition([&] { pzList->InsertAfter(nullptr, U); }), "pzLinkType");
    EXPECT_EQ(RaisedCondition([&] { pzList->GetFirstElement(nullptr); }), "pzListType");
    EXPECT_EQ(RaisedCondition([&] { pzList->GetElementNumber(nullptr); }), "pzListType");
    EXPECT_EQ(RaisedCondition([&] { pzList->PushBack(U, nullptr); }), "pzListType");
    EXPECT_NE(RaisedCondition([&] { pzList->GetNextElement(H(w.vecFaces[0])); }), "<nothing raised>")
        << "a face handle is no use";
  }
}

TEST_F(AttrUseWorld, OwnersWithoutDataModelElement) {
  const zuk::KliAttrUseListInterfaceImpl<26> zBodyUses;
  EXPECT_EQ(zBodyUses.GetFirstElement(w.pzBody), nullptr);
  EXPECT_EQ(zBodyUses.GetElementNumber(w.pzBody), 0);
  // A primitive whose representative was never made.
  const zuk::KliAttrUseListInterfaceImpl<33> zPrimitiveUses;
  _AX_PRIMITIVE zPrimitive{};
  zPrimitive.zHead.m_eTypeSelf = AX_PRIMITIVE_TYPE;
  EXPECT_EQ(kxu_test::RaisedCondition([&] { zPrimitiveUses.GetFirstElement(&zPrimitive); }),
            "eType == AX_BODY_TYPE");
  EXPECT_EQ(zPrimitive.pzYrf3Element.IsNull(), true) << "nothing made on the way";
}

TEST(KliAttrUseLists, RegisteredUnderTheirTypes) {
  st_InitializeZukList();
  for (const int iType : {17, 22, 26, 28, 32, 34, 39, 40}) {
    const zuk::KliListInterface* pzList = nullptr;
    ASSERT_EQ(ax_GetListInterface(iType, &pzList), 0) << iType;
    EXPECT_EQ(pzList->GetListType(), iType);
  }
  ax_InitializeListInterface();
}

}  // namespace KliAttrUseListInterfaceImpl_test
