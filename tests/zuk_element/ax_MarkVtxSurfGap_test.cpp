// Vertex-surface gap marks on the cube's corner vertex: creation and lookup per
// face, clearing, other attribute types passed over, and re-measurement after
// the vertex moved, on a flat and a curved face.
#include "zuk_element/ax_MarkVtxSurfGap.h"

#include <gtest/gtest.h>

#include <vector>

#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nf_Surface.h"
#include "geometry_core/nf_Tolerance.h"
#include "geometry_core/nf_TolerancePair.h"
#include "support/ErTestSupport.h"
#include "support/SurfaceFixtures.h"
#include "zuk_access/ax_GetAttributeData.h"
#include "zuk_element/AttributeBodyWorld.h"
#include "zuk_element/ax_AttachAttribute.h"
#include "zuk_element/ax_ClearVertexGapAttr.h"
#include "zuk_element/ax_CreateAttribute.h"
#include "zuk_element/ax_GetElmRelatedAttribute.h"
#include "zuk_list/ax_getidx.h"
#include "zuk_utility/ax_free.h"

namespace ax_MarkVtxSurfGap_test {

using test::H;
using test::Ptr;

// Cube faces at the corner vertex 0 = (0, 0, 0): 0 (z = 0), 2 (y = 0), 4 (x = 0).
constexpr int kFlat = 0;
constexpr int kCurved = 2;
constexpr int kBare = 4;
// Projections converge far below this (model length).
constexpr double kFootTol = 1e-7;

struct GapMarks : test::AttributeBodyWorld {
  void SetUp() override {
    AttributeBodyWorld::SetUp();
    w.vecTSurfaces[kFlat]->GetSurface()->ModifySurface().Attach(test::UnitPlaneSurface());
    w.vecTSurfaces[kCurved]->GetSurface()->ModifySurface().Attach(test::ArchSurface());
  }
  _AX_VERTEX* V() const { return static_cast<_AX_VERTEX*>(H(w.vecVertices[0])); }
  _AX_FACE* F(int i) const { return static_cast<_AX_FACE*>(H(w.vecFaces[static_cast<std::size_t>(i)])); }
  void MoveVertex(double x, double y, double z) const {
    const double adPoint[3] = {x, y, z};
    w.vecVertices[0]->GetPoint()->SetPoint(adPoint);
  }
  /// The gap marks of the vertex, in the order of its uses.
  std::vector<_AX_ATTRIBUTE*> Marks() const {
    int n = 0;
    _AX_ATTRIBUTE** ap = nullptr;
    EXPECT_EQ(ax_GetElmRelatedAttribute(V(), kAxVertexSurfGapAttrType, &n, &ap), 0);
    std::vector<_AX_ATTRIBUTE*> vec(ap, ap + n);
    ax_free(&ap);
    return vec;
  }
  static std::vector<void*> ElementsOf(_AX_ATTRIBUTE* pzAttr) {
    int n = 0;
    void** ap = nullptr;
    EXPECT_EQ(ax_GetAttrAllElements(pzAttr, &n, &ap), 0);
    std::vector<void*> vec(ap, ap + n);
    ax_free(&ap);
    return vec;
  }
  static int Id(const _AX_ATTRIBUTE* pzAttr) {
    int iId = -1;
    EXPECT_EQ(ax_getidx(pzAttr, &iId), 0);
    return iId;
  }
  struct Lookup {
    int iStatus;
    int bFound;
    double dGap;
    double adUv[2];
  };
  /// The lookup with outputs preset to -7, so untouched outputs show.
  Lookup Find(_AX_FACE* pzFace) const {
    Lookup z{-1, -7, -7.0, {-7.0, -7.0}};
    z.iStatus = ax_GetVertexSurfGap(V(), pzFace, &z.bFound, &z.dGap, z.adUv);
    return z;
  }
};

TEST_F(GapMarks, EachFaceFindsItsOwnMarkAndClearingOneKeepsTheOther) {
  // Values that text would not round-trip exactly.
  const double adUvFlat[2] = {0.1 + 0.2, 1.0 / 3.0};
  const double adUvCurved[2] = {2.0 / 7.0, 1e-300};
  _AX_ATTRIBUTE* pzFlat = nullptr;
  _AX_ATTRIBUTE* pzCurved = nullptr;
  ASSERT_EQ(ax_MarkVtxSurfGap(V(), F(kFlat), 0.25, adUvFlat, &pzFlat), 0);
  ASSERT_EQ(ax_MarkVtxSurfGap(V(), F(kCurved), 5e-5, adUvCurved, &pzCurved), 0);
  ASSERT_NE(pzFlat, nullptr);
  ASSERT_NE(pzCurved, nullptr);
  EXPECT_EQ(Id(pzCurved), Id(pzFlat) + 1) << "each mark takes the body's next attribute id";
  int iType = 0;
  ASSERT_EQ(ax_GetAttrType(pzFlat, &iType), 0);
  EXPECT_EQ(iType, kAxVertexSurfGapAttrType);
  EXPECT_EQ(ElementsOf(pzFlat), (std::vector<void*>{V(), F(kFlat)})) << "vertex first, then the face";

  const Lookup zFlat = Find(F(kFlat));
  EXPECT_EQ(zFlat.iStatus, 0);
  EXPECT_EQ(zFlat.bFound, 1);
  EXPECT_EQ(zFlat.dGap, 0.25);
  EXPECT_EQ(zFlat.adUv[0], adUvFlat[0]);
  EXPECT_EQ(zFlat.adUv[1], adUvFlat[1]);
  const Lookup zCurved = Find(F(kCurved));
  EXPECT_EQ(zCurved.bFound, 1);
  EXPECT_EQ(zCurved.dGap, 5e-5);
  EXPECT_EQ(zCurved.adUv[0], adUvCurved[0]);
  EXPECT_EQ(zCurved.adUv[1], adUvCurved[1]);
  const Lookup zBare = Find(F(kBare));
  EXPECT_EQ(zBare.iStatus, 0);
  EXPECT_EQ(zBare.bFound, 0);
  EXPECT_EQ(zBare.dGap, -7.0) << "outputs stay untouched without a mark";
  EXPECT_EQ(zBare.adUv[0], -7.0);

  int bFound = -1;
  EXPECT_EQ(ax_GetVertexSurfGap(V(), F(kFlat), &bFound, nullptr, nullptr), 0) << "outputs are optional";
  EXPECT_EQ(bFound, 1);

  ASSERT_EQ(ax_ClearVtxSurfGapAttr(V(), F(kFlat)), 0);
  EXPECT_EQ(Find(F(kFlat)).bFound, 0);
  EXPECT_EQ(Find(F(kCurved)).dGap, 5e-5);
  EXPECT_EQ(Uses(H(w.vecFaces[kFlat])), 0) << "the face's use went with the mark";
  ASSERT_EQ(ax_ClearVertexGapAttr(V()), 0);
  EXPECT_EQ(Find(F(kCurved)).bFound, 0);
  EXPECT_TRUE(Marks().empty());
}

TEST_F(GapMarks, OtherAttributeTypesArePassedOver) {
  // A foreign attribute related to the vertex and the face, in the mark's
  // order, comes first among the vertex's uses.
  const Ptr<kfc::KxmAttribute> pzOther = NewAttr(23);
  Relate(pzOther, w.vecVertices[0]);
  Relate(pzOther, w.vecFaces[kFlat]);
  const double adUv[2] = {0.5, 0.5};
  ASSERT_EQ(ax_MarkVtxSurfGap(V(), F(kFlat), 0.125, adUv, nullptr), 0);
  EXPECT_EQ(Find(F(kFlat)).dGap, 0.125);

  MoveVertex(0.5, 0.5, 2.0);
  ASSERT_EQ(ax_UpdateVertexGapAttr(V()), 0);
  EXPECT_EQ(Find(F(kFlat)).dGap, 2.0);
  ASSERT_EQ(ax_ClearVertexGapAttr(V()), 0);
  EXPECT_EQ(Find(F(kFlat)).bFound, 0);
  EXPECT_FALSE(pzOther->IsDeletedObject());
  EXPECT_EQ(Uses(H(w.vecVertices[0])), 1);
  EXPECT_EQ(Uses(pzOther), 2);
}

TEST_F(GapMarks, UpdateAfterTheVertexMovedRemeasuresFromTheStoredFoot) {
  const double adStaleFlat[2] = {0.0, 0.0};
  const double adStaleCurved[2] = {0.3, 0.6};
  _AX_ATTRIBUTE* pzFlat = nullptr;
  _AX_ATTRIBUTE* pzCurved = nullptr;
  ASSERT_EQ(ax_MarkVtxSurfGap(V(), F(kFlat), 0.0, adStaleFlat, &pzFlat), 0);
  ASSERT_EQ(ax_MarkVtxSurfGap(V(), F(kCurved), 0.0, adStaleCurved, &pzCurved), 0);
  kfc::KxmSmartPtr<kfc::KxmAttribute> pzOldFlat;
  kfc::KxmSmartPtr<kfc::KxmAttribute> pzOldCurved;
  ASSERT_EQ(ax_GetAttrYrf3Attribute(pzFlat, &pzOldFlat), 0);
  ASSERT_EQ(ax_GetAttrYrf3Attribute(pzCurved, &pzOldCurved), 0);
  const int iOldMax = Id(pzCurved);

  // The thread's own tolerances must come back after the model's were used.
  const double adCallerTol[2] = {2e-6, 1e-13};
  ASSERT_EQ(nfSetTol(adCallerTol, 3e-3), 0);
  MoveVertex(0.5, 0.25, 1.0);
  ASSERT_EQ(ax_UpdateVertexGapAttr(V()), 0);
  double adTol[2] = {0.0, 0.0};
  double dFit = 0.0;
  nfGetTol(adTol, &dFit);
  EXPECT_EQ(adTol[0], adCallerTol[0]);
  EXPECT_EQ(adTol[1], adCallerTol[1]);
  EXPECT_EQ(dFit, 3e-3);

  EXPECT_TRUE(pzOldFlat->IsDeletedObject());
  EXPECT_TRUE(pzOldCurved->IsDeletedObject());
  const std::vector<_AX_ATTRIBUTE*> vecMarks = Marks();
  ASSERT_EQ(vecMarks.size(), 2u);
  for (_AX_ATTRIBUTE* pzMark : vecMarks) EXPECT_GT(Id(pzMark), iOldMax) << "a new mark, a new id";

  struct Case { const char* what; int iFace; double dGap; double dU; double dV; };
  const Case cases[] = {
      {"flat: straight below", kFlat, 1.0, 0.5, 0.25},
      {"curved: the arch's crest", kCurved, 0.5, 0.5, 0.25},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const Lookup z = Find(F(k.iFace));
    ASSERT_EQ(z.bFound, 1);
    EXPECT_NEAR(z.dGap, k.dGap, kFootTol);
    EXPECT_NEAR(z.adUv[0], k.dU, kFootTol);
    EXPECT_NEAR(z.adUv[1], k.dV, kFootTol);
  }
}

TEST_F(GapMarks, UpdateDeletesMarksThatCannotBeRemeasured) {
  struct Case { const char* what; void* pSecond; };
  const Case cases[] = {
      {"second use on an edge", H(w.vecEdges[0])},
      {"face without surface geometry", F(kBare)},
  };
  const double adUv[2] = {0.5, 0.5};
  ASSERT_EQ(ax_MarkVtxSurfGap(V(), F(kFlat), 0.0, adUv, nullptr), 0);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    int iMax = 0;
    ASSERT_EQ(ax_GetMaxElementIndexOwner(w.pzBody, AX_ATTRIBUTE_TYPE, &iMax), 0);
    _AX_ATTRIBUTE* pzAttr = nullptr;
    ASSERT_EQ(ax_CreateAttribute(iMax + 1, kAxVertexSurfGapAttrType, w.pzBody, &pzAttr), 0);
    ASSERT_EQ(ax_AttachAttribute2(V(), pzAttr, 0), 0);
    ASSERT_EQ(ax_AttachAttribute2(k.pSecond, pzAttr, 0), 0);
    kfc::KxmSmartPtr<kfc::KxmAttribute> pzYrf3;
    ASSERT_EQ(ax_GetAttrYrf3Attribute(pzAttr, &pzYrf3), 0);

    EXPECT_EQ(ax_UpdateVertexGapAttr(V()), 0);
    EXPECT_TRUE(pzYrf3->IsDeletedObject());
    EXPECT_EQ(Marks().size(), 1u) << "the good mark stays";
    EXPECT_EQ(Find(F(kFlat)).bFound, 1);
  }
}

