// The B-rep geometry companions and the trimmed edge and vertex in archives:
// which fields a file archive keeps, which only a memento (undo) keeps, the
// schemas whose trimmed edges carry no geometry status, and an undo step.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>

#include "geometry_core/nf_Surface.h"
#include "geometry_core/nw_Curve.h"
#include "kfc_model/KxmArchive.h"
#include "kfc_model/KxmArchiveTestObjects.h"
#include "kfc_model/KxmBrepCurve.h"
#include "kfc_model/KxmBrepEdge.h"
#include "kfc_model/KxmBrepLoop.h"
#include "kfc_model/KxmBrepPoint.h"
#include "kfc_model/KxmBrepSurface.h"
#include "kfc_model/KxmBrepTEdge.h"
#include "kfc_model/KxmBrepTVertex.h"
#include "kfc_model/KxmBrepUVGeom.h"
#include "kfc_model/KxmDocArchiveMapper.h"
#include "kfc_model/KxmGlobalFuncs.h"
#include "kfc_model/KxmModelSession.h"
#include "kfc_model/KxmUndoManager.h"
#include "kfc_utility/KxuMemFile.h"

namespace KxmBrepGeometryArchive_test {

using kfc::KfxCreateObject;
using kfc::KxmArchive;
using kfc::KxmBrepCurve;
using kfc::KxmBrepPoint;
using kfc::KxmBrepSurface;
using kfc::KxmBrepTEdge;
using kfc::KxmBrepTVertex;
using kfc::KxmBrepUVGeom;
using kfc::KxmSmartPtr;

NW_CURVE* MakeLine() {
  const double adPoints[8] = {0, 0, 0, 1, 1, 0, 0, 1};  // x y z w per point
  const double adKnots[4] = {0, 0, 1, 1};
  NW_CURVE* pzCurve = nullptr;
  EXPECT_EQ(nwStNURB2(2, 2, adPoints, adKnots, 3, 0, &pzCurve), 0);
  return pzCurve;
}

NF_SURFACE* MakePatch() {
  const double adPoints[16] = {0, 0, 0, 1, 0, 1, 0, 1, 1, 0, 0, 1, 1, 1, 1, 1};
  const double adKnots[4] = {0, 0, 1, 1};
  NF_SURFACE* pzSurface = nullptr;
  EXPECT_EQ(nfStNURB(2, 2, 2, 2, adPoints, adKnots, adKnots, &pzSurface), 0);
  return pzSurface;
}

class BrepGeometryArchive : public ::testing::Test {
 protected:
  template <class T>
  KxmSmartPtr<T> Make() const {
    return KfxCreateObject<T>(m_zSession.Family());
  }

  kxm_test::Bytes Store(const KxmSmartPtr<kfc::KxmObject>& pzTop, bool bRaw) const {
    kfc::KxuMemFile zFile(1024);
    {
      kfc::KxmDocArchiveMapper zMapper;
      const uint32_t nMode = KxmArchive::kModeStoring | (bRaw ? uint32_t{KxmArchive::kModeRaw} : 0u);
      KxmArchive ar(&zFile, nMode, &zMapper, m_zSession.Family(), 2, {}, 4096, !bRaw);
      ar << pzTop;
    }
    return kxm_test::FileBytes(zFile);
  }

  template <class T>
  KxmSmartPtr<T> Load(const kxm_test::Bytes& vecBytes, bool bRaw) const {
    kfc::KxuMemFile zFile(1024);
    kxm_test::FillFile(zFile, vecBytes);
    kfc::KxmDocArchiveMapper zMapper;
    const uint32_t nMode = KxmArchive::kModeLoading | (bRaw ? uint32_t{KxmArchive::kModeRaw} : 0u);
    KxmArchive ar(&zFile, nMode, &zMapper, m_zSession.Family(), 2, {}, 4096, false);
    KxmSmartPtr<T> pzRead;
    ar >> pzRead;
    return pzRead;
  }

