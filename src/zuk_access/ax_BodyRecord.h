// The kernel's body record _AX_BODY and its link to the data-model body, and the
// link control through which records are chained into an owner's list.
#pragma once

#include <cstdint>

#include "kfc_model/KxmSmartPtr.h"
#include "kfc_model/KxmYrf2ElementHeadInfo.h"
#include "zuk_access/ax_IndexTable.h"
#include "zuk_access/ax_ModelRecord.h"
#include "zuk_list/AxListControl.h"
#include "zuk_list/ax_ElementHandle.h"

namespace kfc {
class KxmBody;
}

/// A record's place in an owner's ring: the owner (null while in no list) and
/// the two neighbours.
struct AxLinkControl {
  void* pParent;
  void* pPrev;
  void* pNext;
};

/// Where a body's data lie in a model file.
enum AX_BODY_FILE_TYPE : int32_t {
  AX_SINGLE_FILE = 1,    // in one shared file at a seek position
  AX_SEPARATE_FILE = 2,  // in a file of its own, named in the block
};

struct AxBodyFileBlock {
  int32_t iFileType;
  char acFileName[kAxFileNameSize];
  int32_t iSeekPosition;
};

/// Number of preview facet slots and of index tables per set.
constexpr int kAxNumBodyPreviewFacet = 10;
constexpr int kAxNumBodyIndexTable = 8;

/// Owned by the body record and freed with it; keeps the data-model body alive.
struct AxBodyYrf3Link {
  kfc::KxmSmartPtr<kfc::KxmBody> pzKxmBody;
  int32_t bRequireToCnvAttributeToV2 = 0;
};

/// The body record, zero-filled by ax_AllocateBody (ax_calloc) and freed by
/// ax_FreeBody (ax_free): it holds nothing that needs a constructor.
struct _AX_BODY {
  kfc::KxmYrf2ElementHeadInfo zHead;
  /// Place in the model's body list (list type 31).
  AxLinkControl zModelLink;
  /// Set to -1 by ax_InitializeBody; the body-adding code stores its own value.
  int32_t iGeneration;
  /// 1 while the body's data are in memory.
  int32_t iLoadF;
  /// The body's primitives (list type 15) and histories (list type 16).
  AxListControl zPrimitiveList;
  AxListControl zHistoryList;
  AxBodyFileBlock zInputFile;
  AxBodyFileBlock zOutputFile;
  char acTempFileName[kAxFileNameSize];
  char acCurveDataFileName[kAxFileNameSize];
  char acSurfaceDataFileName[kAxFileNameSize];
  /// 0 to 10; the slots are blocks the body owns (freed with ax_free).
  int32_t nPreviewFacet;
  void* apPreviewFacet[kAxNumBodyPreviewFacet];
  double dTolCoinc;
  double dTolZero;
  double dTolFit;
  double dTolLen;
  /// Vertex, edge, TSur, loop, face, shell, volume, attribute: live tables,
  /// then the stored snapshot in the same order.
  _AX_INDEX_TABLE azIndexTable[kAxNumBodyIndexTable];
  _AX_INDEX_TABLE azIndexTableStored[kAxNumBodyIndexTable];
  AxBodyYrf3Link* pzYrf3Link;
  int32_t aiDummy[2];
};
