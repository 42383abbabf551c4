// The shared steps of the B-rep relation observers: back-net walks after an
// attach, the plug-in hooks of the seven kinds and the archive condition.
#include "kfc_model/KxmBrepRelations.h"

#include "kfc_model/KxmArchive.h"
#include "kfc_model/KxmBrepEdge.h"
#include "kfc_model/KxmBrepFace.h"
#include "kfc_model/KxmBrepLoop.h"
#include "kfc_model/KxmBrepShell.h"
#include "kfc_model/KxmBrepTSurface.h"
#include "kfc_model/KxmBrepVertex.h"
#include "kfc_model/KxmBrepVolume.h"
#include "kfc_model/KxmCompRepScope.h"
#include "kfc_model/KxmObjectPlugin.h"
#include "kfc_model/SetBackNetVisitor.h"
#include "kfc_utility/KxuException.h"

namespace KxmBrepRelations_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmBrepRelations";
// Relations that older archives lack carry the schema that brought them.
constexpr uint32_t kBackNetSchema = 50;

using Hook = void (kfc::KxmObjectPlugin::*)(kfc::KxmSmartPtr<kfc::KxmElement>);

struct KindHooks {
  const kfc::KxmRuntimeClass* (*m_pfnClass)();
  Hook m_pfnAttach;
  Hook m_pfnDetach;
};

template <class Element>
const kfc::KxmRuntimeClass* st_ClassOf() {
  return Element::StaticRuntimeClass();
}

// In the plug-in's order: volume, shell, face, trimmed surface, loop, edge, vertex.
const KindHooks kKindHooks[] = {
    {&st_ClassOf<kfc::KxmBrepVolume>, &kfc::KxmObjectPlugin::OnPostAttachVolumeToCompRep,
     &kfc::KxmObjectPlugin::OnPreDetachVolumeFromCompRep},
    {&st_ClassOf<kfc::KxmBrepShell>, &kfc::KxmObjectPlugin::OnPostAttachShellToCompRep,
     &kfc::KxmObjectPlugin::OnPreDetachShellFromCompRep},
    {&st_ClassOf<kfc::KxmBrepFace>, &kfc::KxmObjectPlugin::OnPostAttachFaceToCompRep,
     &kfc::KxmObjectPlugin::OnPreDetachFaceFromCompRep},
    {&st_ClassOf<kfc::KxmBrepTSurface>, &kfc::KxmObjectPlugin::OnPostAttachTSurfaceToCompRep,
     &kfc::KxmObjectPlugin::OnPreDetachTSurfaceFromCompRep},
    {&st_ClassOf<kfc::KxmBrepLoop>, &kfc::KxmObjectPlugin::OnPostAttachLoopToCompRep,
     &kfc::KxmObjectPlugin::OnPreDetachLoopFromCompRep},
    {&st_ClassOf<kfc::KxmBrepEdge>, &kfc::KxmObjectPlugin::OnPostAttachEdgeToCompRep,
     &kfc::KxmObjectPlugin::OnPreDetachEdgeFromCompRep},
    {&st_ClassOf<kfc::KxmBrepVertex>, &kfc::KxmObjectPlugin::OnPostAttachVertexToCompRep,
     &kfc::KxmObjectPlugin::OnPreDetachVertexFromCompRep},
};
}  // namespace KxmBrepRelations_cpp

namespace kfc {

bool KxmBrepBackNetLink::HasBackNetInArchive(KxmArchive& ar, const KxmRuntimeClass* pzClass) {
  using namespace KxmBrepRelations_cpp;
  if (ar.IsRawArchive()) return true;
  return (static_cast<uint32_t>(ar.GetObjectSchema(pzClass)) & 0x7FFFFFFFu) >= kBackNetSchema;
}

bool KxmBrepBackNetLink::ChainDown(KxmCompRepScope* pzScope, KxmElement* pzElement) {
  using namespace KxmBrepRelations_cpp;
  try {
    if (pzScope == nullptr || pzElement == nullptr) return false;
    return SetBackNetVisitor::Run(pzElement, pzScope);
  }
  KXU_CATCH_RETHROW("st_SetBackNetUpToDown", kSrc)
}

void KxmBrepBackNetLink::OnPostAttachBelowOwner(KxmCompRepScope* pzOwnerScope, KxmObject* pzOwner,
                                                KxmElement* pzMember) {
  using namespace KxmBrepRelations_cpp;
  try {
    KxmRUHObserverForEfcBackNet::OnPostAttach(pzOwner, pzMember);
    ChainDown(pzOwnerScope, pzMember);
  }
  KXU_CATCH_RETHROW("KxmRUHObserverForBackNet::OnPostAttach", kSrc)
}

void KxmBrepBackNetLink::OnPostChainOwner(KxmCompRepScope* pzMemberScope, KxmElement* pzOwner, KxmObject* pzMember) {
  using namespace KxmBrepRelations_cpp;
  try {
    KxmRUHObserverForEfcBackNet::OnPostAttach(pzOwner, pzMember);
    ChainDown(pzMemberScope, pzOwner);
  }
  KXU_CATCH_RETHROW("KxmRUHObserverForBackNet::OnPostAttach", kSrc)
}

void KxmBrepBackNetLink::FirePluginHook(KxmElement* pzElement, bool bAttach) {
  using namespace KxmBrepRelations_cpp;
  try {
    if (pzElement == nullptr || pzElement->GetObjectFamily() == nullptr) return;
    for (const KindHooks& zKind : kKindHooks) {
      if (!pzElement->IsKindOf(zKind.m_pfnClass())) continue;
      KxmObjectPlugin* const pzPlugin = pzElement->GetObjectPlugin();
      if (pzPlugin == nullptr) return;
      (pzPlugin->*(bAttach ? zKind.m_pfnAttach : zKind.m_pfnDetach))(KxmSmartPtr<KxmElement>(pzElement));
      return;
    }
  }
  KXU_CATCH_RETHROW("KxmCompRepScopeToElementRUHObserverForBackNet::OnPostAttach", kSrc)
}

}  // namespace kfc
