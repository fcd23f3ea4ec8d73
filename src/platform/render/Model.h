// Shows a model at its object. Each named part is a child object that can be moved, switched and given children; this
// one component draws them all, so SetEnabled and the colours hold for the whole model. It does no work of its own:
// with no renderer it is only a record.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/render/ModelData.h"
#include "platform/scene/Component.h"
#include "platform/scene/LiveList.h"

namespace wardsim {

class Model final : public Component, public LiveList<Model> {
public:
    // An unknown name is reported once, and shows nothing.
    static Model& Attach(Object& object, Name model);
    static Model& Attach(Object& object, std::shared_ptr<const ModelData> data);

    Object* FindPart(Name part) const;
    Object& Part(Name part) const;  // a missing one is reported once, and made as an empty child

    void SetMaterial(Name name);  // the empty name restores the model's own colours
    Name GetMaterial() const { return materialName; }
    void SetSlot(Name slot, Color color);

    bool castsShadow = true;

    // The rest is the renderer's.
    struct Piece {
        Ref<Object> object;
        const ModelPart* part = nullptr;

        // What was last seen of it, and its place in the static buffer.
        uint32_t poseVersion = 0;
        uint32_t lookVersion = 0;
        Vec3 centre{0};
        Vec3 extent{0};
        int stillFrames = 0;
        uint32_t mergedAt = 0;
        uint32_t mergedGeneration = 0;
        bool mergedIsCurrent = false;
    };

    const ModelData& GetData() const { return *data; }
    const std::shared_ptr<const ModelData>& SharedData() const { return data; }
    std::span<Piece> Pieces() { return pieces; }
    uint32_t LookVersion() const { return lookVersion; }
    Color Resolve(const Paint& paint) const;
    bool Glows() const { return material && material->glow; }

private:
    void OnEnable() override { JoinLiveList(); }
    void OnDisable() override { LeaveLiveList(); }

    Name modelName;
    std::shared_ptr<const ModelData> data;
    std::vector<Piece> pieces;  // one for each of the data's parts
    Name materialName;
    const Material* material = nullptr;
    Slots slots;
    uint32_t lookVersion = 1;
};

}  // namespace wardsim
