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

/* Creates a control of class "SysTreeView32", "SysListView32" or "ComboBox" (ASCII case does not
 * matter, as with Win32 class names); returns its handle (> 0), 0 for an unknown class or NULL. */
WINSHIM_API int32_t winshim_create_window(const char *class_name);
/* Destroys a window and everything in it. Unknown handle: no-op. */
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
