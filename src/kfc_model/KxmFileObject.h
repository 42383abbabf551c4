// A whole file carried inside the model: its name and its bytes in memory, so
// that attached files are stored with the model and can be written out again.
#pragma once

#include <cstdint>
#include <memory>

#include "kfc_model/KxmObject.h"
#include "kfc_utility/KxuMemFile.h"
#include "kfc_utility/KxuString.h"

namespace kfc {

/// Registered as "KxmFileObject" under KxmObject, creatable by name.
class KxmFileObject : public KxmObject {
  KXM_DECLARE_RUNTIME_CLASS()

 public:
  /// Empty name (default encoding), no data.
  KxmFileObject();

  /// The name (the archive's text form), the data length as a compact 64-bit
  /// count (0 without data) and that many bytes. Reading a length of 0 clears
  /// the data; other lengths are read in pieces, so a damaged length ends at
  /// the end of the archive instead of sizing a block.
  void SerializeContents(KxmArchive& ar) override;

  const KxuString& GetFileName() const { return m_strFileName; }
  /// Announces the change first.
  void SetFileName(const KxuString& strFileName);
  /// The bytes held; null without data.
  KxuMemFile* GetFileData() const { return m_pFileData.get(); }
  uint64_t GetFileDataLength() const;

  /// Deletes the data without notification.
  void ClearFileDataImpl();
  /// Nothing without data; otherwise announces the change, then clears.
  void ClearFileData();
  /// Copies the named file ("rb") into a new memory file, then replaces the
  /// data. Throws "zSrcFile.IsOpened()" when it does not open; the old data
  /// stays on every failure.
  void StoreFileData(const KxuString& strFileName);
  /// Writes the data ("wb") into the named file; without data nothing is
  /// written. Throws "zDestFile.IsOpened()" when it does not open.
  void CopyFileDataTo(const KxuString& strFileName) const;

 protected:
  /// ClearFileDataImpl; a failure is logged, never thrown.
  ~KxmFileObject() override;

 private:
  KxuString m_strFileName;
  std::unique_ptr<KxuMemFile> m_pFileData;
};

}  // namespace kfc
