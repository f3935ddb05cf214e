// A small member-account service for trying the app's account pages on one machine: the eight calls under
// "/store/", over HTTPS on the loopback address only, with a certificate it makes on first start. Accounts
// live in SQLite with Argon2id password hashes; tokens and reset codes are random and kept only as hashes; a
// reset code expires and allows few tries, and is "mailed" as a file into the outbox folder. Failed logins
// and reset codes are limited for each account and each client address, e-mail addresses are compared
// case-folded, and a connection that says nothing is soon closed.
//
//   account_server --data DIR [--port 8443]
//
// Prints "listening on https://127.0.0.1:PORT" once it serves, and stops on SIGINT or SIGTERM.
#include <argon2.h>
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/x509v3.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <csignal>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <variant>

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// Used for the expiry stored with a code and for the wording of the mail, so the two agree.
constexpr int kCodeMinutes = 15;
// Counts wrong codes: the fifth one removes the stored code, and a new one has to be asked for.
constexpr int kCodeTries = 5;
// Counted from the login; using a token does not extend it.
constexpr int kTokenDays = 90;
// Within a quarter of an hour: so many failed logins for an account, or from an address, and the next waits.
constexpr int kLimitMinutes = 15;
// The address limit is the wider one, since several accounts may log in from the same address.
constexpr int kAccountFailures = 5, kAddressFailures = 20;
// Within an hour: so many reset codes for an account, or asked for from an address.
constexpr int kCodeLimitMinutes = 60;
constexpr int kAccountCodes = 3, kAddressCodes = 10;
// A connection that sends nothing for this long is closed; enough workers that idle ones starve no one.
constexpr int kIdleSeconds = 3;
// These are threads: each open connection holds one until it closes or its timeout ends it.
constexpr size_t kWorkers = 128;

// Wall-clock seconds rather than a steady clock: expiry times are stored in the database and must
// still mean the same after a restart.
int64_t Now() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// Two lower-case digits for each byte, high half first: 0xAF becomes "af".
std::string Hex(const unsigned char* bytes, size_t n) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (size_t i = 0; i < n; ++i) out += digits[bytes[i] >> 4], out += digits[bytes[i] & 15];
  return out;
}

// The text is twice as long as the count asked for: 32 bytes give 64 digits. A failing generator
// throws, which a handler turns into a 500, so no token is made from unfilled bytes.
std::string RandomHex(size_t bytes) {
  std::string raw(bytes, '\0');
  if (RAND_bytes(reinterpret_cast<unsigned char*>(raw.data()), int(bytes)) != 1)
    throw std::runtime_error("rng");
  return Hex(reinterpret_cast<const unsigned char*>(raw.data()), bytes);
}

// Without a salt, on purpose of lookup: the same text gives the same 64 digits, so a token or code
// can be found by comparing its hash. Passwords go through HashPassword instead.
std::string Sha256(const std::string& text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_Digest(text.data(), text.size(), digest, &length, EVP_sha256(), nullptr);
  return Hex(digest, length);
}

std::string HashPassword(const std::string& password) {
  // The memory is in KiB, so 19 * 1024 is 19 MiB for each hash. Parameters and salt become part of
  // the encoded text, so hashes already stored still verify after these numbers change. Handlers
  // hash while they hold the store's lock, so a dearer setting holds up the other calls for
  // longer.
  constexpr uint32_t kTime = 2, kMemory = 19 * 1024, kLanes = 1, kSalt = 16, kHash = 32;
  unsigned char salt[kSalt];
  RAND_bytes(salt, kSalt);
  size_t size = argon2_encodedlen(kTime, kMemory, kLanes, kSalt, kHash, Argon2_id);
  std::string encoded(size, '\0');
  if (argon2id_hash_encoded(kTime, kMemory, kLanes, password.data(), password.size(), salt, kSalt, kHash,
                            encoded.data(), size) != ARGON2_OK)
    throw std::runtime_error("argon2");
  // The length from argon2_encodedlen has room for the closing zero; cutting at that zero keeps it
  // out of the string and so out of the database.
  encoded.resize(std::strlen(encoded.c_str()));
  return encoded;
}

