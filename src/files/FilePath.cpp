// Path texts split and joined at the platform's separators.
#include "files/FileSystem.h"

namespace {

#ifdef _WIN32
constexpr std::string_view kSeparators = "\\/";
constexpr char kSeparator = '\\';
#else
constexpr std::string_view kSeparators = "/";
constexpr char kSeparator = '/';
#endif

// Where the last part starts.
std::size_t LastPartStart(std::string_view path) {
  const std::size_t separator = path.find_last_of(kSeparators);
  // Without a separator the whole text is the name, so it starts at 0. A path ending in a
  // separator, such as "a/b/", gives its own length, hence an empty last part.
  return separator == std::string_view::npos ? 0 : separator + 1;
}

// A separator right after the root ("/", "C:\") belongs to the folder.
bool IsRootSeparator(std::string_view path, std::size_t separator) {
#ifdef _WIN32
  // An index of 2 means there are at least three characters, so path[1] can be read. "C:" alone
  // would mean the current folder of that drive, not its root.
  if (separator == 2 && path[1] == ':') return true;
#endif
  (void)path;
  return separator == 0;
}

}  // namespace

std::string FileNameOf(std::string_view path) { return std::string(path.substr(LastPartStart(path))); }

std::string FolderOf(std::string_view path) {
  const std::size_t separator = path.find_last_of(kSeparators);
  if (separator == std::string_view::npos) return {};
  // For "/list.txt" the separator is at 0; cutting there would leave an empty text, which stands
  // for a name without a folder.
  return std::string(path.substr(0, IsRootSeparator(path, separator) ? separator + 1 : separator));
}

std::string JoinPath(std::string_view folder, std::string_view name) {
  std::string path(folder);
  // An empty folder gets no separator, since "/name" would point to the root instead of the
  // current folder.
  if (!path.empty() && kSeparators.find(path.back()) == std::string_view::npos) path += kSeparator;
  path += name;
  return path;
}

std::string_view ExtensionOf(std::string_view path) {
  const std::string_view name = path.substr(LastPartStart(path));
  // The last dot of ".." is at 1, so without this test the parent folder would seem to have the
  // extension ".".
  if (name == "..") return {};
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos || dot == 0) return {};
  return name.substr(dot);
}

std::string ReplaceExtension(std::string_view path, std::string_view extension) {
  // The extension is the tail of path, so its length is all that has to go. "a.b/list" has none
  // and simply gains the new one.
  std::string result(path.substr(0, path.size() - ExtensionOf(path).size()));
  result += extension;
  return result;
}