TEST_F(GapMarks, RefusalsAndAVertexWithoutMarks) {
  EXPECT_EQ(Find(F(kFlat)).bFound, 0);
  EXPECT_EQ(ax_ClearVertexGapAttr(V()), 0);
  EXPECT_EQ(ax_ClearVtxSurfGapAttr(V(), F(kFlat)), 0);
  EXPECT_EQ(ax_UpdateVertexGapAttr(V()), 0);

  const double adUv[2] = {0.0, 0.0};
  const Ptr<kfc::KxmBrepVertex> pzLone = w.Make<kfc::KxmBrepVertex>();
  _AX_ATTRIBUTE* pzAttr = reinterpret_cast<_AX_ATTRIBUTE*>(&pzAttr);
  struct Case { const char* what; int iStatus; int iExpected; };
  int bFound = 0;
  const Case cases[] = {
      {"mark: vertex outside any body",
       ax_MarkVtxSurfGap(static_cast<_AX_VERTEX*>(H(pzLone)), F(kFlat), 0.0, adUv, &pzAttr), 1},
      {"mark: no face", ax_MarkVtxSurfGap(V(), nullptr, 0.0, adUv, nullptr), 1},
      {"mark: no parameters", ax_MarkVtxSurfGap(V(), F(kFlat), 0.0, nullptr, nullptr), 1},
      {"lookup: no found flag", ax_GetVertexSurfGap(V(), F(kFlat), nullptr, nullptr, nullptr), 1},
      {"lookup: no vertex", ax_GetVertexSurfGap(nullptr, F(kFlat), &bFound, nullptr, nullptr), 11},
      {"clear all: no vertex", ax_ClearVertexGapAttr(nullptr), 1},
      {"clear one: no face", ax_ClearVtxSurfGapAttr(V(), nullptr), 1},
      {"update: no vertex", ax_UpdateVertexGapAttr(nullptr), 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    EXPECT_EQ(k.iStatus, k.iExpected);
  }
  EXPECT_EQ(pzAttr, nullptr) << "nothing handed out after a failure";
  EXPECT_TRUE(Marks().empty());
  EXPECT_TRUE(w.pzRep->GetCompRepScope()->GetAllAttribute().empty()) << "nothing created";
}

}  // namespace ax_MarkVtxSurfGap_test
