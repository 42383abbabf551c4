// Geometry getters of curves, edges, TSurs, faces and UV curves on a square
// face: lent records are the element's own, copies are independent, flags and
// stored values read as kept, and the refusals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nf_Surface.h"
#include "geometry_core/nw_Curve.h"
#include "kfc_model/KxmBrepUVGeom.h"
#include "support/BrepWorld.h"
#include "support/ErTestSupport.h"
#include "support/SurfaceFixtures.h"
#include "zuk_access/ax_GetCurveData.h"
#include "zuk_access/ax_GetEdgeData.h"
#include "zuk_access/ax_GetFaceData.h"
#include "zuk_access/ax_GetSurfaceData.h"
#include "zuk_access/ax_GetTSurData.h"
#include "zuk_access/ax_GetUVCrvData.h"
#include "zuk_access/ax_GetUVGeomData.h"

namespace ax_GeometryGetters_test {

using test::BrepWorld;
using H = kfc::KxmObjectHeader*;

template <class T>
H Of(const kfc::KxmSmartPtr<T>& p) {
  return BrepWorld::Handle(p);
}

// The geometry core's calculation tolerances (model length, parameter).
constexpr double kTol[2] = {1e-6, 1e-9};

class SquareGeometry : public ::testing::Test {
 protected:
  void SetUp() override {
    erSetLogMode(1);
    sq.pzTSur->GetSurface()->ModifySurface().Attach(test::UnitPlaneSurface());
  }
  void TearDown() override {
    erClear();
    erSetLogMode(0);
  }
  H Edge(int k) const { return Of(sq.aEdges[k]); }
  H Curve(int k) const { return Of(sq.aEdges[k]->GetCurve()); }
  H Uvc(int k) const { return Of(sq.aUvcs[k]); }

