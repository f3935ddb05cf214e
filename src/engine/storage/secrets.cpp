/*
 * Seals each named value into a JSON object of base64 strings, with the key in a second file.
 * Nothing is cached: Get and Set reread the files on every call, so a change on disk takes effect
 * at the next one. Set makes a key when there is none of the right size, seals the value and
 * rewrites the whole sealed file, while Get only reads. Both files are replaced through
 * WritePrivate, so a reader finds the old content or the new, not a half-written mix.
 */
#include "engine/storage/secrets.h"

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/base/json_text.h"
#include "engine/base/log.h"

namespace wg::storage {
namespace {

using Json = nlohmann::json;

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return "";
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

// Writes beside the file with owner-only rights, then renames into place.
bool WritePrivate(const std::filesystem::path& path, const std::string& bytes) {
  std::error_code ec;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  std::filesystem::path temp = path;
  temp += ".new";
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  ::fchmod(fd, 0600);
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    // A failed or empty write leaves `done` short, which the size test below turns into a failure.
    if (n <= 0) break;
    done += size_t(n);
  }
  // Flushed before the rename, so the final name is not given to bytes still waiting to reach the
  // disk.
  bool ok = done == bytes.size() && ::fsync(fd) == 0;
  // close comes first in the expression so that the descriptor is released even after a failed
  // flush.
  ok = ::close(fd) == 0 && ok;
  if (ok) std::filesystem::rename(temp, path, ec);
  if (!ok || ec) {
    std::filesystem::remove(temp, ec);
    return false;
  }
  return true;
}

std::string ToBase64(const std::string& bytes) {
  // The length macro counts a closing NUL, which the resize below cuts off: 45 bytes need 61, and
  // 60 characters remain.
  std::string out(sodium_base64_ENCODED_LEN(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(out.data(), out.size(), reinterpret_cast<const unsigned char*>(bytes.data()),
                    bytes.size(), sodium_base64_VARIANT_ORIGINAL);
  out.resize(std::strlen(out.c_str()));
  return out;
}

std::string FromBase64(const std::string& text) {
  // Decoded bytes are fewer than their base64 characters, so the text's own size is room enough.
  std::string out(text.size(), '\0');
  size_t length = 0;
  if (sodium_base642bin(reinterpret_cast<unsigned char*>(out.data()), out.size(), text.data(), text.size(),
                        nullptr, &length, nullptr, sodium_base64_VARIANT_ORIGINAL) != 0)
    return "";
  out.resize(length);
  return out;
}

// Anything but a JSON object reads as an empty one, so callers can look up and assign names
// without checking.
Json ReadSealed(const std::filesystem::path& file) {
  Json json = ParseJson(ReadFile(file));
  return json.is_object() ? json : Json::object();
}

}  // namespace

SecretStore::SecretStore(std::filesystem::path file, std::filesystem::path keyFile)
    : file_(std::move(file)), keyFile_(std::move(keyFile)) {
  if (sodium_init() < 0) log::Error("libsodium cannot start");
}

// Without `create` the file's bytes come back whatever their length, so the caller must check the
// size; with it, the result is a full key or empty.
std::string SecretStore::Key(bool create) const {
  std::string key = ReadFile(keyFile_);
  if (key.size() == crypto_aead_xchacha20poly1305_ietf_KEYBYTES || !create) return key;
  key.assign(crypto_aead_xchacha20poly1305_ietf_KEYBYTES, '\0');
  crypto_aead_xchacha20poly1305_ietf_keygen(reinterpret_cast<unsigned char*>(key.data()));
  if (!WritePrivate(keyFile_, key)) {
    log::Warn("the secret key cannot be written; credentials last for this run only");
    return "";
  }
  // Values sealed under a lost key can never open again.
  std::error_code ec;
  std::filesystem::remove(file_, ec);
  return key;
}

bool SecretStore::Has(const std::string& name) const {
  return !Get(name).empty();
}

std::string SecretStore::Get(const std::string& name) const {
  std::string key = Key(false);
  if (key.size() != crypto_aead_xchacha20poly1305_ietf_KEYBYTES) return "";
  Json sealed = ReadSealed(file_);
  auto it = sealed.find(name);
  if (it == sealed.end() || !it->is_string()) return "";
  std::string box = FromBase64(it->get<std::string>());
  constexpr size_t kNonce = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
  constexpr size_t kTag = crypto_aead_xchacha20poly1305_ietf_ABYTES;
  // A box is nonce, ciphertext, tag: 24 + 5 + 16 = 45 bytes for a five-byte value. Anything under
  // 40 would make the subtraction below wrap around.
  if (box.size() < kNonce + kTag) return "";
  std::string plain(box.size() - kNonce - kTag, '\0');
  unsigned long long length = 0;
  const auto* bytes = reinterpret_cast<const unsigned char*>(box.data());
  // The name goes in as additional data and must match the one given when sealing.
  if (crypto_aead_xchacha20poly1305_ietf_decrypt(
          reinterpret_cast<unsigned char*>(plain.data()), &length, nullptr, bytes + kNonce,
          box.size() - kNonce, reinterpret_cast<const unsigned char*>(name.data()), name.size(), bytes,
          reinterpret_cast<const unsigned char*>(key.data())) != 0)
    return "";
  plain.resize(length);
  return plain;
}

void SecretStore::Set(const std::string& name, const std::string& value) {
  Json sealed = ReadSealed(file_);
  if (value.empty()) {
    // Removing a name needs no key, and an absent one costs no write.
    if (!sealed.contains(name)) return;
    sealed.erase(name);
  } else {
    std::string key = Key(true);
    if (key.empty()) return;
    sealed = ReadSealed(file_);  // a new key dropped the old values
    constexpr size_t kNonce = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
    std::string box(kNonce + value.size() + crypto_aead_xchacha20poly1305_ietf_ABYTES, '\0');
    auto* bytes = reinterpret_cast<unsigned char*>(box.data());
    // A fresh nonce for every write, since one must not repeat under the same key; it is stored in
    // front of the ciphertext for Get.
    randombytes_buf(bytes, kNonce);
    unsigned long long length = 0;
    crypto_aead_xchacha20poly1305_ietf_encrypt(
        bytes + kNonce, &length, reinterpret_cast<const unsigned char*>(value.data()), value.size(),
        reinterpret_cast<const unsigned char*>(name.data()), name.size(), nullptr, bytes,
        reinterpret_cast<const unsigned char*>(key.data()));
    box.resize(kNonce + length);
    sealed[name] = ToBase64(box);
  }
  if (!WritePrivate(file_, sealed.dump())) log::Warn("the secret store cannot be written");
}

}  // namespace wg::storage
