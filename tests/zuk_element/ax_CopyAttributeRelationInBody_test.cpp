// Attribute relations across a body copy: the copy of an attribute follows the
// copies of its elements, and no attribute keeps reaching into another body.
#include "zuk_element/ax_CopyAttributeRelationInBody.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "support/ErTestSupport.h"
#include "zuk_access/ax_GetAttributeData.h"
#include "zuk_element/AttributeBodyWorld.h"
#include "zuk_element/ax_MappingArray.h"
#include "zuk_list/ax_getidx.h"
#include "zuk_utility/ax_free.h"

namespace ax_CopyAttributeRelationInBody_test {

using test::H;
using test::Ptr;

constexpr int kMark = 23;

/// The elements an attribute is related to, sorted by address.
std::vector<void*> RelatedTo(_AX_ATTRIBUTE* pzAttr) {
  int n = 0;
  void** ap = nullptr;
  EXPECT_EQ(ax_GetAttrAllElements(pzAttr, &n, &ap), 0);
  std::vector<void*> vec(ap, ap + n);
  ax_free(&ap);
  std::sort(vec.begin(), vec.end());
  return vec;
}

std::vector<void*> Sorted(std::vector<void*> vec) {
  std::sort(vec.begin(), vec.end());
  return vec;
}

int Id(void* pElement) {
  int iId = 0;
  EXPECT_EQ(ax_getidx(pElement, &iId), 0);
  return iId;
}

/// The cube body as the source of a copy, and a second body standing for the
/// copy: three faces, a vertex and an attribute, with the mapping array that
/// pairs them with the cube's first faces, first vertex and a cube attribute.
struct BodyCopy : test::AttributeBodyWorld {
  _AX_BODY* pzCopyBody = nullptr;
  Ptr<kfc::KxmCompRep> pzCopyRep;
  std::vector<Ptr<kfc::KxmBrepFace>> vecCopyFaces;
  Ptr<kfc::KxmBrepVertex> pzCopyVertex;
  AX_MAPPING_ARRAY* pzMapping = nullptr;

