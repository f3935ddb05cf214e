/*
 * Runs web and file requests side by side on one curl multi handle, without a thread of its own:
 * transfers advance only while Poll runs, directly or through Wait. Start files a Transfer under a
 * new id, curl's callbacks fill it, Finish turns it into a Response, and Take hands that out once.
 * A request that cannot start ends up in the same place, as a finished transfer with an error.
 * Downloads to disk go into a part file that is renamed once the answer is complete and Ok. A curl
 * handle has to leave the multi handle before it is freed, which Finish and Abandon see to.
 */
#include "engine/net/http.h"

#include <curl/curl.h>
#include <strings.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string_view>
#include <system_error>

#include "engine/base/log.h"

namespace wg::net {
namespace {

using Clock = std::chrono::steady_clock;

struct EasyDeleter {
  void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
struct MultiDeleter {
  void operator()(CURLM* multi) const { curl_multi_cleanup(multi); }
};
struct ListDeleter {
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
// Ignores the result of fclose, which is fine for a file being dropped; Finish closes a completed
// download itself to learn of late write errors.
struct FileDeleter {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
struct UrlDeleter {
  void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
struct CurlFree {
  void operator()(char* text) const { curl_free(text); }
};
using Easy = std::unique_ptr<CURL, EasyDeleter>;
using List = std::unique_ptr<curl_slist, ListDeleter>;
using File = std::unique_ptr<std::FILE, FileDeleter>;

// curl's global setup has to come before its other calls. The once flag lets the constructor and
// Escape both ask for it, from different threads too.
void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// What a log line may show of an address: no user, password, query or fragment, since they may carry tokens.
std::string LoggedUrl(const std::string& url) {
  std::string shown = url.substr(0, url.find_first_of("?#"));
  size_t hostStart = shown.find("://");
  hostStart = hostStart == std::string::npos ? 0 : hostStart + 3;
  // An @ counts as the end of a user name only before the first slash after the host, so one in
  // the path stays. For example, user:pw@host/a?k=1 is logged as host/a.
  size_t at = shown.find('@', hostStart);
  if (at != std::string::npos && at < shown.find('/', hostStart)) shown.erase(hostStart, at + 1 - hostStart);
  return shown;
}

std::string Trim(std::string_view text) {
  size_t begin = text.find_first_not_of(" \t\r\n");
  if (begin == std::string_view::npos) return {};
  size_t end = text.find_last_not_of(" \t\r\n");
  return std::string(text.substr(begin, end + 1 - begin));
}

// curl reads a folder as an empty file, which would pass for an answer.
bool IsFolder(const std::string& url) {
  std::unique_ptr<CURLU, UrlDeleter> parsed(curl_url());
  // An address that does not parse gives false, which leaves it to curl to report the error.
  if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return false;
  char* scheme = nullptr;
  if (curl_url_get(parsed.get(), CURLUPART_SCHEME, &scheme, 0) != CURLUE_OK) return false;
  bool file = strcasecmp(std::unique_ptr<char, CurlFree>(scheme).get(), "file") == 0;
  char* path = nullptr;
  // Decoded, so that a folder with %20 in its address is found under its real name on disk.
  if (!file || curl_url_get(parsed.get(), CURLUPART_PATH, &path, CURLU_URLDECODE) != CURLUE_OK) return false;
  std::error_code error;
  return std::filesystem::is_directory(std::unique_ptr<char, CurlFree>(path).get(), error);
}

}  // namespace

// One request from Start to Take. Lives on the heap so that curl's callbacks can hold its address.
struct Transfer {
  // Kept until the end because curl reads the body straight from here without copying it.
  Request request;
  Easy easy;
  // curl keeps a pointer to this list, so it has to outlive the use of the handle.
  List headers;
  File part;
  std::filesystem::path partPath;
  Response response;
  // curl writes its message here while the handle lives; an empty first character means it gave
  // none.
  char errorText[CURL_ERROR_SIZE] = {};
  std::string failure;  // set by our callbacks: too large, disk trouble
  uint64_t received = 0;
  // Size of the body as announced, 0 while unknown.
  uint64_t expected = 0;
  curl_off_t sent = 0;
  // Start of the quiet time that Poll compares with stallSeconds; it begins when the transfer is
  // created.
  Clock::time_point lastActivity = Clock::now();
  bool done = false;

