// The task-dialog function through which the toolkit shows its message boxes. Dark mode
// points the binding at a replacement of the same signature; the boxes then take that road.
#pragma once

#include <windows.h>
// commctrl.h needs the definitions of windows.h first.
#include <commctrl.h>

using TTaskDialogIndirectFunc = HRESULT(WINAPI*)(const TASKDIALOGCONFIG* config, int* button,
                                                 int* radioButton, BOOL* verificationChecked);

// The system's TaskDialogIndirect, looked up at run time (it exists only in version 6 of
// the common controls); E_NOTIMPL when it is not there, and callers then fall back.
HRESULT WINAPI SystemTaskDialogIndirect(const TASKDIALOGCONFIG* config, int* button, int* radioButton,
                                        BOOL* verificationChecked);

// Starts as SystemTaskDialogIndirect.
extern TTaskDialogIndirectFunc TaskDialogIndirectBinding;
