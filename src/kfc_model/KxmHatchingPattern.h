// A hatching pattern of a model: families of parallel lines that fill a region,
// numbered by an id within its model's hatching-pattern container.
#pragma once

#include <cstdint>

#include "kfc_utility/KxuRefCountPointeeBase.h"
#include "kfc_utility/KxuString.h"

namespace kfc {

class KxmModelSession;

/// Held by counted pointers. A pattern is made by its container for the
/// container's session and stays attached to that session until the container
/// removes it. Here the identity part that property values use; the
/// subpatterns, their lines and the archive form come with the container.
class KxmHatchingPattern : public KxuRefCountPointeeBase {
 public:
  /// Id 0, empty name, attached to pzModelSession (null: detached).
  explicit KxmHatchingPattern(KxmModelSession* pzModelSession);
  ~KxmHatchingPattern() override;

  void Init(int32_t iId, const char* acName);

  int32_t GetId() const { return m_iId; }
  const KxuString& GetName() const { return m_strName; }
  KxmModelSession* GetModelSession() const { return m_pzModelSession; }
  /// True while the pattern is attached to a session.
  bool IsValid() const { return m_pzModelSession != nullptr; }

 private:
  int32_t m_iId = 0;
  KxuString m_strName;
  KxmModelSession* m_pzModelSession;  // not counted
};

}  // namespace kfc
