// Start-up of the geometry core's per-thread storage.
#include "zuk_startup/nh_InitThreadPrivateStorage.h"

#include <cstdlib>

#include "geometry_core/nh_ThreadPrivateStorage.h"
#include "platform/pf_Thread.h"

namespace nh_InitThreadPrivateStorage_cpp {
void st_FinalizeStorageAtExit() { NhThreadPrivateStorage::Instance().Reset(); }

// Priority 101 is the first one open to programs: every ordinary static
// initialiser may already report an error, which needs the calling thread's record.
// Registered this early, the exit handler also runs after every static destructor.
__attribute__((constructor(101))) void st_InitStorageAtLoad() { nhInitThreadPrivateStorage(); }
}  // namespace nh_InitThreadPrivateStorage_cpp

void nhInitThreadPrivateStorage() {
  using namespace nh_InitThreadPrivateStorage_cpp;
  NhThreadPrivateStorage& zStorage = NhThreadPrivateStorage::Instance();
  if (zStorage.GetImpl() != nullptr) return;
  zStorage.SetImpl(pfIsOsVersionAtLeast6() != 0 ? nhNewMultiThreadingImpl()
                                                : nhNewSingleThreadingImpl());
  if (zStorage.GetImpl() == nullptr) return;
  zStorage.GetImpl()->Initialize();
  std::atexit(st_FinalizeStorageAtExit);
}
