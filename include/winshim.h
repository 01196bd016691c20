/*
 * winshim: the few user32/comctl32 services the module and its hosts use, for builds without
 * Windows. Controls are kept in memory and driven with winshim_send_message exactly as
 * SendMessageA drives the real ones; nothing is drawn.
 *
 * Rules that hold for every function below:
 * - Texts are GBK bytes, zero-terminated. winshim copies every text it is given and never keeps
 *   a caller's pointer; texts it hands back are copied into the caller's buffer.
 * - A handle of 0 (or a NULL pointer) means "none" or "failed". Window handles and connection
 *   handles are > 0 and are not reused while the process lives.
 * - Meant to be driven from one thread, like a UI thread. The registries (windows, connections,
 *   the message box handler) are guarded by a mutex all the same, so several threads may call.
 */
#ifndef WINSHIM_H
#define WINSHIM_H

#include <stdint.h>

#if defined(__GNUC__) || defined(__clang__)
#define WINSHIM_API __attribute__((visibility("default")))
#else
#define WINSHIM_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Database connections, passed to the module as 32-bit handles. ---- */

/* Registers a MYSQL* and returns its handle (> 0); the same pointer gives the same handle until it
 * is unregistered. NULL gives 0. */
WINSHIM_API int32_t winshim_register_connection(void *mysql);
/* Forgets a handle; registering the same pointer afterwards gives a new handle. Unknown: no-op. */
WINSHIM_API void winshim_unregister_connection(int32_t handle);
/* The MYSQL* behind a handle, NULL when the handle is unknown or was unregistered. */
WINSHIM_API void *winshim_connection(int32_t handle);

/* ---- Windows. ---- */

/* Creates a free-standing control of class "SysTreeView32", "SysListView32" or "ComboBox" (ASCII
 * case does not matter, as with Win32 class names), visible and enabled, such as a host passes to
 * the module; returns its handle (> 0), 0 for another class or NULL. The other classes exist only
 * as children (winshim_create_child). */
WINSHIM_API int32_t winshim_create_window(const char *class_name);
/* Destroys a window and everything in it. A top-level window first reports
 * WINSHIM_EVENT_DESTROY (its controls still exist during the report); destroying a window that is
 * already being destroyed does nothing. Unknown handle: no-op. */
WINSHIM_API void winshim_destroy_window(int32_t hwnd);
/* What SendMessageA does to the control; 0 for an unknown window or an unhandled message. */
WINSHIM_API intptr_t winshim_send_message(int32_t hwnd, uint32_t msg, uintptr_t wparam,
                                          intptr_t lparam);
/* Copies the class name into buf (truncated to size - 1 bytes, zero-terminated) and returns the
 * number of bytes copied; 0 for an unknown window, a NULL buf or size < 1. */
WINSHIM_API int32_t winshim_window_class(int32_t hwnd, char *buf, int32_t size);
/* How many WM_SETREDRAW with wparam 0 the window received; 0 for an unknown window. */
WINSHIM_API int32_t winshim_redraw_off_count(int32_t hwnd);
/* How many WM_SETREDRAW with wparam != 0 the window received; 0 for an unknown window. */
WINSHIM_API int32_t winshim_redraw_on_count(int32_t hwnd);
/* 1 while redraw is on (the state of a new window, and after WM_SETREDRAW TRUE), else 0; 0 for an
 * unknown window. */
WINSHIM_API int32_t winshim_redraw_enabled(int32_t hwnd);

/* ---- Module windows: a top-level window with named controls. ----
 *
 * A top-level window (class "DuoyongWindow") holds controls of the classes "Static" (label),
 * "Edit", "Button", "PictureBox", "ComboBox", "SysTreeView32", "SysListView32",
 * "ToolbarWindow32", "Splitter", "ShapeBox" and "Line"; a control may hold further controls (a
 * shape box framing a pager bar). Every window has a name (the control name, GBK), a parent, a
 * text, a style (WS_VISIBLE, WS_DISABLED and the class styles below), a rectangle in its parent
 * and a background colour. What a person does to a window is reported to the event handler of
 * its top-level window, synchronously, from inside the winshim call that did it. */

