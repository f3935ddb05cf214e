#include "content/zip_helper.h"

#include <filesystem>
#include <string_view>

#include "engine/base/log.h"

namespace wg::content {
namespace fs = std::filesystem;

namespace {

template <class Callback>
zip::Callbacks PackCallbacks(Callback* callback) {
  zip::Callbacks c;
  if (!callback) return c;
  c.before = [callback](const zip::Entry& e) { return callback->OnPreZip(e); };
  c.after = [callback](const zip::Entry& e) { callback->OnPostZip(e); };
  return c;
}

template <class Callback>
zip::Callbacks UnpackCallbacks(Callback* callback) {
  zip::Callbacks c;
  if (!callback) return c;
  c.before = [callback](const zip::Entry& e) { return callback->OnPreUnzip(e); };
  c.after = [callback](const zip::Entry& e) { callback->OnPostUnzip(e); };
  return c;
}

template <class Callback>
bool Report(Callback* callback, bool ok, const std::string& where, const std::string& error) {
  if (!ok) log::Warn(where + error);
  if (callback) callback->OnFinished(ok);
  return ok;
}

// The wrapper's output path is text that entry names are appended to: its folder part and the rest.
void SplitOutput(const std::string& output, fs::path& folder, zip::UnpackOptions& options) {
  size_t slash = output.find_last_of('/');
  folder = slash == std::string::npos ? fs::path(".") : fs::path(output.substr(0, slash + 1));
  options.namePrefix = slash == std::string::npos ? output : output.substr(slash + 1);
}

std::vector<fs::path> Paths(const std::vector<std::string>& items) {
  return {items.begin(), items.end()};
}

std::string_view View(std::span<const std::byte> bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace

bool ZipWrapper::Zip(const std::vector<std::string>& items, const std::string& archive,
                     const std::string& password, ZipCallback* callback) {
  std::string error;
  zip::PackOptions options;
  options.password = password;
  options.skipMeta = true;
  bool ok = !archive.empty() && zip::Pack(Paths(items), archive, PackCallbacks(callback), error, options);
  return Report(callback, ok, "[ZipUtility.Zip]: ", archive.empty() ? "no archive path" : error);
}

bool ZipWrapper::UnzipFile(const std::string& archive, const std::string& output, const std::string& password,
                           UnzipCallback* callback, const zip::UnpackLimits& limits) {
  std::string error = "no archive or no output path";
  zip::UnpackOptions options;
  options.password = password;
  options.limits = limits;
  fs::path folder;
  SplitOutput(output, folder, options);
  bool ok = !archive.empty() && !output.empty() &&
            zip::Unpack(archive, folder, UnpackCallbacks(callback), error, options);
  return Report(callback, ok, "[ZipUtility.UnzipFile]: ", error);
}

bool ZipWrapper::UnzipBytes(std::span<const std::byte> bytes, const std::string& output,
                            const std::string& password, UnzipCallback* callback) {
  std::string error = "no archive or no output path";
  zip::UnpackOptions options;
  options.password = password;
  fs::path folder;
  SplitOutput(output, folder, options);
  bool ok =
      !output.empty() && zip::UnpackMemory(View(bytes), folder, UnpackCallbacks(callback), error, options);
  return Report(callback, ok, "[ZipUtility.UnzipFile]: ", error);
}

bool ZipHelper::Zip(const std::vector<std::string>& items, const std::string& archive,
                    const std::string& password, ZipCallback* callback, int level) {
  std::string error = "no archive path";
  zip::PackOptions options;
  options.password = password;
  options.level = level;
  bool ok = !archive.empty() && zip::Pack(Paths(items), archive, PackCallbacks(callback), error, options);
  return Report(callback, ok, "[ZipDirectory]: ", error);
}

bool ZipHelper::UnzipFile(const std::string& archive, const std::string& output, const std::string& password,
                          UnzipCallback* callback) {
  std::string error = "no archive or no output path";
  zip::UnpackOptions options;
  options.password = password;
  bool ok = !archive.empty() && !output.empty() &&
            zip::Unpack(archive, output, UnpackCallbacks(callback), error, options);
  return Report(callback, ok, "[UnzipFile]: ", error);
}

bool ZipHelper::UnzipBytes(std::span<const std::byte> bytes, const std::string& output,
                           const std::string& password, UnzipCallback* callback) {
  std::string error = "no output path";
  zip::UnpackOptions options;
  options.password = password;
  bool ok =
      !output.empty() && zip::UnpackMemory(View(bytes), output, UnpackCallbacks(callback), error, options);
  return Report(callback, ok, "[UnzipFile]: ", error);
}

std::string ZipHelper::GetDirName(const std::string& folder) {
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return "";
  std::string path = folder;
  for (char& c : path)
    if (c == '\\') c = '/';
  while (!path.empty() && path.back() == '/') path.pop_back();
  size_t slash = path.find_last_of('/');
  return (slash == std::string::npos ? path : path.substr(slash + 1)) + "/";
}

}  // namespace wg::content
