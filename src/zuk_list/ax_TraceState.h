// The host's trace of the kernel's loops and checks: the element describer,
// the message callback and the trace depth, all process-wide.
#pragma once

/// Writes a description of the element into acText (512 bytes).
using AxTraceDescribeFunc = void (*)(void* pElement, char* acText);
/// Receives one trace line with two numbers the host interprets.
using AxTraceMessageFunc = void (*)(int iLevel, int iFlag, const char* acText);

/// The size of the text the describer fills.
constexpr int kAxTraceTextSize = 512;

/// Install a callback (null: none) and return the one installed before.
AxTraceDescribeFunc ax_SetTraceDescribeCallBack(AxTraceDescribeFunc pfDescribe);
AxTraceMessageFunc ax_SetTraceMessageCallBack(AxTraceMessageFunc pfMessage);
AxTraceDescribeFunc ax_GetTraceDescribeCallBack();
AxTraceMessageFunc ax_GetTraceMessageCallBack();

/// The number of nested levels that still write start and end lines (0: no
/// trace). Status: 0; 1 for a null pointer.
int ax_GetTraceDepth(int* piDepth);
void ax_SetTraceDepth(int iDepth);
