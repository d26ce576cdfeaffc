/*
 * Locates an RT_RCDATA resource and keeps only a view of its bytes, copying nothing. The
 * constructor and Find share Load and differ in how they report a failure: one throws, the other
 * returns an empty optional.
 */
#include "toolkit/ResourceStream.h"

#include "toolkit/WinString.h"

TResourceStream::TResourceStream(std::string_view name, HMODULE module, WORD language) {
  if (!Load(name, module, language))
    throw TResourceNotFound("Resource \"" + std::string(name) + "\" not found");
}

std::optional<TResourceStream> TResourceStream::Find(std::string_view name, HMODULE module, WORD language) {
  TResourceStream stream;
  if (!stream.Load(name, module, language)) return std::nullopt;
  // Copies just the view, so both objects would refer to the same resource bytes.
  return stream;
}

bool TResourceStream::Load(std::string_view name, HMODULE module, WORD language) {
  if (!module) module = GetModuleHandleW(nullptr);
  std::wstring wideName = Widen(name);
  HRSRC info = language ? FindResourceExW(module, RT_RCDATA, wideName.c_str(), language)
                        : FindResourceW(module, wideName.c_str(), RT_RCDATA);
  if (!info) return false;
  HGLOBAL handle = LoadResource(module, info);
  if (!handle) return false;
  // Resources stay mapped with their module: no unlock or free is needed.
  const void* data = LockResource(handle);
  DWORD size = SizeofResource(module, info);
  // A null pointer is a failure only when there should be data; an empty resource is accepted.
  if (!data && size) return false;
  FData = std::string_view(static_cast<const char*>(data), size);
  return true;
}
