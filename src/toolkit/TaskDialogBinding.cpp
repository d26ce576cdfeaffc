#include "toolkit/TaskDialogBinding.h"

TTaskDialogIndirectFunc TaskDialogIndirectBinding = &SystemTaskDialogIndirect;

HRESULT WINAPI SystemTaskDialogIndirect(const TASKDIALOGCONFIG* config, int* button, int* radioButton,
                                        BOOL* verificationChecked) {
  static const auto function = []() -> TTaskDialogIndirectFunc {
    HMODULE library = GetModuleHandleW(L"comctl32.dll");
    if (!library) library = LoadLibraryExW(L"comctl32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (!library) return nullptr;
    return reinterpret_cast<TTaskDialogIndirectFunc>(
        reinterpret_cast<void*>(GetProcAddress(library, "TaskDialogIndirect")));
  }();
  if (!function) return E_NOTIMPL;
  return function(config, button, radioButton, verificationChecked);
}
