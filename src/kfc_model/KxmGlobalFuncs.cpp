// The persistent-id switch, the two conversions of a persistent id, and the
// transform of points and directions by a 4 x 4 matrix.
#include "kfc_model/KxmGlobalFuncs.h"

#include <boost/uuid/string_generator.hpp>
#include <boost/uuid/uuid.hpp>
#include <cmath>
#include <cstdlib>

#include "geometry_core/bf_Matrix.h"
#include "geometry_core/bf_VectorMath.h"
#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuStandardCFuncs.h"

namespace KxmGlobalFuncs_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmGlobalFuncs";
constexpr const char* kSwitchVariable = "HOX_DISABLE_PERSIST_ID_IMPLEMENTATION";

bool st_ReadPersistIdSwitch() { return KxuStdAtoi(std::getenv(kSwitchVariable)) > 0; }

// Read at static initialisation, as the switch must hold for every header of
// the process; the accessor's own static covers callers that run earlier.
const bool g_bPersistIdDisabledAtStart = kfc::KfxIsPersistIdDisabled();

// The three null tests shared by the point and direction transforms.
void st_CheckTransformArguments(const double* adXform, const double* adOld, const char* acOld, const double* adNew,
                                const char* acNew) {
  if (adXform == nullptr) throw kfc::KxuRuntimeError("adXform != NULL", kSrc, __LINE__);
  if (adOld == nullptr) throw kfc::KxuRuntimeError(acOld, kSrc, __LINE__);
  if (adNew == nullptr) throw kfc::KxuRuntimeError(acNew, kSrc, __LINE__);
}

// (X, Y, Z, W) := M (x, y, z, w).
void st_Apply(const double adXform[16], const double adIn[3], double dW, double adOut[4]) {
  const double adVector[4] = {adIn[0], adIn[1], adIn[2], dW};
  bfMtxPrd(4, 4, 1, adXform, adVector, adOut);
}
}  // namespace KxmGlobalFuncs_cpp

namespace kfc {

bool KfxIsPersistIdDisabled() {
  static const bool s_bDisabled = KxmGlobalFuncs_cpp::st_ReadPersistIdSwitch();
  return s_bDisabled;
}

std::string KfxPersistIdFromBinary(const uint8_t* acUuid) {
  using namespace KxmGlobalFuncs_cpp;
  constexpr const char* kName = "KfxPersistIdFromBinary";
  constexpr char kDigits[] = "0123456789abcdef";
  try {
    if (acUuid == nullptr) throw KxuRuntimeError("acUuid != NULL", kSrc, __LINE__);
    std::string strText;
    strText.reserve(36);
    for (int i = 0; i < 16; ++i) {
      if (i == 4 || i == 6 || i == 8 || i == 10) strText += '-';
      strText += kDigits[acUuid[i] >> 4];
      strText += kDigits[acUuid[i] & 0x0F];
    }
    return strText;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

std::vector<uint8_t> KfxPersistIdToBinary(const std::string& strPersistId) {
  using namespace KxmGlobalFuncs_cpp;
  constexpr const char* kName = "KfxPersistIdToBinary";
  try {
    // The Boost parser throws std::runtime_error "invalid uuid string", which
    // the boundary turns into the library's runtime error with that text.
    const boost::uuids::uuid zUuid = boost::uuids::string_generator()(strPersistId);
    return std::vector<uint8_t>(zUuid.begin(), zUuid.end());
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KfxTransformCoord(double dTol, const double adXform[16], const double adOldCoord[3], double adNewCoord[3]) {
  using namespace KxmGlobalFuncs_cpp;
  constexpr const char* kName = "KfxTransformCoord";
  try {
    st_CheckTransformArguments(adXform, adOldCoord, "adOldCoord != NULL", adNewCoord, "adNewCoord != NULL");
    double adMapped[4];
    st_Apply(adXform, adOldCoord, 1.0, adMapped);
    // The divisor never falls below the tolerance, nor below the tolerance times
    // a coordinate: a nearly vanishing w must not throw the point far away.
    double dDivisor = std::fabs(adMapped[3]);
    if (dTol > dDivisor) {
      erLogAndFlush(kName, 0, "Too small weight", kSrc, __LINE__);
      dDivisor = dTol;
    }
    for (int i = 0; i < 3; ++i) {
      const double dLimit = std::fabs(adMapped[i]) * dTol;
      if (dLimit > dDivisor) {
        erLogAndFlush(kName, 0, "Too small weight", kSrc, __LINE__);
        dDivisor = dLimit;
      }
    }
    const double dScale = (adMapped[3] >= 0.0 ? 1.0 : -1.0) / dDivisor;
    for (int i = 0; i < 3; ++i) adNewCoord[i] = adMapped[i] * dScale;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

double KfxTransformDirection(double dTol, const double adXform[16], const double adOldDir[3], double adNewDir[3]) {
  using namespace KxmGlobalFuncs_cpp;
  constexpr const char* kName = "KfxTransformDirection";
  try {
    st_CheckTransformArguments(adXform, adOldDir, "adOldDir != NULL", adNewDir, "adNewDir != NULL");
    double adMapped[4];
    st_Apply(adXform, adOldDir, 0.0, adMapped);
    const double dLength = bfVecNrm(dTol, adMapped, adNewDir);
    if (dTol > dLength) throw KxuRuntimeError("direction becomes 0-length", kSrc, __LINE__);
    return dLength;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

}  // namespace kfc
