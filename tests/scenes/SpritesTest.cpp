/*
 * Boots the game and checks that each sprite named by an image, by a text's icon or by an item
 * type exists.
 */
#include "platform/ui/Sprites.h"

#include "core/Item.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/GameTest.h"

namespace wardsim {
namespace {

using SpritesTest = GameTest;

TEST_F(SpritesTest, EverySpriteThatTheScenesOrItemsNameExists) {
    Boot();
    std::vector<Name> used;
    for (const Image* image : Scenes::FindAll<Image>()) used.push_back(image->sprite);
    for (const Text* text : Scenes::FindAll<Text>()) used.push_back(text->icon);
    for (const std::string_view type : Item::kTypeNames) used.emplace_back("icon/" + std::string(type));
    // An empty name means no sprite and passes; the failure message gives the name that is
    // missing.
    for (const Name sprite : used) EXPECT_TRUE(!sprite || Sprites::Exists(sprite)) << sprite.Text();
}

}  // namespace
}  // namespace wardsim