  void SetUp() override {
    AttributeBodyWorld::SetUp();
    pzCopyBody = test::NewBrepBody(w.zWorld, &pzCopyRep);
    ASSERT_NE(pzCopyBody, nullptr);
    for (int i = 0; i < 3; ++i) {
      vecCopyFaces.push_back(w.Make<kfc::KxmBrepFace>(i + 1));
      pzCopyRep->GetCompRepScope()->AddChildElement(vecCopyFaces.back());
    }
    pzCopyVertex = w.Make<kfc::KxmBrepVertex>(1);
    pzCopyRep->GetCompRepScope()->AddChildElement(pzCopyVertex);
    ASSERT_EQ(ax_InitMappingArray(&pzMapping), 0);
    for (int i = 0; i < 3; ++i)
      pzMapping->Store(AX_MAPPING_ARRAY::kFace, Id(H(w.vecFaces[i])), H(vecCopyFaces[i]));
    pzMapping->Store(AX_MAPPING_ARRAY::kVertex, Id(H(w.vecVertices[0])), H(pzCopyVertex));
  }
  void TearDown() override {
    EXPECT_EQ(ax_FreeMappingArray(&pzMapping), 0);
    EXPECT_EQ(pzMapping, nullptr);
    pzCopyRep->SetBodyForZukInternalUse(nullptr, nullptr);
    pzCopyRep->ClearScope();
  }
  /// A new attribute of the copy body.
  Ptr<kfc::KxmAttribute> NewCopyAttr(int32_t iType) const {
    const Ptr<kfc::KxmAttribute> pzAttr = pzCopyRep->CreateAttribute();
    pzAttr->SetAttributeType(iType);
    return pzAttr;
  }
};

TEST_F(BodyCopy, TheCopiedAttributeFollowsTheCopiedElements) {
  const Ptr<kfc::KxmAttribute> pzSource = NewAttr(kMark);
  pzSource.GetHeader()->SetElementId(5);
  const Ptr<kfc::KxmAttribute> pzCopy = NewCopyAttr(kMark);
  Relate(pzSource, w.vecFaces[0]);
  Relate(pzSource, w.vecFaces[2]);
  Relate(pzSource, w.vecFaces[4]);     // not copied
  Relate(pzSource, w.vecVertices[0]);
  Relate(pzSource, w.vecEdges[0]);     // its kind has no copy here
  Relate(pzSource, vecCopyFaces[1]);   // lies in another body than its owner
  pzMapping->Store(AX_MAPPING_ARRAY::kAttribute, Id(A(pzSource)), A(pzCopy));

  ASSERT_EQ(ax_CopyAttributeRelationInBody(A(pzSource), pzMapping), 0);
  EXPECT_EQ(RelatedTo(A(pzCopy)), Sorted({H(vecCopyFaces[0]), H(vecCopyFaces[2]), H(pzCopyVertex)}));
  EXPECT_EQ(RelatedTo(A(pzSource)).size(), 6u) << "the source keeps its relations";

  // Nothing to do for an attribute without a copy, or one of the model.
  const Ptr<kfc::KxmAttribute> pzUncopied = NewAttr(kMark);
  pzUncopied.GetHeader()->SetElementId(6);
  Relate(pzUncopied, w.vecFaces[0]);
  EXPECT_EQ(ax_CopyAttributeRelationInBody(A(pzUncopied), pzMapping), 0);
  const Ptr<kfc::KxmAttribute> pzModelAttr = NewAttr(kMark, true);
  pzModelAttr.GetHeader()->SetElementId(7);
  Relate(pzModelAttr, w.vecFaces[1]);
  pzMapping->Store(AX_MAPPING_ARRAY::kAttribute, Id(A(pzModelAttr)), A(pzCopy));
  EXPECT_EQ(ax_CopyAttributeRelationInBody(A(pzModelAttr), pzMapping), 0);
  EXPECT_EQ(RelatedTo(A(pzCopy)).size(), 3u);

  test::ScopedErrorRecord zErrors;
  EXPECT_EQ(ax_CopyAttributeRelationInBody(A(pzSource), nullptr), 10);
  EXPECT_EQ(ax_CopyAttributeRelationInBody(A(pzSource), pzMapping), 21) << "the copy is related already";
}

TEST_F(BodyCopy, LimitingRedirectsRelationsIntoTheOwnBody) {
  const Ptr<kfc::KxmAttribute> pzCopy = NewCopyAttr(kMark);
  Relate(pzCopy, vecCopyFaces[0]);
  Relate(pzCopy, w.vecFaces[1]);  // its copy is vecCopyFaces[1]
  Relate(pzCopy, w.vecFaces[5]);  // not copied

  ASSERT_EQ(ax_LimitAttributeRelationInBody(A(pzCopy), pzMapping), 0);
  EXPECT_EQ(RelatedTo(A(pzCopy)), Sorted({H(vecCopyFaces[0]), H(vecCopyFaces[1])}));
  EXPECT_EQ(Uses(H(w.vecFaces[1])), 0);
  EXPECT_EQ(Uses(H(w.vecFaces[5])), 0);

  // A copy related already stays related once; without a mapping array the
  // outside relations just go.
  Relate(pzCopy, w.vecFaces[1]);
  ASSERT_EQ(ax_LimitAttributeRelationInBody(A(pzCopy), pzMapping), 0);
  EXPECT_EQ(RelatedTo(A(pzCopy)), Sorted({H(vecCopyFaces[0]), H(vecCopyFaces[1])}));
  Relate(pzCopy, w.vecFaces[2]);
  ASSERT_EQ(ax_LimitAttributeRelationInBody(A(pzCopy), nullptr), 0);
  EXPECT_EQ(RelatedTo(A(pzCopy)), Sorted({H(vecCopyFaces[0]), H(vecCopyFaces[1])}));

  // A model attribute may describe elements of any body.
  const Ptr<kfc::KxmAttribute> pzModelAttr = NewAttr(kMark, true);
  Relate(pzModelAttr, w.vecFaces[0]);
  Relate(pzModelAttr, vecCopyFaces[2]);
  ASSERT_EQ(ax_LimitAttributeRelationInBody(A(pzModelAttr), pzMapping), 0);
  EXPECT_EQ(RelatedTo(A(pzModelAttr)).size(), 2u);
}

TEST(ax_MappingArray, LookupsByKind) {
  AX_MAPPING_ARRAY* pzArray = nullptr;
  ASSERT_EQ(ax_InitMappingArray(&pzArray), 0);
  int iElement = 0;
  pzArray->Store(AX_MAPPING_ARRAY::kEdge, 4, &iElement);
  EXPECT_EQ(pzArray->Lookup(AX_MAPPING_ARRAY::kEdge, 4), &iElement);
  EXPECT_EQ(pzArray->Lookup(AX_MAPPING_ARRAY::kVertex, 4), nullptr) << "each kind has its own map";
  pzArray->Store(AX_MAPPING_ARRAY::kEdge, 4, nullptr);
  EXPECT_EQ(pzArray->Lookup(AX_MAPPING_ARRAY::kEdge, 4), nullptr);
  struct Case { uint8_t eType; AX_MAPPING_ARRAY::Kind eKind; };
  const Case cases[] = {{AX_VERTEX_TYPE, AX_MAPPING_ARRAY::kVertex},  {AX_EDGE_TYPE, AX_MAPPING_ARRAY::kEdge},
                        {AX_TSUR_TYPE, AX_MAPPING_ARRAY::kTSur},      {AX_FACE_TYPE, AX_MAPPING_ARRAY::kFace},
                        {AX_VOLUME_TYPE, AX_MAPPING_ARRAY::kVolume},  {AX_ATTRIBUTE_TYPE, AX_MAPPING_ARRAY::kAttribute},
                        {AX_LOOP_TYPE, AX_MAPPING_ARRAY::kKindCount}, {AX_SHELL_TYPE, AX_MAPPING_ARRAY::kKindCount}};
  for (const Case& k : cases) EXPECT_EQ(AX_MAPPING_ARRAY::KindOfElementType(k.eType), k.eKind) << int(k.eType);
  ASSERT_EQ(ax_FreeMappingArray(&pzArray), 0);
  EXPECT_EQ(ax_FreeMappingArray(&pzArray), 0) << "a freed array is null";
  test::ScopedErrorRecord zErrors;
  EXPECT_EQ(ax_InitMappingArray(nullptr), 1);
  EXPECT_EQ(ax_FreeMappingArray(nullptr), 1);
}

}  // namespace ax_CopyAttributeRelationInBody_test
