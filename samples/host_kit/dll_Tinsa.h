/* dll_Tinsa.h: the host's theme: the windows' background colour and image groups, as duoyong.dll
 * calls them.
 *
 * dll_Tinsa.dll is the host's own library; the module loads it by its file name when it first needs
 * one of its functions, finds each function by its GBK name (the *_NAME_* macros), and calls it
 * with the standard Windows calling convention (__stdcall). A missing library or function is
 * reported once (stderr and OutputDebugString) and the call then has no effect. On Linux the
 * library is dll_Tinsa.so, with the same names and no calling-convention attribute.
 *
 * Texts are zero-terminated GBK strings; the module copies a returned text at once, so it may
 * live until the next call of the same function. A library made from the functions below
 * exports them under these names, e.g. with dll_Tinsa.def (Windows):
 *   LIBRARY dll_Tinsa
 *   EXPORTS
 *     "<GBK name>" = "<your function>" @<ordinal>
 */
#ifndef DLL_TINSA_H
#define DLL_TINSA_H

#include <stdint.h>

#if defined(_WIN32)
#define DLL_TINSA_CALL __stdcall
#else
#define DLL_TINSA_CALL
#endif

/* 外部接口_界面色_取背景颜色: The background colour of the module's windows, a Windows colour value
 * (0x00BBGGRR). */
#define DLL_TINSA_NAME_BACKGROUND_COLOUR                                                         \
  "\xcd\xe2\xb2\xbf\xbd\xd3\xbf\xda\x5f\xbd\xe7\xc3\xe6\xc9\xab\x5f\xc8\xa1\xb1\xb3\xbe\xb0\xd1" \
  "\xd5\xc9\xab"
typedef int32_t(DLL_TINSA_CALL *DLL_TINSA_BACKGROUND_COLOUR_FN)(void);

/* 外部接口_界面色_取工具条图片组: The image group of the windows' toolbars (a bitmap file of square
 * cells side by side). */
#define DLL_TINSA_NAME_TOOLBAR_IMAGES                                                            \
  "\xcd\xe2\xb2\xbf\xbd\xd3\xbf\xda\x5f\xbd\xe7\xc3\xe6\xc9\xab\x5f\xc8\xa1\xb9\xa4\xbe\xdf\xcc" \
  "\xf5\xcd\xbc\xc6\xac\xd7\xe9"
typedef const char *(DLL_TINSA_CALL *DLL_TINSA_TOOLBAR_IMAGES_FN)(void);

/* 外部接口_界面色_取树型框小图片图片组: The image group of the tree views' small pictures (the icon
 * indexes of the categories). */
#define DLL_TINSA_NAME_TREE_IMAGES                                                               \
  "\xcd\xe2\xb2\xbf\xbd\xd3\xbf\xda\x5f\xbd\xe7\xc3\xe6\xc9\xab\x5f\xc8\xa1\xca\xf7\xd0\xcd\xbf" \
  "\xf2\xd0\xa1\xcd\xbc\xc6\xac\xcd\xbc\xc6\xac\xd7\xe9"
typedef const char *(DLL_TINSA_CALL *DLL_TINSA_TREE_IMAGES_FN)(void);

/* 外部接口_界面色_取超级按钮图片组: The image group of the windows' picture buttons. */
#define DLL_TINSA_NAME_BUTTON_IMAGES                                                             \
  "\xcd\xe2\xb2\xbf\xbd\xd3\xbf\xda\x5f\xbd\xe7\xc3\xe6\xc9\xab\x5f\xc8\xa1\xb3\xac\xbc\xb6\xb0" \
  "\xb4\xc5\xa5\xcd\xbc\xc6\xac\xd7\xe9"
typedef const char *(DLL_TINSA_CALL *DLL_TINSA_BUTTON_IMAGES_FN)(void);

#endif
