// Entering B-rep elements in the back net of a representation scope.
#include "kfc_model/SetBackNetVisitor.h"

#include "kfc_model/KxmBrepEdge.h"
#include "kfc_model/KxmBrepFace.h"
#include "kfc_model/KxmBrepLoop.h"
#include "kfc_model/KxmBrepShell.h"
#include "kfc_model/KxmBrepTSurface.h"
#include "kfc_model/KxmBrepVertex.h"
#include "kfc_model/KxmBrepVolume.h"
#include "kfc_model/KxmCompRepScope.h"
#include "kfc_utility/KxuException.h"

namespace SetBackNetVisitor_cpp {
constexpr const char* kSrc = "src/kfc_model/SetBackNetVisitor";

// Moves the element to the end of the target's list of its kind; false when it
// is there already.
template <class Element>
bool st_UpdateBackNet(Element* pzElement, kfc::KxmCompRepScope* pzScope) {
  try {
    kfc::KxmCompRepBackNet* const pzBackNet = pzScope;
    if (pzElement->GetCompRepBackNet() == pzBackNet) return false;
    kfc::KxmBrepBackNetLink::LeaveBackNet(pzElement);
    pzBackNet->GetListOf(pzElement).Add(&pzElement->GetBackNetRUH());
    kfc::KxmBrepBackNetLink::FirePluginHook(pzElement, true);
    return true;
  }
  KXU_CATCH_RETHROW("st_UpdateBackNet", kSrc)
}
}  // namespace SetBackNetVisitor_cpp

namespace kfc {

SetBackNetVisitor::SetBackNetVisitor(KxmCompRepScope* pzScope) : m_pzScope(pzScope) {
  using namespace SetBackNetVisitor_cpp;
  if (pzScope == nullptr) throw KxuRuntimeError("pzScope != NULL", kSrc, __LINE__);
}

bool SetBackNetVisitor::Run(KxmElement* pzElement, KxmCompRepScope* pzScope) {
  SetBackNetVisitor zVisitor(pzScope);
  zVisitor.VisitUpToDown(pzElement);
  return zVisitor.HasMoved();
}

bool SetBackNetVisitor::Run(KxmElement* pzElement, KxmCompRepBackNet* pzBackNet) {
  using namespace SetBackNetVisitor_cpp;
  if (pzBackNet == nullptr) throw KxuRuntimeError("pzBackNet != NULL", kSrc, __LINE__);
  return Run(pzElement, pzBackNet->GetBackNetOwner());
}

#define KXM_SET_BACK_NET_VISIT(Kind)                                                       \
  bool SetBackNetVisitor::OnVisit##Kind(const KxmSmartPtr<KxmBrep##Kind>& pzElement) {     \
    using namespace SetBackNetVisitor_cpp;                                                 \
    try {                                                                                  \
      const bool bMoved = st_UpdateBackNet(pzElement.GetPointer(), m_pzScope);             \
      m_bMoved = m_bMoved || bMoved;                                                       \
      return bMoved;                                                                       \
    }                                                                                      \
    KXU_CATCH_RETHROW("SetBackNetVisitor::OnVisit" #Kind, kSrc)                           \
  }

KXM_SET_BACK_NET_VISIT(Volume)
KXM_SET_BACK_NET_VISIT(Shell)
KXM_SET_BACK_NET_VISIT(Face)
KXM_SET_BACK_NET_VISIT(TSurface)
KXM_SET_BACK_NET_VISIT(Loop)
KXM_SET_BACK_NET_VISIT(Edge)
KXM_SET_BACK_NET_VISIT(Vertex)

#undef KXM_SET_BACK_NET_VISIT

}  // namespace kfc