  test::ScopedErrorRecord zErrors;
  BrepWorld w;
  BrepWorld::Square sq = w.MakeSquare({{{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}}});
};

TEST_F(SquareGeometry, PointerFormsLendTheElementsOwnRecords) {
  const NW_CURVE* const pzHeld = sq.aEdges[1]->GetCurve()->GetCurve().Get();
  const NF_SURFACE* const pzSurface = sq.pzTSur->GetSurface()->GetSurface().Get();
  NW_CURVE* pzCurve = nullptr;
  ASSERT_EQ(ax_GetCurveGeometryPtr(Curve(1), &pzCurve), 0);
  EXPECT_EQ(pzCurve, pzHeld);
  pzCurve = nullptr;
  ASSERT_EQ(ax_GetEdgeGeometryPtr(Edge(1), &pzCurve), 0);
  EXPECT_EQ(pzCurve, pzHeld);
  pzCurve = nullptr;
  ASSERT_EQ(ax_getcrv(Edge(1), &pzCurve), 0);
  EXPECT_EQ(pzCurve, pzHeld);
  pzCurve = nullptr;
  ASSERT_EQ(ax_GetUvc3DCurveGeometryPtr(Uvc(1), &pzCurve), 0);
  EXPECT_EQ(pzCurve, pzHeld);

  NF_SURFACE* pzGot = nullptr;
  ASSERT_EQ(ax_GetFaceSurfGeometryPtr(Of(sq.pzFace), &pzGot), 0);
  EXPECT_EQ(pzGot, pzSurface);
  pzGot = nullptr;
  ASSERT_EQ(ax_GetTSurGeometryPtr(Of(sq.pzTSur), &pzGot), 0);
  EXPECT_EQ(pzGot, pzSurface);
  pzGot = nullptr;
  ASSERT_EQ(ax_GetUvcSurfaceGeometryPtr(Uvc(2), &pzGot), 0);
  EXPECT_EQ(pzGot, pzSurface);
  EXPECT_TRUE(test::PopAllMessages().empty());

  H pzTSur = nullptr;
  ASSERT_EQ(ax_GetSurfTSur(Of(sq.pzTSur->GetSurface()), &pzTSur), 0);
  EXPECT_EQ(pzTSur, Of(sq.pzTSur));
  ASSERT_EQ(ax_GetSurfTSur(Of(w.Make<kfc::KxmBrepSurface>()), &pzTSur), 0);
  EXPECT_EQ(pzTSur, nullptr);
  EXPECT_EQ(ax_GetSurfTSur(Of(sq.pzTSur), &pzTSur), 99);
}

TEST_F(SquareGeometry, CopyFormsHandOutIndependentRecords) {
  NW_CURVE* pzFirst = nullptr;
  NW_CURVE* pzSecond = nullptr;
  ASSERT_EQ(ax_CopyCurveGeometry(Curve(0), &pzFirst), 0);
  ASSERT_EQ(ax_CopyEdgeGeometry(Edge(0), &pzSecond), 0);
  NW_CURVE* pzThird = nullptr;
  ASSERT_EQ(ax_GetUvc3DCurveGeometry(Uvc(0), &pzThird), 0);
  const NW_CURVE* const pzHeld = sq.aEdges[0]->GetCurve()->GetCurve().Get();
  ASSERT_NE(pzFirst, nullptr);
  EXPECT_NE(pzFirst, pzHeld);
  EXPECT_NE(pzFirst, pzSecond);
  EXPECT_NE(pzThird, pzHeld);
  nwFreNbs(&pzFirst);
  nwFreNbs(&pzThird);
  // The element's record and the other copy are intact.
  double adEnd[3] = {0, 0, 0};
  ASSERT_EQ(ax_GetCurveEndPoint(kTol, Curve(0), adEnd), 0);
  EXPECT_NEAR(adEnd[0], 2.0, kTol[0]);
  EXPECT_EQ(pzSecond->ncpnt, pzHeld->ncpnt);
  nwFreNbs(&pzSecond);

  NF_SURFACE* pzSurface = nullptr;
  ASSERT_EQ(ax_CopyFaceSurfGeometry(Of(sq.pzFace), &pzSurface), 0);
  ASSERT_NE(pzSurface, nullptr);
  EXPECT_NE(pzSurface, sq.pzTSur->GetSurface()->GetSurface().Get());
  nfFreNbf(&pzSurface);
  ASSERT_EQ(ax_GetUvcSurfaceGeometry(Uvc(0), &pzSurface), 0);
  ASSERT_NE(pzSurface, nullptr);
  nfFreNbf(&pzSurface);
  // A surface without record copies as none.
  const auto pzEmpty = w.Make<kfc::KxmBrepSurface>();
  pzSurface = test::UnitPlaneSurface();
  NF_SURFACE* const pzKept = pzSurface;
  ASSERT_EQ(ax_CopySurfGeometry(Of(pzEmpty), &pzSurface), 0);
  EXPECT_EQ(pzSurface, nullptr);
  NF_SURFACE* pzFree = pzKept;
  nfFreNbf(&pzFree);
}

TEST_F(SquareGeometry, EndPointsTypeAndOpenClosedFlagOfTheCurveRecord) {
  double adStart[3] = {-1, -1, -1}, adEnd[3] = {-1, -1, -1};
  ASSERT_EQ(ax_GetCurveStartPoint(kTol, Curve(1), adStart), 0);
  ASSERT_EQ(ax_GetCurveEndPoint(kTol, Curve(1), adEnd), 0);
  const double adWantStart[3] = {2, 0, 0}, adWantEnd[3] = {2, 2, 0};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(adStart[i], adWantStart[i], kTol[0]);
    EXPECT_NEAR(adEnd[i], adWantEnd[i], kTol[0]);
  }
  const NW_CURVE* const pzHeld = sq.aEdges[1]->GetCurve()->GetCurve().Get();
  int32_t iValue = -99;
  ASSERT_EQ(ax_GetCurveType(Curve(1), &iValue), 0);
  EXPECT_EQ(iValue, pzHeld->type);
  ASSERT_EQ(ax_GetEdgeCurveType(Edge(1), &iValue), 0);
  EXPECT_EQ(iValue, pzHeld->type);
  ASSERT_EQ(ax_GetCurveOpnCls(Curve(1), &iValue), 0);
  EXPECT_EQ(iValue, pzHeld->clsflg);