/* Creates a hidden, enabled top-level window named `name` (GBK). Its client area is width by
 * height: the rectangle has no frame. Returns its handle, 0 on failure. */
WINSHIM_API int32_t winshim_create_top_level(const char *name, const char *caption, int32_t left,
                                             int32_t top, int32_t width, int32_t height);
/* Creates a control of class_name (a class above, ASCII case ignored) in parent (a top-level
 * window or a control) at left, top in the parent's client area, with a name, a text and a style.
 * Returns its handle, 0 for an unknown parent or class. */
WINSHIM_API int32_t winshim_create_child(int32_t parent, const char *class_name, const char *name,
                                         int32_t left, int32_t top, int32_t width, int32_t height,
                                         const char *text, uint32_t style);

/* What a person did, as reported to a top-level window's event handler. `control` is the control
 * concerned (0 for the window itself); `index` is -1 unless told. */
/* A button was clicked. */
#define WINSHIM_EVENT_CLICK 1
/* Tree: the selected item changed (index: its pre-order index, -1 none); combo: an entry was
 * chosen (index). */
#define WINSHIM_EVENT_SELECTION_CHANGED 2
/* Tree: an item is about to expand (index: its pre-order index). */
#define WINSHIM_EVENT_ITEM_EXPANDING 3
/* Tree item (index: pre-order) or list row (index) double-clicked. */
#define WINSHIM_EVENT_DOUBLE_CLICK 4
/* List: the row-picked notification of a click on a row (index: the row). */
#define WINSHIM_EVENT_ROW_PICKED 5
/* A control lost the input focus. */
#define WINSHIM_EVENT_FOCUS_LOST 6
/* Toolbar: a button was clicked (index: the button). */
#define WINSHIM_EVENT_TOOLBAR_CLICK 7
/* The window is asked to close; it is destroyed right after the report. */
#define WINSHIM_EVENT_CLOSE 8
/* The window is about to be destroyed. */
#define WINSHIM_EVENT_DESTROY 9
/* The client area changed size. */
#define WINSHIM_EVENT_RESIZE 10

typedef struct winshim_event {
  int32_t kind; /* WINSHIM_EVENT_... */
  int32_t window;
  int32_t control;
  int32_t index;
} winshim_event;

/* Receives the events of one top-level window; the event is valid only during the call. The
 * handler may call any winshim function, also for this window (and destroy it). */
typedef void (*winshim_event_fn)(void *user, const winshim_event *event);
/* Installs the event handler of a top-level window (NULL: none). Events of a window that is
 * being destroyed are not reported, apart from WINSHIM_EVENT_DESTROY itself. */
WINSHIM_API void winshim_set_event_handler(int32_t window, winshim_event_fn fn, void *user);

/* ---- Modal windows. ---- */

/* Drives one modal window: called with the window and its name (GBK), e.g. "窗口_类别设置". */
typedef void (*winshim_modal_fn)(void *user, int32_t window, const char *window_name);
/* Installs the modal handler (NULL: none). It is called once each time a modal window has been
 * created and shown; when it returns and the window is still open, the window gets a close
 * request. */
WINSHIM_API void winshim_set_modal_handler(winshim_modal_fn fn, void *user);
/* Runs a shown top-level window modally: calls the modal handler, then closes the window if it
 * is still open (WINSHIM_EVENT_CLOSE, then WINSHIM_EVENT_DESTROY); without a handler it closes
 * at once. While it runs, the modal window it is nested in is disabled, as a dialog disables its
 * owner, so a person cannot use that one. Returns after the window has been destroyed. */
WINSHIM_API void winshim_run_modal(int32_t window);

/* ---- What the program does (SetWindowTextA, ShowWindow, ...). No person is involved: these
 * work on disabled and hidden windows. ---- */

