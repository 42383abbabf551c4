// Test helper: the square body of BrepWorld and a second loaded body of the
// same model, each element entered in its body's id tables.
#pragma once

#include <gtest/gtest.h>

#include "kfc_model/KxmAttribute.h"
#include "support/BrepWorld.h"
#include "zuk_access/ax_IndexTable.h"

namespace test {

/// w.pzBody holds a square (vertices, edges, TSur, loop, face ids 1..; shell
/// and volume id 1); pzBody2 holds one vertex, id 7, and one attribute. Every
/// B-rep element is in its body's index table.
struct TwoBodyWorld {
  TwoBodyWorld() {
    pzBody2 = NewBrepBody(w.zWorld, &pzRep2);
    pzVertex2 = w.Make<kfc::KxmBrepVertex>();
    pzVertex2.GetHeader()->SetElementId(7);
    pzRep2->GetCompRepScope()->AddChildElement(pzVertex2);
    pzAttr2 = w.Make<kfc::KxmAttribute>();
    pzRep2->GetCompRepScope()->InsertAttribute(nullptr, pzAttr2);

    for (const auto& p : sq.aVertices) Index(w.pzBody, p);
    for (const auto& p : sq.aEdges) Index(w.pzBody, p);
    Index(w.pzBody, sq.pzTSur);
    Index(w.pzBody, sq.pzLoop);
    Index(w.pzBody, sq.pzFace);
    Index(w.pzBody, w.pzShell);
    Index(w.pzBody, w.pzVolume);
    Index(pzBody2, pzVertex2);
    Index(pzBody2, pzAttr2);
  }
  ~TwoBodyWorld() {
    pzRep2->SetBodyForZukInternalUse(nullptr, nullptr);
    pzRep2->ClearScope();
    ax_FreeIndexInBody(pzBody2);
  }
  TwoBodyWorld(const TwoBodyWorld&) = delete;
  TwoBodyWorld& operator=(const TwoBodyWorld&) = delete;

  template <class T>
  static void Index(_AX_BODY* pzBody, const BrepWorld::Ptr<T>& p) {
    EXPECT_EQ(ax_AddElementToIndexTable(pzBody, p.GetHeader()), 0);
  }

  BrepWorld w;
  BrepWorld::Square sq = w.MakeSquare({{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}});
  _AX_BODY* pzBody2 = nullptr;
  BrepWorld::Ptr<kfc::KxmCompRep> pzRep2;
  BrepWorld::Ptr<kfc::KxmBrepVertex> pzVertex2;
  BrepWorld::Ptr<kfc::KxmAttribute> pzAttr2;
};

}  // namespace test
