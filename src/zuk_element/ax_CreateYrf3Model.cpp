// Creation of the data-model side at start-up.
#include "zuk_element/ax_CreateYrf3Model.h"

#include <span>

#include "kfc_assembly/KxmAsmInst.h"
#include "kfc_assembly/KxmAssembly.h"
#include "kfc_assembly/KxmBody.h"
#include "kfc_model/KxmAssyElement.h"
#include "kfc_model/KxmAttribute.h"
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
#include "kfc_model/KxmCompRep.h"
#include "kfc_model/KxmCompRepEquality.h"
#include "kfc_model/KxmCompRepScope.h"
#include "kfc_model/KxmComponent.h"
#include "kfc_model/KxmComponentScope.h"
#include "kfc_model/KxmElementAlias.h"
#include "kfc_model/KxmElementOwnerScope.h"
#include "kfc_model/KxmImportedElement.h"
#include "kfc_model/KxmModel.h"
#include "kfc_model/KxmObjectFamily.h"
#include "kfc_model/KxmOccInst.h"
#include "kfc_model/KxmOccTree.h"
#include "kfc_model/KxmOccTreeScope.h"
#include "kfc_model/KxmOccurrence.h"
#include "kfc_model/KxmRuntimeClass.h"
#include "kfc_utility/KxuException.h"
#include "zuk_env/KacYrf2Element.h"
#include "zuk_env/KevAttributePlugin.h"
#include "zuk_env/KevObjectPlugin.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_yrf3/KelCompRepLogEntityContainer.h"
#include "zuk_yrf3/KelDefaultLogEntityContainer.h"

namespace ax_CreateYrf3Model_cpp {
constexpr const char* kSrc = "src/zuk_element/ax_CreateYrf3Model";

using kfc::KxmRuntimeClass;

// Classes of the assembly library that a new table gets beside the data-model
// library's own.
const KxmRuntimeClass::GetClassFunc kAssemblyClasses[] = {
    &kfc::KxmAssembly::StaticRuntimeClass,
    &kfc::KxmBody::StaticRuntimeClass,
    &kfc::KxmAsmInst::StaticRuntimeClass,
};

// Every element class whose objects the kernel follows, in registration order;
// they share the one kernel plug-in.
const KxmRuntimeClass::GetClassFunc kPluginClassesBeforeAttribute[] = {
    &kfc::KxmModel::StaticRuntimeClass,
    &kfc::KxmComponent::StaticRuntimeClass,
    &kfc::KxmCompRep::StaticRuntimeClass,
    &kfc::KxmOccTree::StaticRuntimeClass,
    &kfc::KxmOccurrence::StaticRuntimeClass,
    &kfc::KxmOccInst::StaticRuntimeClass,
    &kfc::KxmElementOwnerScope::StaticRuntimeClass,
    &kfc::KxmComponentScope::StaticRuntimeClass,
    &kfc::KxmOccTreeScope::StaticRuntimeClass,
    &kfc::KxmCompRepScope::StaticRuntimeClass,
    &kfc::KxmCompRepEquality::StaticRuntimeClass,
    &kfc::KxmImportedElement::StaticRuntimeClass,
    &kfc::KxmAssyElement::StaticRuntimeClass,
    &kfc::KxmElementAlias::StaticRuntimeClass,
    &kfc::KxmBrepCurve::StaticRuntimeClass,
    &kfc::KxmBrepEdge::StaticRuntimeClass,
    &kfc::KxmBrepFace::StaticRuntimeClass,
    &kfc::KxmBrepLoop::StaticRuntimeClass,
    &kfc::KxmBrepPoint::StaticRuntimeClass,
    &kfc::KxmBrepShell::StaticRuntimeClass,
    &kfc::KxmBrepSurface::StaticRuntimeClass,
    &kfc::KxmBrepTEdge::StaticRuntimeClass,
    &kfc::KxmBrepTFace::StaticRuntimeClass,
    &kfc::KxmBrepTSurface::StaticRuntimeClass,
    &kfc::KxmBrepTVertex::StaticRuntimeClass,
    &kfc::KxmBrepUVGeom::StaticRuntimeClass,
    &kfc::KxmBrepVertex::StaticRuntimeClass,
    &kfc::KxmBrepVolume::StaticRuntimeClass,
};

const KxmRuntimeClass::GetClassFunc kPluginClassesAfterAttribute[] = {
    &kfc::KxmAssembly::StaticRuntimeClass,
    &kfc::KxmBody::StaticRuntimeClass,
    &kfc::KxmAsmInst::StaticRuntimeClass,
    &zuk::KacYrf2Element::StaticRuntimeClass,
    &zuk::KelCompRepLogEntityContainer::StaticRuntimeClass,
    &zuk::KelDefaultLogEntityContainer::StaticRuntimeClass,
};

// The kernel's own classes, added to every table, also to one passed in.
const KxmRuntimeClass::GetClassFunc kKernelClasses[] = {
    &zuk::KacYrf2Element::StaticRuntimeClass,
    &zuk::KelCompRepLogEntityContainer::StaticRuntimeClass,
    &zuk::KelDefaultLogEntityContainer::StaticRuntimeClass,
};

void st_AddClasses(kfc::KxmRuntimeClassTable* pzTable, std::span<const KxmRuntimeClass::GetClassFunc> apfnClasses) {
  for (const KxmRuntimeClass::GetClassFunc pfnClass : apfnClasses) pzTable->AddRuntimeClass(pfnClass());
}

void st_AddPlugins(kfc::KxmObjectFamily* pzFamily, std::span<const KxmRuntimeClass::GetClassFunc> apfnClasses,
                   kfc::KxmObjectPlugin* pzPlugin) {
  for (const KxmRuntimeClass::GetClassFunc pfnClass : apfnClasses) pzFamily->AddObjectPlugin(pfnClass(), pzPlugin);
}
}  // namespace ax_CreateYrf3Model_cpp

