// Test helper: a body record in the model whose B-rep representation is built
// element by element, with a square face ready-made and vertices placed at will.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "geometry_core/nw_Curve.h"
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
#include "zuk_access/ax_IndexTable.h"
#include "zuk_element/ax_clrall.h"
#include "zuk_env/ax_InitializeBody.h"
#include "zuk_list/ax_ElementHandle.h"

namespace test {

/// A loaded body in the model's body list whose representation's scope holds
/// what the builders make. Every element gets an id, counted from 1 per kind in
/// order of creation. The elements live as long as the world; handles (the
/// object headers, Handle()) are what the kernel functions take.
///
///   BrepWorld w;
///   const BrepWorld::Square sq = w.MakeSquare({{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}});
///   // sq.aEdges[k] runs from sq.aVertices[k] to sq.aVertices[(k + 1) % 4]
///   const auto v = w.AddVertex({1, 0, 0});  // a second vertex on a corner
struct BrepWorld {
  template <class T>
  using Ptr = kfc::KxmSmartPtr<T>;
  using Xyz = std::array<double, 3>;

  /// One face on its own TSur with one outer loop of four UV curves, the k-th
  /// using edge k in its own direction (direction flag 1).
  struct Square {
    std::array<Ptr<kfc::KxmBrepVertex>, 4> aVertices;
    std::array<Ptr<kfc::KxmBrepEdge>, 4> aEdges;
    std::array<Ptr<kfc::KxmBrepTEdge>, 4> aUvcs;
    Ptr<kfc::KxmBrepLoop> pzLoop;
    Ptr<kfc::KxmBrepFace> pzFace;
    Ptr<kfc::KxmBrepTSurface> pzTSur;
  };

  BrepWorld() {
    pzBody = NewBrepBody(zWorld, &pzRep);
    pzScope = pzRep->GetCompRepScope();
    // Faces reach the scope through their uses in this shell.
    pzVolume = Make<kfc::KxmBrepVolume>();
    pzScope->AddChildElement(pzVolume);
    pzShell = Make<kfc::KxmBrepShell>();
    pzVolume->AddShell(pzShell);
  }
  ~BrepWorld() {
    pzRep->SetBodyForZukInternalUse(nullptr, nullptr);
    pzRep->ClearScope();
    ax_FreeIndexInBody(pzBody);
  }
  BrepWorld(const BrepWorld&) = delete;
  BrepWorld& operator=(const BrepWorld&) = delete;

  /// The handle of an element: its object header.
  template <class T>
  static kfc::KxmObjectHeader* Handle(const Ptr<T>& p) {
    return p.GetHeader();
  }

  /// A new element with the next id of its kind, kept by the world.
  template <class T>
  Ptr<T> Make() {
    Ptr<T> p = kfc::KfxCreateObject<T>(zWorld.Family());
    EXPECT_FALSE(p.IsNull());
    p.GetHeader()->SetElementId(++aiNextId[p->GetElementTypeCode() == AX_NO_ELEMENT_TYPE ? 15 : p->GetElementTypeCode()]);
    vecKeep.emplace_back(p);
    return p;
  }

  /// A vertex with its point at xyz, alone in the scope until an edge uses it.
  /// Two calls with the same spot give two vertices at the same spot.
  Ptr<kfc::KxmBrepVertex> AddVertex(const Xyz& xyz) {
    const Ptr<kfc::KxmBrepVertex> pzVertex = Make<kfc::KxmBrepVertex>();
    const Ptr<kfc::KxmBrepPoint> pzPoint = Make<kfc::KxmBrepPoint>();
    pzPoint->SetPoint(xyz.data());
    pzVertex->SetPoint(pzPoint);
    pzScope->AddChildElement(pzVertex);
    return pzVertex;
  }

  /// An edge from pzStart to pzEnd whose curve is the straight line between
  /// their points (parameter 0 to 1); alone in the scope until a loop uses it.
  Ptr<kfc::KxmBrepEdge> AddEdge(const Ptr<kfc::KxmBrepVertex>& pzStart, const Ptr<kfc::KxmBrepVertex>& pzEnd) {
    const Ptr<kfc::KxmBrepEdge> pzEdge = Make<kfc::KxmBrepEdge>();
    pzScope->AddChildElement(pzEdge);
    const Ptr<kfc::KxmBrepCurve> pzCurve = Make<kfc::KxmBrepCurve>();
    pzCurve->ModifyCurve().Attach(Line(PointOf(pzStart), PointOf(pzEnd)));
    pzEdge->SetCurve(pzCurve);
    // A used vertex is held by its uses, not by the scope.
    for (const auto& pzVertex : {pzStart, pzEnd})
      if (pzVertex->IsIsolatedVertex()) pzVertex->RemoveFromOwnerCompRepScope();
    pzEdge->SetStartVertex(pzStart);
    pzEdge->SetEndVertex(pzEnd);
    return pzEdge;
  }

  /// A TSur with an empty surface element; its faces will hold it.
  Ptr<kfc::KxmBrepTSurface> AddTSur() {
    const Ptr<kfc::KxmBrepTSurface> pzTSur = Make<kfc::KxmBrepTSurface>();
    pzTSur->SetSurface(Make<kfc::KxmBrepSurface>());
    return pzTSur;
  }