  void Touch() { lastActivity = Clock::now(); }

  // Returning a count other than the one given makes curl end the transfer with a write error;
  // Finish then prefers the text in failure to curl's own.
  static size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto& self = *static_cast<Transfer*>(user);
    size_t bytes = size * count;
    self.Touch();
    // Counted here as well, since the size may not be announced. The piece that crosses the limit
    // is refused whole: with a limit of 100 and 90 received, 20 more bytes store nothing.
    if (self.received + bytes > self.request.maxBytes) {
      self.failure = fmt::format("larger than {} bytes", self.request.maxBytes);
      return 0;
    }
    if (self.part) {
      if (std::fwrite(data, 1, bytes, self.part.get()) != bytes) {
        self.failure = "could not write " + self.partPath.string();
        return 0;
      }
    } else {
      self.response.body.append(data, bytes);
    }
    self.received += bytes;
    return bytes;
  }

  static size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto& self = *static_cast<Transfer*>(user);
    size_t bytes = size * count;
    self.Touch();
    // The data has no terminating zero, so the length comes along in the view.
    std::string_view line(data, bytes);
    // Each status line starts a new response (redirects, 100 Continue); only the last one's headers are kept.
    if (line.starts_with("HTTP/")) {
      self.response.headers.clear();
      // Kept here too, since curl may not report the status of a transfer that a callback ended.
      if (size_t space = line.find(' '); space != std::string_view::npos) {
        // Takes the three characters after the first space: "HTTP/1.1 404 Not Found" gives 404,
        // and "HTTP/2 200" gives 200.
        self.response.status = std::atol(std::string(line.substr(space + 1, 3)).c_str());
      }
    } else if (size_t colon = line.find(':'); colon != std::string_view::npos) {
      // Split at the first colon, so later colons stay in the value. Repeated headers stay
      // separate entries in their order of arrival.
      self.response.headers.emplace_back(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
      // Checked as the header arrives, which stops the transfer before curl follows the redirect.
      if (self.Downgrades(self.response.headers.back())) {
        self.failure = "a redirect from https to http";
        return 0;
      }
    }
    return bytes;
  }

  // Whether this header sends an https answer on to a plain http address (which curl would follow, since
  // the first address may be http).
  bool Downgrades(const std::pair<std::string, std::string>& header) const {
    if (strcasecmp(header.first.c_str(), "Location") != 0 || !request.followRedirects) return false;
    char* at = nullptr;
    // The address in use after the redirects so far, not the one first asked for. The text belongs
    // to curl and is not freed here.
    curl_easy_getinfo(easy.get(), CURLINFO_EFFECTIVE_URL, &at);
    return at && strncasecmp(at, "https:", 6) == 0 && strncasecmp(header.second.c_str(), "http:", 5) == 0;
  }

  static int OnProgress(void* user, curl_off_t downTotal, curl_off_t, curl_off_t, curl_off_t upNow) {
    auto& self = *static_cast<Transfer*>(user);
    // The total is 0 until curl knows it, so an earlier value is not overwritten with that.
    if (downTotal > 0) self.expected = static_cast<uint64_t>(downTotal);
    // Sending a large body is activity too, though nothing comes back yet.
    if (upNow != self.sent) {
      self.sent = upNow;
      self.Touch();
    }
    return 0;
  }
};

struct Http::Impl {
  std::unique_ptr<CURLM, MultiDeleter> multi;
  std::string caFile;
  std::string caPath;  // the system's certificate folder, kept when a CA file is added
  // Held by pointer because curl stores the address of each Transfer, which must not move.
  std::map<RequestId, std::unique_ptr<Transfer>> transfers;
  // Ids start at 1 and are not reused, so the id of a taken or cancelled request finds nothing.
  RequestId nextId = 1;

  Transfer* Find(RequestId id) const {
    auto found = transfers.find(id);
    return found == transfers.end() ? nullptr : found->second.get();
  }

