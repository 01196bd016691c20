// The DLLs the module loads from the host's process (the host libraries, the client library)
// belong to the host and stay until the process ends. The module never releases them: it could do
// so only from its static destructors, which run inside DLL_PROCESS_DETACH under the loader lock,
// where no DLL may be unloaded.
#pragma once

#include <windows.h>

namespace platform::win32 {

// Pins a library the module holds a counted reference to and drops that reference, so that
// loading and unloading the module any number of times leaves the library's count as it was.
// Where pinning fails the reference is kept instead: the library stays either way.
void keep_until_exit(HMODULE library);

}  // namespace platform::win32
