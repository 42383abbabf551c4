// Counts of what a check or repair found or changed in one owner ("DetectedFillet",
// "RemovedRib", ...), one record per element type and title, in a typed set.
#pragma once

#include <cstdint>
#include <vector>

#include "kfc_utility/KxuRefCountPointeeBase.h"
#include "kfc_utility/KxuString.h"

namespace zuk {

/// One count: identified by (element type, title); titles compare through UTF-8.
struct KelEntityNumberRecord {
  kfc::KxuString zTitle{"", 0};
  uint8_t ucElementType = 255;  // 255: not tied to one element kind
  int64_t nCount = 0;
};

/// Held by counted reference; the creator assigns the set type right after making it.
class KelEntityNumberSet : public kfc::KxuRefCountPointeeBase {
 public:
  KelEntityNumberSet() = default;
  ~KelEntityNumberSet() override;

  int32_t GetSetType() const { return m_iSetType; }
  void SetSetType(int32_t iSetType) { m_iSetType = iSetType; }

  /// Adds nCount to the record of (ucElementType, acTitle), appending the record
  /// (even for a count of 0) when there is none. acTitle is in the default
  /// encoding; null reads as empty.
  void AddEntityNumber(const char* acTitle, uint8_t ucElementType, int64_t nCount);

  /// The index of the first record of that type and title, else -1.
  int64_t FindRecord(const char* acTitle, uint8_t ucElementType) const;

  const std::vector<KelEntityNumberRecord>& GetRecords() const { return m_vecRecords; }

 private:
  int32_t m_iSetType = 0;
  std::vector<KelEntityNumberRecord> m_vecRecords;
};

}  // namespace zuk
