// The model record's link to the data-model side: the data-model model, the
// XML platform flag, the reader event listener and the meaning-code cache.
#pragma once

#include <cstdint>

#include "kfc_model/KxmMeaningCodeCache.h"
#include "kfc_model/KxmSmartPtr.h"
#include "zuk_env/KevEventListener.h"

namespace kfc {
class KxmModel;
}  // namespace kfc

/// Owned by the model record. Members are destroyed in reverse order, which
/// is the order the shut-down needs: cache, listener, XML platform, model.
struct AxModelYrf3Entity {
  /// Null until the start-up attaches the data-model model.
  kfc::KxmSmartPtr<kfc::KxmModel> pzModel;
  /// Set while the record has initialised the XML platform itself.
  uint8_t bXmlParserInitialized = 0;
  zuk::KevEventListener zEventListener;
  kfc::KxmMeaningCodeCache zMeaningCodeCache;
};
