// Scratch files on plain file descriptors and 64-bit positioning of standard
// streams: what the file family of the data-model library needs of the system.
#pragma once

#include <cstdint>
#include <cstdio>

/// An open file; kPfInvalidFile while none is open.
using PfFileHandle = int;
inline constexpr PfFileHandle kPfInvalidFile = -1;

/// Creates acPath for reading and writing, mode 0600. The name must not exist
/// yet: an existing file or a symbolic link planted under the name is refused,
/// never truncated or followed. With bDeleteOnClose the name is removed at once,
/// so the file lives exactly as long as its handles.
/// Status: 0 ok; 1 null argument; 2 cannot create; 3 created but its name cannot
/// be removed (the file is closed and *phFile stays invalid).
int32_t pfCreateScratchFile(const char* acPath, bool bDeleteOnClose, PfFileHandle* phFile);

/// How pfOpenFile opens a file.
enum PfOpenMode : int32_t {
  kPfOpenRead = 0,           ///< existing file, reading only
  kPfOpenWriteTruncate = 1,  ///< writing only; created (mode 0666 less the umask) or emptied
};

/// Opens acPath (a name in the ANSI code page, that is UTF-8) as iMode asks.
/// Status: 0 ok; 1 null argument or unknown mode; 2 cannot open (*phFile invalid).
int32_t pfOpenFile(const char* acPath, int32_t iMode, PfFileHandle* phFile);

/// Last modification time of the file acPath, in seconds since 1970-01-01 UTC.
/// Status: 0 ok; 1 null argument; 2 the file's status cannot be read.
int32_t pfGetFileModifyTime(const char* acPath, int64_t* piSeconds);

/// Reads up to nCount bytes at the file position; fewer only at the end of the file.
/// Status: 0 ok (*pnRead set); 1 null argument or invalid handle; 2 read failed
/// (*pnRead holds what arrived before).
int32_t pfReadFile(PfFileHandle hFile, void* pBuf, uint64_t nCount, uint64_t* pnRead);

/// Writes nCount bytes at the file position.
/// Status: 0 ok; 1 null argument or invalid handle; 2 write failed (*pnWritten
/// holds what was written before).
int32_t pfWriteFile(PfFileHandle hFile, const void* pBuf, uint64_t nCount, uint64_t* pnWritten);

/// Moves the file position; iFrom 0 beginning, 1 current, 2 end.
/// Status: 0 ok (*piNewPos set); 1 null argument, invalid handle or iFrom; 2 refused.
int32_t pfSeekFile(PfFileHandle hFile, int64_t iOffset, int32_t iFrom, int64_t* piNewPos);

/// Status: 0 ok; 1 null argument or invalid handle; 2 failed.
int32_t pfGetFileSize(PfFileHandle hFile, uint64_t* pnSize);

/// Hands written data to the device. Status: 0 ok; 1 invalid handle; 2 failed.
int32_t pfFlushFile(PfFileHandle hFile);

/// Closes the handle; an invalid handle does nothing.
void pfCloseFile(PfFileHandle hFile);

/// 64-bit seek of a standard stream (iFrom SEEK_SET, SEEK_CUR or SEEK_END).
/// Returns 0 on success, -1 on failure or for a null stream.
int32_t pfSeekStream(std::FILE* pFile, int64_t iOffset, int32_t iFrom);

/// 64-bit position of a standard stream; -1 on failure or for a null stream.
int64_t pfTellStream(std::FILE* pFile);