/* Returns 1, or 0 for an unknown window and for a ComboBox, whose text is its current entry. */
WINSHIM_API int32_t winshim_set_window_text(int32_t hwnd, const char *text);
/* Hiding or disabling the control with the focus, or a control holding it, moves the focus to the
 * window itself: the control gets WINSHIM_EVENT_FOCUS_LOST. */
WINSHIM_API void winshim_show_window(int32_t hwnd, int32_t show);
WINSHIM_API void winshim_enable_window(int32_t hwnd, int32_t enable);
/* A top-level window's client area takes the new size, reported as WINSHIM_EVENT_RESIZE when it
 * changed (as MoveWindow sends WM_SIZE). */
WINSHIM_API void winshim_move_window(int32_t hwnd, int32_t left, int32_t top, int32_t width,
                                     int32_t height);
/* Gives the control the focus; the previous holder (a control of the same window) gets
 * WINSHIM_EVENT_FOCUS_LOST first. A toolbar that takes the focus makes its first button hot
 * unless one is; a toolbar the focus leaves has none. */
WINSHIM_API void winshim_set_focus(int32_t hwnd);
/* The control of the window holding the focus; 0 when none does (or for an unknown window). */
WINSHIM_API int32_t winshim_get_focus(int32_t window);
/* WM_CLOSE sent by the program: close request, then destruction. Does nothing while the window
 * is already closing or being destroyed. */
WINSHIM_API void winshim_close_window(int32_t window);

/* ---- Reading windows. Unknown handles read as 0 or empty. ---- */

/* The control of that name (GBK, exact bytes) in the window, inside shape boxes too; 0 when
 * none. */
WINSHIM_API int32_t winshim_find_control(int32_t window, const char *control_name);
/* Caption or text, like GetWindowTextA (a ComboBox gives its current entry): copies at most
 * size - 1 bytes, zero-terminated, and returns the number copied. */
WINSHIM_API int32_t winshim_get_text(int32_t hwnd, char *buf, int32_t size);
WINSHIM_API int32_t winshim_get_text_length(int32_t hwnd);
/* The control name, copied as winshim_get_text copies. */
WINSHIM_API int32_t winshim_get_name(int32_t hwnd, char *buf, int32_t size);
WINSHIM_API int32_t winshim_get_parent(int32_t hwnd); /* 0: none */
WINSHIM_API uint32_t winshim_get_style(int32_t hwnd);
/* 1 when the window and every window holding it have WS_VISIBLE (IsWindowVisible). */
WINSHIM_API int32_t winshim_is_visible(int32_t hwnd);
/* 1 when the window itself lacks WS_DISABLED (IsWindowEnabled). */
WINSHIM_API int32_t winshim_is_enabled(int32_t hwnd);
/* left, top, width, height in the parent (a top-level window: on the screen); 1, or 0 with the
 * rectangle untouched for an unknown window. */
WINSHIM_API int32_t winshim_get_rect(int32_t hwnd, int32_t rect[4]);
/* width, height of a top-level window's client area; 1, or 0 for another window. */
WINSHIM_API int32_t winshim_get_client_size(int32_t window, int32_t size[2]);
/* A screenshot as text, GBK: a line for the window, then one line per control,
 * `name [class] (left,top,width,height) 'text'` and the flags hidden, disabled and focus, sorted
 * by top then left, each control's own controls indented under it; then what a person sees in
 * it: tree items of expanded branches ("+" collapsed with children, "-" expanded, "." leaf,
 * "*" selected), list columns and rows ("[x]"/"[ ]" check boxes, "*" selected, ">" current),
 * combo entries, toolbar buttons ("<" after the hot one). Copies at most size - 1 bytes,
 * zero-terminated, and returns the length of the whole rendering (call with size 0 to learn it); 0
 * for an unknown window. */
WINSHIM_API int32_t winshim_render_text(int32_t window, char *buf, int32_t size);
/* A GBK text as UTF-8, for printing; same buffer rule and result as winshim_render_text. */
WINSHIM_API int32_t winshim_gbk_to_utf8(const char *gbk, char *buf, int32_t size);

