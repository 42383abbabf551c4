// Part properties of bodies and assemblies read through the kernel's element
// handles into a caller's buffer.
#pragma once

/// The part-property getters' buffer size.
constexpr int kAxPartPropertySize = 260;

/// The element's "PART_NUMBER" into acValue (kAxPartPropertySize bytes; at
/// most 259 bytes of text). Status: 0 it exists; -1 it does not (acValue then
/// holds an empty text); 99 a failure, reported under the getter's name.
int ax_GetPartNumberProperty(void* pElement, char* acValue);
