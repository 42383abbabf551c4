// Reading the properties of a note.
#include "zuk_element/ax_GetNoteAllProperty.h"

#include "zuk_element/ax_GetAttributeAllProperty.h"

namespace ax_GetNoteAllProperty_cpp {
constexpr const char* kSrc = "src/zuk_element/ax_GetNoteAllProperty";
}  // namespace ax_GetNoteAllProperty_cpp

int ax_GetNoteAllProperty(_AX_ATTRIBUTE* pzNote, int32_t* pnProperty, char*** paacKey, char*** paacValue) {
  return ax_GetAttributeAllProperty(pzNote, pnProperty, paacKey, paacValue);
}
