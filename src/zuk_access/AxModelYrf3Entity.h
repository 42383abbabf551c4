// The model record's link to the data-model side: the model session, the XML
// platform guard, the reader event listener and the meaning-code cache.
#pragma once

#include <cstdint>

#include "kfc_model/KxmMeaningCodeCache.h"
#include "kfc_model/KxmModelSession.h"
#include "kfc_utility/KxuRefCountPtr.h"
#include "zuk_access/KevEventListener.h"
#include "zuk_yrf3/KelXmlParserInitializer.h"

/// Owned by the model record. Members are destroyed in reverse order, which
/// is the order the shut-down needs: cache, listener, XML platform, session.
struct AxModelYrf3Entity {
  /// Null until the start-up attaches the model session.
  kfc::KxuRefCountPtr<kfc::KxmModelSession> pzSession;
  /// Idle until asked; terminates on release what it initialised.
  zuk::KelXmlParserInitializer zXmlParserInitializer{false};
  zuk::KevEventListener zEventListener;
  kfc::KxmMeaningCodeCache zMeaningCodeCache;
};
