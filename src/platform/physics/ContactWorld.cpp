/*
 * Each step brings the bodies up to date, lists the pairs that touch and tells the objects what
 * changed, in that order, since each stage reads what the one before it left. Serials only grow,
 * so `bodies` and the pair lists stay sorted, and a collider that is disabled and enabled again
 * counts as a new one. Between steps Add only appends, so the indices behind the grid stay right
 * for ForEachCharacterNear. Raycast measures the shapes afresh instead of relying on the last
 * step.
 */
#include "platform/physics/ContactWorld.h"

#include <algorithm>

#include "platform/base/PerRun.h"

namespace wardsim {
namespace {

// A character that moves further than this in one step was put there, and touches nothing on the way.
constexpr float kLongestSweep = 6;
constexpr float kSweepSpacing = 0.4f;

PerRun<ContactWorld> world;

// An object is part of itself, so FindPairs leaves out a character's own triggers, whether on it
// or below it.
bool IsPartOf(const Object& part, const Object& whole) {
    for (const Object* object = &part; object; object = object->Parent()) {
        if (object == &whole) return true;
    }
    return false;
}

}  // namespace

void Physics::Step() { world->Step(); }

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance) {
    // Volume::Cast needs a unit direction, and its distances are then in world units.
    return world->Raycast({ray.origin, Normalised(ray.direction)}, maxDistance);
}

void Physics::ForEachCharacterNear(Vec3 point, float reach, const Function<void(Collider&)>& visit) {
    world->ForEachCharacterNear(point, reach, visit);
}

ContactWorld& ContactWorld::Current() { return *world; }

void ContactWorld::Add(Collider& collider) {
    collider.serial = ++lastSerial;
    collider.reshaped = true;
    bodies.push_back({{collider, collider.serial}, 0, 0, {}, Volume(collider)});
}

void ContactWorld::Step() {
    RefreshBodies();
    FindPairs();
    SendContacts();
}

void ContactWorld::RefreshBodies() {
    std::erase_if(bodies, [](const Body& body) { return !body.IsCurrent(); });
    characters.clear();
    grid.Clear();
    characterReach = 0;
    for (size_t i = 0; i < bodies.size(); i++) {
        Body& body = bodies[i];
        Collider& collider = *body.collider;
        // The volume from Add may predate the final placing, so motion counts only from the second
        // step.
        body.steps = std::min(body.steps + 1, 2);
        body.motion = {};
        const uint32_t poseVersion = collider.GetObject().PoseVersion();
        if (collider.reshaped || poseVersion != body.poseVersion) {
            const Vec3 before = body.volume.centre;
            body.volume = Volume(collider);
            body.poseVersion = poseVersion;
            collider.reshaped = false;
            const Vec3 motion = body.volume.centre - before;
            if (collider.isCharacter && body.steps > 1 && glm::length(motion) < kLongestSweep) body.motion = motion;
        }
        if (!collider.isCharacter) continue;
        characters.push_back(static_cast<int>(i));
        grid.Add(OnPlan(body.volume.centre));
        // The grid holds centres alone, so searches widen by this much to find a character by its
        // edge or along its path.
        characterReach = std::max(characterReach, body.volume.radius + glm::length(body.motion));
    }
    grid.Sort();
}

void ContactWorld::FindPairs() {
    pairs.swap(lastPairs);
    pairs.clear();
    for (const Body& trigger : bodies) {
        const Collider& collider = *trigger.collider;
        if (!collider.isTrigger && !collider.isCharacter) continue;
        const Vec2 centre = OnPlan(trigger.volume.centre);
        const Vec2 reach = trigger.volume.reach + (characterReach + glm::length(trigger.motion));
        const auto first = static_cast<std::ptrdiff_t>(pairs.size());
        grid.ForEachIn({centre - reach, centre + reach}, [&](int index) {
            const Body& character = bodies[characters[index]];
            // Of two characters, the one with the lower serial plays the trigger: 3 and 7 meet
            // only as (3, 7). This also keeps a character from meeting itself.
            if (collider.isCharacter && character.serial <= trigger.serial) return;  // each pair once
            if (!trigger.volume.Touches(character.volume) && !PassedThrough(trigger, character)) return;
            if (!IsPartOf(collider.GetObject(), character.collider->GetObject())) pairs.push_back({trigger, character});
        });
        // The grid visits by row, not by serial. Sorting each run sorts the whole list, as
        // triggers come in serial order; the merge in SendContacts and the binary search in
        // PassedThrough depend on that.
        std::sort(pairs.begin() + first, pairs.end());
    }
}

