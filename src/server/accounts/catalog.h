// The cosmetics on sale, read once from the game's own file.
#pragma once

#include <filesystem>
#include <vector>

#include "net/backend_types.h"

namespace server {

struct Catalog {
  std::vector<net::CatalogItem> items;
  std::vector<net::InventoryItem> starterItems;
};

/// Throws `std::runtime_error`, with a line for the user.
Catalog LoadCatalog(const std::filesystem::path& cosmeticsFile);

}  // namespace server