  template <class T>
  KxmSmartPtr<T> RoundTrip(const KxmSmartPtr<T>& pzElement, bool bRaw) const {
    return Load<T>(Store(KxmSmartPtr<kfc::KxmObject>(pzElement.GetPointer()), bRaw), bRaw);
  }

  kxm_test::ArchiveSession m_zSession;
};

TEST_F(BrepGeometryArchive, NewElementsStartFromTheirDefaults) {
  const KxmSmartPtr<KxmBrepCurve> pzCurve = Make<KxmBrepCurve>();
  EXPECT_TRUE(pzCurve->GetCurve().IsEmpty());
  EXPECT_EQ(pzCurve->GetDegenerateFlag(), -1);
  EXPECT_EQ(pzCurve->GetModifyNumber(), 0);
  EXPECT_EQ(pzCurve->GetLengthType(), 0);
  EXPECT_EQ(pzCurve->GetLength(), -1.0);
  const KxmSmartPtr<KxmBrepTVertex> pzTVertex = Make<KxmBrepTVertex>();
  EXPECT_EQ(pzTVertex->GetEndMember(), -1);
  const KxmSmartPtr<KxmBrepTEdge> pzTEdge = Make<KxmBrepTEdge>();
  EXPECT_EQ(pzTEdge->GetDirectionFlag() | pzTEdge->GetBoundaryFlag() | pzTEdge->GetGeometryStatus() |
                pzTEdge->GetSeamFlag() | pzTEdge->GetReservedValue(0) | pzTEdge->GetReservedValue(1),
            0);
  const KxmSmartPtr<KxmBrepSurface> pzSurface = Make<KxmBrepSurface>();
  EXPECT_EQ(pzSurface->GetModifyNumber() | pzSurface->GetAllModifyNumber() | pzSurface->GetReservedValue(1), 0);
  EXPECT_THROW(pzSurface->GetReservedValue(2), kfc::KxuRuntimeError);
}

// Every field set away from its default, then stored: file archives keep the
// records, the coordinates, the degenerate flag, the end member and the three
// trimmed-edge values; mementos keep the modify numbers too; nothing keeps the
// reserved values or the length cache.
TEST_F(BrepGeometryArchive, FileAndMementoArchivesKeepWhatTheirFormCarries) {
  for (const bool bRaw : {false, true}) {
    SCOPED_TRACE(bRaw ? "memento archive" : "file archive");
    const int32_t iModify = bRaw ? 5 : 0;
    const int32_t iAll = bRaw ? 7 : 0;

    const KxmSmartPtr<KxmBrepSurface> pzSurface = Make<KxmBrepSurface>();
    pzSurface->ModifySurface().Attach(MakePatch());
    pzSurface->SetModifyNumber(5);
    pzSurface->SetAllModifyNumber(7);
    pzSurface->SetReservedValue(0, 9);
    const KxmSmartPtr<KxmBrepSurface> pzSurfaceRead = RoundTrip(pzSurface, bRaw);
    ASSERT_FALSE(pzSurfaceRead.IsNull());
    EXPECT_FALSE(pzSurfaceRead->GetSurface().IsEmpty());
    EXPECT_EQ(pzSurfaceRead->GetModifyNumber(), iModify);
    EXPECT_EQ(pzSurfaceRead->GetAllModifyNumber(), iAll);
    EXPECT_EQ(pzSurfaceRead->GetReservedValue(0), 0);

    const KxmSmartPtr<KxmBrepCurve> pzCurve = Make<KxmBrepCurve>();
    pzCurve->ModifyCurve().Attach(MakeLine());
    pzCurve->SetDegenerateFlag(1);
    pzCurve->SetModifyNumber(5);
    pzCurve->SetAllModifyNumber(7);
    pzCurve->SetReservedValue(1, 9);
    pzCurve->SetLengthType(2);
    pzCurve->SetLength(4.5);
    const KxmSmartPtr<KxmBrepCurve> pzCurveRead = RoundTrip(pzCurve, bRaw);
    ASSERT_FALSE(pzCurveRead.IsNull());
    EXPECT_FALSE(pzCurveRead->GetCurve().IsEmpty());
    EXPECT_EQ(pzCurveRead->GetDegenerateFlag(), 1);
    EXPECT_EQ(pzCurveRead->GetModifyNumber(), iModify);
    EXPECT_EQ(pzCurveRead->GetAllModifyNumber(), iAll);
    EXPECT_EQ(pzCurveRead->GetReservedValue(1), 0);
    EXPECT_EQ(pzCurveRead->GetLengthType(), 0);
    EXPECT_EQ(pzCurveRead->GetLength(), -1.0);

    const KxmSmartPtr<KxmBrepPoint> pzPoint = Make<KxmBrepPoint>();
    const double adPoint[3] = {1.25, -2.5, 1e-300};
    pzPoint->SetPoint(adPoint);
    pzPoint->SetModifyNumber(5);
    pzPoint->SetAllModifyNumber(7);
    pzPoint->SetReservedValue(0, 9);
    const KxmSmartPtr<KxmBrepPoint> pzPointRead = RoundTrip(pzPoint, bRaw);
    ASSERT_FALSE(pzPointRead.IsNull());
    EXPECT_TRUE(std::equal(adPoint, adPoint + 3, pzPointRead->GetPoint()));  // bit for bit
    EXPECT_EQ(pzPointRead->GetModifyNumber(), iModify);
    EXPECT_EQ(pzPointRead->GetAllModifyNumber(), iAll);
    EXPECT_EQ(pzPointRead->GetReservedValue(0), 0);

    const KxmSmartPtr<KxmBrepUVGeom> pzUVGeom = Make<KxmBrepUVGeom>();
    pzUVGeom->ModifyCurve(1).Attach(MakeLine());
    const KxmSmartPtr<KxmBrepUVGeom> pzUVGeomRead = RoundTrip(pzUVGeom, bRaw);
    ASSERT_FALSE(pzUVGeomRead.IsNull());
    EXPECT_TRUE(pzUVGeomRead->GetCurve(0).IsEmpty());
    EXPECT_FALSE(pzUVGeomRead->GetCurve(1).IsEmpty());

    const KxmSmartPtr<KxmBrepTVertex> pzTVertex = Make<KxmBrepTVertex>();
    pzTVertex->SetEndMember(2);
    pzTVertex->SetReservedValue(1, 9);
    const KxmSmartPtr<KxmBrepTVertex> pzTVertexRead = RoundTrip(pzTVertex, bRaw);
    ASSERT_FALSE(pzTVertexRead.IsNull());
    EXPECT_EQ(pzTVertexRead->GetEndMember(), 2);
    EXPECT_EQ(pzTVertexRead->GetReservedValue(1), 0);

    const KxmSmartPtr<KxmBrepTEdge> pzTEdge = Make<KxmBrepTEdge>();
    pzTEdge->SetDirectionFlag(-1);  // a negative value takes the long form of a compact count
    pzTEdge->SetBoundaryFlag(3);
    pzTEdge->SetGeometryStatus(1);
    pzTEdge->SetSeamFlag(1);
    pzTEdge->SetReservedValue(0, 9);
    const KxmSmartPtr<KxmBrepTEdge> pzTEdgeRead = RoundTrip(pzTEdge, bRaw);
    ASSERT_FALSE(pzTEdgeRead.IsNull());
    EXPECT_EQ(pzTEdgeRead->GetDirectionFlag(), -1);
    EXPECT_EQ(pzTEdgeRead->GetBoundaryFlag(), 3);
    EXPECT_EQ(pzTEdgeRead->GetGeometryStatus(), 1);
    EXPECT_EQ(pzTEdgeRead->GetSeamFlag(), 0);
    EXPECT_EQ(pzTEdgeRead->GetReservedValue(0), 0);
  }
}

TEST_F(BrepGeometryArchive, AnElementWithoutRecordComesBackWithout) {
  for (const bool bRaw : {false, true}) {
    SCOPED_TRACE(bRaw ? "memento archive" : "file archive");
    const KxmSmartPtr<KxmBrepCurve> pzRead = RoundTrip(Make<KxmBrepCurve>(), bRaw);
    ASSERT_FALSE(pzRead.IsNull());
    EXPECT_TRUE(pzRead->GetCurve().IsEmpty());
    EXPECT_EQ(pzRead->GetDegenerateFlag(), -1);
    const KxmSmartPtr<KxmBrepSurface> pzSurface = RoundTrip(Make<KxmBrepSurface>(), bRaw);
    ASSERT_FALSE(pzSurface.IsNull());
    EXPECT_TRUE(pzSurface->GetSurface().IsEmpty());
  }
}

// A file whose class table gives the trimmed edge an older schema: the
// geometry status is read only for schemas 41 to 49 and from 60 on. The file
// is written with the current schema and its class record patched; where the
// schema has no status, the reader leaves the written status byte to the end
// of the contents block, which skips it.
TEST_F(BrepGeometryArchive, OlderTrimmedEdgeSchemasCarryTheGeometryStatusOnlyFrom41To49) {
  const KxmSmartPtr<KxmBrepTEdge> pzTEdge = Make<KxmBrepTEdge>();
  pzTEdge->SetDirectionFlag(201);
  pzTEdge->SetBoundaryFlag(202);
  pzTEdge->SetGeometryStatus(203);
  const kxm_test::Bytes vecCurrent = Store(KxmSmartPtr<kfc::KxmObject>(pzTEdge.GetPointer()), false);

  const std::string strName = "KxmBrepTEdge";
  const auto itName = std::search(vecCurrent.begin(), vecCurrent.end(), strName.begin(), strName.end());
  ASSERT_NE(itName, vecCurrent.end());
  const auto nSchemaAt = static_cast<std::size_t>(itName - vecCurrent.begin()) - 2;
  ASSERT_EQ(vecCurrent[nSchemaAt], 60);  // one-byte schema, then the one-byte name length

  struct Case {
    uint8_t nSchema;
    bool bStatus;
  };
  for (const Case& k : {Case{40, false}, Case{41, true}, Case{45, true}, Case{49, true}, Case{50, false},
                        Case{55, false}, Case{59, false}, Case{62, true}}) {
    SCOPED_TRACE(std::to_string(k.nSchema));
    kxm_test::Bytes vecOld = vecCurrent;
    vecOld[nSchemaAt] = k.nSchema;
    const KxmSmartPtr<KxmBrepTEdge> pzRead = Load<KxmBrepTEdge>(vecOld, false);
    ASSERT_FALSE(pzRead.IsNull());
    EXPECT_EQ(pzRead->GetDirectionFlag(), 201);
    EXPECT_EQ(pzRead->GetBoundaryFlag(), 202);
    EXPECT_EQ(pzRead->GetGeometryStatus(), k.bStatus ? 203 : 0);
  }
}

// One undo step brings back every value the memento form carries.
TEST_F(BrepGeometryArchive, UndoRestoresTheArchivedValues) {
  const KxmSmartPtr<KxmBrepSurface> pzSurface = Make<KxmBrepSurface>();
  const KxmSmartPtr<KxmBrepCurve> pzCurve = Make<KxmBrepCurve>();
  const KxmSmartPtr<KxmBrepPoint> pzPoint = Make<KxmBrepPoint>();
  const KxmSmartPtr<KxmBrepTVertex> pzTVertex = Make<KxmBrepTVertex>();
  const KxmSmartPtr<KxmBrepTEdge> pzTEdge = Make<KxmBrepTEdge>();
  const KxmSmartPtr<KxmBrepUVGeom> pzUVGeom = Make<KxmBrepUVGeom>();
  kfc::KxmUndoManager& zManager = *m_zSession.m_pzSession->GetUndoManager();
  zManager.SetEnable(true);

  pzSurface->SetModifyNumber(3);
  pzSurface->SetAllModifyNumber(4);
  pzSurface->ModifySurface().Attach(MakePatch());
  pzCurve->SetDegenerateFlag(0);
  pzCurve->SetModifyNumber(3);
  pzCurve->SetAllModifyNumber(4);
  pzCurve->ModifyCurve().Attach(MakeLine());
  const double adPoint[3] = {1, 2, 3};
  pzPoint->SetPoint(adPoint);
  pzPoint->SetModifyNumber(3);
  pzPoint->SetAllModifyNumber(4);
  pzTVertex->SetEndMember(1);
  pzTEdge->SetDirectionFlag(1);
  pzTEdge->SetBoundaryFlag(2);
  pzTEdge->SetGeometryStatus(1);
  pzUVGeom->ModifyCurve(0).Attach(MakeLine());
  ASSERT_TRUE(zManager.AddUndoPoint(nullptr, false));
  ASSERT_TRUE(zManager.Undo(false, false, nullptr, nullptr));
  zManager.SetEnable(false);

  EXPECT_TRUE(pzSurface->GetSurface().IsEmpty());
  EXPECT_EQ(pzSurface->GetModifyNumber() | pzSurface->GetAllModifyNumber(), 0);
  EXPECT_TRUE(pzCurve->GetCurve().IsEmpty());
  EXPECT_EQ(pzCurve->GetDegenerateFlag(), -1);
  EXPECT_EQ(pzCurve->GetModifyNumber() | pzCurve->GetAllModifyNumber(), 0);
  EXPECT_EQ(pzPoint->GetPoint()[2], 0.0);
  EXPECT_EQ(pzPoint->GetModifyNumber() | pzPoint->GetAllModifyNumber(), 0);
  EXPECT_EQ(pzTVertex->GetEndMember(), -1);
  EXPECT_EQ(pzTEdge->GetDirectionFlag() | pzTEdge->GetBoundaryFlag() | pzTEdge->GetGeometryStatus(), 0);
  EXPECT_TRUE(pzUVGeom->GetCurve(0).IsEmpty());
}

TEST_F(BrepGeometryArchive, TrimmedEdgeRemovalsLeaveWhatTheyDoNotName) {
  const KxmSmartPtr<KxmBrepTEdge> pzTEdge = Make<KxmBrepTEdge>();
  pzTEdge->RemoveUVGeom();  // nothing set: nothing to do
  pzTEdge->RemoveFromEdge();
  EXPECT_TRUE(pzTEdge->GetUVGeom().IsNull());

  const KxmSmartPtr<kfc::KxmBrepEdge> pzEdge = Make<kfc::KxmBrepEdge>();
  const KxmSmartPtr<kfc::KxmBrepLoop> pzLoop = Make<kfc::KxmBrepLoop>();
  pzLoop->AddTEdge(pzTEdge);
  pzEdge->AddTEdge(pzTEdge);
  pzTEdge->SetUVGeom(Make<KxmBrepUVGeom>());
  pzTEdge->RemoveFromEdge();
  EXPECT_TRUE(pzTEdge->GetEdge().IsNull());
  EXPECT_EQ(pzEdge->GetTEdgeRing().GetSize(), 0u);
  EXPECT_EQ(pzTEdge->GetLoop().GetPointer(), pzLoop.GetPointer());
  EXPECT_FALSE(pzTEdge->GetUVGeom().IsNull());
  pzTEdge->RemoveUVGeom();
  EXPECT_TRUE(pzTEdge->GetUVGeom().IsNull());
}

}  // namespace KxmBrepGeometryArchive_test
