// The host's hooks for tracing the quality checks: one callback receives the
// finished trace message, one writes an element's name for it. The host sets
// them before checks run; the checks call them under the user's numeric
// locale (KxuTempRollbackLocale), and write nothing without the element hook.
#pragma once

/// Receives two numbers the calling check passes through and the message.
using CkCheckTraceMessageFunc = void (*)(unsigned int nFirst, unsigned int nSecond, const char* acMessage);
/// Fills acText (empty on entry, room for 255 characters and the terminator)
/// with the element's name.
using CkCheckTraceElementFunc = void (*)(void* pElement, char* acText);

/// Size of the buffer an element-text callback fills.
constexpr int kCkCheckTraceTextSize = 256;

/// Installs the callback (null empties the slot); returns the one installed
/// before, null when there was none.
CkCheckTraceMessageFunc ck_SetCheckTraceMessageFunc(CkCheckTraceMessageFunc pfFunc);
CkCheckTraceElementFunc ck_SetCheckTraceElementFunc(CkCheckTraceElementFunc pfFunc);

/// The installed callbacks, null when none.
CkCheckTraceMessageFunc ck_GetCheckTraceMessageFunc();
CkCheckTraceElementFunc ck_GetCheckTraceElementFunc();
