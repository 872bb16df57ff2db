#pragma once

namespace rozized {

class ItemBase;
class ItemDraggable;

/// A tool that is still in the finger when it makes something is put down in front of what it made: lifted above
/// the finger, it would otherwise come to rest a little further back, and so behind it.
void KeepMakerInFront(ItemBase* maker, ItemDraggable& made);

}  // namespace rozized
