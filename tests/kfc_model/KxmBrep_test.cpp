// B-rep topology of the data model: a unit cube under a component
// representation, walked, archived and loaded back; ring operations, edge ends,
// deletion and the back net.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "kfc_model/KxmArchive.h"
#include "kfc_model/KxmArchiveTestObjects.h"
#include "kfc_model/KxmBrepCurve.h"
#include "kfc_model/KxmBrepEdge.h"
#include "kfc_model/KxmBrepFace.h"
#include "kfc_model/KxmBrepLoop.h"
#include "kfc_model/KxmBrepPoint.h"
#include "kfc_model/KxmBrepShell.h"
#include "kfc_model/KxmBrepSurface.h"
#include "kfc_model/KxmBrepTEdge.h"
#include "kfc_model/KxmBrepTFace.h"
#include "kfc_model/KxmBrepTSurface.h"
#include "kfc_model/KxmBrepTVertex.h"
#include "kfc_model/KxmBrepVisitor.h"
#include "kfc_model/KxmBrepVertex.h"
#include "kfc_model/KxmBrepVolume.h"
#include "kfc_model/KxmCompRep.h"
#include "kfc_model/KxmCompRepScope.h"
#include "kfc_model/KxmDocArchiveMapper.h"
#include "kfc_model/KxmGlobalFuncs.h"
#include "kfc_model/SetBackNetVisitor.h"
#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuMemFile.h"
#include "kfc_utility/KxuRaisedCondition.h"

namespace KxmBrep_test {

using kfc::KfxCreateObject;
using kfc::KxmArchive;
using kfc::KxmBrepEdge;
using kfc::KxmBrepFace;
using kfc::KxmBrepLoop;
using kfc::KxmBrepPoint;
using kfc::KxmBrepShell;
using kfc::KxmBrepSurface;
using kfc::KxmBrepTEdge;
using kfc::KxmBrepTFace;
using kfc::KxmBrepTSurface;
using kfc::KxmBrepTVertex;
using kfc::KxmBrepVertex;
using kfc::KxmBrepVolume;
using kfc::KxmCompRep;
using kfc::KxmCompRepScope;
using kfc::KxmSmartPtr;

// Counts the hook calls of one walk and records the vertex positions in walk order.
struct CountingVisitor : kfc::KxmBrepVisitor {
  int nShells = 0, nTFaces = 0, nFaces = 0, nLoops = 0, nTEdges = 0, nEdges = 0, nVertices = 0, nTSurfaces = 0;
  std::vector<double> vecPoints;
  bool bCutFaces = false;
  bool OnVisitShell(const KxmSmartPtr<KxmBrepShell>&) override { return ++nShells, true; }
  bool OnVisitTFace(const KxmSmartPtr<KxmBrepTFace>&) override { return ++nTFaces, true; }
  bool OnVisitFace(const KxmSmartPtr<KxmBrepFace>&) override { return ++nFaces, !bCutFaces; }
  bool OnVisitTSurface(const KxmSmartPtr<KxmBrepTSurface>&) override { return ++nTSurfaces, true; }
  bool OnVisitLoop(const KxmSmartPtr<KxmBrepLoop>&) override { return ++nLoops, true; }
  bool OnVisitTEdge(const KxmSmartPtr<KxmBrepTEdge>&) override { return ++nTEdges, true; }
  bool OnVisitEdge(const KxmSmartPtr<KxmBrepEdge>&) override { return ++nEdges, true; }
  bool OnVisitVertex(const KxmSmartPtr<KxmBrepVertex>&) override { return ++nVertices, true; }
  bool OnVisitPoint(const KxmSmartPtr<KxmBrepPoint>& pzPoint) override {
    vecPoints.insert(vecPoints.end(), pzPoint->GetPoint(), pzPoint->GetPoint() + 3);
    return true;
  }
};

CountingVisitor Walk(const KxmSmartPtr<KxmBrepVolume>& pzVolume, bool bSharedOnce) {
  CountingVisitor zVisitor;
  zVisitor.m_bVisitSharedOnce = bSharedOnce;
  zVisitor.VisitUpToDown(pzVolume.GetPointer());
  return zVisitor;
}

class Brep : public ::testing::Test {
 protected:
  template <class T>
  KxmSmartPtr<T> Make() const {
    KxmSmartPtr<T> p = KfxCreateObject<T>(m_zSession.Family());
    EXPECT_FALSE(p.IsNull());
    return p;
  }
  KxmSmartPtr<KxmBrepLoop> MakeLoop(int32_t iType) const {
    KxmSmartPtr<KxmBrepLoop> p = Make<KxmBrepLoop>();
    p->SetLoopType(iType);
    return p;
  }

