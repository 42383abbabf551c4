#include "kfc_attribute/KfxBrepCarrier.h"

#include "kfc_model/KxmBrepEdge.h"
#include "kfc_model/KxmBrepFace.h"
#include "kfc_model/KxmBrepLoop.h"
#include "kfc_model/KxmBrepShell.h"
#include "kfc_model/KxmBrepTEdge.h"
#include "kfc_model/KxmBrepTFace.h"
#include "kfc_model/KxmBrepTVertex.h"
#include "kfc_model/KxmBrepVolume.h"
#include "kfc_model/KxmGlobalFuncs.h"

namespace KfxBrepCarrier_cpp {
/// The element as T; null for a null element or one of another class.
template <class T>
T* st_As(const kfc::KxmSmartPtr<kfc::KxmElement>& pzElement) {
  if (pzElement.IsNull()) return nullptr;
  return kfc::KfxDynamicCast<T>(pzElement.GetPointer());
}
}  // namespace KfxBrepCarrier_cpp

namespace kfc {

KxmSmartPtr<KxmElement> KfxGetAttachCarrier(const KxmSmartPtr<KxmElement>& pzElement) {
  using namespace KfxBrepCarrier_cpp;
  if (const KxmBrepTEdge* const pzTEdge = st_As<KxmBrepTEdge>(pzElement)) return pzTEdge->GetEdge();
  if (const KxmBrepLoop* const pzLoop = st_As<KxmBrepLoop>(pzElement)) return pzLoop->GetFace();
  if (const KxmBrepTFace* const pzTFace = st_As<KxmBrepTFace>(pzElement)) return pzTFace->GetFace();
  if (const KxmBrepShell* const pzShell = st_As<KxmBrepShell>(pzElement)) return pzShell->GetVolume();
  return nullptr;
}

KxmSmartPtr<KxmElement> KfxGetBodyCarrierOfTrimmedElement(const KxmSmartPtr<KxmElement>& pzElement) {
  using namespace KfxBrepCarrier_cpp;
  if (const KxmBrepTVertex* const pzTVertex = st_As<KxmBrepTVertex>(pzElement)) return pzTVertex->GetEdge();
  if (const KxmBrepTEdge* const pzTEdge = st_As<KxmBrepTEdge>(pzElement)) return pzTEdge->GetEdge();
  if (const KxmBrepTFace* const pzTFace = st_As<KxmBrepTFace>(pzElement)) return pzTFace->GetShell();
  return nullptr;
}

}  // namespace kfc
