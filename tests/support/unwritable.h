#pragma once
// A folder that really cannot be written, as on a read-only mount or a full disk, also for root (whom
// permission bits do not stop): the immutable attribute on the folder and everything in it (permission bits
// where the attribute is not ours to set), or a file-size limit of zero for the whole process. Undone when
// it goes out of scope; Works() says whether a write was indeed refused.
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

namespace wg::test {

class Unwritable {
 public:
  enum class Kind { ReadOnly, Full };
  static const char* Name(Kind kind) { return kind == Kind::ReadOnly ? "read-only folder" : "full disk"; }

  Unwritable(std::filesystem::path folder, Kind kind) : folder_(std::move(folder)), kind_(kind) {
    if (kind_ == Kind::Full) {
      getrlimit(RLIMIT_FSIZE, &limit_);
      rlimit none = limit_;
      none.rlim_cur = 0;
      previous_ = std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead of ending us
      setrlimit(RLIMIT_FSIZE, &none);
    } else {
      std::vector<std::filesystem::path> all;
      for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_))
        all.push_back(entry.path());
      all.push_back(folder_);  // the folder last, once nothing more is made in it
      for (const auto& path : all) Lock(path);
    }
    works_ = !Writable();
  }
  ~Unwritable() {
    if (kind_ == Kind::Full) {
      setrlimit(RLIMIT_FSIZE, &limit_);
      std::signal(SIGXFSZ, previous_);
      return;
    }
    for (auto it = locked_.rbegin(); it != locked_.rend(); ++it) Unlock(*it);
  }
  Unwritable(const Unwritable&) = delete;
  Unwritable& operator=(const Unwritable&) = delete;

  bool Works() const { return works_; }

 private:
  struct Locked {
    std::filesystem::path path;
    bool attribute;
    std::filesystem::perms perms;
  };

  static bool SetImmutable(const std::filesystem::path& path, bool on) {
    int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW);
    if (fd < 0) return false;
    int flags = 0;
    bool ok = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    ok = ok && ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    close(fd);
    return ok;
  }
  void Lock(const std::filesystem::path& path) {
    std::error_code error;
    Locked locked{path, SetImmutable(path, true), std::filesystem::status(path, error).permissions()};
    if (!locked.attribute) {
      using std::filesystem::perms;
      std::filesystem::permissions(path, perms::owner_write | perms::group_write | perms::others_write,
                                   std::filesystem::perm_options::remove, error);
    }
    locked_.push_back(locked);
  }
  static void Unlock(const Locked& locked) {
    std::error_code error;
    if (locked.attribute)
      SetImmutable(locked.path, false);
    else
      std::filesystem::permissions(locked.path, locked.perms, error);
  }
  // Whether a byte can still be written to a new file in the folder.
  bool Writable() const {
    std::filesystem::path probe = folder_ / ".probe";
    int fd = open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0) return false;
    bool wrote = write(fd, "x", 1) == 1;
    close(fd);
    unlink(probe.c_str());
    return wrote;
  }

  std::filesystem::path folder_;
  Kind kind_;
  bool works_ = false;
  rlimit limit_{};
  void (*previous_)(int) = SIG_DFL;
  std::vector<Locked> locked_;
};

}  // namespace wg::test