// Takes the salt and the costs from the encoded text. A result other than ARGON2_OK counts as a
// mismatch, a malformed hash included.
bool CheckPassword(const std::string& encoded, const std::string& password) {
  return argon2id_verify(encoded.c_str(), password.data(), password.size()) == ARGON2_OK;
}

// Addresses differ only beyond the letters' case: A@B.ORG is a@b.org.
std::string Folded(std::string email) {
  // Only ASCII letters change, as in SQLite's built-in lower(). ByEmail compares this result with
  // lower(email), so the two foldings have to stay alike.
  for (char& c : email)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return email;
}

// Counts events under a key (an account, an address) over a sliding window, and says how long the next one
// has to wait once a key has had its most.
class Limit {
 public:
  // Takes minutes but keeps seconds, the unit of Now().
  Limit(int most, int minutes) : most_(size_t(most)), window_(int64_t(minutes) * 60) {}
  // Seconds until the key may go on; 0 when it may now.
  int64_t Wait(const std::string& key, int64_t now) {
    // Outdated events go first, so what is left in the deque is exactly what counts. With a most
    // of 5 and 15 minutes, events at 0, 100, 200, 300 and 400 make a call at 500 wait 0 + 900 -
    // 500 = 400 seconds. At 900 the first is dropped, four remain and the answer is 0.
    Forget(now);
    auto it = events_.find(key);
    if (it == events_.end() || it->second.size() < most_) return 0;
    return std::max<int64_t>(1, it->second.front() + window_ - now);
  }
  // Wait records nothing, so the caller has to note the event itself.
  void Note(const std::string& key, int64_t now) {
    std::deque<int64_t>& times = events_[key];
    times.push_back(now);
    // Keeps only the newest ones, so that the front is the event whose end frees a place; with
    // more kept, Wait would promise a time at which the key is still full.
    if (times.size() > most_) times.pop_front();
  }
  void Clear(const std::string& key) { events_.erase(key); }

 private:
  // Goes through all keys, not just the one asked about, so that a key seen once and never again
  // does not stay in the map. Times are added in order, so looking at the front is enough.
  void Forget(int64_t now) {
    for (auto it = events_.begin(); it != events_.end();) {
      while (!it->second.empty() && it->second.front() + window_ <= now) it->second.pop_front();
      // erase gives the next iterator, since the erased one can no longer be advanced. Afterwards
      // no key has an empty deque, which lets Wait read the front.
      it = it->second.empty() ? events_.erase(it) : std::next(it);
    }
  }
  size_t most_;
  int64_t window_;
  std::map<std::string, std::deque<int64_t>> events_;
};

// The answer to a call that has to wait: 429, the wait in whole minutes in the message and in seconds in
// Retry-After.
void TooMany(httplib::Response& response, const std::string& what, int64_t seconds) {
  // Rounded up, so that the message never names too short a wait: 400 seconds read as 7 minutes,
  // 60 as 1 and 61 as 2.
  int64_t minutes = (seconds + 59) / 60;
  response.set_header("Retry-After", std::to_string(seconds));
  response.status = 429;
  nlohmann::json body{{"message", what + "; try again in " + std::to_string(minutes) +
                                      (minutes == 1 ? " minute" : " minutes")},
                      {"retry_after", seconds}};
  response.set_content(body.dump(), "application/json");
}

// A limit for each account and one for each client address, asked and noted together. The account's is asked
// first; a refusal names the one that was reached.
struct AccountAndAddress {
  // Plain aggregate members, in the order Serve's braces fill them: the two limits, then their two
  // messages. Account is public because a successful login clears that limit alone.
  Limit account, address;
  const char *forAccount, *fromAddress;
  // True when the call has to wait: the response then says so.
  bool Refuse(httplib::Response& response, const std::string& who, const std::string& where, int64_t now) {
    // A wait of 0 is false and falls through to the next limit. Asking does not count as an event,
    // so calls made while refused do not lengthen the wait.
    if (int64_t wait = account.Wait(who, now)) {
      TooMany(response, forAccount, wait);
      return true;
    }
    if (int64_t wait = address.Wait(where, now)) {
      TooMany(response, fromAddress, wait);
      return true;
    }
    return false;
  }
  // Called after Refuse has let the call through, with the same time and under the same hold of
  // the lock, so no other call can slip in between the two.
  void Note(const std::string& who, const std::string& where, int64_t now) {
    account.Note(who, now);
    address.Note(where, now);
  }
};

