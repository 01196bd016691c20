#include "pager/pager_objects.h"

#include <memory>

#include "frame/module_state.h"

namespace pager {

类_分页& 新建分页对象(const std::string& 窗口名) {
  auto& objects = frame::状态().全局_分页对象;
  objects.erase(窗口名);  // the previous object goes before the new one exists
  return *objects.emplace(窗口名, std::make_unique<类_分页>()).first->second;
}

void 释放分页对象(const std::string& 窗口名) { frame::状态().全局_分页对象.erase(窗口名); }

类_分页* 分页对象(const std::string& 窗口名) {
  auto& objects = frame::状态().全局_分页对象;
  const auto found = objects.find(窗口名);
  return found != objects.end() ? found->second.get() : nullptr;
}

}  // namespace pager
