// The attribute queries: by element and type, by attribute, by owner, over the
// whole model, and on the data-model side with and without element references.
#include "zuk_element/ax_GetElmRelatedAttribute.h"

#include <gtest/gtest.h>

#include <vector>

#include "kfc_model/KxmElementAlias.h"
#include "kfc_model/KxmImportedElement.h"
#include "support/ErTestSupport.h"
#include "zuk_access/ax_GetAttrOwner.h"
#include "zuk_element/AttributeBodyWorld.h"
#include "zuk_element/ax_GetAllAttribute.h"
#include "zuk_element/ax_GetYrf3ElementRelatedAttribute.h"
#include "zuk_utility/ax_free.h"

namespace ax_GetElmRelatedAttribute_test {

using test::H;
using test::Ptr;
using Queries = test::AttributeBodyWorld;
using Handles = std::vector<_AX_ATTRIBUTE*>;

Handles Take(int n, _AX_ATTRIBUTE** ap) {
  Handles vec(ap, ap + (ap == nullptr ? 0 : n));
  ax_free(&ap);
  return vec;
}

TEST_F(Queries, RelatedAttributesOfAnElementByType) {
  const Ptr<kfc::KxmAttribute> pzA = NewAttr(5), pzB = NewAttr(7), pzC = NewAttr(5);
  for (const auto& pzAttr : {pzA, pzB, pzC}) Relate(pzAttr, w.vecEdges[0]);

  struct Case { const char* what; int iType; Handles vecExpected; };
  const Case cases[] = {
      {"one type, in use order", 5, {A(pzA), A(pzC)}},
      {"every type", -1, {A(pzA), A(pzB), A(pzC)}},
      {"a type nobody has", 9, {}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    int n = -1;
    _AX_ATTRIBUTE** ap = nullptr;
    ASSERT_EQ(ax_GetElmRelatedAttribute(H(w.vecEdges[0]), k.iType, &n, &ap), 0);
    EXPECT_EQ(n, static_cast<int>(k.vecExpected.size()));
    EXPECT_EQ(Take(n, ap), k.vecExpected);
    n = -1;
    ASSERT_EQ(ax_GetElmRelatedAttribute2(H(w.vecEdges[0]), k.iType, &n, nullptr), 0) << "count only";
    EXPECT_EQ(n, static_cast<int>(k.vecExpected.size()));
  }
  // Nothing related: count 0 and the array output left as it was.
  int n = -1;
  _AX_ATTRIBUTE** apUntouched = reinterpret_cast<_AX_ATTRIBUTE**>(&n);
  ASSERT_EQ(ax_GetElmRelatedAttribute(H(w.vecEdges[5]), -1, &n, &apUntouched), 0);
  EXPECT_EQ(n, 0);
  EXPECT_EQ(apUntouched, reinterpret_cast<_AX_ATTRIBUTE**>(&n));

  test::ScopedErrorRecord zErrors;
  EXPECT_EQ(ax_GetElmRelatedAttribute(nullptr, -1, &n, nullptr), 10);
  EXPECT_EQ(ax_GetElmRelatedAttribute(H(w.vecEdges[0]), -1, nullptr, nullptr), 10);
  EXPECT_EQ(ax_GetElmRelatedAttribute2(nullptr, -1, &n, nullptr), 1);
}

TEST_F(Queries, ModelAttributesWithoutElements) {
  const Ptr<kfc::KxmAttribute> pzFree1 = NewAttr(23, true);
  const Ptr<kfc::KxmAttribute> pzRelated = NewAttr(23, true);
  const Ptr<kfc::KxmAttribute> pzFree2 = NewAttr(23, true);
  const Ptr<kfc::KxmAttribute> pzOther = NewAttr(4, true);
  Relate(pzRelated, w.vecFaces[0]);
  int n = -1;
  _AX_ATTRIBUTE** ap = nullptr;
  ASSERT_EQ(ax_GetElementUserAttribute(w.zWorld.pzModel, &n, &ap), 0);
  EXPECT_EQ(Take(n, ap), (Handles{A(pzFree1), A(pzFree2)}));
  ap = nullptr;
  ASSERT_EQ(ax_GetElementUserAttribute(H(w.vecFaces[0]), &n, &ap), 0);
  EXPECT_EQ(Take(n, ap), (Handles{A(pzRelated)}));
}

TEST_F(Queries, ElementsOfAnAttribute) {
  const Ptr<kfc::KxmAttribute> pzAttr = NewAttr(5);
  Relate(pzAttr, w.vecEdges[0]);
  Relate(pzAttr, w.vecFaces[2]);
  Relate(pzAttr, w.vecEdges[3]);

  int n = -1;
  char* aeType = nullptr;
  void** apElement = nullptr;
  ASSERT_EQ(ax_GetAttrRelatedElement(A(pzAttr), &n, &aeType, &apElement), 0);
  ASSERT_EQ(n, 3);
  EXPECT_EQ(std::vector<char>(aeType, aeType + 3), (std::vector<char>{2, 6, 2}));
  EXPECT_EQ(std::vector<void*>(apElement, apElement + 3),
            (std::vector<void*>{H(w.vecEdges[0]), H(w.vecFaces[2]), H(w.vecEdges[3])}));
  ax_free(&aeType);
  ax_free(&apElement);

  ASSERT_EQ(ax_GetAttrRelatedElementType(A(pzAttr), 2, &n, &apElement), 0);
  ASSERT_EQ(n, 2);
  EXPECT_EQ(apElement[1], H(w.vecEdges[3]));
  ax_free(&apElement);
  // No face among two edges: count 0, yet an array of empty entries to free.
  const Ptr<kfc::KxmAttribute> pzEdges = NewAttr(5);
  Relate(pzEdges, w.vecEdges[0]);
  Relate(pzEdges, w.vecEdges[1]);
  ASSERT_EQ(ax_GetAttrRelatedElementType(A(pzEdges), 6, &n, &apElement), 0);
  EXPECT_EQ(n, 0);
  ASSERT_NE(apElement, nullptr);
  EXPECT_EQ(apElement[0], nullptr);
  EXPECT_EQ(apElement[1], nullptr);
  ax_free(&apElement);

  test::ScopedErrorRecord zErrors;
  EXPECT_EQ(ax_GetAttrRelatedElement(A(pzAttr), nullptr, nullptr, nullptr), 1);
  EXPECT_EQ(ax_GetAttrRelatedElementType(A(pzAttr), 2, nullptr, nullptr), 1);
}

TEST_F(Queries, OwnersAndTheWholeModel) {
  const Ptr<kfc::KxmAttribute> pzBody1 = NewAttr(19), pzBody2 = NewAttr(23), pzBody3 = NewAttr(19);
  const Ptr<kfc::KxmAttribute> pzModel1 = NewAttr(19, true);
  // A second body and an assembly, each with an attribute of its own.
  void* const apOwner[2] = {w.zWorld.NewBody(), w.zWorld.NewAssembly()};
  Ptr<kfc::KxmAttribute> apzOwned[2];
  for (int i = 0; i < 2; ++i) {
    Ptr<kfc::KxmElementOwner> pzOwner;
    ASSERT_EQ(ax_GetAttrOwnerYrf3AttributeOwner(apOwner[i], &pzOwner), 0);
    apzOwned[i] = pzOwner->CreateAttribute();
    apzOwned[i]->SetAttributeType(19);
  }

  int n = -1;
  _AX_ATTRIBUTE** ap = nullptr;
  ASSERT_EQ(ax_GetAllLargeMdfElmAttrInBody(w.pzBody, &n, &ap), 0);
  EXPECT_EQ(Take(n, ap), (Handles{A(pzBody1), A(pzBody3)}));
  ap = nullptr;
  ASSERT_EQ(ax_GetOwnerUserAttribute(w.zWorld.pzModel, &n, &ap), 0);
  EXPECT_EQ(n, 0);
  ax_free(&ap);

  ASSERT_EQ(ax_GetAllAttribute(&n, &ap), 0);
  EXPECT_EQ(Take(n, ap), (Handles{A(pzModel1), A(pzBody1), A(pzBody2), A(pzBody3), A(apzOwned[0]), A(apzOwned[1])}))
      << "the model, the bodies in model order, then the assemblies";
  ap = nullptr;
  ASSERT_EQ(ax_GetAllAttributeType(19, &n, &ap), 0);
  EXPECT_EQ(Take(n, ap), (Handles{A(pzModel1), A(pzBody1), A(pzBody3), A(apzOwned[0]), A(apzOwned[1])}));
  ap = reinterpret_cast<_AX_ATTRIBUTE**>(&n);
  ASSERT_EQ(ax_GetAllAttributeType(77, &n, &ap), 0);
  EXPECT_EQ(n, 0);
  EXPECT_EQ(ap, nullptr) << "no match: the array output is none";

  ap = nullptr;
  ASSERT_EQ(e3_GetAllAttributeTypeInOwner(Ptr<kfc::KxmElementOwner>(w.pzRep), 19, &n, &ap), 0);
  EXPECT_EQ(Take(n, ap), (Handles{A(pzBody1), A(pzBody3)}));

  test::ScopedErrorRecord zErrors;
  EXPECT_EQ(ax_GetAllAttributeTypeOwner(H(w.vecFaces[0]), 19, &n, nullptr), 99) << "a face owns no attributes";
  EXPECT_EQ(e3_GetAllAttributeTypeInOwner(nullptr, 19, &n, nullptr), 99);
  EXPECT_EQ(e3_GetAllAttributeTypeInOwner(Ptr<kfc::KxmElementOwner>(w.pzRep), 19, nullptr, nullptr), 99);
}

TEST_F(Queries, UserAttributesThroughElementReferences) {
  const Ptr<kfc::KxmAttribute> pzOnFace = NewAttr(23);
  Relate(pzOnFace, w.vecFaces[0]);
  const Ptr<kfc::KxmElementAlias> pzAlias = w.pzScope->CreateElementAlias(Ptr<kfc::KxmElement>(w.vecFaces[0]));
  const Ptr<kfc::KxmImportedElement> pzRef = ModelOwner()->OnGetChildScope()->CreateImportedElement(pzAlias);
  const Ptr<kfc::KxmAttribute> pzOnRef = NewAttr(23, true);
  const int32_t iCode = pzOnRef->PrepareGruhMeaningCodeFromText(kfc::KFX_REL_ELEM_KEY);
  ASSERT_NE(pzOnRef->AddSlaveGruhPair(Ptr<kfc::KxmElement>(pzRef), iCode, false, false), nullptr);

  const Ptr<kfc::KxmElement> pzFace(w.vecFaces[0]);
  int n = -1;
  _AX_ATTRIBUTE** ap = nullptr;
  ASSERT_EQ(e3_GetElementUserAttribute(pzFace, &n, &ap), 0);
  EXPECT_EQ(Take(n, ap), (Handles{A(pzOnFace)}));
  ap = nullptr;
  ASSERT_EQ(e3_GetElementUserAttribute2(pzFace, 1, &n, &ap), 0);
  EXPECT_EQ(Take(n, ap), (Handles{A(pzOnFace), A(pzOnRef)}));
  ap = nullptr;
  ASSERT_EQ(ax_GetYrf3ElementRelatedAttribute2(pzFace, -1, "$Other", 1, &n, &ap), 0);
  EXPECT_EQ(n, 0) << "another key";
  EXPECT_EQ(ap, nullptr);

  test::ScopedErrorRecord zErrors;
  EXPECT_EQ(ax_GetYrf3ElementRelatedAttribute(nullptr, -1, "$RelElem", &n, nullptr), 99);
  EXPECT_EQ(ax_GetYrf3ElementRelatedAttribute(pzFace, -1, "$RelElem", nullptr, nullptr), 99);
}

}  // namespace ax_GetElmRelatedAttribute_test