// The app's rules: an address with a dotted domain; 8 to 20 letters and digits with a lower-case letter, an
// upper-case letter and a digit.
bool ValidEmail(const std::string& email) {
  size_t at = email.find('@');
  // Exactly one @, not in front, and at most 254 bytes in all.
  if (at == std::string::npos || at == 0 || email.size() > 254 ||
      email.find('@', at + 1) != std::string::npos)
    return false;
  // Control characters and spaces are refused, which also keeps the address on one line of the
  // mail's header. A slash would not fit the single path segment of the lookup route. As the bytes
  // are unsigned, those of UTF-8 letters are above the space and pass.
  for (unsigned char c : email)
    if (c <= ' ' || c == '/' || c == '\\' || c == '"') return false;
  std::string domain = email.substr(at + 1);
  size_t dot = domain.rfind('.');
  // Something has to stand before the last dot and at least two bytes after it: "b.org" has 5 - 1
  // - 1 = 3 and passes, "b.c" has 1 and fails, ".org" fails for its dot at 0.
  return dot != std::string::npos && dot > 0 && domain.size() - dot - 1 >= 2;
}

bool ValidPassword(const std::string& p) {
  if (p.size() < 8 || p.size() > 20) return false;
  bool lower = false, upper = false, digit = false;
  // One character outside the three ranges refuses the whole password, so what passes is ASCII and
  // the byte count above is also the count of characters.
  for (unsigned char c : p) {
    if (c >= 'a' && c <= 'z')
      lower = true;
    else if (c >= 'A' && c <= 'Z')
      upper = true;
    else if (c >= '0' && c <= '9')
      digit = true;
    else
      return false;
  }
  return lower && upper && digit;
}

// ---- the certificate

bool WritePem(const fs::path& path, const std::function<int(BIO*)>& write) {
  // The callback does the PEM writing and returns OpenSSL's 1 for success; opening, closing and
  // the file mode are the same for key and certificate.
  BIO* bio = BIO_new_file(path.c_str(), "w");
  if (!bio) return false;
  bool ok = write(bio) == 1;
  BIO_free(bio);
  ::chmod(path.c_str(), 0600);
  return ok;
}

// A self-signed certificate for the loopback address and localhost, made once.
void EnsureCertificate(const fs::path& cert, const fs::path& key) {
  // Both files or neither: a key belongs to its certificate, so if one is gone the pair is made
  // anew. Clients that were told to trust the old certificate then need the new one.
  if (fs::exists(cert) && fs::exists(key)) return;
  EVP_PKEY* pkey = EVP_EC_gen("P-256");
  X509* x509 = X509_new();
  if (!pkey || !x509) throw std::runtime_error("cannot make a key");
  // The field counts from zero, so 2 means X.509 version 3, the one that may carry the extensions
  // added below.
  X509_set_version(x509, 2);
  unsigned char serial[16];
  RAND_bytes(serial, sizeof serial);
  // With the top bit clear the number fits its 16 bytes as a positive integer; DER would otherwise
  // put a zero byte in front.
  serial[0] &= 0x7f;
  BIGNUM* bn = BN_bin2bn(serial, sizeof serial, nullptr);
  BN_to_ASN1_INTEGER(bn, X509_get_serialNumber(x509));
  BN_free(bn);
  // Valid from an hour ago, so a client whose clock is a little behind does not find it not yet
  // valid.
  X509_gmtime_adj(X509_getm_notBefore(x509), -3600);
  X509_gmtime_adj(X509_getm_notAfter(x509), 60L * 60 * 24 * 825);
  X509_set_pubkey(x509, pkey);
  X509_NAME* name = X509_get_subject_name(x509);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>("Word Garden account stand-in"), -1, -1,
                             0);
  // Issuer and subject are the same name, and the key that signs is the one certified: that makes
  // it self-signed.
  X509_set_issuer_name(x509, name);
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  // The certificate is both issuer and subject here too. The extension texts below are parsed
  // against this context.
  X509V3_set_ctx(&ctx, x509, x509, nullptr, nullptr, 0);
  // The certificate acts as its own authority, so it may sign certificates, but pathlen:0 allows
  // no further authority under it. Clients compare the host they connect to with the
  // subjectAltName entries, so another host name or address has to be added there.
  for (auto [nid, value] : {std::pair{NID_basic_constraints, "critical,CA:TRUE,pathlen:0"},
                            std::pair{NID_key_usage, "critical,digitalSignature,keyCertSign"},
                            std::pair{NID_ext_key_usage, "serverAuth"},
                            std::pair{NID_subject_alt_name, "IP:127.0.0.1,IP:::1,DNS:localhost"}}) {
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    X509_add_ext(x509, ext, -1);
    X509_EXTENSION_free(ext);
  }
  // Signing comes last, as the signature covers the names, dates, key and extensions set above; a
  // change after it would make the signature wrong.
  X509_sign(x509, pkey, EVP_sha256());
  // The key is written first, and if that fails the certificate is not attempted.
  bool ok = WritePem(key,
                     [&](BIO* b) {
                       return PEM_write_bio_PrivateKey(b, pkey, nullptr, nullptr, 0, nullptr, nullptr);
                     }) &&
            WritePem(cert, [&](BIO* b) { return PEM_write_bio_X509(b, x509); });
  // Freed before the result is looked at, so the throw below leaks neither.
  X509_free(x509);
  EVP_PKEY_free(pkey);
  if (!ok) throw std::runtime_error("cannot write the certificate");
  ::chmod(cert.c_str(), 0644);
}