  // A unit cube: 8 vertices at the corners (bit 0 x, bit 1 y, bit 2 z), 12
  // edges, 6 faces with one outer loop of 4 T-edges each and a trimmed surface
  // each, one shell, one volume. With bScopeFirst the volume is in pzScope
  // before anything hangs below it; otherwise after the whole cube is built.
  KxmSmartPtr<KxmBrepVolume> MakeCube(const KxmSmartPtr<KxmCompRepScope>& pzScope, bool bScopeFirst) const {
    const KxmSmartPtr<KxmBrepVolume> pzVolume = Make<KxmBrepVolume>();
    if (bScopeFirst && !pzScope.IsNull()) pzScope->AddChildElement(pzVolume);
    const KxmSmartPtr<KxmBrepShell> pzShell = Make<KxmBrepShell>();
    pzVolume->AddShell(pzShell);
    std::vector<KxmSmartPtr<KxmBrepVertex>> vecVertices;
    for (int i = 0; i < 8; ++i) {
      vecVertices.push_back(Make<KxmBrepVertex>());
      const KxmSmartPtr<KxmBrepPoint> pzPoint = Make<KxmBrepPoint>();
      const double adPoint[3] = {double(i & 1), double((i >> 1) & 1), double((i >> 2) & 1)};
      pzPoint->SetPoint(adPoint);
      vecVertices.back()->SetPoint(pzPoint);
    }
    // Faces by their corner cycles; an edge is made by its first use.
    const int aaiFaces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    std::vector<std::pair<int, KxmSmartPtr<KxmBrepEdge>>> vecEdges;
    auto edgeOf = [&](int a, int b) {
      const int iKey = a < b ? a * 8 + b : b * 8 + a;
      for (const auto& zEntry : vecEdges)
        if (zEntry.first == iKey) return zEntry.second;
      const KxmSmartPtr<KxmBrepEdge> pzEdge = Make<KxmBrepEdge>();
      pzEdge->SetCurve(Make<kfc::KxmBrepCurve>());
      pzEdge->SetStartVertex(vecVertices[a]);
      pzEdge->SetEndVertex(vecVertices[b]);
      vecEdges.emplace_back(iKey, pzEdge);
      return pzEdge;
    };
    for (const auto& aiCorners : aaiFaces) {
      const KxmSmartPtr<KxmBrepFace> pzFace = Make<KxmBrepFace>();
      const KxmSmartPtr<KxmBrepTFace> pzTFace = Make<KxmBrepTFace>();
      pzShell->AddTFace(pzTFace);
      pzFace->AddTFace(pzTFace);
      const KxmSmartPtr<KxmBrepTSurface> pzTSurface = Make<KxmBrepTSurface>();
      pzTSurface->SetSurface(Make<KxmBrepSurface>());
      pzTSurface->AddFace(pzFace);
      const KxmSmartPtr<KxmBrepLoop> pzLoop = MakeLoop(KxmBrepLoop::kOuterLoop);
      pzFace->SetOuterLoop(pzLoop);
      for (int k = 0; k < 4; ++k) {
        const KxmSmartPtr<KxmBrepTEdge> pzTEdge = Make<KxmBrepTEdge>();
        pzLoop->AddTEdge(pzTEdge);
        edgeOf(aiCorners[k], aiCorners[(k + 1) % 4])->AddTEdge(pzTEdge);
      }
    }
    if (!bScopeFirst && !pzScope.IsNull()) pzScope->AddChildElement(pzVolume);
    return pzVolume;
  }

  static std::vector<uint64_t> BackNetCounts(KxmCompRepScope& zScope) {
    return {zScope.GetVolumeList().GetSize(), zScope.GetShellList().GetSize(), zScope.GetFaceList().GetSize(),
            zScope.GetTSurfaceList().GetSize(), zScope.GetLoopList().GetSize(), zScope.GetEdgeList().GetSize(),
            zScope.GetVertexList().GetSize()};
  }

  KxmSmartPtr<KxmCompRep> MakeRep() const {
    const KxmSmartPtr<KxmCompRep> pzRep = Make<KxmCompRep>();
    return pzRep;
  }

