// One host library, loaded by its plain file name on first use. A library or function that is
// missing is reported once (platform::report_line: stderr, and OutputDebugString on Windows); the
// caller then treats the call as having no effect.
#pragma once

#include <set>
#include <string>

#include "platform/calling_convention.h"

namespace host {

class HostLibrary {
 public:
  explicit HostLibrary(const char* base_name) : base_name_(base_name) {}
  HostLibrary(const HostLibrary&) = delete;
  HostLibrary& operator=(const HostLibrary&) = delete;
  ~HostLibrary() { unload(); }

  // The function of this library named by the exact (GBK) bytes of name; nullptr when missing.
  template <class Fn>
  Fn function(const char* name) {
    return reinterpret_cast<Fn>(symbol(name));
  }

  // Releases the library; the next call loads it again.
  void unload();

 private:
  void* symbol(const char* name);

  const char* base_name_;
  void* handle_ = nullptr;
  bool load_failed_ = false;
  std::set<std::string> reported_;
};

HostLibrary& common_services();  // dll_Korlan
HostLibrary& base_services();    // dll_Brisem (also the pager's DLL_Brisem)
HostLibrary& chooser();          // pellow
HostLibrary& theme();            // dll_Tinsa

}  // namespace host