// ---- the accounts

class Store {
 public:
  explicit Store(const fs::path& file) {
    if (sqlite3_open(file.c_str(), &db_) != SQLITE_OK)
      throw std::runtime_error("cannot open " + file.string());
    ::chmod(file.c_str(), 0600);
    // Runs on each start, hence IF NOT EXISTS throughout. With customer as its primary key,
    // reset_codes holds at most one code for each account. The index is on lower(email), and a
    // query has to use that same expression to profit from it.
    Exec(
        "PRAGMA journal_mode=WAL;"
        "CREATE TABLE IF NOT EXISTS customers(id INTEGER PRIMARY KEY, email TEXT UNIQUE NOT NULL,"
        " hash TEXT NOT NULL, user_name TEXT, union_id TEXT, channel TEXT, language TEXT, created INTEGER);"
        "CREATE TABLE IF NOT EXISTS tokens(token_hash TEXT PRIMARY KEY, token_id TEXT UNIQUE NOT NULL,"
        " customer INTEGER NOT NULL, expires INTEGER NOT NULL);"
        "CREATE TABLE IF NOT EXISTS reset_codes(customer INTEGER PRIMARY KEY, code_hash TEXT NOT NULL,"
        " expires INTEGER NOT NULL, tries INTEGER NOT NULL);"
        "CREATE INDEX IF NOT EXISTS customers_folded ON customers(lower(email));");
  }
  ~Store() { sqlite3_close(db_); }

  struct Row {
    int64_t id = 0;
    std::string email, hash;
  };

