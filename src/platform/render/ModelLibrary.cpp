/*
 * Turns the records of the model and material folders into tables that are looked up by a name's
 * id. The constructor stores the materials, gathers all model records, then reads each model
 * through Assembly, which calls back for the models it uses so that those are finished first. The
 * tables stay unchanged after that. Recoloured copies come later, into a separate map behind a
 * mutex, and FindModel looks there only when the table has nothing.
 */
#include "platform/render/ModelLibrary.h"

#include <fmt/core.h>

#include <unordered_set>

#include "platform/base/Assets.h"
#include "platform/base/UnknownAssets.h"
#include "platform/render/ShapeReader.h"

namespace wardsim {
namespace {

void ReadSlots(const Data& record, Slots& slots) {
    for (const auto& [slot, color] : record.MembersOf("slots")) slots.Set(slot, ReadShadedColor(color));
}

Material ReadMaterial(const Data& record) {
    record.AllowOnly({"slots", "grey", "tint", "amount", "glow"});
    Material material;
    ReadSlots(record, material.slots);
    material.grey = record.Get("grey", 0.0f);
    // An amount without a tint is accepted but not read, so it stays 0.
    if (record.Has("tint")) {
        material.tint = ReadShadedColor(record["tint"]);
        material.amount = record.Get("amount", 1.0f);
    }
    material.glow = record.Get("glow", false);
    return material;
}

// Puts one model together from its record and the models that it extends.
class Assembly {
public:
    explicit Assembly(ModelFinder findModel) : findModel(std::move(findModel)) {}

    // Moves the model out at the end, so an Assembly serves for one record.
    ModelData Read(const Data& record) {
        record.AllowOnly({"extends", "slots", "shapes", "parts", "at", "turn", "scale", "picture"});
        ReadContents(record, 0);
        // Extended models have set their slots by now, so the record's own colours must come after
        // them to win.
        ReadSlots(record, model.slots);
        MoveAll(record);
        if (record.Has("picture")) {
            const Data picture = record["picture"];
            picture.AllowOnly({"turn", "at", "radius"});
            // What the record leaves out keeps the value that an extended model may have set.
            model.picture = {picture.Get("turn", model.picture.turn), picture.Get("at", model.picture.centre),
                             picture.Get("radius", model.picture.radius)};
        }
        return std::move(model);
    }

private:
    int Count() const { return static_cast<int>(model.parts.size()); }

    // Finds the first part of that name at any depth below the ancestor. A parent's index is lower
    // than its child's, so climbing from a part either lands on the ancestor or passes it. With
    // parents -1, 0, 1, 0 and ancestor 1, part 2 climbs to 1 and counts; part 3 climbs to 0 and
    // does not.
    int FindBelow(int ancestor, Name name) const {
        for (int i = ancestor + 1; i < Count(); i++) {
            if (model.parts[i].name != name) continue;
            int above = i;
            while (above > ancestor) above = model.parts[above].parent;
            if (above == ancestor) return i;
        }
        return -1;
    }

    // The parent must already be in the list, which keeps parents ahead of their children. The
    // list may grow here, so references to parts taken before the call are no longer valid.
    int AddPart(ModelPart part, int parent) {
        part.parent = parent;
        model.parts.push_back(std::move(part));
        return Count() - 1;
    }

    void AddShapes(int index, const std::vector<Shape>& shapes) {
        std::vector<Shape>& own = model.parts[index].shapes;
        own.insert(own.end(), shapes.begin(), shapes.end());
    }

    // Adds the parts below `from` in the other model to those below `into` in this one. Where a
    // part of the same name exists, it gains the shapes but keeps its own placement and hidden
    // flag; otherwise the part is copied whole. Its children follow by recursion, under the index
    // found or added.
    void Merge(const ModelData& other, int from, int into) {
        for (int i = from + 1; i < std::ssize(other.parts); i++) {
            const ModelPart& part = other.parts[i];
            if (part.parent != from) continue;
            int index = FindBelow(into, part.name);
            if (index < 0) {
                index = AddPart(part, into);
            } else {
                AddShapes(index, part.shapes);
            }
            Merge(other, i, index);
        }
    }

