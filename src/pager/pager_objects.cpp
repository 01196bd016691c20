#include "pager/pager_objects.h"

#include <map>
#include <memory>

namespace pager {
namespace {

// Destroyed when the library is unloaded, with the module's other state.
std::map<std::string, std::unique_ptr<类_分页>>& objects_by_window() {
  static std::map<std::string, std::unique_ptr<类_分页>> objects;
  return objects;
}

}  // namespace

类_分页& 新建分页对象(const std::string& 窗口名) {
  auto& objects = objects_by_window();
  objects.erase(窗口名);  // the previous object goes before the new one exists
  return *objects.emplace(窗口名, std::make_unique<类_分页>()).first->second;
}

void 释放分页对象(const std::string& 窗口名) { objects_by_window().erase(窗口名); }

类_分页* 分页对象(const std::string& 窗口名) {
  auto& objects = objects_by_window();
  const auto found = objects.find(窗口名);
  return found != objects.end() ? found->second.get() : nullptr;
}

}  // namespace pager
