// Version of a YRF3 package or file: four signed numbers, major first, with the
// comparisons that the format's version gates use.
#pragma once

#include <cstdint>
#include <string>

namespace zuk {

class KutVersionInfo {
 public:
  KutVersionInfo(int32_t iMajor, int32_t iMinor, int32_t iThird = 0, int32_t iFourth = 0)
      : m_aiNumber{iMajor, iMinor, iThird, iFourth} {}
  /// Up to four decimal numbers separated by "."; those not given are 0, any
  /// beyond the fourth are ignored. A null text reads as an empty one.
  explicit KutVersionInfo(const char* acVersion);

  static KutVersionInfo MakeUnknown() { return KutVersionInfo(-1, -1, -1, -1); }
  /// The newest format version this system reads and writes.
  static KutVersionInfo MakeYrf3() { return KutVersionInfo(3, 4, 0, 0); }
  void SetYrf3() { *this = MakeYrf3(); }

  int32_t GetNumber(int iIndex) const { return m_aiNumber[iIndex & 3]; }

  /// "%d.%d" with trailing zero numbers left out, down to the first two.
  std::string ToString() const;

  friend bool operator==(const KutVersionInfo& a, const KutVersionInfo& b);
  friend bool operator!=(const KutVersionInfo& a, const KutVersionInfo& b) { return !(a == b); }
  friend bool operator<(const KutVersionInfo& a, const KutVersionInfo& b);
  friend bool operator<=(const KutVersionInfo& a, const KutVersionInfo& b) { return a < b || a == b; }

 private:
  int32_t m_aiNumber[4];
};

}  // namespace zuk
