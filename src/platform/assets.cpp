/*
 * Keeps one asset root for the whole program, "assets" in the working directory until SetRoot
 * replaces it.
 */
#include "platform/assets.h"

namespace rift::Assets {
namespace {
std::filesystem::path& Stored() {
  static std::filesystem::path root = "assets";
  return root;
}
}  // namespace

void SetRoot(std::filesystem::path root) { Stored() = std::move(root); }
const std::filesystem::path& Root() { return Stored(); }
// An absolute argument replaces the root instead of being appended.
std::filesystem::path Path(const std::filesystem::path& relative) { return Stored() / relative; }

}  // namespace rift::Assets
