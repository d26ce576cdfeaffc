// Creates the process-wide catalogue from the "LANGUAGES" resource compiled into the
// running executable, and frees it at shut-down.
#include "lang/LanguageModule.h"

#include <windows.h>

#include <memory>
#include <stdexcept>
#include <string_view>

#include "lang/Language.h"

namespace {

std::string_view CatalogueResource() {
  const HRSRC resource = FindResourceW(nullptr, L"LANGUAGES", RT_RCDATA);
  const HGLOBAL loaded = resource ? LoadResource(nullptr, resource) : nullptr;
  const void* data = loaded ? LockResource(loaded) : nullptr;
  if (data == nullptr) throw std::runtime_error("Resource \"LANGUAGES\" not found");
  // Resource memory stays mapped for the life of the module; nothing to release.
  return {static_cast<const char*>(data), SizeofResource(nullptr, resource)};
}

}  // namespace

void InitLanguageModule() {
  auto catalogue = std::make_unique<TLanguage>(CatalogueResource());
  delete Lang;
  Lang = catalogue.release();
}

void DoneLanguageModule() {
  delete Lang;
  Lang = nullptr;
}
