// Loads one object (an element with its contents, relations and properties)
// from the bytes of a file archive of the data model.
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "kfc_model/KxmElement.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, std::size_t nSize) {
  const kfc::KxuRefCountPtr<kfc::KxmModelSession> pzSession = zuk_fuzz::NewSession();
  zuk_fuzz::LoadArchive(pData, nSize, *pzSession.Get(), [](kfc::KxmArchive& ar) {
    kfc::KxmSmartPtr<kfc::KxmElement> pzElement;
    ar >> pzElement;
  });
  return 0;
}
