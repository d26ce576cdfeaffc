// Start-up and shut-down of the process-wide catalogue: created and loaded from the
// compiled-in "LANGUAGES" resource before any window exists, freed after the last one.
#pragma once

// Sets Lang; raises std::runtime_error when the resource is missing or malformed (there
// is no fallback catalogue). A second call replaces the catalogue.
void InitLanguageModule();
// Frees Lang and sets it to null; harmless when nothing is loaded.
void DoneLanguageModule();