  /// A face on pzTSur, used once by the world's shell, without loops.
  Ptr<kfc::KxmBrepFace> AddFace(const Ptr<kfc::KxmBrepTSurface>& pzTSur) {
    const Ptr<kfc::KxmBrepFace> pzFace = Make<kfc::KxmBrepFace>();
    const Ptr<kfc::KxmBrepTFace> pzTFace = Make<kfc::KxmBrepTFace>();
    pzShell->AddTFace(pzTFace);
    pzFace->AddTFace(pzTFace);
    pzTSur->AddFace(pzFace);
    return pzFace;
  }

  /// A loop of the given type at the end of the face's ring.
  Ptr<kfc::KxmBrepLoop> AddLoop(const Ptr<kfc::KxmBrepFace>& pzFace, int32_t iType) {
    const Ptr<kfc::KxmBrepLoop> pzLoop = Make<kfc::KxmBrepLoop>();
    pzLoop->SetLoopType(iType);
    pzFace->InsertLoop(nullptr, pzLoop);
    return pzLoop;
  }

  /// A UV curve of pzEdge at the end of the loop's ring, on the TSur of the
  /// loop's face, with the direction flag given.
  Ptr<kfc::KxmBrepTEdge> AddUvc(const Ptr<kfc::KxmBrepLoop>& pzLoop, const Ptr<kfc::KxmBrepEdge>& pzEdge,
                                int32_t iDirection) {
    const Ptr<kfc::KxmBrepTEdge> pzUvc = Make<kfc::KxmBrepTEdge>();
    pzLoop->AddTEdge(pzUvc);
    if (pzEdge->IsIsolatedEdge()) pzEdge->RemoveFromOwnerCompRepScope();
    pzEdge->AddTEdge(pzUvc);
    pzUvc->SetDirectionFlag(iDirection);
    const Ptr<kfc::KxmBrepFace> pzFace = pzLoop->GetFace();
    if (!pzFace.IsNull() && !pzFace->GetTSurface().IsNull())
      pzFace->GetTSurface()->AddTEdgeForZukInternalUse(pzUvc);
    return pzUvc;
  }

  /// The square with corners a[0..3] in loop order (see the class comment).
  Square MakeSquare(const std::array<Xyz, 4>& aCorners) {
    Square zSquare;
    for (int k = 0; k < 4; ++k) zSquare.aVertices[k] = AddVertex(aCorners[k]);
    for (int k = 0; k < 4; ++k) zSquare.aEdges[k] = AddEdge(zSquare.aVertices[k], zSquare.aVertices[(k + 1) % 4]);
    zSquare.pzTSur = AddTSur();
    zSquare.pzFace = AddFace(zSquare.pzTSur);
    zSquare.pzLoop = AddLoop(zSquare.pzFace, kfc::KxmBrepLoop::kOuterLoop);
    for (int k = 0; k < 4; ++k) zSquare.aUvcs[k] = AddUvc(zSquare.pzLoop, zSquare.aEdges[k], 1);
    return zSquare;
  }

  /// Enters the square's elements in the body's id tables, where the passes
  /// that find elements again by id look.
  void IndexSquare(const Square& zSquare) {
    std::vector<void*> vecElement = {Handle(zSquare.pzFace), Handle(zSquare.pzTSur), Handle(zSquare.pzLoop)};
    for (int k = 0; k < 4; ++k) {
      vecElement.push_back(Handle(zSquare.aEdges[k]));
      vecElement.push_back(Handle(zSquare.aVertices[k]));
    }
    for (void* pElement : vecElement) ASSERT_EQ(ax_AddElementToIndexTable(pzBody, pElement), 0);
  }

  static Xyz PointOf(const Ptr<kfc::KxmBrepVertex>& pzVertex) {
    const double* const adPoint = pzVertex->GetPoint()->GetPoint();
    return {adPoint[0], adPoint[1], adPoint[2]};
  }

  /// A straight NURBS line (order 2) from a to b; the caller owns it.
  static NW_CURVE* Line(const Xyz& a, const Xyz& b) {
    const double adCpnt[8] = {a[0], a[1], a[2], 1.0, b[0], b[1], b[2], 1.0};
    const double adKnot[4] = {0.0, 0.0, 1.0, 1.0};
    NW_CURVE* pzCurve = nullptr;
    EXPECT_EQ(nwStNURB2(2, 2, adCpnt, adKnot, 3, 0, &pzCurve), 0);
    return pzCurve;
  }

  AssemblyWorld zWorld;
  _AX_BODY* pzBody = nullptr;
  Ptr<kfc::KxmCompRep> pzRep;
  Ptr<kfc::KxmCompRepScope> pzScope;
  Ptr<kfc::KxmBrepVolume> pzVolume;
  Ptr<kfc::KxmBrepShell> pzShell;
  std::vector<Ptr<kfc::KxmElement>> vecKeep;
  std::array<int32_t, 16> aiNextId{};
};

}  // namespace test
