// Reference theme library: the background colour and the image-group names come from the
// host's settings (environment variables HOST_THEME_COLOR, HOST_THEME_TOOLBAR, HOST_THEME_TREE,
// HOST_THEME_BUTTONS); without them the colour is a light warm grey and the groups are the files
// this library ships in the folder "theme" next to itself, named by absolute path.
//
// An image group is a Windows bitmap file holding a strip of square cells side by side, one image
// per cell, the cell side being the bitmap's height: image k is the cell at x = side * k, and the
// number of images is the width divided by the height. The shipped groups (16x16 cells, 4 bits
// per pixel, written by make_theme_images.py) are tree16.bmp (8 images), buttons.bmp (36: the
// button triples up to 33-35) and toolbar.bmp (8).
#include <cstdlib>
#include <string>

#if !defined(_WIN32)
#include <dlfcn.h>
#endif

#include "export_names.h"
#include "host_support.h"

namespace {

const char* setting(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? value : nullptr;
}

// The folder this library was loaded from, with its trailing separator; empty when unknown.
std::string own_folder() {
  std::string path;
#if defined(_WIN32)
  HMODULE self = nullptr;
  if (GetModuleHandleExA(
          GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
          reinterpret_cast<LPCSTR>(&own_folder), &self)) {
    char buffer[MAX_PATH] = {};
    if (GetModuleFileNameA(self, buffer, MAX_PATH) > 0) path = buffer;
  }
  const size_t cut = path.find_last_of("\\/");
#else
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&own_folder), &info) != 0 && info.dli_fname != nullptr) {
    path = info.dli_fname;
  }
  const size_t cut = path.find_last_of('/');
#endif
  return cut == std::string::npos ? std::string() : path.substr(0, cut + 1);
}

// The host's setting, else the shipped file of that name.
const char* group(const char* name, const char* file, std::string& slot) {
  if (const char* chosen = setting(name)) return chosen;
#if defined(_WIN32)
  slot = own_folder() + "theme\\" + file;
#else
  slot = own_folder() + "theme/" + file;
#endif
  return slot.c_str();
}

std::string g_toolbar, g_tree, g_buttons;

}  // namespace

HOST_EXPORT(1) int32_t HOST_STDCALL host_background() HOST_SYMBOL(1);
HOST_EXPORT(2) const char* HOST_STDCALL host_toolbar_group() HOST_SYMBOL(2);
HOST_EXPORT(3) const char* HOST_STDCALL host_tree_group() HOST_SYMBOL(3);
HOST_EXPORT(4) const char* HOST_STDCALL host_button_group() HOST_SYMBOL(4);

int32_t HOST_STDCALL host_background() {
  // A Windows colour value 0x00BBGGRR.
  const char* chosen = setting("HOST_THEME_COLOR");
  return static_cast<int32_t>(std::strtol(chosen != nullptr ? chosen : "15790320", nullptr, 0));
}
const char* HOST_STDCALL host_toolbar_group() {
  return group("HOST_THEME_TOOLBAR", "toolbar.bmp", g_toolbar);
}
const char* HOST_STDCALL host_tree_group() {
  return group("HOST_THEME_TREE", "tree16.bmp", g_tree);
}
const char* HOST_STDCALL host_button_group() {
  return group("HOST_THEME_BUTTONS", "buttons.bmp", g_buttons);
}
