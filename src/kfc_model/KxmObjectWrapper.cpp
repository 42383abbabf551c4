// The object wrapper's registration.
#include "kfc_model/KxmObjectWrapper.h"

namespace KxmObjectWrapper_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmObjectWrapper";
}  // namespace KxmObjectWrapper_cpp

namespace kfc {

KXM_IMPLEMENT_KFC_RUNTIME_CLASS(KxmObjectWrapper, KxmObject, &KfxNewObjectOfClass<KxmObjectWrapper>)

KxmObjectWrapper::KxmObjectWrapper() = default;

KxmObjectWrapper::~KxmObjectWrapper() = default;

}  // namespace kfc

namespace KxmObjectWrapper_cpp {
const kfc::KxmRuntimeClassRegistration g_zRegisterObjectWrapper(&kfc::KxmObjectWrapper::StaticRuntimeClass);
}  // namespace KxmObjectWrapper_cpp
