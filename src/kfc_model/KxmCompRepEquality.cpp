// The equality group's member list and its archive form.
#include "kfc_model/KxmCompRepEquality.h"

#include "kfc_model/KxmArchive.h"
#include "kfc_model/KxmCompRep.h"
#include "kfc_model/KxmGlobalFuncs.h"
#include "kfc_utility/KxuException.h"

namespace KxmCompRepEquality_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmCompRepEquality";
}  // namespace KxmCompRepEquality_cpp

namespace kfc {

KXM_IMPLEMENT_KFC_RUNTIME_CLASS(KxmCompRepEquality, KxmObject, &KfxNewObjectOfClass<KxmCompRepEquality>)

KxmCompRepEquality::KxmCompRepEquality() = default;

KxmCompRepEquality::~KxmCompRepEquality() = default;

void KxmCompRepEquality::SerializeRelations(KxmArchive& ar) {
  using namespace KxmCompRepEquality_cpp;
  try {
    KxmObject::SerializeRelations(ar);
    m_zCompRepRUH.DelaySerialize(ar);
  }
  KXU_CATCH_RETHROW_AT("KxmCompRepEquality::SerializeRelations", kSrc, 30)
}

bool KxmCompRepEquality::IsDeletedObject() const { return m_zCompRepRUH.IsEmpty(); }

KxmCompRepEquality::CompRepRUH::Iterator KxmCompRepEquality::AddCompRepForKfcInternalUse(MemberRUH* pzEqualityRUH) {
  using namespace KxmCompRepEquality_cpp;
  try {
    return m_zCompRepRUH.Add(pzEqualityRUH);
  }
  KXU_CATCH_RETHROW_AT("KxmCompRepEquality::AddCompRepForKfcInternalUse", kSrc, 41)
}

}  // namespace kfc

namespace KxmCompRepEquality_cpp {
const kfc::KxmRuntimeClassRegistration g_zRegistration(&kfc::KxmCompRepEquality::StaticRuntimeClass);
}  // namespace KxmCompRepEquality_cpp