  void Exec(const std::string& sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
      // The message belongs to SQLite, so it is copied before it is freed and thrown.
      std::string message = error ? error : "?";
      sqlite3_free(error);
      throw std::runtime_error(message);
    }
  }

  // One statement with text and integer parameters; `each` sees every row.
  using Value = std::variant<std::string, int64_t>;
  void Run(const char* sql, std::initializer_list<Value> values,
           const std::function<void(sqlite3_stmt*)>& each = {}) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db_, sql, -1, &s, nullptr) != SQLITE_OK)
      throw std::runtime_error(sqlite3_errmsg(db_));
    // SQLite numbers parameters from 1. The values have to come in the order of the question
    // marks, and no count is checked here.
    int i = 1;
    for (const Value& v : values) {
      if (auto* text = std::get_if<std::string>(&v))
        sqlite3_bind_text(s, i++, text->c_str(), int(text->size()), SQLITE_TRANSIENT);
      else
        sqlite3_bind_int64(s, i++, std::get<int64_t>(v));
    }
    int rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW)
      if (each) each(s);
    // Finalized before the result is judged, so that a failed step does not leave the statement
    // open.
    sqlite3_finalize(s);
    if (rc != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db_));
  }

  // A NULL column gives an empty string, as building a std::string from a null pointer is not
  // allowed.
  static std::string Text(sqlite3_stmt* s, int column) {
    const unsigned char* t = sqlite3_column_text(s, column);
    return t ? reinterpret_cast<const char*>(t) : "";
  }

  // Case-folded; of accounts made before addresses were folded that now share one, the exact one, or else
  // the oldest.
  std::optional<Row> ByEmail(const std::string& email) {
    std::optional<Row> row;
    Run("SELECT id, email, hash FROM customers WHERE lower(email) = ? ORDER BY email = ? DESC, id LIMIT 1",
        {Folded(email), email}, [&](sqlite3_stmt* s) {
          row = Row{sqlite3_column_int64(s, 0), Text(s, 1), Text(s, 2)};
        });
    return row;
  }
  // The table holds hashes only, so the token is hashed to be found. A token is refused from the
  // very second it expires, and an unknown one looks the same to the caller as an expired one.
  std::optional<Row> ByToken(const std::string& token) {
    std::optional<Row> row;
    Run("SELECT c.id, c.email, c.hash FROM tokens t JOIN customers c ON c.id = t.customer"
        " WHERE t.token_hash = ? AND t.expires > ?",
        {Sha256(token), Now()}, [&](sqlite3_stmt* s) {
          row = Row{sqlite3_column_int64(s, 0), Text(s, 1), Text(s, 2)};
        });
    return row;
  }

  // The methods above do not take it themselves; Serve holds it around a whole handler, so that a
  // lookup and the write that depends on it belong together. It is not recursive: a handler must
  // not lock it again.
  std::mutex lock;

 private:
  sqlite3* db_ = nullptr;
};

Json BodyOf(const httplib::Request& request) {
  // With exceptions off, bad JSON gives a discarded value. That, an array or a bare number all
  // become null, in which Field finds nothing, so the handlers meet empty fields instead of an
  // error.
  Json json = Json::parse(request.body, nullptr, false);
  return json.is_object() ? json : Json();
}

// A missing field and one that is not a string both read as empty: {"email": 5} is treated like no
// e-mail.
std::string Field(const Json& json, const char* key) {
  auto it = json.find(key);
  return it != json.end() && it->is_string() ? it->get<std::string>() : "";
}

void Reply(httplib::Response& response, int status, const Json& json) {
  response.status = status;
  response.set_content(json.dump(), "application/json");
}

void Message(httplib::Response& response, int status, const std::string& message) {
  Reply(response, status, Json{{"message", message}});
}

std::string Bearer(const httplib::Request& request) {
  std::string header = request.get_header_value("Authorization");
  // 7 is the length of "Bearer " with its space. No header, or another scheme, gives an empty
  // token, which ByToken then looks up like any other and does not find.
  return header.starts_with("Bearer ") ? header.substr(7) : "";
}

void Mail(const fs::path& outbox, const std::string& to, const std::string& code) {
  fs::create_directories(outbox);
  // The second alone could repeat, so the counter keeps two mails of the same second apart. It
  // needs no lock of its own, because the calling handler holds the store's.
  static int counter = 0;
  fs::path file = outbox / (std::to_string(Now()) + "-" + std::to_string(++counter) + ".eml");
  std::ofstream out(file);
  out << "To: " << to << "\r\n"
      << "From: Word Garden <no-reply@example.org>\r\n"
      << "Subject: Your Word Garden password reset code\r\n"
      << "Content-Type: text/plain; charset=utf-8\r\n\r\n"
      << "Your code to set a new password: " << code << "\r\n"
      << "It can be used for " << kCodeMinutes
      << " minutes. If you did not ask for it, ignore this mail.\r\n";
}

// The signal handlers in main are plain functions that cannot capture, so they reach the server
// through this.
httplib::SSLServer* running = nullptr;
// Set by the socket callback in Serve and read by main after binding; -1 means no socket has been
// made yet.
socket_t listening = -1;

