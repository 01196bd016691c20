#include "host/library.h"

#include <cstdio>

#include "platform/platform.h"

namespace host {

void* HostLibrary::symbol(const char* name) {
  if (handle_ == nullptr && !load_failed_) {
    handle_ = platform::open_library(base_name_);
    if (handle_ == nullptr) {
      load_failed_ = true;
      std::fprintf(stderr, "duoyong: host library %s not loaded: %s\n", base_name_,
                   platform::library_error());
    }
  }
  if (handle_ == nullptr) return nullptr;
  void* fn = platform::library_symbol(handle_, name);
  if (fn == nullptr && reported_.insert(name).second) {
    // The name is GBK; print its bytes as they are, the library name tells where to look.
    std::fprintf(stderr, "duoyong: host library %s lacks function %s\n", base_name_, name);
  }
  return fn;
}

void HostLibrary::unload() {
  platform::close_library(handle_);
  handle_ = nullptr;
  load_failed_ = false;
  reported_.clear();
}

namespace {
// Namespace-scope, so that they live from load to unload; their destructors release the
// libraries when the module is unloaded (on Linux; on Windows they stay, see
// platform::close_library).
HostLibrary g_common_services("dll_Korlan");
HostLibrary g_base_services("dll_Brisem");
HostLibrary g_chooser("pellow");
HostLibrary g_theme("dll_Tinsa");
}  // namespace

HostLibrary& common_services() { return g_common_services; }
HostLibrary& base_services() { return g_base_services; }
HostLibrary& chooser() { return g_chooser; }
HostLibrary& theme() { return g_theme; }

}  // namespace host
