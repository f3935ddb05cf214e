#pragma once
// Two facades over the engine's zip archives with per-entry callbacks. ZipWrapper joins the output path and
// an entry's name as text (so its callers pass a folder ending in "/") and leaves ".meta" files out of
// folders; ZipHelper joins them as paths. Every run ends with one OnFinished report, also when the archive is
// missing or damaged.
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/zip_archive.h"

namespace wg::content {

class ZipWrapper {
 public:
  class ZipCallback {
   public:
    virtual ~ZipCallback() = default;
    virtual bool OnPreZip(const zip::Entry& /*entry*/) { return true; }
    virtual void OnPostZip(const zip::Entry& /*entry*/) {}
    virtual void OnFinished(bool /*result*/) {}
  };
  class UnzipCallback {
   public:
    virtual ~UnzipCallback() = default;
    virtual bool OnPreUnzip(const zip::Entry& /*entry*/) { return true; }
    virtual void OnPostUnzip(const zip::Entry& /*entry*/) {}
    virtual void OnFinished(bool /*result*/) {}
  };
  // Callbacks may be null.
  static bool Zip(const std::vector<std::string>& items, const std::string& archive,
                  const std::string& password, ZipCallback* callback);
  static bool UnzipFile(const std::string& archive, const std::string& output, const std::string& password,
                        UnzipCallback* callback, const zip::UnpackLimits& limits = {});
  static bool UnzipBytes(std::span<const std::byte> bytes, const std::string& output,
                         const std::string& password, UnzipCallback* callback);
  // The steps of Zip: a file, or a folder with everything below it, under `parentRelPath` inside the archive
  // ("" for the top, "a/b" below folders). False, and logged, when it cannot be read or written.
  static bool ZipFile(const std::string& filePathName, const std::string& parentRelPath, zip::Writer& writer,
                      ZipCallback* callback);
  static bool ZipDirectory(const std::string& path, const std::string& parentRelPath, zip::Writer& writer,
                           ZipCallback* callback);
};

class ZipHelper {
 public:
  class ZipCallback {
   public:
    virtual bool OnPreZip(const zip::Entry& entry) = 0;
    virtual void OnPostZip(const zip::Entry& entry) = 0;
    virtual void OnFinished(bool result) = 0;

   protected:
    ~ZipCallback() = default;
  };
  class UnzipCallback {
   public:
    virtual bool OnPreUnzip(const zip::Entry& entry) = 0;
    virtual void OnPostUnzip(const zip::Entry& entry) = 0;
    virtual void OnFinished(bool result) = 0;

   protected:
    ~UnzipCallback() = default;
  };
  static bool Zip(const std::vector<std::string>& items, const std::string& archive,
                  const std::string& password, ZipCallback* callback, int level);
  static bool UnzipFile(const std::string& archive, const std::string& output, const std::string& password,
                        UnzipCallback* callback);
  static bool UnzipBytes(std::span<const std::byte> bytes, const std::string& output,
                         const std::string& password, UnzipCallback* callback);
  // The steps of Zip, as the wrapper's; here a parent path below a folder already ends in "/".
  static bool ZipFile(const std::string& filePathName, const std::string& parentRelPath, zip::Writer& writer,
                      ZipCallback* callback);
  static bool ZipDirectory(const std::string& path, const std::string& parentRelPath, zip::Writer& writer,
                           ZipCallback* callback);
  // The folder's own name + "/"; empty when the path is not a folder.
  static std::string GetDirName(const std::string& folder);
};

}  // namespace wg::content
