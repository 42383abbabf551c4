// Creation of the UV curves of whole faces: a sequential preparation per loop,
// the calculation per loop (on several threads when there are several faces)
// and a sequential result step that writes the curves back and repairs them.
#pragma once

#include <cstdint>
#include <vector>

#include "gr_geometry/GrgCalcUvcInLoopCommand.h"
#include "gr_geometry/KgrSettingContext.h"
#include "zuk_list/ax_DoForAllParallel_template.h"
#include "zuk_list/ax_ElementHandle.h"

/// One loop to be processed: its face's tolerance and its place in the call.
struct UvcLoopEntry {
  _AX_LOOP* pzLoop = nullptr;
  double dTol = 0.0;
  int iIndex = 0;
};

/// The policy of one call: what every command reads, and per loop entry
/// whether a UV curve got new geometry ("changed") and whether it was finished.
class UvCurveGeneratorForLoop {
 public:
  using ParallelCommand = GrgCalcUvcInLoopCommand;

  /// Throws (reported) when a model tolerance cannot be read.
  UvCurveGeneratorForLoop(const double adTol[3], int bRetry, int bSurfaceReadOnly, int nLoop);
  UvCurveGeneratorForLoop(const UvCurveGeneratorForLoop&) = delete;
  UvCurveGeneratorForLoop& operator=(const UvCurveGeneratorForLoop&) = delete;

  /// Copies what the calculation of the entry's loop needs into pzCommand.
  /// Status: 0; 99 a failure (logged).
  int Prepare(const UvcLoopEntry& zEntry, GrgCalcUvcInLoopCommand* pzCommand);
  /// Writes the results back and repairs the loop. A command without surface
  /// was never calculated and leaves the loop as it is. Status: 0; the number
  /// of failed curves; a repair step's code; 99.
  int UpdateResult(const UvcLoopEntry& zEntry, GrgCalcUvcInLoopCommand* pzCommand);
  /// Loops on one surface geometry stay on one thread (the calculation
  /// prepares the surface's caches); loops without surface are left out.
  void MakeGroups(const GrgCalcUvcInLoopCommand* azCommand, const int32_t* aiStatus, int n, void* pContext,
                  AxParallelGroups* pvecGroup) const;

  int GetLoopCount() const { return m_nLoop; }
  bool IsChanged(int i) const;
  bool IsDone(int i) const;
  const KgrUvcInLoopConfig& GetConfig() const { return m_zConfig; }

 private:
  KgrSettingContext m_zCtx;
  KgrUvcInLoopConfig m_zConfig;
  int m_nLoop = 0;
  std::vector<uint8_t> m_abChanged;
  std::vector<uint8_t> m_abDone;
};

/// The UV curves of pzFace with the current model's calculation tolerances
/// (face tolerance c2, retries on, error mode 1). Status: 0; the code of
/// ax_GetModelCalcTolerances or of the driver (reported).
int ax_stfcpu(_AX_FACE* pzFace);

/// The same with the caller's tolerances and face tolerance; the driver's
/// code is returned unreported.
int ax_CreateUVCurveOnFace(const double adTol[3], double dTol, _AX_FACE* pzFace);

/// The UV curves of every face of pzBody (error mode 0). Status: 0; the
/// driver's code; 99 (also for the tolerances and the face list).
int ax_CreateUVCurveInBody(void* pzBody, int bKeepCurrentUv);

/// The driver with error mode 0 for nFace faces.
int ax_CreateUVCurveOnFaces(const double adTol[3], int bRetry, int bSurfaceReadOnly, int bKeepCurrentUv, int nFace,
                            _AX_FACE* const apzFace[], const double adFaceTol[], int abDone[]);

/// Up to iMaxTries attempts, the UV tolerance multiplied by iFactor after
/// each failure. Status: 0; 1 ax_GetTol; 11 every try failed (also for none).
int ax_CreateUVCurveOnFaceRetry(_AX_FACE* pzFace, int iMaxTries, int iFactor);

/// The driver. abDone (optional) receives per face 1 when every loop of it
/// was finished (a skipped face counts as finished). Status: 0; the loop
/// run's code (reported); 99.
int st_CreateUVCurvesOnFaces(const double adTol[3], int bRetry, int bSurfaceReadOnly, int bKeepCurrentUv,
                             int iErrorMode, int nFace, _AX_FACE* const apzFace[], const double adFaceTol[],
                             int abDone[]);

/// Every UV curve of the loop with seam flag 5 or 6 gets flag -1 and loses its
/// 2D geometry. Status: 0; 99.
int st_RemoveSeamUvcGeometry(_AX_LOOP* pzLoop);

/// *pbMust := 0 for an edge curve shorter than adTol[0] or a UV curve that
/// already has a precise 2D curve, else 1. Status: 0; the failing getter's code.
int st_UvcMustBeCalculated(const double adTol[3], _AX_UVCRV* pzUvc, int* pbMust);
