/*
 * Packs files and folders into zip archives and unpacks them within limits, using libzip. Unpack
 * and UnpackMemory differ only in how they open the archive; UnpackOpen does the rest, first
 * checking the stated sizes and then copying entry by entry. A Writer collects entries through
 * AddFolder and AddFile, and libzip writes the archive only in Finish, so source files must stay
 * in place until then. Failures return false with a text in `error`, and a `before` callback that
 * returns false skips its entry without failing.
 */
#include "engine/assets/zip_archive.h"

#include <zip.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <memory>
#include <sstream>

#include "engine/base/log.h"

namespace wg::zip {
namespace fs = std::filesystem;

namespace {

// Closes an archive without saving changes, so leaving early on an error writes nothing.
struct ZipDiscard {
  void operator()(zip_t* z) const { zip_discard(z); }
};
struct FileClose {
  void operator()(zip_file_t* f) const { zip_fclose(f); }
};
using ZipPtr = std::unique_ptr<zip_t, ZipDiscard>;

constexpr size_t kCopyBlock = 64 * 1024;

bool Fail(std::string& error, const std::string& why) {
  error = why;
  return false;
}

// Stops at the first failure, and files written up to then stay on disk. The limits count every
// entry of the archive, including those that are skipped later.
bool UnpackOpen(zip_t* zip, const fs::path& folder, const Callbacks& callbacks, std::string& error,
                const UnpackOptions& options) {
  const UnpackLimits& limits = options.limits;
  if (!options.password.empty()) zip_set_default_password(zip, options.password.c_str());
  zip_int64_t count = zip_get_num_entries(zip, 0);
  if (count < 0 || size_t(count) > limits.maxEntries) {
    error = "too many entries";
    return false;
  }
  // The stated sizes first, so that an absurd archive writes nothing; the copy then checks what really comes.
  uint64_t stated = 0;
  for (zip_int64_t i = 0; i < count; ++i) {
    zip_stat_t st;
    if (zip_stat_index(zip, zip_uint64_t(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) {
      error = "damaged entry";
      return false;
    }
    // Compares with what is left rather than adding, so a huge stated size cannot overflow the
    // sum. With a total limit of 100 and 70 stated so far, an entry of 40 exceeds the remaining
    // 30. `stated` never passes the limit, so the subtraction cannot wrap.
    if (st.size > limits.maxEntryBytes || st.size > limits.maxTotalBytes - stated) {
      error = "the archive unpacks too large";
      return false;
    }
    stated += st.size;
  }
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) {
    error = "cannot make " + folder.string() + ": " + ec.message();
    return false;
  }
  uint64_t written = 0;
  std::vector<char> buffer(kCopyBlock);
  for (zip_int64_t i = 0; i < count; ++i) {
    zip_stat_t st;
    zip_stat_index(zip, zip_uint64_t(i), ZIP_FL_ENC_GUESS, &st);
    std::string name = (st.valid & ZIP_STAT_NAME) && st.name ? st.name : "";
    if (name.empty()) continue;
    // A trailing slash is what marks a folder entry in a zip.
    Entry entry{name, name.back() != '/', st.size, (st.valid & ZIP_STAT_MTIME) ? int64_t(st.mtime) : 0};
    // The prefix is joined as it stands, with no slash added, and the check covers the joined
    // path. Callbacks still see the name from the archive.
    std::string relative = options.namePrefix + name;
    // An unsuitable name is skipped with a warning, and the rest of the archive still unpacks.
    if (!SafeName(relative, limits)) {
      log::Warn("skipped an entry that would leave its folder: " + name);
      continue;
    }
    if (callbacks.before && !callbacks.before(entry)) continue;
    fs::path target = folder / relative;
    if (!entry.isFile) {
      fs::create_directories(target, ec);
      if (ec) {
        error = "cannot make " + target.string() + ": " + ec.message();
        return false;
      }
      continue;
    }
    if (!fs::is_directory(target.parent_path(), ec)) {
      // With this option a file's folder must already exist, so its folder entry has to come
      // earlier in the archive.
      if (options.needFolderEntries) {
        error = "no folder for " + name;
        return false;
      }
      // The outcome is not looked at here; if the folder could not be made, opening the file below
      // fails and reports it.
      fs::create_directories(target.parent_path(), ec);
    }
    std::unique_ptr<zip_file_t, FileClose> in(zip_fopen_index(zip, zip_uint64_t(i), 0));
    if (!in) {
      error = std::string("cannot read ") + name + ": " + zip_strerror(zip);
      return false;
    }
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    if (!out) {
      error = "cannot write " + target.string();
      return false;
    }
    uint64_t got = 0;
    for (;;) {
      zip_int64_t n = zip_fread(in.get(), buffer.data(), buffer.size());
      if (n < 0) {
        error = std::string("damaged entry ") + name + ": " + zip_file_strerror(in.get());
        return false;
      }
      if (n == 0) break;
      got += uint64_t(n);
      written += uint64_t(n);
      // Checked before the write, so a file never grows past its stated size, whatever the
      // compressed data yields.
      if (got > st.size || written > limits.maxTotalBytes) {
        error = "the archive unpacks larger than it says";
        return false;
      }
      out.write(buffer.data(), std::streamsize(n));
      if (!out) {
        error = "cannot write " + target.string();
        return false;
      }
    }
    // Closing flushes the last buffered bytes, so a full disk may show only now. The size test
    // catches data that ended early.
    out.close();
    if (!out || got != st.size) {
      error = out ? "damaged entry " + name : "cannot write " + target.string();
      return false;
    }
    if (callbacks.after) callbacks.after(entry);
  }
  return true;
}

}  // namespace

// Looks only at the text of the name. One trailing slash is allowed, as folder entries carry it.
bool SafeName(const std::string& name, const UnpackLimits& limits) {
  if (name.empty() || name.size() > limits.maxNameLength || name.front() == '/') return false;
  if (name.find('\\') != std::string::npos || name.find(':') != std::string::npos ||
      name.find('\0') != std::string::npos)
    return false;
  std::string body = name.back() == '/' ? name.substr(0, name.size() - 1) : name;
  if (body.empty()) return false;
  int depth = 0;
  std::stringstream parts(body);
  // Empty parts are refused, so "a//b" fails. Depth counts the parts: with a maximum of 2, "a/b"
  // passes and "a/b/c" does not.
  for (std::string part; std::getline(parts, part, '/');)
    if (part.empty() || part == "." || part == ".." || ++depth > limits.maxDepth) return false;
  // getline yields no empty part after a final slash, so "a//", cut to "a/", gets through the loop
  // and is refused here.
  return body.back() != '/';
}

struct Writer::Impl {
  ZipPtr zip;
  fs::path archive;
  PackOptions options;
  std::string openError;
  // A time of zero or more in the options stamps every entry alike; a negative one means the
  // current time.
  int64_t Now() const { return options.mtime >= 0 ? options.mtime : int64_t(std::time(nullptr)); }
};

Writer::Writer(const fs::path& archive, PackOptions options) : impl_(std::make_unique<Impl>()) {
  impl_->archive = archive;
  impl_->options = std::move(options);
  int code = 0;
  // A constructor has no result to return, so the failure is kept as text and Open hands it out on
  // the next call.
  if (archive.empty())
    impl_->openError = "no archive path";
  else if (impl_->zip.reset(zip_open(archive.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code)); !impl_->zip)
    impl_->openError = "cannot create " + archive.string();
}

// Defined here, where Impl is complete, as its unique_ptr needs. A Writer dropped before Finish
// discards its entries.
Writer::~Writer() = default;

bool Writer::Open(std::string& error) const {
  if (impl_->zip) return true;
  // No archive and no stored error means Finish has already taken the archive, so nothing more can
  // be added.
  return Fail(error, impl_->openError.empty() ? "the archive is finished" : impl_->openError);
}

// Adds the folder's entry, then its files, then its subfolders by recursion. Names begin with
// `parent`, which is empty at the top or ends in a slash. `after` comes once everything below is
// added.
bool Writer::AddFolder(const fs::path& folder, const std::string& parent, const Callbacks& callbacks,
                       std::string& error) {
  if (!Open(error)) return false;
  zip_t* zip = impl_->zip.get();
  Entry entry{parent + folder.filename().string() + "/", false, 0, impl_->Now()};
  if (callbacks.before && !callbacks.before(entry)) return true;  // the folder and all below it
  std::vector<fs::path> files, folders;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(folder, ec))
    (e.is_directory() ? folders : files).push_back(e.path());
  // Checked before the entry is added, so a folder that cannot be listed leaves no entry behind.
  if (ec) return Fail(error, "cannot list " + folder.string() + ": " + ec.message());
  // The folder entry precedes its contents, which unpacking with needFolderEntries depends on.
  zip_int64_t at = zip_dir_add(zip, entry.name.c_str(), ZIP_FL_ENC_UTF_8);
  if (at < 0) return Fail(error, "cannot add " + entry.name);
  zip_file_set_mtime(zip, zip_uint64_t(at), time_t(entry.mtime), 0);
  // Directory listings come in no set order; sorting gives the same entry order for the same tree.
  std::sort(files.begin(), files.end());
  std::sort(folders.begin(), folders.end());
  for (const fs::path& file : files) {
    // Applies to files found inside folders only; a .meta file passed straight to AddFile is
    // added.
    if (impl_->options.skipMeta && file.extension() == ".meta") {
      log::Warn(file.string() + " not to zip");
      continue;
    }
    if (!AddFile(file, entry.name, callbacks, error)) return false;
  }
  for (const fs::path& sub : folders)
    if (!AddFolder(sub, entry.name, callbacks, error)) return false;
  if (callbacks.after) callbacks.after(entry);
  return true;
}

bool Writer::AddFile(const fs::path& file, const std::string& parent, const Callbacks& callbacks,
                     std::string& error) {
  if (!Open(error)) return false;
  zip_t* zip = impl_->zip.get();
  const PackOptions& options = impl_->options;
  std::error_code ec;
  Entry entry{parent + file.filename().string(), true, uint64_t(fs::file_size(file, ec)), impl_->Now()};
  // On failure file_size returns a huge value, so `ec` is checked before the entry reaches a
  // callback.
  if (ec) return Fail(error, "cannot read " + file.string());
  if (callbacks.before && !callbacks.before(entry)) return true;
  zip_source_t* source = zip_source_file(zip, file.c_str(), 0, -1);
  if (!source) return Fail(error, "cannot read " + file.string());
  // On success the archive owns the source; on failure it is still ours and must be freed. The
  // overwrite flag lets a second file of the same name replace the first.
  zip_int64_t at = zip_file_add(zip, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
  if (at < 0) {
    zip_source_free(source);
    return Fail(error, "cannot add " + entry.name);
  }
  zip_set_file_compression(zip, zip_uint64_t(at), ZIP_CM_DEFLATE, zip_uint32_t(options.level));
  zip_file_set_mtime(zip, zip_uint64_t(at), time_t(entry.mtime), 0);
  if (!options.password.empty() &&
      zip_file_set_encryption(zip, zip_uint64_t(at), ZIP_EM_TRAD_PKWARE, options.password.c_str()) != 0)
    return Fail(error, std::string("cannot encrypt ") + entry.name + ": " + zip_strerror(zip));
  // The entry is only registered at this point; its data is read and compressed in Finish.
  if (callbacks.after) callbacks.after(entry);
  return true;
}

bool Writer::Finish(std::string& error) {
  if (!Open(error)) return false;
  // Moving the archive out makes this a one-time step: whatever the result, later calls on this
  // Writer fail in Open.
  ZipPtr zip = std::move(impl_->zip);
  if (zip_get_num_entries(zip.get(), 0) == 0) {
    // libzip writes nothing for an empty archive; an empty archive is still a file.
    zip.reset();
    std::ofstream out(impl_->archive, std::ios::binary | std::ios::trunc);
    // The initialiser sets four bytes and the language fills the others with zero; sizeof is
    // exactly 22, as no terminator is added.
    static const char kEmpty[22] = {'P', 'K', 5, 6};
    out.write(kEmpty, sizeof kEmpty);
    return out ? true : Fail(error, "cannot write " + impl_->archive.string());
  }
  // A failed zip_close leaves the archive allocated, so its error text can still be read and
  // ZipDiscard then frees it.
  if (zip_close(zip.get()) != 0)
    return Fail(error, std::string("cannot write the archive: ") + zip_strerror(zip.get()));
  (void)zip.release();  // zip_close freed it
  return true;
}

// Each item lands at the top of the archive under its own last name: "x/data" becomes "data/". The
// first failure returns without Finish, and the Writer discards what it had collected.
bool Pack(const std::vector<fs::path>& items, const fs::path& archive, const Callbacks& callbacks,
          std::string& error, const PackOptions& options) {
  Writer writer(archive, options);
  if (!writer.Open(error)) return false;
  std::error_code ec;
  for (const fs::path& item : items) {
    bool ok = fs::is_directory(item, ec)      ? writer.AddFolder(item, "", callbacks, error)
              : fs::is_regular_file(item, ec) ? writer.AddFile(item, "", callbacks, error)
                                              : Fail(error, "no file or folder " + item.string());
    if (!ok) return false;
  }
  return writer.Finish(error);
}

bool Unpack(const fs::path& archive, const fs::path& folder, const Callbacks& callbacks, std::string& error,
            const UnpackOptions& options) {
  int code = 0;
  ZipPtr zip(archive.empty() ? nullptr : zip_open(archive.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code));
  if (!zip) {
    zip_error_t zerr;
    zip_error_init_with_code(&zerr, code);
    error = "cannot open " + archive.filename().string() + ": " + zip_error_strerror(&zerr);
    zip_error_fini(&zerr);
    return false;
  }
  return UnpackOpen(zip.get(), folder, callbacks, error, options);
}

bool UnpackMemory(std::string_view bytes, const fs::path& folder, const Callbacks& callbacks,
                  std::string& error, const UnpackOptions& options) {
  if (bytes.empty()) {
    error = "no archive";
    return false;
  }
  zip_error_t zerr;
  zip_error_init(&zerr);
  // The 0 tells libzip not to free the buffer. It reads from `bytes` directly, so they must stay
  // valid until this function returns.
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &zerr);
  ZipPtr zip(source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &zerr) : nullptr);
  if (!zip) {
    // An opened archive owns its source; when opening fails, the source is still ours to free.
    if (source) zip_source_free(source);
    error = std::string("not an archive: ") + zip_error_strerror(&zerr);
    zip_error_fini(&zerr);
    return false;
  }
  zip_error_fini(&zerr);
  return UnpackOpen(zip.get(), folder, callbacks, error, options);
}

}  // namespace wg::zip
