// A window as text, the way a screenshot shows it, and GBK texts as UTF-8 for printing.
#include <algorithm>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "boundary.h"
#include "gbk_to_utf8.h"
#include "registry.h"
#include "text.h"
#include "top_level.h"
#include "winshim.h"

namespace winshim {
namespace {

// Control characters would break the one-line-per-control layout. GBK trail bytes are never
// below 0x40, so this cannot cut a double-byte character.
std::string escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        out += c;
    }
  }
  return out;
}

class Renderer {
 public:
  Renderer(const Registry& r, int32_t focus) : r_(r), focus_(focus) {}

  // The window's line, then its controls' lines one level deeper, sorted by place.
  void window(int32_t hwnd, int depth) {
    const Window& w = *r_.find(hwnd);
    const Rect& place = w.rect();
    std::string line = indent(depth) + w.name() + " [" + std::string(w.class_name()) + "] (" +
                       std::to_string(place.left) + "," + std::to_string(place.top) + "," +
                       std::to_string(place.width) + "," + std::to_string(place.height) + ")";
    const std::string text = w.text();
    if (!text.empty()) line += " '" + escaped(text) + "'";
    if (!w.visible()) line += " hidden";
    if (!w.enabled()) line += " disabled";
    if (hwnd == focus_) line += " focus";
    out_ += line + "\n";

    std::vector<std::string> contents;
    w.render_contents(contents);
    for (const std::string& c : contents) out_ += indent(depth + 1) + c + "\n";

    std::vector<int32_t> children = w.children();
    std::stable_sort(children.begin(), children.end(), [&](int32_t a, int32_t b) {
      const Rect& ra = r_.find(a)->rect();
      const Rect& rb = r_.find(b)->rect();
      return ra.top != rb.top ? ra.top < rb.top : ra.left < rb.left;
    });
    for (int32_t child : children) window(child, depth + 1);
  }

  const std::string& text() const { return out_; }

 private:
  static std::string indent(int depth) { return std::string(static_cast<size_t>(depth) * 2, ' '); }

  const Registry& r_;
  int32_t focus_;
  std::string out_;
};

// Copies as much as fits and returns the whole length, so a caller can size its buffer.
int32_t hand_out(const std::string& text, char* buf, int32_t size) {
  copy_out(text, buf, size);
  return static_cast<int32_t>(std::min<size_t>(text.size(), INT32_MAX));
}

}  // namespace
}  // namespace winshim

int32_t winshim_render_text(int32_t window, char* buf, int32_t size) {
  return winshim::guarded(int32_t{0}, [&] {
    std::string text;
    {
      winshim::Registry& r = winshim::registry();
      std::lock_guard lock(r.mutex);
      if (!r.find(window)) return int32_t{0};
      const auto* top = r.find_as<winshim::TopLevel>(window);
      winshim::Renderer renderer(r, top ? top->focus() : 0);
      renderer.window(window, 0);
      text = renderer.text();
    }
    return winshim::hand_out(text, buf, size);
  });
}

int32_t winshim_gbk_to_utf8(const char* gbk, char* buf, int32_t size) {
  return winshim::guarded(int32_t{0}, [&] {
    return winshim::hand_out(winshim::gbk_to_utf8(gbk ? gbk : ""), buf, size);
  });
}
