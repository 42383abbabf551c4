// The library's process-wide data: the meaning-code registries of relation and
// property keys (locked in multi-thread mode) and the material colour table.
#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "kfc_utility/KxuRefCountPointeeBase.h"
#include "kfc_utility/KxuRefCountPtr.h"
#include "kfc_utility/KxuString.h"

namespace kfc {

class KxmArchive;
class KxmMaterialColorContainer;

/// A meaning code is a small positive number that stands for a key text, so
/// that elements store and compare numbers. Codes start at 1 per category and
/// follow the order in which keys are first seen.
///
/// Each user holds a reference (GetInstance) for the duration of its work; when
/// the last one goes the registries go with it, unless multi-thread mode pins
/// the instance. Multi-thread mode must be switched on before several threads
/// use the library; from then on every registry access takes the library lock.
class KxmSingleton : public KxuRefCountPointeeBase {
 public:
  enum CodeCategory : int32_t {
    CODE_CATEGORY_RELATION_KEY = 0,
    CODE_CATEGORY_PROPERTY_KEY = 1,
    CODE_CATEGORY_ENUM_COUNT = 2,
  };

  /// Clears the current instance when it is this one; the material colour
  /// table goes with the instance, and every colour in it.
  ~KxmSingleton() override;

  /// The current instance, created when there is none.
  static KxuRefCountPtr<KxmSingleton> GetInstance();
  /// On: pins the instance and locks every registry access. Off: unpins.
  /// Switching to the current mode changes nothing.
  static void SetMultiThreadMode(bool bOn);
  static bool IsMultiThreadMode();

  /// The key's code in the category, registered when new. Keys compare by their
  /// UTF-8 form. Throws "0 <= eCategory && eCategory < CODE_CATEGORY_ENUM_COUNT".
  int32_t PrepareMeaningCodeForKfcInternalUse(int32_t eCategory, const KxuString& strKey);
  /// Appends an empty key and returns its code.
  int32_t MakeNewMeaningCodeForKfcInternalUse(int32_t eCategory);
  /// A copy of the key of the code. Throws "0 < iCode && iCode <=
  /// (int32_t)m_zMeaningCodeToPropertyKey[eCategory].size()" outside the range.
  KxuString GetKeyFromMeaningCodeForKfcInternalUse(int32_t eCategory, int32_t iCode) const;

  /// The relation-key registry (category 0) in an archive: the number of keys,
  /// then per code the archive's index of the code and the key.
  void WriteRelationKeyRegistry(KxmArchive& ar) const;
  /// Registers every key read; the archive's index of its local code must be
  /// the stored one, else "iCodeIndex == ar.MapMeaningCode(iCode)".
  void ReadRelationKeyRegistry(KxmArchive& ar);

  /// The process's material colour table, made on first call (under the
  /// library lock) and owned by this instance.
  KxmMaterialColorContainer* GetMaterialColorContainer();

 private:
  KxmSingleton() = default;

  std::map<std::string, int32_t> m_mapKeyToMeaningCode[CODE_CATEGORY_ENUM_COUNT];
  std::vector<KxuString> m_zMeaningCodeToPropertyKey[CODE_CATEGORY_ENUM_COUNT];
  std::unique_ptr<KxmMaterialColorContainer> m_pzMaterialColorContainer;
  // Set once the table exists, so that later calls need no lock.
  std::atomic<KxmMaterialColorContainer*> m_pMaterialColorContainer{nullptr};
};

}  // namespace kfc