    void Extend(int index, const ModelData& other) {
        AddShapes(index, other.parts[0].shapes);
        Merge(other, 0, index);
        // Slots belong to the whole model, even when only one of its parts extends the other. With
        // several bases, the last to name a slot sets its colour.
        for (const auto& [slot, color] : other.slots.All()) model.slots.Set(slot, color);
        // A part that extends a model does not take its framing, and a base with the default
        // framing does not undo one set before.
        if (index == 0 && other.picture != ModelData::Framing()) model.picture = other.picture;
    }

    // Mirrors a part and all below it across x = 0. Positions and rotations are mirrored part by
    // part and the flip itself goes only into the shapes, so scales stay as they were and the flip
    // is not applied again at each level. A part at x = 0.3 gets a twin at x = -0.3.
    int AddMirrored(int original, Name name, int parent) {
        // A copy, as AddPart may move the list while the original is still needed.
        ModelPart part = model.parts[original];
        part.name = name;
        part.position.x = -part.position.x;
        part.rotation = {part.rotation.w, part.rotation.x, -part.rotation.y, -part.rotation.z};
        for (Shape& shape : part.shapes) shape.transform = Placement({}, kNoRotation, {-1, 1, 1}) * shape.transform;
        const int index = AddPart(std::move(part), parent);
        // Stopping at `index` leaves out the copies being added. A child "HandL" becomes "HandR";
        // a name without the final L is kept.
        for (int i = original + 1; i < index; i++) {
            if (model.parts[i].parent != original) continue;
            std::string childName = model.parts[i].name.Text();
            if (childName.ends_with('L')) childName.back() = 'R';
            AddMirrored(i, childName, index);
        }
        return index;
    }

    void ReadPart(Name name, const Data& record, int parent) {
        record.AllowOnly({"extends", "mirrorOf", "clear", "hidden", "shapes", "parts", "at", "turn", "scale"});
        // A part that an extended model or an earlier record already made is changed in place, not
        // made anew.
        int index = FindBelow(parent, name);
        if (record.Has("mirrorOf")) {
            const int original = FindBelow(parent, record["mirrorOf"].AsName());
            record["mirrorOf"].Expect(original >= 0, "an earlier part beside this one");
            record["mirrorOf"].Expect(index < 0, "a part that does not exist yet");
            index = AddMirrored(original, name, model.parts[original].parent);
        } else if (index < 0) {
            index = AddPart({.name = name}, parent);
        }

        // Taken only after the parts above are added, and not to be used after ReadContents, which
        // may grow the list.
        ModelPart& part = model.parts[index];
        part.position = record.Get("at", part.position);
        if (record.Has("turn")) part.rotation = Euler(record["turn"].AsVec3());
        if (record.Has("scale")) part.scale = ReadScale(record["scale"]);
        part.hidden = record.Get("hidden", part.hidden);
        // Clearing comes before the contents are read, so it drops inherited or mirrored shapes
        // but not those this record adds. Child parts stay.
        if (record.Get("clear", false)) part.shapes.clear();
        ReadContents(record, index);
    }

    void ReadContents(const Data& record, int index) {
        // Bases go in first, so that the parts read below can find theirs and change them.
        if (record.Has("extends")) {
            for (const Data& base : record["extends"].OneOrMany()) Extend(index, findModel(base));
        }
        if (record.Has("shapes")) AddShapes(index, ReadShapes(record["shapes"], findModel));
        for (const auto& [name, part] : record.MembersOf("parts")) ReadPart(name, part, index);
    }

    // The first part is someone else's object, so its placement goes into what it holds.
    void MoveAll(const Data& record) {
        const Mat4 placement = ReadPlacement(record);
        for (Shape& shape : model.parts[0].shapes) shape.transform = placement * shape.transform;
        for (ModelPart& part : model.parts) {
            // Deeper parts are placed relative to their parents and so move along with these.
            if (part.parent != 0) continue;
            part.position = placement * Vec4(part.position, 1);
            part.rotation = Euler(record.Get("turn", Vec3(0))) * part.rotation;
            if (record.Has("scale")) part.scale *= ReadScale(record["scale"]);
        }
    }

