/*
 * Builds the tree of objects for a model's parts and answers what colour each paint has now.
 * Attach makes one piece for each part, in the same order, and SetMaterial and SetSlot raise
 * lookVersion, by which ModelBatcher sees that its kept colours are out of date.
 */
#include "platform/render/Model.h"

#include "platform/base/UnknownAssets.h"
#include "platform/render/ModelLibrary.h"

namespace wardsim {

Model& Model::Attach(Object& object, Name model) {
    Model& attached = Attach(object, ModelLibrary::ModelOrEmpty(model));
    attached.modelName = model;
    return attached;
}

Model& Model::Attach(Object& object, std::shared_ptr<const ModelData> data) {
    auto& model = object.Add<Model>();
    model.data = std::move(data);
    model.pieces.reserve(model.data->parts.size());
    for (const ModelPart& part : model.data->parts) {
        Object* holder = &object;
        if (part.parent >= 0) {
            // A parent is looked up among the pieces made so far, so it must come before its
            // children in the data.
            holder = &model.pieces[part.parent].object->AddChild(part.name, part.position);
            holder->SetLocalRotation(part.rotation);
            holder->SetLocalScale(part.scale);
            holder->SetActive(!part.hidden);
        }
        model.pieces.push_back({.object = holder, .part = &part});
    }
    return model;
}

Object* Model::FindPart(Name part) const {
    for (const Piece& piece : pieces) {
        if (piece.part->name == part) return piece.object;
    }
    return nullptr;
}

Object& Model::Part(Name part) const {
    if (Object* found = FindPart(part)) return *found;
    UnknownAssets::Report("model part", modelName.Text() + "/" + part.Text());
    Object* standIn = GetObject().FindDescendant(part);
    return standIn ? *standIn : GetObject().AddChild(part);
}

void Model::SetMaterial(Name name) {
    // Raising the version for an unchanged material would make still pieces count as changed and
    // be lit again.
    if (name == materialName) return;
    materialName = name;
    material = ModelLibrary::Get().FindMaterial(name);
    if (name && !material) UnknownAssets::Report("material", name);
    lookVersion++;
}

void Model::SetSlot(Name slot, Color color) {
    slots.Set(slot, color);
    lookVersion++;
}

Color Model::Resolve(const Paint& paint) const {
    Color color = paint.color;
    if (paint.slot) {
        const Color* filled = slots.Find(paint.slot);
        // The model's own slots win over the material's, and those over the data's default.
        // Greying and tinting come last and leave alpha alone.
        if (!filled && material) filled = material->slots.Find(paint.slot);
        color = Paint::Shade(filled ? *filled : data->DefaultColor(paint), paint.shade);
    }
    if (material) {
        const float brightness = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
        color = Lerp(color, Color{brightness, brightness, brightness, color.a}, material->grey);
        color = Lerp(color, material->tint.WithAlpha(color.a), material->amount);
    }
    return color;
}

}  // namespace wardsim