// Only a pair that was apart is swept, or every exit would come a step late.
bool ContactWorld::PassedThrough(const Body& trigger, const Body& character) const {
    const Vec3 motion = character.motion - trigger.motion;
    if (trigger.steps < 2 || character.steps < 2 || LengthSquared(motion) < kSweepSpacing * kSweepSpacing) return false;
    // A motion of 1 gives 3 samples, so it looks 1/3 and 2/3 of the way back. FindPairs has
    // already tested the end position.
    const int samples = static_cast<int>(glm::length(motion) / kSweepSpacing) + 1;
    for (int i = 1; i < samples; i++) {
        if (trigger.volume.Touches(character.volume, motion * (-static_cast<float>(i) / static_cast<float>(samples)))) {
            return !std::binary_search(lastPairs.begin(), lastPairs.end(), Pair{trigger, character});
        }
    }
    return false;
}

// Any callback may switch colliders on or off, so each pair is checked again just before its turn.
void ContactWorld::SendContacts() {
    auto pair = pairs.begin();
    for (const Pair& last : lastPairs) {
        // A pair whose Enter was never sent gets no Exit.
        if (!last.entered) continue;
        while (pair != pairs.end() && *pair < last) ++pair;
        if (pair != pairs.end() && pair->Key() == last.Key()) {
            pair->entered = true;
        } else {
            // Sent without asking IsCurrent, so that disabling a collider still ends its contacts.
            last.Send(SceneGraph::Contact::Exit);
        }
    }
    for (Pair& fresh : pairs) {
        if (fresh.entered || !fresh.IsCurrent()) continue;
        fresh.entered = true;
        fresh.Send(SceneGraph::Contact::Enter);
    }
    for (const Pair& touching : pairs) {
        if (touching.IsCurrent()) touching.Send(SceneGraph::Contact::Stay);
    }
}

void ContactWorld::Pair::Send(SceneGraph::Contact contact) const {
    if (!trigger.collider || !character.collider) return;
    SceneGraph::SendContact(trigger.collider->GetObject(), contact, *character.collider);
    SceneGraph::SendContact(character.collider->GetObject(), contact, *trigger.collider);
}

std::optional<RaycastHit> ContactWorld::Raycast(const Ray& ray, float maxDistance) const {
    std::optional<RaycastHit> hit;
    for (const Body& body : bodies) {
        if (!body.IsCurrent()) continue;
        const Collider& collider = *body.collider;
        if (collider.isCharacter || (collider.isTrigger && !collider.Tag())) continue;
        const Volume volume(collider);
        // A box of no size could still be hit by a ray straight through its centre.
        if (volume.radius == 0 && volume.halfSize == Vec3(0)) continue;
        const std::optional<float> distance = volume.Cast(ray);
        if (distance && *distance < maxDistance) {
            // Lowering the limit at each hit leaves the nearest one. At equal distances the
            // collider enabled first wins.
            maxDistance = *distance;
            hit = RaycastHit{body.collider, ray.origin + ray.direction * *distance, *distance};
        }
    }
    return hit;
}

// Searches a square around the positions of the last step, so it can visit characters beyond
// `reach`, and the caller must measure for itself. With reach 3 and characterReach 1.5 the square
// is 9 wide.
void ContactWorld::ForEachCharacterNear(Vec3 point, float reach, const Function<void(Collider&)>& visit) const {
    reach += characterReach;
    grid.ForEachIn({OnPlan(point) - reach, OnPlan(point) + reach}, [&](int index) {
        const Body& body = bodies[characters[index]];
        if (body.IsCurrent()) visit(*body.collider);
    });
}

}  // namespace wardsim
