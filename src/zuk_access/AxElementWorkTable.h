// The growable table of element pointers that the collectors of assemblies and
// instances fill, and the removal of repeats from it.
#pragma once

#include <cstdint>

namespace zuk {

/// Starts with room for kInitialCapacity entries from ax_calloc; the array may
/// be handed to the caller (Release), else it is freed with the table.
class AxElementWorkTable {
 public:
  static constexpr int32_t kInitialCapacity = 50;

  AxElementWorkTable() = default;
  AxElementWorkTable(const AxElementWorkTable&) = delete;
  AxElementWorkTable& operator=(const AxElementWorkTable&) = delete;
  ~AxElementWorkTable();

  /// 0, or the status of ax_calloc.
  int Allocate();
  /// Makes room for nNeeded entries: the capacity c becomes c * max(2, n / c + 1).
  /// 0, or non-zero after reporting (acName, 1, "ax_realloc").
  int Reserve(int32_t nNeeded, const char* acName, const char* acSourcePath);
  /// The caller has reserved room first.
  void Append(void* pElement) { m_apElement[m_nCount++] = pElement; }
  /// Keeps the first occurrence of each pointer, in order. 0, or non-zero after
  /// reporting (acName, 1, "ax_calloc").
  int AvoidDuplicate(const char* acName, const char* acSourcePath);

  int32_t GetCount() const { return m_nCount; }
  int32_t GetCapacity() const { return m_nCapacity; }
  void* Get(int32_t i) const { return m_apElement[i]; }
  /// Hands the array over; the table is empty afterwards.
  void** Release();

 private:
  int32_t m_nCount = 0;
  int32_t m_nCapacity = 0;
  void** m_apElement = nullptr;
};

}  // namespace zuk