  // Sets up the curl handle; returns an error text when the request cannot start.
  std::string Prepare(Transfer& t) {
    const Request& r = t.request;
    if (r.method != "GET" && r.method != "POST" && r.method != "PUT" && r.method != "DELETE") {
      return "unsupported method " + r.method;
    }
    if (IsFolder(r.url)) return "a folder, not a file";
    // A failure to create the folders is not reported here, since opening the file then fails and
    // gives the error.
    if (r.saveTo) {
      std::error_code error;
      if (r.saveTo->has_parent_path()) std::filesystem::create_directories(r.saveTo->parent_path(), error);
      t.partPath = *r.saveTo;
      // The part file lies next to the target, a.zip.part for a.zip, so the final rename stays
      // within one folder.
      t.partPath += ".part";
      t.part.reset(std::fopen(t.partPath.c_str(), "wb"));
      if (!t.part) return "could not create " + t.partPath.string();
    }
    t.easy.reset(curl_easy_init());
    CURL* e = t.easy.get();
    if (!e) return "could not start a transfer";
    curl_easy_setopt(e, CURLOPT_URL, r.url.c_str());
    // Lets Poll get from a finished curl handle back to its Transfer.
    curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorText);
    // Keeps curl from using signals for timeouts, which would affect the whole process.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https,file");
    // A request may name a file itself, but a redirect may not lead to one.
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, r.followRedirects ? 1L : 0L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caFile.empty()) {
      curl_easy_setopt(e, CURLOPT_CAINFO, caFile.c_str());
      if (!caPath.empty()) curl_easy_setopt(e, CURLOPT_CAPATH, caPath.c_str());
    }
    // Rounded up, because curl takes 0 as no time limit: 0.0004 s becomes 1 ms instead of
    // unlimited.
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(std::ceil(r.timeoutSeconds * 1000)));
    // Refuses at once when the server announces too large a size; OnBody covers the rest.
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(r.maxBytes));
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, &t);
    curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, &Transfer::OnProgress);
    curl_easy_setopt(e, CURLOPT_XFERINFODATA, &t);
    curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
    if (r.method != "GET") {
      // Setting the post fields below already makes a POST. PUT and DELETE only replace the method
      // word.
      if (r.method != "POST") curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, r.method.c_str());
      if (r.method != "DELETE" || !r.body.empty()) {
        // The explicit size lets a body contain zero bytes, and makes an empty POST or PUT send a
        // body of length 0.
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, r.body.data());
      }
    }
    // No "Expect: 100-continue": a server that ignores it would cost a second on every large body.
    curl_slist* list = curl_slist_append(nullptr, "Expect:");
    for (const auto& [name, value] : r.headers) {
      // curl drops a header written as "Name:" with nothing after it; "Name;" is its form for
      // sending one with an empty value.
      std::string line = value.empty() ? name + ";" : name + ": " + value;
      // On failure curl returns null and leaves the old list intact, so that list is kept and one
      // header is lost.
      if (curl_slist* longer = curl_slist_append(list, line.c_str())) list = longer;
    }
    t.headers.reset(list);
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, list);
    if (curl_multi_add_handle(multi.get(), e) != CURLM_OK) return "could not start a transfer";
    return {};
  }

  // Ends a transfer with curl's result, or with `failure` when we ended it ourselves.
  void Finish(Transfer& t, CURLcode code, std::string failure = {}) {
    if (t.easy) {
      // Removed first, but the status and scheme are read before the handle is freed below.
      curl_multi_remove_handle(multi.get(), t.easy.get());
      long status = 0;
      curl_easy_getinfo(t.easy.get(), CURLINFO_RESPONSE_CODE, &status);
      // Falls back on the status OnHeader read from the status line.
      if (status == 0) status = t.response.status;
      const char* scheme = nullptr;
      curl_easy_getinfo(t.easy.get(), CURLINFO_SCHEME, &scheme);
      // A file has no status line; a file that was read in full is as good as a 200.
      if (scheme && strcasecmp(scheme, "file") == 0 && code == CURLE_OK) status = 200;
      t.response.status = status;
    }
    // The most specific reason wins: the caller's text, then the one from our callbacks, then
    // curl's. A body over the limit thus reads "larger than" and not as a general write error.
    if (failure.empty()) failure = t.failure;
    if (failure.empty() && code != CURLE_OK)
      failure = t.errorText[0] ? t.errorText : curl_easy_strerror(code);
    t.response.error = failure;
    // Means that the exchange completed, whatever the status: a 404 is answered too.
    t.response.answered = failure.empty();
    if (t.part && t.request.saveTo) {  // a part file is only ever opened for a download to a file
      // Buffered bytes may fail to reach the disk only at this point, so the result is checked
      // before the rename.
      bool closed = std::fclose(t.part.release()) == 0;
      std::error_code error;
      if (t.response.Ok() && !closed) t.response.error = "could not write " + t.partPath.string();
      if (t.response.Ok()) std::filesystem::rename(t.partPath, *t.request.saveTo, error);
      if (error)
        t.response.error = "could not move into " + t.request.saveTo->string() + ": " + error.message();
      // An answer that is not Ok, such as an error page, is deleted here and leaves an earlier
      // file at the target untouched.
      if (!t.response.Ok()) std::filesystem::remove(t.partPath, error);
      // Trouble with the local file counts as no answer, even if the server replied.
      if (!t.response.error.empty()) t.response.answered = false;
    }
    // With no announced size, this makes Progress reach 1 at the end.
    if (t.expected == 0 && t.response.Ok()) t.expected = t.received;
    // The handle goes before the header list it points to. Being null afterwards, it also tells
    // Abandon that there is nothing left to remove.
    t.easy.reset();
    t.headers.reset();
    t.done = true;
    std::string what = t.request.method + " " + LoggedUrl(t.request.url);
    if (t.response.answered) {
      log::Trace(fmt::format("{}: {} ({} bytes)", what, t.response.status, t.received));
    } else {
      log::Warn(fmt::format("{}: {}", what, t.response.error));
    }
  }

  // Drops a transfer that is still under way, with its partial file.
  void Abandon(Transfer& t) {
    // Writes no response and no log line. On a finished transfer both the handle and the part file
    // are gone already, so a completed download stays on disk.
    if (t.easy) curl_multi_remove_handle(multi.get(), t.easy.get());
    if (t.part) {
      t.part.reset();
      std::error_code error;
      std::filesystem::remove(t.partPath, error);
    }
  }

  void Poll() {
    int running = 0;
    // Moves all transfers on as far as they can go without waiting.
    curl_multi_perform(multi.get(), &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi.get(), &left)) {
      if (message->msg != CURLMSG_DONE) continue;
      Transfer* t = nullptr;
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &t);
      // The result is copied into the call, since the message is no longer valid once Finish has
      // removed the handle.
      if (t) Finish(*t, message->data.result);
    }
    // Runs after curl has had its turn, so data that was waiting counts as activity even if the
    // last Poll was long ago. With a limit of 10 s, a transfer quiet for 10.5 s ends here.
    auto now = Clock::now();
    for (auto& [id, t] : transfers) {
      if (t->done) continue;
      std::chrono::duration<double> quiet = now - t->lastActivity;
      if (quiet.count() > t->request.stallSeconds) {
        Finish(*t, CURLE_OPERATION_TIMEDOUT, fmt::format("no data for {} s", t->request.stallSeconds));
      }
    }
  }
};

