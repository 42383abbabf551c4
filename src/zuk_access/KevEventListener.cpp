// The kernel's listener of data-model events that the model record owns.
#include "zuk_access/KevEventListener.h"

#include "kfc_model/KxmComponent.h"
#include "kfc_model/KxmElementOwner.h"
#include "kfc_model/KxmObjectHeader.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/KelElementCast.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_access/ax_HandleLogEntityContainer.h"
#include "zuk_access/ax_IndexTable.h"
#include "zuk_yrf3/KelLogEntityContainer.h"

namespace KevEventListener_cpp {
constexpr const char* kSrc = "src/zuk_access/KevEventListener";
}  // namespace KevEventListener_cpp

namespace zuk {

KevEventListener::~KevEventListener() = default;

void KevEventListener::OnPostCopyAllAttribute(const kfc::KxmSmartPtr<kfc::KxmElementOwner>& pzOwner,
                                              const kfc::KxmSmartPtr<kfc::KxmElementOwner>& pzSource,
                                              kfc::KxmElementMap* pzElementMap) {
  using namespace KevEventListener_cpp;
  try {
    const kfc::KxmSmartPtr<KelLogEntityContainer> pzSourceContainer =
        KelLogEntityContainer::FindInstanceFor(kfc::KxmSmartPtr<kfc::KxmElement>(pzSource));
    if (pzSourceContainer.IsNull()) return;
    kfc::KxmSmartPtr<KelLogEntityContainer> pzTargetContainer;
    if (ax_PrepareElementOwnerLogEntityContainer(pzOwner, &pzTargetContainer) != 0)
      throw kfc::KxuRuntimeErrorWithMsg("ax_PrepareElementOwnerLogEntityContainer", kSrc, __LINE__);
    pzTargetContainer->CopyErrorInfoFrom(pzSourceContainer, pzElementMap);
  }
  KXU_CATCH_RETHROW("KevEventListener::OnPostCopyAllAttribute", kSrc)
}

void KevEventListener::OnPostTransformAllAttribute(const kfc::KxmSmartPtr<kfc::KxmElementOwner>& pzOwner,
                                                   double dScale, const double adTransform[16]) {
  using namespace KevEventListener_cpp;
  try {
    const kfc::KxmSmartPtr<KelLogEntityContainer> pzContainer =
        KelLogEntityContainer::FindInstanceFor(kfc::KxmSmartPtr<kfc::KxmElement>(pzOwner));
    if (!pzContainer.IsNull()) pzContainer->Transform(dScale, adTransform);
  }
  KXU_CATCH_RETHROW("KevEventListener::OnPostTransformAllAttribute", kSrc)
}

void KevEventListener::OnCreateComponent(int32_t /*iComponentId*/,
                                         const kfc::KxmSmartPtr<kfc::KxmComponent>& pzComponent) {
  if (m_zReaderOption.pfnComponentCallBack != nullptr)
    m_zReaderOption.pfnComponentCallBack(pzComponent.IsNull() ? nullptr : pzComponent.GetHeader()->GetObject());
  if (m_pvecCreatedComponents != nullptr) m_pvecCreatedComponents->push_back(pzComponent);
}

void KevEventListener::OnCreateComponentAttribute(const kfc::KxmSmartPtr<kfc::KxmComponent>& pzComponent,
                                                  const kfc::KxmSmartPtr<kfc::KxmElement>& pzAttribute) {
  using namespace KevEventListener_cpp;
  try {
    if (pzComponent.IsNull() || pzComponent->GetType() != kfc::KXM_COMPONENT_TYPE_MODEL) return;
    void* const pAttribute = KelElementCast::GetYrf2Attribute(pzAttribute);
    if (ax_setidx(pAttribute, -1) != 0) throw kfc::KxuRuntimeErrorWithMsg("ax_setidx", kSrc, __LINE__);
    if (ax_AddElementToIndexTable(ax_GetModel(), pAttribute) != 0)
      throw kfc::KxuRuntimeErrorWithMsg("ax_AddElementToIndexTable", kSrc, __LINE__);
    if (m_pvecCreatedAttributes != nullptr) m_pvecCreatedAttributes->push_back(pzAttribute);
  }
  KXU_CATCH_RETHROW("KevEventListener::OnCreateComponentAttribute", kSrc)
}

}  // namespace zuk
