// The model record's link to the data model.
#include "zuk_access/ax_ModelYrf3Link.h"

#include "kfc_model/KxmComponent.h"
#include "kfc_model/KxmModel.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/AxModelYrf3Entity.h"

namespace ax_ModelYrf3Link_cpp {
constexpr const char* kSrc = "src/zuk_access/ax_ModelYrf3Link";

#define AX_LINK_REQUIRE_(cond) \
  if (!(cond)) throw kfc::KxuRuntimeError(#cond, kSrc, __LINE__)
}  // namespace ax_ModelYrf3Link_cpp

int ax_GetModelYrf3Model(const _AX_MODEL* pzModel, kfc::KxuRefCountPtr<kfc::KxmModelSession>* ppzYrf3Model) {
  using namespace ax_ModelYrf3Link_cpp;
  try {
    AX_LINK_REQUIRE_(pzModel != 0);
    AX_LINK_REQUIRE_(ppzYrf3Model != 0);
    AX_LINK_REQUIRE_(((pzModel)->pzYrf3Entity) != 0);
    *ppzYrf3Model = pzModel->pzYrf3Entity->pzSession;
    return 0;
  }
  KXU_CATCH_STATUS("ax_GetModelYrf3Model", kSrc)
}

int ax_SetModelYrf3Model(_AX_MODEL* pzModel, const kfc::KxuRefCountPtr<kfc::KxmModelSession>& pzYrf3Model) {
  using namespace ax_ModelYrf3Link_cpp;
  try {
    AX_LINK_REQUIRE_(pzModel != 0);
    AX_LINK_REQUIRE_(((pzModel)->pzYrf3Entity) != 0);
    // Take the new reference before the old one goes, in case they are the same.
    kfc::KxuRefCountPtr<kfc::KxmModelSession> pzNew = pzYrf3Model;
    pzModel->pzYrf3Entity->pzSession = pzNew;
    if (!pzNew.IsNull()) pzNew->GetZukElementOwnerEventDispatcher().AddListener(&pzModel->pzYrf3Entity->zEventListener);
    return 0;
  }
  KXU_CATCH_STATUS("ax_SetModelYrf3Model", kSrc)
}

int ax_GetModelYrf3ParserInitializer(const _AX_MODEL* pzModel, zuk::KelXmlParserInitializer* pzParserInitializer) {
  using namespace ax_ModelYrf3Link_cpp;
  try {
    AX_LINK_REQUIRE_(pzModel != 0);
    AX_LINK_REQUIRE_(pzParserInitializer != 0);
    AX_LINK_REQUIRE_(((pzModel)->pzYrf3Entity) != 0);
    *pzParserInitializer = pzModel->pzYrf3Entity->zXmlParserInitializer;
    return 0;
  }
  KXU_CATCH_STATUS("ax_GetModelYrf3ParserInitializer", kSrc)
}

int ax_SetModelYrf3ParserInitializer(_AX_MODEL* pzModel, const zuk::KelXmlParserInitializer* pzParserInitializer) {
  using namespace ax_ModelYrf3Link_cpp;
  try {
    AX_LINK_REQUIRE_(pzModel != 0);
    // A null guard would be read through; refuse it like the model.
    AX_LINK_REQUIRE_(pzParserInitializer != 0);
    AX_LINK_REQUIRE_(((pzModel)->pzYrf3Entity) != 0);
    pzModel->pzYrf3Entity->zXmlParserInitializer = *pzParserInitializer;
    return 0;
  }
  KXU_CATCH_STATUS("ax_SetModelYrf3ParserInitializer", kSrc)
}

int ax_InitializeModelYrf3ParserInitializer(_AX_MODEL* pzModel) {
  using namespace ax_ModelYrf3Link_cpp;
  try {
    AX_LINK_REQUIRE_(pzModel != 0);
    AX_LINK_REQUIRE_(((pzModel)->pzYrf3Entity) != 0);
    pzModel->pzYrf3Entity->zXmlParserInitializer.Initialize();
    return 0;
  }
  KXU_CATCH_STATUS("ax_InitializeModelYrf3ParserInitializer", kSrc)
}

int ax_GetModelYrf3XmlReaderEventListener(_AX_MODEL* pzModel, zuk::KevEventListener** ppzListener) {
  using namespace ax_ModelYrf3Link_cpp;
  try {
    AX_LINK_REQUIRE_(pzModel != 0);
    AX_LINK_REQUIRE_(ppzListener != 0);
    AX_LINK_REQUIRE_(((pzModel)->pzYrf3Entity) != 0);
    *ppzListener = &pzModel->pzYrf3Entity->zEventListener;
    return 0;
  }
  KXU_CATCH_STATUS("ax_GetModelYrf3XmlReaderEventListener", kSrc)
}

int ax_GetModelYrf3ReaderOption(const _AX_MODEL* pzModel, zuk::KevYrf3ReaderOption* pzOption) {
  using namespace ax_ModelYrf3Link_cpp;
  try {
    AX_LINK_REQUIRE_(pzModel != 0);
    AX_LINK_REQUIRE_(pzOption != 0);
    AX_LINK_REQUIRE_(((pzModel)->pzYrf3Entity) != 0);
    *pzOption = pzModel->pzYrf3Entity->zEventListener.GetReaderOption();
    return 0;
  }
  KXU_CATCH_STATUS("ax_GetModelYrf3ReaderOption", kSrc)
}

int ax_SetModelYrf3ReaderOption(_AX_MODEL* pzModel, const zuk::KevYrf3ReaderOption* pzOption) {
  using namespace ax_ModelYrf3Link_cpp;
  try {
    AX_LINK_REQUIRE_(pzModel != 0);
    // A null block would be read through; refuse it like the model.
    AX_LINK_REQUIRE_(pzOption != 0);
    AX_LINK_REQUIRE_(((pzModel)->pzYrf3Entity) != 0);
    pzModel->pzYrf3Entity->zEventListener.GetReaderOption() = *pzOption;
    return 0;
  }
  KXU_CATCH_STATUS("ax_SetModelYrf3ReaderOption", kSrc)
}

void st_GetModelComp(const kfc::KxuRefCountPtr<kfc::KxmModelSession>& pzSession,
                     kfc::KxmSmartPtr<kfc::KxmComponent>* ppzComponent) {
  using namespace ax_ModelYrf3Link_cpp;
  AX_LINK_REQUIRE_(!pzSession.IsNull());
  AX_LINK_REQUIRE_(ppzComponent != 0);
  const kfc::KxmSmartPtr<kfc::KxmModel> pzKxmModel = pzSession->GetModel();
  *ppzComponent = pzKxmModel->GetModelComponentForZukInternalUse();
}