/* ---- Theming: colours are Windows colour values; image groups are names, nothing is drawn. --- */

#define WINSHIM_NO_COLOUR 0xFFFFFFFFu
WINSHIM_API void winshim_set_background(int32_t hwnd, uint32_t colour);
WINSHIM_API uint32_t winshim_get_background(int32_t hwnd); /* WINSHIM_NO_COLOUR: none set */
/* The three state pictures of a Button: a group and three indices into it. */
WINSHIM_API void winshim_set_button_pictures(int32_t button, const char *group,
                                             const int32_t indices[3]);
/* 1 and the group and indices, or 0 for a button without pictures or another window. */
WINSHIM_API int32_t winshim_get_button_pictures(int32_t button, char *group, int32_t size,
                                                int32_t indices[3]);
/* The image group of a tree, list or toolbar (any window may keep one). */
WINSHIM_API void winshim_set_image_group(int32_t hwnd, const char *group);
WINSHIM_API int32_t winshim_get_image_group(int32_t hwnd, char *buf, int32_t size);
/* The picture of a PictureBox: one image of a group. */
WINSHIM_API void winshim_set_picture(int32_t picture_box, const char *group, int32_t index);
/* 1 and the group and index, or 0 without a picture. */
WINSHIM_API int32_t winshim_get_picture(int32_t picture_box, char *group, int32_t size,
                                        int32_t *index);
/* Appends a text button to a toolbar; returns its index, -1 for another window. TB_BUTTONCOUNT
 * and TB_GETBUTTONTEXTA (command id = index) read the buttons. */
WINSHIM_API int32_t winshim_toolbar_add_button(int32_t toolbar, const char *caption);

/* ---- What a person does. ----
 * An action does nothing unless the window exists and a person can reach it: it and every window
 * holding it are visible and enabled, and its top-level window is not closing. An action on a
 * control (not the toolbar) first gives it the focus, as the mouse would (see winshim_set_focus),
 * then acts; items and rows must exist. Events are reported before the call returns. */

/* Types the text over an Edit's text (not an ES_READONLY one); the caret ends after it. */
WINSHIM_API void winshim_set_text(int32_t edit, const char *text);
WINSHIM_API void winshim_click(int32_t button);
WINSHIM_API void winshim_toolbar_click(int32_t toolbar, int32_t button_index);
/* Selects the item with that pre-order index (counting every item, expanded or not), -1 selects
 * nothing; WINSHIM_EVENT_SELECTION_CHANGED when the selection changed. TVM_SELECTITEM reports
 * the same event, as the real tree view notifies its parent; deleting the selected item leaves
 * nothing selected without a report. */
WINSHIM_API void winshim_tree_select(int32_t tree, int32_t item_index);
/* The item's expand button: WINSHIM_EVENT_ITEM_EXPANDING (the handler may fill its children),
 * then the item gets TVIS_EXPANDED. An item without children or already expanded has no button
 * to press: nothing happens. TVM_EXPAND reports WINSHIM_EVENT_ITEM_EXPANDING only the first
 * time it expands an item with children (then TVIS_EXPANDEDONCE is set), as in Win32; the report
 * follows the expansion. */
WINSHIM_API void winshim_tree_expand(int32_t tree, int32_t item_index);
/* Selects the item (see winshim_tree_select), then WINSHIM_EVENT_DOUBLE_CLICK; then, as a real
 * tree does, an item with children toggles: collapses, or expands as winshim_tree_expand. */
WINSHIM_API void winshim_tree_double_click(int32_t tree, int32_t item_index);
/* Makes the row current (LVIS_FOCUSED) and selected; add keeps the other selected rows (not in
 * an LVS_SINGLESEL list). A row of -1 with add 0 deselects every row. No event. */
