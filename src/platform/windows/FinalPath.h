// The file a path leads to after its symbolic links and junctions, as Windows names it.
#pragma once

#include <filesystem>
#include <optional>

// Nothing when the file cannot be opened (it does not exist, or its link leads nowhere).
std::optional<std::filesystem::path> FinalPathOf(const std::filesystem::path& path);