int ax_CreateYrf3Model(kfc::KxuRefCountPtr<kfc::KxmRuntimeClassTable> pzTable,
                       kfc::KxuRefCountPtr<kfc::KxmModelSession>* ppzSession) {
  using namespace ax_CreateYrf3Model_cpp;
  constexpr const char* kName = "ax_CreateYrf3Model";
  try {
    if (ppzSession == nullptr) {
      ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
      return 1;
    }
    if (pzTable.IsNull()) {
      pzTable.Reset(new kfc::KxmRuntimeClassTable());
      kfc::KxmRuntimeClassTable::RegisterRuntimeClassOfKfcClass(pzTable);
      st_AddClasses(pzTable.Get(), kAssemblyClasses);
    }
    kfc::KxuRefCountPtr<kfc::KxmModelSession> pzSession = kfc::KxmModelSession::CreateModel(pzTable);
    if (pzSession.IsNull()) throw kfc::KxuRuntimeError("!pzSession.IsNull()", kSrc, __LINE__);
    st_AddClasses(pzTable.Get(), kKernelClasses);

    const kfc::KxuRefCountPtr<zuk::KevObjectPlugin> pzObjectPlugin(new zuk::KevObjectPlugin());
    const kfc::KxuRefCountPtr<zuk::KevAttributePlugin> pzAttributePlugin(new zuk::KevAttributePlugin());
    kfc::KxmObjectFamily* const pzFamily = pzSession->GetObjectFamily();
    if (pzFamily == nullptr) throw kfc::KxuRuntimeError("pzFamily != NULL", kSrc, __LINE__);
    st_AddPlugins(pzFamily, kPluginClassesBeforeAttribute, pzObjectPlugin.Get());
    pzFamily->AddObjectPlugin(kfc::KxmAttribute::StaticRuntimeClass(), pzAttributePlugin.Get());
    st_AddPlugins(pzFamily, kPluginClassesAfterAttribute, pzObjectPlugin.Get());

    *ppzSession = pzSession;
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
