// The root of one data model: it owns the object family through which every
// object of the model is created, and the dispatcher of the model's events.
#pragma once

#include <memory>

#include "kfc_model/KxmModelEvent.h"
#include "kfc_model/KxmObjectFamily.h"
#include "kfc_model/KxmRuntimeClassTable.h"
#include "kfc_model/KxmSingleton.h"
#include "kfc_utility/KxuRefCountPointeeBase.h"
#include "kfc_utility/KxuRefCountPtr.h"

namespace kfc {

/// Counted in steps of 1; made only through CreateModel. Holds a reference to
/// the library singleton for its whole life, so that meaning codes persist.
/// This part of the session gives the family and the model events; the model
/// itself, undo and the session's other members come with their own classes.
class KxmModelSession : public KxuRefCountPointeeBase {
 public:
  /// A new session whose family knows the classes of pzTable and has a plain
  /// KxmObjectPlugin as its default plug-in.
  static KxuRefCountPtr<KxmModelSession> CreateModel(const KxuRefCountPtr<KxmRuntimeClassTable>& pzTable);
  /// Deletes the family.
  ~KxmModelSession() override;

  KxmObjectFamily* GetObjectFamily() const { return m_pObjectFamily.get(); }
  KxmModelEventDispatcher& GetModelEventDispatcher() { return m_zModelEventDispatcher; }

  /// The property-key meaning code of "$PersistId", asked of the singleton once
  /// and then kept; a failed request keeps nothing.
  int32_t GetPersistIdMeaningCode();
  /// Whether copying properties between elements copies "$PersistId" too
  /// (the copy then receives a fresh id unless duplicates are allowed). Off in
  /// a new session.
  bool IsPersistIdCopyAllowed() const { return m_bPersistIdCopyAllowed; }
  void SetPersistIdCopyAllowed(bool bAllowed) { m_bPersistIdCopyAllowed = bAllowed; }

 private:
  KxmModelSession();

  KxmModelEventDispatcher m_zModelEventDispatcher;
  KxuRefCountPtr<KxmSingleton> m_pzSingleton;
  std::unique_ptr<KxmObjectFamily> m_pObjectFamily;
  int32_t m_iPersistIdMeaningCode = 0;  // 0: not asked yet
  bool m_bPersistIdCopyAllowed = false;
};

}  // namespace kfc