    ModelFinder findModel;
    ModelData model;
};

// Grows the table to reach the name's id, leaving the gaps null. The reference holds only until
// the next call for the same table.
template <class Pointer>
Pointer& Entry(std::vector<Pointer>& table, Name name) {
    if (name.Id() >= table.size()) table.resize(name.Id() + 1);
    return table[name.Id()];
}

}  // namespace

const ModelLibrary& ModelLibrary::Get() {
    static const ModelLibrary library(Assets::LoadFolder("models"), Assets::LoadFolder("materials"));
    return library;
}

// Handles one name for each call, so the work can be spread out. The count moves on before the
// meshes are made, and a skipped building block also returns true.
bool ModelLibrary::BuildNextMeshes() const {
    if (modelsWithMeshes >= modelNames.size()) return false;
    const Name name = modelNames[modelsWithMeshes++];
    if (name.Text().starts_with('_')) return true;  // a building block, drawn only within the models made of it
    for (const ModelPart& part : FindModel(name)->parts) part.GetMesh();
    return true;
}

ModelLibrary::ModelLibrary(std::span<const Data> modelFiles, std::span<const Data> materialFiles) {
    for (const Data& file : materialFiles) {
        for (const auto& [name, record] : file.Members()) {
            record.Expect(!FindMaterial(name), "a name that no other material has");
            Entry(materials, name) = std::make_unique<const Material>(ReadMaterial(record));
        }
    }

    std::unordered_map<Name, Data> records;
    for (const Data& file : modelFiles) {
        for (const auto& [name, record] : file.Members()) {
            record.Expect(records.emplace(name, record).second, "a name that no other model has");
            modelNames.emplace_back(name);
        }
    }

    // Models are read on demand, so that they may use each other in any order.
    std::unordered_set<Name> begun;
    // Declared ahead of findModel because the two call each other; it must be filled in before the
    // first read.
    Function<const ModelData&(Name)> read;
    const ModelFinder findModel = [&](const Data& name) -> const ModelData& {
        name.Expect(records.contains(name.AsName()), "the name of a model");
        return read(name.AsName());
    };
    read = [&](Name name) -> const ModelData& {
        if (!FindModel(name)) {
            const Data& record = records.at(name);
            // A finished model does not get here, so a name already begun is one still being read:
            // A extends B, which extends A.
            record.Expect(begun.insert(name).second, "a model that does not contain itself");
            auto model = std::make_shared<const ModelData>(Assembly(findModel).Read(record));
            // Nested reads may resize the table, but it holds pointers, so references already
            // given to models stay valid.
            Entry(models, name) = std::move(model);
        }
        return *FindModel(name);
    };
    for (const Name name : modelNames) read(name);
}

std::shared_ptr<const ModelData> ModelLibrary::FindModel(Name name) const {
    // Needs no lock, as the table is fixed once the constructor is done. Ids within its size may
    // still be null, being those of other names.
    if (name.Id() < models.size() && models[name.Id()]) return models[name.Id()];
    const std::scoped_lock lock(recolouredMutex);
    const auto found = recoloured.find(name);
    return found != recoloured.end() ? found->second : nullptr;
}

const Material* ModelLibrary::FindMaterial(Name name) const {
    return name.Id() < materials.size() ? materials[name.Id()].get() : nullptr;
}

std::shared_ptr<const ModelData> ModelLibrary::ModelOrEmpty(Name name) {
    if (auto model = Get().FindModel(name)) return model;
    UnknownAssets::Report("model", name);
    return std::make_shared<const ModelData>();
}

Name ModelLibrary::Recoloured(Name model, const Slots& colors) {
    std::string text = model.Text();
    // The colours go into the name in the order they were set: "car" with slot "body" at ff0000ff
    // becomes "car|body=ff0000ff".
    for (const auto& [slot, color] : colors.All()) text += fmt::format("|{}={:08x}", slot.Text(), color.Packed());
    const Name name(text);
    const ModelLibrary& library = Get();
    if (library.FindModel(name)) return name;

    auto data = std::make_shared<ModelData>(*ModelOrEmpty(model));
    for (const auto& [slot, color] : colors.All()) data->slots.Set(slot, color);
    const std::scoped_lock lock(library.recolouredMutex);
    // If another thread has added the same name since the check above, its model stays and this
    // copy is dropped.
    library.recoloured.try_emplace(name, std::move(data));
    return name;
}

}  // namespace wardsim