// Only registers routes and settings; nothing is answered until main starts listening. The
// handlers keep references to the store and the outbox path, so both have to live until listening
// has ended.
void Serve(httplib::SSLServer& server, Store& store, const fs::path& outbox) {
  using httplib::Request;
  using httplib::Response;
  // Guarded by the store's lock, as every handler is.
  static AccountAndAddress failures{
      Limit(kAccountFailures, kLimitMinutes), Limit(kAddressFailures, kLimitMinutes),
      "Too many failed logins for this account", "Too many failed logins from this address"};
  // Like the failures, kept in memory only: a restart starts all counts from nothing.
  static AccountAndAddress codes{
      Limit(kAccountCodes, kCodeLimitMinutes), Limit(kAddressCodes, kCodeLimitMinutes),
      "Too many reset codes for this account", "Too many reset codes asked for from this address"};
  // Wraps a handler so that calls run one at a time and an exception ends in a 500. The details go
  // to stderr and the client sees only a general message. The lock is released on both ways out.
  auto guarded = [&store](auto handler) {
    return [&store, handler](const Request& request, Response& response) {
      std::lock_guard<std::mutex> hold(store.lock);
      try {
        handler(request, response);
      } catch (const std::exception& e) {
        std::cerr << "account_server: " << e.what() << "\n";
        Message(response, 500, "Server error");
      }
    };
  };

  server.Get(R"(/store/auth/([^/]+))", guarded([&](const Request& request, Response& response) {
               // matches[1] is the part of the path in the pattern's brackets, the address. The
               // answer is given twice, as the status and in the body.
               bool exists = store.ByEmail(request.matches[1]).has_value();
               Reply(response, exists ? 200 : 404, Json{{"exists", exists}});
             }));

  server.Post("/store/customers", guarded([&](const Request& request, Response& response) {
                Json body = BodyOf(request);
                std::string email = Field(body, "email"), password = Field(body, "password");
                if (!ValidEmail(email) || !ValidPassword(password))
                  return Message(response, 400, "Validator data is error");
                // Asked before inserting, so that a taken address gets its own 409; the table's
                // UNIQUE would otherwise turn it into an exception and a 500. The lock keeps the
                // answer true until the insert.
                if (store.ByEmail(email)) return Message(response, 409, "email already registered");
                email = Folded(email);
                store.Run(
                    "INSERT INTO customers(email, hash, user_name, union_id, channel, language, created)"
                    " VALUES(?, ?, ?, ?, ?, ?, ?)",
                    {email, HashPassword(password), Field(body, "user_name"), Field(body, "union_id"),
                     Field(body, "channel"), Field(body, "user_language"), Now()});
                // Read back for the id SQLite gave it. The row is there, since the insert has just
                // succeeded under the same lock.
                std::optional<Store::Row> row = store.ByEmail(email);
                Reply(response, 201, Json{{"customer", {{"id", row->id}, {"email", email}}}});
              }));

  server.Post(
      "/store/auth/token", guarded([&](const Request& request, Response& response) {
        Json body = BodyOf(request);
        std::string account = Folded(Field(body, "email"));
        int64_t now = Now();
        // Even the right password waits: else the limit would only slow a guesser down.
        if (failures.Refuse(response, account, request.remote_addr, now)) return;
        std::optional<Store::Row> row = store.ByEmail(account);
        // An unknown address and a wrong password count alike and get the same answer.
        if (!row || !CheckPassword(row->hash, Field(body, "password"))) {
          failures.Note(account, request.remote_addr, now);
          return Message(response, 401, "Invalid credentials");
        }
        // Only the account starts afresh. The address keeps its failures, or one good login of its
        // own would let a client go on trying other accounts.
        failures.account.Clear(account);
        // The token itself leaves only in this answer; the table gets its hash and the separate
        // token_id.
        std::string token = RandomHex(32), tokenId = RandomHex(8);
        store.Run("INSERT INTO tokens(token_hash, token_id, customer, expires) VALUES(?, ?, ?, ?)",
                  {Sha256(token), tokenId, row->id, Now() + int64_t(kTokenDays) * 86400});
        Reply(response, 200, Json{{"access_token", token}, {"email", row->email}, {"token_id", tokenId}});
      }));

  server.Get("/store/customer/", guarded([&](const Request& request, Response& response) {
               std::optional<Store::Row> row = store.ByToken(Bearer(request));
               if (!row) return Message(response, 401, "Unauthorized");
               // The id is text here, whereas registration answers with a number.
               Reply(response, 200, Json{{"customer_id", std::to_string(row->id)}, {"email", row->email}});
             }));

  server.Post("/store/logout/", guarded([&](const Request& request, Response& response) {
                std::string token = Bearer(request);
                // An expired token gets 401 here as well, though its row may still exist. Only the
                // row of this token is deleted, so other logins of the customer go on.
                if (!store.ByToken(token)) return Message(response, 401, "Unauthorized");
                store.Run("DELETE FROM tokens WHERE token_hash = ?", {Sha256(token)});
                Message(response, 200, "Successfully logged out");
              }));

  server.Post("/store/modipwd/", guarded([&](const Request& request, Response& response) {
                std::optional<Store::Row> row = store.ByToken(Bearer(request));
                if (!row) return Message(response, 401, "Unauthorized");
                Json body = BodyOf(request);
                std::string current = Field(body, "current_password"), next = Field(body, "new_password");
                // The cheap comparison comes before the Argon2 check, so equal passwords get this
                // answer even if the current one is wrong.
                if (current == next) return Message(response, 400, "both password is same");
                if (!CheckPassword(row->hash, current))
                  return Message(response, 400, "current password is incorrect");
                if (!ValidPassword(next)) return Message(response, 400, "Validator data is error");
                store.Run("UPDATE customers SET hash = ? WHERE id = ?", {HashPassword(next), row->id});
                Message(response, 200, "password changed successfully");
              }));

  server.Post(
      "/store/send-pwd-reset-code/", guarded([&](const Request& request, Response& response) {
        Json body = BodyOf(request);
        std::string account = Folded(Field(body, "email"));
        int64_t now = Now();
        if (codes.Refuse(response, account, request.remote_addr, now)) return;
        // Noted before the account is looked up, so asking for unknown addresses uses up the limit
        // too.
        codes.Note(account, request.remote_addr, now);
        std::optional<Store::Row> row = store.ByEmail(account);
        if (!row) return Message(response, 404, "email is error");
        unsigned char bytes[4];
        RAND_bytes(bytes, sizeof bytes);
        uint32_t n =
            (uint32_t(bytes[0]) << 24 | uint32_t(bytes[1]) << 16 | bytes[2] << 8 | bytes[3]) % 1000000;
        char code[8];
        // Padded with zeros to six digits: bytes 00 0F 42 6A are 1000042, which leaves 42 and
        // gives "000042". The buffer has room for the six digits and the closing zero.
        std::snprintf(code, sizeof code, "%06u", n);
        // REPLACE puts the new code in place of an earlier one, which stops working, and sets the
        // tries back to 0. The customer's id is hashed along with the code, so the same six digits
        // give different hashes for different customers; the verifying call has to build the same
        // "id:code" text.
        store.Run(
            "INSERT OR REPLACE INTO reset_codes(customer, code_hash, expires, tries) VALUES(?, ?, ?, 0)",
            {row->id, Sha256(std::to_string(row->id) + ":" + code), Now() + kCodeMinutes * 60});
        Mail(outbox, row->email, code);
        Message(response, 200, "Reset code sent to email");
      }));

  server.Post("/store/verify-pwd-reset-code/", guarded([&](const Request& request, Response& response) {
                Json body = BodyOf(request);
                std::string code = Field(body, "code"), next = Field(body, "new_password");
                std::optional<Store::Row> row = store.ByEmail(Field(body, "email"));
                // The new password is judged before the code, so one that breaks the rules does
                // not cost a try.
                if (!row || code.empty() || !ValidPassword(next))
                  return Message(response, 400, "Validator data is error");
                // Stays empty when the customer has no stored code, which is how the check after
                // the query tells.
                std::string hash;
                int64_t expires = 0, tries = 0;
                store.Run("SELECT code_hash, expires, tries FROM reset_codes WHERE customer = ?", {row->id},
                          [&](sqlite3_stmt* s) {
                            hash = Store::Text(s, 0), expires = sqlite3_column_int64(s, 1),
                            tries = sqlite3_column_int64(s, 2);
                          });
                if (hash.empty()) return Message(response, 400, "Invalid reset code");
                // An expired code is removed when met, so a second attempt with it hears "Invalid
                // reset code" instead.
                if (expires <= Now()) {
                  store.Run("DELETE FROM reset_codes WHERE customer = ?", {row->id});
                  return Message(response, 400, "Reset code has expired");
                }
                if (Sha256(std::to_string(row->id) + ":" + code) != hash) {
                  // tries holds the wrong codes before this one: at 4 this is the fifth, 4 + 1 >=
                  // 5, and the code is deleted. From then on even the right digits are refused.
                  if (tries + 1 >= kCodeTries)
                    store.Run("DELETE FROM reset_codes WHERE customer = ?", {row->id});
                  else
                    store.Run("UPDATE reset_codes SET tries = tries + 1 WHERE customer = ?", {row->id});
                  return Message(response, 400, "Invalid reset code");
                }
                store.Run("UPDATE customers SET hash = ? WHERE id = ?", {HashPassword(next), row->id});
                // A code works once. Deleting the tokens as well ends all logins of the customer,
                // who has to log in again with the new password.
                store.Run("DELETE FROM reset_codes WHERE customer = ?", {row->id});
                store.Run("DELETE FROM tokens WHERE customer = ?", {row->id});
                Message(response, 200, "Password changed successfully");
              }));

  // The library also calls this for error answers the handlers gave themselves, such as a 401; the
  // test for an empty body leaves their messages alone.
  server.set_error_handler([](const Request&, Response& response) {
    if (response.body.empty()) Message(response, response.status, "Not found");
  });
  // 64 KiB, ample for the small JSON bodies these calls take.
  server.set_payload_max_length(64 * 1024);
  server.set_read_timeout(kIdleSeconds, 0);
  server.set_write_timeout(kIdleSeconds, 0);
  server.set_keep_alive_timeout(kIdleSeconds);
  // The server takes over the pool and deletes it when listening ends.
  server.new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
  // The library listens with a backlog of five: a burst of connections would wait for the client's SYN
  // retries. The listening socket is kept to be given a longer one once bound.
  server.set_socket_options([](socket_t sock) {
    // Lets a restarted server bind its port again while connections of the last run are still
    // winding down. This callback replaces the library's own socket options, so the option has to
    // be set here.
    int yes = 1;
    setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    listening = sock;
  });
}

}  // namespace