Http::Http(const HttpConfig& config) : impl_(std::make_unique<Impl>()) {
  GlobalInit();
  impl_->multi.reset(curl_multi_init());
  if (!config.caFile.empty()) {
    // A missing file is logged and does not stop the setup.
    if (!std::filesystem::exists(config.caFile)) log::Error("no CA file at " + config.caFile.string());
    impl_->caFile = config.caFile.string();
    // A CA file replaces curl's default bundle; the system folder of certificates keeps the usual roots
    // trusted.
    Easy probe(curl_easy_init());
    // Stays null when curl has no default folder; caPath is then empty and Prepare leaves that
    // option alone.
    const char* path = nullptr;
    if (probe && curl_easy_getinfo(probe.get(), CURLINFO_CAPATH, &path) == CURLE_OK && path) {
      impl_->caPath = path;
    }
  }
}

// The transfers have to leave the multi handle before it is cleaned up.
Http::~Http() {
  CancelAll();
}

// Gives an id even when the request cannot start: it is then done at once, and Take returns the
// error.
RequestId Http::Start(Request request) {
  RequestId id = impl_->nextId++;
  auto& t = *impl_->transfers.emplace(id, std::make_unique<Transfer>()).first->second;
  t.request = std::move(request);
  log::Trace(t.request.method + " " + LoggedUrl(t.request.url));
  std::string error = impl_->Prepare(t);
  if (!error.empty()) {
    // Removes the handle and the part file first, so that Finish has only the error to record and
    // log.
    impl_->Abandon(t);
    t.easy.reset();
    impl_->Finish(t, CURLE_OK, error);
  }
  return id;
}

