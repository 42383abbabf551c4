// Test helper: two unit squares side by side that share one edge, for marks
// that concern an edge in both its faces, and small attribute helpers.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>

#include "support/BrepWorld.h"
#include "zuk_element/ax_AttachAttribute.h"
#include "zuk_element/ax_CreateAttribute.h"
#include "zuk_element/ax_GetElmRelatedAttribute.h"
#include "zuk_utility/ax_free.h"

namespace test {

/// sq is the square (0,0)-(1,1); sq2 lies below it, (0,-1)-(1,0), on its own
/// TSur, with one loop whose first UV curve runs backwards along sq.aEdges[0]
/// (uvc2Shared). Its other edges and their UV curves are in aEdges2, aUvcs2.
struct SharedEdgeSquares {
  SharedEdgeSquares() {
    sq = w.MakeSquare({{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}});
    const auto v2 = w.AddVertex({1, -1, 0});
    const auto v3 = w.AddVertex({0, -1, 0});
    aEdges2 = {w.AddEdge(sq.aVertices[0], v3), w.AddEdge(v3, v2), w.AddEdge(v2, sq.aVertices[1])};
    pzTSur2 = w.AddTSur();
    pzFace2 = w.AddFace(pzTSur2);
    pzLoop2 = w.AddLoop(pzFace2, kfc::KxmBrepLoop::kOuterLoop);
    uvc2Shared = w.AddUvc(pzLoop2, sq.aEdges[0], 0);
    for (int k = 0; k < 3; ++k) aUvcs2[k] = w.AddUvc(pzLoop2, aEdges2[k], 1);
  }

  /// A new attribute of iType in the body, related to the elements in order.
  _AX_ATTRIBUTE* Attribute(int iType, std::initializer_list<void*> lElements) {
    _AX_ATTRIBUTE* pzAttr = nullptr;
    EXPECT_EQ(ax_CreateAttribute(++iNextAttrId, iType, w.pzBody, &pzAttr), 0);
    for (void* pElement : lElements) EXPECT_EQ(ax_AttachAttribute(pElement, pzAttr), 0);
    return pzAttr;
  }

  /// The number of attributes of iType related to the element.
  static int Related(void* pElement, int iType) {
    int n = 0;
    _AX_ATTRIBUTE** ap = nullptr;
    EXPECT_EQ(ax_GetElmRelatedAttribute(pElement, iType, &n, &ap), 0);
    ax_free(&ap);
    return n;
  }

  BrepWorld w;
  BrepWorld::Square sq;
  std::array<BrepWorld::Ptr<kfc::KxmBrepEdge>, 3> aEdges2;
  BrepWorld::Ptr<kfc::KxmBrepTSurface> pzTSur2;
  BrepWorld::Ptr<kfc::KxmBrepFace> pzFace2;
  BrepWorld::Ptr<kfc::KxmBrepLoop> pzLoop2;
  BrepWorld::Ptr<kfc::KxmBrepTEdge> uvc2Shared;
  std::array<BrepWorld::Ptr<kfc::KxmBrepTEdge>, 3> aUvcs2;
  int iNextAttrId = 1000;
};

}  // namespace test
