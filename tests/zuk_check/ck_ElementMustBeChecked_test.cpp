// The must-be-checked gate: modification numbers against the baseline, error
// records already carried, and the curve and surface restrictions.
#include "zuk_check/ck_ElementMustBeChecked.h"

#include <gtest/gtest.h>

#include <omp.h>

#include <string>
#include <vector>

#include "kfc_model/KfxElementProperty.h"
#include "support/BrepWorld.h"
#include "zuk_access/ax_GetInstanceData.h"
#include "zuk_access/ax_SetCurveDisplayData.h"
#include "zuk_access/ax_SetPointData.h"
#include "zuk_access/ax_SetVolumeData.h"
#include "zuk_check/ch_CheckOptionFlags.h"
#include "zuk_check/ck_ElementMustBeCheckedByRestriction.h"
#include "zuk_check/ck_GetElementError.h"
#include "zuk_element/ax_AttachAttribute.h"
#include "zuk_element/ax_CreateAttribute.h"
#include "zuk_element/ax_HandleElemGeometryOrigin.h"
#include "zuk_utility/ax_free.h"

namespace ck_ElementMustBeChecked_test {

using test::BrepWorld;

/// Puts the baseline and the restriction flags back to their start-up values.
struct GateSettingsGuard {
  ~GateSettingsGuard() {
    ax_SetCheckedModifyNum(-1);
    ch_SetFlagRestrictionForCurve(0);
    ch_SetFlagRestrictionForSurface(0);
    ch_SetFlagCheckOnlyShowElement(0);
    ch_SetFlagCheckOnlyElemWithGeomOrigin(0);
    ch_SetFlagCheckIn3dIfUvEmpty(0);
    ch_SetFlagCheckOnlyShowBody(0);
  }
};

/// A square face whose parts carry distinct modification numbers:
/// vertex 0: 2 + point 3; edge 0: 4 + curve 3; TSur: 1 + surface 1;
/// face 6. The other edges and vertices stay at 0.
class MustBeChecked : public ::testing::Test {
 protected:
  void SetUp() override {
    sq.aVertices[0]->SetModifyNumber(2);
    sq.aVertices[0]->GetPoint()->SetModifyNumber(3);
    sq.aEdges[0]->SetModifyNumber(4);
    sq.aEdges[0]->GetCurve()->SetModifyNumber(3);
    sq.pzTSur->SetModifyNumber(1);
    sq.pzTSur->GetSurface()->SetModifyNumber(1);
    sq.pzFace->SetModifyNumber(6);
  }
  /// A record of the category attached to the element.
  void Record(void* pElement, int iCategory) {
    _AX_ATTRIBUTE* pzAttr = nullptr;
    ASSERT_EQ(ax_CreateAttribute(++iNextId, iCategory, w.pzBody, &pzAttr), 0);
    ASSERT_EQ(ax_AttachAttribute(pElement, pzAttr), 0);
  }
  static int Must(void* pElement, int iCategory, int bUseCategory) {
    int bMust = -1;
    EXPECT_EQ(ck_ElementMustBeChecked2(pElement, iCategory, bUseCategory, &bMust), 0);
    return bMust;
  }

