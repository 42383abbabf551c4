// Keeps the back net and the element ids current when child elements join a
// representation scope.
#include "kfc_model/KxmRUHObserverForBackNet.h"

#include "kfc_model/KxmBrepEdge.h"
#include "kfc_model/KxmBrepFace.h"
#include "kfc_model/KxmBrepLoop.h"
#include "kfc_model/KxmBrepShell.h"
#include "kfc_model/KxmBrepTSurface.h"
#include "kfc_model/KxmBrepVertex.h"
#include "kfc_model/KxmBrepVolume.h"
#include "kfc_model/KxmCompRepBackNet.h"
#include "kfc_model/KxmCompRepChildElement.h"
#include "kfc_model/KxmCompRepScope.h"
#include "kfc_model/KxmGlobalFuncs.h"
#include "kfc_utility/KxuException.h"

namespace KxmRUHObserverForBackNet_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmRUHObserverForBackNet";

// Moves the element into the target's list of its kind; false when it is
// there already, so that an up-to-date subtree is not walked again.
template <class Element>
bool st_UpdateBackNet(Element* pzElement, kfc::KxmCompRepBackNet* pzBackNet) {
  try {
    if (pzElement->GetCompRepBackNet() == pzBackNet) return false;
    auto& zNode = pzElement->GetBackNetRUH();
    if (zNode.IsPairSet()) zNode.Detach(false);
    pzBackNet->GetListOf(pzElement).Add(&zNode);
    return true;
  }
  KXU_CATCH_RETHROW("st_UpdateBackNet", kSrc)
}

// The update of one element of a kind with a back net; false for other kinds.
template <class Element>
bool st_TryUpdate(kfc::KxmElement* pzElement, kfc::KxmCompRepBackNet* pzBackNet, bool* pbChanged) {
  Element* const pzTyped = kfc::KfxDynamicCast<Element>(pzElement);
  if (pzTyped == nullptr) return false;
  *pbChanged = st_UpdateBackNet(pzTyped, pzBackNet);
  return true;
}
}  // namespace KxmRUHObserverForBackNet_cpp

namespace kfc {

void KxmRUHObserverForBackNet::SetBackNetUpToDown(KxmElement* pzElement, KxmCompRepBackNet* pzBackNet) {
  using namespace KxmRUHObserverForBackNet_cpp;
  try {
    if (pzElement == nullptr) throw KxuRuntimeError("pzElement != NULL", kSrc, __LINE__);
    if (pzBackNet == nullptr) throw KxuRuntimeError("pzBackNet != NULL", kSrc, __LINE__);
    bool bChanged = false;
    (void)(st_TryUpdate<KxmBrepVolume>(pzElement, pzBackNet, &bChanged) ||
           st_TryUpdate<KxmBrepShell>(pzElement, pzBackNet, &bChanged) ||
           st_TryUpdate<KxmBrepFace>(pzElement, pzBackNet, &bChanged) ||
           st_TryUpdate<KxmBrepTSurface>(pzElement, pzBackNet, &bChanged) ||
           st_TryUpdate<KxmBrepLoop>(pzElement, pzBackNet, &bChanged) ||
           st_TryUpdate<KxmBrepEdge>(pzElement, pzBackNet, &bChanged) ||
           st_TryUpdate<KxmBrepVertex>(pzElement, pzBackNet, &bChanged));
  }
  KXU_CATCH_RETHROW("KxmRUHObserverForBackNet::SetBackNetUpToDown", kSrc)
}

void KxmRUHObserverForBackNet::OnPostAttach(KxmCompRepScope* pzScope, KxmCompRepChildElement* pzChild) {
  using namespace KxmRUHObserverForBackNet_cpp;
  try {
    if (pzScope == nullptr) throw KxuRuntimeError("pzScope != NULL", kSrc, __LINE__);
    if (pzChild == nullptr) throw KxuRuntimeError("pzChild != NULL", kSrc, __LINE__);
    SetBackNetUpToDown(pzChild, pzScope);
    if (pzChild->GetElementId() < 0) {
      pzChild->NotifyChanged();
      pzChild->SetElementId(pzScope->MakeNewElementId());
    }
  }
  KXU_CATCH_RETHROW("KxmRUHObserverForBackNet::OnPostAttach", kSrc)
}

}  // namespace kfc
