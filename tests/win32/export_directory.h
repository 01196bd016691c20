// The export directory of a loaded PE image, read from its headers in memory.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace wt {

struct ExportDirectory {
  uint32_t ordinal_base = 0;
  uint32_t function_count = 0;  // entries of the export address table
  // The name pointer table in its own order, each name with its ordinal (base included).
  struct Name {
    std::string name;
    uint32_t ordinal;
  };
  std::vector<Name> names;
};

ExportDirectory read_export_directory(HMODULE module);

}  // namespace wt
