// Test helper: the archivable test classes and their session.
#include "kfc_model/KxmArchiveTestObjects.h"

#include "kfc_model/KxmObjectPlugin.h"

KXM_IMPLEMENT_KFC_RUNTIME_CLASS(kxm_test::ArchivedItem, kfc::KxmObject, &kfc::KfxNewObjectOfClass<kxm_test::ArchivedItem>)
KXM_IMPLEMENT_KFC_RUNTIME_CLASS(kxm_test::RareItem, kxm_test::ArchivedItem, &kfc::KfxNewObjectOfClass<kxm_test::RareItem>)
KXM_IMPLEMENT_RUNTIME_CLASS(kxm_test::ForeignItem, kxm_test::ArchivedItem,
                            &kfc::KfxNewObjectOfClass<kxm_test::ForeignItem>, kfc::kKfcCurrentSchema, "ZTEST", 1,
                            &kfc::KfxGetSchemaFromLibInfoTable)

namespace KxmArchiveTestObjects_cpp {
const kfc::KxmRuntimeClassRegistration g_zRegisterItem(&kxm_test::ArchivedItem::StaticRuntimeClass);
const kfc::KxmRuntimeClassRegistration g_zRegisterRare(&kxm_test::RareItem::StaticRuntimeClass);
const kfc::KxmRuntimeClassRegistration g_zRegisterForeign(&kxm_test::ForeignItem::StaticRuntimeClass);

class NoModelPlugin : public kfc::KxmObjectPlugin {
 public:
  bool IsModelClass(const kfc::KxmRuntimeClass*) const override { return false; }
};
}  // namespace KxmArchiveTestObjects_cpp

namespace kxm_test {

std::atomic<int> ArchivedItem::s_nLive{0};

std::vector<int32_t>& ArchivedItem::Deleted() {
  static std::vector<int32_t> s_vecValues;
  return s_vecValues;
}

std::vector<int32_t>& ArchivedItem::PostSerialized() {
  static std::vector<int32_t> s_vecValues;
  return s_vecValues;
}

std::vector<int32_t>& ArchivedItem::PostCreated() {
  static std::vector<int32_t> s_vecValues;
  return s_vecValues;
}

void ArchivedItem::SerializeContents(kfc::KxmArchive& ar) {
  KxmObject::SerializeContents(ar);
  if (ar.IsStoring())
    ar << m_iValue << m_strName;
  else
    ar >> m_iValue >> m_strName;
}

void ArchivedItem::SerializeContentsExtension(kfc::KxmArchive& ar) {
  if (ar.IsStoring())
    ar << m_nExtension;
  else
    ar >> m_nExtension;
}

void ArchivedItem::SerializeRelations(kfc::KxmArchive& ar) {
  KxmObject::SerializeRelations(ar);
  if (ar.IsSerializeContentsPhase()) ar.MapVoidPointer(&m_vecChildren, !m_vecChildren.empty());
  ar.AddDelaySerialize(&ArchivedItem::OnDelaySerialize, this);
  for (int i = 0; i < m_nExtraRelations; ++i) {
    if (ar.IsSerializeContentsPhase()) ar.MapVoidPointer(&m_nExtraRelations, false);
    ar.AddDelaySerialize([](void*, kfc::KxmArchive&) {}, this);
  }
}

void ArchivedItem::OnDelaySerialize(void* pItem, kfc::KxmArchive& ar) {
  static_cast<ArchivedItem*>(pItem)->SerializeDelayed(ar);
}

void ArchivedItem::SerializeDelayed(kfc::KxmArchive& ar) {
  if (ar.IsStoring()) {
    if (ar.IsSerializeContentsPhase()) {
      for (const kfc::KxmSmartPtr<ArchivedItem>& pChild : m_vecChildren) ar << pChild;
      return;
    }
    ar.WriteCompactCount(static_cast<uint32_t>(m_vecChildren.size()));
    for (const kfc::KxmSmartPtr<ArchivedItem>& pChild : m_vecChildren) ar << pChild;
    ar << m_pLink;
    return;
  }
  const uint32_t nChildren = ar.ReadCompactCount();
  m_vecChildren.clear();
  for (uint32_t i = 0; i < nChildren; ++i) {
    kfc::KxmSmartPtr<ArchivedItem> pChild;
    ar >> pChild;
    if (pChild.IsNull()) continue;
    // A raw archive writes a new child whole where it is first met.
    if (ar.IsRawArchive() && !pChild->m_bRelationsRead) {
      ar.SerializeRelationsAtOnce(pChild.GetPointer());
      ar.SerializeSmartPtrsAtOnce(pChild.GetPointer());
    }
    m_vecChildren.push_back(pChild);
  }
  ar >> m_pLink;
}

void ArchivedItem::OnPostSerializeAllRelations(kfc::KxmArchive&) { m_bRelationsRead = true; }

void ArchivedItem::OnPostSerialize(kfc::KxmArchive&) { PostSerialized().push_back(m_iValue); }

void ArchivedItem::OnPostCreate() { PostCreated().push_back(m_iValue); }

void ArchivedItem::OnFinalize() { Deleted().push_back(m_iValue); }

ArchiveSession::ArchiveSession(bool bWithRare) : m_pzTable(new kfc::KxmRuntimeClassTable()) {
  kfc::KxmRuntimeClassTable::RegisterRuntimeClassOfKfcClass(m_pzTable);
  m_pzTable->AddRuntimeClass(ArchivedItem::StaticRuntimeClass());
  m_pzTable->AddRuntimeClass(ForeignItem::StaticRuntimeClass());
  if (bWithRare) m_pzTable->AddRuntimeClass(RareItem::StaticRuntimeClass());
  m_pzSession = kfc::KxmModelSession::CreateModel(m_pzTable);
  Family()->SetDefaultObjectPlugin(new KxmArchiveTestObjects_cpp::NoModelPlugin());
}

Bytes FileBytes(kfc::KxuMemFile& zFile) {
  Bytes vecBytes(static_cast<std::size_t>(zFile.OnGetLength()));
  zFile.OnSeek(0, 0);
  if (!vecBytes.empty()) zFile.OnRead(vecBytes.data(), vecBytes.size());
  return vecBytes;
}

void FillFile(kfc::KxuMemFile& zFile, const Bytes& vecBytes) {
  if (!vecBytes.empty()) zFile.OnWrite(vecBytes.data(), vecBytes.size());
  zFile.OnSeek(0, 0);
}

}  // namespace kxm_test
