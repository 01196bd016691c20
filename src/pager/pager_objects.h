// The pager objects of the module's windows, kept in 全局_分页对象: one per window, so that
// making one window's pager never touches the pager of another (a deletion window opened from
// the configuration manager leaves the manager's pager working).
#pragma once

#include <string>

#include "pager/pager.h"

namespace pager {

// A new, unbound object for the window; the object of its previous opening is destroyed first.
类_分页& 新建分页对象(const std::string& 窗口名);

// Destroys the window's object, if any (a window that makes none at this opening).
void 释放分页对象(const std::string& 窗口名);

// The window's object; nullptr while the window has made none.
类_分页* 分页对象(const std::string& 窗口名);

}  // namespace pager
