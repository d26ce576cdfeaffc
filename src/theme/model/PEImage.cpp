#include "theme/model/PEImage.h"

#include <cstring>

namespace {
constexpr std::uint16_t kDosSignature = 0x5A4D;     // "MZ"
constexpr std::uint32_t kNtSignature = 0x00004550;  // "PE\0\0"
constexpr std::uint32_t kNtHeadersOffset = 0x3C;
constexpr std::uint32_t kDataDirectories = 0x88;  // in the 64-bit optional header
constexpr std::uint32_t kImportDescriptorSize = 20;
constexpr std::uint32_t kImportNameOffset = 12;
constexpr std::uint32_t kImportTableOffset = 16;
constexpr std::uint32_t kDelayDescriptorSize = 32;
constexpr std::uint32_t kDelayNameOffset = 4;
constexpr std::uint32_t kDelayAddressTableOffset = 12;
constexpr std::uint32_t kDelayNameTableOffset = 16;
constexpr std::uint64_t kImportByOrdinal = 1ULL << 63;
constexpr std::uint32_t kHintSize = 2;

// Headers need not be aligned for their field widths.
template <class T>
T Read(const std::uint8_t* at) {
  T value;
  std::memcpy(&value, at, sizeof(T));
  return value;
}

char FoldAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
}  // namespace

bool SameImportName(const char* a, const char* b) {
  for (;; ++a, ++b) {
    if (FoldAscii(*a) != FoldAscii(*b)) return false;
    if (*a == '\0') return true;
  }
}

std::uint8_t* FindDataDirectory(void* base, std::uint32_t index, TDataDirectory* entry) {
  auto* image = static_cast<std::uint8_t*>(base);
  if (Read<std::uint16_t>(image) != kDosSignature) return nullptr;
  const std::uint8_t* nt = image + Read<std::int32_t>(image + kNtHeadersOffset);
  if (Read<std::uint32_t>(nt) != kNtSignature) return nullptr;
  const std::uint8_t* at = nt + kDataDirectories + 8 * index;
  TDataDirectory directory{Read<std::uint32_t>(at), Read<std::uint32_t>(at + 4)};
  if (entry) *entry = directory;
  return image + directory.VirtualAddress;
}

std::uint64_t* FindImportDescriptor(void* base, const char* dllName) {
  TDataDirectory directory;
  std::uint8_t* start = FindDataDirectory(base, kImportDirectory, &directory);
  if (!start) return nullptr;
  auto* image = static_cast<std::uint8_t*>(base);
  for (const std::uint8_t* descriptor = start; descriptor < start + directory.Size;
       descriptor += kImportDescriptorSize) {
    const auto table = Read<std::uint32_t>(descriptor + kImportTableOffset);
    if (table == 0) break;
    const auto name =
        reinterpret_cast<const char*>(image + Read<std::uint32_t>(descriptor + kImportNameOffset));
    if (SameImportName(name, dllName)) return reinterpret_cast<std::uint64_t*>(image + table);
  }
  return nullptr;
}

std::uint64_t* FindImportSlot(std::uint64_t* table, std::uint64_t address) {
  for (std::uint64_t* slot = table; *slot != 0; ++slot)
    if (*slot == address) return slot;
  return nullptr;
}

std::uint8_t* FindDelayImportDescriptor(void* base, const char* dllName) {
  TDataDirectory directory;
  std::uint8_t* start = FindDataDirectory(base, kDelayImportDirectory, &directory);
  if (!start) return nullptr;
  auto* image = static_cast<std::uint8_t*>(base);
  for (std::uint8_t* descriptor = start; descriptor < start + directory.Size;
       descriptor += kDelayDescriptorSize) {
    const auto name = Read<std::uint32_t>(descriptor + kDelayNameOffset);
    if (name == 0) break;
    if (SameImportName(reinterpret_cast<const char*>(image + name), dllName)) return descriptor;
  }
  return nullptr;
}

std::uint64_t* FindDelayImportSlot(void* base, const std::uint8_t* descriptor, const char* functionName) {
  auto* image = static_cast<std::uint8_t*>(base);
  auto* names =
      reinterpret_cast<const std::uint64_t*>(image + Read<std::uint32_t>(descriptor + kDelayNameTableOffset));
  auto* slots =
      reinterpret_cast<std::uint64_t*>(image + Read<std::uint32_t>(descriptor + kDelayAddressTableOffset));
  for (; *names != 0; ++names, ++slots) {
    if (*names & kImportByOrdinal) continue;
    const auto name = reinterpret_cast<const char*>(image + *names + kHintSize);
    if (SameImportName(name, functionName)) return slots;
  }
  return nullptr;
}
