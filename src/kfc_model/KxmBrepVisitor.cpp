// The top-down B-rep walk.
#include "kfc_model/KxmBrepVisitor.h"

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
#include "kfc_model/KxmBrepUVGeom.h"
#include "kfc_model/KxmBrepVertex.h"
#include "kfc_model/KxmBrepVolume.h"
#include "kfc_utility/KxuException.h"

namespace KxmBrepVisitor_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmBrepVisitor";

// The use is the first of the shared element's ring (same object header).
template <class Ring, class Use>
bool st_IsFirstUse(Ring& zRing, const Use* pzUse) {
  const auto* const pzFirst = zRing.GetFirstRUH();
  return pzFirst != nullptr && pzFirst->GetObject()->GetObjectHeader() == pzUse->GetObjectHeader();
}

template <class Ring, class Visit>
void st_ForEach(Ring& zRing, const Visit& visit) {
  for (auto it = zRing.Begin(); !(it == zRing.End()); ++it) visit(*it);
}

// The typed form of pzElement when it is of class T; null otherwise.
template <class T>
kfc::KxmSmartPtr<T> st_As(const kfc::KxmSmartPtr<kfc::KxmElement>& pzElement) {
  return kfc::KxmSmartPtr<T>(dynamic_cast<T*>(pzElement.GetPointer()));
}
}  // namespace KxmBrepVisitor_cpp

