// Registration of the element owner.
#include "kfc_model/KxmElementOwner.h"

namespace kfc {

KXM_IMPLEMENT_KFC_RUNTIME_CLASS(KxmElementOwner, KxmElement, nullptr)

KxmElementOwner::KxmElementOwner() = default;

KxmElementOwner::~KxmElementOwner() = default;

}  // namespace kfc

namespace KxmElementOwner_cpp {
const kfc::KxmRuntimeClassRegistration g_zRegisterElementOwner(&kfc::KxmElementOwner::StaticRuntimeClass);
}  // namespace KxmElementOwner_cpp
