// Registration of the element alias.
#include "kfc_model/KxmElementAlias.h"

namespace kfc {

KXM_IMPLEMENT_KFC_RUNTIME_CLASS(KxmElementAlias, KxmObject, &KfxNewObjectOfClass<KxmElementAlias>)

KxmElementAlias::KxmElementAlias() = default;

KxmElementAlias::~KxmElementAlias() = default;

}  // namespace kfc

namespace KxmElementAlias_cpp {
const kfc::KxmRuntimeClassRegistration g_zRegisterElementAlias(&kfc::KxmElementAlias::StaticRuntimeClass);
}  // namespace KxmElementAlias_cpp
