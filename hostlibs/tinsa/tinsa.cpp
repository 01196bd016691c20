// Reference theme library: the background colour and the image-group names come from the
// host's settings (environment variables HOST_THEME_COLOR, HOST_THEME_TOOLBAR, HOST_THEME_TREE,
// HOST_THEME_BUTTONS), with defaults of our own.
#include <cstdlib>
#include <string>

#include "export_names.h"
#include "host_support.h"

namespace {

const char* setting(const char* name, const char* fallback) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? value : fallback;
}

}  // namespace

HOST_EXPORT(1) int32_t HOST_STDCALL host_background() HOST_SYMBOL(1);
HOST_EXPORT(2) const char* HOST_STDCALL host_toolbar_group() HOST_SYMBOL(2);
HOST_EXPORT(3) const char* HOST_STDCALL host_tree_group() HOST_SYMBOL(3);
HOST_EXPORT(4) const char* HOST_STDCALL host_button_group() HOST_SYMBOL(4);

int32_t HOST_STDCALL host_background() {
  // A Windows colour value 0x00BBGGRR; the default is a light warm grey.
  return static_cast<int32_t>(std::strtol(setting("HOST_THEME_COLOR", "15790320"), nullptr, 0));
}
const char* HOST_STDCALL host_toolbar_group() {
  return setting("HOST_THEME_TOOLBAR", "toolbar.bmp");
}
const char* HOST_STDCALL host_tree_group() { return setting("HOST_THEME_TREE", "tree16.bmp"); }
const char* HOST_STDCALL host_button_group() {
  return setting("HOST_THEME_BUTTONS", "buttons.bmp");
}
