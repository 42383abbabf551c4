// The model record's link to the data model: its model session, the reader
// event listener and the reader options of the model's data-model entity.
#pragma once

#include "kfc_model/KxmModelSession.h"
#include "kfc_model/KxmSmartPtr.h"
#include "kfc_utility/KxuRefCountPtr.h"
#include "zuk_access/KevEventListener.h"
#include "zuk_access/ax_ModelRecord.h"
#include "zuk_yrf3/KelXmlParserInitializer.h"

namespace kfc {
class KxmComponent;
}

// Guarded frame: 0, or 99 after the report.

/// *ppzYrf3Model takes a reference to the model's session (null before one
/// was set). Preconditions "pzModel != 0", "ppzYrf3Model != 0",
/// "((pzModel)->pzYrf3Entity) != 0".
int ax_GetModelYrf3Model(const _AX_MODEL* pzModel, kfc::KxuRefCountPtr<kfc::KxmModelSession>* ppzYrf3Model);
/// The model keeps a reference to the session (replacing the previous one) and
/// its event listener listens to the session's element-owner events.
int ax_SetModelYrf3Model(_AX_MODEL* pzModel, const kfc::KxuRefCountPtr<kfc::KxmModelSession>& pzYrf3Model);
/// The caller's XML platform guard takes the state of the model's: it is
/// initialised or terminated to match. 99 when that fails.
int ax_GetModelYrf3ParserInitializer(const _AX_MODEL* pzModel, zuk::KelXmlParserInitializer* pzParserInitializer);
/// The model's guard takes the state of the caller's.
int ax_SetModelYrf3ParserInitializer(_AX_MODEL* pzModel, const zuk::KelXmlParserInitializer* pzParserInitializer);
/// Initialises the XML platform through the model's guard (once).
int ax_InitializeModelYrf3ParserInitializer(_AX_MODEL* pzModel);
/// The listener's reader side, owned by the model.
int ax_GetModelYrf3XmlReaderEventListener(_AX_MODEL* pzModel, zuk::KevEventListener** ppzListener);
/// The reader options, copied out and in as one block.
int ax_GetModelYrf3ReaderOption(const _AX_MODEL* pzModel, zuk::KevYrf3ReaderOption* pzOption);
int ax_SetModelYrf3ReaderOption(_AX_MODEL* pzModel, const zuk::KevYrf3ReaderOption* pzOption);

/// The model component of the session's model into *ppzComponent. Throws what
/// its callees throw.
void st_GetModelComp(const kfc::KxuRefCountPtr<kfc::KxmModelSession>& pzSession,
                     kfc::KxmSmartPtr<kfc::KxmComponent>* ppzComponent);
