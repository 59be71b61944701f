#pragma once
// libcurl, loaded on the first web request rather than at program start: with the TLS,
// Kerberos and LDAP libraries behind it, it is a large share of a start's dynamic linking,
// and the first screen makes no request.
#include <curl/curl.h>

namespace ze {

struct CurlLibrary {
  CURLcode (*global_init)(long flags);
  CURL* (*easy_init)();
  CURLcode (*easy_setopt)(CURL* curl, CURLoption option, ...);
  CURLcode (*easy_getinfo)(CURL* curl, CURLINFO info, ...);
  CURLcode (*easy_perform)(CURL* curl);
  void (*easy_cleanup)(CURL* curl);
  const char* (*easy_strerror)(CURLcode code);
  void (*free)(void* p);
  CURLU* (*url)();
  void (*url_cleanup)(CURLU* handle);
  CURLUcode (*url_get)(const CURLU* handle, CURLUPart what, char** part, unsigned int flags);
  CURLUcode (*url_set)(CURLU* handle, CURLUPart what, const char* part, unsigned int flags);

  // Loads the library once (any thread) and initialises it; nullptr when it cannot be
  // loaded (logged once).
  static const CurlLibrary* Get();
};

}  // namespace ze
