// The one storage object through which every core function reaches its thread's
// record, and the two ways of keeping records behind it (one per thread, or one shared).
#pragma once

#include <memory>

#include "geometry_core/nh_ThreadPrivate.h"

/// How records are kept. Installed once, by the start-up code, before any core
/// function runs.
class NhThreadPrivateStorageImpl {
 public:
  NhThreadPrivateStorageImpl() = default;
  NhThreadPrivateStorageImpl(const NhThreadPrivateStorageImpl&) = delete;
  NhThreadPrivateStorageImpl& operator=(const NhThreadPrivateStorageImpl&) = delete;
  virtual ~NhThreadPrivateStorageImpl() = default;
  virtual void Initialize() {}
  virtual void Finalize() {}
  /// The calling thread's record; null when it cannot be had.
  virtual NhThreadPrivate* GetThreadPrivate() = 0;
};

/// A record per thread, created with the defaults at the thread's first access
/// and freed when the thread ends; Finalize frees the calling thread's record.
std::unique_ptr<NhThreadPrivateStorageImpl> nhNewMultiThreadingImpl();

/// One record for every thread; Initialize makes the calling thread its owner.
std::unique_ptr<NhThreadPrivateStorageImpl> nhNewSingleThreadingImpl();

class NhThreadPrivateStorage {
 public:
  // Constant initialisation: the process's object is usable before any dynamic
  // initialiser has run, whatever their order.
  constexpr NhThreadPrivateStorage() noexcept = default;
  ~NhThreadPrivateStorage() { Reset(); }
  NhThreadPrivateStorage(const NhThreadPrivateStorage&) = delete;
  NhThreadPrivateStorage& operator=(const NhThreadPrivateStorage&) = delete;

  /// Takes pzImpl (not yet initialised); a held implementation is reset first.
  void SetImpl(std::unique_ptr<NhThreadPrivateStorageImpl> pzImpl);
  NhThreadPrivateStorageImpl* GetImpl() const { return m_pzImpl.get(); }
  /// Finalises and destroys the implementation; afterwards there are no records.
  void Reset();
  /// The calling thread's record; null without an implementation.
  NhThreadPrivate* GetThreadPrivate() const;

  /// The process's one storage object. It is never destroyed by the compiler:
  /// the start-up code resets it from an exit handler registered before every
  /// other static object, so it outlives them all.
  static NhThreadPrivateStorage& Instance();

 private:
  std::unique_ptr<NhThreadPrivateStorageImpl> m_pzImpl;
};
