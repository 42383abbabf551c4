// The annotation wrapper: its registration, scope and deletion.
#include "kfc_model/KxmAnnotationWrapper.h"

#include "kfc_model/KxmElementOwnerScope.h"
#include "kfc_utility/KxuException.h"

namespace KxmAnnotationWrapper_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmAnnotationWrapper";
}  // namespace KxmAnnotationWrapper_cpp

namespace kfc {

KXM_IMPLEMENT_KFC_RUNTIME_CLASS(KxmAnnotationWrapper, KxmElement, &KfxNewObjectOfClass<KxmAnnotationWrapper>)

KxmAnnotationWrapper::KxmAnnotationWrapper() = default;

KxmAnnotationWrapper::~KxmAnnotationWrapper() = default;

KxmSmartPtr<KxmElementOwnerScope> KxmAnnotationWrapper::GetElementOwnerScope() const {
  using namespace KxmAnnotationWrapper_cpp;
  try {
    return nullptr;
  }
  KXU_CATCH_RETHROW("KxmAnnotationWrapper::GetElementOwnerScope", kSrc)
}

void KxmAnnotationWrapper::OnDeleteElement() {
  using namespace KxmAnnotationWrapper_cpp;
  try {
    KxmElement::OnDeleteElement();
  }
  KXU_CATCH_RETHROW("KxmAnnotationWrapper::OnDeleteElement", kSrc)
}

}  // namespace kfc

namespace KxmAnnotationWrapper_cpp {
const kfc::KxmRuntimeClassRegistration g_zRegisterAnnotationWrapper(&kfc::KxmAnnotationWrapper::StaticRuntimeClass);
}  // namespace KxmAnnotationWrapper_cpp
