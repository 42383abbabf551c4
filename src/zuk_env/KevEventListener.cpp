// The kernel's listener of data-model events that the model record owns.
#include "zuk_env/KevEventListener.h"

#include "kfc_model/KxmObjectHeader.h"

namespace zuk {

KevEventListener::~KevEventListener() = default;

void KevEventListener::OnCreateComponent(int32_t /*iComponentId*/,
                                         const kfc::KxmSmartPtr<kfc::KxmComponent>& pzComponent) {
  if (m_zReaderOption.pfnComponentCallBack != nullptr) 
    m_zReaderOption.pfnComponentCallBack(pzComponent.IsNull() ? nullptr : pzComponent.GetHeader()->GetObject());
  if (m_pvecCreatedComponents != nullptr) m_pvecCreatedComponents->push_back(pzComponent);
}

}  // namespace zuk
