// Finding and preparing the log entity container of an element owner.
#include "zuk_access/ax_HandleLogEntityContainer.h"

#include "kfc_model/KxmCompRep.h"
#include "kfc_model/KxmComponent.h"
#include "kfc_model/KxmComponentScope.h"
#include "kfc_model/KxmElementOwner.h"
#include "kfc_model/KxmGlobalFuncs.h"
#include "kfc_model/KxmModel.h"
#include "kfc_model/KxmModelSession.h"
#include "kfc_model/KxmOccTree.h"
#include "kfc_model/KxmRUH1ToNWalks.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_GetAttrOwner.h"
#include "zuk_access/ax_ModelYrf3Link.h"
#include "zuk_yrf3/KelCompRepLogEntityContainer.h"
#include "zuk_yrf3/KelDefaultLogEntityContainer.h"

namespace ax_HandleLogEntityContainer_cpp {
constexpr const char* kSrc = "src/zuk_access/ax_HandleLogEntityContainer";

#define AX_LEC_REQUIRE_(cond) \
  if (!(cond)) throw kfc::KxuRuntimeError(#cond, kSrc, __LINE__)

// The representation's container as its own kind; another kind fails.
kfc::KxmSmartPtr<zuk::KelCompRepLogEntityContainer> st_FindCompRepContainer(
    const kfc::KxmSmartPtr<kfc::KxmCompRep>& pzRep) {
  const kfc::KxmSmartPtr<zuk::KelLogEntityContainer> pzFound =
      zuk::KelLogEntityContainer::FindInstanceFor(kfc::KxmSmartPtr<kfc::KxmElement>(pzRep));
  if (pzFound.IsNull()) return nullptr;
  const kfc::KxmSmartPtr<zuk::KelCompRepLogEntityContainer> pzContainer(
      kfc::KfxDynamicCast<zuk::KelCompRepLogEntityContainer>(pzFound.GetPointer()));
  AX_LEC_REQUIRE_(!pzContainer.IsNull());
  return pzContainer;
}

// A new container of class T in the owner's family, attached to the owner.
template <class T>
kfc::KxmSmartPtr<T> st_CreateAttached(const kfc::KxmSmartPtr<kfc::KxmElement>& pzOwner) {
  kfc::KxmObjectFamily* const pzFamily = pzOwner->GetObjectFamily();
  AX_LEC_REQUIRE_(pzFamily != 0);
  kfc::KxmSmartPtr<T> pzContainer = kfc::KfxCreateObject<T>(pzFamily);
  AX_LEC_REQUIRE_(!pzContainer.IsNull());
  pzContainer->AttachTo(pzOwner);
  return pzContainer;
}

int st_PrepareElementOwnerLogEntityContainer(const kfc::KxmSmartPtr<kfc::KxmElementOwner>& pzOwner,
                                             kfc::KxmSmartPtr<zuk::KelLogEntityContainer>* ppzContainer) {
  try {
    AX_LEC_REQUIRE_(!pzOwner.IsNull());
    AX_LEC_REQUIRE_(ppzContainer != 0);
    const kfc::KxmSmartPtr<kfc::KxmElement> pzOwnerElement(pzOwner);
    kfc::KxmSmartPtr<zuk::KelLogEntityContainer> pzContainer =
        zuk::KelLogEntityContainer::FindInstanceFor(pzOwnerElement);
    if (pzContainer.IsNull()) pzContainer = st_CreateAttached<zuk::KelDefaultLogEntityContainer>(pzOwnerElement);
    *ppzContainer = pzContainer;
    return 0;
  }
  KXU_CATCH_STATUS("st_PrepareElementOwnerLogEntityContainer", kSrc)
}

kfc::KxmSmartPtr<kfc::KxmElementOwner> st_AttributeOwner(const void* pzAttrOwner) {
  kfc::KxmSmartPtr<kfc::KxmElementOwner> pzOwner;
  if (ax_GetAttrOwnerYrf3AttributeOwner(pzAttrOwner, &pzOwner) != 0)
    throw kfc::KxuRuntimeErrorWithMsg("ax_GetAttrOwnerYrf3AttributeOwner", kSrc, __LINE__);
  return pzOwner;
}

using ContainerVector = std::vector<kfc::KxmSmartPtr<zuk::KelLogEntityContainer>>;

// A component's own container, then those of its trees and representations.
void st_AppendComponentContainers(const kfc::KxmSmartPtr<kfc::KxmComponent>& pzComponent,
                                  ContainerVector& vecContainers) {
  kfc::KxmSmartPtr<zuk::KelLogEntityContainer> pzOwn =
      zuk::KelLogEntityContainer::FindInstanceFor(kfc::KxmSmartPtr<kfc::KxmElement>(pzComponent));
  if (!pzOwn.IsNull()) vecContainers.push_back(std::move(pzOwn));
  const kfc::KxmSmartPtr<kfc::KxmComponentScope> pzScope = pzComponent->GetComponentScope();
  if (pzScope.IsNull()) return;
  kfc::KfxAppendChildLogEntityContainers(pzScope->GetOccTreeRUH(), vecContainers);
  kfc::KfxAppendChildLogEntityContainers(pzScope->GetCompRepRUH(), vecContainers);
}
}  // namespace ax_HandleLogEntityContainer_cpp

int ax_FindCompRepLogEntityContainer(const kfc::KxmSmartPtr<kfc::KxmCompRep>& pzRep,
                                     kfc::KxmSmartPtr<zuk::KelCompRepLogEntityContainer>* ppzContainer) {
  using namespace ax_HandleLogEntityContainer_cpp;
  try {
    AX_LEC_REQUIRE_(!pzRep.IsNull());
    AX_LEC_REQUIRE_(ppzContainer != 0);
    *ppzContainer = st_FindCompRepContainer(pzRep);
    return 0;
  }
  KXU_CATCH_STATUS("ax_FindCompRepLogEntityContainer", kSrc)
}

int ax_PrepareCompRepLogEntityContainer(const kfc::KxmSmartPtr<kfc::KxmCompRep>& pzRep,
                                        kfc::KxmSmartPtr<zuk::KelCompRepLogEntityContainer>* ppzContainer) {
  using namespace ax_HandleLogEntityContainer_cpp;
  try {
    AX_LEC_REQUIRE_(!pzRep.IsNull());
    AX_LEC_REQUIRE_(ppzContainer != 0);
    kfc::KxmSmartPtr<zuk::KelCompRepLogEntityContainer> pzContainer = st_FindCompRepContainer(pzRep);
    if (pzContainer.IsNull())
      pzContainer = st_CreateAttached<zuk::KelCompRepLogEntityContainer>(kfc::KxmSmartPtr<kfc::KxmElement>(pzRep));
    *ppzContainer = pzContainer;
    return 0;
  }
  KXU_CATCH_STATUS("ax_PrepareCompRepLogEntityContainer", kSrc)
}

int ax_PrepareElementOwnerLogEntityContainer(const kfc::KxmSmartPtr<kfc::KxmElementOwner>& pzOwner,
                                             kfc::KxmSmartPtr<zuk::KelLogEntityContainer>* ppzContainer) {
  using namespace ax_HandleLogEntityContainer_cpp;
  try {
    kfc::KxmSmartPtr<zuk::KelLogEntityContainer> pzContainer;
    kfc::KxmCompRep* const pzRep =
        pzOwner.IsNull() ? nullptr : kfc::KfxDynamicCast<kfc::KxmCompRep>(pzOwner.GetPointer());
    if (pzRep != nullptr) {
      kfc::KxmSmartPtr<zuk::KelCompRepLogEntityContainer> pzRepContainer;
      if (ax_PrepareCompRepLogEntityContainer(kfc::KxmSmartPtr<kfc::KxmCompRep>(pzRep), &pzRepContainer) != 0)
        throw kfc::KxuRuntimeErrorWithMsg("ax_PrepareCompRepLogEntityContainer", kSrc, __LINE__);
      pzContainer = pzRepContainer;
    } else if (st_PrepareElementOwnerLogEntityContainer(pzOwner, &pzContainer) != 0) {
      throw kfc::KxuRuntimeErrorWithMsg("st_PrepareElementOwnerLogEntityContainer", kSrc, __LINE__);
    }
    AX_LEC_REQUIRE_(!pzContainer.IsNull());
    if (ppzContainer != nullptr) *ppzContainer = pzContainer;
    return 0;
  }
  KXU_CATCH_STATUS("ax_PrepareElementOwnerLogEntityContainer", kSrc)
}

int ax_FindLogEntityContainerInOwner(const void* pzAttrOwner,
                                     kfc::KxmSmartPtr<zuk::KelLogEntityContainer>* ppzContainer) {
  using namespace ax_HandleLogEntityContainer_cpp;
  try {
    const kfc::KxmSmartPtr<kfc::KxmElementOwner> pzOwner = st_AttributeOwner(pzAttrOwner);
    kfc::KxmSmartPtr<zuk::KelLogEntityContainer> pzContainer;
    if (!pzOwner.IsNull())
      pzContainer = zuk::KelLogEntityContainer::FindInstanceFor(kfc::KxmSmartPtr<kfc::KxmElement>(pzOwner));
    if (ppzContainer != nullptr) *ppzContainer = pzContainer;
    return 0;
  }
  KXU_CATCH_STATUS("ax_FindLogEntityContainerInOwner", kSrc)
}

int ax_PrepareLogEntityContainerInOwner(const void* pzAttrOwner,
                                        kfc::KxmSmartPtr<zuk::KelLogEntityContainer>* ppzContainer) {
  using namespace ax_HandleLogEntityContainer_cpp;
  try {
    const kfc::KxmSmartPtr<kfc::KxmElementOwner> pzOwner = st_AttributeOwner(pzAttrOwner);
    if (ax_PrepareElementOwnerLogEntityContainer(pzOwner, ppzContainer) != 0)
      throw kfc::KxuRuntimeErrorWithMsg("ax_PrepareElementOwnerLogEntityContainer", kSrc, __LINE__);
    return 0;
  }
  KXU_CATCH_STATUS("ax_PrepareLogEntityContainerInOwner", kSrc)
}

int ax_GetLogEntityContainerAll(const _AX_MODEL* pzModel,
                                std::vector<kfc::KxmSmartPtr<zuk::KelLogEntityContainer>>* pzContainers) {
  using namespace ax_HandleLogEntityContainer_cpp;
  try {
    AX_LEC_REQUIRE_(pzContainers != 0);
    ContainerVector vecContainers;
    kfc::KxmSmartPtr<zuk::KelLogEntityContainer> pzModelContainer;
    if (ax_FindLogEntityContainerInOwner(pzModel, &pzModelContainer) != 0)
      throw kfc::KxuRuntimeErrorWithMsg("ax_FindLogEntityContainerInOwner", kSrc, __LINE__);
    if (!pzModelContainer.IsNull()) vecContainers.push_back(std::move(pzModelContainer));
    kfc::KxuRefCountPtr<kfc::KxmModelSession> pzSession;
    if (ax_GetModelYrf3Model(pzModel, &pzSession) != 0 || pzSession.IsNull())
      throw kfc::KxuRuntimeErrorWithMsg("ax_GetModelYrf3Model", kSrc, __LINE__);
    const kfc::KxmSmartPtr<kfc::KxmModel> pzKxmModel = pzSession->GetModel();
    if (pzKxmModel.IsNull()) throw kfc::KxuRuntimeErrorWithMsg("ax_GetModelYrf3Model", kSrc, __LINE__);
    kfc::KxmModel::ComponentVector vecComponents;
    pzKxmModel->CollectAllComponentInModel(&vecComponents);
    for (const kfc::KxmSmartPtr<kfc::KxmComponent>& pzComponent : vecComponents)
      st_AppendComponentContainers(pzComponent, vecContainers);
    pzContainers->swap(vecContainers);
    return 0;
  }
  KXU_CATCH_STATUS("ax_GetLogEntityContainerAll", kSrc)
}