  // A curve without record.
  const auto pzBare = w.Make<kfc::KxmBrepCurve>();
  EXPECT_EQ(ax_GetCurveType(Of(pzBare), &iValue), 3);
  EXPECT_EQ(ax_GetCurveOpnCls(Of(pzBare), &iValue), 3);
  EXPECT_EQ(ax_GetCurveStartPoint(kTol, Of(pzBare), adStart), 1);
  EXPECT_EQ(ax_GetCurveEndPoint(kTol, nullptr, adStart), 1);
  NW_CURVE* pzCopy = nullptr;
  EXPECT_NE(ax_CopyCurveGeometry(Of(pzBare), &pzCopy), 0);
  EXPECT_EQ(pzCopy, nullptr);
  const std::vector<std::string> vecLines = test::PopAllMessages();
  EXPECT_TRUE(test::HasLine(vecLines, "ax_GetCurveType|3|NULL pointer"));
  EXPECT_TRUE(test::HasLine(vecLines, "ax_GetCurveStartPoint|1|ax_GetCurveGeometryPtr Error"));
}

TEST_F(SquareGeometry, DegenerateFlagAndStoredLength) {
  kfc::KxmBrepCurve& zCurve = *sq.aEdges[2]->GetCurve();
  struct Case {
    int32_t iStored;
    int32_t iWant;
  };
  for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{5, -1}, Case{-1, -1}}) {
    SCOPED_TRACE(c.iStored);
    zCurve.SetDegenerateFlag(c.iStored);
    int32_t iValue = -99;
    ASSERT_EQ(ax_GetCurveDegenFlag(Curve(2), &iValue), 0);
    EXPECT_EQ(iValue, c.iWant);
    iValue = -99;
    ASSERT_EQ(ax_GetUvcCurveDegenFlag(Uvc(2), &iValue), 0);
    EXPECT_EQ(iValue, c.iWant);
  }
  double dLength = 0;
  int32_t iType = -99;
  ASSERT_EQ(ax_GetCurveLength(Curve(2), &dLength), 0);
  ASSERT_EQ(ax_GetCurveLengthType(Curve(2), &iType), 0);
  EXPECT_EQ(dLength, -1.0);  // the stored "none", not a computed value
  EXPECT_EQ(iType, 0);
  zCurve.SetLength(2.0);
  zCurve.SetLengthType(2);
  ASSERT_EQ(ax_GetCurveLength(Curve(2), &dLength), 0);
  ASSERT_EQ(ax_GetCurveLengthType(Curve(2), &iType), 0);
  EXPECT_EQ(dLength, 2.0);
  EXPECT_EQ(iType, 2);
}

TEST_F(SquareGeometry, MeshesAndApproximationFlagsReadAsStored) {
  _AX_MESH zMesh{};
  _AX_MESH* pzMesh = &zMesh;
  ASSERT_EQ(ax_GetFaceMesh(Of(sq.pzFace), &pzMesh), 0);
  EXPECT_EQ(pzMesh, nullptr);
  sq.pzFace->SetMeshData(&zMesh);
  sq.pzTSur->SetMeshData(&zMesh);
  ASSERT_EQ(ax_GetFaceMesh(Of(sq.pzFace), &pzMesh), 0);
  EXPECT_EQ(pzMesh, &zMesh);
  pzMesh = nullptr;
  ASSERT_EQ(ax_GetTSurMesh(Of(sq.pzTSur), &pzMesh), 0);
  EXPECT_EQ(pzMesh, &zMesh);
  // The face and TSur do not own a stack mesh: hand it back before they go.
  sq.pzFace->SetMeshData(nullptr);
  sq.pzTSur->SetMeshData(nullptr);

  sq.pzTSur->SetApproximationFlag(7);
  int32_t iValue = 0;
  ASSERT_EQ(ax_GetTSurApxFlag(Of(sq.pzTSur), &iValue), 0);
  EXPECT_EQ(iValue, 7);
  EXPECT_EQ(ax_GetTSurApxFlag(nullptr, &iValue), 99);
  EXPECT_EQ(ax_GetTSurApxFlag(Of(sq.pzTSur), nullptr), 99);
}

