// The check-log line of the VolumeVoid category.
#pragma once

#include <cstdio>

#include "zuk_list/ax_ElementHandle.h"

/// The volume's line by the write-identification flag: 0 message 6001 with its
/// id; 1 ",,%ld,%s" with id and identification text; 2 the volume's text from
/// its identification note and the text of the first face of its second shell
/// (the void), "<->" when there is no such face.
/// Status: 0; 1 "NULL file pointer"; 11 "ck_GetErrorInfoVolumeVoid"; 12
/// "ax_getidx"; 13 "invalid flag".
int ck_WriteLogVolumeVoid(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);
