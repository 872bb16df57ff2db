#include "home/surfaces/decor_piece.h"

#include "items/model/item_base.h"
#include "platform/core/text.h"

namespace rozized {

std::string IDecorPiece::CatalogueId(const ItemBase& item) {
    // As many characters of a template's name as tell decor apart.
    constexpr std::size_t kCatalogueIdLength = 8;
    const std::string& source = item.GetEntity().TemplateName();
    if (!dynamic_cast<const IDecorPiece*>(&item) || source.empty()) return item.GetOriginalItemID();
    return std::string(engine::Utf16Prefix(source, kCatalogueIdLength));
}

}  // namespace rozized
