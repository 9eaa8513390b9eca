/*
 * Turns the cosmetics XML into priced items and a list of starter items. The first kind or
 * document it cannot use throws, so a caller never gets half a catalog.
 */
#include "server/accounts/catalog.h"

#include <pugixml.hpp>

#include "server/unusable_file.h"

namespace server {

Catalog LoadCatalog(const std::filesystem::path& cosmeticsFile) {
  const auto unusable = [&](std::string why) { return UnusableFile(cosmeticsFile, std::move(why)); };
  pugi::xml_document document;
  if (const auto parsed = document.load_file(cosmeticsFile.c_str()); !parsed) throw unusable(parsed.description());

  Catalog catalog;
  for (const auto kind : document.child("cosmetics").children("kind")) {
    const std::string itemClass = kind.attribute("class").value();
    const int price = kind.attribute("price").as_int();
    // A missing or unreadable price reads as 0 and is caught here too.
    if (itemClass.empty() || price <= 0) throw unusable("a kind needs a class and a price");
    int index = 0;
    for (const auto item : kind.children("item")) {
      // Ids count from 0 within a kind, so the third item of class "Hat" is "Hat_2", and
      // reordering the file changes ids.
      const std::string id = fmt::format("{}_{}", itemClass, index++);
      catalog.items.push_back({id, itemClass, item.attribute("name").value(), {{net::crownsCode, price}}});
      if (item.attribute("starter").as_bool()) catalog.starterItems.push_back({id, itemClass});
    }
  }
  if (catalog.items.empty()) throw unusable("it lists no cosmetics");
  return catalog;
}

}  // namespace server
