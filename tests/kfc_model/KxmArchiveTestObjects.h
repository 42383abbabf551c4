// Test helper: archivable data-model classes with contents, an owning child list
// and a plain link, a session that knows them, and byte-level archive helpers.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "kfc_model/KxmArchive.h"
#include "kfc_model/KxmModelSession.h"
#include "kfc_model/KxmObject.h"
#include "kfc_model/KxmRuntimeClassTable.h"
#include "kfc_model/KxmSmartPtr.h"
#include "kfc_utility/KxuMemFile.h"

namespace kxm_test {

using Bytes = std::vector<uint8_t>;

/// Contents: a 32-bit value and a name (extension contents: a 16-bit number).
/// Relations: the children, owned and gathered in the contents phase, and one
/// link to another item, written as a reference only. Counts its live instances
/// and records the values of the items deleted and post-serialised.
class ArchivedItem : public kfc::KxmObject {
  KXM_DECLARE_RUNTIME_CLASS()

 public:
  ArchivedItem() { s_nLive.fetch_add(1); }
  static int Live() { return s_nLive.load(); }

  int32_t m_iValue = 0;
  std::string m_strName;
  int16_t m_nExtension = 0;
  std::vector<kfc::KxmSmartPtr<ArchivedItem>> m_vecChildren;
  kfc::KxmSmartPtr<ArchivedItem> m_pLink;
  bool m_bRelationsRead = false;
  /// Further relations this writer has and readers lack: each maps a void
  /// pointer and registers a delayed entry that writes nothing. Not archived.
  int m_nExtraRelations = 0;

  /// Values of items as they are finalised / post-serialised, in order.
  static std::vector<int32_t>& Deleted();
  static std::vector<int32_t>& PostSerialized();
  /// Values of items as their post-creation hook runs, in order.
  static std::vector<int32_t>& PostCreated();

  void SerializeContents(kfc::KxmArchive& ar) override;
  void SerializeContentsExtension(kfc::KxmArchive& ar) override;
  void SerializeRelations(kfc::KxmArchive& ar) override;
  void OnPostSerializeAllRelations(kfc::KxmArchive& ar) override;
  void OnPostSerialize(kfc::KxmArchive& ar) override;
  void OnPostCreate() override;
  void OnFinalize() override;

 protected:
  ~ArchivedItem() override { s_nLive.fetch_sub(1); }

 private:
  static void OnDelaySerialize(void* pItem, kfc::KxmArchive& ar);
  void SerializeDelayed(kfc::KxmArchive& ar);

  static std::atomic<int> s_nLive;
};

/// A class a reading session may lack: registered, but in the table only when asked.
class RareItem : public ArchivedItem {
  KXM_DECLARE_RUNTIME_CLASS()
};

/// A class of another library ("ZTEST" 1), which archives for readers without
/// that library leave out.
class ForeignItem : public ArchivedItem {
  KXM_DECLARE_RUNTIME_CLASS()
};

/// A session whose table knows this library's classes and the archive test
/// classes (RareItem only with bWithRare), with a default plug-in that calls no
/// class a model.
struct ArchiveSession {
  explicit ArchiveSession(bool bWithRare = true);
  kfc::KxmObjectFamily* Family() const { return m_pzSession->GetObjectFamily(); }
  template <class T>
  T* Make(int32_t iValue) const {
    T* const p = new T();
    p->SetObjectFamily(Family());
    p->m_iValue = iValue;
    return p;
  }

  kfc::KxuRefCountPtr<kfc::KxmRuntimeClassTable> m_pzTable;
  kfc::KxuRefCountPtr<kfc::KxmModelSession> m_pzSession;
};

/// The bytes of a memory file, from its start.
Bytes FileBytes(kfc::KxuMemFile& zFile);
/// A memory file holding the bytes, positioned at the start.
void FillFile(kfc::KxuMemFile& zFile, const Bytes& vecBytes);

}  // namespace kxm_test
