#include "host/library.h"

#include <string>

#include "platform/platform.h"

namespace host {
namespace {

void report(const std::string& line) { platform::report_line(line.c_str()); }

}  // namespace

void* HostLibrary::symbol(const char* name) {
  if (handle_ == nullptr && !load_failed_) {
    handle_ = platform::open_library(base_name_);
    if (handle_ == nullptr) {
      load_failed_ = true;
      report("duoyong: host library " + std::string(base_name_) +
             " not loaded: " + platform::library_error() + "\n");
    }
  }
  if (handle_ == nullptr) return nullptr;
  void* fn = platform::library_symbol(handle_, name);
  if (fn == nullptr && reported_.insert(name).second) {
    // The name is GBK; its bytes go out as they are, the library name tells where to look.
    report("duoyong: host library " + std::string(base_name_) + " lacks function " + name + "\n");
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