  kxm_test::Bytes Store(const KxmSmartPtr<KxmCompRep>& pzRep) const {
    kfc::KxuMemFile zFile(1024);
    {
      kfc::KxmDocArchiveMapper zMapper;
      KxmArchive ar(&zFile, KxmArchive::kModeStoring, &zMapper, m_zSession.Family(), 2, {}, 4096, true);
      ar << pzRep;
    }
    return kxm_test::FileBytes(zFile);
  }

  KxmSmartPtr<KxmCompRep> Load(const kxm_test::Bytes& vecBytes) const {
    kfc::KxuMemFile zFile(1024);
    kxm_test::FillFile(zFile, vecBytes);
    kfc::KxmDocArchiveMapper zMapper;
    KxmArchive ar(&zFile, KxmArchive::kModeLoading, &zMapper, m_zSession.Family(), 2, {}, 4096, false);
    KxmSmartPtr<KxmCompRep> pzRep;
    ar >> pzRep;
    return pzRep;
  }

  static KxmSmartPtr<KxmBrepVolume> OnlyVolume(const KxmSmartPtr<KxmCompRep>& pzRep) {
    auto& zChildren = pzRep->GetCompRepScope()->GetChildElementRUH();
    EXPECT_EQ(zChildren.GetSize(), 1u);
    return KxmSmartPtr<KxmBrepVolume>(dynamic_cast<KxmBrepVolume*>((*zChildren.Begin()).GetPointer()));
  }

