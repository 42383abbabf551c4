// Registration of the element-owner scope.
#include "kfc_model/KxmElementOwnerScope.h"

#include "kfc_model/KxmElementOwner.h"

namespace kfc {

KXM_IMPLEMENT_KFC_RUNTIME_CLASS(KxmElementOwnerScope, KxmObject, nullptr)

KxmElementOwnerScope::KxmElementOwnerScope() = default;

KxmElementOwnerScope::~KxmElementOwnerScope() = default;

}  // namespace kfc

namespace KxmElementOwnerScope_cpp {
const kfc::KxmRuntimeClassRegistration g_zRegisterElementOwnerScope(&kfc::KxmElementOwnerScope::StaticRuntimeClass);
}  // namespace KxmElementOwnerScope_cpp
