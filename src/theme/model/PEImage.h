// Readers of the headers of a 64-bit PE image as the loader maps it: its data directories,
// the import address table of one DLL and its slots, and the delay-load tables. They only
// read; the image must be a mapped module (or a buffer laid out like one).
#pragma once

#include <cstdint>

constexpr std::uint32_t kImportDirectory = 1;
constexpr std::uint32_t kDelayImportDirectory = 13;

struct TDataDirectory {
  std::uint32_t VirtualAddress = 0;
  std::uint32_t Size = 0;
};

// Byte by byte with a-z folded to A-Z and nothing else folded; a beginning of a name
// is not the name.
bool SameImportName(const char* a, const char* b);

// base + the directory's address, or nullptr when the DOS or NT signature does not match;
// entry receives the directory's address and size only when the result is not nullptr.
// A missing directory (address and size 0) gives the base itself, with size 0.
std::uint8_t* FindDataDirectory(void* base, std::uint32_t index, TDataDirectory* entry);
// The import address table of that DLL, or nullptr.
std::uint64_t* FindImportDescriptor(void* base, const char* dllName);
// The first slot of the table holding that address, or nullptr.
std::uint64_t* FindImportSlot(std::uint64_t* table, std::uint64_t address);
// The delay-load descriptor of that DLL, or nullptr.
std::uint8_t* FindDelayImportDescriptor(void* base, const char* dllName);
// The delay import address table slot of that function, found by name: the slot may
// still hold the address of the delay-load stub. Entries that import by ordinal never match.
std::uint64_t* FindDelayImportSlot(void* base, const std::uint8_t* descriptor, const char* functionName);
