/*
 * Packs files and folders into zip archives and unpacks them again, for two facades that differ in
 * how they join paths and in their callback types. Packing goes through one template, which opens
 * a writer, sends each item through the facade's own file or folder step and finishes the archive.
 * Unpacking hands options and adapted callbacks straight to the engine's unpacker. Both ways end
 * in one report, which logs a pending error and passes the result to the callback before the call
 * returns. No state is kept between calls.
 */
#include "content/zip_helper.h"

#include <filesystem>
#include <string_view>

#include "engine/base/log.h"

namespace wg::content {
namespace fs = std::filesystem;

namespace {

// Turns a facade's callback object into the engine's pair of functions, handing OnPreZip's answer
// back to the writer. The lambdas hold the bare pointer, so the object must outlive the run; a
// null pointer leaves both functions unset.
template <class Callback>
zip::Callbacks PackCallbacks(Callback* callback) {
  zip::Callbacks c;
  if (!callback) return c;
  c.before = [callback](const zip::Entry& e) { return callback->OnPreZip(e); };
  c.after = [callback](const zip::Entry& e) { callback->OnPostZip(e); };
  return c;
}

// The unpacking twin. Both are templates because the callback classes of the two facades have no
// common base.
template <class Callback>
zip::Callbacks UnpackCallbacks(Callback* callback) {
  zip::Callbacks c;
  if (!callback) return c;
  c.before = [callback](const zip::Entry& e) { return callback->OnPreUnzip(e); };
  c.after = [callback](const zip::Entry& e) { callback->OnPostUnzip(e); };
  return c;
}

// A failure is logged where it happened: `error` is empty when a step has logged it already.
template <class Callback>
bool Report(Callback* callback, bool ok, const std::string& where, const std::string& error) {
  if (!ok && !error.empty()) log::Warn(where + error);
  // Called for success and failure alike and after the log line, so a listener can rely on it to
  // learn that the run is over.
  if (callback) callback->OnFinished(ok);
  return ok;
}

// A parent path inside the archive as the writer takes it: empty, or ending in "/".
std::string Below(const std::string& parent) {
  // "" stays "", "a/b" becomes "a/b/", and "a/b/" is left as it is.
  return parent.empty() || parent.back() == '/' ? parent : parent + "/";
}

// One step of Zip: a folder with everything below it, or a file.
template <class Callback>
bool Step(bool folder, const std::string& path, const std::string& parent, zip::Writer& writer,
          Callback* callback, const std::string& where) {
  std::string error;
  zip::Callbacks callbacks = PackCallbacks(callback);
  bool ok = folder ? writer.AddFolder(path, Below(parent), callbacks, error)
                   : writer.AddFile(path, Below(parent), callbacks, error);
  // Logged here because only the bool goes back. ZipItems then finds its own `error` still empty,
  // and Report adds no second line.
  if (!ok) log::Warn(where + error);
  return ok;
}

// Zip of both facades: each item through the facade's own steps, at the top of the archive.
template <class Facade, class Callback>
bool ZipItems(const std::vector<std::string>& items, const std::string& archive,
              const zip::PackOptions& options, Callback* callback, const std::string& where) {
  std::string error;
  zip::Writer writer(archive, options);
  bool ok = writer.Open(error);
  std::error_code ec;
  // The first item that fails ends the loop, and Finish is then skipped. An empty list goes
  // straight from Open to Finish.
  for (size_t i = 0; ok && i < items.size(); ++i) {
    // With an error_code these checks answer false instead of throwing, so an unreadable path ends
    // in the last branch like a missing one.
    if (fs::is_directory(items[i], ec))
      ok = Facade::ZipDirectory(items[i], "", writer, callback);
    else if (fs::is_regular_file(items[i], ec))
      ok = Facade::ZipFile(items[i], "", writer, callback);
    else
      ok = false, error = "no file or folder " + items[i];
  }
  ok = ok && writer.Finish(error);
  return Report(callback, ok, where, error);
}

// The wrapper's output path is text that entry names are appended to: its folder part and the rest.
void SplitOutput(const std::string& output, fs::path& folder, zip::UnpackOptions& options) {
  // Only "/" splits. "out/zoo/" gives the folder "out/zoo/" and no prefix; "out/zoo" gives "out/"
  // and the prefix "zoo", so an entry "a.txt" becomes "out/zooa.txt"; a bare "zoo" gives "." and
  // the prefix "zoo".
  size_t slash = output.find_last_of('/');
  folder = slash == std::string::npos ? fs::path(".") : fs::path(output.substr(0, slash + 1));
  options.namePrefix = slash == std::string::npos ? output : output.substr(slash + 1);
}

// Copies nothing, so the view is valid only while the caller's bytes are.
std::string_view View(std::span<const std::byte> bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace

bool ZipWrapper::Zip(const std::vector<std::string>& items, const std::string& archive,
                     const std::string& password, ZipCallback* callback) {
  zip::PackOptions options;
  options.password = password;
  // The option drops ".meta" files without help from the callback; ZipHelper::Zip does not set it
  // and leaves such filtering to OnPreZip.
  options.skipMeta = true;
  return ZipItems<ZipWrapper>(items, archive, options, callback, "[ZipUtility.Zip]: ");
}

bool ZipWrapper::ZipFile(const std::string& filePathName, const std::string& parentRelPath,
                         zip::Writer& writer, ZipCallback* callback) {
  return Step(false, filePathName, parentRelPath, writer, callback, "[ZipUtility.ZipFile]: ");
}

bool ZipWrapper::ZipDirectory(const std::string& path, const std::string& parentRelPath, zip::Writer& writer,
                              ZipCallback* callback) {
  return Step(true, path, parentRelPath, writer, callback, "[ZipUtility.ZipDirectory]: ");
}

bool ZipWrapper::UnzipFile(const std::string& archive, const std::string& output, const std::string& password,
                           UnzipCallback* callback, const zip::UnpackLimits& limits) {
  // Preset for an empty path: the && below then stops before Unpack runs, and Report logs this
  // text. Otherwise Unpack receives the same string for its own errors.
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
  // Only the output path is checked here; an empty span still goes to UnpackMemory, whose answer
  // decides the result.
  bool ok =
      !output.empty() && zip::UnpackMemory(View(bytes), folder, UnpackCallbacks(callback), error, options);
  return Report(callback, ok, "[ZipUtility.UnzipFile]: ", error);
}

bool ZipHelper::Zip(const std::vector<std::string>& items, const std::string& archive,
                    const std::string& password, ZipCallback* callback, int level) {
  zip::PackOptions options;
  options.password = password;
  options.level = level;
  return ZipItems<ZipHelper>(items, archive, options, callback, "[ZipDirectory]: ");
}

bool ZipHelper::ZipFile(const std::string& filePathName, const std::string& parentRelPath,
                        zip::Writer& writer, ZipCallback* callback) {
  return Step(false, filePathName, parentRelPath, writer, callback, "[ZipUtility.ZipFile]: ");
}

bool ZipHelper::ZipDirectory(const std::string& path, const std::string& parentRelPath, zip::Writer& writer,
                             ZipCallback* callback) {
  return Step(true, path, parentRelPath, writer, callback, "[ZipDirectory]: ");
}

// The output is taken as a folder path and no prefix is set, so "out/zoo" and "out/zoo/" both
// unpack into the folder zoo, unlike in ZipWrapper.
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
  // "data\Zoo\" becomes "data/Zoo/", then "data/Zoo", and the result is "Zoo/". Without dropping
  // the trailing slashes the search below would find the last one and leave no name.
  for (char& c : path)
    if (c == '\\') c = '/';
  while (!path.empty() && path.back() == '/') path.pop_back();
  size_t slash = path.find_last_of('/');
  return (slash == std::string::npos ? path : path.substr(slash + 1)) + "/";
}

}  // namespace wg::content
