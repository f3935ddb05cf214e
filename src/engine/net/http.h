#pragma once
// HTTP and file:// requests on libcurl's multi interface, polled once a frame from the main thread.
// HTTPS is always verified (system roots, or the CA file of the options). Every request has a time limit; a
// stall (no bytes for `stallSeconds`, checked at each Poll) and the overall limit both end it as a connection
// failure. Requests may use http, https and file; redirects (at most 5) only http and https, and never from
// https back to http.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace wg::net {

struct Request {
  std::string url;
  std::string method = "GET";  // GET, POST, PUT, DELETE
  std::string body;
  std::vector<std::pair<std::string, std::string>> headers;
  double timeoutSeconds = 30;
  double stallSeconds = 10;
  // When set, the body goes to this file: written beside it, renamed into place when complete with a 2xx
  // status, removed otherwise. Missing folders are made.
  std::optional<std::filesystem::path> saveTo;
  uint64_t maxBytes = 512ull << 20;  // larger bodies fail
  bool keptAcrossScenes = false;     // a survivor's request: a scene change does not cancel it
  bool followRedirects = true;       // when false, a redirect is the answer: a 3xx status and its headers
};

struct Response {
  bool answered = false;  // a server answered (any status); false for refused, timed out, cut, too large
  long status = 0;        // kept when a transfer fails after the status line; 200 for a file read whole
  std::string error;      // empty when answered and complete
  std::string body;       // empty when saved to a file
  std::vector<std::pair<std::string, std::string>> headers;
  bool Ok() const { return answered && error.empty() && status >= 200 && status < 300; }
};

using RequestId = uint64_t;

struct HttpConfig {
  std::filesystem::path caFile;  // extra trust for HTTPS; empty: system roots only
};

class Http {
 public:
  explicit Http(const HttpConfig& config = {});
  ~Http();
  Http(const Http&) = delete;
  Http& operator=(const Http&) = delete;

  RequestId Start(Request request);
  void Poll();                         // advances transfers; call once a frame
  bool Done(RequestId id) const;       // a response waits to be taken; false for an unknown id
  float Progress(RequestId id) const;  // 0..1, or 0 when the size is unknown
  uint64_t Received(RequestId id) const;
  std::optional<Response> Take(RequestId id);  // the response once done, then forgets the request
  void Cancel(RequestId id);                   // no response is ever given; a partial file is removed
  void CancelAll();
  void CancelSceneRequests();  // all but those kept across scenes
  bool Busy() const;           // any request under way
  // Blocks until the request is done, then takes it; nothing when the wall-clock limit passes first (the
  // request goes on). For tools and tests.
  std::optional<Response> Wait(RequestId id, double limitSeconds = 60);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Percent-encodes one URL component.
std::string Escape(const std::string& text);

}  // namespace wg::net
