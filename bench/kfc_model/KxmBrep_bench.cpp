// Building and deleting a B-rep of 10^5 faces under a component representation:
// a grid of quadrilateral faces in one shell, sharing edges and vertices, so
// that every attach walks the back net as a modelling kernel's build does.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "kfc_model/KxmBrepEdge.h"
#include "kfc_model/KxmBrepFace.h"
#include "kfc_model/KxmBrepLoop.h"
#include "kfc_model/KxmBrepPoint.h"
#include "kfc_model/KxmBrepShell.h"
#include "kfc_model/KxmBrepTEdge.h"
#include "kfc_model/KxmBrepTFace.h"
#include "kfc_model/KxmBrepVertex.h"
#include "kfc_model/KxmBrepVolume.h"
#include "kfc_model/KxmCompRep.h"
#include "kfc_model/KxmCompRepScope.h"
#include "kfc_model/KxmGlobalFuncs.h"
#include "kfc_model/KxmModelSession.h"
#include "kfc_model/KxmRuntimeClassTable.h"

namespace KxmBrep_bench {

using kfc::KfxCreateObject;
using kfc::KxmSmartPtr;

// 317 x 316 = 100,172 faces: the size the issue names.
constexpr int kRows = 317;
constexpr int kColumns = 316;

struct Setup {
  Setup() : m_pzTable(new kfc::KxmRuntimeClassTable()) {
    kfc::KxmRuntimeClassTable::RegisterRuntimeClassOfKfcClass(m_pzTable);
    m_pzSession = kfc::KxmModelSession::CreateModel(m_pzTable);
  }
  kfc::KxmObjectFamily* Family() const { return m_pzSession->GetObjectFamily(); }

  kfc::KxuRefCountPtr<kfc::KxmRuntimeClassTable> m_pzTable;
  kfc::KxuRefCountPtr<kfc::KxmModelSession> m_pzSession;
};

KxmSmartPtr<kfc::KxmBrepEdge> MakeEdge(kfc::KxmObjectFamily* pzFamily, const KxmSmartPtr<kfc::KxmBrepVertex>& pzA,
                                       const KxmSmartPtr<kfc::KxmBrepVertex>& pzB) {
  const auto pzEdge = KfxCreateObject<kfc::KxmBrepEdge>(pzFamily);
  pzEdge->SetStartVertex(pzA);
  pzEdge->SetEndVertex(pzB);
  return pzEdge;
}

// The grid's volume, already in the representation's scope.
KxmSmartPtr<kfc::KxmBrepVolume> BuildGrid(kfc::KxmObjectFamily* pzFamily, kfc::KxmCompRepScope& zScope) {
  const auto pzVolume = KfxCreateObject<kfc::KxmBrepVolume>(pzFamily);
  zScope.AddChildElement(pzVolume);
  const auto pzShell = KfxCreateObject<kfc::KxmBrepShell>(pzFamily);
  pzVolume->AddShell(pzShell);
  const int nVertexColumns = kColumns + 1;
  std::vector<KxmSmartPtr<kfc::KxmBrepVertex>> vecVertices;
  for (int r = 0; r <= kRows; ++r) {
    for (int c = 0; c < nVertexColumns; ++c) {
      vecVertices.push_back(KfxCreateObject<kfc::KxmBrepVertex>(pzFamily));
      const auto pzPoint = KfxCreateObject<kfc::KxmBrepPoint>(pzFamily);
      const double adPoint[3] = {double(c), double(r), 0.0};
      pzPoint->SetPoint(adPoint);
      vecVertices.back()->SetPoint(pzPoint);
    }
  }
  auto vertex = [&](int r, int c) { return vecVertices[static_cast<std::size_t>(r * nVertexColumns + c)]; };
  // Horizontal edges below each row of faces, vertical edges left of each face.
  std::vector<KxmSmartPtr<kfc::KxmBrepEdge>> vecHorizontal, vecVertical;
  for (int r = 0; r <= kRows; ++r)
    for (int c = 0; c < kColumns; ++c) vecHorizontal.push_back(MakeEdge(pzFamily, vertex(r, c), vertex(r, c + 1)));
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c <= kColumns; ++c) vecVertical.push_back(MakeEdge(pzFamily, vertex(r, c), vertex(r + 1, c)));
  auto horizontal = [&](int r, int c) { return vecHorizontal[static_cast<std::size_t>(r * kColumns + c)]; };
  auto vertical = [&](int r, int c) { return vecVertical[static_cast<std::size_t>(r * nVertexColumns + c)]; };
  for (int r = 0; r < kRows; ++r) {
    for (int c = 0; c < kColumns; ++c) {
      const auto pzTFace = KfxCreateObject<kfc::KxmBrepTFace>(pzFamily);
      pzShell->AddTFace(pzTFace);
      const auto pzFace = KfxCreateObject<kfc::KxmBrepFace>(pzFamily);
      pzFace->AddTFace(pzTFace);
      const auto pzLoop = KfxCreateObject<kfc::KxmBrepLoop>(pzFamily);
      pzLoop->SetLoopType(kfc::KxmBrepLoop::kOuterLoop);
      pzFace->SetOuterLoop(pzLoop);
      for (const auto& pzEdge : {horizontal(r, c), vertical(r, c + 1), horizontal(r + 1, c), vertical(r, c)}) {
        const auto pzTEdge = KfxCreateObject<kfc::KxmBrepTEdge>(pzFamily);
        pzLoop->AddTEdge(pzTEdge);
        pzEdge->AddTEdge(pzTEdge);
      }
    }
  }
  return pzVolume;
}

void BM_BuildAndDeleteGridOf100kFaces(benchmark::State& state) {
  const Setup zSetup;
  for (auto _ : state) {
    const auto pzRep = KfxCreateObject<kfc::KxmCompRep>(zSetup.Family());
    const KxmSmartPtr<kfc::KxmCompRepScope> pzScope = pzRep->GetCompRepScope();
    KxmSmartPtr<kfc::KxmBrepVolume> pzVolume = BuildGrid(zSetup.Family(), *pzScope);
    benchmark::DoNotOptimize(pzScope->GetFaceList().GetSize());
    pzVolume->DeleteElement();
  }
  state.SetItemsProcessed(state.iterations() * int64_t{kRows} * kColumns);
}
BENCHMARK(BM_BuildAndDeleteGridOf100kFaces)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace KxmBrep_bench
