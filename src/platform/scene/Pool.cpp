/*
 * Hands out reusable objects, keeping one list of Refs per variant, at that variant's index.
 * Taking draws a variant by weight, reuses an inactive object from its list, and spawns another
 * through Grow when none is free and the pool may grow. Nothing records who holds an object:
 * IsFree reads the active flag afresh, so one handed out inactive counts as free until it is
 * switched on. Destroyed objects stay in the lists as null Refs until Grow or ForgetDestroyed
 * drops them.
 */
#include "platform/scene/Pool.h"

#include <stdexcept>

#include "platform/base/PerRun.h"
#include "platform/base/Random.h"

namespace wardsim {
namespace {

PerRun<int> spawnedCount;

bool IsFree(const Ref<Object>& object) { return object && !object->IsActiveSelf(); }

// Needs at least one variant. A lone variant uses up no random number. With weights 1 and 3, a
// draw of 1 picks index 0, and a draw of 2 leaves 1 over, so index 1.
size_t DrawVariant(const std::vector<Pool::Variant>& variants) {
    if (variants.size() == 1) return 0;
    int total = 0;
    for (const Pool::Variant& variant : variants) total += variant.weight;
    size_t index = 0;
    for (int rest = Random::Rules().Between(1, std::max(total, 1)); index + 1 < variants.size(); index++) {
        rest -= variants[index].weight;
        if (rest <= 0) break;
    }
    return index;
}

}  // namespace

Pool::Pool(Settings poolSettings) : settings(std::move(poolSettings)) {
    if (!settings.name) settings.name = settings.source.name;
    if (settings.variants.empty() && settings.source) settings.variants.push_back({settings.source});
    objects.resize(settings.variants.size());
    // Five objects over two variants come out as three and two.
    for (int i = 0; i < settings.initialSize && !objects.empty(); i++) Grow(i % objects.size());
}

Object& Pool::Take() {
    Object& object = TakeInactive();
    object.SetActive(true);
    return object;
}

Object& Pool::TakeInactive() {
    if (!CanTake()) throw std::runtime_error("The pool \"" + settings.name.Text() + "\" has nothing to give");
    // A growing pool stays with the drawn variant. A fixed one tries the next, wrapping round, and
    // stops because CanTake has found a free object somewhere.
    for (size_t variant = DrawVariant(settings.variants);; variant = (variant + 1) % objects.size()) {
        if (const auto free = std::ranges::find_if(objects[variant], IsFree); free != objects[variant].end()) {
            (*free)->BeginNewLife();
            return **free;
        }
        if (settings.grows) return Grow(variant);
    }
}

bool Pool::CanTake() const {
    return std::ranges::any_of(
        objects, [this](const auto& list) { return settings.grows || std::ranges::any_of(list, IsFree); });
}

Object& Pool::Grow(size_t variant) {
    ForgetDestroyed();
    Object& object = Spawn(settings.variants[variant].source, settings.container);
    objects[variant].emplace_back(object);
    return object;
}

void Pool::ReturnAll(bool resetParents) {
    for (const auto& list : objects) {
        for (size_t i = 0; i < list.size(); i++) {  // by index: a callback may make the pool grow
            Object* object = list[i];
            if (!object) continue;
            object->SetActive(false);
            if (resetParents) object->SetParentKeepingLocal(settings.container);
        }
    }
}

void Pool::ForgetDestroyed() {
    for (auto& list : objects) std::erase_if(list, [](const Ref<Object>& object) { return !object; });
}

size_t Pool::Size() const {
    size_t size = 0;
    for (const auto& list : objects) size += std::ranges::count_if(list, &Ref<Object>::Get);
    return size;
}

int Pool::SpawnedCount() { return *spawnedCount; }

Object& Pool::Spawn(const Template& source, Object* parent) {
    ++*spawnedCount;
    return source.InstantiateInactive(parent);
}

}  // namespace wardsim