void Http::Poll() {
  impl_->Poll();
}

// False for an unknown id too, so a loop that waits for true would not end after Take or Cancel.
bool Http::Done(RequestId id) const {
  const Transfer* t = impl_->Find(id);
  return t && t->done;
}

// Share of the body received, 0 while the size is unknown: 50 of 200 bytes gives 0.25.
float Http::Progress(RequestId id) const {
  const Transfer* t = impl_->Find(id);
  if (!t || t->expected == 0) return 0;
  return std::min(1.0f,
                  static_cast<float>(static_cast<double>(t->received) / static_cast<double>(t->expected)));
}

uint64_t Http::Received(RequestId id) const {
  const Transfer* t = impl_->Find(id);
  return t ? t->received : 0;
}

// Hands the response over and forgets the id. A transfer still under way is left alone and gives
// nothing.
std::optional<Response> Http::Take(RequestId id) {
  auto found = impl_->transfers.find(id);
  if (found == impl_->transfers.end() || !found->second->done) return std::nullopt;
  Response response = std::move(found->second->response);
  impl_->transfers.erase(found);
  return response;
}

// Also drops a finished response that nobody has taken.
void Http::Cancel(RequestId id) {
  auto found = impl_->transfers.find(id);
  if (found == impl_->transfers.end()) return;
  impl_->Abandon(*found->second);
  impl_->transfers.erase(found);
}

void Http::CancelAll() {
  for (auto& [id, t] : impl_->transfers) impl_->Abandon(*t);
  impl_->transfers.clear();
}

void Http::CancelSceneRequests() {
  for (auto it = impl_->transfers.begin(); it != impl_->transfers.end();) {
    if (it->second->request.keptAcrossScenes) {
      ++it;
      continue;
    }
    impl_->Abandon(*it->second);
    // erase returns the next entry, since the current iterator is no longer valid.
    it = impl_->transfers.erase(it);
  }
}

// Finished transfers that still wait for Take do not count.
bool Http::Busy() const {
  return std::any_of(impl_->transfers.begin(), impl_->transfers.end(),
                     [](const auto& t) { return !t.second->done; });
}

// Polls all transfers while it waits for one. When the time is up the transfer is not cancelled,
// so it can be waited for again; an unknown id returns at once, and a limit of 0 still polls once.
std::optional<Response> Http::Wait(RequestId id, double limitSeconds) {
  auto deadline =
      Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(limitSeconds));
  while (impl_->Find(id)) {
    Poll();
    if (Done(id)) return Take(id);
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) break;
    // Short waits, so that a stall is noticed soon after its limit.
    curl_multi_poll(impl_->multi.get(), nullptr, 0, static_cast<int>(std::min<long>(left, 20)), nullptr);
  }
  return std::nullopt;
}

// Percent-encodes a single part of an address, slashes included: "a b/c" becomes "a%20b%2Fc". If
// curl fails, the result is empty.
std::string Escape(const std::string& text) {
  GlobalInit();
  std::unique_ptr<char, CurlFree> escaped(
      curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())));
  return escaped ? std::string(escaped.get()) : std::string();
}

}  // namespace wg::net
