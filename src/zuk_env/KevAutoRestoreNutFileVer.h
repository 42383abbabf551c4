// Scope guards that save the global model's input or output neutral-file
// version and put it back when the scope ends, also by an exception.
#pragma once

#include <cstdint>

namespace zuk {

/// Holds the four saved version numbers.
class KevAutoRestoreNutFileVer {
 public:
  KevAutoRestoreNutFileVer(const KevAutoRestoreNutFileVer&) = delete;
  KevAutoRestoreNutFileVer& operator=(const KevAutoRestoreNutFileVer&) = delete;
  virtual ~KevAutoRestoreNutFileVer();

 protected:
  KevAutoRestoreNutFileVer() = default;
  int32_t m_aiVersion[4] = {0, 0, 0, 0};
};

/// Throws when the version cannot be read; the destructor only reports.
class KevAutoRestoreOutputNutFileVer : public KevAutoRestoreNutFileVer {
 public:
  KevAutoRestoreOutputNutFileVer();
  ~KevAutoRestoreOutputNutFileVer() override;
};

class KevAutoRestoreInputNutFileVer : public KevAutoRestoreNutFileVer {
 public:
  KevAutoRestoreInputNutFileVer();
  ~KevAutoRestoreInputNutFileVer() override;
};

}  // namespace zuk
