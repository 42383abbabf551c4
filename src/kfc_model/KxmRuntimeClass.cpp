// Runtime-class records: the process-wide class list and id counter, creation by
// name, base-class walks, replacements and the class tag of archives.
#include "kfc_model/KxmRuntimeClass.h"

#include <atomic>
#include <cstring>

#include "kfc_model/KxmArchive.h"
#include "kfc_model/KxmObject.h"
#include "kfc_utility/KxuException.h"

namespace KxmRuntimeClass_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmRuntimeClass";
constexpr uint16_t kMaxNameLength = 255;
// The schema word of a class tag in an archive without serial-size blocks.
constexpr uint32_t kRawArchiveSchema = 0x80000000;

std::atomic<uint32_t> g_nLastClassId{0};

// The diagnostic trace of this library writes nothing.
template <class... Args>
void st_Trace(const char* /*acFormat*/, Args... /*args*/) {}
}  // namespace KxmRuntimeClass_cpp

namespace kfc {

KxmRuntimeClass::KxmRuntimeClass(const char* acClassName, int32_t iObjectSize, uint32_t nSchema,
                                 const char* acLibraryName, int32_t iLibraryVersion,
                                 SchemaFromLibInfoFunc pfnSchemaFromLibInfo, CreateObjectFunc pfnCreateObject,
                                 GetClassFunc pfnGetBaseClass, GetClassFunc pfnGetRootConcreteClass)
    : m_acClassName(acClassName),
      m_iObjectSize(iObjectSize),
      m_nSchema(nSchema),
      m_pfnCreateObject(pfnCreateObject),
      m_pfnGetBaseClass(pfnGetBaseClass),
      m_pfnGetRootConcreteClass(pfnGetRootConcreteClass),
      m_strLibraryName(acLibraryName != nullptr ? acLibraryName : ""),
      m_iLibraryVersion(iLibraryVersion),
      m_pfnSchemaFromLibInfo(pfnSchemaFromLibInfo),
      m_nClassId(MakeNewClassId()) {}

// The node's destructor unlinks the record from the list.
KxmRuntimeClass::~KxmRuntimeClass() = default;

KxmRuntimeClass* KxmRuntimeClass::GetBaseClass() const {
  return m_pfnGetBaseClass != nullptr ? m_pfnGetBaseClass() : nullptr;
}

uint32_t KxmRuntimeClass::GetSchemaFromLibInfoTable(const KxmLibInfoTable& zLibInfoTable) const {
  using namespace KxmRuntimeClass_cpp;
  if (m_pfnSchemaFromLibInfo == nullptr) throw KxuRuntimeError("m_pfnSchemaFromLibInfo != NULL", kSrc, __LINE__);
  return m_pfnSchemaFromLibInfo(zLibInfoTable);
}

bool KxmRuntimeClass::IsDerivedFrom(const KxmRuntimeClass* pzRuntimeClass) const {
  using namespace KxmRuntimeClass_cpp;
  constexpr const char* kName = "KxmRuntimeClass::IsDerivedFrom";
  try {
    for (const KxmRuntimeClass* pzClass = this; pzClass != nullptr; pzClass = pzClass->GetBaseClass()) {
      if (pzClass == pzRuntimeClass) return true;
    }
    return false;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

KxmObjectBase* KxmRuntimeClass::CreateObject() const {
  using namespace KxmRuntimeClass_cpp;
  constexpr const char* kName = "KxmRuntimeClass::CreateObject";
  if (m_pfnCreateObject == nullptr) {
    st_Trace("Error: Trying to create object which is not DECLARE_DYNCREATE \nor DECLARE_SERIAL: %hs.\n",
             m_acClassName);
    return nullptr;
  }
  try {
    return m_pfnCreateObject();
  }
  KXU_CATCH_RETURN(kName, kSrc, nullptr)
}

KxmRuntimeClass* KxmRuntimeClass::GetRootConcreteClass() const {
  using namespace KxmRuntimeClass_cpp;
  if (m_pfnGetRootConcreteClass == nullptr)
    throw KxuRuntimeError("m_pfnGetRootConcreteClass != NULL", kSrc, __LINE__);
  KxmRuntimeClass* const pzRuntimeClass = m_pfnGetRootConcreteClass();
  if (pzRuntimeClass == nullptr) throw KxuRuntimeError("pzRuntimeClass != NULL", kSrc, __LINE__);
  return pzRuntimeClass;
}

const char* KxmRuntimeClass::GetSerializeClassName() const {
  using namespace KxmRuntimeClass_cpp;
  constexpr const char* kName = "KxmRuntimeClass::GetSerializeClassName";
  try {
    const KxmRuntimeClass* const pzBase = GetBaseClass();
    if (pzBase != nullptr && pzBase->m_pzReplacement != nullptr) return pzBase->GetSerializeClassName();
    return m_acClassName;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KxmRuntimeClass::Store(KxmArchive& ar) const {
  using namespace KxmRuntimeClass_cpp;
  constexpr const char* kName = "KxmRuntimeClass::Store";
  try {
    const char* const acName = GetSerializeClassName();
    const std::size_t nLength = std::strlen(acName);
    if (nLength > kMaxNameLength) throw KxuRuntimeError("nLength <= 255", kSrc, __LINE__);
    const uint32_t nSchema =
        ar.IsRawArchive() ? kRawArchiveSchema : GetSchemaFromLibInfoTable(ar.GetTargetLibInfoTable());
    ar.WriteCompactCount16(static_cast<uint16_t>(nSchema & 0xFFFF));
    ar.WriteCompactCount16(static_cast<uint16_t>(nLength));
    ar.Write(acName, nLength);
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

KxmRuntimeClass* KxmRuntimeClass::Load(KxmArchive& ar, uint32_t& nSchema) {
  using namespace KxmRuntimeClass_cpp;
  constexpr const char* kName = "KxmRuntimeClass::Load";
  try {
    nSchema = ar.ReadCompactCount16();
    const uint16_t nLength = ar.ReadCompactCount16();
    if (nLength > kMaxNameLength) return nullptr;
    char acName[kMaxNameLength + 1] = {};
    if (ar.Read(acName, nLength) != nLength) return nullptr;
    for (KxmRuntimeClassListIterator it(GetRuntimeClassList()); !it.IsEnd(); ++it) {
      if (std::strcmp(it->m_acClassName, acName) == 0) return it->GetFinalReplacement();
    }
    st_Trace("Warning: Cannot load %hs from archive.  Class not defined.\n", acName);
    return nullptr;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

KxmRuntimeClass* KxmRuntimeClass::GetFinalReplacement() {
  KxmRuntimeClass* pzClass = this;
  while (pzClass->m_pzReplacement != nullptr) pzClass = pzClass->m_pzReplacement;
  return pzClass;
}

KxmRuntimeClass* KxmRuntimeClass::DetachReplacementClass() {
  KxmRuntimeClass* const pzReplacement = m_pzReplacement;
  m_pzReplacement = nullptr;
  return pzReplacement;
}

uint32_t KxmRuntimeClass::GetLastClassId() {
  return KxmRuntimeClass_cpp::g_nLastClassId.load(std::memory_order_relaxed);
}

uint32_t KxmRuntimeClass::MakeNewClassId() {
  return KxmRuntimeClass_cpp::g_nLastClassId.fetch_add(1, std::memory_order_relaxed) + 1;
}

KxmRuntimeClassList& KxmRuntimeClass::GetRuntimeClassList() {
  static KxmRuntimeClassList s_zList;
  return s_zList;
}

void KxmRuntimeClass::DumpRuntimeClasses() {
  using namespace KxmRuntimeClass_cpp;
  for (KxmRuntimeClassListIterator it(GetRuntimeClassList()); !it.IsEnd(); ++it) {
    if (std::strncmp(it->m_acClassName, "Kxm", 3) != 0) continue;
    st_Trace("ClassID=%d ClassName=%s", it->m_nClassId, it->m_acClassName);
    KxmRuntimeClass* const pzFinal = it->m_pzReplacement != nullptr ? it->GetFinalReplacement() : nullptr;
    if (pzFinal != nullptr && pzFinal != &*it) st_Trace("  -->  %s", pzFinal->m_acClassName);
  }
}

KxmRuntimeClassRegistration::KxmRuntimeClassRegistration(KxmRuntimeClass::GetClassFunc pfnStaticRuntimeClass) {
  KxmRuntimeClassList& zList = KxmRuntimeClass::GetRuntimeClassList();
  zList.Insert(zList.GetFirst(), pfnStaticRuntimeClass());
}

}  // namespace kfc
