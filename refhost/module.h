// The module as the reference host loads it: by path, each export by its GBK name (given here
// in UTF-8).
#pragma once

#include <dlfcn.h>

#include <stdexcept>
#include <string>

#include "output.h"

namespace refhost {

class Module {
 public:
  explicit Module(const std::string& path) : handle_(dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) {
    if (handle_ == nullptr)
      throw std::runtime_error(std::string("cannot load module: ") + dlerror());
  }
  Module(const Module&) = delete;
  Module& operator=(const Module&) = delete;
  ~Module() { dlclose(handle_); }

  template <class Fn>
  Fn fn(const std::string& name) const {
    void* p = dlsym(handle_, to_gbk(name).c_str());
    if (p == nullptr) throw std::runtime_error("the module lacks the export " + name);
    return reinterpret_cast<Fn>(p);
  }

 private:
  void* handle_;
};

}  // namespace refhost