  GateSettingsGuard zGuard;
  BrepWorld w;
  BrepWorld::Square sq = w.MakeSquare({{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}});
  int iNextId = 0;
};

TEST_F(MustBeChecked, ElementCountsAsModifiedOnlyAboveTheBaseline) {
  // Each element's number is the largest baseline that still admits it, less
  // one: the face looks through its curves, the loop only at its face.
  struct Case {
    const char* what;
    void* pElement;
    int iFlag;
  };
  const Case cases[] = {
      {"vertex: own + point", BrepWorld::Handle(sq.aVertices[0]), 5},
      {"edge: own + curve", BrepWorld::Handle(sq.aEdges[0]), 7},
      {"TSur: own + surface", BrepWorld::Handle(sq.pzTSur), 2},
      {"parameter curve: its edge's", BrepWorld::Handle(sq.aUvcs[0]), 7},
      {"parameter curve: its face's", BrepWorld::Handle(sq.aUvcs[1]), 6},
      {"face: its largest curve", BrepWorld::Handle(sq.pzFace), 7},
      {"loop: its face's own", BrepWorld::Handle(sq.pzLoop), 6},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    ax_SetCheckedModifyNum(-1);
    EXPECT_EQ(Must(k.pElement, 0, 0), 1);
    ax_SetCheckedModifyNum(k.iFlag - 1);
    EXPECT_EQ(Must(k.pElement, 0, 0), 1);
    ax_SetCheckedModifyNum(k.iFlag);
    EXPECT_EQ(Must(k.pElement, 0, 0), 0) << "checked since its last modification";
    int bMust = -1;
    EXPECT_EQ(ck_ElementMustBeChecked(k.pElement, &bMust), 0);
    EXPECT_EQ(bMust, 0);
  }
  // The TSur's own number reaches its parameter curves too.
  sq.pzTSur->GetSurface()->SetModifyNumber(10);
  ax_SetCheckedModifyNum(10);
  EXPECT_EQ(Must(BrepWorld::Handle(sq.aUvcs[1]), 0, 0), 1);
  EXPECT_EQ(Must(BrepWorld::Handle(sq.pzFace), 0, 0), 1);
}

TEST_F(MustBeChecked, ErrorRecordsOfTheCategoryKeepAnElementOut) {
  Record(BrepWorld::Handle(sq.pzTSur), 138);
  Record(BrepWorld::Handle(sq.aEdges[0]), 106);
  Record(BrepWorld::Handle(sq.pzFace), 107);
  struct Case {
    const char* what;
    void* pElement;
    int iCategory;
    int bUseCategory;
    int bMust;
  };
  const Case cases[] = {
      {"own record", BrepWorld::Handle(sq.pzTSur), 138, 1, 0},
      {"own record, switch off", BrepWorld::Handle(sq.pzTSur), 138, 0, 1},
      {"record of another category", BrepWorld::Handle(sq.pzTSur), 139, 1, 1},
      {"curve whose edge has one", BrepWorld::Handle(sq.aUvcs[0]), 106, 1, 0},
      {"curve of another edge", BrepWorld::Handle(sq.aUvcs[1]), 106, 1, 1},
      {"curve whose face has one", BrepWorld::Handle(sq.aUvcs[1]), 107, 1, 0},
      {"loop whose face has one", BrepWorld::Handle(sq.pzLoop), 107, 1, 0},
      {"vertex of an edge that has one", BrepWorld::Handle(sq.aVertices[0]), 106, 1, 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    EXPECT_EQ(Must(k.pElement, k.iCategory, k.bUseCategory), k.bMust);
  }
  int bMust = -1;
  EXPECT_EQ(ck_ElementMustBeChecked(BrepWorld::Handle(sq.pzTSur), &bMust), 0);
  EXPECT_EQ(bMust, 1) << "the short form names no category";
}

TEST_F(MustBeChecked, CurveAndSurfaceRestrictions) {
  const auto pzWire = w.AddEdge(sq.aVertices[0], sq.aVertices[2]);
  const auto pzBareTSur = w.AddTSur();
  struct Case {
    const char* what;
    int iCurveMode;
    int iSurfaceMode;
    void* pElement;
    int iCategory;
    int bMust;
  };
  const Case cases[] = {
      {"curve 1: edge with curves", 1, 0, BrepWorld::Handle(sq.aEdges[0]), 100, 0},
      {"curve 1: wire edge", 1, 0, BrepWorld::Handle(pzWire), 100, 1},
      {"curve 2: wire edge", 2, 0, BrepWorld::Handle(pzWire), 186, 0},
      {"curve 2: edge with curves", 2, 0, BrepWorld::Handle(sq.aEdges[0]), 133, 1},
      {"curve 1: category without it", 1, 0, BrepWorld::Handle(sq.aEdges[0]), 102, 1},
      {"surface 1: TSur with a face", 0, 1, BrepWorld::Handle(sq.pzTSur), 138, 0},
      {"surface 1: TSur without", 0, 1, BrepWorld::Handle(pzBareTSur), 138, 1},
      {"surface 2: TSur without", 0, 2, BrepWorld::Handle(pzBareTSur), 165, 0},
      {"surface 2: category without it", 0, 2, BrepWorld::Handle(pzBareTSur), 146, 1},
      {"surface 1: no category", 0, 1, BrepWorld::Handle(sq.pzTSur), 0, 1},
      {"surface 1: an edge", 0, 1, BrepWorld::Handle(sq.aEdges[0]), 138, 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    ASSERT_EQ(ch_SetFlagRestrictionForCurve(k.iCurveMode), 0);
    ASSERT_EQ(ch_SetFlagRestrictionForSurface(k.iSurfaceMode), 0);
    int bAdmitted = -1;
    EXPECT_EQ(ck_ElementMustBeCheckedByRestriction(k.pElement, k.iCategory, &bAdmitted), 0);
    EXPECT_EQ(bAdmitted, k.bMust);
    EXPECT_EQ(Must(k.pElement, k.iCategory, 0), k.bMust);
  }
}

TEST_F(MustBeChecked, OnlyShownElements) {
  ASSERT_EQ(ch_SetFlagCheckOnlyShowElement(1), 0);
  const auto pzHiddenTSur = w.AddTSur();
  pzHiddenTSur->GetSurface()->SetIntegerProperty("$Display", 0);
  const auto pzShownTSur = w.AddTSur();
  const auto pzWire = w.AddEdge(sq.aVertices[1], sq.aVertices[3]);
  // A hidden curve or point still shows through a shown face or edge.
  ASSERT_EQ(ax_SetCurveDispAttr(BrepWorld::Handle(sq.aEdges[0]->GetCurve()), 1, 0), 0);
  ASSERT_EQ(ax_SetPointDispAttr(BrepWorld::Handle(sq.aVertices[0]->GetPoint()), 1, 0), 0);
  struct Case {
    const char* what;
    void* pElement;
    int bShown;
    int bShownInHiddenVolume;
  };
  const Case cases[] = {
      {"face", BrepWorld::Handle(sq.pzFace), 1, 0},
      {"loop", BrepWorld::Handle(sq.pzLoop), 1, 0},
      {"parameter curve", BrepWorld::Handle(sq.aUvcs[2]), 1, 0},
      {"TSur with a face", BrepWorld::Handle(sq.pzTSur), 1, 0},
      {"shell", BrepWorld::Handle(w.pzShell), 1, 0},
      {"edge with a hidden curve", BrepWorld::Handle(sq.aEdges[0]), 1, 0},
      {"edge without faces", BrepWorld::Handle(pzWire), 1, 1},
      {"edge with a shown curve", BrepWorld::Handle(sq.aEdges[1]), 1, 1},
      {"vertex with a hidden point, one edge shown", BrepWorld::Handle(sq.aVertices[0]), 1, 1},
      {"TSur without faces, hidden surface", BrepWorld::Handle(pzHiddenTSur), 0, 0},
      {"TSur without faces", BrepWorld::Handle(pzShownTSur), 1, 1},
  };
  EXPECT_EQ(Must(BrepWorld::Handle(pzHiddenTSur), 0, 0), 0);
  EXPECT_EQ(Must(BrepWorld::Handle(pzShownTSur), 0, 0), 1);
  for (const int bVolumeShown : {1, 0}) {
    ASSERT_EQ(ax_SetVolDispAttr(BrepWorld::Handle(w.pzVolume), 1, bVolumeShown), 0);
    for (const Case& k : cases) {
      SCOPED_TRACE(std::string(k.what) + (bVolumeShown != 0 ? "" : ", volume hidden"));
      // Shells have no modification number: ask the restriction alone.
      int bAdmitted = -1;
      EXPECT_EQ(ck_ElementMustBeCheckedByRestriction(k.pElement, 0, &bAdmitted), 0);
      EXPECT_EQ(bAdmitted, bVolumeShown != 0 ? k.bShown : k.bShownInHiddenVolume);
    }
  }
}

TEST_F(MustBeChecked, OnlyElementsWithAGeometryOrigin) {
  ASSERT_EQ(ch_SetFlagCheckOnlyElemWithGeomOrigin(1), 0);
  const char* const kOrigin = "$GeometryOrigin";
  // Edges 0..2 come from origins 1, 2, 3, edge 3 from none; of the curves 0
  // carries 1, 2 carries 3 and 3 carries 2.
  for (int k = 0; k < 3; ++k) sq.aEdges[k]->SetIntegerProperty(kOrigin, k + 1);
  sq.aUvcs[0]->SetIntegerProperty(kOrigin, 1);
  sq.aUvcs[2]->SetIntegerProperty(kOrigin, 3);
  sq.aUvcs[3]->SetIntegerProperty(kOrigin, 2);
  sq.pzTSur->SetIntegerProperty(kOrigin, 2);
  const auto pzBareTSur = w.AddTSur();
  const auto pzLoneVertex = w.AddVertex({5, 5, 5});
  w.AddEdge(pzLoneVertex, w.AddVertex({6, 5, 5}));
  struct Case {
    const char* what;
    void* pElement;
    int iCategory;
    int bIn3dIfUvEmpty;
    int bWanted;
  };
  const Case cases[] = {
      {"edge without origin", BrepWorld::Handle(sq.aEdges[3]), 102, 0, 0},
      {"edge of origin 3, any category", BrepWorld::Handle(sq.aEdges[2]), 102, 0, 1},
      {"edge of origin 3, 100", BrepWorld::Handle(sq.aEdges[2]), 100, 0, 0},
      {"edge of origin 3, 100, no curve of 1 or 2", BrepWorld::Handle(sq.aEdges[2]), 100, 1, 1},
      {"edge of origin 2, 100", BrepWorld::Handle(sq.aEdges[1]), 100, 0, 1},
      {"edge of origin 2, 114 wants 1", BrepWorld::Handle(sq.aEdges[1]), 114, 0, 0},
      {"edge of origin 1, 118", BrepWorld::Handle(sq.aEdges[0]), 118, 0, 1},
      {"edge of origin 3, 149", BrepWorld::Handle(sq.aEdges[2]), 149, 0, 0},
      {"106: every curve of 1 or 2", BrepWorld::Handle(sq.aEdges[0]), 106, 0, 0},
      {"106: a curve without origin", BrepWorld::Handle(sq.aEdges[1]), 106, 0, 1},
      {"106: edge of origin 3", BrepWorld::Handle(sq.aEdges[2]), 106, 0, 0},
      {"190: untagged edge, curve of 2", BrepWorld::Handle(sq.aEdges[3]), 190, 0, 1},
      {"190: curve of 3", BrepWorld::Handle(sq.aEdges[2]), 190, 0, 0},
      {"curve without origin", BrepWorld::Handle(sq.aUvcs[1]), 102, 0, 0},
      {"curve of 3, any category", BrepWorld::Handle(sq.aUvcs[2]), 102, 0, 1},
      {"curve of 3, 149", BrepWorld::Handle(sq.aUvcs[2]), 149, 0, 0},
      {"105: untagged curve, edge of 2", BrepWorld::Handle(sq.aUvcs[1]), 105, 0, 1},
      {"105: edge without origin", BrepWorld::Handle(sq.aUvcs[3]), 105, 0, 0},
      {"TSur of 2", BrepWorld::Handle(sq.pzTSur), 138, 0, 1},
      {"TSur of 2, 115 wants 1", BrepWorld::Handle(sq.pzTSur), 115, 0, 0},
      {"TSur without origin", BrepWorld::Handle(pzBareTSur), 138, 0, 0},
      {"loop, 109", BrepWorld::Handle(sq.pzLoop), 109, 0, 0},
      {"loop, 111, an edge without origin", BrepWorld::Handle(sq.pzLoop), 111, 0, 0},
      {"loop, other category", BrepWorld::Handle(sq.pzLoop), 110, 0, 1},
      {"face, 101", BrepWorld::Handle(sq.pzFace), 101, 0, 0},
      {"face, other category", BrepWorld::Handle(sq.pzFace), 102, 0, 1},
      {"205: vertex on a tagged edge", BrepWorld::Handle(sq.aVertices[0]), 205, 0, 1},
      {"205: vertex on untagged edges", BrepWorld::Handle(pzLoneVertex), 205, 0, 0},
      {"vertex, other category", BrepWorld::Handle(pzLoneVertex), 102, 0, 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    ASSERT_EQ(ch_SetFlagCheckIn3dIfUvEmpty(k.bIn3dIfUvEmpty), 0);
    int bAdmitted = -1;
    EXPECT_EQ(ck_ElementMustBeCheckedByRestriction(k.pElement, k.iCategory, &bAdmitted), 0);
    EXPECT_EQ(bAdmitted, k.bWanted);
  }
  ASSERT_EQ(ch_SetFlagCheckIn3dIfUvEmpty(0), 0);
  // Every edge of the loop from origin 1 or 2.
  sq.aEdges[2]->SetIntegerProperty(kOrigin, 1);
  sq.aEdges[3]->SetIntegerProperty(kOrigin, 2);
  EXPECT_EQ(Must(BrepWorld::Handle(sq.pzLoop), 111, 0), 1);

  int bExist = -1;
  int iOrigin = 0;
  EXPECT_EQ(ax_GetTSurGeometryOrigin(BrepWorld::Handle(sq.pzFace), &bExist, &iOrigin), 99) << "a face has none";
  EXPECT_EQ(ax_GetTSurGeometryOrigin(BrepWorld::Handle(pzBareTSur), &bExist, &iOrigin), 0);
  EXPECT_EQ(bExist, 0);
  EXPECT_EQ(iOrigin, -1);
}

TEST_F(MustBeChecked, Failures) {
  const auto pzLoneTSur = w.Make<kfc::KxmBrepTSurface>();
  struct Case {
    const char* what;
    void* pElement;
    int iStatus;
  };
  const Case cases[] = {
      {"no element", nullptr, 11},
      {"shell: no modification number", BrepWorld::Handle(w.pzShell), 21},
      {"volume", BrepWorld::Handle(w.pzVolume), 21},
      {"TSur without surface", BrepWorld::Handle(pzLoneTSur), 21},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    int bMust = -1;
    EXPECT_EQ(ck_ElementMustBeChecked2(k.pElement, 138, 1, &bMust), k.iStatus);
    EXPECT_EQ(bMust, 0);
  }
  EXPECT_EQ(ck_ElementMustBeChecked2(BrepWorld::Handle(sq.pzTSur), 138, 1, nullptr), 1);
}

TEST_F(MustBeChecked, GetElementErrorTellsAndHandsOverTheRecords) {
  void* const pTSur = BrepWorld::Handle(sq.pzTSur);
  Record(pTSur, 220);
  Record(pTSur, 220);
  int bHas = -1;
  int nAttr = -1;
  _AX_ATTRIBUTE** apzAttr = nullptr;
  ASSERT_EQ(ck_GetElementError(pTSur, 220, &bHas, &nAttr, &apzAttr), 0);
  EXPECT_EQ(bHas, 1);
  EXPECT_EQ(nAttr, 2);
  ASSERT_NE(apzAttr, nullptr);
  EXPECT_NE(apzAttr[0], apzAttr[1]);
  ax_free(&apzAttr);

  ASSERT_EQ(ck_GetElementError(pTSur, 100, &bHas, &nAttr, nullptr), 0);
  EXPECT_EQ(bHas, 0);
  EXPECT_EQ(nAttr, 0);
  for (const int iType : {99, 221}) {
    SCOPED_TRACE(iType);
    bHas = -1;
    EXPECT_EQ(ck_GetElementError(pTSur, iType, &bHas, nullptr, nullptr), 2);
    EXPECT_EQ(bHas, 0);
  }
  EXPECT_EQ(ck_GetElementError(pTSur, 138, nullptr, nullptr, nullptr), 1);
}

TEST_F(MustBeChecked, GeometryRecordsByModificationAlone) {
  void* const pPoint = BrepWorld::Handle(sq.aVertices[0]->GetPoint());
  void* const pCurve = BrepWorld::Handle(sq.aEdges[0]->GetCurve());
  void* const pSurface = BrepWorld::Handle(sq.pzTSur->GetSurface());
  for (const auto& [iBaseline, aiWanted] : {std::pair<int, std::vector<int>>{-1, {1, 1, 1}},
                                            {1, {1, 1, 0}},
                                            {3, {0, 0, 0}}}) {
    SCOPED_TRACE(iBaseline);
    ax_SetCheckedModifyNum(iBaseline);
    std::vector<int> vecMust(3, -1);
    EXPECT_EQ(ck_PointMustBeChecked(static_cast<_AX_POINT*>(pPoint), &vecMust[0]), 0);
    EXPECT_EQ(ck_CurveMustBeChecked(static_cast<_AX_CURVE*>(pCurve), &vecMust[1]), 0);
    EXPECT_EQ(ck_SurfaceMustBeChecked(static_cast<_AX_SURFACE*>(pSurface), &vecMust[2]), 0);
    EXPECT_EQ(vecMust, aiWanted);
  }
  int bMust = -1;
  EXPECT_EQ(ck_CurveMustBeChecked(nullptr, &bMust), 1);
  EXPECT_EQ(ck_SurfaceMustBeChecked(static_cast<_AX_SURFACE*>(pSurface), nullptr), 1);
  EXPECT_EQ(ck_SurfaceMustBeChecked(static_cast<_AX_SURFACE*>(BrepWorld::Handle(sq.pzFace)), &bMust), 2)
      << "not a surface record";
}

/// Hides an instance through its display attribute.
void HideInstance(_AX_INSTANCE* pzInstance) {
  kfc::KxmSmartPtr<kfc::KxmOccInst> pzOccInst;
  ASSERT_EQ(ax_GetInstanceYrf3OccInst(pzInstance, &pzOccInst), 0);
  kfc::KxmSmartPtr<kfc::KxmElement> pzTarget =
      pzOccInst.IsNull() ? kfc::KxmSmartPtr<kfc::KxmElement>(static_cast<kfc::KxmElement*>(pzInstance->GetObject()))
                         : kfc::KxmSmartPtr<kfc::KxmElement>(pzOccInst);
  kfc::KfxSetElementIntegerProperty(pzTarget, "$Display", 0);
}

TEST_F(MustBeChecked, OnlyShownBodies) {
  int bMust = -1;
  ASSERT_EQ(ck_BodyMustBeChecked(w.pzBody, &bMust), 0);
  EXPECT_EQ(bMust, 1) << "flag off";
  ASSERT_EQ(ch_SetFlagCheckOnlyShowBody(1), 0);
  ASSERT_EQ(ck_BodyMustBeChecked(w.pzBody, &bMust), 0);
  EXPECT_EQ(bMust, 1) << "a body without instances";

  // The body placed in an assembly A, which a top assembly places.
  _AX_ASSEMBLY* const pzTop = w.zWorld.NewAssembly();
  _AX_ASSEMBLY* const pzA = w.zWorld.NewAssembly(false);
  _AX_INSTANCE* const pzPlaceA = w.zWorld.Place(pzTop, pzA);
  _AX_INSTANCE* const pzPlaceBody = w.zWorld.Place(pzA, w.pzBody);
  ASSERT_EQ(ck_BodyMustBeChecked(w.pzBody, &bMust), 0);
  EXPECT_EQ(bMust, 1);
  HideInstance(pzPlaceA);
  ASSERT_EQ(ck_BodyMustBeChecked(w.pzBody, &bMust), 0);
  EXPECT_EQ(bMust, 0) << "hidden through the assembly that holds it";
  // A second, shown placement in the top assembly shows the body again.
  w.zWorld.Place(pzTop, w.pzBody);
  ASSERT_EQ(ck_BodyMustBeChecked(w.pzBody, &bMust), 0);
  EXPECT_EQ(bMust, 1);
  (void)pzPlaceBody;
  EXPECT_EQ(ck_BodyMustBeChecked(w.pzBody, nullptr), 1);
}

// The checks ask on worker threads; the answers only read the model.
TEST_F(MustBeChecked, SameAnswersOnOneAndEightThreads) {
  ASSERT_EQ(ch_SetFlagRestrictionForCurve(1), 0);
  ASSERT_EQ(ch_SetFlagCheckOnlyShowElement(1), 0);
  ASSERT_EQ(ch_SetFlagCheckOnlyShowBody(1), 0);
  Record(BrepWorld::Handle(sq.aEdges[1]), 100);
  Record(BrepWorld::Handle(sq.pzFace), 106);
  std::vector<void*> vecElement = {BrepWorld::Handle(sq.pzFace), BrepWorld::Handle(sq.pzLoop),
                                   BrepWorld::Handle(sq.pzTSur)};
  for (int k = 0; k < 4; ++k) {
    vecElement.push_back(BrepWorld::Handle(sq.aEdges[k]));
    vecElement.push_back(BrepWorld::Handle(sq.aVertices[k]));
    vecElement.push_back(BrepWorld::Handle(sq.aUvcs[k]));
  }
  const int aiCategory[] = {0, 100, 101, 102, 106, 113, 138, 165};
  const int nCategory = static_cast<int>(std::size(aiCategory));
  const int nQuestion = static_cast<int>(vecElement.size()) * nCategory;
  auto fAsk = [&](int nThread) {
    std::vector<int> vecAnswer(static_cast<std::size_t>(nQuestion) * 2 + 2, -7);
#pragma omp parallel for num_threads(nThread) schedule(dynamic, 1)
    for (int q = 0; q < nQuestion; ++q) {
      void* const pElement = vecElement[static_cast<std::size_t>(q / nCategory)];
      int bMust = -1;
      const int iStatus = ck_ElementMustBeChecked2(pElement, aiCategory[q % nCategory], 1, &bMust);
      vecAnswer[static_cast<std::size_t>(2 * q)] = iStatus;
      vecAnswer[static_cast<std::size_t>(2 * q + 1)] = bMust;
    }
    int bBody = -1;
    vecAnswer[vecAnswer.size() - 2] = ck_BodyMustBeChecked(w.pzBody, &bBody);
    vecAnswer[vecAnswer.size() - 1] = bBody;
    return vecAnswer;
  };
  const std::vector<int> vecOne = fAsk(1);
  int nAdmitted = 0, nExcluded = 0;
  for (int q = 0; q < nQuestion; ++q) {
    ASSERT_EQ(vecOne[static_cast<std::size_t>(2 * q)], 0) << q;
    (vecOne[static_cast<std::size_t>(2 * q + 1)] == 1 ? nAdmitted : nExcluded) += 1;
  }
  EXPECT_GT(nAdmitted, 0);
  EXPECT_GT(nExcluded, 0);
  EXPECT_EQ(fAsk(8), vecOne);
  EXPECT_EQ(fAsk(8), vecOne);
}

}  // namespace ck_ElementMustBeChecked_test
