/*
 * Chooses the native class and styles for a declared control by its kind; edits and lists also
 * read the declaration's flags. The results feed window creation, except the extended list styles,
 * which are sent to the list once it exists.
 */
#include "platform/ui/win32/control_styles.h"

#include <commctrl.h>

namespace ui::win32 {
namespace {

// Controls in a shape box are its siblings, so clipping siblings keeps the box from painting over
// those stacked above it.
constexpr DWORD kChild = WS_CHILD | WS_CLIPSIBLINGS;

DWORD edit_style(uint32_t flags) {
  DWORD style = kChild | WS_TABSTOP | ES_AUTOHSCROLL;
  // Horizontal scrolling stays on here too, so long lines scroll instead of wrapping.
  if (flags & kMultiline) style |= ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL;
  if (flags & kReadOnly) style |= ES_READONLY;
  return style;
}

DWORD list_style(uint32_t flags) {
  // The selection stays visible when the list loses the focus; several rows can be selected unless
  // kSingleSelect is set.
  DWORD style = kChild | WS_TABSTOP | LVS_REPORT | LVS_SHOWSELALWAYS;
  if (flags & kSingleSelect) style |= LVS_SINGLESEL;
  return style;
}

}  // namespace

// The class names are constant strings, so the returned pointer stays valid.
NativeStyle native_style(const Control& c) {
  switch (c.kind) {
    case Kind::label:
      // Vertically centred, as a caption beside an edit box reads.
      return {"STATIC", kChild | SS_LEFT | SS_NOPREFIX | SS_CENTERIMAGE, 0};
    case Kind::edit:
      return {"EDIT", edit_style(c.style), WS_EX_CLIENTEDGE};
    case Kind::picture:
      return {"STATIC", kChild | SS_OWNERDRAW, 0};
    case Kind::button:
      // BS_NOTIFY: the button reports losing the focus.
      return {"BUTTON", kChild | WS_TABSTOP | BS_OWNERDRAW | BS_NOTIFY, 0};
    case Kind::combo:
      return {"COMBOBOX", kChild | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 0};
    case Kind::tree:
      return {
          WC_TREEVIEWA,
          kChild | WS_TABSTOP | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS,
          WS_EX_CLIENTEDGE};
    case Kind::list:
      return {WC_LISTVIEWA, list_style(c.style), WS_EX_CLIENTEDGE};
    case Kind::toolbar:
      // Keeps the declared place and size: the window lays its toolbar out itself.
      return {
          TOOLBARCLASSNAMEA,
          kChild | TBSTYLE_FLAT | TBSTYLE_LIST | CCS_NORESIZE | CCS_NOPARENTALIGN | CCS_NODIVIDER,
          0};
    case Kind::splitter:
      return {kSplitterClass, kChild, 0};
    case Kind::shape:
      return {kShapeClass, kChild, 0};
    case Kind::line:
      return {"STATIC", kChild | SS_ETCHEDHORZ, 0};
  }
  // A value outside the listed kinds becomes a plain static control.
  return {"STATIC", kChild, 0};
}

// These LVS_EX_ bits belong to the list view's own message and must not be mixed into ex_style for
// CreateWindowExA.
DWORD list_extended_style(const Control& c) {
  DWORD style = LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES;
  if (c.style & kCheckBoxes) style |= LVS_EX_CHECKBOXES;
  return style;
}

}  // namespace ui::win32
