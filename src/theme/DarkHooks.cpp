#include "theme/DarkHooks.h"

#include <memory>

#include "theme/DarkDrawing.h"
#include "theme/DarkPalette.h"
#include "theme/DarkThemeData.h"
#include "theme/DarkWindows.h"
#include "theme/ThemeClassMap.h"

TCreateWindowExWFunc SysCreateWindowExW = nullptr;
TDeleteObjectFunc SysDeleteObject = nullptr;
TOpenThemeDataFunc SysOpenThemeData = nullptr;
TDrawThemeTextFunc SysDrawThemeText = nullptr;
TDrawThemeBackgroundFunc SysDrawThemeBackground = nullptr;

namespace {
template <class TFunc>
TFunc ProcOf(HMODULE module, const char* name) {
  return module ? reinterpret_cast<TFunc>(reinterpret_cast<void*>(GetProcAddress(module, name))) : nullptr;
}

std::uint64_t AddressOf(void* function) { return reinterpret_cast<std::uintptr_t>(function); }

// The slot of the table that holds the function; its previous content, or nullptr.
void* PatchFunction(std::uint64_t* table, void* function, void* replacement) {
  if (!table || !function) return nullptr;
  std::uint64_t* slot = FindImportSlot(table, AddressOf(function));
  return slot ? PatchImportSlot(slot, replacement) : nullptr;
}

void* Replacement(auto function) { return reinterpret_cast<void*>(function); }

void PatchProgramImports(HMODULE user32) {
  void* program = GetModuleHandleW(nullptr);
  if (std::uint64_t* table = FindImportDescriptor(program, "user32.dll")) {
    SysCreateWindowExW = reinterpret_cast<TCreateWindowExWFunc>(
        PatchFunction(table, ProcOf<void*>(user32, "CreateWindowExW"), Replacement(&DarkCreateWindowExW)));
    PatchFunction(table, ProcOf<void*>(user32, "DrawEdge"), Replacement(&DarkDrawEdge));
    PatchFunction(table, ProcOf<void*>(user32, "GetSysColor"), Replacement(&DarkGetSysColor));
    PatchFunction(table, ProcOf<void*>(user32, "GetSysColorBrush"), Replacement(&DarkGetSysColorBrush));
  }
  if (std::uint64_t* table = FindImportDescriptor(program, "gdi32.dll"))
    PatchFunction(table, Replacement(SysDeleteObject), Replacement(&DarkDeleteObject));
}

void PatchCommonControls(HMODULE user32) {
  HMODULE comctl32 = GetModuleHandleA("comctl32.dll");
  if (!comctl32) return;
  if (const std::uint8_t* uxtheme = FindDelayImportDescriptor(comctl32, "uxtheme.dll")) {
    PatchDelayImport(comctl32, uxtheme, "OpenThemeData", Replacement(&DarkOpenThemeData));
    PatchDelayImport(comctl32, uxtheme, "DrawThemeText", Replacement(&DarkDrawThemeText));
    PatchDelayImport(comctl32, uxtheme, "DrawThemeBackground", Replacement(&DarkDrawThemeBackground));
    PatchDelayImport(comctl32, uxtheme, "DrawThemeEdge", Replacement(&DarkDrawThemeEdge));
  }
  if (std::uint64_t* table = FindImportDescriptor(comctl32, "gdi32.dll"))
    PatchFunction(table, Replacement(SysDeleteObject), Replacement(&DarkDeleteObject));
  if (std::uint64_t* table = FindImportDescriptor(comctl32, "user32.dll"))
    PatchFunction(table, ProcOf<void*>(user32, "DrawEdge"), Replacement(&DarkDrawEdge));
}
}  // namespace

void* PatchImportSlot(std::uint64_t* slot, void* newPointer) {
  DWORD protection = 0;
  if (!VirtualProtect(slot, sizeof(*slot), PAGE_READWRITE, &protection)) return nullptr;
  const std::uint64_t previous = *slot;
  *slot = AddressOf(newPointer);
  VirtualProtect(slot, sizeof(*slot), protection, &protection);
  return reinterpret_cast<void*>(static_cast<std::uintptr_t>(previous));
}

void PatchDelayImport(void* base, const std::uint8_t* descriptor, const char* functionName,
                      void* newPointer) {
  if (std::uint64_t* slot = FindDelayImportSlot(base, descriptor, functionName))
    PatchImportSlot(slot, newPointer);
}

void InstallDarkHooks() {
  // The colours first: two of them are the system's own, read before GetSysColor is replaced.
  InitDarkColors();
  RegisterDarkFormClass(DarkFormClassName);
  ThemeClassMap = std::make_unique<TThemeClassMap>();
  SysDeleteObject = ProcOf<TDeleteObjectFunc>(GetModuleHandleA("gdi32.dll"), "DeleteObject");
  // By name, also where comctl32 reaches uxtheme by other means than delay-loading (Wine):
  // the toolkit's own binding leads to the replacements all the same.
  HMODULE uxtheme = GetModuleHandleA("uxtheme.dll");
  SysOpenThemeData = ProcOf<TOpenThemeDataFunc>(uxtheme, "OpenThemeData");
  SysDrawThemeText = ProcOf<TDrawThemeTextFunc>(uxtheme, "DrawThemeText");
  SysDrawThemeBackground = ProcOf<TDrawThemeBackgroundFunc>(uxtheme, "DrawThemeBackground");
  HMODULE user32 = GetModuleHandleA("user32.dll");
  PatchProgramImports(user32);
  PatchCommonControls(user32);
}
