#pragma once
// Zip archives: packing files and folders, and unpacking into a folder. Unpacking trusts no name, count or
// size in the archive: an absolute name or one that would leave the folder is skipped, and an archive that
// would unpack past the limits stops the run with an error. Callbacks see each entry before (false skips it)
// and after it is handled, on the caller's thread, in archive order.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace wg::zip {

struct Entry {
  std::string name;  // folders separated by "/", folder entries end in "/"
  bool isFile = true;
  uint64_t size = 0;
  int64_t mtime = 0;  // seconds since 1970
};

struct Callbacks {
  std::function<bool(const Entry&)> before;  // empty: every entry
  std::function<void(const Entry&)> after;
};

struct PackOptions {
  int level = 6;          // deflate level
  std::string password;   // empty: no encryption
  bool skipMeta = false;  // leave out ".meta" files found inside folders (with a warning)
  int64_t mtime = -1;     // every entry's time stamp, seconds since 1970; -1: now
};

struct UnpackLimits {
  size_t maxEntries = 20000;
  uint64_t maxEntryBytes = 256ull << 20;
  uint64_t maxTotalBytes = 1ull << 30;
  size_t maxNameLength = 512;
  int maxDepth = 16;
};

struct UnpackOptions {
  std::string password;
  // Joined in front of each entry's name: "" puts entries in the folder; "pkg" puts "a.txt" at
  // "<folder>/pkga.txt".
  std::string namePrefix;
  // A file entry whose folder does not exist yet fails the run (archives made by Pack carry folder entries
  // first).
  bool needFolderEntries = true;
  UnpackLimits limits;
};

// An archive being written, item by item: the steps of Pack for callers that add each item themselves.
// Nothing is written before Finish, and an unfinished writer leaves the file as it was.
class Writer {
 public:
  Writer(const std::filesystem::path& archive, PackOptions options = {});
  ~Writer();
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;
  // False with the reason when the archive cannot be created, or once it is finished.
  bool Open(std::string& error) const;
  // A folder goes in as `parent` + "<name>/" with everything below it, a file as `parent` + its name;
  // `parent` is empty or ends in "/". False with the reason when it cannot be read or added.
  bool AddFolder(const std::filesystem::path& folder, const std::string& parent, const Callbacks& callbacks,
                 std::string& error);
  bool AddFile(const std::filesystem::path& file, const std::string& parent, const Callbacks& callbacks,
               std::string& error);
  // Writes the archive, an empty one too.
  bool Finish(std::string& error);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Each item goes in at the top: a folder as "<name>/" with everything below it, a file under its own name.
// False with the reason when an item is neither or cannot be read or written.
bool Pack(const std::vector<std::filesystem::path>& items, const std::filesystem::path& archive,
          const Callbacks& callbacks, std::string& error, const PackOptions& options = {});

// False with the reason for a missing or damaged archive, a wrong password, a limit broken or a failed write.
// Files written before a failure stay; the caller decides what to do with them.
bool Unpack(const std::filesystem::path& archive, const std::filesystem::path& folder,
            const Callbacks& callbacks, std::string& error, const UnpackOptions& options = {});
bool UnpackMemory(std::string_view bytes, const std::filesystem::path& folder, const Callbacks& callbacks,
                  std::string& error, const UnpackOptions& options = {});

// Whether a name read from an archive stays inside the folder it is unpacked into.
bool SafeName(const std::string& name, const UnpackLimits& limits = {});

}  // namespace wg::zip
