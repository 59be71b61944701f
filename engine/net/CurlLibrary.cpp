/*
 * Opens libcurl at run time and fills one shared table of function pointers, which callers use in
 * place of linked functions. The first Get does the work and later calls return the same answer.
 * The table is handed out only when every listed function was found.
 */
#include "engine/net/CurlLibrary.h"

#include <dlfcn.h>

#include <mutex>
#include <string>

#include "engine/sys/Log.h"

namespace ze {

const CurlLibrary* CurlLibrary::Get() {
  static CurlLibrary lib;
  // Set only as the last step, so any failure leaves it null for good: call_once does not run the
  // loader again.
  static const CurlLibrary* loaded = nullptr;
  static std::once_flag once;
  std::call_once(once, [] {
    void* handle = dlopen(ZESTREL_CURL_SONAME, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
      Log::Error(std::string("web requests unavailable: ") + dlerror());
      return;
    }
    bool all = true;
    // Casts each symbol to the type of the field it fills, so the field's declaration must match
    // libcurl's signature.
    auto bind = [&](auto& fn, const char* name) {
      fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(handle, name));
      all = all && fn;
    };
    bind(lib.global_init, "curl_global_init");
    bind(lib.easy_init, "curl_easy_init");
    bind(lib.easy_setopt, "curl_easy_setopt");
    bind(lib.easy_getinfo, "curl_easy_getinfo");
    bind(lib.easy_perform, "curl_easy_perform");
    bind(lib.easy_cleanup, "curl_easy_cleanup");
    bind(lib.easy_strerror, "curl_easy_strerror");
    bind(lib.free, "curl_free");
    bind(lib.url, "curl_url");
    bind(lib.url_cleanup, "curl_url_cleanup");
    bind(lib.url_get, "curl_url_get");
    bind(lib.url_set, "curl_url_set");
    if (!all) {
      Log::Error(std::string("web requests unavailable: ") + ZESTREL_CURL_SONAME + " lacks a function");
      return;
    }
    lib.global_init(CURL_GLOBAL_DEFAULT);
    loaded = &lib;
  });
  return loaded;
}

}  // namespace ze
