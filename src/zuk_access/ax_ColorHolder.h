// The element that holds another element's display colour id, shared by the
// colour getter and setter so that both reach the same holder and slot.
#pragma once

#include <cstdint>

/// The holder's element type (a vertex's point stands under AX_VERTEX_TYPE, an
/// edge's curve under AX_EDGE_TYPE, a TSur's surface under AX_TSUR_TYPE; a face
/// or volume holds its own), the holder itself and the colour id's slot in it.
struct AxColorHolder {
  uint8_t eType = 0;
  void* pHolder = nullptr;
  int32_t iIndex = 0;
};

/// Status: 0; 2 "Illegal elemenmt type"; else the failing lookup's code. Each
/// failure is reported once under acName and acSrc, the calling function's.
int ax_FindColorHolder(void* pElement, const char* acName, const char* acSrc, AxColorHolder* pzHolder);
