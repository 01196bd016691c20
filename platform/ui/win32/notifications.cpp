#include "platform/ui/win32/notifications.h"

#include "platform/ui/win32/combo_box.h"
#include "platform/ui/win32/list_view.h"
#include "platform/ui/win32/tree_view.h"

namespace ui::win32 {
namespace {

// The action part of a tree's expand notification (commctrl.h names no mask for it).
constexpr UINT kExpandAction = TVE_COLLAPSE | TVE_EXPAND;

// What a person can reach: shown and enabled, in an enabled window (a nested dialog disables
// its opener).
bool reachable(const WindowState& w, const LiveControl& c) {
  return IsWindowVisible(c.hwnd) && IsWindowEnabled(c.hwnd) && IsWindowEnabled(w.window);
}

std::optional<Raised> focus_lost(const WindowState& w) {
  if (GetActiveWindow() != w.window) return std::nullopt;
  return Raised{Event::focus_lost};
}

std::optional<Raised> from_tree(LiveControl& c, const NMHDR& header) {
  const auto& change = reinterpret_cast<const NMTREEVIEWA&>(header);
  switch (header.code) {
    case TVN_SELCHANGEDA:
      if (c.quiet > 0) return std::nullopt;
      return Raised{Event::selection_changed, tree::index_of(c.hwnd, change.itemNew.hItem)};
    case TVN_ITEMEXPANDINGA:
      if (c.quiet > 0 || (change.action & kExpandAction) != TVE_EXPAND) return std::nullopt;
      return Raised{Event::item_expanding, tree::index_of(c.hwnd, change.itemNew.hItem)};
    case NM_DBLCLK: {
      HTREEITEM item = tree::hit(c.hwnd, c.last_click);
      if (item == nullptr) return std::nullopt;
      // Selecting raises selection_changed (through TVN_SELCHANGED) when the item was not yet.
      tree::select(c.hwnd, item);
      return Raised{Event::double_clicked, tree::index_of(c.hwnd, item)};
    }
    default:
      return std::nullopt;
  }
}

std::optional<Raised> from_list(LiveControl& c, const NMHDR& header) {
  if (header.code != NM_CLICK && header.code != NM_DBLCLK) return std::nullopt;
  const auto& click = reinterpret_cast<const NMITEMACTIVATE&>(header);
  if (click.iItem < 0) return std::nullopt;
  const bool pick = header.code == NM_CLICK;
  if (pick && (list::hit_flags(c.hwnd, click.ptAction) & LVHT_ONITEMSTATEICON)) {
    return std::nullopt;
  }
  // The list makes a clicked row current as the mouse goes down; the second click of a double
  // click alone does not.
  if (!list::is_current(c.hwnd, click.iItem)) {
    list::deselect_all(c.hwnd);
    list::set_current(c.hwnd, click.iItem);
  }
  return Raised{pick ? Event::row_picked : Event::double_clicked, click.iItem};
}

}  // namespace

std::optional<Raised> from_command(const WindowState& w, LiveControl& c, WORD code, WORD id) {
  switch (c.kind) {
    case Kind::button:
      if (code == BN_KILLFOCUS) return focus_lost(w);
      if ((code == BN_CLICKED || code == BN_DOUBLECLICKED) && reachable(w, c)) {
        return Raised{Event::clicked};
      }
      return std::nullopt;
    case Kind::edit:
      if (code == EN_KILLFOCUS) return focus_lost(w);
      return std::nullopt;
    case Kind::combo:
      if (code == CBN_KILLFOCUS) return focus_lost(w);
      if (code == CBN_SELCHANGE) return Raised{Event::selection_changed, combo::current(c.hwnd)};
      return std::nullopt;
    case Kind::toolbar:
      if (!reachable(w, c)) return std::nullopt;
      return Raised{Event::toolbar_clicked, static_cast<int32_t>(id)};
    default:
      return std::nullopt;
  }
}

std::optional<Raised> from_notify(const WindowState& w, LiveControl& c, const NMHDR& header) {
  if (c.kind != Kind::tree && c.kind != Kind::list) return std::nullopt;
  if (header.code == NM_KILLFOCUS) return focus_lost(w);
  if (c.kind == Kind::tree) return from_tree(c, header);
  if (!reachable(w, c)) return std::nullopt;
  return from_list(c, header);
}

}  // namespace ui::win32
