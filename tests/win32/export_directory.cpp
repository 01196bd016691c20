/*
 * Walks the headers of a module already mapped into the process, from the DOS header over the PE
 * header to the export directory, and copies out the name table. Offsets found on the way are
 * relative to the image base, which is the module handle itself.
 */
#include "export_directory.h"

#include <stdexcept>

namespace wt {

ExportDirectory read_export_directory(HMODULE module) {
  const auto* base = reinterpret_cast<const uint8_t*>(module);
  const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
  if (dos->e_magic != IMAGE_DOS_SIGNATURE) throw std::runtime_error("no DOS header");
  const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS32*>(base + dos->e_lfanew);
  if (nt->Signature != IMAGE_NT_SIGNATURE) throw std::runtime_error("no PE header");
  const IMAGE_DATA_DIRECTORY& entry =
      nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
  ExportDirectory out;
  // An image without exports has no directory: the result keeps its zero counts and empty list.
  if (entry.VirtualAddress == 0) return out;
  const auto* dir = reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(base + entry.VirtualAddress);
  out.ordinal_base = dir->Base;
  out.function_count = dir->NumberOfFunctions;
  const auto* names = reinterpret_cast<const uint32_t*>(base + dir->AddressOfNames);
  const auto* ordinals = reinterpret_cast<const uint16_t*>(base + dir->AddressOfNameOrdinals);
  // The ordinal table holds indexes into the address table, so with base 1 index 0 becomes ordinal
  // 1.
  for (uint32_t i = 0; i < dir->NumberOfNames; ++i) {
    out.names.push_back(
        {reinterpret_cast<const char*>(base + names[i]), dir->Base + uint32_t{ordinals[i]}});
  }
  return out;
}

}  // namespace wt