namespace kfc {

void KxmBrepVisitor::VisitUpToDown(KxmElement* pzElement) {
  using namespace KxmBrepVisitor_cpp;
  try {
    VisitUpToDown(KxmSmartPtr<KxmElement>(pzElement));
  }
  KXU_CATCH_RETHROW_AT("KxmBrepVisitor::VisitUpToDown", kSrc, 29)
}

void KxmBrepVisitor::VisitUpToDown(const KxmSmartPtr<KxmElement>& pzElement) {
  using namespace KxmBrepVisitor_cpp;
  try {
    if (pzElement.IsNull()) return;
    OnPreVisit(pzElement);
    if (auto p = st_As<KxmBrepVolume>(pzElement); !p.IsNull()) DoVisitUpToDown(p);
    else if (auto p = st_As<KxmBrepShell>(pzElement); !p.IsNull()) DoVisitUpToDown(p);
    else if (auto p = st_As<KxmBrepTFace>(pzElement); !p.IsNull()) DoVisitUpToDown(p);
    else if (auto p = st_As<KxmBrepFace>(pzElement); !p.IsNull()) DoVisitUpToDown(p);
    else if (auto p = st_As<KxmBrepTSurface>(pzElement); !p.IsNull()) DoVisitUpToDown(p);
    else if (auto p = st_As<KxmBrepLoop>(pzElement); !p.IsNull()) DoVisitUpToDown(p);
    else if (auto p = st_As<KxmBrepTEdge>(pzElement); !p.IsNull()) DoVisitUpToDown(p);
    else if (auto p = st_As<KxmBrepEdge>(pzElement); !p.IsNull()) DoVisitUpToDown(p);
    else if (auto p = st_As<KxmBrepTVertex>(pzElement); !p.IsNull()) DoVisitUpToDown(p);
    else if (auto p = st_As<KxmBrepVertex>(pzElement); !p.IsNull()) DoVisitUpToDown(p);
    else if (auto p = st_As<KxmBrepSurface>(pzElement); !p.IsNull()) (void)OnVisitSurface(p);
    else if (auto p = st_As<KxmBrepUVGeom>(pzElement); !p.IsNull()) (void)OnVisitUVGeom(p);
    else if (auto p = st_As<KxmBrepCurve>(pzElement); !p.IsNull()) (void)OnVisitCurve(p);
    else if (auto p = st_As<KxmBrepPoint>(pzElement); !p.IsNull()) (void)OnVisitPoint(p);
    OnPostVisit();
  }
  KXU_CATCH_RETHROW_AT("KxmBrepVisitor::VisitUpToDown", kSrc, 29)
}

void KxmBrepVisitor::DoVisitUpToDown(const KxmSmartPtr<KxmBrepVolume>& pzVolume) {
  using namespace KxmBrepVisitor_cpp;
  try {
    if (!OnVisitVolume(pzVolume)) return;
    st_ForEach(pzVolume->GetShellRing(), [this](const KxmSmartPtr<KxmBrepShell>& p) { DoVisitUpToDown(p); });
  }
  KXU_CATCH_RETHROW_AT("KxmBrepVisitor::DoVisitUpToDown(KxmBrepVolume*)", kSrc, 49)
}

void KxmBrepVisitor::DoVisitUpToDown(const KxmSmartPtr<KxmBrepShell>& pzShell) {
  using namespace KxmBrepVisitor_cpp;
  try {
    if (!OnVisitShell(pzShell)) return;
    st_ForEach(pzShell->GetTFaceRing(), [this](const KxmSmartPtr<KxmBrepTFace>& p) { DoVisitUpToDown(p); });
  }
  KXU_CATCH_RETHROW_AT("KxmBrepVisitor::DoVisitUpToDown(KxmBrepShell*)", kSrc, 66)
}

void KxmBrepVisitor::DoVisitUpToDown(const KxmSmartPtr<KxmBrepTFace>& pzTFace) {
  using namespace KxmBrepVisitor_cpp;
  try {
    if (!OnVisitTFace(pzTFace)) return;
    const KxmSmartPtr<KxmBrepFace> pzFace = pzTFace->GetFace();
    if (pzFace.IsNull()) return;
    if (!m_bVisitSharedOnce || st_IsFirstUse(pzFace->GetTFaceRing(), pzTFace.GetPointer())) DoVisitUpToDown(pzFace);
  }
  KXU_CATCH_RETHROW_AT("KxmBrepVisitor::DoVisitUpToDown(KxmBrepTFace*)", kSrc, 90)
}

void KxmBrepVisitor::DoVisitUpToDown(const KxmSmartPtr<KxmBrepFace>& pzFace) {
  using namespace KxmBrepVisitor_cpp;
  try {
    if (!OnVisitFace(pzFace)) return;
    st_ForEach(pzFace->GetLoopRing(), [this](const KxmSmartPtr<KxmBrepLoop>& p) { DoVisitUpToDown(p); });
    const KxmSmartPtr<KxmBrepTSurface> pzTSurface = pzFace->GetTSurface();
    if (!pzTSurface.IsNull()) DoVisitUpToDown(pzTSurface);
  }
  KXU_CATCH_RETHROW_AT("KxmBrepVisitor::DoVisitUpToDown(KxmBrepFace*)", kSrc, 111)
}

void KxmBrepVisitor::DoVisitUpToDown(const KxmSmartPtr<KxmBrepTSurface>& pzTSurface) {
  using namespace KxmBrepVisitor_cpp;
  try {
    if (!OnVisitTSurface(pzTSurface)) return;
    const KxmSmartPtr<KxmBrepSurface> pzSurface = pzTSurface->GetSurface();
    if (!pzSurface.IsNull()) (void)OnVisitSurface(pzSurface);
  }
  KXU_CATCH_RETHROW_AT("KxmBrepVisitor::DoVisitUpToDown(KxmBrepTSurface*)", kSrc, 126)
}

void KxmBrepVisitor::DoVisitUpToDown(const KxmSmartPtr<KxmBrepLoop>& pzLoop) {
  using namespace KxmBrepVisitor_cpp;
  try {
    if (!OnVisitLoop(pzLoop)) return;
    st_ForEach(pzLoop->GetTEdgeRing(), [this](const KxmSmartPtr<KxmBrepTEdge>& p) { DoVisitUpToDown(p); });
  }
  KXU_CATCH_RETHROW_AT("KxmBrepVisitor::DoVisitUpToDown(KxmBrepLoop*)", kSrc, 143)
}

void KxmBrepVisitor::DoVisitUpToDown(const KxmSmartPtr<KxmBrepTEdge>& pzTEdge) {
  using namespace KxmBrepVisitor_cpp;
  try {
    if (!OnVisitTEdge(pzTEdge)) return;
    const KxmSmartPtr<KxmBrepUVGeom> pzUVGeom = pzTEdge->GetUVGeom();
    if (!pzUVGeom.IsNull()) (void)OnVisitUVGeom(pzUVGeom);
    const KxmSmartPtr<KxmBrepEdge> pzEdge = pzTEdge->GetEdge();
    if (pzEdge.IsNull()) return;
    if (!m_bVisitSharedOnce || st_IsFirstUse(pzEdge->GetTEdgeRing(), pzTEdge.GetPointer())) DoVisitUpToDown(pzEdge);
  }
  KXU_CATCH_RETHROW_AT("KxmBrepVisitor::DoVisitUpToDown(KxmBrepTEdge*)", kSrc, 169)
}

void KxmBrepVisitor::DoVisitUpToDown(const KxmSmartPtr<KxmBrepEdge>& pzEdge) {
  using namespace KxmBrepVisitor_cpp;
  try {
    if (!OnVisitEdge(pzEdge)) return;
    const KxmSmartPtr<KxmBrepTVertex> pzStart = pzEdge->GetStartTVertex();
    if (!pzStart.IsNull()) DoVisitUpToDown(pzStart);
    const KxmSmartPtr<KxmBrepTVertex> pzEnd = pzEdge->GetEndTVertex();
    if (!pzEnd.IsNull()) DoVisitUpToDown(pzEnd);
    const KxmSmartPtr<KxmBrepCurve> pzCurve = pzEdge->GetCurve();
    if (!pzCurve.IsNull()) (void)OnVisitCurve(pzCurve);
  }
  KXU_CATCH_RETHROW_AT("KxmBrepVisitor::DoVisitUpToDown(KxmBrepEdge*)", kSrc, 196)
}

void KxmBrepVisitor::DoVisitUpToDown(const KxmSmartPtr<KxmBrepTVertex>& pzTVertex) {
  using namespace KxmBrepVisitor_cpp;
  try {
    if (!OnVisitTVertex(pzTVertex)) return;
    const KxmSmartPtr<KxmBrepVertex> pzVertex = pzTVertex->GetVertex();
    if (pzVertex.IsNull()) return;
    if (!m_bVisitSharedOnce || st_IsFirstUse(pzVertex->GetTVertexRing(), pzTVertex.GetPointer()))
      DoVisitUpToDown(pzVertex);
  }
  KXU_CATCH_RETHROW_AT("KxmBrepVisitor::DoVisitUpToDown(KxmBrepTVertex*)", kSrc, 223)
}

void KxmBrepVisitor::DoVisitUpToDown(const KxmSmartPtr<KxmBrepVertex>& pzVertex) {
  using namespace KxmBrepVisitor_cpp;
  try {
    if (!OnVisitVertex(pzVertex)) return;
    const KxmSmartPtr<KxmBrepPoint> pzPoint = pzVertex->GetPoint();
    if (!pzPoint.IsNull()) (void)OnVisitPoint(pzPoint);
  }
  KXU_CATCH_RETHROW_AT("KxmBrepVisitor::DoVisitUpToDown(KxmBrepVertex*)", kSrc, 238)
}

}  // namespace kfc
