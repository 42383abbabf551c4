// The per-thread error stack of the geometry core: every failing core function
// pushes (name, code, comment); the stack is popped, printed to the dump file or cleared.
#pragma once

#include <cstdint>

/// Receives the text of every dump line (without the line feed) before the file does.
using ErOutputCallBack = void (*)(void* pUserData, const char* text);

constexpr int32_t kErMaxEntry = 50;
constexpr int32_t kErFuncNameSize = 35;   // at most 34 bytes and the terminator
constexpr int32_t kErCommentSize = 300;   // at most 299 bytes and the terminator
constexpr int32_t kErStatFileSize = 256;  // at most 255 bytes and the terminator

struct ErEntry {
  char szFuncName[kErFuncNameSize];
  int32_t iCode;
  char szComment[kErCommentSize];
};

/// The error record of one thread; lives inside its per-thread record.
struct ErRecord {
  char szStatFile[kErStatFileSize];  // dump file; empty: none (unless ER_OUTFILE is set)
  int32_t nNumEntry;                 // 0 to kErMaxEntry; entry 0 is the oldest
  ErEntry azEntry[kErMaxEntry];
  ErOutputCallBack pfnOutput;  // may be null
  void* pUserData;
  int32_t bImmediately;  // ER_IMMEDIATELY existed when the record was initialised
};

// Every function works on the calling thread's record. Texts longer than a field
// are cut at the last whole UTF-8 character that fits.

/// Pushes one entry; a full stack drops it silently. With bImmediately the entry
/// is dumped at once. A null name or comment is stored as an empty text. Returns 0.
int erPush(const char* name, int32_t code, const char* comment);

/// erPush, then code: a core function's failing return in one expression.
inline int erPushCode(const char* name, int32_t code, const char* comment) {
  erPush(name, code, comment);
  return code;
}

/// Hands out the top entry (texts point into the record and stay valid until a
/// later push overwrites the entry) and removes it; an empty stack gives null
/// texts and code 0. Each output may be null. Returns 0.
int erPop(const char** pszName, int32_t* piCode, const char** pszComment);

/// Empties the stack; an empty stack is left alone and nothing is dumped. Returns 0.
int erClear();

/// Writes the whole stack to the dump file, whatever bImmediately says. Returns 0.
int erPrint();

/// As erPrint, with path in place of the record's dump file (ER_OUTFILE still wins).
/// Status: 0; 1 path null (nothing written).
int erPrintToFile(const char* path);

/// Writes one line holding text. The file is emptied first ("w") when ER_OUTFILE
/// is set or bTruncate is not 0, unless HOX_ER_STAT_ADD_MODE is above 0.
/// Status: 0; 1 text null (nothing written).
int erPrintString(const char* text, int32_t bTruncate);

/// Status: 0; 1 piNumEntry null.
int erGetNumEntry(int32_t* piNumEntry);

/// Pops the entries pushed since the stack held iNumEntry (from erGetNumEntry):
/// a probe whose failure is no failure leaves nothing behind, while what the
/// caller pushed before stays, which erClear would wipe. Returns 0.
int erPopTo(int32_t iNumEntry);

/// Status: 0; 1 path null; 2 path of kErStatFileSize bytes or more (old path kept).
int erSetStatFile(const char* path);

/// Copies the dump path into szDest, which holds kErStatFileSize bytes.
/// Status: 0; 1 szDest null.
int erGetStatFile(char* szDest);

/// Stores the output callback (null: none) and its user data; returns the
/// calling thread's record.
ErRecord* erSetOutputCallBack(void* pUserData, ErOutputCallBack pfnOutput);

/// Hands out the user data and the callback; each address may be null.
void erGetOutputCallBack(void** ppUserData, ErOutputCallBack* ppfnOutput);

/// Copies pzSrc into pzDst, or initialises pzDst (empty, no callback,
/// bImmediately from ER_IMMEDIATELY) when pzSrc is null. Null or same pzDst: nothing.
void erCopyRecord(const ErRecord* pzSrc, ErRecord* pzDst);