  kxm_test::ArchiveSession m_zSession;
};

const std::vector<uint64_t> kCubeCounts = {1, 1, 6, 6, 6, 12, 8};

TEST_F(Brep, CubeBuiltUnderARepresentationFillsTheBackNet) {
  {
    const KxmSmartPtr<KxmCompRep> pzRep = MakeRep();
    const KxmSmartPtr<KxmCompRepScope> pzScope = pzRep->GetCompRepScope();
    const KxmSmartPtr<KxmBrepVolume> pzVolume = MakeCube(pzScope, true);
    ASSERT_EQ(BackNetCounts(*pzScope), kCubeCounts);
    // Every element answers its representation through the back net.
    const KxmSmartPtr<KxmBrepTEdge> pzTEdge = (*pzScope->GetLoopList().Begin())->GetTEdgeRing().GetFirstRUH()->GetObject();
    EXPECT_EQ(pzTEdge->FindBelongingCompRep().GetPointer(), pzRep.GetPointer());
    EXPECT_EQ(pzTEdge->GetEdge()->GetStartTVertex()->FindBelongingCompRepScope().GetPointer(), pzScope.GetPointer());
  }
  {
    // Built first and then put into the scope: the whole topology follows the volume.
    const KxmSmartPtr<KxmCompRep> pzRep = MakeRep();
    const KxmSmartPtr<KxmCompRepScope> pzScope = pzRep->GetCompRepScope();
    const KxmSmartPtr<KxmBrepVolume> pzVolume = MakeCube(pzScope, false);
    EXPECT_EQ(BackNetCounts(*pzScope), kCubeCounts);
  }
}

TEST_F(Brep, BackNetWalkMovesACubeBetweenRepresentationsOnce) {
  const KxmSmartPtr<KxmCompRep> pzRepA = MakeRep();
  const KxmSmartPtr<KxmCompRep> pzRepB = MakeRep();
  const KxmSmartPtr<KxmBrepVolume> pzVolume = MakeCube(pzRepA->GetCompRepScope(), true);
  EXPECT_FALSE(kfc::SetBackNetVisitor::Run(pzVolume.GetPointer(), pzRepA->GetCompRepScope().GetPointer()));

  struct CountingB : kfc::SetBackNetVisitor {
    using SetBackNetVisitor::SetBackNetVisitor;
    int nEdgeVisits = 0, nVertexVisits = 0;
    bool OnVisitEdge(const KxmSmartPtr<KxmBrepEdge>& p) override {
      ++nEdgeVisits;
      return SetBackNetVisitor::OnVisitEdge(p);
    }
    bool OnVisitVertex(const KxmSmartPtr<KxmBrepVertex>& p) override {
      ++nVertexVisits;
      return SetBackNetVisitor::OnVisitVertex(p);
    }
  } zMove(pzRepB->GetCompRepScope().GetPointer());
  zMove.VisitUpToDown(pzVolume.GetPointer());
  EXPECT_TRUE(zMove.HasMoved());
  EXPECT_EQ(BackNetCounts(*pzRepB->GetCompRepScope()), kCubeCounts);
  EXPECT_EQ(BackNetCounts(*pzRepA->GetCompRepScope()), std::vector<uint64_t>(7, 0));
  // Each edge is reached through both of its uses but moved, and walked below, once.
  EXPECT_EQ(zMove.nEdgeVisits, 24);
  EXPECT_EQ(zMove.nVertexVisits, 24);
}

TEST_F(Brep, CubeWalkVisitsSharedElementsOncePerWalkOrOncePerUse) {
  const KxmSmartPtr<KxmBrepVolume> pzVolume = MakeCube(nullptr, true);
  const CountingVisitor zOnce = Walk(pzVolume, true);
  EXPECT_EQ(zOnce.nShells, 1);
  EXPECT_EQ(zOnce.nTFaces, 6);
  EXPECT_EQ(zOnce.nFaces, 6);
  EXPECT_EQ(zOnce.nTSurfaces, 6);
  EXPECT_EQ(zOnce.nLoops, 6);
  EXPECT_EQ(zOnce.nTEdges, 24);
  EXPECT_EQ(zOnce.nEdges, 12);
  EXPECT_EQ(zOnce.nVertices, 8);
  const CountingVisitor zPerUse = Walk(pzVolume, false);
  EXPECT_EQ(zPerUse.nEdges, 24);
  EXPECT_EQ(zPerUse.nVertices, 48);

  CountingVisitor zCut;
  zCut.bCutFaces = true;
  zCut.VisitUpToDown(pzVolume.GetPointer());
  EXPECT_EQ(zCut.nTFaces, 6);
  EXPECT_EQ(zCut.nLoops + zCut.nEdges + zCut.nVertices + zCut.nTSurfaces, 0);
}

TEST_F(Brep, CubeComesBackFromTheArchiveEqual) {
  const KxmSmartPtr<KxmCompRep> pzRep = MakeRep();
  const KxmSmartPtr<KxmBrepVolume> pzVolume = MakeCube(pzRep->GetCompRepScope(), true);
  pzVolume->GetShellRing().GetFirstRUH()->GetObject()->SetClosureCode(0);
  const CountingVisitor zBefore = Walk(pzVolume, true);

  const KxmSmartPtr<KxmCompRep> pzRead = Load(Store(pzRep));
  ASSERT_FALSE(pzRead.IsNull());
  const KxmSmartPtr<KxmBrepVolume> pzReadVolume = OnlyVolume(pzRead);
  ASSERT_FALSE(pzReadVolume.IsNull());
  const CountingVisitor zAfter = Walk(pzReadVolume, true);
  EXPECT_EQ(zAfter.nEdges, zBefore.nEdges);
  EXPECT_EQ(zAfter.nVertices, zBefore.nVertices);
  EXPECT_EQ(zAfter.nTEdges, zBefore.nTEdges);
  EXPECT_EQ(zAfter.vecPoints, zBefore.vecPoints);  // same rings in the same order
  EXPECT_EQ(BackNetCounts(*pzRead->GetCompRepScope()), kCubeCounts);
  const KxmSmartPtr<KxmBrepShell> pzShell = pzReadVolume->GetShellRing().GetFirstRUH()->GetObject();
  EXPECT_EQ(pzShell->GetClosureCode(), 0);
  const KxmSmartPtr<KxmBrepFace> pzFace = pzShell->GetTFaceRing().GetFirstRUH()->GetObject()->GetFace();
  EXPECT_FALSE(pzFace->GetOuterLoop().IsNull());
  EXPECT_FALSE(pzFace->GetTSurface().IsNull());
  EXPECT_FALSE(pzFace->GetTSurface()->GetSurface().IsNull());
  const KxmSmartPtr<KxmBrepEdge> pzEdge = pzFace->GetOuterLoop()->GetTEdgeRing().GetFirstRUH()->GetObject()->GetEdge();
  EXPECT_EQ(pzEdge->GetStartTVertex()->GetEndMember(), 1);
  EXPECT_EQ(pzEdge->GetEndTVertex()->GetEndMember(), 2);
  EXPECT_FALSE(pzEdge->GetCurve().IsNull());
}

TEST_F(Brep, ModifyNumbersTravelInMementoArchivesOnly) {
  for (const bool bRaw : {false, true}) {
    SCOPED_TRACE(bRaw ? "memento archive" : "file archive");
    const KxmSmartPtr<KxmBrepFace> pzFace = Make<KxmBrepFace>();
    pzFace->SetModifyNumber(5);
    pzFace->SetAllModifyNumber(7);
    const uint32_t nRaw = bRaw ? uint32_t{KxmArchive::kModeRaw} : 0u;
    kfc::KxuMemFile zFile(1024);
    {
      kfc::KxmDocArchiveMapper zMapper;
      KxmArchive ar(&zFile, KxmArchive::kModeStoring | nRaw, &zMapper, m_zSession.Family(), 2, {}, 4096, false);
      ar << pzFace;
    }
    zFile.OnSeek(0, 0);
    kfc::KxmDocArchiveMapper zMapper;
    KxmArchive ar(&zFile, KxmArchive::kModeLoading | nRaw, &zMapper, m_zSession.Family(), 2, {}, 4096, false);
    KxmSmartPtr<KxmBrepFace> pzRead;
    ar >> pzRead;
    ASSERT_FALSE(pzRead.IsNull());
    EXPECT_EQ(pzRead->GetModifyNumber(), bRaw ? 5 : 0);
    EXPECT_EQ(pzRead->GetAllModifyNumber(), bRaw ? 7 : 0);
  }
}

TEST_F(Brep, DeletingTheVolumeTakesTheWholeCubeOutOfTheBackNet) {
  const KxmSmartPtr<KxmCompRep> pzRep = MakeRep();
  const KxmSmartPtr<KxmCompRepScope> pzScope = pzRep->GetCompRepScope();
  KxmSmartPtr<KxmBrepVolume> pzVolume = MakeCube(pzScope, true);
  pzVolume->DeleteElement();
  pzVolume = nullptr;
  // Vertices leave the back net only when destroyed; nothing else holds them.
  EXPECT_EQ(BackNetCounts(*pzScope), std::vector<uint64_t>(7, 0));
  EXPECT_EQ(pzScope->GetChildElementRUH().GetSize(), 0u);
}

// ---- ring operations -------------------------------------------------------

std::vector<KxmBrepShell*> Shells(KxmBrepVolume& zVolume) {
  std::vector<KxmBrepShell*> vec;
  for (auto it = zVolume.GetShellRing().Begin(); !(it == zVolume.GetShellRing().End()); ++it)
    vec.push_back((*it).GetPointer());
  return vec;
}

template <class F>
std::string Failure(F&& f) {
  return kxu_test::RaisedCondition(f);
}

TEST_F(Brep, VolumeShellRingInsertMoveRotateAndRefuse) {
  const KxmSmartPtr<KxmBrepVolume> pzA = Make<KxmBrepVolume>();
  const KxmSmartPtr<KxmBrepVolume> pzB = Make<KxmBrepVolume>();
  std::vector<KxmSmartPtr<KxmBrepShell>> vecShells;
  for (int i = 0; i < 5; ++i) {
    vecShells.push_back(Make<KxmBrepShell>());
    pzA->AddShell(vecShells.back());
  }
  // Already in the ring: stays where it is whatever position is asked for.
  pzA->InsertShell(vecShells[0], vecShells[3]);
  EXPECT_EQ(Shells(*pzA), (std::vector<KxmBrepShell*>{vecShells[0].GetPointer(), vecShells[1].GetPointer(),
                                                      vecShells[2].GetPointer(), vecShells[3].GetPointer(),
                                                      vecShells[4].GetPointer()}));
  pzA->SetFirstShellAsRing(vecShells[2]);
  EXPECT_EQ(Shells(*pzA), (std::vector<KxmBrepShell*>{vecShells[2].GetPointer(), vecShells[3].GetPointer(),
                                                      vecShells[4].GetPointer(), vecShells[0].GetPointer(),
                                                      vecShells[1].GetPointer()}));

  // Insertion across volumes moves the shell and keeps its reference count.
  const uint32_t nRefs = vecShells[4]->GetObjectHeader()->GetReferenceCount();
  pzB->InsertShell(nullptr, vecShells[4]);
  EXPECT_EQ(pzA->GetShellCount(), 4u);
  EXPECT_EQ(pzB->GetShellCount(), 1u);
  EXPECT_EQ(vecShells[4]->GetVolume().GetPointer(), pzB.GetPointer());
  EXPECT_EQ(vecShells[4]->GetObjectHeader()->GetReferenceCount(), nRefs);

  struct Case {
    const char* what;
    std::function<void()> call;
    const char* message;
  };
  const Case cases[] = {
      {"position in another volume", [&] { pzA->InsertShell(vecShells[4], vecShells[0]); },
       "pzPos == NULL || pzPos->m_pzPairRUH == this"},
      {"remove a shell of another volume", [&] { pzA->RemoveShell(vecShells[4]); }, "IsSetShell(pzShell)"},
      {"is-set with null", [&] { pzA->IsSetShell(nullptr); }, "!pzShell.IsNull()"},
      {"insert null", [&] { pzA->AddShell(nullptr); }, "!pzShell.IsNull()"},
      {"rotate to a foreign shell", [&] { pzA->SetFirstShellAsRing(vecShells[4]); }, "IsSetShell(pzShell)"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    EXPECT_EQ(Failure(k.call), k.message);
    EXPECT_EQ(pzA->GetShellCount(), 4u);
    EXPECT_EQ(pzB->GetShellCount(), 1u);
  }
}

TEST_F(Brep, UseRingsMoveTheReferenceBetweenOwners) {
  const KxmSmartPtr<KxmBrepFace> pzFaceA = Make<KxmBrepFace>();
  const KxmSmartPtr<KxmBrepFace> pzFaceB = Make<KxmBrepFace>();
  const KxmSmartPtr<KxmBrepTFace> pzTFace = Make<KxmBrepTFace>();
  pzFaceA->AddTFace(pzTFace);
  const uint32_t nA = pzFaceA->GetObjectHeader()->GetReferenceCount();
  const uint32_t nB = pzFaceB->GetObjectHeader()->GetReferenceCount();
  pzFaceB->AddTFace(pzTFace);
  EXPECT_LT(pzFaceA->GetObjectHeader()->GetReferenceCount(), nA);
  EXPECT_GT(pzFaceB->GetObjectHeader()->GetReferenceCount(), nB);
  EXPECT_EQ(pzTFace->GetFace().GetPointer(), pzFaceB.GetPointer());

  // An isolated face (a direct child of a scope) takes no uses; the null check comes first.
  const KxmSmartPtr<KxmCompRep> pzRep = MakeRep();
  const KxmSmartPtr<KxmBrepFace> pzIsolated = Make<KxmBrepFace>();
  pzRep->GetCompRepScope()->AddChildElement(pzIsolated);
  EXPECT_EQ(Failure([&] { pzIsolated->AddTFace(nullptr); }), "!pzTFace.IsNull()");
  EXPECT_EQ(Failure([&] { pzIsolated->AddTFace(pzTFace); }), "!IsIsolatedFace()");
  EXPECT_EQ(pzTFace->GetFace().GetPointer(), pzFaceB.GetPointer());
}

TEST_F(Brep, FaceLoopsFollowTheirTypes) {
  const KxmSmartPtr<KxmBrepFace> pzFace = Make<KxmBrepFace>();
  EXPECT_FALSE(pzFace->RemoveOuterLoop());
  const KxmSmartPtr<KxmBrepLoop> pzUntyped = Make<KxmBrepLoop>();
  EXPECT_EQ(Failure([&] { pzFace->AddInnerLoop(pzUntyped); }), "pzLoop->IsInner()");
  EXPECT_EQ(Failure([&] { pzFace->SetOuterLoop(pzUntyped); }), "pzOuterLoop->IsOuter()");

  const KxmSmartPtr<KxmBrepLoop> pzInner = MakeLoop(1);
  const KxmSmartPtr<KxmBrepLoop> pzOuter1 = MakeLoop(0);
  const KxmSmartPtr<KxmBrepLoop> pzOuter2 = MakeLoop(0);
  pzFace->InsertLoop(nullptr, pzUntyped);
  pzFace->AddInnerLoop(pzInner);
  pzFace->SetOuterLoop(pzOuter1);
  EXPECT_EQ(pzFace->GetOuterLoop().GetPointer(), pzOuter1.GetPointer());
  pzFace->SetOuterLoop(pzOuter2);
  EXPECT_EQ(pzFace->GetLoopRing().GetFirstRUH()->GetObject(), pzOuter2.GetPointer());
  EXPECT_TRUE(pzOuter1->GetFace().IsNull());
  EXPECT_EQ(pzFace->GetLoopCount(), 3u);

  // Loops that only the face held go with RemoveAllLoop.
  pzFace->RemoveAllLoop();
  EXPECT_EQ(pzFace->GetLoopCount(), 0u);
  EXPECT_TRUE(pzInner->GetFace().IsNull());
}

TEST_F(Brep, LoopIteratorFormsAndInternalTEdges) {
  const KxmSmartPtr<KxmBrepLoop> pzLoop = Make<KxmBrepLoop>();
  std::vector<KxmSmartPtr<KxmBrepTEdge>> vecTEdges;
  for (int i = 0; i < 3; ++i) {
    vecTEdges.push_back(Make<KxmBrepTEdge>());
    pzLoop->InsertTEdge(pzLoop->GetTEdgeRing().End(), vecTEdges.back());
  }
  auto it = pzLoop->RemoveTEdge(pzLoop->GetTEdgeRing().Begin());
  EXPECT_EQ((*it).GetPointer(), vecTEdges[1].GetPointer());
  ++it;
  it = pzLoop->RemoveTEdge(it);
  EXPECT_TRUE(it == pzLoop->GetTEdgeRing().End());
  EXPECT_EQ(Failure([&] { pzLoop->RemoveTEdge(pzLoop->GetTEdgeRing().End()); }), "pPairRUH != NULL");

  const KxmSmartPtr<KxmBrepTSurface> pzTSurface = Make<KxmBrepTSurface>();
  auto itFirst = pzTSurface->AddTEdgeForZukInternalUse(vecTEdges[0]);
  auto itAgain = pzTSurface->AddTEdgeForZukInternalUse(vecTEdges[0]);
  EXPECT_TRUE(itFirst == itAgain);
  EXPECT_EQ(pzTSurface->GetTEdgeRingForZukInternalUse().GetSize(), 1u);
  EXPECT_EQ(Failure([&] { pzTSurface->RemoveTEdgeForZukInternalUse(vecTEdges[1]); }),
            "IsSetTEdgeForZukInternalUse(pzTEdge)");
}

TEST_F(Brep, EdgeEndsShareTheirTVerticesAndSelectorsOutsideOneAndTwoDoNothing) {
  const KxmSmartPtr<KxmBrepEdge> pzEdge = Make<KxmBrepEdge>();
  const KxmSmartPtr<KxmBrepVertex> pzV1 = Make<KxmBrepVertex>();
  const KxmSmartPtr<KxmBrepVertex> pzV2 = Make<KxmBrepVertex>();
  pzEdge->SetStartVertex(pzV1);
  const KxmSmartPtr<KxmBrepTVertex> pzStart = pzEdge->GetStartTVertex();
  EXPECT_EQ(pzStart->GetEndMember(), 1);
  pzEdge->SetStartVertex(pzV2);
  EXPECT_EQ(pzEdge->GetStartTVertex().GetPointer(), pzStart.GetPointer());
  EXPECT_EQ(pzV1->GetTVertexRing().GetSize(), 0u);
  pzEdge->SetEndVertex(pzV2);
  EXPECT_EQ(pzV2->GetTVertexRing().GetSize(), 2u);
  EXPECT_TRUE(pzV2->IsSetEdge(pzEdge));
  EXPECT_EQ(pzEdge->GetVertex(2).GetPointer(), pzV2.GetPointer());
  for (const int32_t iSelector : {0, 3}) {
    EXPECT_TRUE(pzEdge->GetVertex(iSelector).IsNull());
    EXPECT_FALSE(pzEdge->IsSetVertex(iSelector));
    pzEdge->SetVertex(iSelector, pzV1);
    pzEdge->RemoveVertex(iSelector);
  }
  EXPECT_EQ(pzV1->GetTVertexRing().GetSize(), 0u);
  pzEdge->RemoveEndVertex();
  EXPECT_TRUE(pzEdge->GetEndVertex().IsNull());
  EXPECT_FALSE(pzEdge->GetEndTVertex().IsNull());

  // A curve moves between edges; a null point is refused and the old one kept.
  const KxmSmartPtr<KxmBrepEdge> pzOther = Make<KxmBrepEdge>();
  const KxmSmartPtr<kfc::KxmBrepCurve> pzCurve = Make<kfc::KxmBrepCurve>();
  EXPECT_EQ(pzCurve->GetDegenerateFlag(), -1);
  pzOther->SetCurve(pzCurve);
  pzEdge->SetCurve(pzCurve);
  EXPECT_FALSE(pzOther->IsSetCurve());
  EXPECT_EQ(pzCurve->GetEdge().GetPointer(), pzEdge.GetPointer());
  const KxmSmartPtr<KxmBrepPoint> pzPoint = Make<KxmBrepPoint>();
  pzV1->SetPoint(pzPoint);
  EXPECT_EQ(Failure([&] { pzV1->SetPoint(nullptr); }), "!pzPoint.IsNull()");
  EXPECT_EQ(pzV1->GetPoint().GetPointer(), pzPoint.GetPointer());
}

TEST_F(Brep, DeletingAVertexLeavesTheEdgeItsTVerticesAndDeletingAnEdgeTakesThem) {
  const KxmSmartPtr<KxmBrepEdge> pzEdge = Make<KxmBrepEdge>();
  KxmSmartPtr<KxmBrepVertex> pzVertex = Make<KxmBrepVertex>();
  pzEdge->SetStartVertex(pzVertex);
  pzEdge->SetEndVertex(Make<KxmBrepVertex>());
  pzVertex->SetPoint(Make<KxmBrepPoint>());
  const KxmSmartPtr<KxmBrepPoint> pzPoint = pzVertex->GetPoint();
  pzVertex->DeleteElement();
  EXPECT_TRUE(pzPoint->GetVertex().IsNull());
  EXPECT_TRUE(pzEdge->GetStartVertex().IsNull());
  EXPECT_FALSE(pzEdge->GetStartTVertex().IsNull());

  const KxmSmartPtr<KxmBrepTVertex> pzEnd = pzEdge->GetEndTVertex();
  pzEdge->SetCurve(Make<kfc::KxmBrepCurve>());
  const KxmSmartPtr<kfc::KxmBrepCurve> pzCurve = pzEdge->GetCurve();
  pzEdge->DeleteElement();
  EXPECT_TRUE(pzCurve->GetEdge().IsNull());
  EXPECT_TRUE(pzEnd->GetEdge().IsNull());
  EXPECT_TRUE(pzEnd->GetVertex().IsNull());

  // Deleting a trimmed surface deletes its surface and leaves its faces.
  const KxmSmartPtr<KxmBrepTSurface> pzTSurface = Make<KxmBrepTSurface>();
  const KxmSmartPtr<KxmBrepFace> pzFace = Make<KxmBrepFace>();
  pzTSurface->SetSurface(Make<KxmBrepSurface>());
  const KxmSmartPtr<KxmBrepSurface> pzSurface = pzTSurface->GetSurface();
  pzTSurface->AddFace(pzFace);
  pzTSurface->DeleteElement();
  EXPECT_TRUE(pzSurface->GetTSurface().IsNull());
  EXPECT_TRUE(pzFace->GetTSurface().IsNull());
}

TEST_F(Brep, ElementsOutsideEveryScopeFindNone) {
  const KxmSmartPtr<KxmBrepShell> pzShell = Make<KxmBrepShell>();
  EXPECT_TRUE(pzShell->FindBelongingCompRepScope().IsNull());
  EXPECT_TRUE(pzShell->FindBelongingCompRep().IsNull());
  EXPECT_TRUE(pzShell->GetElementOwnerScope().IsNull());
  EXPECT_EQ(pzShell->GetCompRepBackNet(), nullptr);

  // A face in no scope finds the scope of its second use when the first has none.
  const KxmSmartPtr<KxmCompRep> pzRep = MakeRep();
  const KxmSmartPtr<KxmBrepVolume> pzVolume = Make<KxmBrepVolume>();
  pzRep->GetCompRepScope()->AddChildElement(pzVolume);
  const KxmSmartPtr<KxmBrepShell> pzScoped = Make<KxmBrepShell>();
  pzVolume->AddShell(pzScoped);
  const KxmSmartPtr<KxmBrepFace> pzFace = Make<KxmBrepFace>();
  const KxmSmartPtr<KxmBrepTFace> pzFirst = Make<KxmBrepTFace>();
  const KxmSmartPtr<KxmBrepTFace> pzSecond = Make<KxmBrepTFace>();
  pzShell->AddTFace(pzFirst);
  pzFace->AddTFace(pzFirst);
  pzScoped->AddTFace(pzSecond);
  pzFace->AddTFace(pzSecond);
  EXPECT_EQ(pzFace->FindBelongingCompRep().GetPointer(), pzRep.GetPointer());
}

}  // namespace KxmBrep_test
