// The walk that enters a B-rep element and everything below it in the back net
// of one representation scope, moving elements out of any other back net.
#pragma once

#include "kfc_model/KxmBrepVisitor.h"

namespace kfc {

class KxmCompRepBackNet;
class KxmCompRepScope;

/// Lives on the stack for one walk. An element already in the target back net
/// is taken to have an up-to-date subtree, which is not walked again; T-faces,
/// T-edges, T-vertices and the geometry are walked through, never changed.
class SetBackNetVisitor : public KxmBrepVisitor {
 public:
  /// Throws "pzScope != NULL".
  explicit SetBackNetVisitor(KxmCompRepScope* pzScope);

  /// Walks from pzElement; true when an element moved. Throws "pzScope != NULL".
  static bool Run(KxmElement* pzElement, KxmCompRepScope* pzScope);
  /// The same for the back net of a scope. Throws "pzBackNet != NULL".
  static bool Run(KxmElement* pzElement, KxmCompRepBackNet* pzBackNet);

  bool OnVisitVolume(const KxmSmartPtr<KxmBrepVolume>& pzVolume) override;
  bool OnVisitShell(const KxmSmartPtr<KxmBrepShell>& pzShell) override;
  bool OnVisitFace(const KxmSmartPtr<KxmBrepFace>& pzFace) override;
  bool OnVisitTSurface(const KxmSmartPtr<KxmBrepTSurface>& pzTSurface) override;
  bool OnVisitLoop(const KxmSmartPtr<KxmBrepLoop>& pzLoop) override;
  bool OnVisitEdge(const KxmSmartPtr<KxmBrepEdge>& pzEdge) override;
  bool OnVisitVertex(const KxmSmartPtr<KxmBrepVertex>& pzVertex) override;

  bool HasMoved() const { return m_bMoved; }

 private:
  KxmCompRepScope* m_pzScope;
  bool m_bMoved = false;
};

}  // namespace kfc
