// Test helper: a kernel body record whose B-rep representation holds a unit
// cube, with every element of the cube kept and reachable by its handle.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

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
#include "kfc_model/KxmBrepVertex.h"
#include "kfc_model/KxmBrepVolume.h"
#include "kfc_model/KxmCompRep.h"
#include "kfc_model/KxmCompRepScope.h"
#include "support/AssemblyWorld.h"
#include "support/BrepBody.h"
#include "zuk_access/ax_BodyListData.h"
#include "zuk_access/ax_GetBodyData.h"
#include "zuk_element/ax_clrall.h"
#include "zuk_env/ax_InitializeBody.h"

namespace test {

template <class T>
using Ptr = kfc::KxmSmartPtr<T>;

/// The handle the lists take and give for an element: its object header.
template <class T>
void* H(const Ptr<T>& p) {
  return p.GetHeader();
}

/// A body in the model's body list (loaded) whose representation's scope holds
/// a unit cube: 8 vertices (bit 0 x, bit 1 y, bit 2 z), 12 edges, 6 faces with
/// one outer loop of 4 edge uses and a trimmed surface each, one shell, one
/// volume. Element ids run from 1 per kind in order of creation.
struct BrepBodyWorld {
  BrepBodyWorld() {
    pzBody = NewBrepBody(zWorld, &pzRep);
    pzScope = pzRep->GetCompRepScope();
    BuildCube();
  }
  ~BrepBodyWorld() {
    pzRep->SetBodyForZukInternalUse(nullptr, nullptr);
    pzRep->ClearScope();
    ax_FreeIndexInBody(pzBody);
  }

  template <class T>
  Ptr<T> Make(int32_t iId = 0) const {
    Ptr<T> p = kfc::KfxCreateObject<T>(zWorld.Family());
    EXPECT_FALSE(p.IsNull());
    if (iId != 0) p.GetHeader()->SetElementId(iId);
    return p;
  }

  void BuildCube() {
    pzVolume = Make<kfc::KxmBrepVolume>(1);
    pzScope->AddChildElement(pzVolume);
    pzShell = Make<kfc::KxmBrepShell>(1);
    pzVolume->AddShell(pzShell);
    for (int i = 0; i < 8; ++i) {
      vecVertices.push_back(Make<kfc::KxmBrepVertex>(i + 1));
      const Ptr<kfc::KxmBrepPoint> pzPoint = Make<kfc::KxmBrepPoint>();
      const double adPoint[3] = {double(i & 1), double((i >> 1) & 1), double((i >> 2) & 1)};
      pzPoint->SetPoint(adPoint);
      vecVertices.back()->SetPoint(pzPoint);
    }
    const int aaiFaces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    std::vector<std::pair<int, Ptr<kfc::KxmBrepEdge>>> vecKeyed;
    auto edgeOf = [&](int a, int b) {
      const int iKey = a < b ? a * 8 + b : b * 8 + a;
      for (const auto& zEntry : vecKeyed)
        if (zEntry.first == iKey) return zEntry.second;
      const Ptr<kfc::KxmBrepEdge> pzEdge = Make<kfc::KxmBrepEdge>(static_cast<int32_t>(vecKeyed.size()) + 1);
      pzEdge->SetCurve(Make<kfc::KxmBrepCurve>());
      pzEdge->SetStartVertex(vecVertices[a]);
      pzEdge->SetEndVertex(vecVertices[b]);
      vecKeyed.emplace_back(iKey, pzEdge);
      vecEdges.push_back(pzEdge);
      return pzEdge;
    };
    int32_t iId = 0;
    for (const auto& aiCorners : aaiFaces) {
      ++iId;
      const Ptr<kfc::KxmBrepFace> pzFace = Make<kfc::KxmBrepFace>(iId);
      const Ptr<kfc::KxmBrepTFace> pzTFace = Make<kfc::KxmBrepTFace>();
      pzShell->AddTFace(pzTFace);
      pzFace->AddTFace(pzTFace);
      const Ptr<kfc::KxmBrepTSurface> pzTSurface = Make<kfc::KxmBrepTSurface>(iId);
      pzTSurface->SetSurface(Make<kfc::KxmBrepSurface>());
      pzTSurface->AddFace(pzFace);
      const Ptr<kfc::KxmBrepLoop> pzLoop = Make<kfc::KxmBrepLoop>(iId);
      pzLoop->SetLoopType(kfc::KxmBrepLoop::kOuterLoop);
      pzFace->SetOuterLoop(pzLoop);
      for (int k = 0; k < 4; ++k) {
        const Ptr<kfc::KxmBrepTEdge> pzTEdge = Make<kfc::KxmBrepTEdge>();
        pzLoop->AddTEdge(pzTEdge);
        edgeOf(aiCorners[k], aiCorners[(k + 1) % 4])->AddTEdge(pzTEdge);
        vecTEdges.push_back(pzTEdge);
      }
      vecFaces.push_back(pzFace);
      vecTFaces.push_back(pzTFace);
      vecTSurfaces.push_back(pzTSurface);
      vecLoops.push_back(pzLoop);
    }
  }

  AssemblyWorld zWorld;
  _AX_BODY* pzBody = nullptr;
  Ptr<kfc::KxmCompRep> pzRep;
  Ptr<kfc::KxmCompRepScope> pzScope;
  Ptr<kfc::KxmBrepVolume> pzVolume;
  Ptr<kfc::KxmBrepShell> pzShell;
  std::vector<Ptr<kfc::KxmBrepVertex>> vecVertices;
  std::vector<Ptr<kfc::KxmBrepEdge>> vecEdges;
  std::vector<Ptr<kfc::KxmBrepFace>> vecFaces;
  std::vector<Ptr<kfc::KxmBrepTFace>> vecTFaces;
  std::vector<Ptr<kfc::KxmBrepTSurface>> vecTSurfaces;
  std::vector<Ptr<kfc::KxmBrepLoop>> vecLoops;
  std::vector<Ptr<kfc::KxmBrepTEdge>> vecTEdges;
};

}  // namespace test