WINSHIM_API void winshim_list_select(int32_t list, int32_t row, int32_t add);
/* Ticks or unticks the row's check box (LVS_EX_CHECKBOXES lists only). No event. */
WINSHIM_API void winshim_list_set_check(int32_t list, int32_t row, int32_t checked);
/* Make the row the only selected row and current, then report WINSHIM_EVENT_ROW_PICKED or
 * WINSHIM_EVENT_DOUBLE_CLICK. */
WINSHIM_API void winshim_list_pick(int32_t list, int32_t row);
WINSHIM_API void winshim_list_double_click(int32_t list, int32_t row);
/* Chooses an existing entry: it becomes current, then WINSHIM_EVENT_SELECTION_CHANGED. */
WINSHIM_API void winshim_combo_select(int32_t combo, int32_t index);
/* Clicks into an Edit, Button, ComboBox, tree or list: see winshim_set_focus. */
WINSHIM_API void winshim_focus(int32_t hwnd);
/* The close box: WINSHIM_EVENT_CLOSE, then the window is destroyed (winshim_destroy_window). */
WINSHIM_API void winshim_close(int32_t window);
/* Drags the frame: the client area becomes that size (negative: 0), then WINSHIM_EVENT_RESIZE. */
WINSHIM_API void winshim_resize(int32_t window, int32_t client_width, int32_t client_height);

/* ---- The keyboard. ----
 * A key goes where keyboard input goes on Windows: to the control with the focus (or to the window
 * itself when none has it), after the window's message loop has seen it. Keys are Win32 virtual
 * key codes (VK_TAB, VK_RETURN, VK_ESCAPE, VK_SPACE, the arrow keys below), with the modifiers
 * held down. */

#define WINSHIM_KEY_SHIFT 0x1u
#define WINSHIM_KEY_CONTROL 0x2u

/* The window's message loop: sees each key before the focused control does (`control`, 0 for the
 * window itself) and returns 1 when it took the key, 0 to leave it to the control. It may call any
 * winshim function, also close the window. */
typedef int32_t (*winshim_key_fn)(void *user, int32_t window, int32_t control, int32_t vk,
                                  uint32_t modifiers);
/* Installs the key handler of a top-level window (NULL: none). */
WINSHIM_API void winshim_set_key_handler(int32_t window, winshim_key_fn fn, void *user);
/* A person presses a key in the window. Nothing happens unless a person can reach the window (see
 * "What a person does"). The key handler sees it first; a key it leaves goes to the focused
 * control, which does what its Win32 class does with it: a list with check boxes ticks or unticks
 * its current row on VK_SPACE, a multi-line Edit that is not ES_READONLY types CR LF over its
 * selection on VK_RETURN (without WINSHIM_KEY_CONTROL); other keys do nothing there. Returns 1
 * when the handler or the control took the key, else 0. */
WINSHIM_API int32_t winshim_key(int32_t window, int32_t vk, uint32_t modifiers);

/* ---- Message boxes. ---- */

/* Answers a message box: returns IDOK, IDCANCEL, IDYES or IDNO. text and title are GBK and valid
 * only during the call. */
typedef int32_t (*winshim_message_box_fn)(void *user, const char *text, const char *title,
                                          uint32_t style);
/* Installs the handler that answers message boxes (user is passed back to it); NULL restores the
 * default. */
WINSHIM_API void winshim_set_message_box_handler(winshim_message_box_fn fn, void *user);
/* What MessageBoxA does here: asks the handler, or without one answers IDNO for Yes/No and
 * Yes/No/Cancel boxes and IDOK for the others, after writing title and text to stderr as UTF-8, so
 * that nothing waits for a user. owner_hwnd is ignored. */
WINSHIM_API int32_t winshim_message_box(int32_t owner_hwnd, const char *text, const char *title,
                                        uint32_t style);

#ifdef __cplusplus
}
#endif

/* ---- Win32 declarations the module uses, with the names, values and field order of Win32. ---- */
#ifndef _WIN32

typedef uint32_t UINT;
typedef intptr_t LPARAM;
typedef uintptr_t WPARAM;
typedef char *LPSTR;

