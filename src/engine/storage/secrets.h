#pragma once
// A small store for credentials, kept apart from the preference store: each value is sealed with
// XChaCha20-Poly1305 under a random key that lives in a file of its own (0600), and its name is bound to it,
// so a value moved to another name does not open. Nothing is ever kept or logged in the clear. A missing or
// damaged key file starts a new key (older values are then lost, never shown); an unreadable value reads as
// empty.
#include <filesystem>
#include <string>

namespace wg::storage {

class SecretStore {
 public:
  // `file` holds the sealed values, `keyFile` the key; both are made (0600) when first written.
  SecretStore(std::filesystem::path file, std::filesystem::path keyFile);

  std::string Get(const std::string& name) const;               // empty when absent or unreadable
  void Set(const std::string& name, const std::string& value);  // an empty value removes the name
  bool Has(const std::string& name) const;

 private:
  std::string Key(bool create) const;
  std::filesystem::path file_, keyFile_;
};

}  // namespace wg::storage
