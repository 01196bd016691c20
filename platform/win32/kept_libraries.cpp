#include "platform/win32/kept_libraries.h"

namespace platform::win32 {

void keep_until_exit(HMODULE library) {
  if (library == nullptr) return;
  HMODULE pinned = nullptr;
  constexpr DWORD kFlags = GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_PIN;
  if (GetModuleHandleExA(kFlags, reinterpret_cast<LPCSTR>(library), &pinned)) {
    FreeLibrary(library);  // Outside DllMain (an export call), and pinned: nothing unloads.
  }
}

}  // namespace platform::win32
