// Whole-file services of the kernel: copying a file, its size and its last
// write time. Names are in the default text encoding (UTF-8, as the system takes them).
#pragma once

#include <cstdint>

/// Copies acFromFileName to acToFileName (created or emptied) in blocks of 1024
/// bytes; both files are closed on every exit, and a failed copy leaves a partial
/// destination. Status: 0 ok; 1 acFromFileName null; 2 acToFileName null; 3 the
/// source and 4 the destination cannot be opened ("fopen"); 10 a block was
/// written short ("fwrite"); 11 a read failed before the end ("fread").
int ax_CopyFile(const char* acFromFileName, const char* acToFileName);

/// *pzLastWriteTime := the file's last modification, seconds since 1970-01-01.
/// Status: 0 ok; 99 a null argument or a status that cannot be read ("stat").
int ax_GetFileLastWriteTime(const char* acFileName, int64_t* pzLastWriteTime);

/// *piFileSize := the file's size in bytes.
/// Status: 0 ok; 99 a null argument or a file that cannot be opened ("fopen").
int ax_GetFileSize(const char* acFileName, int64_t* piFileSize);