TEST_F(SquareGeometry, UvGeometryByStatus) {
  const kfc::KxmSmartPtr<kfc::KxmBrepTEdge>& pzUvc = sq.aUvcs[3];
  int32_t iStatus = -1;
  NW_CURVE* pzCurve = reinterpret_cast<NW_CURVE*>(0x1);
  // Status 0: nothing to hand out, nothing reported.
  ASSERT_EQ(ax_GetUvc2DCurveGeometryPtr(Uvc(3), &iStatus, &pzCurve), 0);
  EXPECT_EQ(iStatus, 0);
  EXPECT_EQ(pzCurve, nullptr);
  EXPECT_TRUE(test::PopAllMessages().empty());
  // Status 1 without a UV geometry element.
  pzUvc->SetGeometryStatus(1);
  EXPECT_EQ(ax_GetUvc2DCurveGeometryPtr(Uvc(3), &iStatus, &pzCurve), 4);
  EXPECT_EQ(ax_GetUvcUVGeomDataPtr(Uvc(3), &iStatus, nullptr, nullptr), 4);
  EXPECT_TRUE(test::HasLine(test::PopAllMessages(), "ax_GetUvc2DCurveGeometryPtr|4|NULL pointer"));

  // With a 2D curve and no 3D curve.
  const auto pzUvg = w.Make<kfc::KxmBrepUVGeom>();
  pzUvg->ModifyCurve(0).Attach(BrepWorld::Line({0, 0, 0}, {0, 1, 0}));
  pzUvc->SetUVGeom(pzUvg);
  ASSERT_EQ(ax_GetUvc2DCurveGeometryPtr(Uvc(3), &iStatus, &pzCurve), 0);
  EXPECT_EQ(iStatus, 1);
  EXPECT_EQ(pzCurve, pzUvg->GetCurve(0).Get());
  NW_CURVE* pz2D = nullptr;
  NW_CURVE* pz3D = reinterpret_cast<NW_CURVE*>(0x1);
  ASSERT_EQ(ax_GetUvcUVGeomDataPtr(Uvc(3), &iStatus, &pz2D, &pz3D), 0);
  EXPECT_EQ(pz2D, pzUvg->GetCurve(0).Get());
  EXPECT_EQ(pz3D, nullptr);
  NW_CURVE* pzCopy = nullptr;
  ASSERT_EQ(ax_CopyUvc2DCurveGeometry(Uvc(3), &iStatus, &pzCopy), 0);
  ASSERT_NE(pzCopy, nullptr);
  EXPECT_NE(pzCopy, pzUvg->GetCurve(0).Get());
  nwFreNbs(&pzCopy);

  // A UV geometry without 2D curve fails its validation; nothing is handed out.
  pzUvg->ModifyCurve(0).Attach(nullptr);
  EXPECT_NE(ax_CopyUvc2DCurveGeometry(Uvc(3), &iStatus, &pzCopy), 0);
  EXPECT_EQ(pzCopy, nullptr);
}

