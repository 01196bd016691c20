// The module as a host sees it: loaded by path, each export looked up by its GBK name.
#pragma once

#include <dlfcn.h>

#include <cstdint>
#include <stdexcept>
#include <string>

namespace dytest {

class Module {
 public:
  explicit Module(const std::string& path = DUOYONG_MODULE_PATH) {
    handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle_ == nullptr) throw std::runtime_error(std::string("dlopen: ") + dlerror());
  }
  Module(const Module&) = delete;
  Module& operator=(const Module&) = delete;
  ~Module() { dlclose(handle_); }

  void* symbol(const char* gbk_name) const { return dlsym(handle_, gbk_name); }

  template <class Fn>
  Fn fn(const char* gbk_name) const {
    void* p = symbol(gbk_name);
    if (p == nullptr) throw std::runtime_error(std::string("missing export ") + gbk_name);
    return reinterpret_cast<Fn>(p);
  }

 private:
  void* handle_ = nullptr;
};

// Function types of the exports, by the host's view of their signatures.
using TextFn0 = const char* (*)();
using ReadTreeFn = void (*)(int32_t, int32_t, const char*, int32_t, const char*, int32_t);
using ReadTimeTreeFn = void (*)(int32_t, int32_t, const char*, const char*, int32_t, int32_t,
                                int32_t, int32_t);
using IntFn0 = int32_t (*)();

}  // namespace dytest
