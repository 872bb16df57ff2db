#pragma once

namespace engine {
class Rig;
}

namespace rozized {

class ItemBaseSO;

/// The rig that every wardrobe entry is drawn for.
const engine::Rig& AvatarRig();

/// Lays out the entry's icon and its shape as a loose item from where its pictures lie on the rig at rest.
void LayOutItem(ItemBaseSO& item);

}  // namespace rozized
