// The modification tracker that every curve, surface and analytic record carries,
// and the tracked writes that report a record's first change to its owner.
#pragma once

#include <cstdint>
#include <type_traits>

/// owner: opaque to the core, handed to the callback and copied into the records
/// a record holds. notified: 1 once a change has been reported or when no report
/// is wanted; the core only ever sets it, the owner clears it to arm the next report.
struct NH_MODIFY_TRACKER {
  void* owner;
  std::uint8_t notified;
};

/// The same tracker under the name the surface algorithms use.
using NhChangeTracker = NH_MODIFY_TRACKER;

/// owner := null, notified := 1, so that filling a new record reports nothing.
void nhInitModifyTracker(NH_MODIFY_TRACKER* pzTracker);
/// The same, under the name the surface algorithms use.
inline void nhInitChangeTracker(NH_MODIFY_TRACKER* pzTracker) { nhInitModifyTracker(pzTracker); }

/// A bulk write is about to happen (a block of knots or control points, the
/// release of a block): reports when the tracker is armed, without comparing.
/// A null tracker does nothing.
void nhReportBulkChange(NH_MODIFY_TRACKER* pzTracker);

/// True when storing newValue over stored changes something: exact comparison,
/// so +0 equals -0 and a NaN on either side differs.
template <class T>
constexpr bool nhValueDiffers(const T& stored, const T& newValue) {
  if constexpr (std::is_floating_point_v<T>) {
    return !(stored == newValue);
  } else {
    return stored != newValue;
  }
}

/// A tracked write of one value (an integer, a double, a pointer): reports when
/// the tracker is armed and the value differs, then stores. A null tracker just stores.
template <class T, class U>
void nhTrackedSet(NH_MODIFY_TRACKER* pzTracker, T* pSlot, const U& newValue) {
  const T value = static_cast<T>(newValue);
  if (pzTracker != nullptr && pzTracker->notified == 0 && nhValueDiffers(*pSlot, value)) {
    nhReportBulkChange(pzTracker);
  }
  *pSlot = value;
}

/// One stored value of a record together with the record's tracker; owns neither.
/// Every write follows the tracked-write rule above.
template <class T>
class NhTrackedRef {
 public:
  NhTrackedRef(T* pValue, NH_MODIFY_TRACKER* pzTracker) : m_pValue(pValue), m_pzTracker(pzTracker) {}
  NhTrackedRef(const NhTrackedRef&) = default;

  NhTrackedRef& operator=(const T& value) {
    nhTrackedSet(m_pzTracker, m_pValue, value);
    return *this;
  }
  /// Copies the other reference's value, not the reference.
  NhTrackedRef& operator=(const NhTrackedRef& other) { return *this = other.Get(); }
  NhTrackedRef& operator*=(const T& factor) { return *this = Get() * factor; }
  NhTrackedRef& operator/=(const T& divisor) { return *this = Get() / divisor; }

  T Get() const { return *m_pValue; }
  /// For writes of whole arrays: reports the change whether or not the caller
  /// then writes different values.
  T* GetForWriting() const {
    nhReportBulkChange(m_pzTracker);
    return m_pValue;
  }

 private:
  T* m_pValue;
  NH_MODIFY_TRACKER* m_pzTracker;
};
