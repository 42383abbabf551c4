// The element wrapper: its registration, scope and deletion.
#include "kfc_model/KxmElementWrapper.h"

#include "kfc_model/KxmElementOwnerScope.h"
#include "kfc_utility/KxuException.h"

namespace KxmElementWrapper_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmElementWrapper";
}  // namespace KxmElementWrapper_cpp

namespace kfc {

KXM_IMPLEMENT_KFC_RUNTIME_CLASS(KxmElementWrapper, KxmElement, &KfxNewObjectOfClass<KxmElementWrapper>)

KxmElementWrapper::KxmElementWrapper() = default;

KxmElementWrapper::~KxmElementWrapper() = default;

KxmSmartPtr<KxmElementOwnerScope> KxmElementWrapper::GetElementOwnerScope() const {
  using namespace KxmElementWrapper_cpp;
  try {
    return nullptr;
  }
  KXU_CATCH_RETHROW("KxmElementWrapper::GetElementOwnerScope", kSrc)
}

void KxmElementWrapper::OnDeleteElement() {
  using namespace KxmElementWrapper_cpp;
  try {
    KxmElement::OnDeleteElement();
  }
  KXU_CATCH_RETHROW("KxmElementWrapper::OnDeleteElement", kSrc)
}

}  // namespace kfc

namespace KxmElementWrapper_cpp {
const kfc::KxmRuntimeClassRegistration g_zRegisterElementWrapper(&kfc::KxmElementWrapper::StaticRuntimeClass);
}  // namespace KxmElementWrapper_cpp
