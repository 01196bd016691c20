#include "host/library.h"

#include <string>

#include "platform/platform.h"

namespace host {
namespace {

void report(const std::string& line) { platform::report_line(line.c_str()); }

}  // namespace

void* HostLibrary::symbol(const char* name) {
  if (handle_ == nullptr && !load_failed_) {
    std::string error;
    handle_ = platform::open_library(base_name_, error);
    if (handle_ == nullptr) {
      load_failed_ = true;
      report("duoyong: host library " + std::string(base_name_) + " not loaded: " + error + "\n");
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

// The host's four service libraries, owned in this one place. Loaded on first use and kept until
// the module is unloaded, so that they outlive every call: later calls find them loaded, and a
// missing library or function is reported once, not at each call. The object's destructor
// releases them when the module is unloaded (on Linux; on Windows they stay, see
// platform::close_library).
struct HostLibraries {
  HostLibrary common_services{"dll_Korlan"};
  HostLibrary base_services{"dll_Brisem"};
  HostLibrary chooser{"pellow"};
  HostLibrary theme{"dll_Tinsa"};
};

HostLibraries& libraries() {
  static HostLibraries kept;
  return kept;
}

}  // namespace

HostLibrary& common_services() { return libraries().common_services; }
HostLibrary& base_services() { return libraries().base_services; }
HostLibrary& chooser() { return libraries().chooser; }
HostLibrary& theme() { return libraries().theme; }

}  // namespace host