int main(int argc, char** argv) {
  try {
    CLI::App cli("The member-account stand-in of Word Garden (loopback only)");
    std::string data;
    int port = 8443;
    cli.add_option("--data", data, "folder for the accounts, the certificate and the outbox")->required();
    cli.add_option("--port", port, "port on 127.0.0.1; 0 picks a free one")->check(CLI::Range(0, 65535));
    // On bad arguments, and for --help, this macro prints its text and returns from main with
    // CLI11's exit code.
    CLI11_PARSE(cli, argc, argv);
    fs::path dir = fs::absolute(data);
    fs::create_directories(dir);
    ::chmod(dir.c_str(), 0700);
    fs::path cert = dir / "cert.pem", key = dir / "key.pem";
    // Has to come before the server is built, whose constructor reads both files.
    EnsureCertificate(cert, key);
    Store store(dir / "accounts.db");
    httplib::SSLServer server(cert.c_str(), key.c_str());
    if (!server.is_valid()) throw std::runtime_error("the certificate cannot be loaded");
    fs::path outbox = dir / "outbox";  // outlives the server
    Serve(server, store, outbox);
    // The two calls answer differently: the first returns the port it picked, or -1, and the
    // second only whether it worked. Both are brought to a port number, with -1 for failure.
    int bound = port == 0 ? server.bind_to_any_port("127.0.0.1")
                          : (server.bind_to_port("127.0.0.1", port) ? port : -1);
    if (bound <= 0) throw std::runtime_error("cannot listen on 127.0.0.1:" + std::to_string(port));
    // The socket is already listening; calling listen again on it just raises the backlog.
    if (listening >= 0) ::listen(listening, SOMAXCONN);
    // Set before the signal handlers are installed, which use it without a check.
    running = &server;
    std::signal(SIGINT, [](int) { running->stop(); });
    std::signal(SIGTERM, [](int) { running->stop(); });
    // std::endl flushes, so a program that started this one and reads its output through a pipe
    // sees the line at once. Clients may connect from here on: the kernel queues them until the
    // accept loop below runs.
    std::cout << "listening on https://127.0.0.1:" << bound << std::endl;
    // Blocks until a signal handler calls stop; main then returns 0.
    server.listen_after_bind();
  } catch (const std::exception& e) {
    std::cerr << "account_server: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