#define WM_SETREDRAW 0x000B
#define WM_SETTEXT 0x000C
#define WM_GETTEXT 0x000D
#define WM_GETTEXTLENGTH 0x000E
#define WM_USER 0x0400

/* Window styles: every window has these two; the others mean something to one class. */
#define WS_DISABLED 0x08000000u
#define WS_VISIBLE 0x10000000u

/* Edit. */
#define ES_MULTILINE 0x0004u
#define ES_READONLY 0x0800u
#define EM_GETSEL 0x00B0
#define EM_SETSEL 0x00B1

/* Keys. */
#define VK_TAB 0x09
#define VK_RETURN 0x0D
#define VK_ESCAPE 0x1B
#define VK_SPACE 0x20
#define VK_LEFT 0x25
#define VK_UP 0x26
#define VK_RIGHT 0x27
#define VK_DOWN 0x28

/* Toolbar. The hot button is the one the keyboard is on (-1: none); TB_SETHOTITEM returns the
 * previous one. */
#define TB_BUTTONCOUNT (WM_USER + 24)
#define TB_GETBUTTONTEXTA (WM_USER + 45)
#define TB_GETHOTITEM (WM_USER + 71)
#define TB_SETHOTITEM (WM_USER + 72)

/* Tree view. An HTREEITEM is an opaque pointer-sized value. */
typedef struct _TREEITEM *HTREEITEM;

#define TVI_ROOT ((HTREEITEM)(intptr_t)-0x10000)
#define TVI_FIRST ((HTREEITEM)(intptr_t)-0x0FFFF)
#define TVI_LAST ((HTREEITEM)(intptr_t)-0x0FFFE)

#define TV_FIRST 0x1100
#define TVM_INSERTITEMA (TV_FIRST + 0)
#define TVM_DELETEITEM (TV_FIRST + 1)
#define TVM_EXPAND (TV_FIRST + 2)
#define TVM_GETCOUNT (TV_FIRST + 5)
#define TVM_SETIMAGELIST (TV_FIRST + 9)
#define TVM_GETNEXTITEM (TV_FIRST + 10)
#define TVM_SELECTITEM (TV_FIRST + 11)
#define TVM_GETITEMA (TV_FIRST + 12)
#define TVM_SETITEMA (TV_FIRST + 13)
#define TVM_GETITEMSTATE (TV_FIRST + 39)

#define TVGN_ROOT 0x0000
#define TVGN_NEXT 0x0001
#define TVGN_PREVIOUS 0x0002
#define TVGN_PARENT 0x0003
#define TVGN_CHILD 0x0004
#define TVGN_CARET 0x0009

#define TVE_COLLAPSE 0x0001
#define TVE_EXPAND 0x0002

#define TVIF_TEXT 0x0001
#define TVIF_IMAGE 0x0002
#define TVIF_PARAM 0x0004
#define TVIF_STATE 0x0008
#define TVIF_HANDLE 0x0010
#define TVIF_SELECTEDIMAGE 0x0020
#define TVIF_CHILDREN 0x0040

#define TVIS_SELECTED 0x0002
#define TVIS_BOLD 0x0010
#define TVIS_EXPANDED 0x0020
#define TVIS_EXPANDEDONCE 0x0040

/* cChildren is reported from the item's real children; a value passed in is not kept. */
typedef struct tagTVITEMA {
  UINT mask;
  HTREEITEM hItem;
  UINT state;
  UINT stateMask;
  LPSTR pszText;
  int cchTextMax;
  int iImage;
  int iSelectedImage;
  int cChildren;
  LPARAM lParam;
} TVITEMA;

/* Win32 has a union of TVITEMEXA and TVITEMA here; only the TVITEMA member is used. */
typedef struct tagTVINSERTSTRUCTA {
  HTREEITEM hParent;
  HTREEITEM hInsertAfter;
  TVITEMA item;
} TVINSERTSTRUCTA;

