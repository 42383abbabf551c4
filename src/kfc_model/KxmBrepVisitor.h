// Top-down walk over the B-rep below any topology element, with one hook per
// element kind; a hook that answers false cuts the walk below its element.
#pragma once

#include "kfc_model/KxmSmartPtr.h"

namespace kfc {

class KxmBrepCurve;
class KxmBrepEdge;
class KxmBrepFace;
class KxmBrepLoop;
class KxmBrepPoint;
class KxmBrepShell;
class KxmBrepSurface;
class KxmBrepTEdge;
class KxmBrepTFace;
class KxmBrepTSurface;
class KxmBrepTVertex;
class KxmBrepUVGeom;
class KxmBrepVertex;
class KxmBrepVolume;
class KxmElement;

/// Subclass on the stack, set the fields, call VisitUpToDown:
///
///   struct CountEdges : KxmBrepVisitor {
///     int n = 0;
///     bool OnVisitEdge(const KxmSmartPtr<KxmBrepEdge>&) override { ++n; return true; }
///   } zCount;
///   zCount.m_bVisitSharedOnce = true;   // each shared edge once
///   zCount.VisitUpToDown(pzVolume);
///
/// Order: an element, then its children in ring order, each fully before the
/// next: volume, shells, T-faces, face, loops, T-edges (parameter geometry,
/// edge: start and end T-vertex with vertex and point, then curve), then the
/// face's trimmed surface and its surface. A hook's exception ends the walk.
class KxmBrepVisitor {
 public:
  virtual ~KxmBrepVisitor() = default;

  /// Walks from any of the fourteen B-rep kinds; other elements are not
  /// visited (only OnPreVisit and OnPostVisit run). A null element does nothing.
  void VisitUpToDown(const KxmSmartPtr<KxmElement>& pzElement);
  void VisitUpToDown(KxmElement* pzElement);

  void DoVisitUpToDown(const KxmSmartPtr<KxmBrepVolume>& pzVolume);
  void DoVisitUpToDown(const KxmSmartPtr<KxmBrepShell>& pzShell);
  void DoVisitUpToDown(const KxmSmartPtr<KxmBrepTFace>& pzTFace);
  void DoVisitUpToDown(const KxmSmartPtr<KxmBrepFace>& pzFace);
  void DoVisitUpToDown(const KxmSmartPtr<KxmBrepTSurface>& pzTSurface);
  void DoVisitUpToDown(const KxmSmartPtr<KxmBrepLoop>& pzLoop);
  void DoVisitUpToDown(const KxmSmartPtr<KxmBrepTEdge>& pzTEdge);
  void DoVisitUpToDown(const KxmSmartPtr<KxmBrepEdge>& pzEdge);
  void DoVisitUpToDown(const KxmSmartPtr<KxmBrepTVertex>& pzTVertex);
  void DoVisitUpToDown(const KxmSmartPtr<KxmBrepVertex>& pzVertex);

  virtual void OnPreVisit(const KxmSmartPtr<KxmElement>& /*pzStart*/) {}
  virtual void OnPostVisit() {}
  virtual bool OnVisitVolume(const KxmSmartPtr<KxmBrepVolume>&) { return true; }
  virtual bool OnVisitShell(const KxmSmartPtr<KxmBrepShell>&) { return true; }
  virtual bool OnVisitTFace(const KxmSmartPtr<KxmBrepTFace>&) { return true; }
  virtual bool OnVisitFace(const KxmSmartPtr<KxmBrepFace>&) { return true; }
  virtual bool OnVisitTSurface(const KxmSmartPtr<KxmBrepTSurface>&) { return true; }
  virtual bool OnVisitSurface(const KxmSmartPtr<KxmBrepSurface>&) { return true; }
  virtual bool OnVisitLoop(const KxmSmartPtr<KxmBrepLoop>&) { return true; }
  virtual bool OnVisitTEdge(const KxmSmartPtr<KxmBrepTEdge>&) { return true; }
  virtual bool OnVisitUVGeom(const KxmSmartPtr<KxmBrepUVGeom>&) { return true; }
  virtual bool OnVisitEdge(const KxmSmartPtr<KxmBrepEdge>&) { return true; }
  virtual bool OnVisitCurve(const KxmSmartPtr<KxmBrepCurve>&) { return true; }
  virtual bool OnVisitTVertex(const KxmSmartPtr<KxmBrepTVertex>&) { return true; }
  virtual bool OnVisitVertex(const KxmSmartPtr<KxmBrepVertex>&) { return true; }
  virtual bool OnVisitPoint(const KxmSmartPtr<KxmBrepPoint>&) { return true; }

  /// An element used by several T-elements (face, edge, vertex) is entered only
  /// from the first use in its ring, so it is visited once per walk.
  bool m_bVisitSharedOnce = false;
};

}  // namespace kfc
