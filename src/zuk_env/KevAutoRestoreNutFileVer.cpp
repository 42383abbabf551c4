// Scope guards that save and restore the global model's neutral-file versions.
#include "zuk_env/KevAutoRestoreNutFileVer.h"

#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_access/ax_GetModelData.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace KevAutoRestoreNutFileVer_cpp {
constexpr const char* kSrc = "src/zuk_env/KevAutoRestoreNutFileVer";
}  // namespace KevAutoRestoreNutFileVer_cpp

namespace zuk {

KevAutoRestoreNutFileVer::~KevAutoRestoreNutFileVer() = default;

KevAutoRestoreOutputNutFileVer::KevAutoRestoreOutputNutFileVer() {
  using namespace KevAutoRestoreNutFileVer_cpp;
  try {
    if (ax_GetModelOutputNutFileVer(ax_GetModel(), &m_aiVersion[0], &m_aiVersion[1], &m_aiVersion[2],
                                    &m_aiVersion[3]) != 0)
      throw kfc::KxuRuntimeErrorWithMsg("ax_GetModelOutputNutFileVer", kSrc, __LINE__);
  }
  KXU_CATCH_RETHROW("KevAutoRestoreOutputNutFileVer::KevAutoRestoreOutputNutFileVer", kSrc)
}

KevAutoRestoreOutputNutFileVer::~KevAutoRestoreOutputNutFileVer() {
  using namespace KevAutoRestoreNutFileVer_cpp;
  const int iStatus = ax_SetModelOutputNutFileVer(ax_GetModel(), m_aiVersion[0], m_aiVersion[1], m_aiVersion[2],
                                                  m_aiVersion[3]);
  if (iStatus != 0)
    ax_ReportCalleeError("KevAutoRestoreOutputNutFileVer::~KevAutoRestoreOutputNutFileVer", iStatus,
                         "ax_SetModelOutputNutFileVer", kSrc, __LINE__);
}

KevAutoRestoreInputNutFileVer::KevAutoRestoreInputNutFileVer() {
  using namespace KevAutoRestoreNutFileVer_cpp;
  try {
    if (ax_GetModelInputNutFileVer(ax_GetModel(), &m_aiVersion[0], &m_aiVersion[1], &m_aiVersion[2],
                                   &m_aiVersion[3]) != 0)
      throw kfc::KxuRuntimeErrorWithMsg("ax_GetModelInputNutFileVer", kSrc, __LINE__);
  }
  KXU_CATCH_RETHROW("KevAutoRestoreInputNutFileVer::KevAutoRestoreInputNutFileVer", kSrc)
}

KevAutoRestoreInputNutFileVer::~KevAutoRestoreInputNutFileVer() {
  using namespace KevAutoRestoreNutFileVer_cpp;
  const int iStatus = ax_SetModelInputNutFileVer(ax_GetModel(), m_aiVersion[0], m_aiVersion[1], m_aiVersion[2],
                                                 m_aiVersion[3]);
  if (iStatus != 0)
    ax_ReportCalleeError("KevAutoRestoreInputNutFileVer::~KevAutoRestoreInputNutFileVer", iStatus,
                         "ax_SetModelInputNutFileVer", kSrc, __LINE__);
}

}  // namespace zuk