/* Combo box. */
#define CB_ADDSTRING 0x0143
#define CB_DELETESTRING 0x0144
#define CB_GETCOUNT 0x0146
#define CB_GETCURSEL 0x0147
#define CB_GETLBTEXT 0x0148
#define CB_GETLBTEXTLEN 0x0149
#define CB_RESETCONTENT 0x014B
#define CB_SETCURSEL 0x014E
#define CB_FINDSTRINGEXACT 0x0158
#define CB_ERR (-1)

/* List view, report style. Check boxes are state images: 1 unticked, 2 ticked. */
#define LVM_FIRST 0x1000
#define LVM_SETIMAGELIST (LVM_FIRST + 3)
#define LVM_GETITEMCOUNT (LVM_FIRST + 4)
#define LVM_GETITEMA (LVM_FIRST + 5)
#define LVM_SETITEMA (LVM_FIRST + 6)
#define LVM_INSERTITEMA (LVM_FIRST + 7)
#define LVM_DELETEITEM (LVM_FIRST + 8)
#define LVM_DELETEALLITEMS (LVM_FIRST + 9)
#define LVM_GETNEXTITEM (LVM_FIRST + 12)
#define LVM_GETCOLUMNA (LVM_FIRST + 25)
#define LVM_INSERTCOLUMNA (LVM_FIRST + 27)
#define LVM_DELETECOLUMN (LVM_FIRST + 28)
#define LVM_SETITEMSTATE (LVM_FIRST + 43)
#define LVM_GETITEMSTATE (LVM_FIRST + 44)
#define LVM_GETITEMTEXTA (LVM_FIRST + 45)
#define LVM_SETITEMTEXTA (LVM_FIRST + 46)
#define LVM_SETEXTENDEDLISTVIEWSTYLE (LVM_FIRST + 54)
#define LVM_GETEXTENDEDLISTVIEWSTYLE (LVM_FIRST + 55)

#define LVIF_TEXT 0x0001
#define LVIF_IMAGE 0x0002
#define LVIF_PARAM 0x0004
#define LVIF_STATE 0x0008

#define LVIS_FOCUSED 0x0001
#define LVIS_SELECTED 0x0002
#define LVIS_STATEIMAGEMASK 0xF000
#define INDEXTOSTATEIMAGEMASK(i) ((i) << 12)

#define LVNI_ALL 0x0000
#define LVNI_FOCUSED 0x0001
#define LVNI_SELECTED 0x0002

#define LVS_EX_CHECKBOXES 0x00000004
#define LVS_SINGLESEL 0x0004u

#define LVCF_FMT 0x0001
#define LVCF_WIDTH 0x0002
#define LVCF_TEXT 0x0004
#define LVCF_SUBITEM 0x0008

/* Ends at iIndent: the later Win32 fields (groups, tile columns) are not used, and a caller's
 * larger struct is read only this far. */
typedef struct tagLVITEMA {
  UINT mask;
  int iItem;
  int iSubItem;
  UINT state;
  UINT stateMask;
  LPSTR pszText;
  int cchTextMax;
  int iImage;
  LPARAM lParam;
  int iIndent;
} LVITEMA;

/* Ends at iSubItem, for the same reason. */
typedef struct tagLVCOLUMNA {
  UINT mask;
  int fmt;
  int cx;
  LPSTR pszText;
  int cchTextMax;
  int iSubItem;
} LVCOLUMNA;

/* Message box. */
#define MB_OK 0x00000000
#define MB_OKCANCEL 0x00000001
#define MB_YESNOCANCEL 0x00000003
#define MB_YESNO 0x00000004
#define MB_ICONHAND 0x00000010
#define MB_ICONERROR MB_ICONHAND
#define MB_ICONQUESTION 0x00000020
#define MB_ICONEXCLAMATION 0x00000030
#define MB_ICONINFORMATION 0x00000040

#define IDOK 1
#define IDCANCEL 2
#define IDYES 6
#define IDNO 7

#endif /* _WIN32 */

#endif /* WINSHIM_H */