TEST_F(SquareGeometry, Refusals) {
  NW_CURVE* pzCurve = nullptr;
  NF_SURFACE* pzSurface = nullptr;
  int32_t iValue = 0;
  int32_t iStatus = 0;
  const auto pzBareEdge = w.Make<kfc::KxmBrepEdge>();
  const auto pzLoneFace = w.Make<kfc::KxmBrepFace>();
  const auto pzLoneUvc = w.Make<kfc::KxmBrepTEdge>();
  sq.pzTSur->AddTEdgeForZukInternalUse(pzLoneUvc);
  struct Case {
    const char* acWhat;
    int iGot;
    int iWant;
  };
  const Case aCases[] = {
      {"curve ptr, null curve", ax_GetCurveGeometryPtr(nullptr, &pzCurve), 1},
      {"curve ptr, null output", ax_GetCurveGeometryPtr(Curve(0), nullptr), 2},
      {"curve ptr, edge handle", ax_GetCurveGeometryPtr(Edge(0), &pzCurve), 99},
      {"degenerate flag, null curve", ax_GetCurveDegenFlag(nullptr, &iValue), 1},
      {"degenerate flag, null output", ax_GetCurveDegenFlag(Curve(0), nullptr), 2},
      {"length, null output", ax_GetCurveLength(Curve(0), nullptr), 2},
      {"length, edge handle", ax_GetCurveLength(Edge(0), nullptr), 99},
      {"edge ptr, null edge", ax_GetEdgeGeometryPtr(nullptr, &pzCurve), 1},
      {"edge ptr, null output", ax_GetEdgeGeometryPtr(Edge(0), nullptr), 2},
      {"edge ptr, edge without curve", ax_GetEdgeGeometryPtr(Of(pzBareEdge), &pzCurve), 1},
      {"edge ptr, curve handle", ax_GetEdgeGeometryPtr(Curve(0), &pzCurve), 99},
      {"edge type, edge without curve", ax_GetEdgeCurveType(Of(pzBareEdge), &iValue), 2},
      {"edge apx flag, null output", ax_GetEdgeApxFlag(Edge(0), nullptr), 2},
      {"TSur ptr, null output", ax_GetTSurGeometryPtr(Of(sq.pzTSur), nullptr), 2},
      {"surface ptr, null surface", ax_GetSurfGeometryPtr(nullptr, &pzSurface), 99},
      {"face ptr, null face", ax_GetFaceSurfGeometryPtr(nullptr, &pzSurface), 1},
      {"face ptr, face without TSur", ax_GetFaceSurfGeometryPtr(Of(pzLoneFace), &pzSurface), 1},
      {"face mesh, null output", ax_GetFaceMesh(Of(sq.pzFace), nullptr), 2},
      {"UV curve in no loop", ax_GetUvcSurfaceGeometryPtr(Of(pzLoneUvc), &pzSurface), 3},
      {"UV 2D, null status", ax_GetUvc2DCurveGeometryPtr(Uvc(0), nullptr, &pzCurve), 2},
      {"UV 2D, null output", ax_GetUvc2DCurveGeometryPtr(Uvc(0), &iStatus, nullptr), 3},
      {"UV data, null UV curve", ax_GetUvcUVGeomDataPtr(nullptr, &iStatus, nullptr, nullptr), 1},
      {"UV 3D, null output", ax_GetUvc3DCurveGeometryPtr(Uvc(0), nullptr), 2},
      {"UV degenerate, null UV curve", ax_GetUvcCurveDegenFlag(nullptr, &iValue), 1},
      {"UVG ptr, null UV geometry", ax_GetUvgGeometryPtr(nullptr, &pzCurve), 1},
      {"UVG 3D, null output", ax_GetUvg3DGeometryPtr(Of(w.Make<kfc::KxmBrepUVGeom>()), nullptr), 2},
  };
  for (const Case& c : aCases) {
    SCOPED_TRACE(c.acWhat);
    EXPECT_EQ(c.iGot, c.iWant);
  }
  EXPECT_EQ(pzCurve, nullptr);
  EXPECT_EQ(pzSurface, nullptr);
  const std::vector<std::string> vecLines = test::PopAllMessages();
  EXPECT_TRUE(test::HasLine(vecLines, "ax_GetEdgeGeometryPtr|1|ax_GetCurveGeometryPtr"));
  EXPECT_TRUE(test::HasLine(vecLines, "ax_GetEdgeCurveType|2|ax_GetCurveType Error"));
  EXPECT_TRUE(test::HasLine(vecLines, "ax_GetFaceSurfGeometryPtr|1|ax_GetTSurGeometryPtr"));
  EXPECT_TRUE(test::HasLine(vecLines, "ax_GetUvcSurfaceGeometryPtr|3|NULL pointer"));
  EXPECT_TRUE(test::HasLine(vecLines, "ax_GetUvgGeometryPtr|1|NULL pointer"));
}

}  // namespace ax_GeometryGetters_test
